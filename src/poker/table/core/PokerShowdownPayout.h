#pragma once
// Paying a side pot once every seat in it has shown (or everyone else has
// folded), for every play script: each winner's bank grows and shows, its
// winner tag goes up, the hall of fame hears the amount, the watchers hear
// the win; and the talk code and talker of the win are chosen as the pot is
// paid (the talk codes of PokerHoldemScriptTalk.h).

#include "poker/PokerHandValue.h"

class PokerGame;
enum class PokerHoldemWin : int;

class PokerShowdownPayout {
public:
    // `nextTalk` and `talker` are the play script's; `firstShowdown` says
    // whether this is the hand's first pot paid (only it earns the pot-size lines).
    PokerShowdownPayout(PokerGame& table, int& nextTalk, int& talker, int playersInPot, bool firstShowdown)
        : table_(table), nextTalk_(nextTalk), talker_(talker), playersInPot_(playersInPot),
          firstShowdown_(firstShowdown) {}

    // The pot's best high hand, or its tied best hands, paid.
    void PayHighOnly() { PayBestHands(true); }
    // The pot's best hand, the highest value or (lowball) the lowest, or its tied best hands, paid.
    void PayBestHands(bool highestWins);
    // The pot split high and low against `qualifier`; neither half won pays
    // as a high pot. In a suit split (high hand against the split card) a
    // computer that wins both halves, or the low half, has talk of its own.
    void PayHighLow(const PokerHandValue& qualifier, bool suitSplit = false);
    // The whole pot to the seat of pot index `winner` (everyone else folded).
    void PayWholePot(int winner, long chips, int talkOtherwise);
    // One payment of `chips` to the seat of pot index `potIndex`.
    void Pay(int potIndex, long chips, PokerHoldemWin which);

private:
    // Pays each tied winner the pot names; the tie talk as it goes.
    void PayTies(bool highLow, bool high, bool talk);

    PokerGame& table_;
    int& nextTalk_;
    int& talker_;
    int playersInPot_;
    bool firstShowdown_;
};
