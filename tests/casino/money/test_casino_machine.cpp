#include <gtest/gtest.h>

#include "CasinoTestSupport.h"
#include "casino/money/CasinoMachineState.h"
#include "casino/money/CreditLevels.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/ProfileNotices.h"

namespace {

class TestMachine : public CasinoMachineState {
public:
    int max = 5;
    int GetMaxCreditsCanBetForThisMachine() override { return max; }
};

// A machine whose play can be decided: finishing it pays `win` credits.
class DecidingMachine : public TestMachine {
public:
    bool decided = false;
    int win = 0;
    int finished = 0;
    MachineRoundPhase GetRoundPhase() override {
        return decided ? MachineRoundPhase::OutcomeDecided : CasinoMachineState::GetRoundPhase();
    }

protected:
    void FinishDecidedRound() override {
        ++finished;
        creditsBet = 0;
        decided = false;
        SetCredits(static_cast<int64_t>(credits) + win);
    }
};

class CasinoMachineTest : public CasinoFixture {
protected:
    // Seat 0 at a machine of that denomination index.
    CasinoPlayer& AtMachine(int denomination, Money bank) {
        seam.machineValue = denomination;
        return Seat(0, PLAYER_AI, "Vic", bank);
    }
    TestMachine machine;
};

TEST_F(CasinoMachineTest, Conversions) {
    struct Case { int index; int cents; int dollars; } table[] = {
        {0, 5, 0}, {1, 10, 0}, {2, 25, 0}, {3, 100, 1}, {4, 500, 5}, {5, 1000, 10}, {6, 2500, 25},
        {7, 5000, 50}, {8, 10000, 100}, {9, 25000, 250}, {10, 50000, 500}, {11, 100000, 1000}, {12, 0, 0}, {-1, 0, 0},
    };
    for (Case c : table) {
        seam.machineValue = c.index;
        EXPECT_EQ(machine.GetCentValueOfOneCredit(), c.cents) << c.index;
        EXPECT_EQ(machine.GetDollarValueOfOneCredit(), c.dollars) << c.index;
    }
    seam.machineValue = 5;
    EXPECT_EQ(machine.GetMoneyFromCredits(3), M(30));
    EXPECT_EQ(machine.GetCreditsFromMoney(M(25)), 2);
    seam.machineValue = 0;
    EXPECT_EQ(machine.GetMoneyFromCredits(7), M(0, 35));
    EXPECT_EQ(machine.GetCreditsFromMoney(M(50000000)), 1000000000);  // no overflow
    EXPECT_EQ(machine.GetCreditsFromMoney(M(1000000000)), 2147483647);  // saturated
    seam.machineValue = 12;
    EXPECT_EQ(machine.GetCreditsFromMoney(M(10)), 0);
}

TEST_F(CasinoMachineTest, MeterOverflowGoesToTheBankAndTheNet) {
    CasinoPlayer& p = AtMachine(3, M(1));
    machine.SetCredits(1000250);
    EXPECT_EQ(machine.GetCredits(), 999999);
    EXPECT_EQ(p.GetBank(), M(252));
    EXPECT_EQ(p.net, M(251));
}

TEST_F(CasinoMachineTest, AddCreditsBuysWhatTheBankCovers) {
    CasinoPlayer& p = AtMachine(2, M(10, 10));
    EXPECT_EQ(machine.AddCredits(100), M(10));
    EXPECT_EQ(machine.GetCredits(), 40);
    EXPECT_EQ(p.GetBank(), M(0, 10));
    EXPECT_EQ(p.net, M(-10));

    seam.machineValue = 3;
    p.SetBank(M(10000));
    machine.SetCredits(999800);
    EXPECT_EQ(machine.AddCredits(500), M(199));
    EXPECT_EQ(machine.GetCredits(), 999999);
    EXPECT_EQ(machine.AddCredits(500), M(0));
    EXPECT_EQ(p.GetBank(), M(10000 - 199));
}

TEST_F(CasinoMachineTest, CashOutKeepsTheBetAndWhatAFullBankCannotTake) {
    CasinoPlayer& p = AtMachine(3, M(100));
    machine.SetCredits(40);
    machine.BetOne();
    machine.CashOut();
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(machine.GetCreditsBet(), 1);
    EXPECT_EQ(p.GetBank(), M(139));
    EXPECT_EQ(machine.GetTotalMoneyInMachine(), M(1));

    p.SetBank(M(999999990, 50));
    machine.SetCredits(25);
    machine.CashOut();
    EXPECT_EQ(p.GetBank(), M(999999999, 50));
    EXPECT_EQ(machine.GetCredits(), 16);  // not lost: still on the meter
}

// A win past a full meter while the bank sits at its ceiling is kept owed
// and paid once the bank has room for it,
// at the latest at cash-out; a kill gives it back with the meter.
TEST_F(CasinoMachineTest, CreditsNeitherMeterNorBankTakeAreOwedThenPaid) {
    CasinoPlayer& p = AtMachine(3, M(999999990));
    machine.SetCredits(999999 + 25);  // the bank takes 10, 15 are owed
    EXPECT_EQ(p.GetBank(), M(1000000000));
    EXPECT_EQ(machine.GetCredits(), 999999);
    EXPECT_EQ(machine.GetOwedCredits(), 15);
    EXPECT_EQ(machine.GetTotalMoneyInMachine(), M(999999 + 15));

    p.SetBank(M(999999995));
    machine.SetCredits(999998);  // any meter change pays what the bank now takes
    EXPECT_EQ(machine.GetOwedCredits(), 10);
    EXPECT_EQ(p.GetBank(), M(1000000000));

    p.SetBank(M(500));
    machine.CashOut();  // the owed credits and the meter, once
    EXPECT_EQ(machine.GetOwedCredits(), 0);
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(p.GetBank(), M(500 + 10 + 999998));
    machine.CashOut();
    EXPECT_EQ(p.GetBank(), M(500 + 10 + 999998));
}

// Leaving with credits a bank at its ceiling cannot take: they are held for
// the bank's owner (in the profile's money-on-the-table record), the meter
// is left empty, and the next cash-out, when the bank has room, pays them.
TEST_F(CasinoMachineTest, LeavingAtTheCeilingHoldsWhatTheBankCannotTakeUntilItCan) {
    CasinoPlayer& p = AtMachine(3, M(999999990, 50));
    machine.SetCredits(999999 + 25);  // the bank takes 9, 16 are owed
    machine.BetOne();                 // no outcome: back to the meter
    machine.LeaveMachine();
    EXPECT_EQ(p.GetBank(), M(999999999, 50));
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(machine.GetOwedCredits(), 0);
    EXPECT_EQ(machine.GetTotalMoneyInMachine(), M(0));
    EXPECT_EQ(p.GetHeldCents(), (999999 + 25 - 9) * 100LL);
    EXPECT_EQ(p.GetTableStake().Cents(), p.GetHeldCents());

    // Paid only whole: a part would fill the bank to its ceiling.
    p.SetBank(M(999000000));
    machine.CashOut();
    EXPECT_EQ(p.GetBank(), M(999000000));
    EXPECT_EQ(p.GetHeldCents(), (999999 + 25 - 9) * 100LL);
    p.SetBank(M(5000));
    TestMachine other;
    other.CashOut();  // an empty meter still pays what is held
    EXPECT_EQ(p.GetBank(), M(5000 + 999999 + 25 - 9));
    EXPECT_EQ(p.GetHeldCents(), 0);
    EXPECT_FALSE(p.GetTableStake().Any());
    // The player was told once; the notice is this test's, not the next one's.
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    ResetProfileNoticesForTests();
}

// No more is held than the profile's record keeps (all an empty bank could
// ever take): what is held comes back whole from the file, and the rest is
// told, never cut from the record unseen.
TEST_F(CasinoMachineTest, NoMoreIsHeldThanTheRecordKeeps) {
    ResetProfileNoticesForTests();
    CasinoPlayer& p = Human(0, M(999999999, 50));
    std::string logged;
    SetDebugStringSink([&](const char* line) { logged += line; });
    p.HoldForBank(M(600000000));
    p.HoldForBank(M(600000000));
    SetDebugStringSink(nullptr);
    EXPECT_EQ(p.GetHeldCents(), kMostHeldCents);
    EXPECT_EQ(p.GetTableStake().Cents(), kMostHeldCents);
    CasinoPlayer stored;
    ASSERT_TRUE(stored.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(stored.GetHeldCents(), kMostHeldCents);
    // Told of the hold once, and of what was not kept.
    EXPECT_EQ(PendingProfileNotices().size(), 2u);
    char lost[24];
    MoneyToString(M(200000000), lost, true, true, false);
    EXPECT_NE(logged.find(std::string(lost) + " of Kim's money could not be held"), std::string::npos) << logged;
    ResetProfileNoticesForTests();
}

TEST_F(CasinoMachineTest, BetOneTestsTheBankInCents) {
    CasinoPlayer& p = AtMachine(2, M(0, 49));
    machine.SetNumBets(2);
    EXPECT_FALSE(machine.BetOne());  // 2 x 25 cents
    EXPECT_EQ(machine.GetCreditsBet(), 0);
    EXPECT_EQ(p.GetBank(), M(0, 49));
    p.SetBank(M(0, 50));
    EXPECT_TRUE(machine.BetOne());
    EXPECT_EQ(machine.GetCreditsBet(), 1);
    EXPECT_EQ(p.GetBank(), M(0));
    machine.SetCredits(3);
    EXPECT_TRUE(machine.BetOne());  // from the meter
    EXPECT_EQ(machine.GetCredits(), 2);
}

TEST_F(CasinoMachineTest, BetMaxFromTheMeterThenTheBank) {
    CasinoPlayer& p = AtMachine(3, M(1, 50));
    machine.SetCredits(3);
    machine.BetMax();
    EXPECT_EQ(machine.GetCreditsBet(), 4);
    EXPECT_EQ(p.GetBank(), M(0, 50));
    EXPECT_EQ(machine.GetCredits(), 0);

    TestMachine full;
    p.SetBank(M(10));
    full.SetCredits(2);
    full.BetMax();
    EXPECT_EQ(full.GetCreditsBet(), 5);
    EXPECT_EQ(p.GetBank(), M(7));
}

TEST_F(CasinoMachineTest, MultipleBetsRefuseWhatTheBankCannotCover) {
    CasinoPlayer& p = AtMachine(3, M(5));
    machine.SetNumBets(10);
    machine.SetCredits(4);
    EXPECT_FALSE(machine.BetOneCreditOnMultipleBets());
    EXPECT_EQ(machine.GetCredits(), 4);
    EXPECT_EQ(p.GetBank(), M(5));
    EXPECT_EQ(machine.GetCreditsBet(), 0);

    p.SetBank(M(100));
    machine.BetMaxCreditsOnMultipleBets();
    EXPECT_EQ(machine.GetCreditsBet(), 5);
    EXPECT_EQ(p.GetBank(), M(100 - 6 - 40));
    EXPECT_EQ(machine.GetCredits(), 0);
}

TEST_F(CasinoMachineTest, LeavingReturnsAnUndecidedBetAndFinishesADecidedPlay) {
    CasinoPlayer& p = AtMachine(3, M(100));
    DecidingMachine m;
    m.SetNumBets(3);
    m.SetCredits(20);
    m.BetOneCreditOnMultipleBets();
    m.BetOneCreditOnMultipleBets();
    EXPECT_EQ(m.GetRoundPhase(), MachineRoundPhase::BetWithoutOutcome);
    EXPECT_EQ(m.GetTotalMoneyInMachine(), M(20));  // 14 on the meter, 2 on each of 3 bets
    m.SettleRoundForLeaving();  // 2 credits on each of 3 bets come back
    EXPECT_EQ(m.GetCredits(), 20);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_EQ(m.finished, 0);

    m.BetOneCreditOnMultipleBets();
    m.decided = true;
    m.win = 12;
    m.LeaveMachine();  // the play is paid, then the meter cashed out
    EXPECT_EQ(m.finished, 1);
    EXPECT_EQ(m.GetCredits(), 0);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_EQ(p.GetBank(), M(100 + 17 + 12));

    m.LeaveMachine();  // nothing bet: nothing moves
    EXPECT_EQ(p.GetBank(), M(129));
}

TEST_F(CasinoMachineTest, ADecidedPlayTheMachineCannotFinishGivesItsBetBack) {
    AtMachine(3, M(100));
    struct Stuck : TestMachine {
        MachineRoundPhase GetRoundPhase() override { return MachineRoundPhase::OutcomeDecided; }
    } m;
    m.SetCredits(4);
    m.BetOne();
    m.SettleRoundForLeaving();
    EXPECT_EQ(m.GetCredits(), 4);
    EXPECT_EQ(m.GetCreditsBet(), 0);
}

TEST_F(CasinoMachineTest, WithoutASeatZeroPlayerNothingMoves) {
    seam.machineValue = 3;
    EXPECT_EQ(machine.AddToPlayersBank(M(5)), M(0));
    EXPECT_EQ(machine.AddCredits(5), M(0));
}

}  // namespace
