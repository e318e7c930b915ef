#pragma once
// The product the program runs: the casino's shell, starting on the intro
// and going on to the casino's main screen. The main loop
// ends the run when the command line's limit says so (ProgramRun), and a
// few records of the run serve the whole-program tests.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "shell/startup/ShellStartup.h"

class CasinoShell;

class ShellProgram : public ShellStartupProduct {
public:
    ShellProgram();
    ~ShellProgram() override;

    void Play() override;
    void DeleteShell() override;

    // ---- records of the run, readable from any thread ----
    // Every room the run entered, in order (1100 for the way out).
    std::vector<int> Rooms();
    // The room now current; -1 before the first.
    int CurrentRoom() const { return currentRoom_; }
    // Engine key codes of the key presses the shell received.
    std::vector<int> KeyPresses();
    // Menu items chosen (as the product shell was asked about them).
    std::vector<int> MenuChoices();
    // Main-loop steps so far.
    int Steps() const { return steps_; }
    // Tests: runs `fn` on the game thread between two engine steps.
    void RunOnGameThread(std::function<void()> fn);

    // The shell reports here, on the game thread.
    void RecordKeyPress(int code);
    void RecordMenuChoice(int item);

private:
    void NoteRoom(int room);

    CasinoShell* shell_ = nullptr;
    std::mutex mutex_;
    std::vector<int> rooms_;
    std::vector<int> keyPresses_;
    std::vector<int> menuChoices_;
    std::vector<std::function<void()>> gameTasks_;
    std::atomic<int> steps_{0};
    std::atomic<int> currentRoom_{-1};
};

// Hands the engine's input entry points to the platform's event pump.
void InstallEngineEntryPoints();
