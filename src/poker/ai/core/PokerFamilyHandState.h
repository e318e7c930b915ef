#pragma once
// Each play-script family's state for the hand in play, shared by its deal
// and play scripts, its action executors and (for the draw) the draw
// decisions. The table owns one of each; the family's deal script resets it.

// Talk code the last executed or dry-run action left (see the executors);
// the scripts add 1 fold, 2 check and the end-of-hand codes.
struct PokerHoldemHandState {
    long lBankChips = 0;
    int nNextTalk = 0;
    // Widow cards turned up so far: 0 before the flop, then 3, 4, 5.
    int cardsInWidow = 0;
};

struct PokerDrawHandState {
    long lBankChips = 0;
    int nNextTalk = 0;
    // The draw has taken place: the later betting round is running.
    bool bDoneDrawYet = false;
};

struct PokerStudHandState {
    long lBankChips = 0;
    int nNextTalk = 0;
    // Cards in each stud hand so far.
    int cardsInStudHand = 0;
    // The next computer raise completes a bring-in.
    bool bNextRaisePartial = false;
};
