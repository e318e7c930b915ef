#pragma once
// The application object (global pApp) owns the platform services that the
// rest of the program reaches through it. VApplication is the portable base;
// the host's class derives from it.

#include <cstdint>

#include "platform/base/Object.h"

class VSoundManager;
class VTimer;
class VWindow;
class VIniFile;
class ResourceManager;
class StringManager;
class OSRandom;
class VPrintJob;

class VApplication : public Object {
public:
    VApplication() = default;
    ~VApplication() override;

    virtual bool Start();
    virtual bool InitIniFile();
    virtual void Stop();
    virtual void Idle();
    virtual bool FindPrfs();
    virtual VWindow* NewWindow() = 0;
    virtual VPrintJob* NewPrintJob() = 0;
    virtual VIniFile* NewIniFile(const char* file, const char* section) = 0;
    virtual int NumJoysticks() = 0;

    // Frees unreferenced cached resources while the memory figure is above
    // the limit (-1: the record's resource memory limit).
    void PurgeResources(int limit);

    // The engine's tick clock (1/60 s) and the millisecond clock.
    uint32_t Get60ths();
    uint32_t Get1000ths();

    VSoundManager* soundManager = nullptr;
    VTimer* timer = nullptr;
    VWindow* mainWindow = nullptr;            // not owned
    VIniFile* iniFile = nullptr;
    ResourceManager* mainResourceManager = nullptr;
    StringManager* stringManager = nullptr;   // not owned
    List* resourceManagers = nullptr;
    OSRandom* randomGenerator = nullptr;
};

extern VApplication* pApp;

// Makes the next Idle run the routine purge again (tests).
void ResetRoutinePurgeClockForTests();
