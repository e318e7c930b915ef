#include <gtest/gtest.h>

#include <set>

#include "CrapsTestSupport.h"
#include "games/craps/CrapsCalls.h"

namespace {

using namespace CrapsBetID;

TEST(CrapsCalls, BlocksLieAlignedAndDistinct) {
    std::set<int> firsts;
    int total = 0;
    for (const CrapsCallInfo& c : crapsCalls) {
        EXPECT_EQ(0, (c.firstLine - 53000) % 25) << c.name;
        EXPECT_GE(c.lines, 2) << c.name;
        EXPECT_LE(c.lines, 25) << c.name;
        firsts.insert(c.firstLine);
        total += c.lines;
    }
    EXPECT_EQ(static_cast<size_t>(kCrapsCallCount), firsts.size());
    EXPECT_STREQ("SevenOut", crapsCalls[kCrapsDoSevenOut].name);
    EXPECT_EQ(53300, crapsCalls[kCrapsDoSevenOut].firstLine);
    EXPECT_EQ(15, crapsCalls[kCrapsDoSevenOut].lines);
    EXPECT_EQ(54550, crapsCalls[kCrapsDoSameShooterBanter].firstLine);
}

TEST(CrapsCalls, NumberCallByPhaseAndTotal) {
    struct Case {
        int total;
        bool hard, come;
        int comeOut, pointRoll;
    };
    const Case cases[] = {
        {2, true, false, kCrapsDoTwoLoser, kCrapsDoRollTwo},
        {2, true, true, kCrapsDoTwoLoser, kCrapsDoComeBoxLoser},
        {3, false, true, kCrapsDoThreeLoser, kCrapsDoComeBoxLoser},
        {4, true, false, kCrapsDoPointIsFour, kCrapsDoHardFour},
        {4, false, false, kCrapsDoPointIsFour, kCrapsDoRollFour},
        {5, false, false, kCrapsDoPointIsFive, kCrapsDoRollFive},
        {7, false, false, kCrapsDoNaturalSeven, kCrapsDoSevenOut},
        {8, true, false, kCrapsDoPointIsEight, kCrapsDoHardEight},
        {9, false, false, kCrapsDoPointIsNine, kCrapsDoRollNine},
        {10, true, false, kCrapsDoPointIsTen, kCrapsDoHardTen},
        {11, false, false, kCrapsDoNaturalEleven, kCrapsDoRollEleven},
        {12, true, false, kCrapsDoTwelveLoser, kCrapsDoRollTwelve},
        {12, true, true, kCrapsDoTwelveLoser, kCrapsDoComeBoxLoser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(c.comeOut, CrapsComeOutRollCall(c.total));
        EXPECT_EQ(c.pointRoll, CrapsPointRollCall(c.total, c.hard, c.come));
    }
    EXPECT_EQ(-1, CrapsComeOutRollCall(13));
    EXPECT_EQ(kCrapsDoDiceOut, CrapsRollingDiceCall(0));
    EXPECT_EQ(kCrapsDoWantNine, CrapsRollingDiceCall(9));
}

class CrapsWinners : public CrapsFixture {};

// First-table wins (line and come numbers) are always called before any
// one-roll winner, whatever the random start.
TEST_F(CrapsWinners, TierOneBeforeTierTwo) {
    Seat(0, PLAYER_AI, "A", M(100));
    Stake(0, passLine, M(10));
    Stake(0, field, M(10));
    Dice(5, 6);
    for (int i = 0; i < 20; ++i) {
        int call = state.TryToFindWinner(tierOneWins, kCrapsTierOneCount);
        EXPECT_EQ(kCrapsDoPassLineWinner, call);
    }
    state.GetBetFromID(passLine)->ClearBet(0, 0);
    EXPECT_EQ(-1, state.TryToFindWinner(tierOneWins, kCrapsTierOneCount));
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(state.TryToFindWinner(tierTwoWins, kCrapsTierTwoCount));
    EXPECT_EQ((std::set<int>{kCrapsDoFieldBetWinner}), seen);
}

TEST_F(CrapsWinners, RandomStartPicksAmongSeveralWinners) {
    Seat(0, PLAYER_AI, "A", M(100));
    Stake(0, field, M(10));
    Stake(0, eleven, M(10));
    Stake(0, horn, M(10));
    Dice(5, 6);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(state.TryToFindWinner(tierTwoWins, kCrapsTierTwoCount));
    EXPECT_EQ((std::set<int>{kCrapsDoFieldBetWinner, kCrapsDoElevenWinner, kCrapsDoHornBetWinner}), seen);
}

TEST_F(CrapsWinners, BanterVariants) {
    Seat(0, PLAYER_AI, "A", M(100));
    Seat(1, PLAYER_AI, "B", M(100));
    struct Case {
        int point, streak, roller, lastShooter, rolls, outcome, call;
    };
    const Case cases[] = {
        {6, 3, 1, 1, 5, 0, kCrapsDoHotRollBanter},   {6, 0, 1, 1, 5, 0, kCrapsDoRegularBanter},
        {0, 3, 1, 1, 5, 0, kCrapsDoHotRollBanter},   {0, 0, 1, 1, 5, 1, kCrapsDoSameShooterBanter},
        {0, 0, 1, 1, 5, 3, kCrapsDoRegularBanter},   {0, 0, -1, 1, 0, 0, kCrapsDoNewShooterBanter},
        {0, 0, -1, 1, 4, 0, kCrapsDoRegularBanter},
    };
    for (const Case& c : cases) {
        state.point = c.point;
        state.shooterStreak = c.streak;
        state.roller = c.roller;
        state.lastShooter = c.lastShooter;
        state.rollCount = c.rolls;
        state.lastOutcome = c.outcome;
        EXPECT_EQ(c.call, CrapsBanterCall(state)) << c.point << " " << c.streak << " " << c.roller;
    }
}

}  // namespace
