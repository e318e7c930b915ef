#pragma once
// The stud room's answer to what the round flow asks of the world: the
// room script carries its cues, the deal and line scripts run under it,
// the display shows the table and its dialogs, the dealer and the
// characters speak through the shell, and the casino room answers for
// seats, dialogs, the tutorial and the tournament.

#include "casino/rooms/CasinoStageCues.h"
#include "games/studtable/flow/StudStage.h"

class StudRoom;

class StudRoomStage : public StudStage {
public:
    explicit StudRoomStage(StudRoom& room);

    void Cue() override;
    void CueState(int state) override;
    void ContinueTick(int ticks) override;
    void StartGameAfter(int ticks) override;
    void RunDealScript() override;
    void RunHumanLineScript(int choice) override;
    void HideAllMenus() override;
    void Show() override;
    void UpdateMenuItems() override;
    void ShowFinishedBettingDialog() override;
    void ShowActionDialog() override;
    void DeleteActionDialog() override;
    bool HasActionDialog() override;
    void ShowHint(int choice) override;
    void ShowContinueDialog() override;
    void SetTutorialPage(int page) override;
    void SetTutorialStrategy(const char* title, const char* text) override;
    void ClearTutorial() override;
    void ShowStrategy(const char* text) override;
    void DealerSay(int base, int index, zebScript* caller) override;
    void ForcedDealerSay(int base, int index, zebScript* caller) override;
    void CharacterSay(const ChosenLineInfo& line, zebScript* caller) override;
    int NumAIsInGame() override;
    int GetRandomCharacterToTalk() override;
    bool IsTutorialMode() override;
    bool IsPracticeMode() override;
    int GetComputerPause() override;
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override;
    void FillSeatWithNewAIPlayer(int seat) override;
    int GetTournamentLeaderID() override;
    int GetTournamentLastPlaceID() override;
    bool WillTournamentBeOver() override;
    int GetTournamentHand() override;

private:
    StudRoom& room_;
    CasinoStageCues cues_;
};
