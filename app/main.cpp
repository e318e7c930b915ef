// The casino's entry point. The window, the engine and the games are not
// built yet: for now it runs the platform's start-up steps (folders, the
// settings file, the random generator) and says so.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SysInfo.h"

namespace {

class ConsoleApplication : public VApplication {
public:
    VWindow* NewWindow() override { return nullptr; }
    VPrintJob* NewPrintJob() override { return nullptr; }
    VIniFile* NewIniFile(const char* file, const char* section) override { return new IniFile(file, section); }
    int NumJoysticks() override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--resources") == 0) SetResourcesPath(argv[++i]);

    chdirToUserData();
    InitSysInfo();
    std::strcpy(sysInfo.dataDirectory, ".");
    std::strcpy(sysInfo.iniFileName, "Casino.ini");

    ConsoleApplication app;
    pApp = &app;
    app.Start();
    app.InitIniFile();
    std::printf("casino: settings in %s%s\n", userDataPath(), sysInfo.iniFileName);
    std::printf("casino: the window and the games are not built yet; nothing more to show.\n");
    app.Stop();
    pApp = nullptr;
    return 0;
}
