#pragma once
// What every whole-shell harness does alike: start the process (reset the
// state a previous test left behind, write the ini, start the application),
// run one tick on the fake clock, and end it all again. Header only: the
// support folder is built into test programs without the shell.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/zebEntry.h"
#include "platform/app/Application.h"
#include "platform/app/WindowInput.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "platform/resources/StringManager.h"
#include "shell/startup/ShellInfo.h"
#include "shell/startup/ShellStartup.h"
#include "shell/TextFormat.h"
#include "shell/rooms/MessageBox.h"

// Resets the process, writes `ini` (if any) to Casino.ini in the current
// folder and starts `app` seeded, with `strings` and `debugSink`.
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

// One tick of 1/60 s: the fake clock moves on to it (the timer truncates
// milliseconds x 60 / 1000, so the milliseconds round up) and the shell runs.
template <typename ShellType>
void RunShellTestTick(FakeClock& clock, VApplication& app, ShellType& shell, int& ticks) {
    ++ticks;
    uint64_t ms = (static_cast<uint64_t>(ticks) * 1000 + 59) / 60;
    if (clock.Microseconds() < ms * 1000) clock.SetMicroseconds(ms * 1000);
    ticks = static_cast<int>(app.Get60ths());
    shell.Doit();
}

// Undoes StartShellTestProcess and the harness's shell start-up.
inline void EndShellTestProcess(ShellStartupProduct* startup, VApplication& app) {
    SetMessageBoxStep(nullptr);
    if (startup && startup->HasShell()) {
        startup->PrepareForDeletion();
        startup->DeleteShell();
    }
    SetStartupProduct(nullptr);
    SetDebugStringSink(nullptr);
    app.stringManager = nullptr;
}
