#pragma once
// The video blackjack room (game 16): one seat at one machine of the type and
// coin the menus chose. It checks the shell's machine words on entry, builds
// the machine and its screen, routes the machine buttons, menu items and keys
// to them (none while a machine script runs), buys credits through the
// casino's dialogs, books the net into game 16's block, and settles the
// machine whenever the player leaves: credits bet before the deal go back, a
// dealt game is played out and settled once, then the meter is cashed out.

#include <map>
#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "games/videoblackjack/VideoBlackjackSeam.h"

class VideoBlackjackState;

class VideoBlackjackRoom : public CasinoRoom, public VideoBlackjackHost {
public:
    VideoBlackjackRoom();
    ~VideoBlackjackRoom() override;

    VideoBlackjackState* GetMachine() { return machine_.get(); }
    VideoBlackjackSeam* GetScreen() { return screen_.get(); }

    // ---- Room -----------------------------------------------------------------------------------
    void Init() override;
    bool PreGame() override;
    void HandleEvent(zebEvent& event) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool IsMenuItemEnabled(int item, bool enabled) override;
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool HasNoSettings() override { return true; }
    bool ShouldNotChangeBackgroundView() override { return true; }
    void DoClick(int button) override;

    // ---- Casino room ----------------------------------------------------------------------------
    int GetCasinoBackgroundAmbiance() override { return 3207000; }
    bool ShowBankOnMenuBar() override { return true; }
    void GetTableLimits(int* min, int* max) override;
    void DoHint(bool) override;
    sPOINT GetTutorialPosition() override { return sPOINT{506, 452}; }
    void InsertCredits(int credits) override;
    void HumanOutOfMoneyMadeChoice() override;
    // The meter and a bet before the deal, in money: a kill gives them back.
    void GetTotalBet(int seat, Money& total) override;
    // A dealt game is decided: what it brings as leaving plays it, so a kill
    // pays what leaving would.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void ReturnBetsToPlayer(int seat) override;
    void FinishRoundBeforeLeaving() override;
    bool PlaysRoundOutWhenLeft() override { return true; }
    void SaveRegularNet(int seat) override;

    // ---- What the machine asks (VideoBlackjackHost) --------------------------------------------
    zebScript* GetRoomScript() override;
    int GetSpeedTicks() override;
    void PlaySound(int sound) override;
    void ShowCreditDialog() override { CasinoRoom::ShowCreditDialog(); }
    void ShowOutOfMoneyDialog() override;
    void EnableMenuItem(int item, bool on) override;
    void ShowTutorialPage(int page) override;
    void SetTutorialText(int item, const char* title, const char* text) override;
    void SetTutorialPicture(int item, int picture, int marker, int x, int y) override;
    void ClearTutorial() override;

    // Whether the room last switched the item on (items it never switched
    // are on).
    bool ItemOn(int item) const;
    // The machine's animations run as scripts (off: every step at once).
    void SetAnimate(bool on) { animate_ = on; }

private:
    // A machine button, menu item or key may act now.
    bool AcceptsCommands();
    void RunItem(int item);
    void SettleMachine();

    std::unique_ptr<VideoBlackjackState> machine_;
    std::unique_ptr<VideoBlackjackSeam> screen_;
    std::map<int, bool> itemOn_;
    bool animate_ = true;
};

extern VideoBlackjackRoom* videoBlackjackRoom;
