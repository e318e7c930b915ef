#pragma once
// The craps room's answer to what the round flow asks of the world: the
// room script carries its cues, the display animates, the stickman and the
// characters speak, and the casino room answers for seats and dialogs.

#include "casino/rooms/CasinoStageCues.h"
#include "games/craps/CrapsStage.h"

class CrapsRoom;

class CrapsRoomStage : public CrapsStage {
public:
    explicit CrapsRoomStage(CrapsRoom& room);

    void Cue() override;
    void ContinueTick(int ticks) override;
    void StartGameAfter(int ticks) override;
    void WaitForHumanBets() override;
    void Show() override;
    void ShowShootersArm() override;
    void MovePuck(int total) override;
    void ShowAreaHighlight(int slot) override;
    void ShowResultOnPlaque(int seat) override;
    void FlipPlaques() override;
    void ShowContinueDialog() override;
    void SweepLosingBets() override;
    void EndSweepLosingBets() override;
    void SweepWinningBets() override;
    void SweepComeBets() override;
    bool AreChipsMoving() override;
    void ShowFinishedBettingDialog() override;
    void SetTutorialPage(int page) override;
    void ClearTutorial() override;
    void StickmanSay(int call) override;
    bool IsStickmanTalking() override;
    void CharacterSay(const ChosenLineInfo& line) override;
    int NumAIsInGame() override;
    int GetRandomCharacterToTalk() override;
    bool IsTutorialMode() override;
    int GetComputerPause() override;
    int GetContinueGameTicks() override;
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override;
    void FillSeatWithNewAIPlayer(int seat) override;
    bool WillTournamentBeOver() override;
    int GetTournamentLeaderID() override;
    void SubmitHottestShooter(int seat, int rolls) override;

private:
    zebScript* Script() const;

    CrapsRoom& room_;
    CasinoStageCues cues_;
};
