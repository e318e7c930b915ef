// The machine: its buttons against the seam, paying, the progressive pools
// and the debug keys that force the stops.

#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "games/slots/SlotTutorialPage.h"
#include "support/log_capture.h"

namespace {

// Plays whole machines against a recording seam, which notes the display calls, sounds and pools
// they touch. A round runs in a fixed order: bets, then PickFinalSymbols, which decides the stops
// and the win, then DoPayout, which moves the win to the meter and restarts a pool that was won.
// Tests call these steps one by one to look at the state between them, or press a button and
// compare the recorded calls. Stops are forced where the result must be known.
class SlotMachineTest : public SlotFixture {};

TEST_F(SlotMachineTest, ButtonsReachTheSeam) {
    struct Case { int button; int credits; int bank; std::vector<std::string> calls; int creditsBet; bool sound; };
    // Inserting credits opens the credit dialog while either the meter or the bank holds
    // something; only with both empty does the out of money dialog come up. A button number the
    // machine doesn't know does nothing and makes no sound.
    const Case table[] = {
        {kSlotBetMax, 10, 100, {"Show"}, 3, true},
        {kSlotBetOne, 10, 100, {"Show"}, 1, true},
        {kSlotCashOut, 10, 100, {"Show", "ShowCashout"}, 0, true},
        {kSlotInsertCredits, 0, 100, {"ShowCreditDialog"}, 0, false},
        {kSlotInsertCredits, 2, 0, {"ShowCreditDialog"}, 0, false},
        {kSlotInsertCredits, 0, 0, {"ShowOutOfMoneyDialog0"}, 0, false},
        {9, 10, 100, {}, 0, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.button);
        // Each case needs its own bank, so the player and seat of the case before must go first.
        players.clear();
        seam.seats.clear();
        Human(0, M(c.bank));
        SlotMachineState& m = Machine(1);
        m.SetCredits(c.credits);
        // Cleared after the machine is set up, so that only what the click itself causes is
        // compared.
        recorder.calls.clear();
        recorder.sounds.clear();
        m.DoClick(c.button);
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_EQ(m.GetCreditsBet(), c.creditsBet);
        EXPECT_EQ(recorder.sounds, c.sound ? std::vector<int>{kSlotClickSound} : std::vector<int>{});
    }
}

TEST_F(SlotMachineTest, PlayMaxBetsSpinsAndPays) {
    SlotMachineState& m = Machine(1);
    m.SetCredits(5);
    m.DoClick(kSlotPlayMax);
    // The payout reads 0 from the pull, when the spin is decided.
    const std::vector<std::string> expected = {"Show",          "UpdatePayoutText",  "SpinReels",
                                               "ShowSpinResult", "UpdatePayoutText", "HallOfFame0/4",
                                               "UpdateCreditsText", "SetBetButtonEnability"};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_EQ(m.amountWon, 0);
    // The stops are not forced, so the win is unknown: 5 credits less the 3 bet leave at least 2.
    EXPECT_EQ(m.GetCredits() >= 2, true);
    // The bet is back to 0 after the payout, and the arm needs a new one.
    EXPECT_FALSE(m.CanPullArm());
}

TEST_F(SlotMachineTest, PlayMaxWithNothingToBetDoesNotSpin) {
    players.clear();
    seam.seats.clear();
    Human(0, M(0));
    SlotMachineState& m = Machine(1);
    m.DoClick(kSlotPlayMax);
    // With no credits and an empty bank the bet stays at 0, so the sequence ends before the reels
    // are spun.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"Show"});
}

TEST_F(SlotMachineTest, TheTutorialPageGoesToThePanelInTutorialMode) {
    recorder.tutorial = true;
    Machine(1);
    EXPECT_EQ(recorder.tutorialItems, 5);
    ASSERT_NE(recorder.tutorialPage, nullptr);
    EXPECT_STREQ(recorder.tutorialPage->title, "SID_TUTORIAL_TIPS");
    EXPECT_STREQ(recorder.tutorialPage->items[2].title, "SID_TUTORIAL_SLOTS_CASHOUT");
    // The five items are followed by an entry with an empty title.
    EXPECT_STREQ(recorder.tutorialPage->items[5].title, "");
    recorder.tutorial = false;
    Machine(1);
    EXPECT_EQ(recorder.tutorialItems, 0);
}

// Past 999,999 credits the rest of a win goes to the bank.
TEST_F(SlotMachineTest, AWinPastTheMeterGoesToTheBank) {
    SlotMachineState& m = Machine(1);
    int stops[3];
    const int tops[3] = {6, 6, 6};
    ASSERT_TRUE(StopsShowing(m.Theme(), 1, tops, stops));
    m.SetCredits(999000);
    // Read before the spin, since the overflow is measured as the bank's gain.
    const Money bank = m.GetBank();
    // 3 of the 999,000 bet, 3,000 won: 1,997 past the meter.
    EXPECT_EQ(SpinAt(stops, 3), 1002);
    // The bet leaves 998,997 on the meter, so 1,002 of the 3,000 won fit below the limit and the
    // other 1,998 go to the bank, a dollar a credit.
    EXPECT_EQ(m.GetCredits(), 999999);
    EXPECT_EQ(m.GetBank().dollars - bank.dollars, 1998);
}

// The pool is only looked at while deciding; the spin that won it is paid
// the pool as it stood, and the pool restarts once, on payment.
TEST_F(SlotMachineTest, TheProgressiveIsPaidAsDecidedAndResetOnce) {
    SlotMachineState& m = Machine(21);
    seam.pools[1] = 54321;
    int stops[3];
    const int tops[3] = {0, 0, 0};
    ASSERT_TRUE(StopsShowing(m.Theme(), 2, tops, stops));
    ForceStops(stops);
    // The top was placed on line index 2, which pays the pool only with the third credit in.
    for (int i = 0; i < 3; ++i) m.BetOne();
    m.PickFinalSymbols();
    // At least the pool, because the same stops may also win on another line.
    EXPECT_GE(m.amountWon, 54321);
    EXPECT_EQ(seam.pools[1], 54321);
    // Copied before the payout, which may clear amountWon.
    const int won = m.amountWon;
    m.DoPayout();
    EXPECT_EQ(m.GetCredits(), won);
    EXPECT_EQ(seam.pools[1], 10000);
    EXPECT_EQ(m.GetProgressiveJackpotDollars(), 10000);
}

// Without forced stops: thousands of decisions leave the pool alone unless
// the spin itself paid it.
TEST_F(SlotMachineTest, DecidingNeverResetsThePool) {
    SlotMachineState& m = Machine(21);
    m.SetCredits(999999);
    for (int spin = 0; spin < 3000; ++spin) {
        // Set anew for each spin, so a pool restarted by an earlier payment can't be mistaken for
        // one reset while deciding.
        seam.pools[1] = 77777;
        for (int i = 0; i < 3; ++i) m.BetOne();
        m.PickFinalSymbols();
        // Must stand before DoPayout, which may rightly restart the pool.
        ASSERT_EQ(seam.pools[1], 77777);
        m.DoPayout();
    }
}

TEST_F(SlotMachineTest, ProgressiveDollarsByDenomination) {
    struct Case { int machine, denomination; int64_t dollars, credits; int pool; };
    // Credits are the dollars divided by the coin: 2,500 at 5 cents are 50,000 credits. Pool 4
    // reads differently by machine and denomination, from 1,000,000 up to 13,000,000 dollars,
    // while still being one pool.
    const Case table[] = {
        {25, 11, 13000000, 13000, 4}, {21, 10, 1500000, 3000, 4}, {29, 8, 1600000, 16000, 4},
        {21, 8, 1000000, 10000, 4},   {9, 0, 2500, 50000, 0},     {9, 3, 10000, 10000, 1},
        {9, 5, 50000, 5000, 2},       {25, 7, 100000, 2000, 3},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.machine << " at " << c.denomination);
        SlotMachineState& m = Machine(c.machine, c.denomination);
        EXPECT_EQ(m.GetProgressiveJackpotDollars(), c.dollars);
        EXPECT_EQ(m.PeekProgressiveJackpot().amount, c.credits);
        EXPECT_EQ(SlotProgressivePool(c.denomination), c.pool);
    }
}

// A denomination word outside 0..11: the pool reads $5,000, the jackpot is
// worth nothing and no pool restarts.
TEST_F(SlotMachineTest, ABadDenominationPaysNoJackpotAndResetsNothing) {
    LogCapture log;
    // 12 is the first value past the valid denominations.
    SlotMachineState& m = Machine(9, 12);
    EXPECT_EQ(m.GetProgressiveJackpotDollars(), 5000);
    EXPECT_EQ(m.PeekProgressiveJackpot().amount, 0);
    seam.pools[1] = 30000;
    m.SetCredits(3);
    int stops[3];
    const int tops[3] = {6, 6, 6};
    ASSERT_TRUE(StopsShowing(m.Theme(), 1, tops, stops));
    ForceStops(stops);
    m.BetMax();
    m.PickFinalSymbols();
    // The top line does come up, but its prize is the jackpot, which is worth 0 here.
    EXPECT_EQ(m.amountWon, 0);
    m.DoPayout();
    EXPECT_EQ(seam.pools[1], 30000);
    EXPECT_EQ(seam.pools[0], 2500);
}

// The seam without a shell keeps five pools at their starts and restarts
// the pool of a key.
TEST(SlotNullSeamPools, StartAndRestartByKey) {
    NullCasinoSeam s;
    const int32_t starts[5] = {2500, 10000, 50000, 100000, 1000000};
    for (int pool = 0; pool < 5; ++pool) EXPECT_EQ(s.GetProgressivePool(pool), starts[pool]);
    // An index past the last pool reads 0.
    EXPECT_EQ(s.GetProgressivePool(5), 0);
    // No pool starts at 1, so a restarted pool stands out from the untouched ones.
    for (int32_t& pool : s.pools) pool = 1;
    s.SetProgressiveJackpot(25);
    EXPECT_EQ(s.pools[3], 100000);
    // A key that belongs to no pool changes nothing.
    s.SetProgressiveJackpot(7);
    EXPECT_EQ(s.pools[2], 1);
}

TEST_F(SlotMachineTest, ForcedStopsOutsideTheStripAreIgnoredOnce) {
    struct Case { int value; bool used; };
    // The strip has 22 stops, 0 to 21. A value outside is dropped with a log line, except -1,
    // which is dropped silently.
    const Case table[] = {{4, true}, {0, true}, {21, true}, {-2, false}, {22, false}, {99999, false}, {-1, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        SlotMachineState& m = Machine(20);
        ini["SlotReel1"] = c.value;
        m.SetCredits(100);
        // Three spins show that a bad value is logged once and not again at each spin.
        for (int spin = 0; spin < 3; ++spin) {
            m.BetMax();
            m.PickFinalSymbols();
            // SlotReel1 sets reelStop[1], the reels being counted from 0. For a dropped value the
            // stop can't be foretold, so only its range is checked.
            if (c.used) {
                EXPECT_EQ(m.reelStop[1], c.value);
            }
            EXPECT_GE(m.reelStop[1], 0);
            EXPECT_LT(m.reelStop[1], 22);
            m.DoPayout();
        }
        const auto lines = std::count_if(log.lines.begin(), log.lines.end(),
                                         [](const std::string& l) { return l.find("SlotReel1") != std::string::npos; });
        EXPECT_EQ(lines, c.used || c.value == -1 ? 0 : 1);
    }
}

}  // namespace
