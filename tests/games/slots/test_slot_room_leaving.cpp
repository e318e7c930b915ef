// Leaving a reel slot machine mid-round: a bet not yet spun goes back to
// the meter, a spin from its pull on is finished and paid once (win,
// record, pool) without the display, and the display's late calls pay
// nothing more. At every stage the record a kill leaves is what leaving pays.

#include <gtest/gtest.h>

#include "SlotTestSupport.h"

namespace {

class SlotLeavingTest : public SlotFixture {
protected:
    // Machine 21 at $1 with its top combination forced on the third line.
    SlotMachineState& JackpotMachine() {
        SlotMachineState& m = Machine(21, 3, M(1000));
        int stops[3];
        const int tops[3] = {0, 0, 0};
        EXPECT_TRUE(StopsShowing(m.Theme(), 2, tops, stops));
        ForceStops(stops);
        return m;
    }
};

enum class Stage { BetOnly, ReelsTurning, OutcomeDecided };

TEST_F(SlotLeavingTest, EachStageIsSettledOnceWhenTheMachineIsLeft) {
    struct Case {
        Stage stage;
        MachineRoundPhase phase;
        bool paid;
    } table[] = {
        {Stage::BetOnly, MachineRoundPhase::BetWithoutOutcome, false},
        {Stage::ReelsTurning, MachineRoundPhase::OutcomeDecided, true},
        {Stage::OutcomeDecided, MachineRoundPhase::OutcomeDecided, true},
    };
    for (const Case& c : table) {
        SlotMachineState& playing = JackpotMachine();
        CasinoPlayer& p = *seam.GetPlayer(0);
        recorder.machine = nullptr;  // the reels turn until the test says
        seam.pools[1] = 54321;
        playing.AddCredits(10);
        playing.DoClick(c.stage == Stage::BetOnly ? kSlotBetMax : kSlotPlayMax);  // 3 credits from the meter
        if (c.stage == Stage::OutcomeDecided) playing.PickFinalSymbols();
        EXPECT_EQ(playing.GetRoundPhase(), c.phase) << static_cast<int>(c.stage);
        const Money bankBefore = p.GetBank();
        // The spin is decided at the pull: its win (the pool's jackpot in it)
        // is counted from then on.
        const int64_t recorded =
            bankBefore.Cents() + playing.GetMoneyWithoutOutcome().Cents() + playing.GetDecidedSpinWin().Cents();
        recorder.records.clear();
        playing.LeaveMachine();
        EXPECT_EQ(playing.GetCredits(), 0);
        EXPECT_EQ(playing.GetCreditsBet(), 0);
        EXPECT_EQ(playing.GetRoundPhase(), MachineRoundPhase::NothingBet);
        const int64_t gained = p.GetBank().Cents() - bankBefore.Cents();
        EXPECT_EQ(p.GetBank().Cents(), recorded) << static_cast<int>(c.stage);
        if (c.paid) {
            EXPECT_GE(gained, 7 * 100 + 54321 * 100) << static_cast<int>(c.stage);  // the meter and the pool
            EXPECT_EQ(seam.pools[1], 10000);
            ASSERT_EQ(recorder.records.size(), 1u);
            EXPECT_EQ(recorder.records[0].Cents(), gained - 700);
        } else {
            EXPECT_EQ(gained, 10 * 100);  // the bet came back with the meter
            EXPECT_EQ(seam.pools[1], 54321);
            EXPECT_TRUE(recorder.records.empty());
        }
        // The display's spin that may still end pays nothing more.
        seam.pools[1] = 54321;
        const Money settled = p.GetBank();
        playing.PickFinalSymbols();
        playing.DoPayout();
        EXPECT_EQ(playing.GetCredits(), 0) << static_cast<int>(c.stage);
        EXPECT_EQ(p.GetBank(), settled);
        if (c.paid) {
            EXPECT_EQ(seam.pools[1], 54321);
        }
    }
}

// Over a visit the bank changes by exactly the wins (one record each) less
// the stakes, however often a spin was interrupted by a leave.
TEST_F(SlotLeavingTest, TheBankChangesByWinsLessStakes) {
    SlotMachineState& m = Machine(28, 3, M(500));
    CasinoPlayer& p = *seam.GetPlayer(0);
    recorder.records.clear();
    m.AddCredits(100);
    for (int spin = 0; spin < 40; ++spin) {
        recorder.machine = spin % 3 ? machine.get() : nullptr;
        m.DoClick(kSlotPlayMax);
        if (recorder.machine) continue;
        if (spin % 2) m.PickFinalSymbols();
        m.SettleRoundForLeaving();
        m.PickFinalSymbols();  // the display's late calls
        m.DoPayout();
    }
    m.LeaveMachine();
    int64_t wins = 0;
    for (Money won : recorder.records) wins += won.Cents();
    EXPECT_EQ(recorder.records.size(), 40u);
    EXPECT_EQ(p.GetBank().Cents(), 50000 + wins - 40 * 5 * 100);
    EXPECT_EQ(m.GetTotalMoneyInMachine(), M(0));
}

}  // namespace
