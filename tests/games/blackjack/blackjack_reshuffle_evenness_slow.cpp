// The shoe running out mid-round: the discards are shuffled behind the cards
// on the table. Over many reshuffles of a one-deck shoe, from the same order
// each time, every discard must land at every place equally often. The old
// reshuffle (five passes swapping each place with any place) kept the bottom
// card at the bottom 1.3 times as often as it should (a chi-square of about
// 1,800 where 47 is expected, over a million reshuffles).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "BlackjackTestSupport.h"
#include "cards/Card.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"

namespace {

class BlackjackReshuffleEvennessSlow : public BlackjackFixture {};

constexpr int kReshuffles = 200000;
constexpr int kOnTable = 4;

TEST_F(BlackjackReshuffleEvennessSlow, EveryDiscardLandsAtEveryPlaceEquallyOften) {
    Rules([](BlackjackOptions& o) { o.deckIndex = 0; });
    state->ResetForNewGame();
    LogicalDeck& shoe = state->GetDeck();
    const int n = shoe.GetNumCards();
    ASSERT_EQ(n, 52);
    Seat(0, BJM(100));
    // Two cards each for the seat and the dealer: they stay out of the reshuffle.
    std::vector<CardValue> onTable;
    for (int i = 0; i < kOnTable; ++i) {
        const CardValue card = state->DealCard();
        onTable.push_back(card);
        state->AddCard(i < 2 ? 0 : kBlackjackDealer, card, 0);
    }
    std::vector<CardValue> order;
    for (int i = 0; i < n; ++i) order.push_back(shoe.GetCard(i));
    // Each discard's number: its place among the discards before the reshuffle.
    std::map<CardValue, int> number;
    for (CardValue card : order)
        if (std::find(onTable.begin(), onTable.end(), card) == onTable.end())
            number.emplace(card, static_cast<int>(number.size()));
    const int discards = n - kOnTable;
    ASSERT_EQ(static_cast<int>(number.size()), discards);

    TheRandomGenerator().Seed(20261218);
    std::vector<std::vector<int>> counts(static_cast<size_t>(discards), std::vector<int>(static_cast<size_t>(discards)));
    for (int r = 0; r < kReshuffles; ++r) {
        shoe.SetTopCardIndex(0);
        for (CardValue card : order) shoe.SetTopCard(GetRank(card), GetSuit(card));
        state->ShuffleDiscards();
        for (int place = 0; place < discards; ++place) {
            const auto it = number.find(shoe.GetCard(kOnTable + place));
            ASSERT_NE(it, number.end()) << "a table card among the discards";
            ++counts[static_cast<size_t>(place)][static_cast<size_t>(it->second)];
        }
    }
    // 47 degrees of freedom: a sound source passes 106 at all 48 places about
    // 9,999 times in 10,000.
    const double expected = static_cast<double>(kReshuffles) / discards;
    for (int place = 0; place < discards; ++place) {
        double chiSquare = 0;
        for (int c : counts[static_cast<size_t>(place)]) chiSquare += (c - expected) * (c - expected) / expected;
        EXPECT_LT(chiSquare, 106.0) << "place " << place;
    }
}

}  // namespace
