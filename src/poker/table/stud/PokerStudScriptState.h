#pragma once
// The stud scripts' state of the hand in play, beside the family's hand
// state that the executors share (PokerStudHandState): set by the deal
// script, read and changed by the play script. One table plays at a time.

struct PokerStudScriptState {
    int playersInPot = 0;       // seats dealt into the hand
    int playersLeftInPot = 0;   // of those, not folded
    bool bNoMoreBetting = false;  // uncalled chips came back: the rest is dealt without betting
    int nNextPlayer = 0;        // the pot's last result: a pot index, or -1, -2, -3
    int nAfterHandTalker = -1;  // seat that speaks after the hand
    int nTournamentWinner = -1;
    int nDealResult = 0;        // what the last card dealt turned out to be
    bool bWhinedAlreadyThisRound = false;  // a pair caught on this street was remarked on
    bool bFirstShowdown = false;  // the next pot settled is the hand's first
    int nTutorialChoice = 0;      // the decision the human's cards give
    int nAction = 0;              // the action of the turn being played

    // The home games.
    static constexpr int kSeats = 8;
    bool bDealAnExtraCard = false;  // the next card goes to the same seat's second row (a baseball four)
    long lLimitBetRaiseChips = 0;   // chips a computer bets or raises under home betting rules
    int countHands = 0;             // a new deal: seats dealt in the current pass
    int tmpCards = 0;               // a new deal: passes done
    int redeals = 0;                // deals abandoned in this hand
    int shPickBaseball = 0;         // hint rotations, 1, 2, 3, 1, ...
    int shPickMurder = 0;
    int nTrashPassIndex = 0;        // the seat passing or discarding now
    int nDeclareIndex = 0;          // the seat declaring now
    int nTrashPassPlayerIndex[kSeats] = {-1, -1, -1, -1, -1, -1, -1, -1};  // seat each passes to
    int nTrashPassCardIndex[kSeats][3] = {};  // hand positions each passes, largest first
    int declPlayerDeclaration[kSeats] = {};   // 1 high, 2 low
};

PokerStudScriptState& StudScriptState();
// A new hand: everything back to its start.
void ResetStudScriptState();
