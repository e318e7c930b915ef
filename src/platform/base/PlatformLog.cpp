/*
 * Formats each message into a fixed buffer, cutting it at 1023 characters, and passes it to Emit
 * for the sink and standard error. One mutex guards the sink settings and stays locked while the
 * sink runs, so a sink must not log.
 */
#include "platform/base/PlatformLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex logMutex;
std::function<void(const char*)> logSink;
bool logQuiet = false;

void Emit(const char* buf, bool routine) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (logSink) logSink(buf);
    // Looked up once, at the first message; later changes to the environment have no effect.
    static const bool tracing = std::getenv("CASINO_TRACE") != nullptr;
    if (!logQuiet && (!routine || tracing)) {
        std::fputs(buf, stderr);
        size_t n = 0;
        while (buf[n]) ++n;
        if (n == 0 || buf[n - 1] != '\n') std::fputc('\n', stderr);
    }
}

}  // namespace

void PlatformLog(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    Emit(buf, false);
}

void PlatformTrace(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    Emit(buf, true);
}

void SetPlatformLogSink(std::function<void(const char*)> sink, bool quiet) {
    std::lock_guard<std::mutex> lock(logMutex);
    logSink = std::move(sink);
    logQuiet = logSink ? quiet : false;
}
