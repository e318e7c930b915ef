// Three Card Poker's results, pay tables, settlement order and funds checks.

#include "games/threecardpoker/ThreeCardPokerRules.h"

#include "games/stud/TableHandRanking.h"

namespace {

// The cast makes the product 64-bit: 100,000,000,000 cents would overflow a 32-bit int.
constexpr int64_t kTcpBillionDollarsInCents = int64_t{1000000000} * 100;

// Limits only the upper end; smaller and negative amounts come back unchanged.
Money TcpCapAtBillion(Money amount) {
    return amount.Cents() > kTcpBillionDollarsInCents ? MoneyFromCents(kTcpBillionDollarsInCents) : amount;
}

bool TcpIsThreeOfAKind(int value) { return value == TABLE_HAND_THREE_OF_A_KIND; }
bool TcpIsStraightOrFlush(int value) { return value == TABLE_HAND_STRAIGHT || value == TABLE_HAND_FLUSH; }

bool TcpHasStake(Money stake) { return stake.Cents() > 0; }

}  // namespace

int ThreeCardPokerHandValue(const CardValue* hand) { return GetHandValue(hand, kThreeCardPokerHandSize, false); }

// The general ranking orders three of a kind, straight and flush differently from this game, so
// the pairings among those three are decided here before GetResult is asked. Three of a kind
// against a flush, for example, returns a win at the first test. A straight flush has a hand value
// of its own and matches none of these tests.
int ThreeCardPokerHandResult(const CardValue* seat, const CardValue* dealer) {
    const int seatValue = ThreeCardPokerHandValue(seat);
    const int dealerValue = ThreeCardPokerHandValue(dealer);
    // With three cards, trips are rarer than a straight, a straight rarer than a flush.
    if (TcpIsThreeOfAKind(seatValue) && TcpIsStraightOrFlush(dealerValue)) return kThreeCardPokerWins;
    if (TcpIsThreeOfAKind(dealerValue) && TcpIsStraightOrFlush(seatValue)) return kThreeCardPokerLoses;
    if (seatValue == TABLE_HAND_STRAIGHT && dealerValue == TABLE_HAND_FLUSH) return kThreeCardPokerWins;
    if (dealerValue == TABLE_HAND_STRAIGHT && seatValue == TABLE_HAND_FLUSH) return kThreeCardPokerLoses;
    // All other pairings, including two hands of the same value, are left to the general ranking,
    // which also breaks ties by card rank.
    return GetResult(seat, dealer, kThreeCardPokerHandSize);
}

bool ThreeCardPokerDealerQualifies(const CardValue* dealer) {
    if (ThreeCardPokerHandValue(dealer) > TABLE_HAND_HIGH_CARD) return true;
    // Only high-card hands get this far, and index 0 asks for the highest card. Q-3-2 of mixed
    // suits qualifies, J-10-8 does not.
    return GetImportantRank(dealer, 0, kThreeCardPokerHandSize) > RANK_JACK;
}

bool ThreeCardPokerDealerQualifiesWithQueen(const CardValue* dealer) {
    // The hand value is tested first because a pair beside a queen qualifies as a pair, not
    // through the queen.
    return ThreeCardPokerHandValue(dealer) == TABLE_HAND_HIGH_CARD &&
           GetImportantRank(dealer, 0, kThreeCardPokerHandSize) == RANK_QUEEN;
}

bool ThreeCardPokerIsPairOrBetter(const CardValue* hand) {
    return ThreeCardPokerHandValue(hand) > TABLE_HAND_HIGH_CARD;
}

int ThreeCardPokerPairPlusOdds(int handValue) {
    switch (handValue) {
        case TABLE_HAND_PAIR: return 1;
        case TABLE_HAND_FLUSH: return 4;
        case TABLE_HAND_STRAIGHT: return 6;
        case TABLE_HAND_THREE_OF_A_KIND: return 30;
        case TABLE_HAND_STRAIGHT_FLUSH: return 40;
        // A high card, or a value not listed, gives 0, which settlement reads as a lost Pair Plus
        // bet.
        default: return 0;
    }
}

int ThreeCardPokerAnteBonusOdds(int handValue) {
    switch (handValue) {
        case TABLE_HAND_STRAIGHT: return 1;
        case TABLE_HAND_THREE_OF_A_KIND: return 4;
        case TABLE_HAND_STRAIGHT_FLUSH: return 5;
        // Pairs and flushes earn no bonus; 0 makes the settlement leave the bonus payment out
        // altogether.
        default: return 0;
    }
}

ThreeCardPokerPayment PayThreeCardPokerBet(ThreeCardPokerBetKind bet, int result, Money stake, int odds) {
    ThreeCardPokerPayment payment;
    payment.bet = bet;
    payment.result = result;
    if (result == kThreeCardPokerLoses) {
        // The stake left the bank when it was placed, so a loss sends nothing back and only lowers
        // the net.
        payment.net = Money{0, 0} - stake;
        return payment;
    }
    Money winnings{0, 0};
    if (result == kThreeCardPokerWins) {
        winnings = stake;
        // A stake of 10 dollars at odds of 4 wins 40: 50 go to the bank and the net is 40. On a
        // push this step is skipped, so the stake returns and the net is 0.
        winnings.ScaleRatio(odds, 1);
        winnings = TcpCapAtBillion(winnings);
    }
    // The sum is capped again after the winnings were, so at the limit the returned stake is
    // included in the billion and not added on top.
    payment.toBank = TcpCapAtBillion(stake + winnings);
    payment.net = winnings;
    return payment;
}

// Gathers everything that depends on the cards, so that the settlement itself works from three
// plain values and a caller can reuse the hand value.
ThreeCardPokerOutcome JudgeThreeCardPokerSeat(const CardValue* seat, const CardValue* dealer) {
    ThreeCardPokerOutcome outcome;
    outcome.handValue = ThreeCardPokerHandValue(seat);
    outcome.result = ThreeCardPokerHandResult(seat, dealer);
    outcome.dealerQualifies = ThreeCardPokerDealerQualifies(dealer);
    return outcome;
}

ThreeCardPokerSettlement SettleThreeCardPokerSeat(const CardValue* seat, const CardValue* dealer,
                                                  const ThreeCardPokerStakes& stakes, bool folded) {
    return SettleThreeCardPokerOutcome(JudgeThreeCardPokerSeat(seat, dealer), stakes, folded);
}

ThreeCardPokerSettlement SettleThreeCardPokerOutcome(const ThreeCardPokerOutcome& outcome,
                                                     const ThreeCardPokerStakes& stakes, bool folded) {
    ThreeCardPokerSettlement settlement;
    // Appends a payment and keeps both totals in step with the list. The array of four is enough
    // because play, ante bonus, ante and Pair Plus are each added at most once.
    auto add = [&settlement](const ThreeCardPokerPayment& payment) {
        settlement.payments[settlement.count++] = payment;
        settlement.toBank = settlement.toBank + payment.toBank;
        settlement.net = settlement.net + payment.net;
    };
    const int handValue = outcome.handValue;
    if (folded) {
        // Folding gives up the Pair Plus bet too, whatever the hand.
        if (TcpHasStake(stakes.ante))
            add(PayThreeCardPokerBet(kThreeCardPokerAnteBet, kThreeCardPokerLoses, stakes.ante, 1));
        if (TcpHasStake(stakes.pairPlus))
            add(PayThreeCardPokerBet(kThreeCardPokerPairPlusBet, kThreeCardPokerLoses, stakes.pairPlus, 0));
        // Leaving here keeps the ante bonus from a folded hand, even a straight flush.
        return settlement;
    }
    if (TcpHasStake(stakes.ante)) {
        // With 10 on the ante, 10 on play, a straight and a dealer who does not qualify, play
        // pushes and returns 10, the bonus brings 10 and the ante brings 20. That makes 40 to the
        // bank and a net of 20.
        const bool qualified = outcome.dealerQualifies;
        const int result = outcome.result;
        if (TcpHasStake(stakes.play))
            add(PayThreeCardPokerBet(kThreeCardPokerPlayBet, qualified ? result : kThreeCardPokerPush, stakes.play, 1));
        const int bonusOdds = ThreeCardPokerAnteBonusOdds(handValue);
        if (bonusOdds > 0) {
            // The bonus is paid whatever the dealer holds; the stake stays on the ante.
            ThreeCardPokerPayment bonus;
            bonus.bet = kThreeCardPokerAnteBet;
            bonus.anteBonus = true;
            bonus.result = kThreeCardPokerWins;
            Money amount = stakes.ante;
            amount.ScaleRatio(bonusOdds, 1);
            bonus.toBank = TcpCapAtBillion(amount);
            // The bonus carries no stake, so what reaches the bank is all gain and both amounts
            // are equal.
            bonus.net = bonus.toBank;
            add(bonus);
        }
        // When the dealer does not qualify the ante wins even if the seat's hand is the lower one.
        add(PayThreeCardPokerBet(kThreeCardPokerAnteBet, qualified ? result : kThreeCardPokerWins, stakes.ante, 1));
    }
    if (TcpHasStake(stakes.pairPlus)) {
        // Pair Plus looks at the seat's hand alone; the dealer's cards and qualification play no
        // part.
        const int odds = ThreeCardPokerPairPlusOdds(handValue);
        add(PayThreeCardPokerBet(kThreeCardPokerPairPlusBet, odds > 0 ? kThreeCardPokerWins : kThreeCardPokerLoses,
                                 stakes.pairPlus, odds));
    }
    return settlement;
}

// The order of the two limits matters: the minimum is applied first and the bank last. With
// nothing requested or chosen, a minimum of 5 and a bank of 3, an empty circle gives 5 and then 3,
// so the result can be below the minimum.
int ThreeCardPokerChipAmount(int requested, int chosenBet, int minBet, bool circleEmpty, int bankDollars) {
    int amount = requested > 0 ? requested : (chosenBet > 0 ? chosenBet : minBet);
    if (circleEmpty && amount < minBet) amount = minBet;
    if (amount > bankDollars) amount = bankDollars;
    return amount;
}

ThreeCardPokerChipVerdict CheckThreeCardPokerChip(ThreeCardPokerBetKind bet, int amount, int anteTotal,
                                                   int bankDollars) {
    if (amount <= 0) return ThreeCardPokerChipVerdict::kAccepted;
    // Every ante dollar needs a second one in the bank for the play bet.
    const int64_t ante = anteTotal, chip = amount, bank = bankDollars;
    // After the chip is placed the bank holds bank - chip and must still cover a play bet of ante
    // + chip. With 10 on the ante and a chip of 5, a bank of 20 is enough and 19 is refused. The
    // 64-bit copies keep 2 * chip from overflowing.
    if (bet == kThreeCardPokerAnteBet && ante + 2 * chip > bank) return ThreeCardPokerChipVerdict::kNoFundsForPlay;
    // Without an ante there is no play bet to reserve for, so the chip passes. With an ante of 10
    // and a bank of 15, a chip of 5 leaves exactly 10 and is accepted; a chip of 6 is refused.
    if (bet == kThreeCardPokerPairPlusBet && ante > 0 && ante > bank - chip)
        return ThreeCardPokerChipVerdict::kNoFundsForAnte;
    return ThreeCardPokerChipVerdict::kAccepted;
}

const char* ThreeCardPokerChipRefusalKey(ThreeCardPokerChipVerdict verdict) {
    switch (verdict) {
        case ThreeCardPokerChipVerdict::kNoFundsForPlay: return "SID_THREECARDPOKER_INSUFFICIENTFUNDS";
        case ThreeCardPokerChipVerdict::kNoFundsForAnte: return "SID_THREECARDPOKER_INSUFFICIENTFUNDS_FORANTE";
        case ThreeCardPokerChipVerdict::kAccepted: break;
    }
    return nullptr;
}

const char* ThreeCardPokerRaisedChipRefusalKey(ThreeCardPokerChipVerdict verdict) {
    switch (verdict) {
        case ThreeCardPokerChipVerdict::kNoFundsForPlay: return "SID_THREECARDPOKER_MINIMUM_NOFUNDSFORPLAY_FORMAT";
        case ThreeCardPokerChipVerdict::kNoFundsForAnte: return "SID_THREECARDPOKER_MINIMUM_NOFUNDSFORANTE_FORMAT";
        case ThreeCardPokerChipVerdict::kAccepted: break;
    }
    return nullptr;
}

bool ThreeCardPokerCanPlay(Money ante, Money bank) { return bank >= ante; }
