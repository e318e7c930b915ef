// The computer players' bets, with the seeded random source.

#include <set>

#include "PaiGowTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"

using namespace paigowtest;

namespace {

struct FakeCasino : PaiGowBettingView {
    int minBet = 10, maxBet = 500, bank = 10000, streak = 0, ai = 3;
    bool tournament = false;
    int length = 20, hand = 1, highest = 0, leadingBy = 0;

    int GetMinDollarBet() const override { return minBet; }
    int GetMaxDollarBet() const override { return maxBet; }
    bool InATournament() const override { return tournament; }
    int GetTournamentLength() const override { return length; }
    int GetTournamentHand() const override { return hand; }
    Money GetHighestScoreInTournament() const override { return MakeMoney(highest, 0); }
    Money GetAmountLeadingTournamentBy() const override { return MakeMoney(leadingBy, 0); }
    int GetBankDollars(int) const override { return bank; }
    int GetStreak(int) const override { return streak; }
    int GetAINumber(int) const override { return ai; }
};

struct Bets {
    FakeCasino casino;
    PaiGowFixedTable table;
    PaiGowAI ai{&table, &casino};

    std::set<int> Sample(int draws, int seed = 1) {
        TheRandomGenerator().Seed(seed);
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) seen.insert(ai.GetBet(1));
        return seen;
    }
};

}  // namespace

TEST(PaiGowBets, MultiplierOneBetsOneToFiveMinimums) {
    Bets b;  // AI number 3 is character 22, multiplier 1
    EXPECT_EQ(b.ai.GetCharMultiplier(1), 1);
    EXPECT_EQ(b.Sample(500), (std::set<int>{10, 20, 30, 40, 50}));
}

TEST(PaiGowBets, LimitsHoldAndABankBelowTheMinimumStillBetsIt) {
    Bets b;
    b.casino.ai = 1;  // multiplier 10
    b.casino.maxBet = 60;
    for (int bet : b.Sample(500)) EXPECT_TRUE(bet >= 10 && bet <= 60) << bet;
    b.casino.bank = 35;
    for (int bet : b.Sample(500)) EXPECT_TRUE(bet >= 10 && bet <= 35) << bet;
    b.casino.bank = 5;
    AssertCounter log;
    EXPECT_EQ(b.Sample(20), std::set<int>{10});
    EXPECT_GT(log.Asserts(), 0);
}

TEST(PaiGowBets, LosingStreaks) {
    Bets b;
    b.casino.ai = 0;  // multiplier 8
    b.casino.streak = -4;  // the formula often goes negative: the minimum
    const std::set<int> losing = b.Sample(300);
    EXPECT_EQ(*losing.begin(), 10);
    b.casino.streak = 0;
    EXPECT_LT(losing.size(), b.Sample(300).size());
    // Below -4 the streak is redrawn as -1 to -5, so a strong multiplier
    // still bets above the minimum at times.
    b.casino.ai = 1;
    b.casino.streak = -1000;
    const std::set<int> bets = b.Sample(500);
    EXPECT_GT(*bets.rbegin(), 10);
    EXPECT_EQ(*bets.begin(), 10);
}

TEST(PaiGowBets, MultiplierTablesByTournamentStanding) {
    Bets b;
    const int normal[] = {8, 10, 2, 1, 5, 5, 8, 4, 6, 10};
    const int lead[] = {4, 10, 8, 1, 5, 10, 10, 6, 10, 10};
    const int comeback[] = {8, 10, 5, 5, 5, 2, 8, 4, 4, 10};
    b.casino.tournament = true;
    for (int ai = 0; ai < 10; ++ai) {
        b.casino.ai = ai;
        b.casino.bank = 1000, b.casino.highest = 1000, b.casino.leadingBy = 250;  // a quarter ahead
        EXPECT_EQ(b.ai.GetCharMultiplier(1), lead[ai]);
        b.casino.leadingBy = 249;
        EXPECT_EQ(b.ai.GetCharMultiplier(1), normal[ai]);
        b.casino.bank = 500, b.casino.highest = 1000;  // half behind
        EXPECT_EQ(b.ai.GetCharMultiplier(1), comeback[ai]);
        b.casino.bank = 501;
        EXPECT_EQ(b.ai.GetCharMultiplier(1), normal[ai]);
    }
    b.casino.tournament = false;
    b.casino.ai = 5, b.casino.bank = 500;
    EXPECT_EQ(b.ai.GetCharMultiplier(1), normal[5]);
}

TEST(PaiGowBets, TournamentChaseOverTheLastHands) {
    Bets b;
    b.casino.tournament = true;
    b.casino.minBet = 7;
    b.casino.length = 20;
    b.casino.bank = 500;
    b.casino.highest = 800;
    // The last hand: enough to pass the leader by the minimum, up to a 5.
    b.casino.hand = 20;
    EXPECT_EQ(b.Sample(50), std::set<int>{310});
    // Out of reach on the last hand: the ordinary formula (1 to 5 minimums
    // for multiplier 1).
    b.casino.maxBet = 200;
    EXPECT_EQ(b.Sample(300), (std::set<int>{7, 14, 21, 28, 35}));
    // Two hands before the end: the gap over 1 to 5, rounded up to a 5.
    b.casino.maxBet = 500;
    b.casino.hand = 18;
    EXPECT_EQ(b.Sample(300), (std::set<int>{300, 150, 100, 75, 60}));
    // A leader never chases.
    b.casino.bank = 900;
    for (int bet : b.Sample(300)) EXPECT_LE(bet, 35);
}
