#pragma once
// What the roulette round sequencer asks of the world around it: the room
// script that carries its cues, the table's pictures and animations, the
// dialogs, the voices and the casino room's seats and tournament. The room
// answers it with the real scripts and pictures; tests answer it at once.
//
// Every call documented "cues" moves the room script to state 1 when its
// picture or line is done, so the sequencer's Tick runs again.

#include "cards/ChosenLineInfo.h"

class CasinoPlayer;

class RouletteStage {
public:
    virtual ~RouletteStage() = default;

    // ---- The room script ----------------------------------------------------------------
    virtual void Cue() = 0;
    virtual void ContinueTick(int ticks) = 0;
    // The next state becomes 1 without a timer: a picture will cue it.
    virtual void ArmNextTick() = 0;

    // ---- Table -----------------------------------------------------------------------------
    virtual void Show() = 0;
    virtual bool AreAnyChipsInMotion() = 0;
    virtual void UpdateMenuItems() = 0;
    virtual void HideAllMenus() = 0;
    // Flips away every shown net plaque; true when one was shown (the first
    // cues when it is gone).
    virtual bool HideNetPlaques() = 0;
    // Cues when the wheel has stopped and the marker has reached the pocket.
    virtual void SpinWheel() = 0;
    virtual void HideCroupier() = 0;
    // The croupier's no-more-bets gesture; cues.
    virtual void NoMoreBets() = 0;
    // The rake of the losing chips (at once when none lost); cues.
    virtual void SweepLosingBets() = 0;
    virtual void ShowWinMarker(int seat, int bet) = 0;
    virtual void SweepLosingBet(int seat, int bet) = 0;
    virtual void SweepWinningBets() = 0;
    // The seat's last net on its plaque; cues.
    virtual void ShowResultOnPlaque(int seat) = 0;

    // ---- Dialogs ---------------------------------------------------------------------------
    virtual void ShowFinishedBettingDialog() = 0;
    virtual void ShowFinishedViewingDialog() = 0;
    virtual void ShowOutOfMoneyDialog(CasinoPlayer* player) = 0;
    virtual void FillSeatWithNewAIPlayer(int seat) = 0;

    // ---- Voices -----------------------------------------------------------------------------
    // A random line of the base; with `cue` the room script resumes when it
    // ends (at once when the croupier stays silent). `forced` is heard
    // whatever the talk setting.
    virtual void CroupierSay(int base, bool forced, bool cue) = 0;
    // A character's line; the room script resumes `pause` ticks after.
    virtual void CharacterSay(const ChosenLineInfo& line, int pause) = 0;
    virtual int NumAIsInGame() = 0;
    virtual int GetRandomCharacterToTalk() = 0;

    // ---- Shell and tournament ----------------------------------------------------------------
    virtual bool IsAttractMode() = 0;
    virtual bool AnimationsOn() = 0;
    virtual int GetComputerPause() = 0;
    // False when the tournament is over (the room ends it).
    virtual bool AdvanceTournamentHand() = 0;
    virtual bool WillTournamentBeOver() = 0;
    virtual int GetTournamentLeaderID() = 0;
};
