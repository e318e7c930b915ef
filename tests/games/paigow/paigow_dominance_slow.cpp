// Dominance report, for review: on a million seeded hands, the house-way
// splits for which another legal split is at least as strong in both
// hands and stronger in one. Printed by description number, with the
// first examples.

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#include "PaiGowTestSupport.h"
#include "games/paigow/PaiGowOdds.h"

using namespace paigowtest;

TEST(PaiGowDominanceSlow, MillionHands) {
    PaiGowFixedTable table;
    PaiGowAI ai(&table);
    std::mt19937 rng(41);
    const std::array<uint16_t, 53> deck = PaiGowHandOrderDeck();
    const int hands = 1000000;
    std::map<int, int> dominated, seen;
    int examples = 0;
    for (int n = 0; n < hands; ++n) {
        std::array<uint16_t, 53> d = deck;
        CardValue h[7];
        for (int i = 0; i < 7; ++i) {
            std::swap(d[i], d[i + rng() % (53 - i)]);
            h[i] = d[i];
        }
        table.SetHand(0, h);
        CardValue l1, l2;
        const int description = ai.GetHouseWay(0, &l1, &l2);
        ++seen[description];
        HandValue low, high;
        ai.GetTwoCardHandValue(l1, l2, &low);
        ai.GetFiveCardHandValue(0, l1, l2, &high);
        CardValue c[7];
        std::copy(ai.Analysis().cards, ai.Analysis().cards + 7, c);
        for (int i = 0; i < 7; ++i) {
            for (int j = i + 1; j < 7; ++j) {
                if ((c[i] == l1 && c[j] == l2) || (c[i] == l2 && c[j] == l1)) continue;
                if (!ai.FiveCardBeatsTwoCard(0, c[i], c[j])) continue;
                HandValue otherLow, otherHigh;
                ai.GetTwoCardHandValue(c[i], c[j], &otherLow);
                ai.GetFiveCardHandValue(0, c[i], c[j], &otherHigh);
                const bool atLeast = ai.BankerWonLoHand(&otherLow, &low) && ai.BankerWonHiHand(&otherHigh, &high);
                const bool better = !ai.BankerWonLoHand(&low, &otherLow) || !ai.BankerWonHiHand(&high, &otherHigh);
                if (!atLeast || !better) continue;
                ++dominated[description];
                if (examples++ < 20)
                    std::printf("description %d: %s low %s %s, better %s %s\n", description, Names(c, 7).c_str(),
                                Name(l1).c_str(), Name(l2).c_str(), Name(c[i]).c_str(), Name(c[j]).c_str());
                i = j = 7;
            }
        }
    }
    int total = 0;
    for (const auto& [description, count] : dominated) {
        std::printf("description %d: %d dominated of %d\n", description, count, seen[description]);
        total += count;
    }
    std::printf("%d of %d house-way splits dominated\n", total, hands);
    EXPECT_LT(total, hands / 1000);
}
