// Seeded deals for the ante and call; all 2,598,960 hands for the coin.

#include "games/caribbeanstud/CaribbeanStudOdds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "games/caribbeanstud/CaribbeanStudAdvice.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/stud/TableHandRanking.h"
#include "platform/base/OSRandom.h"

namespace {

std::vector<CardValue> CsOddsDeck() {
    std::vector<CardValue> deck;
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) deck.push_back(MakeCard(rank, suit));
    return deck;
}

}  // namespace

CaribbeanStudAnteCallResult SimulateCaribbeanStudAnteCall(long rounds, int seed) {
    CaribbeanStudAnteCallResult result;
    std::vector<CardValue> deck = CsOddsDeck();
    const int size = static_cast<int>(deck.size());
    OSRandom random(seed);
    const Money ante = MakeMoney(1, 0);
    const Money call = CaribbeanStudCallAmount(ante);
    double sum = 0.0, sumSquares = 0.0;
    for (long round = 0; round < rounds; ++round) {
        // Only the ten cards dealt need shuffling into place.
        for (int i = 0; i < 2 * kCaribbeanStudHandSize; ++i) {
            const int j = i + static_cast<int>(random.GetRandom(static_cast<unsigned>(size - i)));
            std::swap(deck[i], deck[j]);
        }
        const CardValue* seat = deck.data();
        const CardValue* dealer = deck.data() + kCaribbeanStudHandSize;
        // The dealer's fifth card is the one dealt face up.
        const bool fold = CaribbeanStudShouldFold(seat, dealer[kCaribbeanStudHandSize - 1]);
        const CaribbeanStudSettlement s =
            SettleCaribbeanStudSeat(seat, dealer, ante, fold ? Money{0, 0} : call, fold, false);
        const double net = static_cast<double>(s.net.Cents()) / 100.0;
        sum += net;
        sumSquares += net * net;
        if (fold) ++result.folds;
        if (s.dealerQualifies) ++result.dealerQualified;
    }
    result.rounds = rounds;
    if (rounds > 0) {
        const double n = static_cast<double>(rounds);
        const double mean = sum / n;
        const double variance = rounds > 1 ? (sumSquares - n * mean * mean) / (n - 1.0) : 0.0;
        result.returnPercent = 100.0 * mean;
        result.standardErrorPercent = 100.0 * std::sqrt(variance > 0.0 ? variance / n : 0.0);
    }
    return result;
}

CaribbeanStudCoinResult EnumerateCaribbeanStudCoin() {
    const std::vector<CardValue> deck = CsOddsDeck();
    const int n = static_cast<int>(deck.size());
    CaribbeanStudCoinResult result;
    int64_t netCents = 0;
    CardValue hand[kCaribbeanStudHandSize];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        hand[0] = deck[a];
                        hand[1] = deck[b];
                        hand[2] = deck[c];
                        hand[3] = deck[d];
                        hand[4] = deck[e];
                        const CaribbeanStudCoinSettlement coin = SettleCaribbeanStudCoin(
                            CaribbeanStudHandValue(hand), false, kCaribbeanStudJackpotDollars);
                        // The dollar left the bank when the coin went in.
                        netCents += coin.toBank.Cents() - kCaribbeanStudCoinDollars * 100;
                        if (coin.won) ++result.winningHands;
                        ++result.hands;
                    }
    result.returnPercent = 100.0 * static_cast<double>(netCents) / (static_cast<double>(result.hands) * 100.0);
    return result;
}
