// Let It Ride's bets and pay table.

#include "games/letitride/LetItRideRules.h"

#include <algorithm>

#include "games/stud/TableHandRanking.h"

namespace {

// A pair pays from tens up.
constexpr int kLirLowestPayingPair = 10;

bool LirValidKind(int kind) { return kind >= 0 && kind < kLetItRideBetsPerSeat; }

}  // namespace

// Seat 2's second bet is 2 * 3 + 1 = 7; the two functions below undo it, 7 / 3 = 2 and 7 % 3 = 1.
int LetItRideBetNumber(int seat, int kind) { return seat * kLetItRideBetsPerSeat + kind; }
int LetItRideBetSeat(int betNumber) { return betNumber / kLetItRideBetsPerSeat; }
int LetItRideBetKindOf(int betNumber) { return betNumber % kLetItRideBetsPerSeat; }

// The round number doubles as the bet kind: round 0 gives the first bet, round 1 the second, round
// 2 gives -1.
int LetItRideBetForDecisionRound(int decisionRound) {
    return decisionRound >= 0 && decisionRound < kLetItRideDecisionRounds ? decisionRound : -1;
}

// Reads five cards. A pair of nines becomes a high card and loses, while a pair of tens keeps its
// value and pays 1 to 1.
int LetItRideHandValue(const CardValue* hand) {
    const int value = GetHandValue(hand, kLetItRideHandSize, false);
    if (value == TABLE_HAND_PAIR && GetRankOfPair(hand, kLetItRideHandSize) < kLirLowestPayingPair)
        return TABLE_HAND_HIGH_CARD;
    return value;
}

bool LetItRideHandPays(int handValue) { return LetItRidePayOdds(handValue) > 0; }

int LetItRidePayOdds(int handValue) {
    switch (handValue) {
        case TABLE_HAND_ROYAL_FLUSH: return 1000;
        case TABLE_HAND_STRAIGHT_FLUSH: return 200;
        case TABLE_HAND_FOUR_OF_A_KIND: return 50;
        case TABLE_HAND_FULL_HOUSE: return 11;
        case TABLE_HAND_FLUSH: return 8;
        case TABLE_HAND_STRAIGHT: return 5;
        case TABLE_HAND_THREE_OF_A_KIND: return 3;
        case TABLE_HAND_TWO_PAIR: return 2;
        case TABLE_HAND_PAIR: return 1;
        default: return 0;
    }
}

int LetItRideHandLabelValue(const CardValue* hand, int n) { return GetHandValue(hand, n, true); }

bool LetItRideSeatStakes::Has(int kind) const { return LirValidKind(kind) && bet[kind].Cents() > 0; }

Money LetItRideSeatStakes::Total() const {
    Money total{0, 0};
    for (const Money& m : bet) total = total + m;
    return total;
}

// A refusal carries a message only when the bank falls short; the other refusals leave the keys
// null.
LetItRideClickVerdict JudgeLetItRideClick(const LetItRideClick& click) {
    LetItRideClickVerdict verdict;
    // The three bets only ever grow together: a click that takes chips off is no bet.
    if (click.requested.Cents() < 0) return verdict;
    // The choice looks at whole dollars, so a chip of cents alone falls through to the chosen bet,
    // then to the minimum.
    Money amount = click.requested.dollars != 0 ? click.requested
                   : click.chosen.dollars > 0   ? click.chosen
                                                : Money{click.minBet, 0};
    // The limits first, so the check below is of the amount that is placed.
    if (amount.Cents() < int64_t{click.minBet} * 100) amount = Money{click.minBet, 0};
    // A maximum of zero or less means no upper limit. With limits 5 to 100, a 500 chip becomes 100
    // a bet and the bank must hold 300; exactly 300 is enough.
    if (click.maxBet > 0 && amount.Cents() > int64_t{click.maxBet} * 100) amount = Money{click.maxBet, 0};
    if (amount.Cents() <= 0) return verdict;
    if (amount.Cents() * kLetItRideBetsPerSeat > click.bank.Cents()) {
        verdict.refusalKey = "SID_CASINO_NOTENOUGHMONEYTOPLACEBET";
        verdict.refusalTitle = "SID_CASINO_BETTING";
        return verdict;
    }
    verdict.accepted = true;
    verdict.perBet = amount;
    return verdict;
}

// Adds to the stakes already there. An accepted $25 click raises each bet by 25 and takes 75 from
// the bank.
LetItRideClickVerdict PlaceLetItRideClick(const LetItRideClick& click, LetItRideSeatStakes& stakes, Money& bank) {
    const LetItRideClickVerdict verdict = JudgeLetItRideClick(click);
    if (!verdict.accepted) return verdict;
    for (Money& m : stakes.bet) {
        m = m + verdict.perBet;
        bank = bank - verdict.perBet;
    }
    return verdict;
}

// The bank is not passed in, so crediting the returned stake is up to the caller. A second call
// for the same bet returns zero, as the stake was cleared.
Money TakeBackLetItRideBet(LetItRideSeatStakes& stakes, int kind) {
    if (!LirValidKind(kind) || kind == kLetItRideLastBet) return Money{0, 0};
    const Money stake = stakes.bet[kind];
    stakes.bet[kind] = Money{0, 0};
    return stake;
}

bool LetItRideLastBetValid(const LetItRideSeatStakes& last) {
    return std::any_of(std::begin(last.bet), std::end(last.bet), [](Money m) { return m.dollars > 0; });
}

// Skipping empty bets matters after a take-back: stakes of 0, 25, 25 still give 25. Zero comes
// back when no bet has a whole dollar, the case LetItRideLastBetValid reports as false.
Money LetItRideLastBetAmount(const LetItRideSeatStakes& last) {
    for (const Money& m : last.bet)
        if (m.dollars > 0) return m;
    return Money{0, 0};
}
