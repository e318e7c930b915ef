#pragma once
// The application object this program instantiates: its windows are the
// platform Window (on screen or, with no display, in memory), its ini files
// are files on disk, and it prints nothing and has no joysticks.

#include "platform/app/Application.h"

class Application : public VApplication {
public:
    VWindow* NewWindow() override;
    VPrintJob* NewPrintJob() override { return nullptr; }
    VIniFile* NewIniFile(const char* file, const char* section) override;
    int NumJoysticks() override { return 0; }
};
