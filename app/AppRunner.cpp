#include "AppRunner.h"

#include "CasinoProduct.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "InputScript.h"
#include "ShellProgram.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/Paths.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/UserFolderLock.h"
#include "poker/table/core/PokerHouseScripts.h"
#include "platform/app/AppWrapperStrings.h"
#include "platform/app/Startup.h"
#include "platform/app/WindowController.h"
#include "platform/linux/StartupAlert.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/rooms/MessageBox.h"

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    // "." and ".." are resolved, so a folder is named as the player knows it
    // ("--user ." names the folder itself, never ".../.").
    std::string joined = (std::filesystem::path(cwd) / path).lexically_normal().string();
    while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
    return joined;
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

bool CheckFolders(const AppOptions& options, std::string* error) {
    struct stat st {};
    if (!options.dataDir.empty()) {
        bool empty = true;
        if (DIR* dir = ::opendir(options.dataDir.c_str())) {
            while (const dirent* entry = ::readdir(dir))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                    empty = false;
                    break;
                }
            ::closedir(dir);
        } else {
            *error = "--data " + options.dataDir + ": " + std::strerror(errno);
            return false;
        }
        if (empty) {
            *error = "--data " + options.dataDir + ": the folder is empty; it holds no resources";
            return false;
        }
        // Without its packages the casino would run on nothing: no texts, no
        // pictures, and folders named after the keys of texts it lacks.
        for (const char* const* name = CasinoPackageNames(); *name && **name; ++name) {
            std::string found;
            struct stat package {};
            if (!ResolvePathCaseInsensitive(options.dataDir + "/" + *name, found) ||
                ::stat(found.c_str(), &package) != 0 || !S_ISREG(package.st_mode)) {
                *error = "--data " + options.dataDir + ": the folder holds no casino resources (" + *name +
                         " is missing)";
                return false;
            }
        }
    }
    if (!options.userDir.empty()) {
        // A folder that is not there yet is made on demand.
        if (::stat(options.userDir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            *error = "--user " + options.userDir + ": not a folder";
            return false;
        }
        if (::stat(options.userDir.c_str(), &st) != 0 && errno != ENOENT) {
            *error = "--user " + options.userDir + ": " + std::strerror(errno);
            return false;
        }
        // Made now, not on first use: a folder that cannot be made would
        // leave the program writing the player's files wherever it stands,
        // the resource pack's folder among them.
        if (!CreatePathIfNeeded(options.userDir)) {
            *error = "--user " + options.userDir + ": the folder cannot be made";
            return false;
        }
        // One the program may not write to: nothing will be saved, and the
        // player is told so at once.
        if (::access(options.userDir.c_str(), W_OK) != 0 && errno != ENOENT)
            ReportProfileSaveFailed(options.userDir, std::strerror(errno));
    }
    return true;
}

bool TakeUserFolder(const AppOptions& options, UserFolderLock* lock) {
    SetUserDataPath(options.userDir.empty() ? nullptr : options.userDir.c_str());
    std::string folder = AbsolutePath(userDataPath());
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string why;
    switch (lock->Take(folder, &why)) {
    case UserFolderLock::Result::kHeld:
        return true;
    case UserFolderLock::Result::kNotAvailable:
        // In a folder nobody may write to, two copies cannot spoil each
        // other's files; the save failure is told on its own.
        if (::access(folder.c_str(), W_OK) == 0)
            PlatformLog("casino: the user folder cannot be kept from a second copy of the casino (%s)", why.c_str());
        return true;
    case UserFolderLock::Result::kHeldByAnother:
        break;
    }
    std::fprintf(stderr,
                 "casino: the casino is already running for the user folder %s; only one copy may play on a user "
                 "folder at a time\n",
                 folder.c_str());
    if (!options.headless) {
        const std::string message = "The casino is already running for this user folder:\n" + folder +
                                    "\n\nOnly one copy may play on a user folder at a time.";
        ShowStartupAlert(AppWrapperString("windTitle"), message.c_str());
    }
    return false;
}

namespace {
InputScript WithAbsoluteShots(InputScript script) {
    for (InputStep& step : script.steps)
        if (step.kind == InputStep::kShot) step.text = AbsolutePath(step.text);
    return script;
}
AppOptions WithAbsolutePaths(AppOptions options) {
    MakePathsAbsolute(&options);
    return options;
}
}  // namespace

// The product as start-up drives it, with the run's seed once the
// application object has started and the run's tick 0 where its main loop starts.
class AppRunner::RunProduct : public StartupProduct {
public:
    RunProduct(StartupProduct& product, ProgramRun& run) : product_(product), run_(run) {}

    void MakeProductShell() override {
        run_.SeedRandom();
        product_.MakeProductShell();
    }
    bool HasShell() override { return product_.HasShell(); }
    const char* GetIniFileName() override { return product_.GetIniFileName(); }
    void InitResourcePaths() override { product_.InitResourcePaths(); }
    void InitPrfPaths() override { product_.InitPrfPaths(); }
    void InitStringPrf() override { product_.InitStringPrf(); }
    bool LoadLocalStrings() override { return product_.LoadLocalStrings(); }
    void InitProductInfo() override { product_.InitProductInfo(); }
    void InitPrfList() override { product_.InitPrfList(); }
    void InitCharacterResourcePaths() override { product_.InitCharacterResourcePaths(); }
    void InitCharacterPrfList() override { product_.InitCharacterPrfList(); }
    void InitFaceMaker() override { product_.InitFaceMaker(); }
    void Init() override { product_.Init(); }
    void Play() override {
        run_.Begin();
        product_.Play();
    }
    void PrepareForDeletion() override { product_.PrepareForDeletion(); }
    bool ShowMemoryStats() override { return product_.ShowMemoryStats(); }
    void DeleteShell() override { product_.DeleteShell(); }

private:
    StartupProduct& product_;
    ProgramRun& run_;
};

AppRunner::AppRunner(const AppOptions& options, StartupProduct& product, InputScript script)
    : options_(WithAbsolutePaths(options)),
      run_(options_, WithAbsoluteShots(std::move(script))),
      product_(std::make_unique<RunProduct>(product, run_)) {}

AppRunner::~AppRunner() { TheGameWindowController().SetDisplayHost(nullptr); }

bool AppRunner::Prepare(std::string* error) {
    SetResourcesPath(options_.dataDir.empty() ? DefaultResourcesFolder().c_str() : options_.dataDir.c_str());
    SetUserDataPath(options_.userDir.empty() ? nullptr : options_.userDir.c_str());
    SetStartupProduct(product_.get());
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
    // A script's moves place the pointer; the real one stays out of it.
    if (run_.HasScript()) sdl_->Loop().SetWatchesPointer(false);
    return true;
}

int AppRunner::Run() {
    HostLoop* host = sdl_ ? static_cast<HostLoop*>(&sdl_->Loop()) : headlessLoop_.get();
    if (!host) return 1;
    run_.Install();
    // A message box waiting for an answer ends, unanswered, with the run.
    SetMessageBoxStep([this] {
        run_.NoteModalStep();
        return !RunMustEnd();
    });
    int status = delegate_.Run(*host, mainWinThreadProc);
    SetMessageBoxStep(nullptr);
    run_.Uninstall();
    SetStartupProduct(nullptr);
    if (!run_.WriteScreenshot() && status == 0) status = 1;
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
    // A bad script is refused before anything starts.
    InputScript script;
    if (!options.input.empty() && !LoadInputScript(options.input, &script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Headless, nobody can end the run: a script must, or --ticks.
    if (options.headless && options.input.empty() && options.ticks < 0) {
        std::fprintf(stderr, "casino: --headless needs --ticks or an --input script to end the run; neither is given\n");
        return 2;
    }
    if (options.headless && !options.input.empty() && !script.EndsTheRun() && options.ticks < 0) {
        std::fprintf(stderr, "%s: the script never quits and no --ticks is given; a headless run would never end\n",
                     options.input.c_str());
        return 2;
    }
    if (options.pokerTestHands) InstallPokerHouseScripts();
    KeepGameNotOpenForTests(options.gameNotOpen);
    // The game thread changes folders, so every path given is made absolute now.
    MakePathsAbsolute(&options);
    if (!CheckFolders(options, &error)) {
        std::fprintf(stderr, "casino: %s\n", error.c_str());
        return 2;
    }
    // Held until the program ends, before anything in the folder is read.
    UserFolderLock lock;
    if (!TakeUserFolder(options, &lock)) return 2;
    ShellProgram product;
    AppRunner runner(options, product, std::move(script));
    if (!runner.Prepare(&error)) {
        std::fprintf(stderr, "casino: %s\n", error.c_str());
        return 1;
    }
    return runner.Run();
}
