#pragma once
// A fixture for sound manager tests: OpenAL Soft's null backend (mixing in
// real time, no audio hardware), an application with a resource manager, a
// timer and an ini file, and the debug log captured. Header-only so the
// engine tests can use it too.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "platform/sound/VSoundManager.h"
#include "platform/linux/OpenALDevice.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

// Before anything opens a device: no audio hardware in tests. A driver set
// by the caller (the wave-file test's child) is kept.
inline const bool kNullAudioDriverChosen = (setenv("ALSOFT_DRIVERS", "null", 0), true);

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        SetDebugStringSink([this](const char* text) { log_ += text; });
        StartResourceServices(&app_);
        app_.timer = new Timer;
    }

    void TearDown() override {
        DeleteManager();
        VSoundManager::SetStopAllSoundsHook(nullptr);
        VSoundManager::SetIdleSoundsHook(nullptr);
        VSoundManager::SetStreamPathsProvider(nullptr);
        openal::SetDeviceNameForTests(nullptr);
        StopResourceServices(&app_);
        SetDebugStringSink(nullptr);
        InitSysInfo();
    }

    // Settings for the next manager.
    void UseIni(const std::string& text) {
        WriteTestFile("Casino.ini", text);
        delete app_.iniFile;
        app_.iniFile = app_.NewIniFile(dir_.Path("Casino.ini").c_str(), "Settings");
    }

    VSoundManager& MakeManager() {
        DeleteManager();
        manager_ = new VSoundManager;
        app_.soundManager = manager_;
        return *manager_;
    }

    void DeleteManager() {
        if (app_.soundManager == manager_) app_.soundManager = nullptr;
        delete manager_;
        manager_ = nullptr;
    }

    // A cached resource that nobody holds yet.
    Resource* AddSound(int number, const std::vector<unsigned char>& bytes, ResourceType type = kResOGG) {
        ResourceManager* rm = app_.mainResourceManager;
        auto* r = new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), rm);
        rm->AddResource(r);
        rm->FreeResource(r);
        return r;
    }

    int Holders(Resource* r) const { return app_.mainResourceManager->GetReferenceCount(r); }

    size_t CountInLog(const std::string& text) const {
        size_t n = 0;
        for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++n;
        return n;
    }

public:
    // Real time: OpenAL mixes on its own thread.
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Waits (up to `ms`) until `done` holds, running `tick` every 10 ms.
    template <typename Done, typename Tick>
    static bool WaitFor(int ms, Done done, Tick tick) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (done()) return true;
            tick();
            Sleep(10);
        }
        return done();
    }
    template <typename Done>
    static bool WaitFor(int ms, Done done) {
        return WaitFor(ms, done, [] {});
    }

protected:

    TempDir dir_;
    TestApplication app_;
    VSoundManager* manager_ = nullptr;
    std::string log_;
};
