// The queen-6-4 advice and the computer players' bet sizes, with the
// random draws scripted.

#include <gtest/gtest.h>

#include <vector>

#include "ThreeCardPokerTestCards.h"
#include "games/threecardpoker/ThreeCardPokerAIRules.h"
#include "games/threecardpoker/ThreeCardPokerAdvice.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"

namespace {

// Hands out the scripted draws in order; each must fit its limit.
class TcpScriptedDraws {
public:
    explicit TcpScriptedDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    ThreeCardPokerRandom Source() {
        // The returned function holds a pointer to this object, so the script must outlive it.
        // Calls through it advance one shared position, which lets a single script span several
        // decisions.
        return [this](int limit) {
            // This check lets the run continue, because the lambda must return a value and gtest's
            // fatal ASSERT macros only work in functions returning void.
            EXPECT_LT(next_, draws_.size()) << "an unexpected draw of random(" << limit << ")";
            // Once the script has run out, 0 stands in for the draw, so a failing case ends
            // normally instead of reading past the vector.
            if (next_ >= draws_.size()) return 0;
            const int value = draws_[next_++];
            // A draw under a limit of 10 runs from 0 to 9, so a scripted 10 would test a situation
            // the game cannot reach.
            EXPECT_LT(value, limit);
            return value;
        };
    }
    // Tells whether the code drew as often as scripted. Source() reports a draw too many; this
    // shows a draw too few.
    bool AllUsed() const { return next_ == draws_.size(); }

private:
    std::vector<int> draws_;
    size_t next_ = 0;
};

// The five arguments are plain ints, so a swapped pair still compiles. The order is minimum,
// maximum, bank, multiplier, streak.
ThreeCardPokerSeatBetting TcpSeat(int min, int max, int bank, int multiplier, int streak) {
    ThreeCardPokerSeatBetting seat;
    seat.minBet = min;
    seat.maxBet = max;
    seat.bankDollars = bank;
    seat.charMultiplier = multiplier;
    seat.winStreak = streak;
    return seat;
}

}  // namespace

TEST(ThreeCardPokerAdvice, PlaysWithQueenSixFourOrBetter) {
    struct Case {
        const char* hand;
        bool fold;
        const char* advice;
    };
    const char* kFold = "SID_THREECARDPOKER_STRATEGY_SHOULDFOLD";
    const char* kHighCard = "SID_THREECARDPOKER_STRATEGY_SHOULDWINMORETHANLOSE";
    const char* kMade = "SID_THREECARDPOKER_STRATEGY_SHOULDPLAY";
    // The first three hands sit on the boundary: Q-6-4 plays, while Q-6-3 and Q-5-4 fold. Q-7-2
    // plays because its second card decides before the low third card counts. Low pairs, straights
    // and flushes play too, with a different text from high-card hands.
    const Case cases[] = {
        {"Qh6c4d", false, kHighCard}, {"Qh6c3d", true, kFold},      {"Qh5c4d", true, kFold},
        {"Qh7c2d", false, kHighCard}, {"Kh3c2d", false, kHighCard}, {"Ah3c2s", false, kMade},  // A-2-3 straight
        {"JhTc8d", true, kFold},      {"Ah4c2d", false, kHighCard}, {"2h2c3d", false, kMade},
        {"2h3c4d", false, kMade},     {"2h7h9h", false, kMade},     {"Qh6cJd", false, kHighCard},
    };
    for (const Case& c : cases) {
        const auto hand = TcpHand(c.hand);
        EXPECT_EQ(ThreeCardPokerShouldFold(hand.data()), c.fold) << c.hand;
        // The expected fold is passed in, not the computed one, so a wrong fold decision does not
        // also upset the text check.
        EXPECT_STREQ(ThreeCardPokerStrategyTextKey(ThreeCardPokerHandValue(hand.data()), c.fold), c.advice) << c.hand;
    }
}

// An ante needs an equal play bet behind it: 30 covers 15 twice, but 20 would need 40. A Pair Plus
// of 10 beside an ante of 20 needs 10 + 2 * 20 = 50, so 49 falls short.
TEST(ThreeCardPokerComputerBets, CanCallAndPairPlusFunds) {
    EXPECT_TRUE(ThreeCardPokerCanCallBet(30, 15));
    EXPECT_FALSE(ThreeCardPokerCanCallBet(30, 20));
    EXPECT_TRUE(ThreeCardPokerCanMakePairPlusBet(50, 10, 20));
    EXPECT_FALSE(ThreeCardPokerCanMakePairPlusBet(49, 10, 20));
}

TEST(ThreeCardPokerComputerBets, AntesOutsideTournaments) {
    struct Case {
        const char* name;
        ThreeCardPokerSeatBetting seat;
        std::vector<int> draws;
        int ante;
    };
    // In the row with a bank of 30, the first draw of 1 gives (1 + 1) * 10 * 2 = 40, halved to 20,
    // then lowered to 15 so that ante and play together fit the bank. The redrawn streak takes one
    // draw ahead of the usual three, hence its four entries.
    const Case cases[] = {
        {"raw 10 halves to 5", TcpSeat(5, 1000, 10000, 10, 0), {0, 4, 0}, 5},
        {"an ante of 20 lowered to 15 on a bank of 30", TcpSeat(10, 1000, 30, 2, 0), {1, 0, 0}, 15},
        {"raised to the next multiple of 5", TcpSeat(7, 1000, 10000, 1, 0), {3, 0, 0}, 15},  // 28 / 2 = 14
        {"clamped to the maximum", TcpSeat(100, 300, 100000, 10, 0), {4, 0, 0}, 300},
        {"clamped to the minimum", TcpSeat(25, 1000, 10000, 1, 0), {0, 4, 0}, 25},
        {"the streak adds to it", TcpSeat(10, 1000, 10000, 4, 2), {0, 0, 1}, 40},  // 40 + 2 * 10 * 2 = 80
        // A streak below -4 is redrawn first: -1 - 0 = -1; 5 * 5 * 10 - 5 * 10 = 200.
        {"a long losing streak is redrawn", TcpSeat(5, 1000, 10000, 10, -6), {0, 4, 0, 0}, 100},
        {"a bank under twice the minimum gives no ante", TcpSeat(10, 1000, 15, 10, 0), {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        TcpScriptedDraws draws(c.draws);
        EXPECT_EQ(ThreeCardPokerNonTournamentAnte(c.seat, draws.Source()), c.ante) << c.name;
        EXPECT_TRUE(draws.AllUsed()) << c.name;
    }
}

TEST(ThreeCardPokerComputerBets, PairPlusBets) {
    struct Case {
        const char* name;
        ThreeCardPokerSeatBetting seat;
        int ante;
        std::vector<int> draws;
        int pairPlus;
    };
    // The first draw decides on skipping: 7 skips beside an ante, 6 does not, and without an ante
    // the draw is still used up. In the halved row the second draw of 3 gives (3 + 1) * 5 * 10 =
    // 200, then 100. A bank of 100 less twice the ante of 40 leaves 20; a bank of 84 leaves 4,
    // under the minimum of 5.
    const Case cases[] = {
        {"three times in ten no Pair Plus beside an ante", TcpSeat(5, 1000, 10000, 10, 0), 5, {7}, 0},
        {"without an ante the draw does not skip it", TcpSeat(5, 1000, 10000, 10, 0), 0, {9, 1, 0, 0, 0}, 50},
        {"halved", TcpSeat(5, 1000, 10000, 10, 0), 5, {6, 3, 0, 0, 0}, 100},  // 200, / 2
        {"a third, rounded up to 5", TcpSeat(5, 1000, 10000, 10, 0), 5, {0, 1, 0, 0, 1}, 35},  // 100 / 3 = 33
        {"lowered until the ante and play stay covered", TcpSeat(5, 1000, 100, 10, 0), 40, {0, 1, 0, 0, 0}, 20},
        {"no room left for the minimum", TcpSeat(5, 1000, 84, 10, 0), 40, {0, 1, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        TcpScriptedDraws draws(c.draws);
        EXPECT_EQ(ThreeCardPokerPairPlusBet(c.seat, c.ante, draws.Source()), c.pairPlus) << c.name;
        EXPECT_TRUE(draws.AllUsed()) << c.name;
    }
}

TEST(ThreeCardPokerComputerBets, TournamentAntes) {
    // A hand equal to the length means the last hand of the tournament.
    auto standing = [](int length, int hand, int top, bool comeback) {
        ThreeCardPokerTournamentStanding s;
        s.length = length;
        s.hand = hand;
        s.highestBank = top;
        s.needComeback = comeback;
        return s;
    };
    struct Case {
        const char* name;
        ThreeCardPokerSeatBetting seat;
        ThreeCardPokerTournamentStanding standing;
        std::vector<int> draws;
        int ante;
    };
    // Catching up on the last hand takes no draw: 420 - 300 + 10 = 130. A closing hand takes one:
    // a gap of 100 with a draw of 3 gives 100 / 4 = 25. Three draws mark a fall back to the
    // ordinary ante, even where that ends at 0.
    const Case cases[] = {
        {"last hand, 120 behind, bets the gap and the minimum", TcpSeat(10, 1000, 300, 1, 0),
         standing(25, 25, 420, false), {}, 130},
        {"last hand, gap beyond the cap: the ordinary ante", TcpSeat(10, 100, 300, 2, 0), standing(25, 25, 500, false),
         {1, 0, 0}, 20},
        {"last hand, leading: the ordinary ante", TcpSeat(10, 1000, 500, 2, 0), standing(25, 25, 420, false),
         {1, 0, 0}, 20},
        {"closing hand, gap covered: a share of it", TcpSeat(10, 1000, 400, 1, 0), standing(25, 23, 500, false), {3},
         25},
        {"closing hand, gap too wide, comeback: a share of the cap", TcpSeat(10, 1000, 100, 1, 0),
         standing(25, 22, 900, true), {1}, 50},
        {"closing hand, gap too wide, no comeback: the ordinary ante", TcpSeat(10, 1000, 100, 2, 0),
         standing(25, 22, 900, false), {1, 0, 0}, 20},
        {"early hand: the ordinary ante", TcpSeat(10, 1000, 100, 2, 0), standing(25, 10, 900, true), {1, 0, 0}, 20},
        {"last hand ante lowered to what the bank covers", TcpSeat(10, 1000, 200, 1, 0), standing(25, 25, 320, false),
         {}, 100},
        // 5 behind with 15 in the bank: no ante of the minimum can be matched.
        {"a bank too small for any ante gives none", TcpSeat(10, 1000, 15, 1, 0), standing(25, 25, 20, false),
         {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        TcpScriptedDraws draws(c.draws);
        EXPECT_EQ(ThreeCardPokerTournamentAnte(c.seat, c.standing, draws.Source()), c.ante) << c.name;
        EXPECT_TRUE(draws.AllUsed()) << c.name;
    }
}

TEST(ThreeCardPokerComputerBets, GetBetPlacesAnteThenPairPlus) {
    // The ante takes the first three draws. For Pair Plus, 3 does not skip, and the next 3 gives 4
    // * 50 = 200, halved to 100. Swapping the two decisions would shift the draws and change both
    // bets.
    TcpScriptedDraws draws({0, 4, 0, /* Pair Plus */ 3, 3, 0, 0, 0});
    // A null standing selects the ante used outside tournaments.
    const ThreeCardPokerComputerBet bet = ThreeCardPokerGetBet(TcpSeat(5, 1000, 10000, 10, 0), nullptr, draws.Source());
    EXPECT_EQ(bet.ante, 5);
    EXPECT_EQ(bet.pairPlus, 100);
    EXPECT_TRUE(draws.AllUsed());

    ThreeCardPokerTournamentStanding last;
    last.length = 10;
    last.hand = 10;
    last.highestBank = 420;
    // The catch-up ante of 130 uses no draw, so this one goes to Pair Plus. Ante and play leave
    // 300 - 260 = 40, enough for the minimum of 10, so it is the draw and not the bank that rules
    // the side bet out.
    TcpScriptedDraws tournamentDraws({8});  // no Pair Plus beside the ante
    const ThreeCardPokerComputerBet catchUp =
        ThreeCardPokerGetBet(TcpSeat(10, 1000, 300, 1, 0), &last, tournamentDraws.Source());
    EXPECT_EQ(catchUp.ante, 130);
    EXPECT_EQ(catchUp.pairPlus, 0);
    EXPECT_TRUE(tournamentDraws.AllUsed());
}
