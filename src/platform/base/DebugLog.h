#pragma once
// Debug output and assertions. Assertions never stop the program: they log
// "Assert: <expression>\t<file>\t<line>" and the caller carries on with a
// safe value.

#include <functional>

// printf-style debug line; texts over 2,046 characters are cut.
void DebugString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes a text as it is: to "DEBUGLOG.TXT" when the ini key
// "DebugStringToFile" is set, else nowhere.
void BlandDebugString(const char* text);

// Logs a failed assertion; always returns 1.
int OSAssert_(const char* expression, const char* file, unsigned line);

// Evaluates to the truth of `expr`, logging an assertion when it is false.
#define OSAssert(expr) ((expr) ? true : (OSAssert_(#expr, __FILE__, __LINE__), false))
// Raises an assertion under a name of the caller's choosing.
#define OSAssertNamed(name) OSAssert_(name, __FILE__, __LINE__)

// Test and tool hook: every debug text is also handed to `sink` (null removes it).
void SetDebugStringSink(std::function<void(const char*)> sink);
// Forgets the once-per-run reading of "DebugStringToFile" and closes the log
// file, so a test can start over.
void ResetDebugLogForTests();
