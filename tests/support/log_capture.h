#pragma once
// Collects the debug log while it lives: each line apart, and all of it as
// one text.
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"

struct LogCapture {
    std::vector<std::string> lines;
    std::string text;

    LogCapture() {
        SetDebugStringSink([this](const char* line) {
            lines.emplace_back(line);
            text += line;
        });
    }
    ~LogCapture() { SetDebugStringSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};
