// The Fortune bonus type of every seven-card hand, in chunks by the hand's
// first card; the counts are printed and compared with the reviewed ones.
// Over all hands: five aces 1,128, natural seven-card straight flushes 32,
// royal flush with royal match 12, seven-card straight flushes with the
// joker 196.

#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "games/paigow/PaiGowAI.h"
#include "games/paigow/PaiGowOdds.h"

namespace {

void CheckChunk(int firstFrom, int firstTo, const std::map<int, int64_t>& expected) {
    const PaiGowBonusCounts counts = CountPaiGowBonusHands(firstFrom, firstTo);
    std::map<int, int64_t> got;
    std::printf("first cards %d-%d, %lld hands:", firstFrom, firstTo - 1, static_cast<long long>(counts.hands));
    for (int type = -1; type < 32; ++type) {
        if (!counts.byType[type + 1]) continue;
        got[type] = counts.byType[type + 1];
        std::printf(" {%d, %lld},", type, static_cast<long long>(counts.byType[type + 1]));
    }
    std::printf("\n");
    EXPECT_EQ(got, expected);
}

}  // namespace

TEST(PaiGowBonusSlow, FirstCardJoker) {
    CheckChunk(0, 1,
               {{-1, 10809576}, {3, 390960}, {4, 1160280}, {5, 4904784}, {6, 2124444}, {12, 156044},
                {20, 715344}, {23, 82624}, {26, 1128}, {30, 196}, {31, 13140}});
}
TEST(PaiGowBonusSlow, FirstCardAceOfSpadesOrHearts) {
    CheckChunk(1, 3,
               {{-1, 28799862}, {3, 570240}, {4, 1502820}, {5, 1171398}, {6, 1051816}, {12, 5006},
                {20, 753984}, {23, 42688}, {28, 4}, {29, 6}, {31, 2336}});
}
TEST(PaiGowBonusSlow, FirstCardAceOfDiamondsToKingOfSpades) {
    CheckChunk(3, 6,
               {{-1, 31644690}, {3, 439560}, {4, 1586310}, {5, 1413390}, {6, 1200274}, {12, 6665},
                {20, 653620}, {23, 46409}, {28, 5}, {29, 6}, {31, 1972}});
}
TEST(PaiGowBonusSlow, FirstCardKingOfHeartsOrLower) {
    CheckChunk(6, 47,
               {{-1, 50440068}, {3, 1461240}, {4, 3423090}, {5, 3544632}, {6, 1795554}, {12, 25561},
                {20, 2065580}, {23, 135751}, {28, 23}});
}
