/*
 * Pays a pot to its winners and, along the way, chooses who talks about it and with which code.
 * Each payment goes through Pay, which turns pot chips into dollars, while the methods above it
 * ask the pot who won and how much. The talk code and talker are references into the play script,
 * so a choice made here is what the script finds afterwards. A high-low pot is paid half by half
 * first, and its talk is mostly settled once both results are known.
 */
#include "poker/table/core/PokerShowdownPayout.h"

#include "casino/money/HallOfFame.h"
#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"

namespace showdownpayout {

constexpr int kLargestPokerPot = 7;

bool IsComputer(PokerPlayer* p) { return p && p->GetPlayerType() == PokerSeatView::COMPUTER; }

}  // namespace showdownpayout

void PokerShowdownPayout::Pay(int potIndex, long chips, PokerHoldemWin which) {
    PokerPlayer* seat = table_.GetPokerPlayerWithPotIndex(potIndex);
    if (!seat) {
        PokerHandTellFault("a pot winner the table does not have");
        return;
    }
    // Pot amounts are counted in low chips: 40 chips at a low chip of 5 put 200 dollars in the
    // bank.
    const int dollars = static_cast<int>(chips * table_.GetLowChipAmount());
    seat->IncreaseBank(dollars);
    seat->ShowBank();
    HoldemShowWinnerTag(*seat, which);
    // A negative number stands for no shell player, and such a seat is paid like the others but
    // sends no record.
    const int shellPlayer = seat->GetPlayerNumber();
    // Tournament chips are not money: a tournament's pots are no casino records.
    if (hallOfFame && shellPlayer >= 0 && !table_.InATournament())
        hallOfFame->SubmitRecord(shellPlayer, showdownpayout::kLargestPokerPot, Money{dollars, 0});
    PokerHandTellWin(seat->GetSeatNumber(), chips);
}

// Asks the pot for one tied winner after another until it answers with a negative index, paying
// each on the way. With `talk` false the talk code and talker stay untouched, which leaves the
// choice to PayHighLow.
void PokerShowdownPayout::PayTies(bool highLow, bool high, bool talk) {
    PokerPot& pot = table_.GetPot();
    bool computerYet = false;
    // The bound allows one pass more than there are players: with 3 in the pot, three winners and
    // the closing negative answer fit in 4 passes. It also ends the loop should the pot keep
    // naming winners.
    for (int guard = 0; guard <= playersInPot_; ++guard) {
        const short winner = highLow ? pot.GetNextHighLowShowdownTieWinner(high) : pot.GetNextShowdownTieWinner();
        if (winner < 0) break;
        const long chips = static_cast<long>(highLow ? pot.GetHighLowShowdownChips(winner, high)
                                                     : pot.GetShowdownChips(winner));
        Pay(winner, chips, highLow ? (high ? PokerHoldemWin::kHigh : PokerHoldemWin::kLow) : PokerHoldemWin::kWhole);
        if (!talk) continue;
        PokerPlayer* p = table_.GetPokerPlayerWithPotIndex(winner);
        const int seat = table_.GetPlayerWithPotIndex(winner);
        if (showdownpayout::IsComputer(p)) {
            if (!computerYet) {
                nextTalk_ = kHoldemTalkTie;
                talker_ = seat;
                computerYet = true;
            } else if (random(2) == 0) {
                // Each later computer takes the word half the time. Among three tied computers the
                // first keeps it 1 time in 4, the second has it 1 in 4 and the third 1 in 2.
                talker_ = seat;
            }
        } else if (!computerYet) {
            // Only a tie without a computer stays silent: a computer paid later still sets the tie
            // talk, and a human paid after a computer does not clear it.
            nextTalk_ = kHoldemTalkNone;
        }
    }
}

void PokerShowdownPayout::PayBestHands(bool highestWins) {
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetShowdownWinner(highestWins);
    if (winner >= 0) {
        const long chips = static_cast<long>(pot.GetShowdownChips(winner));
        Pay(winner, chips, PokerHoldemWin::kWhole);
        nextTalk_ = firstShowdown_ ? HoldemPotSizeTalk(table_, chips, playersInPot_, kHoldemTalkWin) : kHoldemTalkWin;
        talker_ = table_.GetPlayerWithPotIndex(winner);
    } else if (winner == PokerPot::TIE) {
        PayTies(false, true, true);
    } else {
        // Nobody to pay: never index the seat.
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("a pot with no winner");
    }
}

void PokerShowdownPayout::PayHighLow(const PokerHandValue& qualifier, bool suitSplit) {
    PokerPot& pot = table_.GetPot();
    // The split is made before either half's winner or chips are asked for, because the answers
    // below belong to this qualifier.
    pot.GenerateHighLowShowdownSplit(qualifier);
    const short high = pot.GetHighLowShowdownWinner(true);
    const short low = pot.GetHighLowShowdownWinner(false);
    if (high == PokerPot::NOWINNER && low == PokerPot::NOWINNER) {
        // Neither half found a winner: the pot pays its best high hands as a high-only pot.
        PokerCheck(false, "(shHighWinner!=PokerPot::NOWINNER) || (shLowWinner!=PokerPot::NOWINNER)");
        PokerHandTellFault("a high-low pot with neither half won, paid as a high pot");
        // The return after this matters: the high-only payment covers the whole pot and chooses
        // its own talk, so neither half may be paid as well.
        PayHighOnly();
        return;
    }
    long highChips = 0;
    long lowChips = 0;
    if (high >= 0) {
        highChips = static_cast<long>(pot.GetHighLowShowdownChips(high, true));
        Pay(high, highChips, PokerHoldemWin::kHigh);
    } else if (high == PokerPot::TIE) {
        // The tie chooses its talk only when the low half has no winner. Otherwise the choice
        // further down, which knows both halves, decides.
        PayTies(true, true, low == PokerPot::NOWINNER);
    } else if (high != PokerPot::NOWINNER) {
        PokerCheck(false, "shHighWinner >= 0");
        PokerHandTellFault("a high half won by no seat");
    }
    if (low >= 0) {
        lowChips = static_cast<long>(pot.GetHighLowShowdownChips(low, false));
        Pay(low, lowChips, PokerHoldemWin::kLow);
    } else if (low == PokerPot::TIE) {
        PayTies(true, false, high == PokerPot::NOWINNER);
    } else if (low != PokerPot::NOWINNER) {
        PokerCheck(false, "shLowWinner >= 0");
        PokerHandTellFault("a low half won by no seat");
    }

    // Pot indexes become table seats here, since the talker is a seat. A tied or unwon half gives
    // -1, and the branches that use a seat first test that its half has a single winner.
    const int highSeat = high >= 0 ? table_.GetPlayerWithPotIndex(high) : -1;
    const int lowSeat = low >= 0 ? table_.GetPlayerWithPotIndex(low) : -1;
    // One seat won one half and the other half had no winner, so the talk is that of a plain win,
    // sized by that half's chips.
    auto single = [&](int seat, long chips) {
        nextTalk_ = firstShowdown_ ? HoldemPotSizeTalk(table_, chips, playersInPot_, kHoldemTalkWin) : kHoldemTalkWin;
        talker_ = seat;
    };
    if (high >= 0 && low == PokerPot::NOWINNER) {
        single(highSeat, highChips);
    } else if (high == PokerPot::NOWINNER && low >= 0) {
        single(lowSeat, lowChips);
    } else if ((high == PokerPot::TIE || high == PokerPot::NOWINNER) &&
               (low == PokerPot::TIE || low == PokerPot::NOWINNER)) {
        // A tie with nothing on the other half chose its talk as its winners were paid.
        if (high == PokerPot::TIE && low == PokerPot::TIE) nextTalk_ = kHoldemTalkNone;
    } else if (high >= 0 && low >= 0 && highSeat == lowSeat) {
        const bool computer = showdownpayout::IsComputer(table_.GetPokerPlayer(highSeat));
        // One seat took both halves. A human who does so gets the ordinary scoop code even in a
        // suit split.
        nextTalk_ = suitSplit && computer ? kHoldemTalkScoopSuitSplit : kHoldemTalkScoop;
        talker_ = highSeat;
    } else if (high >= 0 && low >= 0) {
        const bool highComputer = showdownpayout::IsComputer(table_.GetPokerPlayer(highSeat));
        const bool lowComputer = showdownpayout::IsComputer(table_.GetPokerPlayer(lowSeat));
        // Two different seats won a half each, and the split is talked about only if at least one
        // of them is a computer.
        nextTalk_ = highComputer || lowComputer ? kHoldemTalkSplit : kHoldemTalkNone;
        if (highComputer && lowComputer) {
            // The split card's holder mostly has the word.
            if (suitSplit && random(3) != 0) {
                nextTalk_ = kHoldemTalkTakeSuitSplit;
                talker_ = lowSeat;
            } else {
                talker_ = random(2) == 0 ? highSeat : lowSeat;
            }
        } else if (highComputer || lowComputer) {
            talker_ = highComputer ? highSeat : lowSeat;
            // A lone computer always has the word here, but the suit-split line fits only the low
            // half's winner. A computer on the high half keeps the plain split code.
            if (suitSplit && lowComputer) nextTalk_ = kHoldemTalkTakeSuitSplit;
        }
    } else {
        // One half went to a single seat and the other was tied, a mix that gets no line.
        nextTalk_ = kHoldemTalkNone;
    }
}

// The pot-size talk is asked for without looking at firstShowdown_, unlike in PayBestHands, and
// `talkOtherwise` is handed over as the alternative.
void PokerShowdownPayout::PayWholePot(int winner, long chips, int talkOtherwise) {
    Pay(winner, chips, PokerHoldemWin::kWhole);
    nextTalk_ = HoldemPotSizeTalk(table_, chips, playersInPot_, talkOtherwise);
    talker_ = table_.GetPlayerWithPotIndex(winner);
}
