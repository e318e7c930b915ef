/*
 * Seats computer characters at a craps table and checks which bets they choose, how large these
 * are and what the bank pays for them. A test seats a character, sets the point and any stakes
 * already down, lets CrapsAI bet, and reads the result back from the spots and the bank. The
 * sizing tests seed the shared generator, make the draws themselves, seed it again and then ask
 * for the bet. They therefore depend on how many numbers FigureBestBet draws and in what order.
 */
#include <gtest/gtest.h>

#include <set>

#include "CrapsTestSupport.h"
#include "games/craps/CrapsAI.h"

namespace {

using namespace CrapsBetID;

class CrapsComputer : public CrapsFixture {
protected:
    // Seats the character and then makes the seat current, because AddToBet charges the current
    // player.
    TestCasinoPlayer& Bot(int character, Money bank, int seat = 1) {
        TestCasinoPlayer& p = Seat(seat, PLAYER_AI, "Bot", bank);
        p.SetCharacterNumber(static_cast<CIDEnum>(character));
        Current(seat);
        return p;
    }
    // Gathers the ids of the spots where the seat has a stake. Amounts are ignored, so stakes the
    // test put down itself show up as well.
    std::set<int> KindsHeld(int seat) {
        std::set<int> kinds;
        for (int slot = 0; slot < kCrapsSlots; ++slot)
            if (state.GetBet(slot)->HasStake(seat)) kinds.insert(state.GetBet(slot)->GetID());
        return kinds;
    }
    CrapsAI ai{state};
};

TEST_F(CrapsComputer, ComeOutLineBetsByCharacter) {
    for (int c : {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 5}) {
        // A fresh table and an empty player list for each character; a stake left from the one
        // before would show up in KindsHeld.
        state.Init();
        players.clear();
        Bot(c, M(1000));
        ai.PlaceBets(1);
        const int want = c == 21 || c == 22 ? dontPass : passLine;
        EXPECT_EQ(std::set<int>{want}, KindsHeld(1)) << c;
    }
}

TEST_F(CrapsComputer, WrongBettorWithAPoint) {
    Bot(22, M(1000));
    Stake(1, dontPass, M(10));
    // Offsets count through 4, 5, 6, 8, 9, 10, skipping 7, so + 4 is the 9.
    Stake(1, dontComePoint4 + 4, M(10));
    state.point = 6;
    ai.PlaceBets(1);
    // The two stakes placed above remain, and the computer adds odds behind both and a new don't
    // come bet.
    EXPECT_EQ((std::set<int>{dontPass, dontPassOdds, dontCome, dontComePoint4 + 4, dontComeOdds4 + 4}), KindsHeld(1));
}

TEST_F(CrapsComputer, StylesWithAPointOn) {
    // The bets each style always makes with point 8, a pass line and come point 5.
    struct Case {
        int character;
        std::set<int> always;
        std::set<int> maybe;
    } cases[] = {
        {19, {passOdds, come, comeOdds4 + 1}, {}},
        {20, {passOdds, comeOdds4 + 1}, {come, field}},
        {23, {passOdds, comeOdds4 + 1, place4 + 2, place4 + 3}, {come}},
        {24, {passOdds, comeOdds4 + 1, buy4, buy4 + 5}, {come}},
        {25, {passOdds, comeOdds4 + 1}, {come, anyCraps}},
        {26, {passOdds, comeOdds4 + 1, hard4 + 2}, {come}},
        {27, {passOdds}, {field, horn}},
        {28, {passOdds, comeOdds4 + 1}, {come}},
        {3, {come}, {}},
    };
    // Seeded once for the whole table of cases, so a run repeats exactly while the 20 rounds per
    // character still see different draws.
    TheRandomGenerator().Seed(99);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            state.Init();
            players.clear();
            Bot(c.character, M(100000));
            Stake(1, passLine, M(10));
            Stake(1, comePoint4 + 1, M(10));
            state.point = 8;
            ai.PlaceBets(1);
            std::set<int> made = KindsHeld(1);
            // The pass line and come point were put there by the test, so they are not the
            // computer's choices.
            made.erase(passLine);
            made.erase(comePoint4 + 1);
            for (int id : c.always) EXPECT_TRUE(made.count(id)) << c.character << " misses " << id;
            // Checks the other direction: nothing outside the two sets may appear. A bet listed
            // under maybe is not required to turn up in any round.
            for (int id : made) EXPECT_TRUE(c.always.count(id) || c.maybe.count(id)) << c.character << " made " << id;
        }
    }
}

TEST_F(CrapsComputer, HardWayOnlyForAHardPoint) {
    Bot(26, M(1000));
    // A 5 cannot be rolled as a pair, so no hard way matches this point.
    state.point = 5;
    ai.PlaceBets(1);
    for (int id = hard4; id <= hard10; ++id) EXPECT_FALSE(state.MadeThisBet(1, id));
}

TEST_F(CrapsComputer, SkipsABuyItCannotCoverWithCommission) {
    TestCasinoPlayer& p = Bot(24, M(5));
    state.point = 6;
    Stake(1, passLine, M(5));
    ai.PlaceBets(1);
    // A buy costs its stake plus commission, which a bank of 5 cannot cover for a stake of 5. The
    // money goes on the odds instead, which carry no commission.
    EXPECT_FALSE(state.MadeThisBet(1, buy4));
    EXPECT_FALSE(state.MadeThisBet(1, buy4 + 5));
    EXPECT_TRUE(state.MadeThisBet(1, passOdds));
    EXPECT_EQ(M(0), p.GetBank());
}

TEST_F(CrapsComputer, CommissionOnWhatWasStaked) {
    TestCasinoPlayer& p = Bot(24, M(1000));
    seam.minBet = 20;
    // Minimum and maximum are both 20, which fixes the stake whatever the generator draws.
    seam.maxBet = 20;
    state.point = 6;
    ai.MakeTheBet(1, buy4, true);
    EXPECT_EQ(M(20), Spot(buy4).GetStake(1));
    // A buy pays 5 % of its stake: 1000 - 20 - 1 = 979.
    EXPECT_EQ(M(979), p.GetBank());
    ai.MakeTheBet(1, lay4 + 2, true);
    EXPECT_EQ(M(20), Spot(lay4 + 2).GetStake(1));
    EXPECT_EQ(M(958, 16), p.GetBank());  // 5 % of the $16.67 win: $0.84
    // Refused by the table: no commission kept.
    seam.curPlayer = nullptr;
    ai.MakeTheBet(1, buy4 + 1, true);
    EXPECT_EQ(M(958, 16), p.GetBank());
}

TEST_F(CrapsComputer, OddsAtTheMaximum) {
    TestCasinoPlayer& p = Bot(19, M(1000));
    state.SetFreeOdds(0);
    Stake(1, passLine, M(15));
    state.point = 6;
    ai.MakeTheBet(1, passOdds, true);
    EXPECT_EQ(M(25), Spot(passOdds).GetStake(1));
    // Just the odds of 25 are charged; Stake put the 15 on the line without touching the bank.
    EXPECT_EQ(M(975), p.GetBank());
}

TEST_F(CrapsComputer, FigureBestBetFollowsTheDraws) {
    Bot(20, M(1000));  // multiplier 1
    // A seed whose first draws are random(3) = 2 and random(5) = 4.
    int seed = 1;
    for (;; ++seed) {
        TheRandomGenerator().Seed(seed);
        const int a = random(3);
        const int b = random(5);
        if (a == 2 && b == 4) break;
    }
    // The search has used up the two draws, so the same seed is set again for FigureBestBet to
    // meet them.
    TheRandomGenerator().Seed(seed);
    EXPECT_EQ(5, ai.FigureBestBet(1));  // (5 + 10) / 5 = 3, raised to the minimum

    players.clear();
    TestCasinoPlayer& big = Bot(19, M(1000));  // multiplier 10
    for (int s = 1; s <= 30; ++s) {
        TheRandomGenerator().Seed(s);
        const int a = random(3);
        const int b = random(5);
        // Multiplied before the whole-number division: draws 2 and 3 give 10 * 15 / 4 = 37.
        const int want = std::max(5, std::min(1000, 10 * (5 + 5 * a) / (b + 1)));
        TheRandomGenerator().Seed(s);
        EXPECT_EQ(want, ai.FigureBestBet(1)) << s;
    }
    big.SetBank(M(30));
    TheRandomGenerator().Seed(seed);
    EXPECT_EQ(30, ai.FigureBestBet(1));  // capped at the bank
    big.SetBank(M(4));
    // A bank below the minimum of 5 gives no bet at all, not a smaller one.
    EXPECT_EQ(0, ai.FigureBestBet(1));
}

TEST_F(CrapsComputer, NoLimitTableAndLastRoundCatchUp) {
    Bot(20, M(100000));
    seam.maxBet = 1000000000;
    for (int s = 1; s <= 20; ++s) {
        TheRandomGenerator().Seed(s);
        const int a = random(3);
        const int b = random(5);
        // On a table without a limit a third number is drawn, after the other two, and multiplies
        // the bet by 1 to 8.
        const int c = random(8);
        // Here the division comes first: draws 2, 3 and 1 give 15 / 4 = 3, then 3 * 2 = 6.
        const int want = std::max(5, (5 + 5 * a) / (b + 1) * (c + 1));
        TheRandomGenerator().Seed(s);
        EXPECT_EQ(want, ai.FigureBestBet(1)) << s;
    }
    // The last hand of a tournament, far behind: the whole bank.
    players.clear();
    // An ordinary limit again, so the expected bets below use two draws.
    seam.maxBet = 1000;
    TestCasinoPlayer& behind = Bot(19, M(100));  // last-resort multiplier 4
    Seat(2, PLAYER_AI, "Lead", M(5000)).SetCharacterNumber(static_cast<CIDEnum>(28));
    Current(1);
    seam.inTournament = true;
    seam.tournamentBuyIn = 1000;
    hooks.tournamentHand = 4;
    hooks.tournamentLength = 4;
    EXPECT_TRUE(ai.IsLastBettingRound());
    EXPECT_TRUE(ai.IsPlayerBehind(1));
    EXPECT_FALSE(ai.IsPlayerBehind(2));
    EXPECT_EQ(1, ai.FindBiggestOverallLoser());
    EXPECT_EQ(2, ai.FindBiggestOverallWinner());
    const int mult = behind.GetCharMultiplier();
    for (int s = 1; s <= 10; ++s) {
        TheRandomGenerator().Seed(s);
        const int a = random(3);
        const int b = random(5);
        // With multiplier 10, draws 0 and 4 give 10 * 5 / 5 = 10, raised fourfold to 40; draws 2
        // and 0 give 150 and then 600, cut to the bank of 100.
        const int raised = std::min(100, static_cast<int>(static_cast<float>(mult * (5 + 5 * a) / (b + 1)) * 4.0f));
        TheRandomGenerator().Seed(s);
        EXPECT_EQ(std::max(5, raised), ai.FigureBestBet(1)) << s;
    }
    // The banks have not changed: on the first hand the same gap does not yet count as being
    // behind.
    hooks.tournamentHand = 1;
    EXPECT_FALSE(ai.IsPlayerBehind(1));
    hooks.tournamentHand = 3;
    EXPECT_FALSE(ai.IsLastBettingRound());
    // The leader's 5000 is 300 ahead, under the 400 that 40 % of the buy-in makes.
    behind.SetBank(M(4700));  // within 40 % of the buy-in
    EXPECT_FALSE(ai.IsPlayerBehind(1));
}

}  // namespace
