#include <gtest/gtest.h>

#include "CrapsFlowSupport.h"
#include "casino/money/CasinoPlayer.h"

namespace {

using namespace CrapsBetID;

class CrapsFlow : public CrapsFlowFixture {
protected:
    void FourComputers(int bank = 1000) {
        for (int seat = 0; seat < 4; ++seat) Seat(seat, PLAYER_AI, "Cpu", M(bank));
    }
    void FixDice(int a, int b) {
        hooks.ini["CrapsDie0"] = a;
        hooks.ini["CrapsDie1"] = b;
    }
    Money TableStakes() {
        Money sum{0, 0};
        for (int slot = 0; slot < kCrapsSlots; ++slot)
            for (int seat = 0; seat < 4; ++seat) sum = sum + state.GetBet(slot)->GetStake(seat);
        return sum;
    }
};

TEST_F(CrapsFlow, ComputersBetInTurnAndSettleInReverse) {
    FourComputers();
    FixDice(3, 4);  // a natural: every line bet is decided
    game.StartGame(0);
    ASSERT_TRUE(RunRolls(1));
    for (int seat = 0; seat < 4; ++seat) EXPECT_NE(M(1000), players[seat]->GetBank()) << seat;
    ASSERT_GE(stage.paused.size(), 4u);
    EXPECT_EQ((std::vector<int>{0, 3, 2, 1}), std::vector<int>(stage.paused.begin(), stage.paused.begin() + 4));
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0}), stage.plaques);
    // Seats 2 and 3 play the don't side, which loses on a 7; the losers' chips
    // were swept before the next roll started.
    EXPECT_EQ(Money(0, 0), TableStakes());
    EXPECT_EQ(1, std::count(stage.events.begin(), stage.events.end(), "sweep losers"));
}

TEST_F(CrapsFlow, ChatterOfTheFirstRoll) {
    FourComputers();
    FixDice(2, 2);
    game.StartGame(0);
    ASSERT_TRUE(RunRolls(1));
    // New-shooter banter opens the session, the throw call names no point
    // yet, the number is the come-out four, the puck goes on over it.
    ASSERT_GE(stage.calls.size(), 3u);
    EXPECT_EQ(kCrapsDoNewShooterBanter, stage.calls[0]);
    EXPECT_EQ(kCrapsDoDiceOut, stage.calls[1]);
    EXPECT_EQ(kCrapsDoPointIsFour, stage.calls[2]);
    EXPECT_EQ((std::vector<int>{4}), stage.puck);
    EXPECT_EQ(4, state.point);
    // After each computer's bets a character may speak (event 2) and a
    // going-to-roll line names the roller.
    bool goingToRoll = false;
    for (const ChosenLineInfo& l : stage.lines) goingToRoll |= l.situation == CRAPS_I_AM_GOING_TO_ROLL;
    EXPECT_TRUE(goingToRoll);
}

TEST_F(CrapsFlow, ComeBetsTravelAndDontComeStaysOnTwelve) {
    struct Case {
        int a, b;
        int comeTo;      // come point kind the come stake lands on, -1 none
        bool dontStays;  // the don't come stake stays in its box
    };
    const Case cases[] = {{3, 3, comePoint4 + 2, false}, {6, 6, -1, true}, {4, 5, comePoint4 + 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + c.b);
        players.clear();
        Human(0, M(1000));
        state.Init();
        game.StartGame(0);
        state.point = 10;
        Stake(0, come, M(10));
        Stake(0, dontCome, M(10));
        Current(0).bHasBet = 1;
        state.shooterChosen = 1;
        state.roller = -1;
        FixDice(c.a, c.b);
        ASSERT_TRUE(RunRolls(1));
        EXPECT_EQ(c.comeTo == -1 ? 0 : 10, c.comeTo == -1 ? 0 : Spot(c.comeTo).GetStake(0).dollars);
        EXPECT_FALSE(Spot(come).HasStake(0));
        EXPECT_EQ(c.dontStays, Spot(dontCome).HasStake(0));
        if (c.comeTo != -1) { EXPECT_EQ(10, Spot(c.comeTo).GetInitialBet(0).dollars); }
    }
}

TEST_F(CrapsFlow, HumanGetsTheDialogOrTheOutOfMoneyOffer) {
    struct Case {
        int bank;
        bool stake;
        bool dialog;
    };
    for (const Case& c : {Case{100, false, true}, Case{3, true, true}, Case{3, false, false}}) {
        players.clear();
        Human(0, M(c.bank));
        state.Init();
        stage.bettingDialogs = stage.outOfMoney = 0;
        if (c.stake) Stake(0, passLine, M(5));
        game.started = 1;
        stage.cued = true;
        RunUntilIdle();
        EXPECT_EQ(c.dialog ? 1 : 0, stage.bettingDialogs);
        EXPECT_EQ(c.dialog ? 0 : 1, stage.outOfMoney);
    }
}

TEST_F(CrapsFlow, BrokeComputerIsReplacedBeforeTheThrow) {
    FourComputers();
    players[1]->GetCasinoSettings().SetBank(M(2));
    FixDice(3, 4);
    game.StartGame(0);
    stage.cued = true;
    for (int i = 0; i < 200 && state.diceRolled == 0 && stage.cued; ++i) {
        stage.cued = false;
        game.Tick();
    }
    EXPECT_EQ((std::vector<int>{1}), stage.refills);
}

TEST_F(CrapsFlow, HumanShooterThrowsWithTheArm) {
    Human(0, M(500));
    state.Init();
    state.roller = 0;
    state.shooterChosen = 1;
    Stake(0, passLine, M(5));
    Current(0).bHasBet = 1;
    game.started = 1;
    stage.cued = true;
    RunUntilIdle();
    EXPECT_EQ(1, stage.arms);
    EXPECT_EQ(0, state.rollCount);
}

// The human who accepts the dice from a computer shooter wears the shooter's
// marker through his betting turn.
TEST_F(CrapsFlow, TheMarkerFollowsTheHumanWhoTookTheDice) {
    Human(0, M(500));
    Seat(1, PLAYER_AI, "Ace", M(500));
    state.Init();
    state.roller = state.lastShooter = 1;  // the computer shot last
    hooks.yesNoAnswer = kMessageYes;
    game.started = 1;
    stage.cued = true;
    RunUntilIdle();
    ASSERT_EQ(1, stage.humanWaits);
    EXPECT_EQ(0, state.roller);
    ASSERT_FALSE(stage.markedShooters.empty());
    EXPECT_EQ(0, stage.markedShooters.back());
}

// Chips only move from seat banks to the table and back: whatever the seats
// lose the house wins, and the sum never drifts over a long session.
// A tournament of four hands: each hand ends on a seven-out. The leader's
// winning line comes on the seven-out of the last hand and on no other roll;
// a come-out seven in the last hand does not end it, so it says nothing.
TEST_F(CrapsFlow, AFourHandTournamentEndsOnTheWinnersLine) {
    FourComputers();
    seam.inTournament = true;
    hooks.tournamentLength = 4;
    stage.leader = 2;
    struct Roll {
        int a, b;
    };
    std::vector<Roll> rolls;
    for (int hand = 1; hand <= 4; ++hand) {
        if (hand == 4) rolls.push_back({3, 4});  // a natural
        rolls.push_back({2, 2});                 // the point, four
        rolls.push_back({3, 4});                 // seven-out
    }
    game.StartGame(0);
    for (size_t r = 0; r < rolls.size(); ++r) {
        hooks.tournamentHand = 1 + hooks.tournamentAdvances;
        hooks.tournamentGoesOn = hooks.tournamentHand < hooks.tournamentLength;
        stage.tournamentOver = hooks.tournamentHand >= hooks.tournamentLength;
        FixDice(rolls[r].a, rolls[r].b);
        const size_t before = stage.lines.size();
        ASSERT_TRUE(RunRolls(1)) << r;
        int won = 0;
        for (size_t i = before; i < stage.lines.size(); ++i)
            if (stage.lines[i].situation == GENERIC_I_WON_TOURNAMENT) {
                ++won;
                EXPECT_EQ(2, stage.lines[i].seat);
                EXPECT_EQ(1.0, stage.lines[i].importance);
            }
        const bool last = r + 1 == rolls.size();
        EXPECT_EQ(last ? 1 : 0, won) << "roll " << r;
    }
    EXPECT_EQ(4, hooks.tournamentAdvances);
    EXPECT_FALSE(hooks.tournamentGoesOn);
}

TEST_F(CrapsFlow, ThousandRollsKeepTheMoney) {
    FourComputers(5000);
    auto total = [&] {
        Money sum = TableStakes();
        for (auto& p : players) {
            sum = sum + p->GetBank();
            Money n;
            p->GetNet(n);
            sum = sum - n;
        }
        return sum;
    };
    const Money start = total();
    game.StartGame(0);
    ASSERT_TRUE(RunRolls(1000));
    // A newcomer brings his own bank into the seat; the one he replaces
    // leaves with his.
    EXPECT_EQ(start + M(1000 * static_cast<int>(stage.refills.size())) - stage.leftWith, total());
    EXPECT_EQ(1000, hooks.diceRolls);
}

}  // namespace
