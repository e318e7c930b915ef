#pragma once
// The host's own log (standard error): diagnostics of the main thread, the
// render thread and start-up, usable from any thread. The game's debug lines
// go through DebugString instead.

#include <functional>

void PlatformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Routine diagnostics: written only when the environment variable
// CASINO_TRACE is set (the sink always gets them).
void PlatformTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests: every line is also handed to `sink` (null removes it); with
// `quiet`, nothing is written to standard error.
void SetPlatformLogSink(std::function<void(const char*)> sink, bool quiet = true);
