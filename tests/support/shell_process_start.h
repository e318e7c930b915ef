#pragma once
// The start-up every whole-shell harness shares: the process-wide state a
// previous test left behind is reset, the harness's ini text (if any)
// becomes Casino.ini in the current folder, and the application starts
// with its random source seeded and the harness's string manager. Header
// only: the support folder is built into test programs without the shell.

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/zebEntry.h"
#include "platform/app/Application.h"
#include "platform/app/WindowInput.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "platform/resources/StringManager.h"
#include "shell/ShellInfo.h"
#include "shell/TextFormat.h"

inline void StartShellTestProcess(VApplication& app, StringManager& strings, const std::string& ini, int seed,
                                  std::function<void(const char*)> debugSink) {
    InitSysInfo();
    ResetShellInfo();
    ResetTimeBaseForTests();
    ResetEntryPointStateForTests();
    ResetFormatLogForTests();
    SetCurrentInputModifiers({});
    SetDebugStringSink(std::move(debugSink));
    if (!ini.empty()) std::ofstream("Casino.ini") << ini;
    std::snprintf(sysInfo.dataDirectory, sizeof sysInfo.dataDirectory, ".");
    std::snprintf(sysInfo.iniFileName, sizeof sysInfo.iniFileName, "Casino.ini");
    app.Start();
    app.randomGenerator->Seed(seed);
    app.stringManager = &strings;
    app.InitIniFile();
}
