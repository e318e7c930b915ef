// The stud decisions given what they cannot read: a current seat outside
// the table or the state's slots, a seat that is missing, empty and short
// hands and bags, and arrays that must not be written past.

#include <gtest/gtest.h>

#include <array>

#include "HoldemAITestSupport.h"
#include "StudAITestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"

using namespace pokertest;

namespace {
using StudDecisionFn = int (*)(PokerTableView&, int, int, int, long);
// Drops the unused last argument so that this decision fits StudDecisionFn and can run in the same
// loop as the two seven-card decisions.
int PassTheTrashBetting(PokerTableView& t, int cards, int inPot, int left, long) { return UsePassTheTrashAI(t, cards, inPot, left); }
}  // namespace

// A seat that cannot be decided checks when checking is free, else folds,
// and leaves every state slot as it was.
TEST(StudAIBadInputTest, AnInvalidCurrentSeatChecksIfFreeElseFolds) {
    const StudDecisionFn decisions[] = {&Use7StudAI, &Use7StudHiLoAI, &PassTheTrashBetting};
    // Each row fails for a different reason. Seat 8 of 8 is one past the table, while seat 9 of 10
    // is inside the table but beyond the state's slots, so a check against the seat count alone
    // would let it through. Seat 5 of 8 is in range for both but has nobody in it.
    const struct {
        const char* name;
        int seatCount;
        int current;
    } seats[] = {{"negative", 8, -1}, {"past the table", 8, 8}, {"past the slots", 10, 9}, {"missing seat", 8, 5}};
    for (const StudDecisionFn decide : decisions) {
        for (const auto& c : seats) {
            for (const bool betFacing : {false, true}) {
                FakePokerTable table;
                table.Play(3);
                table.seatCount = c.seatCount;
                TestSeat a(0), b(1);
                a.hand = Hand("As Ad Ac");
                b.hand = Hand("2c 3d 4h");
                a.potIndex = 0, b.potIndex = 1;
                // Two seats are filled whatever seatCount says, which is what makes seat 5 a
                // missing one. The table holds pointers to a and b, so both must stay alive until
                // the decision returns.
                table.seats = {&a, &b};
                table.pot.Initialize(2);
                table.pot.StartBettingRound(0, 3);
                // With a bet of 10 standing, checking is no longer free, and the expected answer
                // turns from check to fold.
                if (betFacing) table.pot.Bet(10);
                table.currentPlayer = c.current;
                // Taken by value before the call, so that a write to any slot shows up as a
                // difference in the loop below.
                const PokerStudDecisionState before = table.studState;
                EXPECT_EQ(decide(table, 3, 2, 2, 5), betFacing ? POKER_FOLD : POKER_CHECK) << c.name;
                for (int s = 0; s < PokerStudDecisionState::kSeats; ++s) {
                    EXPECT_EQ(table.studState.GetSeat(s)->fullEvaluations, before.GetSeat(s)->fullEvaluations);
                    EXPECT_EQ(table.studState.GetSeat(s)->studCardsEvaluated, before.GetSeat(s)->studCardsEvaluated);
                }
            }
        }
    }
}

TEST(StudAIBadInputTest, HomeGameChoicesForBadSeatsWriteNothing) {
    StudTable t(22, {{"2c 3d 4h", "5s 6s 7c 8d"}, {"4c 9d Kd", "Jh 8c 3s Qs"}});
    // The table has two players, so 2 is the first seat past the end, and -1, 8 and 100 lie
    // further out.
    for (const int seat : {-1, 2, 8, 100}) {
        // Filled with -7, which cannot be a card position, so any write to the array is seen.
        std::array<int, 5> pass{-7, -7, -7, -7, -7};
        UsePassTheTrashPassAI(t.scenario, seat, pass.data());
        EXPECT_EQ(pass, (std::array<int, 5>{-7, -7, -7, -7, -7})) << seat;
        std::array<bool, 9> discard{};
        // The fills are chosen to show a write: clearing one discard flag or storing an order of 0
        // to 4 or -1 would change them.
        discard.fill(true);
        std::array<short, 9> order{};
        order.fill(9);
        UsePassTheTrashDiscardAI(t.scenario, seat, discard.data(), order.data());
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_TRUE(discard[i]) << seat;
            EXPECT_EQ(order[i], 9) << seat;
        }
        EXPECT_FALSE(UsePassTheTrashDeclareAI(t.scenario, seat));
    }
    // Seat 0 is a good seat here, so only the null arrays can stop the work. There is nothing to
    // compare: the calls just have to return.
    UsePassTheTrashPassAI(t.scenario, 0, nullptr);
    UsePassTheTrashDiscardAI(t.scenario, 0, nullptr, nullptr);
}

// The pass writes its three positions and nothing past them, whole hand or short.
TEST(StudAIBadInputTest, ThePassWritesThreePositionsOnly) {
    // Four down and three up make the whole hand of seven that a pass is chosen from. Three kings
    // or no cards are too few, and then not even the first position may be written.
    const struct {
        const char* down;
        const char* up;
        bool written;
    } cases[] = {{"2c 3d 4h", "5s 6s 7c 8d", true}, {"Kc Kd", "Kh", false}, {"", "", false}};
    for (const auto& c : cases) {
        StudTable t(22, {{c.down, c.up}, {"4c 9d", "Jh"}});
        // Two places longer than the pass, so that a write past the third position lands in
        // pass[3] or pass[4] and is noticed.
        std::array<int, 5> pass{-7, -7, -7, -7, -7};
        UsePassTheTrashPassAI(t.scenario, 0, pass.data());
        EXPECT_EQ(pass[3], -7) << c.down;
        EXPECT_EQ(pass[4], -7) << c.down;
        if (!c.written) {
            EXPECT_EQ(pass[0], -7) << c.down;
            continue;
        }
        // Strictly falling positions also prove that the three are different. With the bounds
        // below, 6, 4, 1 would pass and 4, 4, 1 would not.
        EXPECT_GT(pass[0], pass[1]);
        EXPECT_GT(pass[1], pass[2]);
        EXPECT_GE(pass[2], 0);
        EXPECT_LT(pass[0], 7);
    }
}

// Empty and short hands at every street, with empty and crowded tables.
TEST(StudAIBadInputTest, ShortHandsAtEveryStreetRunClean) {
    // The decisions may draw random numbers, and a fixed seed makes a failure repeat.
    TheRandomGenerator().Seed(11);
    const StudDecisionFn decisions[] = {&Use7StudAI, &Use7StudHiLoAI};
    for (const int ruleSet : {3, 4, 16, 17, 18, 19}) {
        for (int cards = 3; cards <= 7; ++cards) {
            for (const StudDecisionFn decide : decisions) {
                // The hands stay this short while cards runs from 3 to 7, so the street claims
                // more cards than any seat holds. A new table for each decision keeps state from
                // one out of the next.
                StudTable t(ruleSet, {{"", ""}, {"4c", "9d"}, {"", "Ac"}});
                t.StartRound(0);
                const int action = decide(t.scenario, cards, 3, 3, 5);
                EXPECT_TRUE(action == POKER_CHECK || action == POKER_BET) << ruleSet << " " << cards;
                // Seat 0 bets whatever it decided, so the next seat, holding 4c 9d, has a bet to
                // answer.
                t.Act(POKER_BET);
                const int facing = decide(t.scenario, cards, 3, 3, 5);
                // The range runs from fold to raise with check and bet taken out, which leaves
                // fold, call and raise.
                EXPECT_TRUE(facing >= POKER_FOLD && facing <= POKER_RAISE && facing != POKER_CHECK && facing != POKER_BET)
                    << ruleSet << " " << cards;
            }
            StudTable t(ruleSet, {{"", ""}, {"4c", "9d"}});
            t.StartRound(0);
            const int match = UseBaseballMatchPotAI(t.scenario, cards);
            EXPECT_TRUE(match == 0 || match == 1);
            // No result is checked, since the point is that hands with few or no up cards are read
            // without trouble.
            CalculateHighSpadeOutstanding(t.scenario);
        }
    }
}
