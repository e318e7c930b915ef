// Seeded deals for the ante and play; all 2,598,960 hands for the Aces Up.

#include "games/fourcardpoker/FourCardPokerOdds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "games/fourcardpoker/FourCardPokerRules.h"
#include "platform/base/OSRandom.h"

namespace {

// One deck, ranks 2 to ace within each suit.
std::vector<CardValue> FcpOddsDeck() {
    std::vector<CardValue> deck(52);
    for (size_t i = 0; i < deck.size(); ++i) deck[i] = MakeCard(static_cast<int>(i % 13) + 2, static_cast<int>(i / 13) + SUIT_CLUBS);
    return deck;
}

}  // namespace

FourCardPokerAntePlayResult SimulateFourCardPokerAntePlay(long rounds, int seed) {
    FourCardPokerAntePlayResult result;
    std::vector<CardValue> deck = FcpOddsDeck();
    const int size = static_cast<int>(deck.size());
    OSRandom random(seed);
    const Money ante = MakeMoney(1, 0);
    constexpr int kDealt = kFourCardPokerSeatCards + kFourCardPokerDealerCards;
    double sum = 0.0, sumSquares = 0.0;
    for (long round = 0; round < rounds; ++round) {
        // Only the eleven cards dealt need shuffling into place.
        for (int i = 0; i < kDealt; ++i) {
            const int j = i + static_cast<int>(random.GetRandom(static_cast<unsigned>(size - i)));
            std::swap(deck[i], deck[j]);
        }
        const CardValue* seat = deck.data();
        const CardValue* dealer = deck.data() + kFourCardPokerSeatCards;
        FourCardPokerStakes stakes;
        stakes.ante = ante;
        const bool fold = FourCardPokerShouldFold(seat, kFourCardPokerSeatCards);
        if (!fold)
            stakes.play = FourCardPokerPlaysThreeAntes(seat, kFourCardPokerSeatCards)
                              ? MakeMoney(kFourCardPokerMaxPlayAntes, 0)
                              : ante;
        // A seat that plays keeps its best four: settled the same as on five.
        const FourCardPokerSettlement s = SettleFourCardPokerSeat(seat, kFourCardPokerSeatCards, dealer,
                                                                  kFourCardPokerDealerCards, stakes, fold);
        const double net = static_cast<double>(s.net.Cents()) / 100.0;
        sum += net;
        sumSquares += net * net;
        if (fold) ++result.folds;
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

FourCardPokerAcesUpResult EnumerateFourCardPokerAcesUp() {
    const std::vector<CardValue> deck = FcpOddsDeck();
    const int n = static_cast<int>(deck.size());
    FourCardPokerAcesUpResult result;
    int64_t acesUpNetCents = 0, bonusCents = 0;
    const Money stake = MakeMoney(1, 0);
    FourCardPokerStakes acesUp;
    acesUp.acesUp = stake;
    CardValue hand[kFourCardPokerSeatCards];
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
                        ++result.hands;
                        // The Aces Up is settled whatever the dealer holds:
                        // no dealer hand is needed.
                        const FourCardPokerSettlement s =
                            SettleFourCardPokerSeat(hand, kFourCardPokerSeatCards, nullptr, 0, acesUp, true);
                        acesUpNetCents += s.net.Cents();
                        if (s.net.Cents() > 0) ++result.winningHands;
                        bonusCents += FourCardPokerWinnings(
                                          stake, FourCardPokerAnteBonusOdds(
                                                     FourCardPokerHandValue(hand, kFourCardPokerSeatCards)))
                                          .Cents();
                    }
    const double hands = static_cast<double>(result.hands);
    result.acesUpReturn = static_cast<double>(acesUpNetCents) / hands;
    result.anteBonusShare = static_cast<double>(bonusCents) / hands;
    return result;
}
