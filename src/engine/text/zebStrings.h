#pragma once
// String lookup for every layer above the platform: a string identifier
// ("SID_...") becomes display text through the engine shell. The text
// belongs to the shell and must not be changed or freed.

// The text of `key`.
const char* GSS(const char* key);
// The text of the identifier `key` followed by the decimal `n` ("SID_X3").
const char* GSS(const char* key, int n);
// The host's variant of a text: `key` followed by "_MAC".
const char* GSS_OS(const char* key);
// Copies the text into `out`, cut to size - 1 characters and terminated.
char* GSS(const char* key, char* out, int size);
