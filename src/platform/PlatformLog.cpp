/*
 * Formats a message into a fixed buffer, then hands it to an optional sink and, unless quieted, to
 * stderr.
 */
#include "platform/PlatformLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {
std::mutex logMutex;
std::function<void(const char*)> logSink;
bool logQuiet = false;
}  // namespace

void PlatformLog(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // The sink runs with this non-recursive mutex held, so it must not log or replace the sink
    // itself.
    std::lock_guard<std::mutex> lock(logMutex);
    if (logSink) logSink(buf);
    if (!logQuiet) {
        std::fputs(buf, stderr);
        size_t n = 0;
        while (buf[n]) ++n;
        if (n == 0 || buf[n - 1] != '\n') std::fputc('\n', stderr);
    }
}

void SetPlatformLogSink(std::function<void(const char*)> sink, bool quiet) {
    std::lock_guard<std::mutex> lock(logMutex);
    logSink = std::move(sink);
    // Quiet counts only together with a sink.
    logQuiet = logSink ? quiet : false;
}
