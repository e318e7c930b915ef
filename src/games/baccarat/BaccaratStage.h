#pragma once
// What the baccarat round flow asks of the world around it: the room
// script that carries its cues, the table display and its dialogs, the
// deal script, the voices, the tutorial panel and the casino room's seats.
// The baccarat room answers it with the real scripts and pictures; tests
// answer it with a quiet stage that deals at once.
//
// `caller` null means the room script: its next state is then 1, so the
// flow ticks again.

#include "cards/ChosenLineInfo.h"

class CasinoPlayer;
class zebScript;

class BaccaratStage {
public:
    virtual ~BaccaratStage() = default;

    // ---- The room script -------------------------------------------------------------
    // State 1 at the next pass: Tick runs again.
    virtual void Cue() = 0;
    // The next state becomes 1, with no timer armed.
    virtual void ArmNextTick() = 0;
    // State 1 after `ticks` ticks.
    virtual void ContinueTick(int ticks) = 0;
    // State 500 after `ticks` ticks: the state is reset, then state 1.
    virtual void StartGameAfter(int ticks) = 0;
    // Deals both hands and their third cards by the drawing rules; state 1
    // follows when it ends.
    virtual void RunDealScript() = 0;

    // ---- The table ----------------------------------------------------------------------
    virtual void Show() = 0;
    virtual void ShowGameResult() = 0;
    virtual void UpdateMenuItems() = 0;
    // The human places chips and ends betting with it; the room then sets
    // the seat's has-bet (or sits-out) flag and cues.
    virtual void ShowFinishedBettingDialog() = 0;
    // The game is settled: the tournament's next hand, the finished-viewing
    // dialog or a new game after the continue delay.
    virtual void ShowContinueDialog() = 0;
    // The first `items` items of the tutorial page, or nothing.
    virtual void SetTutorialPage(int items, int page) = 0;
    virtual void ClearTutorial() = 0;

    // ---- Voices -------------------------------------------------------------------------------
    // The dealer says a variant of the line; the caller resumes when it ends.
    virtual void DealerSay(int base, zebScript* caller) = 0;
    // A character speaks the line; the caller resumes `pause` ticks after.
    virtual void CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause) = 0;

    // ---- Shell and room ------------------------------------------------------------------------
    virtual bool IsTutorialMode() = 0;
    // The pause before a computer seat bets and after a character's line.
    virtual int GetComputerPause() = 0;
    virtual void ShowOutOfMoneyDialog(CasinoPlayer* player) = 0;
    virtual void FillSeatWithNewAIPlayer(int seat) = 0;
};

// A stage that does nothing and answers as a plain table would.
class BaccaratQuietStage : public BaccaratStage {
public:
    void Cue() override {}
    void ArmNextTick() override {}
    void ContinueTick(int) override {}
    void StartGameAfter(int) override {}
    void RunDealScript() override {}
    void Show() override {}
    void ShowGameResult() override {}
    void UpdateMenuItems() override {}
    void ShowFinishedBettingDialog() override {}
    void ShowContinueDialog() override {}
    void SetTutorialPage(int, int) override {}
    void ClearTutorial() override {}
    void DealerSay(int, zebScript*) override {}
    void CharacterSay(const ChosenLineInfo&, zebScript*, int) override {}
    bool IsTutorialMode() override { return false; }
    int GetComputerPause() override { return 0; }
    void ShowOutOfMoneyDialog(CasinoPlayer*) override {}
    void FillSeatWithNewAIPlayer(int) override {}
};
