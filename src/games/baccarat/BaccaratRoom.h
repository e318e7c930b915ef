#pragma once
// The baccarat game's room: it makes and owns the rules state, the round
// flow, the table display and the computer players, attaches the room
// script that carries the flow's cues, adds the baccarat menus and keys
// (S the score card, P the last bet again), answers the casino room's hooks
// for bets, nets and layout, opens and closes the score card, and builds
// the baccarat page of the settings dialog (dealer voice and continue
// button, with a help box).

#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/baccarat/BaccaratTable.h"

class BaccaratRoomStage;
class BaccaratScorecardDialog;
class zebDialogBox;
class zebTab;

constexpr int kBaccaratActionMenu = 3216001;
constexpr int kBaccaratShowScoreCardItem = 3216002;

// State 1 ticks the round flow; state 500 resets the table and goes on to 1.
class BaccaratRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};

// The settings page's help box: the text of the check box under the mouse.
class BaccaratSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

class BaccaratRoom : public CasinoRoom, public BaccaratTable {
public:
    BaccaratRoom();
    ~BaccaratRoom() override;

    // ---- Room and casino room hooks ------------------------------------------------------
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void DoClick(int) override {}
    void DoRightClick(int) override {}
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool PreGame() override;
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    int GetGamePlaqueView(bool) override { return 1046; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    CasinoPlayer* GetCurPlayer() override;
    bool ShowBankOnMenuBar() override { return false; }
    void FinishedBetting() override;
    void FinishedViewing(bool dontAskAgain) override;
    void HumanOutOfMoneyMadeChoice() override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                       zebActor* (*chips)[4][30]) override;
    void ReturnBetsToPlayer(int seat) override;
    bool IsDealerVoiceOn() override;
    void SaveTournamentNet(int seat) override;
    void SaveRegularNet(int seat) override;
    bool GameUsesBetAdjustmentChips() override { return true; }
    sPOINT GetGamblerStatsPosition(int seat) override;
    int GetTournamentWinnerDialogCel() override { return 8; }

    // ---- Score card ------------------------------------------------------------------------------
    // Seat -1 is the first human's; the seat is kept within 0 to 3. An open
    // card is shown again as it is.
    void ShowScorecardDialog(int seat);
    void DeleteScorecardDialog();
    // Null while no card is open.
    BaccaratScorecardDialog* GetScorecardDialog() const;

    // ---- What the rules state asks of the room (BaccaratTable) ------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override;
    void SaveHostBlock(const uint8_t* block, size_t size) override;
    void HighlightPlaque(bool on, int seat, bool enableChips) override;
    void CueScript() override;
    void DeleteFinishedBettingDialog() override;
    void PlayCardSound() override;
    bool HasDisplay() override;
    void ShowBet(int seat, int bet) override;
    void ShowAll() override;
    void ShowHandResult(int seat, int bet, int code) override;
    void HideHandResult(int bet) override;
    void HideGameResult() override;

    BaccaratRoomScript* GetRoomScript() const { return roomScript; }

private:
    BaccaratRoomScript* roomScript = nullptr;
    zebDialogBox* settingsDialogBox = nullptr;
    BaccaratScorecardDialog* scorecardDialog = nullptr;
    std::unique_ptr<BaccaratRoomStage> stage;
};
