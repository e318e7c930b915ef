/*
 * Steps the casino's shell through its main loop and keeps a record of what the run did. Key
 * presses and menu choices that reach the shell are noted in the program first and then passed on
 * to the casino's own handling. After each step Play() notes the room, runs the tasks queued for
 * the game thread and asks whether the run must end. One mutex guards the record lists and the
 * task queue, so other threads can use both during the loop.
 */
#include "ShellProgram.h"

#include <string>

#include "ProgramRun.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "platform/app/EngineEntryPoints.h"
#include "platform/base/Paths.h"
#include "platform/resources/ResourceManager.h"
#include "CasinoProduct.h"
#include "casino/shell/CasinoShell.h"
#include "shell/startup/ShellStartup.h"

namespace {

// The casino, telling the program what reached it.
class ProgramShell : public CasinoShell {
public:
    explicit ProgramShell(ShellProgram& program) : CasinoShell(MakeCasinoRegistry()), program_(program) {}

    void HandleEvent(zebEvent& event) override {
        // The cast brings the recorded code into 0 to 255: a keyCode of -23 is recorded as 233.
        if (event.type == kEventKeyPress) program_.RecordKeyPress(static_cast<unsigned char>(event.keyCode));
        CasinoShell::HandleEvent(event);
    }
    bool HandleMenuItemSelection(int item, int menu) override {
        program_.RecordMenuChoice(item);
        return CasinoShell::HandleMenuItemSelection(item, menu);
    }

private:
    ShellProgram& program_;
};

}  // namespace

void InstallEngineEntryPoints() {
    EngineEntryPoints entry;
    entry.mouseMove = ZEBHandleMouseMove;
    entry.mouse = ZEBHandleMouse;
    entry.key = ZEBHandleKey;
    entry.quitRequested = ZEBQuitRequested;
    entry.quitDemanded = ZEBQuitDemanded;
    entry.menuItemSelection = ZEBHandleMenuItemSelection;
    SetEngineEntryPoints(entry);
}

ShellProgram::ShellProgram()
    : ShellStartupProduct([this]() -> Shell* {
          shell_ = new ProgramShell(*this);
          epoProductShell = shell_;
          return shell_;
      }) {}

ShellProgram::~ShellProgram() { DeleteShell(); }

void ShellProgram::Play() {
    if (!shell_) return;
    bool ending = false;
    while (!shell_->IsDone()) {
        shell_->Doit();
        NoteRoom(shell_->GetCurrentRoomNum());
        ++steps_;
        std::vector<std::function<void()>> tasks;
        {
            // The tasks are swapped out under the lock but run without it, since a task may itself
            // call RunOnGameThread() or Rooms(), which take the same non-recursive mutex. A task
            // queued by a task waits for the next pass.
            std::lock_guard<std::mutex> lock(mutex_);
            tasks.swap(gameTasks_);
        }
        for (auto& task : tasks) task();
        // `ending` lets this happen once: the loop goes on until the shell is done, and a second
        // capture would replace the kept frame with one from the way out.
        if (!ending && RunMustEnd()) {
            ending = true;
            CaptureRunFrame();
            // As if the quit question had been answered Yes.
            shell_->SetNextRoom(zebShell::kExitRoom);
        }
    }
    NoteRoom(shell_->GetCurrentRoomNum());
    if (!ending) CaptureRunFrame();
}

void ShellProgram::DeleteShell() {
    ShellStartupProduct::DeleteShell();
    shell_ = nullptr;
    ::shell = nullptr;
    // The next run in this process registers its own folders.
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicPrfs();
}

// Adds a room only when it changes: steps in rooms 5, 5, 7, 5 are listed as 5, 7, 5.
void ShellProgram::NoteRoom(int room) {
    if (room == currentRoom_) return;
    currentRoom_ = room;
    std::lock_guard<std::mutex> lock(mutex_);
    rooms_.push_back(room);
}

std::vector<int> ShellProgram::Rooms() {
    std::lock_guard<std::mutex> lock(mutex_);
    return rooms_;
}

void ShellProgram::RecordKeyPress(int code) {
    std::lock_guard<std::mutex> lock(mutex_);
    keyPresses_.push_back(code);
}

std::vector<int> ShellProgram::KeyPresses() {
    std::lock_guard<std::mutex> lock(mutex_);
    return keyPresses_;
}

void ShellProgram::RecordMenuChoice(int item) {
    std::lock_guard<std::mutex> lock(mutex_);
    menuChoices_.push_back(item);
}

std::vector<int> ShellProgram::MenuChoices() {
    std::lock_guard<std::mutex> lock(mutex_);
    return menuChoices_;
}

void ShellProgram::RunOnGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    gameTasks_.push_back(std::move(fn));
}
