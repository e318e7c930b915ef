/*
 * Works out the returns of the two bets by different means. The main bet is sampled: seeded
 * shuffles are dealt to a player and the dealer, both set by the house way, and the results
 * averaged. The Fortune bet is counted: every hand in a range of first cards is tallied by bonus
 * type, tallies of separate ranges can be added together, and the total is then weighed by the
 * payouts.
 */
#include "games/paigow/PaiGowOdds.h"

#include <cmath>

#include "cards/LogicalDeck.h"
#include "engine/core/zebGlue.h"
#include "games/paigow/PaiGowAI.h"
#include "platform/base/OSRandom.h"
#include "shell/Money.h"

// The joker and 13 ranks of four suits fill the 53 places exactly.
std::array<uint16_t, 53> PaiGowHandOrderDeck() {
    std::array<uint16_t, 53> deck{};
    int n = 0;
    deck[n++] = kPaiGowJoker;
    for (int rank = RANK_ACE_HIGH; rank >= 2; --rank)
        for (int suit = SUIT_SPADES; suit >= SUIT_CLUBS; --suit) deck[n++] = MakeCard(rank, suit);
    return deck;
}

PaiGowMainBetResult SimulatePaiGowMainBet(long hands, int seed, bool lowStraightSecond) {
    OSRandom random(seed);
    // Has to be in place before the first shuffle, so that the same seed deals the same hands.
    RandomGeneratorScope drawFrom(random);
    LogicalDeck deck;
    deck.Init(DECK_52_ONE_JOKER);
    PaiGowFixedTable table;
    table.SetLowStraightSecond(lowStraightSecond);
    PaiGowAI ai(&table);
    const Money stake = MakeMoney(10, 0);
    Money win = stake;
    // The commission comes off the win: a stake of 10.00 wins 9.50, a net of 0.95 per unit.
    win.ScaleFactor(0.95);
    const double stakeCents = stake.TotalCents(), winCents = win.TotalCents();

    PaiGowMainBetResult r;
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < hands; ++i) {
        deck.Shuffle(true, nullptr);
        for (int seat : {0, kPaiGowDealerSeat}) {
            CardValue cards[kPaiGowCardsPerHand];
            for (CardValue& c : cards) c = deck.GetTopCard();
            SortHandByRankDescending(cards, kPaiGowCardsPerHand);
            table.SetHand(seat, cards);
        }
        CardValue p1, p2, d1, d2;
        ai.GetBestLowCardHand(0, &p1, &p2);
        ai.GetBestLowCardHand(kPaiGowDealerSeat, &d1, &d2);
        HandValue playerLow, playerHigh, dealerLow, dealerHigh;
        ai.GetTwoCardHandValue(p1, p2, &playerLow);
        ai.GetFiveCardHandValue(0, p1, p2, &playerHigh);
        ai.GetTwoCardHandValue(d1, d2, &dealerLow);
        ai.GetFiveCardHandValue(kPaiGowDealerSeat, d1, d2, &dealerHigh);
        // Banker first: a copy counts as the banker's win, so the player must be strictly better.
        const bool lowWon = !ai.BankerWonLoHand(&dealerLow, &playerLow);
        const bool highWon = !ai.BankerWonHiHand(&dealerHigh, &playerHigh);
        double net = 0;
        if (lowWon && highWon) ++r.wins, net = winCents / stakeCents;
        else if (!lowWon && !highWon) ++r.losses, net = -1;
        else ++r.pushes;
        sum += net;
        sumSquares += net * net;
    }
    r.hands = hands;
    if (hands > 0) {
        const double mean = sum / hands;
        // Mean of the squares less the square of the mean. With 30 wins, 40 pushes and 30 losses
        // the sum is -1.5, the mean -0.015 and the return -1.5 percent; the variance is about
        // 0.5705 and the standard error about 7.55 percent.
        const double variance = sumSquares / hands - mean * mean;
        r.returnPercent = 100.0 * mean;
        // Rounding can leave a tiny negative variance, which must not reach the square root.
        r.standardErrorPercent = 100.0 * std::sqrt(variance > 0 ? variance / hands : 0);
    }
    return r;
}

void PaiGowBonusCounts::Add(const PaiGowBonusCounts& other) {
    for (size_t i = 0; i < byType.size(); ++i) byType[i] += other.byType[i];
    hands += other.hands;
}

PaiGowBonusCounts CountPaiGowBonusHands(int firstFrom, int firstTo) {
    PaiGowAI ai(nullptr);
    PaiGowBonusCounts counts;
    ForEachPaiGowHand(firstFrom, firstTo, [&](const uint16_t* seven) {
        // Type -1 lands in slot 0.
        ++counts.byType[ai.GetBonusHandTypeOfCards(seven) + 1];
        ++counts.hands;
    });
    return counts;
}

double PaiGowFortuneReturnPercent(const PaiGowBonusCounts& counts) {
    if (counts.hands == 0) return 0;
    int64_t net = 0;  // in stakes
    for (int type = -1; type < 32; ++type) {
        const int pays = PaiGowAI::GetFortunePayoutOfType(type);
        // A negative payout costs the stake, and zero hands it back.
        net += counts.byType[type + 1] * (pays < 0 ? -1 : pays);
    }
    return 100.0 * static_cast<double>(net) / static_cast<double>(counts.hands);
}
