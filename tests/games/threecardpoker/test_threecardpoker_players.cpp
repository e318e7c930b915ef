// The computer players at the table: play or fold by queen-6-4, and bets
// that the table's limits and the seat's bank allow.

#include <gtest/gtest.h>

#include "ThreeCardPokerTableSupport.h"
#include "games/studtable/strategy/StudTournament.h"
#include "games/threecardpoker/ThreeCardPokerAI.h"
#include "games/threecardpoker/ThreeCardPokerAIRules.h"

namespace {
class ThreeCardPokerPlayersTest : public ThreeCardPokerTableTest {};
}  // namespace

// Cards compare from the highest down, and Q-6-4 is the lowest hand played: Q-6-3 fails on the
// third card, Q-5-4 on the second, while K-3-2 passes on the first. A pair, flush or straight
// plays whatever its high card, as 2-2-5 does.
TEST_F(ThreeCardPokerPlayersTest, PlaysWithQueenSixFourOrBetter) {
    seats.Seat(1, 500, PLAYER_AI);
    state->Init();
    ThreeCardPokerAI ai(*state);
    const struct {
        const char* hand;
        bool fold;
    } cases[] = {{"Qh6c4d", false}, {"Qh6c3d", true}, {"Qh5c4d", true}, {"Kh3c2d", false},
                 {"JhTc8d", true},  {"2h2c5d", false}, {"2h4h9h", false}, {"5c6d7h", false}};
    for (const auto& c : cases) {
        Hand(1, c.hand);
        EXPECT_EQ(ai.GetWantsToFold(1), c.fold) << c.hand;
    }
}

// The play bet equals the ante, so a seat must hold twice its ante, and Pair Plus has to fit in
// what is left.
TEST_F(ThreeCardPokerPlayersTest, BetsStayWithinTheLimitsAndCoverThePlayBet) {
    CasinoPlayer& comp = seats.Seat(1, 500, PLAYER_AI);
    state->Init();
    ThreeCardPokerAI ai(*state);
    struct Limits {
        int min, max, bank;
    };
    // Bank 30 with minimum 10 caps the ante at 15. Bank 19 is one short of the 20 an ante of 10
    // needs, so only Pair Plus could be bet.
    for (const Limits l : {Limits{5, 1000, 500}, Limits{10, 100, 30}, Limits{25, 500, 10000}, Limits{10, 1000, 19}}) {
        seats.seam.minBet = l.min;
        seats.seam.maxBet = l.max;
        comp.SetBank(Money{l.bank, 0});
        // The ante rules draw random numbers, so each case is repeated and held to bounds, not to
        // exact bets. Zero means no bet and is exempt from the minimum.
        for (int i = 0; i < 30; ++i) {
            Money ante{0, 0}, pairPlus{0, 0};
            ai.GetBet(1, ante, pairPlus);
            if (ante.dollars != 0) {
                EXPECT_GE(ante.dollars, l.min);
                EXPECT_LE(ante.dollars, l.max);
                EXPECT_LE(2 * ante.dollars, l.bank);
            }
            if (pairPlus.dollars != 0) {
                EXPECT_GE(pairPlus.dollars, l.min);
                EXPECT_LE(2 * ante.dollars + pairPlus.dollars, l.bank);
            }
            // A bank that cannot match twice the minimum bets nothing on the ante.
            if (l.bank < 2 * l.min) { EXPECT_EQ(ante.dollars, 0); }
        }
    }
}

TEST(ThreeCardPokerBetCases, TheRulesCases) {
    // min 5, max 1000, multiplier 10, streak 0, draws 0, 4, 0: raw 10, ante 5.
    std::vector<int> draws = {0, 4, 0};
    size_t next = 0;
    // Hands out the listed draws in call order, then 0 for any further call, so the result depends
    // on the order in which the rule draws.
    const ThreeCardPokerRandom scripted = [&](int) { return next < draws.size() ? draws[next++] : 0; };
    ThreeCardPokerSeatBetting seat;
    seat.minBet = 5;
    seat.maxBet = 1000;
    seat.bankDollars = 1000;
    seat.charMultiplier = 10;
    EXPECT_EQ(ThreeCardPokerNonTournamentAnte(seat, scripted), 5);
    // Bank 30, min 10: an ante of 20 becomes 15.
    EXPECT_FALSE(ThreeCardPokerCanCallBet(30, 20));
    // An ante of 15 passes exactly at the limit, since 2 x 15 = 30; 20 would need 40.
    EXPECT_TRUE(ThreeCardPokerCanCallBet(30, 15));
    // Last hand, 120 behind, min 10: 130.
    ThreeCardPokerSeatBetting behind;
    behind.minBet = 10;
    behind.maxBet = 1000;
    behind.bankDollars = 380;
    behind.charMultiplier = 1;
    ThreeCardPokerTournamentStanding standing;
    standing.length = 25;
    standing.hand = 25;
    standing.highestBank = 500;
    // On hand 25 of 25 the seat is 500 - 380 = 120 behind, and one minimum more takes it past the
    // leader: 120 + 10 = 130. Its bank covers the matching play bet too, 260 in all.
    EXPECT_EQ(ThreeCardPokerTournamentAnte(behind, standing, [](int) { return 0; }), 130);
}

// Both limits are inclusive: 500 is half of 1000 and 250 a quarter of it, while 501 and 249 just
// miss. A highest bank of zero calls for no comeback, and a margin of 500 does not count when the
// first two banks differ.
TEST(StudTournamentStanding, HalfBehindAndAQuarterAhead) {
    EXPECT_TRUE(StudNeedsComeback(1000, 500));
    EXPECT_FALSE(StudNeedsComeback(1000, 501));
    EXPECT_FALSE(StudNeedsComeback(0, 0));
    EXPECT_TRUE(StudExtendsLead(1000, 1000, 250));
    EXPECT_FALSE(StudExtendsLead(1000, 1000, 249));
    EXPECT_FALSE(StudExtendsLead(1000, 900, 500));
}
