#pragma once
// A stud table's room: it makes and owns the rules state, the round flow,
// the display and the stage, attaches the room script that carries the
// flow's cues, adds the game's action menu and keys (P the last bet
// again), answers the casino room's hooks for bets, nets, layout, hint and
// settings, and builds the game's settings page (dealer voice and continue
// button, with a help box). A game derives from it to make its own state,
// game, display and computer players.

#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/studtable/rules/StudTable.h"
#include "games/studtable/rules/StudTableSetup.h"

class StudDisplay;
class StudGame;
class StudRoomStage;
class StudStage;
class StudState;
class zebDialogBox;
class zebTab;

// State 1 ticks the round flow; state 500 resets the table and goes on to
// 1; any other state is a fault (logged).
class StudRoomScript : public zebScript {
public:
    explicit StudRoomScript(class StudRoom& room) : room_(room) {}
    void HandleStateChange() override;

private:
    class StudRoom& room_;
};

// The settings page's help box: the help of the check box under the mouse.
class StudSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

class StudRoom : public CasinoRoom, public StudTable {
public:
    explicit StudRoom(const StudTableSetup& spec);
    ~StudRoom() override;

    // ---- Room and casino room hooks -------------------------------------------------------
    // CasinoRoom::Init, then the state, game, display and computer players
    // (the Make hooks), the room script, the tournament, StartGame(0).
    void Init() override;
    // Key P places the betting seat's last bets; a mouse-down on the table
    // while the dealer's hands show skips their animation.
    void HandleEvent(zebEvent& event) override;
    void DoClick(int) override {}
    void DoRightClick(int) override {}
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    // The last-bet item and the decision items; the rest to the casino room.
    void HandleMenuItemSelection(int item, int menu) override;
    bool PreGame() override;
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;
    // Talk stops, sub-script and finished-betting dialog go, unresolved
    // stakes go back, the round resets and ticks.
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    int GetGamePlaqueView(bool) override { return 1046; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    CasinoPlayer* GetCurPlayer() override;
    bool ShowBankOnMenuBar() override { return false; }
    void FinishedBetting() override;
    void FinishedViewing(bool stopShowing) override;
    void HumanOutOfMoneyMadeChoice() override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void HideAllBetTexts(BetAreaDisplay* except) override;
    void ReturnBetsToPlayer(int seat) override;
    bool IsDealerVoiceOn() override;
    void SaveTournamentNet(int seat) override;
    void SaveRegularNet(int seat) override;
    bool GameUsesBetAdjustmentChips() override { return true; }
    void DoHint(bool) override;
    sPOINT GetGamblerStatsPosition(int seat) override;
    int GetTournamentWinnerDialogCel() override { return spec_.winnerDialogCel; }
    // The casino replaced a seat's bank (told by the casino layer).
    void SeatBankWasReset(int seat) override;

    // ---- What the rules state asks of the room (StudTable) -----------------------------------
    const uint8_t* GetHostBlock(size_t& size) override;
    void SaveHostBlock(const uint8_t* block, size_t size) override;
    void HighlightPlaque(bool on, int seat, bool enableChips) override;
    void CueScript() override;
    void DeleteFinishedBettingDialog() override;
    bool HasDisplay() override;
    void ShowBet(int seat, int bet) override;
    void ShowAll() override;

    const StudTableSetup& Spec() const { return spec_; }
    StudRoomScript* GetRoomScript() const { return roomScript_; }
    StudState* GetState() const { return state_.get(); }
    StudGame* GetGame() const { return game_.get(); }
    StudDisplay* GetDisplay() const { return display_.get(); }
    StudRoomStage* GetStage() const { return stage_.get(); }

protected:
    // ---- Game hooks ------------------------------------------------------------------------------
    virtual std::unique_ptr<StudState> MakeState() = 0;
    // The computer players too, when the game keeps them apart.
    virtual std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) = 0;
    virtual std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) = 0;
    // The game's tutorial page (0 betting, 1 decision) and its item count.
    virtual const struct CasinoTutorialInfo* TutorialPage(int page) = 0;
    // The payoffs item: the game's pay tables.
    virtual void ShowPayoffs() = 0;
    // The settings page's help box; a game with more boxes explains them too.
    virtual zebText* MakeSettingsHelpText() { return new StudSettingsHelpText; }
    // Sets or clears the game's own globals (construction, Init, destruction).
    virtual void SetGlobals(bool set) = 0;

public:
    // A room script cue other than the round's tick and the new round: the
    // game's own step. False: no such cue (a fault).
    virtual bool HandleGameCue(int) { return false; }

protected:

    const StudTableSetup& spec_;

    // After a change of players: unsettled stakes back, the table reset,
    // the round from its opening. A game with its own settings page calls
    // it when the players changed while the page was open.
    void RestartRound();

private:
    friend class StudRoomStage;
    // Key P and the place-last-bet item: the betting human's last bets again.
    void PlaceHumansLastBet();
    StudRoomScript* roomScript_ = nullptr;
    zebDialogBox* settingsDialogBox_ = nullptr;
    std::unique_ptr<StudRoomStage> stage_;
    std::unique_ptr<StudState> state_;
    std::unique_ptr<StudGame> game_;
    std::unique_ptr<StudDisplay> display_;
};
