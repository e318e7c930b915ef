#pragma once
// The craps room: it makes and owns the table state, the round flow, the
// display and the computer players, attaches the room script that carries
// the flow's cues, answers the casino room's hooks for bets, nets, hints
// and menus, lets the player look at one seat's bets alone, and answers
// what the rules ask of the table (CrapsTableHooks).

#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/craps/CrapsTableHooks.h"

class CrapsRoomStage;

// 1 ticks the round; 2 waits and goes to 3; 3 the stickman bants, then 2
// again; 500 resets the table and goes on to 1.
class CrapsRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};

// The settings page's help box: the text of the control under the mouse.
class CrapsSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

class CrapsRoom : public CasinoRoom, public CrapsTableHooks {
public:
    CrapsRoom();
    ~CrapsRoom() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool PreGame() override;
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;
    int HandleMouseUpOnCharacter(zebEvent& event, Character* character) override;
    void HandleRightMouseDownOnCharacter(zebEvent& event, Character* character) override;
    void HandleRightMouseUpOnCharacter(zebEvent& event, Character* character) override;
    int GetGamePlaqueView(bool) override { return 1046; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    int GetCasinoBackgroundAmbiance() override { return 3200002; }
    int GetCurPlayerIndex() override;
    CasinoPlayer* GetCurPlayer() override;
    bool ShowBankOnMenuBar() override { return false; }
    void FinishedBetting() override;
    void FinishedViewing(bool dontAskAgain) override;
    void HumanOutOfMoneyMadeChoice() override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void HideAllBetTexts(BetAreaDisplay* except) override;
    bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                       zebActor* (*chips)[4][30]) override;
    bool CanPlaceABet(int seat) override;
    void ReturnBetsToPlayer(int seat) override;
    bool IsDealerVoiceOn() override;
    void SaveTournamentNet(int seat) override;
    void SaveRegularNet(int seat) override;
    bool GameUsesBetAdjustmentChips() override { return true; }
    int GetMaxCrapsOddsBet() override;
    BetAreaDisplay* GetRelatedBetArea(CasinoBet* bet) override;
    void DoHint(bool) override;
    void SeatBankWasReset(int seat) override;
    sPOINT GetGamblerStatsPosition(int seat) override;
    int GetTournamentWinnerDialogCel() override { return 1; }

    // ---- CrapsTableHooks ----
    uint8_t* GetCrapsSettingsBlock(int seat) override;
    void SaveHostSettings() override;
    bool PlayerInGame(int seat) override;
    int NumPlayersInGame() override;
    int GetIniInt(const char* key, int defaultValue) override;
    int GetTournamentHand() override;
    int GetTournamentLength() override;
    bool AdvanceTournamentHand() override;
    void HighlightPlaque(bool on, int seat, bool chips) override;
    void FlashAreaHighlight(int betID) override;
    void RemoveAreaHighlights() override;
    void MovePuck(int total) override;
    void ShowChipStack(int slot, int seat) override;
    bool IsChipStackShown(int slot, int seat) override;
    void ShowWinLoseMarker(int slot, int seat, int code) override;
    void RefreshDisplay() override;
    void EnableBetAdjustmentChips() override;
    void DeleteFinishedBettingDialog() override;
    void ContinueRound() override;
    void StartRollingDice() override;
    int AskYesNo(const std::string& text, const char* captionKey) override;
    void ModifyTutorialText(int item, const std::string& title, const std::string& text) override;

    CrapsRoomScript* GetRoomScript() const { return roomScript; }
    CrapsRoomStage* GetStage() const { return stage.get(); }

private:
    CrapsRoomScript* roomScript = nullptr;
    std::unique_ptr<CrapsRoomStage> stage;
};
