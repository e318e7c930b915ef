#pragma once
// The room of a stand-alone video slot (games 19 and 20): a one-seat casino
// room around one machine and its screen. It ticks the machine, plays the
// room's song while the machine waits, turns the keys b, c, m, p and s,
// the menu items and the buttons into the machine's commands, buys
// credits through the enter-credits dialog, settles the machine whenever
// the player leaves and books the visit's net into game 14's block.

#include <map>
#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "games/standaloneslots/VideoSlotHost.h"
#include "games/standaloneslots/VideoSlotMeter.h"
#include "games/standaloneslots/display/VideoSlotScreen.h"

// What tells the two rooms apart.
struct StandaloneSlotGame {
    int game;
    int song;
    int songPeriod;  // ticks
};

constexpr int kVideoSlotActionsMenu = 3212002;
constexpr int kVideoSlotReelGame = 14;
constexpr int kVideoSlotClickSound = 100004;

class StandaloneSlotRoom : public CasinoRoom, public VideoSlotHost {
public:
    ~StandaloneSlotRoom() override;

    void Init() override;
    void Doit() override;
    void HandleEvent(zebEvent& event) override;
    void DoClick(int button) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool IsMenuItemEnabled(int item, bool enabled) override;
    // A drawn spin (and a running pizza) is paid when the machine is left,
    // so leaving asks first, as the video machines do.
    bool PreGame() override;
    bool PlaysRoundOutWhenLeft() override { return true; }
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool HasNoSettings() override { return true; }
    bool ShowBankOnMenuBar() override { return true; }
    CasinoPlayer* GetCurPlayer() override;
    int GetCasinoBackgroundAmbiance() override { return 3207000; }
    void GetTableLimits(int* min, int* max) override;
    void HumanOutOfMoneyMadeChoice() override;
    void InsertCredits(int credits) override;
    // The meter and a bet no spin has drawn on, in money: a kill gives them
    // back at the next start.
    void GetTotalBet(int seat, Money& total) override;
    // A spin is decided as it starts: what it pays (with Road Pizza's pizza
    // as leaving pays it), so a kill pays what leaving would.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void ReturnBetsToPlayer(int seat) override;
    // Leaving (a room change, a quit, a signal) settles the machine first.
    void FinishRoundBeforeLeaving() override;
    void SaveRegularNet(int seat) override;

    // VideoSlotHost
    bool SoundEffectsOn() override;
    bool AnimationsOn() override;
    void ShowOutOfMoneyDialog() override;
    void StopSound(int sound) override;

    VideoSlotMeter* Machine() { return machine_.get(); }
    VideoSlotScreen* Screen() { return screen_.get(); }
    // A command as its button, key or menu item gives it: only while it is on.
    bool RunCommand(VideoSlotCommand command);

protected:
    explicit StandaloneSlotRoom(const StandaloneSlotGame& game);
    virtual std::unique_ptr<VideoSlotMeter> MakeMachine() = 0;
    virtual std::unique_ptr<VideoSlotScreen> MakeScreen(VideoSlotMeter& machine) = 0;

private:
    void SyncMenuItems();
    void PossiblyPlaySong();

    const StandaloneSlotGame& game_;
    std::unique_ptr<VideoSlotMeter> machine_;
    std::unique_ptr<VideoSlotScreen> screen_;
    int lastTick_ = 0;
    int nextSongTime_ = 0;
    std::map<int, bool> itemOn_;
};

// Game 20.
class RoadPizzaRoom : public StandaloneSlotRoom {
public:
    RoadPizzaRoom();

protected:
    std::unique_ptr<VideoSlotMeter> MakeMachine() override;
    std::unique_ptr<VideoSlotScreen> MakeScreen(VideoSlotMeter& machine) override;
};

// Game 19.
class ThreeWishesRoom : public StandaloneSlotRoom {
public:
    ThreeWishesRoom();

protected:
    std::unique_ptr<VideoSlotMeter> MakeMachine() override;
    std::unique_ptr<VideoSlotScreen> MakeScreen(VideoSlotMeter& machine) override;
};
