#pragma once
// Until the casino's own shells exist, the program runs the engine tests'
// small product shell with a room of its own, built only from the resource
// pack: the backdrop, text in a sprite font, a "FONT" font and a TrueType
// font, OK and Cancel buttons, a menu bar, a dialog and an odometer, with
// the medley playing. A click on a button plays the click sound and is
// reported to the room; the quit question is the host's native alert. The
// main loop ends the run when the command line's limit says so (ProgramRun).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine_support.h"
#include "platform/app/Startup.h"

class StandInProduct : public StartupProduct {
public:
    static constexpr int kButtonId = 7;  // OK
    static constexpr int kCancelId = 8;
    static constexpr int kButtonLeft = 228, kButtonTop = 404, kButtonWidth = 86, kButtonHeight = 28;
    static constexpr int kCancelLeft = kButtonLeft + kButtonWidth + 12;
    static constexpr int kButtonX = kButtonLeft + kButtonWidth / 2, kButtonY = kButtonTop + kButtonHeight / 2;
    // The pack's files, in the resources folder.
    static constexpr const char* kKitArchive = "casino.prf";
    static constexpr const char* kStringArchive = "l8n-en.pod";

    StandInProduct() = default;
    ~StandInProduct() override;

    void MakeProductShell() override;
    bool HasShell() override { return shell_ != nullptr; }
    const char* GetIniFileName() override { return "Casino.ini"; }
    void InitResourcePaths() override;
    void InitPrfPaths() override;
    void InitStringPrf() override;
    bool LoadLocalStrings() override;
    void InitPrfList() override;
    void Init() override;
    void Play() override;
    void PrepareForDeletion() override;
    void DeleteShell() override;

    // What a run showed and received, readable from any thread.
    std::vector<int> Clicks();
    // Items chosen from the room's menus.
    std::vector<int> MenuChoices();
    // Engine key codes of the key presses that reached the room.
    std::vector<int> KeyPresses();
    // Sounds the room started that are playing (a click plays nothing
    // without a sound device or with sound effects off).
    std::vector<int> SoundsPlayed();
    bool RoomShown() const { return roomShown_; }
    // The shell's record of room changes, kept when the shell is deleted.
    std::vector<std::string> ShellLog();
    // Engine steps run so far.
    int Steps() const { return steps_; }
    // Tests: runs `fn` on the game thread between two engine steps.
    void RunOnGameThread(std::function<void()> fn);

    // The room calls these on the game thread.
    void RecordClick(int id);
    void RecordMenuChoice(int item);
    void RecordKeyPress(int code);
    void RecordSoundPlayed(int id);
    void RecordRoomShown() { roomShown_ = true; }

private:
    TestShell* shell_ = nullptr;
    std::mutex mutex_;
    std::vector<int> clicks_;
    std::vector<int> sounds_;
    std::vector<int> menuChoices_;
    std::vector<int> keyPresses_;
    std::vector<std::string> shellLog_;
    std::vector<std::function<void()>> gameTasks_;
    std::atomic<int> steps_{0};
    std::atomic<bool> roomShown_{false};
};

// Hands the engine's input entry points to the platform's event pump.
void InstallEngineEntryPoints();
