/*
 * Formats debug texts and passes them to an optional sink and, if the setting allows, to a log
 * file opened on first use. Failed assertions take the same path and then return to their caller.
 * Until the application has its ini file the setting stays unknown and texts reach only the sink.
 */
#include "platform/base/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "platform/base/SettingsKeys.h"

namespace {

enum class LogSetting { Unknown, Off, On };

LogSetting logSetting = LogSetting::Unknown;
FILE* logFile = nullptr;
std::function<void(const char*)> debugSink;

// Asserting code names its file relative to the source tree.
const char* ShortSourcePath(const char* file) {
    if (!file) return "";
    // "/work/src/platform/a.cpp" becomes "platform/a.cpp"; 5 is the length of "/src/".
    const char* p = std::strstr(file, "/src/");
    return p ? p + 5 : file;
}

}  // namespace

void DebugString(const char* format, ...) {
    char buf[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf - 1, format, args);
    va_end(args);
    buf[2046] = '\0';
    // n is the uncut length, so 2046 still fits and 2047 means a character was lost. The assertion
    // logs through this function again, with a short text.
    if (n >= 2047) OSAssert_("nBuf < 2047", __FILE__, __LINE__);
    BlandDebugString(buf);
}

void BlandDebugString(const char* text) {
    if (!text) return;
    if (debugSink) debugSink(text);
    if (logSetting == LogSetting::Unknown && pApp && pApp->iniFile) {
        const settings::BoolKey& key = settings::kDebugStringToFile;
        logSetting = pApp->iniFile->ReadValue(key.name, key.defaultValue) ? LogSetting::On : LogSetting::Off;
    }
    if (logSetting != LogSetting::On) return;
    if (!logFile) logFile = std::fopen("DEBUGLOG.TXT", "w+");
    if (!logFile) return;  // try again with the next text
    std::fputs(text, logFile);
    // Flushed after each text so that the log survives a crash.
    std::fflush(logFile);
}

int OSAssert_(const char* expression, const char* file, unsigned line) {
    DebugString("Assert: %s\t%s\t%i\n", expression ? expression : "", ShortSourcePath(file), static_cast<int>(line));
    return 1;
}

void SetDebugStringSink(std::function<void(const char*)> sink) { debugSink = std::move(sink); }

void ResetDebugLogForTests() {
    logSetting = LogSetting::Unknown;
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
}
