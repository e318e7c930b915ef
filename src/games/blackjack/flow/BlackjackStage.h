#pragma once
// What the blackjack round flow asks of the world around it: the room
// script that carries its cues, the table display and panels, the card
// scripts, the dealer's and the characters' voices, the tutorial panel and
// the casino room's seats and tournaments. The blackjack room answers it
// with the real scripts and pictures; tests answer it with a stage that
// deals at once and notes what it was asked.
//
// `caller` is the script that waits for a line; null means the room
// script, whose next state is then 1 (so the flow ticks again).

#include "cards/ChosenLineInfo.h"

class CasinoPlayer;
class zebScript;

class BlackjackStage {
public:
    virtual ~BlackjackStage() = default;

    // ---- The room script ---------------------------------------------------------
    // State 1 at the next pass: the flow's Tick runs again.
    virtual void Cue() = 0;
    // The next state becomes 1, with no timer armed.
    virtual void ArmNextTick() = 0;
    // State 1 after `ticks` ticks.
    virtual void ContinueTick(int ticks) = 0;
    // State 500 after `ticks` ticks: the state is reset for a new game,
    // then state 1.
    virtual void StartGameAfter(int ticks) = 0;
    // The opening deal (two cards to each seat with a bet and the dealer);
    // state 1 follows when it ends.
    virtual void RunDealScript() = 0;
    // One card to the current seat, or to the dealer when there is none;
    // state 1 follows when it ends.
    virtual void RunHitScript() = 0;
    // The shuffle riffle; state 1 follows when it ends.
    virtual void PlayShuffleSound() = 0;

    // ---- The table -----------------------------------------------------------------
    // Redraws the table from the state.
    virtual void ShowTable() = 0;
    // Enables or disables the action menu items.
    virtual void UpdateActionMenuItems(bool enable) = 0;
    virtual void ShowActionDialog() = 0;
    virtual void ShowInsuranceDialog() = 0;
    // The game is settled: the tournament's next hand, the finished-viewing
    // dialog or a new game after the continue delay.
    virtual void ShowContinueDialog() = 0;
    // Turns the dealer's hole card face up.
    virtual void RevealDealerHoleCard() = 0;
    // Redraws a seat's bet area (after a split).
    virtual void ShowBetArea(int seat) = 0;
    // Marks every insured seat's stake lost (the dealer has no blackjack)
    // and takes the mark off every other seat's.
    virtual void MarkInsuranceLost() {}
    virtual void HideAllMenus() = 0;

    // ---- The tutorial panel ------------------------------------------------------------
    // Shows the first 11 items of page `page` (0 betting, 2 play) of the
    // blackjack tutorial table.
    virtual void SetTutorialPage(int page) = 0;
    virtual void ClearTutorial() = 0;
    // Unfolds the panel on the strategy item (practice-mode advice).
    virtual void ShowStrategy() = 0;

    // ---- Voices ------------------------------------------------------------------------------
    // The dealer says line base + index (index -1: a variant drawn at
    // random); `mustBeHeard` sets the dealer's say-next-line flag first.
    // The caller resumes when the line ends, or at once when nothing is said.
    virtual void DealerSay(int base, int index, bool mustBeHeard, zebScript* caller) = 0;
    // A character may speak the line; the caller resumes after it (or at
    // once when nothing is said).
    virtual void CharacterSay(const ChosenLineInfo& line, zebScript* caller, bool allowReply) = 0;
    // The caller resumes at its next pass with nothing said.
    virtual void Resume(zebScript* caller) = 0;

    // ---- Shell and room ------------------------------------------------------------------------
    virtual bool IsTutorialMode() = 0;
    virtual bool IsPracticeMode() = 0;
    // The pause before a computer seat bets, in ticks (the speed setting).
    virtual int GetComputerPause() = 0;
    virtual void ShowOutOfMoneyDialog(CasinoPlayer* player) = 0;
    virtual void FillSeatWithNewAIPlayer(int seat) = 0;
    virtual bool WillTournamentBeOver() = 0;
    // -1 when there is none.
    virtual int GetTournamentLeaderID() = 0;
    virtual int GetTournamentLastPlaceID() = 0;

    // ---- Games built on blackjack's table (Royal Match) -------------------------------------
    // The human's betting turn opens the finished-betting dialog.
    virtual void ShowFinishedBettingDialog() {}
    // The pause after the side bets: the finished-viewing dialog when the
    // continue button is on, otherwise nothing.
    virtual void ShowIntermissionDialog() {}
};
