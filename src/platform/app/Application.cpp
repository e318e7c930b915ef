/*
 * Creates, runs and tears down the services that hang off the application object. Start makes the
 * random generator and the resource services, InitIniFile the settings, timer and sound, and Stop
 * deletes them all. Idle is the per-pass step: a purge when one is due, then the event pump, then
 * the frame limit.
 */
#include "platform/app/Application.h"

#include <cstdio>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSRandom.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/base/SettingsKeys.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "platform/app/Window.h"
#include "platform/sound/VSoundManager.h"

VApplication* pApp = nullptr;

namespace {
// Calendar seconds of the last purge; 0 makes the first Idle purge at once.
int64_t lastRoutinePurge = 0;
}

void ResetRoutinePurgeClockForTests() { lastRoutinePurge = 0; }

VApplication::~VApplication() = default;

bool VApplication::Start() {
    // Seeded from the system's entropy, never the clock: two starts in the
    // same second deal differently. --seed seeds it again for a repeatable run.
    randomGenerator = new OSRandom(0);
    randomGenerator->SeedFromSystem();
    StartResourceServices(this);
    return true;
}

bool VApplication::InitIniFile() {
    std::string path = std::string(sysInfo.dataDirectory) + "/" + sysInfo.iniFileName;
    iniFile = NewIniFile(path.c_str(), settings::kSection);
    // Without an ini file the sysInfo switches keep the values they had.
    if (iniFile) {
        auto read = [this](settings::BoolKey key) { return iniFile->ReadValue(key.name, key.defaultValue) ? 1 : 0; };
        sysInfo.lookInPrfsOnly = read(settings::kLookInPrfsOnly);
        sysInfo.listPrfsFound = read(settings::kListPrfsFound);
        sysInfo.listResources = read(settings::kListResources);
        sysInfo.showDirtyRects = read(settings::kShowDirtyRects);
        sysInfo.showColoredAlpha = read(settings::kShowColoredAlpha);
    }
    timer = new Timer;
    soundManager = new VSoundManager;  // reads "Sound" and "UseWaveOut" itself
    return true;
}

void VApplication::Stop() {
    // The objects from InitIniFile go in the reverse order of their making, and each pointer is
    // cleared so that a second Stop deletes nothing twice.
    delete soundManager;
    soundManager = nullptr;
    delete timer;
    timer = nullptr;
    delete iniFile;
    iniFile = nullptr;
    delete randomGenerator;
    randomGenerator = nullptr;
    StopResourceServices(this);
}

void VApplication::Idle() {
    int64_t now = TheClock().CalendarSeconds();
    // After a purge at second 1000 the next one comes at 1901 or later.
    if (now > lastRoutinePurge + 900) {
        lastRoutinePurge = now;
        DebugString("Doing routine resource purge.\n");
        PurgeResources(0);
    }
    MainEvent();  // the event pump, and the game thread's suspension point
    frameLimit.setMaxFPS(60);
    frameLimit.yield();
}

bool VApplication::FindPrfs() {
    if (!mainResourceManager) return false;
    mainResourceManager->LoadPrfs();
    return true;
}

void VApplication::PurgeResources(int limit) {
    if (limit == -1) limit = sysInfo.resourceMemoryLimit;
    if (!resourceManagers) return;
    // The memory figure is checked again before each manager, so the later ones keep their caches
    // once it has fallen to the limit.
    for (int i = 0; i < resourceManagers->Size() && sysInfo.memoryInUse > limit; ++i)
        static_cast<ResourceManager*>(resourceManagers->GetItem(i))->PurgeResources(limit);
}

// The tick reads 0 before InitIniFile and after Stop.
uint32_t VApplication::Get60ths() { return timer ? timer->Get60ths() : 0; }

uint32_t VApplication::Get1000ths() { return timer ? timer->Get1000ths() : 0; }
