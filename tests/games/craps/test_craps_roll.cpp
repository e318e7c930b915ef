/*
 * Checks the craps rules without a room: how a throw decides a bet, what the win pays, how the
 * dice are thrown, how the point moves and who shoots next. A second, hand-written decision
 * function is compared with the state's own over the kinds, points and throws. The fixtures share
 * one state, on which a test sets the point, the dice and the stakes before it asks for a decision
 * or a payout. Stakes and the point stay until a test changes them, so later lines in a test often
 * build on earlier ones.
 */
#include <gtest/gtest.h>

#include "CrapsTestSupport.h"

namespace {

using namespace CrapsBetID;

// An independent statement of each bet's decision, by what it stands on.
int ReferenceCrapsDecision(int id, int point, int a, int b, bool working) {
    // Returns 1 for a win, 0 for a loss, -1 for no decision and 3 for a returned stake. The caller
    // compares these raw numbers with the state's answer, so they must stay equal to the codes it
    // uses. A point of 0 means a come-out throw.
    const int t = a + b;
    const bool co = point == 0;
    const int W = 1, L = 0, N = -1, R = 3;
    const int nums[6] = {4, 5, 6, 8, 9, 10};
    // The right side wins on its number and loses on seven; the wrong side below mirrors it. No
    // caller passes 7 as the number, so the order of the two checks does not matter.
    auto rightNumber = [&](int n) { return t == n ? W : t == 7 ? L : N; };
    auto wrongNumber = [&](int n) { return t == 7 ? W : t == n ? L : N; };
    if (id == 0) {
        if (co) return (t == 7 || t == 11) ? W : (t == 2 || t == 3 || t == 12) ? L : N;
        return rightNumber(point);
    }
    if (id == 1) return co ? N : rightNumber(point);
    if (id == 2) {
        // A come-out 12 is missing from both lists, so it decides nothing here, while the same
        // throw loses for id 0.
        if (co) return (t == 2 || t == 3) ? W : (t == 7 || t == 11) ? L : N;
        return wrongNumber(point);
    }
    if (id == 3) return co ? N : wrongNumber(point);
    if (id == 4) return co ? N : (t == 7 || t == 11) ? W : (t == 2 || t == 3 || t == 12) ? L : N;
    if (id == 5) return co ? N : (t == 2 || t == 3) ? W : (t == 7 || t == 11) ? L : N;
    if (id == 6) return rightNumber(6);
    if (id == 7) return rightNumber(8);
    if (id >= 8 && id <= 11) {
        // Ids 8 to 11 stand for 4, 6, 8 and 10. Id 9 gives 4 + 2 * 1 = 6: it wins on 3+3, loses on
        // 4+2 or any seven, and otherwise waits.
        const int n = 4 + 2 * (id - 8);
        if (t == 7) return L;
        if (t != n) return N;
        return a == b ? W : L;
    }
    // Short rows are filled up with zeros, which the loop skips. These bets live for one throw, so
    // a total outside the row loses instead of waiting.
    const int oneRollWins[7][5] = {{2}, {3}, {11}, {12}, {7}, {2, 3, 12}, {2, 3, 11, 12}};
    if (id >= 12 && id <= 18) {
        for (int w : oneRollWins[id - 12])
            if (w && w == t) return W;
        return L;
    }
    if (id == 61) return (t == 5 || t == 6 || t == 7 || t == 8) ? L : W;
    // Ids 19 to 60 are seven blocks of six, one id per number. Id 33 gives 14 / 6 = 2 and 14 % 6 =
    // 2, the third block and the number 6. Id 61 has to be handled before this line because it
    // belongs to no block.
    const int family = (id - 19) % 6;
    const int n = nums[family];
    switch ((id - 19) / 6) {
    case 0: return rightNumber(n);                                                         // come points
    // On a come-out the odds are off unless bets are working, so a throw that would settle them
    // hands the stake back. With odds on 5, a come-out 7 or 5 returns them and a 6 still decides
    // nothing.
    case 1: return co && !working && (t == n || t == 7) ? R : rightNumber(n);               // come odds
    case 2: return wrongNumber(n);                                                         // don't come points
    case 3: return co && !working && (t == n || t == 7) ? R : wrongNumber(n);               // don't come odds
    // Place bets sleep through a come-out, so even a seven leaves them standing. The buy and lay
    // cases below have no such check and are decided on any throw.
    case 4: return co && !working ? N : rightNumber(n);                                    // place
    case 5: return rightNumber(n);                                                         // buy
    case 6: return wrongNumber(n);                                                         // lay
    }
    // Matches none of the four codes above, so an id beyond the seven blocks cannot pass the
    // comparison unnoticed.
    return -99;
}

class CrapsRoll : public CrapsFixture {};

TEST_F(CrapsRoll, EveryKindEveryRollEveryPoint) {
    for (bool working : {false, true}) {
        AllBetsWorking(working);
        for (int point : {0, 4, 5, 6, 8, 9, 10}) {
            state.point = point;
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b) {
                    Dice(a, b);
                    for (int id = 0; id < kCrapsBetKinds; ++id)
                        ASSERT_EQ(ReferenceCrapsDecision(id, point, a, b, working), state.ResolveBet(id))
                            << "bet " << id << " point " << point << " dice " << a << "+" << b << " working "
                            << working;
                }
        }
    }
    // Ids just past either end must give no decision rather than read outside the bets.
    EXPECT_EQ(kCrapsNoDecision, state.ResolveBet(62));
    EXPECT_EQ(kCrapsNoDecision, state.ResolveBet(-1));
}

TEST_F(CrapsRoll, PayRatiosByPointAndRoll) {
    struct Case {
        int id, point, total, num, den;
    } cases[] = {
        {passOdds, 4, 4, 2, 1},     {passOdds, 10, 10, 2, 1},    {passOdds, 5, 5, 3, 2},   {passOdds, 9, 9, 3, 2},
        {passOdds, 6, 6, 6, 5},     {passOdds, 8, 8, 6, 5},      {dontPassOdds, 4, 7, 1, 2},
        {dontPassOdds, 9, 7, 2, 3}, {dontPassOdds, 6, 7, 5, 6},  {horn, 0, 2, 30, 1},     {horn, 0, 12, 30, 1},
        {horn, 0, 3, 15, 1},        {horn, 0, 11, 15, 1},        {field, 0, 2, 2, 1},     {field, 0, 12, 2, 1},
        {field, 0, 9, 1, 1},        {place4 + 2, 0, 6, 7, 6},    {place4, 0, 4, 9, 5},    {lay4 + 1, 0, 7, 2, 3},
        {hard4 + 1, 0, 6, 9, 1},    {two, 0, 2, 30, 1},          {anySeven, 0, 7, 4, 1},  {anyCraps, 0, 3, 7, 1},
    };
    for (const Case& c : cases) {
        state.point = c.point;
        // Splits the total as evenly as it goes: 7 becomes 3+4, and an even total becomes a pair.
        // The hard 6 case depends on this, since its 6 has to be 3+3.
        Dice(c.total / 2, c.total - c.total / 2);
        EXPECT_EQ(c.num, state.GetNumerator(c.id)) << c.id << " " << c.point << " " << c.total;
        EXPECT_EQ(c.den, state.GetDenominator(c.id)) << c.id << " " << c.point << " " << c.total;
    }
}

// Settles one bet of seat 0 and reports the bank after it.
class CrapsPayout : public CrapsFixture {
protected:
    // Point and dice must be set before the decision is asked for, because it is made from them.
    // The bank is not charged for the stake, so a lost $10 leaves 1000 at 1000. Nothing is cleared
    // afterwards, hence the clearing between cases that use the same bet.
    Money Settle(int id, Money stake, int point, int a, int b) {
        state.point = point;
        Dice(a, b);
        Stake(0, id, stake);
        Spot(id).Payout(0, state.ResolveBet(id));
        return kim->GetBank();
    }
    void SetUp() override {
        CrapsFixture::SetUp();
        kim = &Human(0, M(1000));
    }
    CasinoPlayer* kim = nullptr;
};

TEST_F(CrapsPayout, HornOnTwelveReturnsThirtyOne) {
    // One of the four dollars rides on the twelve: it wins $30 and comes back itself, making $31.
    // The other three are lost, so the net is 31 - 4 = 27.
    EXPECT_EQ(M(1031), Settle(horn, M(4), 0, 6, 6));
    EXPECT_EQ(M(31), Spot(horn).GetStake(0));
    EXPECT_EQ(kCrapsWin, Spot(horn).result);
    Money net;
    kim->GetLastNet(net);
    EXPECT_EQ(M(27), net);  // $31 back for $4 staked
}

TEST_F(CrapsPayout, ExactRatioWins) {
    // Only the $7 win reaches the bank, because the $6 stake remains on the table.
    EXPECT_EQ(M(1007), Settle(place4 + 2, M(6), 6, 4, 2));
    EXPECT_EQ(M(6), Spot(place4 + 2).GetStake(0));  // stays up
    state.ClearAllBets(0);
    kim->SetBank(M(1000));
    // $5 at 7:6 is 5.8333, and the expected win is 5.84: a broken cent goes up to the next one.
    // The $66 case below divides evenly and must not gain a cent.
    EXPECT_EQ(M(1005, 84), Settle(place4 + 2, M(5), 6, 4, 2));
    state.ClearAllBets(0);
    kim->SetBank(M(1000));
    EXPECT_EQ(M(1077), Settle(place4 + 2, M(66), 6, 4, 2));  // 7:6 of $66, not $77.01
    state.ClearAllBets(0);
    kim->SetBank(M(1000));
    // Unlike the place bet, winning odds come down: the $10 stake returns together with $12 at
    // 6:5.
    EXPECT_EQ(M(1000 + 10 + 12), Settle(passOdds, M(10), 6, 3, 3));
    state.ClearAllBets(0);
    kim->SetBank(M(0));
    EXPECT_EQ(M(30), Settle(field, M(10), 0, 1, 1));  // 2:1 on a two
}

TEST_F(CrapsPayout, LossesReturnsAndNoDecision) {
    EXPECT_EQ(M(1000), Settle(passLine, M(10), 0, 6, 6));
    EXPECT_EQ(kCrapsLose, Spot(passLine).result);
    EXPECT_EQ(M(10), Spot(passLine).GetStake(0));  // swept later
    Money net;
    kim->GetLastNet(net);
    EXPECT_EQ(M(-10), net);
    EXPECT_EQ(-1, kim->streak);
    // A come-out seven returns the odds on 5, so the bank gains exactly the $10 stake. The next
    // bet has no decision and leaves the bank at 1010.
    EXPECT_EQ(M(1010), Settle(comeOdds4 + 1, M(10), 0, 3, 4));
    EXPECT_EQ(kCrapsReturned, Spot(comeOdds4 + 1).result);
    EXPECT_EQ(M(1010), Settle(dontPass, M(10), 0, 6, 6));
    EXPECT_EQ(kCrapsNoDecision, Spot(dontPass).result);
    // Three payouts leave three markers; the one with no decision is recorded too.
    ASSERT_EQ(3u, hooks.markers.size());
    EXPECT_EQ(2, hooks.markers[2].slot);
    EXPECT_EQ(kCrapsNoDecision, hooks.markers[2].code);
}

TEST_F(CrapsPayout, StreaksTurnOnAWinOrALoss) {
    // A win after three losses starts again at 1 instead of counting up to -2, and a loss after
    // two wins goes straight to -1.
    kim->streak = -3;
    Settle(field, M(5), 0, 1, 2);
    EXPECT_EQ(1, kim->streak);
    Settle(anySeven, M(5), 0, 3, 4);
    EXPECT_EQ(2, kim->streak);
    Settle(two, M(5), 0, 3, 4);
    EXPECT_EQ(-1, kim->streak);
}

TEST_F(CrapsPayout, WinsAreCutToABillion) {
    kim->SetBank(M(0));
    Settle(two, M(50000000), 0, 1, 1);  // 30:1 would be $1.5 billion
    // Stake and win together would be $1.55 billion; the limit applies to that sum, not to the win
    // alone.
    EXPECT_EQ(M(1000000000), Spot(two).GetStake(0));
    state.ClearAllBets(0);
    kim->SetBank(M(0));
    // The huge win's net is wiped so that the 400 checked below can come only from this bet: $100
    // at 4:1 returns $500.
    kim->SetLastNet(M(0));
    Settle(anySeven, M(100), 0, 3, 4);
    EXPECT_EQ(M(500), kim->GetBank());
    Money net;
    kim->GetLastNet(net);
    EXPECT_EQ(M(400), net);
}

TEST_F(CrapsPayout, CasesFromTheTable) {
    // Point 6 made the hard way.
    state.point = 6;
    Dice(3, 3);
    EXPECT_EQ(kCrapsWin, state.ResolveBet(hard4 + 1));
    EXPECT_EQ(kCrapsWin, state.ResolveBet(big6));
    EXPECT_EQ(kCrapsLose, state.ResolveBet(dontPass));
    Dice(4, 2);
    EXPECT_EQ(kCrapsLose, state.ResolveBet(hard4 + 1));
    // Come-out 5: place 5 waits, buy 5 wins 3:2.
    state.point = 0;
    Dice(1, 4);
    EXPECT_EQ(kCrapsNoDecision, state.ResolveBet(place4 + 1));
    // The bet pays although no point is set: $10 stake plus $15.
    EXPECT_EQ(M(1025), Settle(buy4 + 1, M(10), 0, 1, 4));
    // Come-out 7 with come point 5 and its odds; with all bets working the odds lose.
    Dice(3, 4);
    EXPECT_EQ(kCrapsLose, state.ResolveBet(comePoint4 + 1));
    EXPECT_EQ(kCrapsReturned, state.ResolveBet(comeOdds4 + 1));
    AllBetsWorking(true);
    EXPECT_EQ(kCrapsLose, state.ResolveBet(comeOdds4 + 1));
}

TEST_F(CrapsRoll, DiceAndFixedDice) {
    // The fixed seed makes the run repeatable. A total of 2 or 12 comes up once in 36 throws,
    // about 11 times in 400, so each total can be expected to appear.
    TheRandomGenerator().Seed(7);
    int seen[13] = {};
    for (int i = 0; i < 400; ++i) {
        state.SetupDieValues();
        ASSERT_GE(state.die0, 1);
        ASSERT_LE(state.die0, 6);
        ASSERT_GE(state.die1, 1);
        ASSERT_LE(state.die1, 6);
        ++seen[state.GetDiceCount()];
    }
    for (int t = 2; t <= 12; ++t) EXPECT_GT(seen[t], 0) << t;
    // With both settings in range the throw is fixed at 3+4. The roll counter and the hook count
    // every throw, while diceRolled is a flag that stays at 1.
    hooks.ini["CrapsDie0"] = 3;
    hooks.ini["CrapsDie1"] = 4;
    for (int i = 0; i < 20; ++i) {
        state.RollTheDice();
        EXPECT_EQ(7, state.GetDiceCount());
    }
    EXPECT_EQ(20, state.rollCount);
    EXPECT_EQ(20, hooks.diceRolls);
    EXPECT_EQ(1, state.diceRolled);
    EXPECT_EQ(101016, seam.sounds.back());
    // Settings outside 1 to 6 must never show up on the dice.
    hooks.ini["CrapsDie0"] = 7;
    hooks.ini["CrapsDie1"] = -2;
    for (int i = 0; i < 50; ++i) {
        state.SetupDieValues();
        ASSERT_GE(state.die0, 1);
        ASSERT_LE(state.die0, 6);
        ASSERT_GE(state.die1, 1);
        ASSERT_LE(state.die1, 6);
    }
}

TEST_F(CrapsRoll, DiceCountAndHardWay) {
    Dice(3, 3);
    EXPECT_EQ(6, state.GetDiceCount());
    EXPECT_TRUE(state.IsHardWay());
    Dice(2, 4);
    EXPECT_EQ(6, state.GetDiceCount());
    EXPECT_FALSE(state.IsHardWay());
}

TEST_F(CrapsRoll, PointCountersAndTournamentHand) {
    CrapsGame game(state);
    // The steps form one continuous hand, so their order matters. An outcome is kept until another
    // throw decides something: after the point is made it stays 1 while 9 is set, and only the
    // seven-out changes it to 2.
    struct Step {
        int a, b;
        int wantPoint, wantStreak, wantOutcome, wantChosen;
    } steps[] = {
        {3, 4, 0, 1, 4, 1},  // natural
        {1, 1, 0, 0, 3, 1},  // craps
        {2, 2, 4, 0, 3, 1},  // point 4 set
        {5, 6, 4, 0, 3, 1},  // nothing
        {2, 2, 0, 1, 1, 1},  // point made
        {4, 5, 9, 1, 1, 1},
        {3, 4, 0, 0, 2, 0},  // seven-out
    };
    state.shooterChosen = 1;
    seam.inTournament = true;
    for (const Step& s : steps) {
        Dice(s.a, s.b);
        game.TryToSetPoint();
        EXPECT_EQ(s.wantPoint, state.point) << s.a << "+" << s.b;
        EXPECT_EQ(s.wantStreak, state.shooterStreak) << s.a << "+" << s.b;
        EXPECT_EQ(s.wantOutcome, state.lastOutcome) << s.a << "+" << s.b;
        EXPECT_EQ(s.wantChosen, state.shooterChosen) << s.a << "+" << s.b;
    }
    // Of the seven throws only one moves the tournament on, and only the seven-out gives up the
    // shooter.
    EXPECT_EQ(1, hooks.tournamentAdvances);
    // These are the totals of the five throws that set no point; the throws that set 4 and 9 are
    // absent.
    EXPECT_EQ((std::vector<int>{7, 2, 11, 4, 7}), hooks.puckMoves);
    EXPECT_EQ(7, hooks.highlightRemovals);
}

TEST_F(CrapsRoll, ShooterOrderAndRightBettors) {
    TestCasinoPlayer& kim = Human(0, M(1000));
    TestCasinoPlayer& b3 = Seat(3, PLAYER_AI, "Dee", M(1000));
    TestCasinoPlayer& b2 = Seat(2, PLAYER_AI, "Cal", M(1000));
    TestCasinoPlayer& b1 = Seat(1, PLAYER_AI, "Bo", M(1000));
    b3.SetCharacterNumber(static_cast<CIDEnum>(22));
    b2.SetCharacterNumber(static_cast<CIDEnum>(21));
    b1.SetCharacterNumber(static_cast<CIDEnum>(19));
    // After seat 1 comes seat 0: the human is asked and says no, 3 and 2 are
    // wrong bettors, 1 shoots.
    state.lastShooter = 1;
    state.SetNextPlayerToRollTheDice();
    EXPECT_EQ(1, state.roller);
    EXPECT_EQ(1, state.lastShooter);
    ASSERT_EQ(1u, hooks.questions.size());
    EXPECT_EQ(1, state.shooterChosen);
    state.SetNextPlayerToRollTheDice();  // chosen already
    EXPECT_EQ(1u, hooks.questions.size());
    // The human says yes.
    state.shooterChosen = 0;
    hooks.yesNoAnswer = kMessageYes;
    state.SetNextPlayerToRollTheDice();
    EXPECT_EQ(0, state.roller);
    EXPECT_EQ(0, state.rollCount);
    // Nobody right: the house throws.
    b1.SetCharacterNumber(static_cast<CIDEnum>(22));
    hooks.yesNoAnswer = kMessageNo;
    state.shooterChosen = 0;
    state.SetNextPlayerToRollTheDice();
    EXPECT_EQ(-1, state.roller);
    // The house counts as a chosen shooter, so the search is not repeated for it.
    EXPECT_EQ(1, state.shooterChosen);
    // Auto roll: the house, no questions.
    const size_t asked = hooks.questions.size();
    state.SetUseAutoRoll(true);
    state.shooterChosen = 0;
    state.SetNextPlayerToRollTheDice();
    EXPECT_EQ(-1, state.roller);
    EXPECT_EQ(asked, hooks.questions.size());
    // A human is a right bettor without don't and lay bets.
    EXPECT_TRUE(state.IsRightBettor(0));
    // A single lay bet is enough to make the human a wrong bettor.
    Stake(0, lay4 + 5, M(5));
    EXPECT_FALSE(state.IsRightBettor(0));
    (void)kim;
}

TEST_F(CrapsRoll, ShooterSkipsSeatsOutOfTheGame) {
    Human(0, M(1000));
    TestCasinoPlayer& b2 = Seat(2, PLAYER_AI, "Cal", M(1000));
    b2.SetCharacterNumber(static_cast<CIDEnum>(24));
    hooks.inGame[1] = hooks.inGame[3] = false;
    state.lastShooter = 0;  // next in order: 3 (out), 2
    state.SetNextPlayerToRollTheDice();
    EXPECT_EQ(2, state.roller);
    // Seat 2 takes the dice before the order reaches the human in seat 0, so no question comes up.
    EXPECT_TRUE(hooks.questions.empty());
}

TEST_F(CrapsRoll, OneRollWinnerTests) {
    Human(0, M(1000));
    struct Case {
        int id;
        bool (CrapsState::*test)();
        int winningTotals[4];
    } cases[] = {
        {eleven, &CrapsState::AnyElevenWinner, {11}},
        {two, &CrapsState::AnyCrapsTwoWinner, {2}},
        {three, &CrapsState::AnyCrapsThreeWinner, {3}},
        {twelve, &CrapsState::AnyCrapsTwelveWinner, {12}},
        {anySeven, &CrapsState::AnyBigRedWinner, {7}},
        {horn, &CrapsState::AnyHornBetWinner, {2, 3, 11, 12}},
        {big6, &CrapsState::AnyBigSixWinner, {6}},
        {big8, &CrapsState::AnyBigEightWinner, {8}},
    };
    for (const Case& c : cases) {
        // Each test needs both a stake and a winning total, so the same 36 throws are run without
        // the bet, when the answer must always be false.
        for (bool held : {false, true}) {
            state.ClearAllBets(0);
            if (held) Stake(0, c.id, M(5));
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b) {
                    Dice(a, b);
                    bool wins = false;
                    // Unused places in winningTotals are 0 and are skipped.
                    for (int t : c.winningTotals) wins = wins || (t && t == a + b);
                    EXPECT_EQ(held && wins, (state.*c.test)()) << c.id << " " << a << "+" << b;
                }
        }
    }
}

TEST_F(CrapsRoll, TableWinnerTests) {
    Human(0, M(1000));
    Human(1, M(1000), "Lee");
    Stake(0, comePoint4 + 2, M(5));
    Dice(2, 4);
    // The singular test means exactly one winner at the table, the plural one more than one; a
    // second seat's bet on the same number flips both.
    EXPECT_TRUE(state.AnyComeNumberWinner());
    EXPECT_FALSE(state.AnyComeNumberWinners());
    Stake(1, comePoint4 + 2, M(5));
    EXPECT_FALSE(state.AnyComeNumberWinner());
    EXPECT_TRUE(state.AnyComeNumberWinners());
    EXPECT_TRUE(state.AnyRightNumberBets());

    state.ClearAllBets(0);
    state.ClearAllBets(1);
    state.point = 8;
    Dice(3, 4);
    Stake(0, dontComePoint4, M(5));
    EXPECT_TRUE(state.AnyDontComeNumberWinner());
    Stake(1, dontComePoint4 + 5, M(5));
    EXPECT_FALSE(state.AnyDontComeNumberWinner());
    EXPECT_TRUE(state.AnyDontComeNumberWinners());
    EXPECT_TRUE(state.AnyWrongSevenWinner());
    // One bet on the right side, from either seat, silences the wrong bettors' seven even though
    // their own bets still win.
    Stake(1, place4, M(5));
    EXPECT_FALSE(state.AnyWrongSevenWinner());
    Stake(0, lay4, M(5));
    EXPECT_TRUE(state.AnyLayBetWinner());
    Stake(0, dontPass, M(5));
    EXPECT_TRUE(state.AnyDontPassWinner());
    EXPECT_FALSE(state.AnyPassLineWinner());
    // An 8 makes the point but leaves the lay bet on 4 undecided, so that bet stops counting as a
    // winner.
    Dice(4, 4);
    EXPECT_FALSE(state.AnyLayBetWinner());
    EXPECT_TRUE(state.AnyHardWayWinner() == false);
    Stake(0, hard4 + 2, M(5));
    EXPECT_TRUE(state.AnyHardWayWinner());
    Stake(0, place4 + 3, M(6));
    EXPECT_TRUE(state.AnyPlaceBetWinner());
    Stake(0, buy4 + 3, M(20));
    EXPECT_TRUE(state.AnyBuyBetWinner());
    // The stakes and the 4+4 are unchanged; only the point is gone. AnyBuyBetWinner stays false on
    // a come-out even though ResolveBet lets a buy bet win there.
    state.point = 0;
    EXPECT_FALSE(state.AnyPlaceBetWinner());
    EXPECT_FALSE(state.AnyBuyBetWinner());

    // Come-out 2 with no pass line: the field pays the wrong bettors' call.
    for (int s = 0; s < 2; ++s) state.ClearAllBets(s);
    Dice(1, 1);
    EXPECT_FALSE(state.AnyWrongTwoWinner());
    Stake(0, field, M(5));
    EXPECT_TRUE(state.AnyWrongTwoWinner());
    EXPECT_TRUE(state.AnyFieldWinner());
    // A pass line bet from the other seat is enough to stop the call, although the field still
    // wins.
    Stake(1, passLine, M(5));
    EXPECT_FALSE(state.AnyWrongTwoWinner());
    state.ClearAllBets(1);
    Dice(1, 2);
    Stake(0, anyCraps, M(5));
    EXPECT_TRUE(state.AnyWrongThreeWinner());
    EXPECT_TRUE(state.AnyCrapsWinner());
    EXPECT_FALSE(state.AnyWrongTwoWinner());

    // Odds returned on a come-out of their number or seven.
    Stake(1, comeOdds4 + 4, M(5));
    Dice(4, 5);
    EXPECT_TRUE(state.AnyOddsReturned());
    Dice(4, 4);
    EXPECT_FALSE(state.AnyOddsReturned());
    Dice(3, 4);
    EXPECT_TRUE(state.AnyOddsReturned());
    AllBetsWorking(true);
    EXPECT_FALSE(state.AnyOddsReturned());

    state.ClearAllBets(1);
    // The point was last set to 0, so these two answers follow from the stake and the total: 11
    // for come, 3 for don't come.
    Stake(1, come, M(5));
    Stake(1, dontCome, M(5));
    Dice(5, 6);
    EXPECT_TRUE(state.AnyComeBetWinner());
    EXPECT_FALSE(state.AnyDontComeWinner());
    Dice(1, 2);
    EXPECT_TRUE(state.AnyDontComeWinner());
}

}  // namespace
