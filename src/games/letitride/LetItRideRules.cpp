// Let It Ride's bets, pay table and settlement.

#include "games/letitride/LetItRideRules.h"

#include <algorithm>

#include "games/stud/TableHandRanking.h"

namespace {

constexpr int64_t kLirBillionDollarsInCents = int64_t{1000000000} * 100;
// A pair pays from tens up.
constexpr int kLirLowestPayingPair = 10;

Money LirCapAtBillion(Money amount) {
    return amount.Cents() > kLirBillionDollarsInCents ? MoneyFromCents(kLirBillionDollarsInCents) : amount;
}

bool LirValidKind(int kind) { return kind >= 0 && kind < kLetItRideBetsPerSeat; }

}  // namespace

int LetItRideBetNumber(int seat, int kind) { return seat * kLetItRideBetsPerSeat + kind; }
int LetItRideBetSeat(int betNumber) { return betNumber / kLetItRideBetsPerSeat; }
int LetItRideBetKindOf(int betNumber) { return betNumber % kLetItRideBetsPerSeat; }

int LetItRideBetForDecisionRound(int decisionRound) {
    return decisionRound >= 0 && decisionRound < kLetItRideDecisionRounds ? decisionRound : -1;
}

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

LetItRideClickVerdict JudgeLetItRideClick(const LetItRideClick& click) {
    LetItRideClickVerdict verdict;
    // The three bets only ever grow together: a click that takes chips off is no bet.
    if (click.requested.Cents() < 0) return verdict;
    Money amount = click.requested.dollars != 0 ? click.requested
                   : click.chosen.dollars > 0   ? click.chosen
                                                : Money{click.minBet, 0};
    // The limits first, so the check below is of the amount that is placed.
    if (amount.Cents() < int64_t{click.minBet} * 100) amount = Money{click.minBet, 0};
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

LetItRideClickVerdict PlaceLetItRideClick(const LetItRideClick& click, LetItRideSeatStakes& stakes, Money& bank) {
    const LetItRideClickVerdict verdict = JudgeLetItRideClick(click);
    if (!verdict.accepted) return verdict;
    for (Money& m : stakes.bet) {
        m = m + verdict.perBet;
        bank = bank - verdict.perBet;
    }
    return verdict;
}

Money TakeBackLetItRideBet(LetItRideSeatStakes& stakes, int kind) {
    if (!LirValidKind(kind) || kind == kLetItRideLastBet) return Money{0, 0};
    const Money stake = stakes.bet[kind];
    stakes.bet[kind] = Money{0, 0};
    return stake;
}

bool LetItRideLastBetValid(const LetItRideSeatStakes& last) {
    return std::any_of(std::begin(last.bet), std::end(last.bet), [](Money m) { return m.dollars > 0; });
}

Money LetItRideLastBetAmount(const LetItRideSeatStakes& last) {
    for (const Money& m : last.bet)
        if (m.dollars > 0) return m;
    return Money{0, 0};
}

int LetItRideStreakAfterBet(int streak, bool pays, bool* broken) {
    if (!pays) {
        if (streak > 0) streak = 0;
        return streak - 1;
    }
    if (streak < 0) {
        if (streak < kLetItRideStreakBrokenBelow && broken) *broken = true;
        streak = 0;
    }
    return streak + 1;
}

LetItRideBetSettlement SettleLetItRideBet(int kind, Money stake, int handValue) {
    LetItRideBetSettlement s;
    s.kind = kind;
    s.stake = stake;
    const int odds = LetItRidePayOdds(handValue);
    s.pays = odds > 0;
    if (!s.pays) {
        s.net = Money{0, 0} - stake;
        return s;
    }
    Money winnings = stake;
    winnings.ScaleRatio(odds, 1);
    s.winnings = LirCapAtBillion(winnings);
    s.toBank = LirCapAtBillion(stake + s.winnings);
    // The nets book what the bank gains, so a capped payment is not counted twice.
    s.net = s.toBank - stake;
    s.shown = s.toBank;
    return s;
}

LetItRideSeatSettlement SettleLetItRideValue(int handValue, const LetItRideSeatStakes& stakes, int streak) {
    LetItRideSeatSettlement s;
    s.handValue = handValue;
    s.handResult = LetItRideHandPays(handValue) ? 1 : 0;
    s.streak = streak;
    for (int kind = 0; kind < kLetItRideBetsPerSeat; ++kind) {
        if (!stakes.Has(kind)) continue;
        const LetItRideBetSettlement bet = SettleLetItRideBet(kind, stakes.bet[kind], handValue);
        s.bets[s.count++] = bet;
        s.toBank = s.toBank + bet.toBank;
        s.net = s.net + bet.net;
        s.streak = LetItRideStreakAfterBet(s.streak, bet.pays, &s.streakBroken);
    }
    return s;
}

LetItRideSeatSettlement SettleLetItRideSeat(const CardValue* hand, const LetItRideSeatStakes& stakes, int streak) {
    return SettleLetItRideValue(LetItRideHandValue(hand), stakes, streak);
}
