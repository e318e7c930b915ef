#pragma once
// What the craps round flow asks of the world around it: the room script
// that carries its cues, the table display (sweeps, plaques, the shooter's
// arm), the stickman and the characters, and the casino room's seats and
// dialogs. The craps room answers with the real scripts and pictures; tests
// answer with a stage that does everything at once.

#include "cards/ChosenLineInfo.h"

class CasinoPlayer;

class CrapsStage {
public:
    virtual ~CrapsStage() = default;

    // ---- The room script ----
    // Tick again at the next pass.
    virtual void Cue() = 0;
    // Tick after `ticks` ticks.
    virtual void ContinueTick(int ticks) = 0;
    // The table is reset after `ticks` ticks, then Tick.
    virtual void StartGameAfter(int ticks) = 0;
    // The human bets: the stickman bants at intervals until the
    // finished-betting action cues.
    virtual void WaitForHumanBets() = 0;

    // ---- The table ----
    virtual void Show() = 0;
    virtual void ShowShootersArm() = 0;
    virtual void MovePuck(int total) = 0;
    virtual void ShowAreaHighlight(int slot) = 0;
    // Shows the seat's net; Tick follows once the plaque is in.
    virtual void ShowResultOnPlaque(int seat) = 0;
    virtual void FlipPlaques() = 0;
    virtual void ShowContinueDialog() = 0;
    virtual void SweepLosingBets() = 0;
    virtual void EndSweepLosingBets() = 0;
    virtual void SweepWinningBets() = 0;
    virtual void SweepComeBets() = 0;
    virtual bool AreChipsMoving() = 0;
    virtual void ShowFinishedBettingDialog() = 0;
    virtual void SetTutorialPage(int page) = 0;
    virtual void ClearTutorial() = 0;

    // ---- Voices ----
    // The stickman says the call; Tick follows when the line ends.
    virtual void StickmanSay(int call) = 0;
    virtual bool IsStickmanTalking() = 0;
    // A character speaks; Tick follows when done.
    virtual void CharacterSay(const ChosenLineInfo& line) = 0;
    virtual int NumAIsInGame() = 0;
    virtual int GetRandomCharacterToTalk() = 0;

    // ---- Shell and room ----
    virtual bool IsTutorialMode() = 0;
    virtual int GetComputerPause() = 0;
    virtual int GetContinueGameTicks() = 0;
    virtual void ShowOutOfMoneyDialog(CasinoPlayer* player) = 0;
    virtual void FillSeatWithNewAIPlayer(int seat) = 0;
    virtual bool WillTournamentBeOver() = 0;
    virtual int GetTournamentLeaderID() = 0;
    virtual void SubmitHottestShooter(int seat, int rolls) = 0;
};
