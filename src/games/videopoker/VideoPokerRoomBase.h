#pragma once
// What both video poker rooms share: a one-seat casino room around one
// machine. It checks the shell's machine words on entry, routes the menu
// items, keys and machine buttons to the machine, buys credits through the
// casino's dialogs, books the net into game 17's block, and settles the
// machine whenever the player leaves: credits bet before a deal go back, a
// dealt hand is drawn with its holds and paid, then the meter is cashed out.

#include <map>

#include "casino/rooms/CasinoRoom.h"
#include "games/videopoker/VideoPokerDisplay.h"
#include "games/videopoker/VideoPokerEntryWords.h"

class VideoPokerStateBase;

// A menu item the room routes: a card place to hold or a machine button.
struct VideoPokerCommand {
    int item;
    char key;    // lower case; 0 for none
    int button;  // VideoPokerButton, or -1
    int place;   // card place 0 to 4, or -1
};

// Tutorial items the rooms show.
constexpr int kVideoPokerTutorialItem = 5019;
constexpr int kVideoPokerLoanItem = 5017;

class VideoPokerRoomBase : public CasinoRoom, public VideoPokerRoomSeam {
public:
    ~VideoPokerRoomBase() override;

    int GetGame() const { return game_; }
    VideoPokerStateBase* GetMachineBase() { return machine_; }
    // The words the room plays by, after the entry check.
    VideoPokerWords GetWords() const { return words_; }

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
    void DoClick(int button) override;

    // ---- Casino room ------------------------------------------------------------------------------
    int GetCasinoBackgroundAmbiance() override { return 3207000; }
    bool ShowBankOnMenuBar() override { return true; }
    void GetTableLimits(int* min, int* max) override;
    void DoHint(bool) override;
    // The tutorial panel folds up beside the menu bar, clear of the glass.
    sPOINT GetTutorialPosition() override { return sPOINT{506, 452}; }
    // Unfolded it would cover the fifth card and the buttons: it opens on a
    // click, not under a resting pointer.
    void ShowHideTutorial() override;
    void InsertCredits(int credits) override;
    // The meter and a bet with no deal, in money: a kill gives them back.
    void GetTotalBet(int seat, Money& total) override;
    // A dealt hand is decided: what it pays drawn with its holds as leaving
    // draws it, so a kill pays what leaving would.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void ReturnBetsToPlayer(int seat) override;
    void FinishRoundBeforeLeaving() override;
    bool PlaysRoundOutWhenLeft() override { return true; }
    void SaveRegularNet(int seat) override;

    // ---- What the machine asks ----------------------------------------------------------------------
    bool IsPracticeMode() override;
    bool IsAttractMode() override { return false; }
    void ShowCreditDialog() override { CasinoRoom::ShowCreditDialog(); }
    void ShowOutOfMoneyDialog() override;
    void EnableMenuItem(int item, bool on) override;
    void ShowTutorialPage(int page) override;
    void ShowAdvice(const char* textKey) override;
    void ShowStrategy() override;
    zebScript* GetRoomScript() override;
    int GetDealDelayTicks() override { return 6; }
    void ContinueAttract() override {}

    // Whether the room last switched the item on (items it never switched
    // are on).
    bool ItemOn(int item) const;
    // The machine's deal runs as an animation (off: every deal shows at once).
    void SetAnimateDeals(bool on) { animateDeals_ = on; }

protected:
    VideoPokerRoomBase(int game, int actionMenu, const VideoPokerCommand* commands, int numCommands);

    // Builds the machine and its screen and gives the machine to the room.
    virtual void MakeMachine() = 0;
    // The machine and screen go, the machine first.
    virtual void DropMachine() = 0;
    void SetMachineBase(VideoPokerStateBase* machine) { machine_ = machine; }
    // Credits were bought: the screen shows the bill going in.
    virtual void ShowBillInserted() = 0;
    // A menu item or key may reach the machine now.
    virtual bool AcceptsCommands() { return true; }
    void RunCommand(const VideoPokerCommand& command);
    // Leaves the machine: settles the hand and cashes out the meter.
    void SettleMachine();

private:
    const VideoPokerCommand* FindCommand(int item) const;
    const VideoPokerCommand* FindKey(char key) const;

    int game_;
    int actionMenu_;
    const VideoPokerCommand* commands_;
    int numCommands_;
    VideoPokerWords words_{0, kVideoPokerDefaultDenomination};
    VideoPokerStateBase* machine_ = nullptr;
    std::map<int, bool> itemOn_;
    bool animateDeals_ = true;
};

// The tutorial pages: 0 between hands, 1 while holds are chosen.
const struct CasinoTutorialInfo& VideoPokerTutorialPage(int page);
