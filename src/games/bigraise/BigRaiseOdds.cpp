// Every five-card hand for the bonus; seeded deals for the ante and big raise.

#include "games/bigraise/BigRaiseOdds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "games/bigraise/BigRaiseRules.h"
#include "games/stud/TableHandRanking.h"
#include "platform/base/OSRandom.h"

namespace {

std::vector<CardValue> BigRaiseOddsDeck() {
    std::vector<CardValue> deck;
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) deck.push_back(MakeCard(rank, suit));
    return deck;
}

}  // namespace

BigRaiseBonusResult EnumerateBigRaiseBonus() {
    const std::vector<CardValue> deck = BigRaiseOddsDeck();
    const int n = static_cast<int>(deck.size());
    BigRaiseBonusResult result;
    int64_t net = 0;
    CardValue hand[kBigRaiseHandCards];
    // The seat's two and the community's three: the bonus reads all five alike.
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
                        if (BigRaiseWinsBonus(hand)) {
                            net += BigRaiseBonusOdds(GetHandValue(hand, kBigRaiseHandCards, false));
                            ++result.winningHands;
                        } else {
                            --net;
                        }
                        ++result.hands;
                    }
    result.returnPercent = 100.0 * static_cast<double>(net) / static_cast<double>(result.hands);
    return result;
}

BigRaiseAnteRaiseResult SimulateBigRaiseAnteRaise(long rounds, int seed, int antes) {
    BigRaiseAnteRaiseResult result;
    std::vector<CardValue> deck = BigRaiseOddsDeck();
    const int size = static_cast<int>(deck.size());
    constexpr int kDealt = kBigRaiseSeatCards + kBigRaiseDealerCards + kBigRaiseCommunityCards;
    OSRandom random(seed);
    BigRaiseStakes stakes;
    stakes.ante = MakeMoney(1, 0);
    stakes.bigRaise = MakeMoney(antes, 0);
    const double placed = 1.0 + antes;
    double sum = 0.0, sumSquares = 0.0;
    for (long round = 0; round < rounds; ++round) {
        // Only the cards dealt need shuffling into place.
        for (int i = 0; i < kDealt; ++i) {
            const int j = i + static_cast<int>(random.GetRandom(static_cast<unsigned>(size - i)));
            std::swap(deck[i], deck[j]);
        }
        const CardValue* seat = deck.data();
        CardValue dealer[kBigRaiseDealerCards] = {deck[2], deck[3], deck[4]};
        const CardValue* community = deck.data() + kBigRaiseSeatCards + kBigRaiseDealerCards;
        int slot = -1;
        const int up = ApplyBigRaiseUpCard(dealer, slot);
        const BigRaiseAdvice advice = GetBigRaiseAdvice(up, seat[0], seat[1]);
        stakes.riskAnte = advice.riskAnte;
        stakes.riskBigRaise = advice.riskBigRaise;
        const BigRaiseSettlement s = SettleBigRaiseSeat(seat, dealer, community, stakes);
        const double net = static_cast<double>(s.net.Cents()) / 100.0 / placed;
        sum += net;
        sumSquares += net * net;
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
