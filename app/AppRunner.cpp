#include "AppRunner.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "StandInProduct.h"
#include "platform/base/Paths.h"
#include "platform/app/Startup.h"
#include "platform/app/WindowController.h"

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

std::string DefaultResourcesFolder() {
    char exe[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "./";
    exe[n] = '\0';
    std::string folder(exe);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    // Without a generated pack the program's own folder serves.
    struct stat st;
    std::string pack = folder + "/resources/";
    return ::stat(pack.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? pack : folder + "/";
}

void MakePathsAbsolute(AppOptions* options) {
    options->dataDir = AbsolutePath(options->dataDir);
    options->userDir = AbsolutePath(options->userDir);
    options->screenshot = AbsolutePath(options->screenshot);
}

AppRunner::AppRunner(const AppOptions& options, StartupProduct& product) : options_(options), product_(product) {
    MakePathsAbsolute(&options_);
}

AppRunner::~AppRunner() { TheGameWindowController().SetDisplayHost(nullptr); }

bool AppRunner::Prepare(std::string* error) {
    SetResourcesPath(options_.dataDir.empty() ? DefaultResourcesFolder().c_str() : options_.dataDir.c_str());
    SetUserDataPath(options_.userDir.empty() ? nullptr : options_.userDir.c_str());
    SetStartupProduct(&product_);
    InstallEngineEntryPoints();
    if (options_.headless) {
        // No display and no audio device.
        ::setenv("ALSOFT_DRIVERS", "null", 0);
        headlessLoop_ = std::make_unique<HeadlessHostLoop>();
        headlessDisplay_ = std::make_unique<HeadlessDisplay>();
        TheGameWindowController().SetDisplayHost(headlessDisplay_.get());
        return true;
    }
    sdl_ = std::make_unique<SdlSession>();
    std::string why;
    if (!sdl_->Start(&why)) {
        if (error) *error = "no display (" + why + "); use --headless to run without one";
        sdl_.reset();
        return false;
    }
    TheGameWindowController().SetDisplayHost(&sdl_->Display());
    return true;
}

int AppRunner::Run() {
    HostLoop* host = sdl_ ? static_cast<HostLoop*>(&sdl_->Loop()) : headlessLoop_.get();
    if (!host) return 1;
    int status = delegate_.Run(*host, mainWinThreadProc);
    SetStartupProduct(nullptr);
    return status;
}

int CasinoMain(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "casino: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    // The game thread changes folders, so every path given is made absolute now.
    MakePathsAbsolute(&options);
    StandInProduct product(options);
    AppRunner runner(options, product);
    if (!runner.Prepare(&error)) {
        std::fprintf(stderr, "casino: %s\n", error.c_str());
        return 1;
    }
    int status = runner.Run();
    if (product.ScreenshotFailed()) status = status ? status : 1;
    return status;
}
