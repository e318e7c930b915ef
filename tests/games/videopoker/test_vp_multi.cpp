// The multi-hand machine: hand counts and their cost, the extra hands'
// held cards and draws, affordability, its own pay rows, leaving in the
// middle of a hand and the seeded simulation.

#include <set>

#include "games/videopoker/VPMultiSim.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerHand.h"
#include "test_vp_machine_support.h"

namespace {

// Plays VPMultiState, where one main hand is dealt and its held cards are copied into up to 49
// extra hands that each draw for themselves. Bets, payouts and refunds scale with the number of
// hands, and the tests check the products on the credit meter. The seam gives type and credit
// value, Stack the dealt cards, and a room script can hold a deal open. The simulation test at the
// end runs without this fixture.
class VPMultiTest : public VPMachineFixture {
protected:
    VPMultiState& Machine() {
        if (!machine) {
            machine = std::make_unique<VPMultiState>(display, room);
            machine->Init();
        }
        return *machine;
    }
    // Comes to one less than the hand count, because the main hand isn't among the extra hands.
    int ActiveHands(bool lastGame = false) {
        int n = 0;
        for (int h = 0; h < kVPMaxExtraHands; ++h) n += Machine().GetExtraHands().IsHandActive(h, lastGame);
        return n;
    }
    std::unique_ptr<VPMultiState> machine;
};

TEST_F(VPMultiTest, HandCountsPutTheirGridInPlayAndCostPerHand) {
    Human(0, M(100000));
    // The hands in play aren't simply the first ones: five hands use 17, 23, 25 and 31, set around
    // the middle index 24.
    struct Case { int hands; std::vector<int> some; } table[] = {
        {1, {}}, {5, {17, 23, 25, 31}}, {10, {16, 24, 32}}, {25, {8, 12, 36, 40}}, {50, {0, 24, 48}},
    };
    for (const Case& c : table) {
        machine.reset();
        VPMultiState& m = Machine();
        ASSERT_TRUE(m.SetNumberOfHands(c.hands));
        EXPECT_EQ(ActiveHands(), c.hands - 1) << c.hands;
        for (int h : c.some) EXPECT_TRUE(m.GetExtraHands().IsHandActive(h, false)) << c.hands << " " << h;
        // The middle hand stays empty at 25 hands, though it is in play at 10 and at 50.
        if (c.hands == 25) {
            EXPECT_FALSE(m.GetExtraHands().IsHandActive(24, false));
        }
        EXPECT_EQ(m.GetNumBets(), c.hands);
        m.SetCredits(1000);
        m.DoClick(kVideoPokerBetMax);
        // Five credits go on each hand, so 25 hands cost 125 and leave 875.
        EXPECT_EQ(m.GetCredits(), 1000 - 5 * c.hands) << c.hands;
        EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
        // No other count, and none while a hand is on.
        EXPECT_FALSE(m.SetNumberOfHands(10));
        EXPECT_FALSE(m.SetNumberOfHands(7));
    }
}

TEST_F(VPMultiTest, ExtraHandsTakeTheHeldCardsAndNeverACardTwiceOrADiscard) {
    Human(0, M(100000));
    for (int type : {0, 10}) {
        seam.machineId = type;
        machine.reset();
        Stack(type == 0 ? "AS KS QS JS 3D" : "2C KH JoA 9S 3D");
        VPMultiState& m = Machine();
        m.SetNumberOfHands(50);
        m.SetCredits(1000);
        m.DoClick(kVideoPokerBetMax);
        // Copied before the draw changes the main hand; the loop below compares each new fifth
        // card with the cards as dealt.
        const std::vector<CardValue> dealt(m.GetHandCards(), m.GetHandCards() + 5);
        for (int place = 0; place < 4; ++place) m.SelectCard(place);
        const CardValue discard = m.GetCardAtPlace(4);
        m.DoClick(kVideoPokerDealDraw);
        const VPExtraHands& extra = m.GetExtraHands();
        std::set<CardValue> fifths;
        for (int h = 0; h < kVPMaxExtraHands; ++h) {
            for (int place = 0; place < 4; ++place) {
                EXPECT_EQ(extra.GetCard(h, place), m.GetCardAtPlace(place)) << type << " hand " << h;
                EXPECT_TRUE(extra.CardIsBeingHeld(h, place));
            }
            const CardValue fifth = extra.GetCard(h, 4);
            EXPECT_FALSE(extra.CardIsBeingHeld(h, 4));
            EXPECT_NE(fifth, kNoCard);
            EXPECT_NE(fifth, discard);
            EXPECT_EQ(std::count(dealt.begin(), dealt.end(), fifth), 0) << "hand " << h;
            EXPECT_TRUE(extra.IsValidHand(h));
            fifths.insert(fifth);
        }
        // One shared shuffle would give each extra hand the same fifth card and leave a set of
        // one. Two hands may still draw the same card, so the test doesn't ask for 49 different
        // ones.
        EXPECT_GT(fifths.size(), 10u);  // each hand its own shuffle
    }
}

TEST_F(VPMultiTest, TenHandsAtFiveCreditsPayEveryHand) {
    Human(0, M(100000));
    Stack("AS KS QS JS 10S");
    VPMultiState& m = Machine();
    m.SetNumberOfHands(10);
    m.SetCredits(100);
    m.DoClick(kVideoPokerBetMax);
    EXPECT_EQ(m.GetCredits(), 50);
    m.DoClick(kVideoPokerHoldAll);
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetCredits(), 50 + 10 * 5000);
    // The screen gets the sum over the main hand and nine extra ones, 10 x 5000, not the payout of
    // one hand.
    EXPECT_EQ(display.LastResult(), 50000);
    EXPECT_TRUE(m.IsGameOver());
}

TEST_F(VPMultiTest, WildDeucesPaysByItsOwnRowsHere) {
    Human(0, M(100000));
    seam.machineId = 7;
    VPMultiState& m = Machine();
    m.SetNumberOfHands(1);
    m.SetCredits(100);
    // The rate can jump at five credits: row 0 pays 2000 for four, which is 500 a credit, but 4000
    // for five. Indexes 10 and -1 lie outside the rows and pay 0.
    struct Case { int credits; int index; int pays; } table[] = {
        {5, 0, 4000}, {4, 0, 2000}, {4, 2, 80}, {3, 1, 300}, {1, 9, 1}, {5, 10, 0}, {5, -1, 0},
    };
    for (const Case& c : table) {
        while (m.GetCreditsBet() < c.credits) m.BetOneCreditOnMultipleBets();
        EXPECT_EQ(m.GetFinalPayout(c.index), c.pays) << c.credits << " " << c.index;
        // Brings the bet back to 0. Otherwise the next loop would start from this case's bet, and
        // 5 would stay 5 where 4 is wanted.
        m.SettleOnLeaving();
    }
    seam.machineId = 0;
    m.BetOneCreditOnMultipleBets();
    // The running machine follows the changed type: row 0 now pays type 0's 250 for one credit.
    EXPECT_EQ(m.GetFinalPayout(0), 250);
    EXPECT_EQ(m.GetWinSound(0), 3220075);
    EXPECT_EQ(m.GetWinSound(8), 3220073);
    EXPECT_EQ(m.GetWinSound(-1), 0);
}

TEST_F(VPMultiTest, TheHandCountDropsToTheLargestAffordableAndNeverGrows) {
    CasinoPlayer& p = Human(0, M(0));
    // The bank is empty, so only the meter counts, and each hand needs at least one credit: 49
    // can't cover 50 hands, and the next count down is 25. Even 0 credits leave one hand. The
    // cases run from rich to poor because the count never rises again.
    struct Case { int credits; int hands; } table[] = {{60, 50}, {49, 25}, {24, 10}, {9, 5}, {4, 1}, {0, 1}};
    VPMultiState& m = Machine();
    m.SetNumberOfHands(50);
    for (const Case& c : table) {
        m.SetCredits(c.credits);
        m.SetupMaxHands(false);
        EXPECT_EQ(m.GetNumberOfHands(), c.hands) << c.credits;
    }
    m.SetCredits(1000);
    m.SetupMaxHands(false);
    EXPECT_EQ(m.GetNumberOfHands(), 1);
    EXPECT_TRUE(m.PlayerCanPlayMachine(50));
    // Counted in cents: $0.20 buys no quarter, on any number of hands.
    m.SetCredits(0);
    seam.machineValue = 2;
    p.SetBank(M(0, 20));
    EXPECT_FALSE(m.PlayerCanBet());
    EXPECT_TRUE(m.PlayerIsOutOfMoney());
    m.DoClick(kVideoPokerBetOne);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_EQ(p.GetBank(), M(0, 20));
    m.DoClick(kVideoPokerInsertMoney);
    EXPECT_TRUE(room.Saw("outofmoney"));
    EXPECT_TRUE(display.Saw("bill"));
}

TEST_F(VPMultiTest, LeavingRefundsABetAndPaysADealtHandWithEveryExtraHand) {
    Human(0, M(100000));
    VPMultiState& m = Machine();
    m.SetNumberOfHands(5);
    m.SetCredits(100);
    m.DoClick(kVideoPokerBetOne);
    m.DoClick(kVideoPokerBetOne);
    // Two credits on each of five hands: 100 - 2 x 5 = 90. No cards are out yet, so leaving gives
    // all ten back.
    EXPECT_EQ(m.GetCredits(), 90);
    m.SettleOnLeaving();
    EXPECT_EQ(m.GetCredits(), 100);
    EXPECT_EQ(m.GetCreditsBet(), 0);

    Stack("AS KS QS JS 10S");
    m.DoClick(kVideoPokerBetMax);
    m.DoClick(kVideoPokerHoldAll);
    m.SettleOnLeaving();
    // The bet of 25 leaves 75, and each of the five hands is paid for the held royal although no
    // draw was clicked.
    EXPECT_EQ(m.GetCredits(), 75 + 5 * 5000);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
}

TEST_F(VPMultiTest, ClicksWaitForTheDealAndDiscardAllDoesNothing) {
    Human(0, M(100000));
    VPRoomScript script;
    room.script = &script;
    VPMultiState& m = Machine();
    m.SetNumberOfHands(5);
    m.SetCredits(100);
    m.DoClick(kVideoPokerBetMax);
    EXPECT_TRUE(m.IsDealAnimating());
    // Cleared so that a sound below could only come from a click that got through.
    seam.sounds.clear();
    m.DoClick(kVideoPokerDealDraw);
    m.DoClick(kVideoPokerCashOut);
    EXPECT_TRUE(seam.sounds.empty());
    script.Run();
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    m.SelectCard(0);
    m.SelectCard(1);
    EXPECT_EQ(std::count(seam.sounds.begin(), seam.sounds.end(), kVPMultiCardClickSound), 2);
    m.DoClick(kVideoPokerDiscardAll);
    // Discard all empties the holds on the single-hand machine, but here the card stays held.
    EXPECT_TRUE(m.IsCardHeld(m.GetCardAtPlace(0)));
    EXPECT_TRUE(display.Saw("hands 0"));
}

// Without a seat or a shell, as the odds program runs it.
TEST(VPMultiSimTest, SeededSimulationRepeatsAndStaysInRange) {
    // Kept for comparison at the end: the run must leave the global seam as it found it.
    CasinoSeam* before = &TheCasinoSeam();
    LogCapture log;
    const VPMultiSimResult a = SimulateVPMulti(0, 5, 300, 7);
    const VPMultiSimResult b = SimulateVPMulti(0, 5, 300, 7);
    EXPECT_EQ(a.rounds, 300);
    // Exact equality is meant: the same arguments, seed included, must replay the same hands.
    EXPECT_EQ(a.returnPercent, b.returnPercent);
    EXPECT_GT(a.returnPercent, -100.0);
    // A standard error above 0 shows that the rounds didn't all end alike.
    EXPECT_GT(a.standardErrorPercent, 0.0);
    EXPECT_EQ(&TheCasinoSeam(), before);
    EXPECT_EQ(log.text.find("Assert"), std::string::npos) << log.text.substr(0, 300);
}

}  // namespace
