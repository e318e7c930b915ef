#pragma once
// The keno lounge: the room where the background draws are watched. The
// board counts down to the next draw, the drawing animates the 20 balls
// while the ball sound runs, and only then are the tickets settled and the
// seated humans paid. The countdown reset also serves the ticket window
// when no lounge exists.

#include <cstdint>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebScript.h"

class KenoAnimator;
class Resource;
class zebProp;

// The lounge's own object: the ambient animation behind the board.
class KenoGame : public zebObject {
public:
    static constexpr int kAmbientView = 3203019;
    KenoGame() = default;
    ~KenoGame() override;
    KenoGame(const KenoGame&) = delete;
    KenoGame& operator=(const KenoGame&) = delete;

    // Makes and shows the ambient prop the first time.
    void Init();
    zebProp* GetAmbient() const { return ambient_; }

private:
    zebProp* ambient_ = nullptr;
};

// Sets the lounge up one tick after Init (state 0).
class KenoRoomScript : public zebScript {
public:
    KenoRoomScript() : zebScript(nullptr) {}
    void ChangeState(int state) override;
};

class KenoRoom : public CasinoRoom {
public:
    static constexpr int kGame = 8;
    static constexpr int kBackgroundView = 3203042;
    static constexpr int kBallSound = 101017;
    static constexpr int kAmbiance = 101001;

    KenoRoom();
    ~KenoRoom() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void Doit() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool PreGame() override { return true; }
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool HasNoSettings() override { return true; }
    int GetCasinoBackgroundAmbiance() override { return kAmbiance; }
    bool ShowBankOnMenuBar() override { return true; }
    void HumanOutOfMoneyMadeChoice() override;

    void SetupGame();
    // The engine has drawn a game while the lounge is current and no
    // ticket window is open: it is settled now and shown.
    void StartKenoDrawing();
    void FinishedKenoDrawing();
    void KenoDialogOpened();
    // The countdown to the next background draw starts again from now with
    // the host's interval; with no interval no draw is scheduled.
    static void ResetTimer();
    void StartBallSound();
    void StopBallSound();
    void RefreshHandTicket();
    // The hand is reloaded and the ball sound follows the sound-effects
    // setting; called whenever that setting changes.
    void UpdatePrefs();
    void EnableOptionsMenu() {}
    void DisableOptionsMenu() {}

    KenoAnimator* GetBoard() const { return board_; }
    bool IsDrawing() const { return drawing_ != 0; }
    bool IsDrawRunning() const { return drawRunning_ != 0; }
    Resource* GetBallSound() const { return ballSound_; }

private:
    // Pays a due game at once, as outside the lounge.
    void SettleAtOnce();
    void PayHumans();

    Resource* ballSound_ = nullptr;
    KenoAnimator* board_ = nullptr;
    int32_t drawRunning_ = 0;
    int32_t drawing_ = 0;
    // The sound-effects setting the room last acted on.
    bool soundEffects_ = true;
};

extern KenoRoom* kenoRoom;
extern KenoGame* kenoGame;
