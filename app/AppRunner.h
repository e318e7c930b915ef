#pragma once
// One run of the program: folders from the options, the host (SDL's window,
// or the in-memory one), the application's threads, and back. The run's own
// concerns (seed, tick limit, scripted input, screenshots) wrap the product.

#include <memory>
#include <string>

#include "AppOptions.h"
#include "InputScript.h"
#include "ProgramRun.h"
#include "platform/app/GameThread.h"
#include "platform/app/HeadlessHost.h"
#include "platform/linux/SdlHostLoop.h"

class StartupProduct;
class UserFolderLock;

class AppRunner {
public:
    // A script's shot files are taken relative to the current folder.
    AppRunner(const AppOptions& options, StartupProduct& product, InputScript script = {});
    ~AppRunner();

    // Sets the folders and starts the host; false with the reason when the
    // display cannot be used.
    bool Prepare(std::string* error);
    // Main thread: runs until the application has terminated; the exit status.
    int Run();

    // The host in use (the other is null), for tests.
    SdlHostLoop* Sdl() { return sdl_ ? &sdl_->Loop() : nullptr; }
    SdlDisplay* SdlScreen() { return sdl_ ? &sdl_->Display() : nullptr; }
    HeadlessHostLoop* Headless() { return headlessLoop_.get(); }
    HeadlessDisplay* HeadlessScreen() { return headlessDisplay_.get(); }
    AppDelegate& Delegate() { return delegate_; }
    ProgramRun& Program() { return run_; }

private:
    class RunProduct;

    AppOptions options_;
    ProgramRun run_;
    std::unique_ptr<RunProduct> product_;
    std::unique_ptr<SdlSession> sdl_;
    std::unique_ptr<HeadlessHostLoop> headlessLoop_;
    std::unique_ptr<HeadlessDisplay> headlessDisplay_;
    AppDelegate delegate_;
};

// An absolute form of `path` (relative to the current directory).
std::string AbsolutePath(const std::string& path);
// The folders and files of the options made absolute.
void MakePathsAbsolute(AppOptions* options);
// The folders given on the command line: false, with the reason, for a
// --data that is missing or empty and a --user that is not a folder. A
// --user the program may not write to queues the save-failure notice.
bool CheckFolders(const AppOptions& options, std::string* error);
// Takes the user-data folder of the options (made by CheckFolders) for
// this process. False when another copy of the casino runs on it: that is
// told on standard error and, with a display, in an alert; nothing in the
// folder has been read or written.
bool TakeUserFolder(const AppOptions& options, UserFolderLock* lock);
// The resources folder when none is given: "resources" next to the program
// when it exists, else the program's folder.
std::string DefaultResourcesFolder();

// The whole program: options, run, exit status.
int CasinoMain(int argc, const char* const* argv);
