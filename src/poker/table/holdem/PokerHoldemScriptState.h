#pragma once
// The hold'em scripts' state of the hand in play, beside the family's hand
// state that the executors share (PokerHoldemHandState): set by the deal
// script, read and changed by the play script. One table plays at a time.

struct PokerHoldemScriptState {
    int playersInPot = 0;       // seats dealt into the hand
    int playersLeftInPot = 0;   // of those, not folded
    bool bNoMoreBetting = false;  // uncalled chips came back: the rest is dealt without betting
    int nNextPlayer = 0;        // the pot's last result: a pot index, or -1, -2, -3
    int nAfterHandTalker = -1;  // seat that speaks after the hand
    int nTournamentWinner = -1;
    bool bFirstShowdown = false;  // the next pot settled is the hand's first
    int nTutorialChoice = 0;      // the decision the human's cards give
    int nAction = 0;              // the action of the turn being played
    short shHighScore = 0;
    long lHighScoreDollars = 0;
};

PokerHoldemScriptState& HoldemScriptState();
// A new hand: everything back to its start.
void ResetHoldemScriptState();
