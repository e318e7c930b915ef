#pragma once
// The roulette room: it makes and owns the model, the round sequencer, the
// table display and the computer players, attaches the room script that
// carries the round's cues, adds the roulette menus and the P key, answers
// the casino room's hooks for bets, nets and layout, holds the chip filter
// of the right mouse button, and builds the roulette settings page. It is
// also the model's table and the sequencer's stage.

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/roulette/RouletteStage.h"
#include "games/roulette/RouletteTable.h"

class zebDialogBox;
class zebTab;

constexpr int kRouletteActionMenu = 3206001;

// State 1 ticks the sequencer; state 500 resets the model and goes on to 1.
class RouletteRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};

class RouletteSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

class RouletteRoom : public CasinoRoom, public RouletteTable, public RouletteStage {
public:
    RouletteRoom();
    ~RouletteRoom() override;

    // ---- Room and casino room hooks ------------------------------------------------------------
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
    void HandleRightMouseDownOnCharacter(zebEvent& event, Character* character) override;
    void HandleRightMouseUpOnCharacter(zebEvent& event, Character* character) override;
    int GetGamePlaqueView(bool) override { return 1046; }
    int GetCasinoBackgroundAmbiance() override { return 3200002; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    CasinoPlayer* GetCurPlayer() override;
    bool ShowBankOnMenuBar() override { return false; }
    bool GameUsesBetAdjustmentChips() override { return true; }
    int GetTournamentWinnerDialogCel() override { return 4; }
    void FinishedBetting() override;
    void FinishedViewing(bool dontAskAgain) override;
    void HumanOutOfMoneyMadeChoice() override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    BetAreaDisplay* GetRelatedBetArea(CasinoBet* bet) override;
    void HideAllBetTexts(BetAreaDisplay* except) override;
    bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                       zebActor* (*chips)[4][30]) override;
    void ReturnBetsToPlayer(int seat) override;
    bool IsDealerVoiceOn() override;
    void SaveTournamentNet(int seat) override;
    void SaveRegularNet(int seat) override;
    sPOINT GetGamblerStatsPosition(int seat) override;
    void ShowTournamentStatusDialog() override;
    void SeatBankWasReset(int seat) override;

    RouletteRoomScript* GetRoomScript() const { return roomScript; }

    // ---- The model's table -------------------------------------------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override;
    void SaveHostBlock(const uint8_t* block, size_t size) override;
    void HighlightPlaque(bool on, int seat, bool chipButtons) override;
    void UpdateMenuItems() override;
    bool HasDisplay() override;
    void ShowBet(int bet, int seat) override;
    int GetTableMaximum() override;
    int GetTournamentLength() override { return CasinoRoom::GetTournamentLength(); }
    int GetTournamentHand() override { return CasinoRoom::GetTournamentHand(); }
    int ReadWinningNumberOverride() override;

    // ---- The sequencer's stage -------------------------------------------------------------------
    void Cue() override;
    void ContinueTick(int ticks) override { CasinoRoom::ContinueTick(ticks); }
    void ArmNextTick() override;
    void Show() override;
    bool AreAnyChipsInMotion() override;
    void HideAllMenus() override;
    bool HideNetPlaques() override;
    void SpinWheel() override;
    void HideCroupier() override;
    void NoMoreBets() override;
    void SweepLosingBets() override;
    void ShowWinMarker(int seat, int bet) override;
    void SweepLosingBet(int seat, int bet) override;
    void SweepWinningBets() override;
    void ShowResultOnPlaque(int seat) override;
    void ShowFinishedBettingDialog() override;
    void ShowFinishedViewingDialog() override;
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override { CasinoRoom::ShowOutOfMoneyDialog(player); }
    void FillSeatWithNewAIPlayer(int seat) override { CasinoRoom::FillSeatWithNewAIPlayer(seat); }
    void CroupierSay(int base, bool forced, bool cue) override;
    void CharacterSay(const ChosenLineInfo& line, int pause) override;
    int NumAIsInGame() override;
    int GetRandomCharacterToTalk() override;
    bool IsAttractMode() override { return attractMode != 0; }
    bool AnimationsOn() override;
    int GetComputerPause() override;
    bool AdvanceTournamentHand() override { return CasinoRoom::AdvanceTournamentHand(); }
    bool WillTournamentBeOver() override { return CasinoRoom::WillTournamentBeOver(); }
    int GetTournamentLeaderID() override { return CasinoRoom::GetTournamentLeaderID(); }

private:
    RouletteRoomScript* roomScript = nullptr;
};
