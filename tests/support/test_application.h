#pragma once
// An application object for tests: no window, no print job, ini files on
// disk. Installs itself as pApp for its lifetime.

#include "platform/app/Application.h"

class TestApplication : public VApplication {
public:
    TestApplication();
    ~TestApplication() override;

    VWindow* NewWindow() override { return nullptr; }
    VPrintJob* NewPrintJob() override { return nullptr; }
    VIniFile* NewIniFile(const char* file, const char* section) override;
    int NumJoysticks() override { return 0; }

private:
    VApplication* previous_;
};
