#pragma once
// What a stud table's round flow asks of the world around it: the room
// script that carries its cues, the table display and its dialogs, the
// deal and line scripts, the voices, the tutorial panel and the casino
// room's seats and tournament. The stud room answers it with the real
// scripts and pictures; tests answer it with a quiet stage.
//
// `caller` null means the room script: its next state is then 1, so the
// flow ticks again when the line ends.

#include "cards/ChosenLineInfo.h"

class CasinoPlayer;
class zebScript;

class StudStage {
public:
    virtual ~StudStage() = default;

    // ---- The room script --------------------------------------------------------------
    // State 1 at once: Tick runs again at the next pass.
    virtual void Cue() = 0;
    // State `state` at once (a game's own cue); a stage without the game's
    // cues ticks instead.
    virtual void CueState(int state) { Cue(); }
    // State 1 after `ticks` ticks.
    virtual void ContinueTick(int ticks) = 0;
    // State 500 after `ticks` ticks: the state is reset, then state 1.
    virtual void StartGameAfter(int ticks) = 0;
    // The deal script as the room script's sub-script; state 1 when it ends.
    virtual void RunDealScript() = 0;
    // The human's decision line, then StudGame::DoAction(seat, choice); the
    // line script cues state 1 when the action is done.
    virtual void RunHumanLineScript(int choice) = 0;
    virtual void HideAllMenus() = 0;

    // ---- The table -------------------------------------------------------------------------
    virtual void Show() = 0;
    virtual void UpdateMenuItems() = 0;
    // The human places chips and ends betting with its button (the room's
    // FinishedBetting).
    virtual void ShowFinishedBettingDialog() = 0;
    // Also enables the decision menu items.
    virtual void ShowActionDialog() = 0;
    // Also disables the decision menu items.
    virtual void DeleteActionDialog() = 0;
    virtual bool HasActionDialog() = 0;
    // A table whose human sets a hand on the table itself (Pai Gow): the
    // hand is open to the clicks and the round waits for the split.
    virtual void HumanSetsHand(int seat) {}
    // Marks the advised button of the shown action dialog.
    virtual void ShowHint(int choice) = 0;
    // The round is over: the tournament's next hand, the finished-viewing
    // dialog or a new round after the continue delay.
    virtual void ShowContinueDialog() = 0;

    // ---- The tutorial panel ------------------------------------------------------------------
    // Page 0 betting, 1 decision, of the game's tutorial table.
    virtual void SetTutorialPage(int page) = 0;
    // Replaces the decision page's strategy item.
    virtual void SetTutorialStrategy(const char* title, const char* text) = 0;
    virtual void ClearTutorial() = 0;
    // Practice mode's note on a choice against the advice.
    virtual void ShowStrategy(const char* text) = 0;

    // ---- Voices ------------------------------------------------------------------------------------
    // index -1: a random line of the base. Resumes the caller when the
    // line ends, or at once when the dealer stays silent.
    virtual void DealerSay(int base, int index, zebScript* caller) = 0;
    // A line the dealer says whatever the talk setting.
    virtual void ForcedDealerSay(int base, int index, zebScript* caller) { DealerSay(base, index, caller); }
    // A character's line; resumes the caller when it ends.
    virtual void CharacterSay(const ChosenLineInfo& line, zebScript* caller) = 0;
    virtual int NumAIsInGame() = 0;
    // A computer seat to speak for the table; -1 when none.
    virtual int GetRandomCharacterToTalk() = 0;

    // ---- Shell and room ---------------------------------------------------------------------------
    virtual bool IsTutorialMode() = 0;
    virtual bool IsPracticeMode() = 0;
    // The pause before a computer seat's bet or decision: Shell::GetSpeed(2).
    virtual int GetComputerPause() = 0;
    virtual void ShowOutOfMoneyDialog(CasinoPlayer* player) = 0;
    virtual void FillSeatWithNewAIPlayer(int seat) = 0;
    // -1 when the top (bottom) bank is shared.
    virtual int GetTournamentLeaderID() = 0;
    virtual int GetTournamentLastPlaceID() = 0;
    virtual bool WillTournamentBeOver() = 0;
    // The hand of the tournament being played, 1 for the first.
    virtual int GetTournamentHand() { return 1; }
};

// A stage that does nothing and answers as a plain table would.
class StudQuietStage : public StudStage {
public:
    void Cue() override {}
    void ContinueTick(int) override {}
    void StartGameAfter(int) override {}
    void RunDealScript() override {}
    void RunHumanLineScript(int) override {}
    void HideAllMenus() override {}
    void Show() override {}
    void UpdateMenuItems() override {}
    void ShowFinishedBettingDialog() override {}
    void ShowActionDialog() override {}
    void DeleteActionDialog() override {}
    bool HasActionDialog() override { return false; }
    void ShowHint(int) override {}
    void ShowContinueDialog() override {}
    void SetTutorialPage(int) override {}
    void SetTutorialStrategy(const char*, const char*) override {}
    void ClearTutorial() override {}
    void ShowStrategy(const char*) override {}
    void DealerSay(int, int, zebScript*) override {}
    void CharacterSay(const ChosenLineInfo&, zebScript*) override {}
    int NumAIsInGame() override { return 0; }
    int GetRandomCharacterToTalk() override { return -1; }
    bool IsTutorialMode() override { return false; }
    bool IsPracticeMode() override { return false; }
    int GetComputerPause() override { return 0; }
    void ShowOutOfMoneyDialog(CasinoPlayer*) override {}
    void FillSeatWithNewAIPlayer(int) override {}
    int GetTournamentLeaderID() override { return -1; }
    int GetTournamentLastPlaceID() override { return -1; }
    bool WillTournamentBeOver() override { return false; }
};
