// Enumerates all 22,100 x 18,424 deals. Hands are ranked once by the
// rules' own comparison, so the inner loop only compares strength indices.

#include "games/threecardpoker/ThreeCardPokerOdds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "games/threecardpoker/ThreeCardPokerAdvice.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"

namespace {

struct TcpOddsHand {
    std::array<CardValue, kThreeCardPokerHandSize> cards{};
    uint64_t mask = 0;
};

std::vector<TcpOddsHand> TcpAllHands() {
    std::vector<CardValue> deck;
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) deck.push_back(MakeCard(rank, suit));
    std::vector<TcpOddsHand> hands;
    const int n = static_cast<int>(deck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                TcpOddsHand hand;
                hand.cards = {deck[a], deck[b], deck[c]};
                hand.mask = (uint64_t{1} << a) | (uint64_t{1} << b) | (uint64_t{1} << c);
                hands.push_back(hand);
            }
    return hands;
}

int64_t TcpNetCents(const ThreeCardPokerOutcome& outcome, const ThreeCardPokerStakes& stakes, bool folded) {
    return SettleThreeCardPokerOutcome(outcome, stakes, folded).net.Cents();
}

}  // namespace

ThreeCardPokerOddsResult EnumerateThreeCardPoker() {
    const std::vector<TcpOddsHand> hands = TcpAllHands();
    const int count = static_cast<int>(hands.size());

    // Strength index: 0 the weakest; equal hands share one.
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&hands](int a, int b) {
        return ThreeCardPokerHandResult(hands[a].cards.data(), hands[b].cards.data()) == kThreeCardPokerLoses;
    });
    std::vector<int> strength(count, 0);
    for (int i = 1; i < count; ++i) {
        const bool tie = ThreeCardPokerHandResult(hands[order[i]].cards.data(), hands[order[i - 1]].cards.data()) ==
                         kThreeCardPokerPush;
        strength[order[i]] = strength[order[i - 1]] + (tie ? 0 : 1);
    }
    std::vector<char> qualifies(count);
    for (int i = 0; i < count; ++i) qualifies[i] = ThreeCardPokerDealerQualifies(hands[i].cards.data());

    const Money one = MakeMoney(1, 0);
    ThreeCardPokerStakes antePlay;
    antePlay.ante = one;
    antePlay.play = one;
    ThreeCardPokerStakes anteOnly;
    anteOnly.ante = one;
    ThreeCardPokerStakes pairPlusOnly;
    pairPlusOnly.pairPlus = one;

    ThreeCardPokerOddsResult result;
    int64_t antePlayCents = 0, pairPlusCents = 0;
    for (int p = 0; p < count; ++p) {
        // Dealer hands by result code (0 loses, 1 wins, 2 tie) and qualification.
        int64_t tally[3][2] = {};
        const uint64_t mask = hands[p].mask;
        const int own = strength[p];
        int64_t dealerHands = 0;
        for (int d = 0; d < count; ++d) {
            if (hands[d].mask & mask) continue;
            const int code = own > strength[d] ? kThreeCardPokerWins
                             : own < strength[d] ? kThreeCardPokerLoses
                                                 : kThreeCardPokerPush;
            ++tally[code][qualifies[d] ? 1 : 0];
            ++dealerHands;
        }
        ThreeCardPokerOutcome outcome;
        outcome.handValue = ThreeCardPokerHandValue(hands[p].cards.data());
        int64_t playCents = 0, foldCents = 0;
        for (int code = 0; code < 3; ++code)
            for (int q = 0; q < 2; ++q) {
                if (tally[code][q] == 0) continue;
                outcome.result = code;
                outcome.dealerQualifies = q == 1;
                playCents += tally[code][q] * TcpNetCents(outcome, antePlay, false);
                foldCents += tally[code][q] * TcpNetCents(outcome, anteOnly, true);
            }
        const bool fold = ThreeCardPokerShouldFold(hands[p].cards.data());
        antePlayCents += fold ? foldCents : playCents;
        if (fold ? foldCents >= playCents : playCents >= foldCents) ++result.adviceBestHands;
        pairPlusCents += dealerHands * TcpNetCents(outcome, pairPlusOnly, false);
        result.deals += dealerHands;
    }
    result.seatHands = count;
    const double stakeCents = static_cast<double>(result.deals) * 100.0;
    result.antePlayReturn = 100.0 * static_cast<double>(antePlayCents) / stakeCents;
    result.pairPlusReturn = 100.0 * static_cast<double>(pairPlusCents) / stakeCents;
    return result;
}
