// Let It Ride rounds through the real room: one human and three computer
// players over both decision rounds with every bank and net as the rules
// say, the human's keys and menu items, the hint, the last bets again, a
// tournament nobody can bet in, leaving mid-round and the settings block.

#include <string>

#include "LetItRideRoomSupport.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class LirRoomTest : public LirRoomFixture {
protected:
    bool WaitForHumanToBet() {
        return RunUntil([this] { return HumanToBet() == 0; });
    }
    bool WaitForHumanToDecide(int dollars) {
        return RunUntil([&] {
            if (HumanToDecide() == 0) return true;
            if (HumanToBet() == 0) Stake(0, kLetItRideFirstBet, dollars);
            return false;
        });
    }
    StudBlock Block(int seat) {
        Player* p = Seat(seat);
        return ReadStudBlock(spec_, reinterpret_cast<const uint8_t*>(p->GetGameSpecificSettings(spec_.game)),
                             static_cast<size_t>(p->GetGameSpecificSettingsSize(spec_.game)));
    }
};

TEST_F(LirRoomTest, RoundsPlayBothDecisionsAndPayAsTheRulesSay) {
    FillTable(5000);
    Enter();
    EXPECT_EQ(letItRideRoom, &Room());
    int decisionsSeen[2] = {};
    StudHumanPlan plan = LirPlan(10);
    plan.choose = [&](int seat) {
        ++decisionsSeen[LirState().GetDecisionRound()];
        // The community cards turned so far: one per decision round passed.
        EXPECT_EQ(LirState().IsCommunityCardTurned(0), LirState().GetDecisionRound() >= 1);
        EXPECT_FALSE(LirState().IsCommunityCardTurned(1));
        return Advice(seat);
    };
    ASSERT_TRUE(PlayRounds(5, plan));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_EQ(seatsSettled, 20);
    EXPECT_EQ(decisionsSeen[0], 5);
    EXPECT_EQ(decisionsSeen[1], 5);
    Leave();
    EXPECT_EQ(letItRideRoom, nullptr);
    EXPECT_EQ(letItRideState, nullptr);
}

TEST_F(LirRoomTest, KeysAndItemsDecideOnceAndTheHintMarksTheAdvice) {
    FillTable(5000);
    Seat(0)->SetTutorialMode(true, kLetItRideGame);
    Enter();
    // No dialog: the items do nothing.
    SelectItem(kLetItRideTakeItBackItem);
    ASSERT_TRUE(WaitForHumanToDecide(10));
    Key('t');
    ASSERT_NE(ActionDialog(), nullptr);
    EXPECT_TRUE(ActionDialog()->HintShown());
    const Money bank = Seat(0)->GetBank();
    // Round one by key R: the bet rides.
    Key('r');
    EXPECT_EQ(ActionDialog(), nullptr);
    Key('b');
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0) || LirState().GetDecisionRound() > 0; }));
    EXPECT_EQ(State().GetStake(0, kLetItRideFirstBet).dollars, 10);
    // Round two by item 3214003: the second bet comes back, once.
    ASSERT_TRUE(RunUntil([this] { return HumanToDecide() == 0 && LirState().GetDecisionRound() == 1; }));
    SelectItem(kLetItRideTakeItBackItem);
    SelectItem(kLetItRideTakeItBackItem);
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0) || LirState().GetDecisionRound() > 1; }));
    EXPECT_EQ(State().GetStake(0, kLetItRideSecondBet).dollars, 0);
    EXPECT_EQ(Seat(0)->GetBank(), (bank + Money{10, 0}));
    // Round one of the next hand by item 3214004.
    ASSERT_TRUE(PlayRounds(1, LirPlan(10)));
    ASSERT_TRUE(WaitForHumanToDecide(10));
    SelectItem(kLetItRideLetItRideItem);
    EXPECT_EQ(ActionDialog(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0) || LirState().GetDecisionRound() > 0; }));
    EXPECT_EQ(State().GetStake(0, kLetItRideFirstBet).dollars, 10);
}

TEST_F(LirRoomTest, KeyPRepeatsTheThreeBets) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    // Nothing to repeat yet.
    Key('p');
    EXPECT_FALSE(State().HasMoneyOnTheTable(0));
    ASSERT_TRUE(PlayRounds(1, LirPlan(15)));
    ASSERT_TRUE(WaitForHumanToBet());
    const Money bank = Seat(0)->GetBank();
    Key('p');
    for (int k = 0; k < kLetItRideBetsPerSeat; ++k) EXPECT_EQ(State().GetStake(0, k).dollars, 15) << k;
    EXPECT_EQ(Seat(0)->GetBank(), (bank - Money{45, 0}));
    EXPECT_TRUE(Seat(0)->bHasBet);
    ASSERT_TRUE(PlayRounds(1, LirPlan(15)));
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(LirRoomTest, ATournamentInWhichEverySeatSitsOutEnds) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    EnterTournament();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil(LirPlan(10), [] { return finishedViewingDialog != nullptr; }));
    // From the next hand on no bank at the table covers three minimums.
    for (int s = 0; s < kStudSeats; ++s) Seat(s)->GetCasinoSettings().SetBank(Money{1, 0});
    const int hand = h.Shell().state.tournamentHand;
    // The no-winner message ends unanswered.
    SetMessageBoxStep([] { return false; });
    int deals = 0;
    for (int tick = 0; tick < 100000 && h.Shell().GetNextRoom() == -1 && RoomPtr(); ++tick) {
        if (finishedViewingDialog) Continue();
        if (RoomPtr() && State().GetNumCardsOnTable() > 0) ++deals;
        h.RunTicks(1);
    }
    // The hands were counted and the tournament ended without a winner.
    EXPECT_EQ(deals, 0);
    EXPECT_GT(h.Shell().state.tournamentHand, hand);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kMainNavigationRoom);
}

TEST_F(LirRoomTest, LeavingMidRoundChargesOnlyTheBetsStillOnTheTable) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToDecide(40));
    Key('b');
    ASSERT_TRUE(RunUntil([this] { return LirState().GetDecisionRound() > 0; }));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 920);
    Leave();
    h.RunTicks(1);
    EXPECT_EQ(letItRideRoom, nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 920);
    EXPECT_EQ(Block(0).regularNet, (Money{-80, 0}));
}

// A bank past the ceiling is still paid and charged, and a bank the casino
// replaced mid-round takes the rest of the round with its last net cleared.
TEST_F(LirRoomTest, BanksAtTheCeilingOrReplacedMidRoundStillSettle) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{1000000500, 0});
    Enter();
    ASSERT_TRUE(PlayRounds(3, LirPlan(100)));
    EXPECT_EQ(moneyFaults, 0);

    Seat(0)->GetCasinoSettings().SetBank(Money{5000, 0});
    ASSERT_TRUE(WaitForHumanToDecide(40));
    Seat(0)->SetLastNet(Money{-300, 0});
    Seat(0)->GetCasinoSettings().SetBank(Money{1000, 0});
    Room().SeatBankWasReset(0);
    Money lastNet;
    Seat(0)->GetLastNet(lastNet);
    EXPECT_EQ(lastNet, (Money{0, 0}));
    ledger[0].bankAtDeal = Seat(0)->GetBank();
    ASSERT_TRUE(PlayRounds(1, LirPlan(40)));
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(LirRoomTest, TheSettingsBlockHasTwentyFourBytesAndADamagedOneReadsAsDefaults) {
    EXPECT_EQ(spec_.BlockSize(), 24);
    const StudBlock fresh = Block(0);
    EXPECT_EQ(fresh.options[0], 1);
    EXPECT_EQ(fresh.options[1], 1);
    EXPECT_EQ(fresh.regularNet, (Money{0, 0}));
    EXPECT_EQ(fresh.tournamentNet, (Money{0, 0}));
    // A block cut short: what it lacks reads as the defaults, with one log line.
    const uint8_t shortBlock[6] = {0, 0, 0, 0, 0, 0};
    const StudBlock damaged = ReadStudBlock(spec_, shortBlock, sizeof shortBlock);
    EXPECT_EQ(damaged.options[0], 0);
    EXPECT_EQ(damaged.options[1], 1);
    EXPECT_EQ(damaged.regularNet, (Money{0, 0}));
    EXPECT_TRUE(Logged("letitride block of 6 bytes is short"));

}

}  // namespace
