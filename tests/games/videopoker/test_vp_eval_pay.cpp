// The machines' pay tables: entries per credit, the top hands' totals at
// five credits and Wild Country's table by credits bet.

#include <gtest/gtest.h>

#include <vector>

#include "games/videopoker/VideoPokerPay.h"

namespace {

// Pins the payouts as plain numbers, so that a changed table entry shows up as a failure. The
// first test checks the rate per credit and the rows that grow evenly with the bet. The two after
// it take the exceptions, which are the top row at five credits and all of type 7. The last one
// checks that a row, bet or type outside the tables pays 0.
TEST(VideoPokerPay, EntriesPerCreditByMachine) {
    const std::vector<std::vector<int>> perCredit = {
        {250, 50, 25, 9, 6, 4, 3, 2, 1},
        {250, 50, 25, 6, 5, 4, 3, 2, 1},
        {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1},
        {250, 50, 25, 6, 5, 4, 3, 2, 1},
        {250, 50, 25, 9, 6, 4, 3, 1, 1},
        {500, 100, 25, 16, 13, 4, 3, 2, 2, 1},
        {375, 75, 25, 15, 11, 4, 3, 2, 2, 1},
        {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
        {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1},
        {500, 100, 50, 50, 20, 8, 5, 4, 2, 1},
        {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1},
    };
    for (int type = 0; type < kNumVideoPokerMachineTypes; ++type) {
        ASSERT_EQ(GetVideoPokerPayRowCount(type), static_cast<int>(perCredit[type].size())) << type;
        for (int row = 0; row < GetVideoPokerPayRowCount(type); ++row) {
            EXPECT_EQ(GetVideoPokerPayPerCredit(type, row), perCredit[type][row]) << type << " row " << row;
            // Type 7 is left out because its second row does not grow evenly: 3 credits pay 225,
            // not 3 times 100. It has its own table below.
            if (type == 7) continue;
            for (int credits = 1; credits <= 4; ++credits)
                EXPECT_EQ(GetVideoPokerPayout(type, row, credits), perCredit[type][row] * credits) << type;
            // Row 0 is left out at five credits because it can pay more than its rate. On type 0
            // that is 5000, where 5 times 250 would be 1250.
            if (row > 0) {
                EXPECT_EQ(GetVideoPokerPayout(type, row, 5), perCredit[type][row] * 5) << type;
            }
        }
    }
}

TEST(VideoPokerPay, TopHandAtFiveCredits) {
    // The totals stand in order of machine type, from 0 to 10.
    const int total[kNumVideoPokerMachineTypes] = {5000, 5000, 2500, 4000, 4000, 4000, 4000, 4000, 5000, 2500, 20000};
    for (int type = 0; type < kNumVideoPokerMachineTypes; ++type)
        EXPECT_EQ(GetVideoPokerPayout(type, 0, 5), total[type]) << type;
}

TEST(VideoPokerPay, WildCountryPaysByCreditsBet) {
    // Each line is a bet from 1 to 5 credits and each column a pay row, hence the credits - 1 in
    // the lookup.
    const int table[5][10] = {
        {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
        {1000, 200, 40, 20, 16, 8, 8, 4, 4, 2},
        {1500, 225, 60, 30, 24, 12, 12, 6, 6, 3},
        {2000, 300, 80, 40, 32, 16, 16, 8, 8, 4},
        {4000, 375, 100, 50, 40, 20, 20, 10, 10, 5},
    };
    for (int credits = 1; credits <= 5; ++credits)
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(GetVideoPokerPayout(7, row, credits), table[credits - 1][row]) << credits << " row " << row;
    // The wild royal never pays less for a bigger bet.
    for (int credits = 2; credits <= 5; ++credits)
        EXPECT_GT(GetVideoPokerPayout(7, 2, credits), GetVideoPokerPayout(7, 2, credits - 1)) << credits;
}

TEST(VideoPokerPay, NothingOutsideTheTables) {
    // Row -1 is what the evaluator gives for a losing hand, so its result can go straight into the
    // payout call.
    EXPECT_EQ(GetVideoPokerPayout(0, -1, 5), 0);
    // Type 0 has rows 0 to 8 and type 9 has rows 0 to 9, so these two calls ask for the first row
    // past the end.
    EXPECT_EQ(GetVideoPokerPayout(0, 9, 5), 0);
    EXPECT_EQ(GetVideoPokerPayout(9, 10, 1), 0);
    // Bets run from 1 to 5 credits, so 0 and 6 lie just outside.
    EXPECT_EQ(GetVideoPokerPayout(0, 0, 0), 0);
    EXPECT_EQ(GetVideoPokerPayout(0, 0, 6), 0);
    EXPECT_EQ(GetVideoPokerPayout(11, 0, 1), 0);
    EXPECT_EQ(GetVideoPokerPayout(-1, 0, 1), 0);
    EXPECT_EQ(GetVideoPokerPayPerCredit(11, 0), 0);
    EXPECT_EQ(GetVideoPokerTopHandTotal(-1), 0);
}

}  // namespace
