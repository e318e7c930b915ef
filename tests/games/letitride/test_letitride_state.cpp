// Let It Ride at the table: one click on three bets, taking bets back,
// each seat's settlement in banks and nets, the caps, the streak-broken
// flag and the hand-change tests of the characters' comments.

#include <gtest/gtest.h>

#include "LetItRideTableSupport.h"
#include "casino/money/BankOperation.h"

namespace {
// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class LetItRideStateTest : public LetItRideTableTest {};
}  // namespace

TEST_F(LetItRideStateTest, OneClickPlacesAllThreeBetsWhenTheBankCoversThem) {
    struct Case {
        const char* what;
        // kind is the bet clicked on. Whichever it is, the same amount goes on all three.
        int bank, kind, dollars;
        int each;  // on every bet afterwards; 0: refused
    };
    const Case cases[] = {
        {"a click on the first bet", 1000, 0, 10, 10},
        {"a click on the bet that stays", 1000, 2, 25, 25},
        {"$25 covers three $5 bets", 25, 1, 5, 5},
        {"$25 cannot cover three $10 bets", 25, 0, 10, 0},
        {"a chip under the minimum becomes the minimum", 1000, 0, 1, 5},
    };
    for (const Case& c : cases) {
        // The seat and the state are set up anew for each case, so the stakes of the case before
        // do not count in this one.
        seats.Seat(0, c.bank);
        state->Init();
        Click(0, c.kind, c.dollars);
        CasinoPlayer* p = state->GetPlayer(0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(state->GetStake(0, k).dollars, c.each) << c.what << " bet " << k;
        // A refused click has each = 0, so this also checks that the bank was left whole.
        EXPECT_EQ(p->GetBankDollars(), c.bank - 3 * c.each) << c.what;
        EXPECT_EQ(p->bHasBet, c.each ? 1 : 0) << c.what;
        if (!c.each) { EXPECT_EQ(seats.seam.messages.size(), 1u) << c.what; }
        seats.seam.messages.clear();
        // The seat's betting ended with the click: a second one adds nothing.
        Click(0, c.kind, c.dollars);
        EXPECT_EQ(state->GetStake(0, 0).dollars, c.each) << c.what;
    }
    // Counted over all the cases together, so this asks for at least one cue and not for one per
    // click.
    EXPECT_GT(table.cues, 0);
}

TEST_F(LetItRideStateTest, SettlingASeat) {
    struct Case {
        const char* what;
        const char* own;
        const char* community;
        bool first, second;  // ride
        int bankAfter;       // from 1000 less the three $10 bets
        int result;          // 1 pays, 0 loses
    };
    // Each riding bet brings back its stake and its win. A full house gives 970 + 3 * (10 + 110) =
    // 1330. The royal with two bets taken back gives 970 + 20 + 10 * 1001 = 11000.
    const Case cases[] = {
        {"a pair of tens pays even money on every bet", "Tc4d8h", "Ts2c", true, true, 1030, 1},
        {"a pair of nines loses them all", "9c4d8h", "9s2c", true, true, 970, 0},
        {"two pair 2 to 1", "9c9d8h", "8s2c", true, true, 1060, 1},
        {"three of a kind 3 to 1", "7c7d7h", "Ks2c", true, true, 1090, 1},
        {"a straight 5 to 1", "5c6d7h", "8s9c", true, true, 1150, 1},
        {"a flush 8 to 1", "2h6h9h", "JhKh", true, true, 1240, 1},
        {"a full house 11 to 1", "7c7d7h", "KsKc", true, true, 1330, 1},
        {"four of a kind 50 to 1", "7c7d7h", "7sKc", true, true, 2500, 1},
        {"a straight flush 200 to 1", "5h6h7h", "8h9h", true, true, 7000, 1},
        {"both taken back, a royal pays on the last bet only", "ThJhQh", "KhAh", false, false, 11000, 1},
        {"the first taken back, a pair of kings", "Kc4d8h", "Ks2c", false, true, 1020, 1},
        {"both taken back, a loss costs the last bet", "2c4d8h", "Js3c", false, false, 990, 0},
    };
    seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        // The same seat plays every case, so bank, net and streak are put back by hand. Without
        // that the bank and net checks would carry the results of earlier hands.
        p->SetBank(Money{1000, 0});
        p->net = Money{0, 0};
        p->streak = 0;
        Click(0, 0, 10);
        Hand(0, c.own);
        Community(c.community);
        Decide(0, c.first, c.second);
        // Taking a bet back returns its stake and books nothing.
        EXPECT_EQ(p->net.Cents(), 0) << c.what;
        // Each false decision adds one $10 stake to the 970 left after the click, so the bank here
        // is 970, 980 or 990.
        EXPECT_EQ(p->GetBankDollars(), 970 + 10 * (!c.first + !c.second)) << c.what;
        state->Payout(0);
        EXPECT_EQ(p->GetBankDollars(), c.bankAfter) << c.what;
        // The net of the last hand and the running net must both equal the change in the bank,
        // which holds because the running net started at zero.
        EXPECT_EQ(LastNet(0).dollars, c.bankAfter - 1000) << c.what;
        EXPECT_EQ(p->net.dollars, c.bankAfter - 1000) << c.what;
        EXPECT_EQ(state->GetHandResult(0), c.result) << c.what;
    }
}

TEST_F(LetItRideStateTest, TheLastBetNeverComesBackAndNoBetComesBackTwice) {
    CasinoPlayer& kim = seats.Seat(0, 1000);
    state->Init();
    Click(0, 0, 10);
    state->ApplyDecision(0, kLetItRideTakeBack);
    // The first bet is already gone, so this second call finds no stake: the bank stays at 970 +
    // 10 = 980.
    state->ApplyDecision(0, kLetItRideTakeBack);
    EXPECT_EQ(kim.GetBankDollars(), 980);
    // Two advances go from round 0 past round 1 with no decision made there, which is why the
    // second bet is still down at the end.
    state->AdvanceToNextActionRound();
    state->AdvanceToNextActionRound();
    EXPECT_EQ(state->GetDecisionRound(), 2);
    // Round 2 has no bet that can come back, so this must change neither the stakes nor the bank.
    state->ApplyDecision(0, kLetItRideTakeBack);
    EXPECT_EQ(state->GetStake(0, kLetItRideLastBet).dollars, 10);
    EXPECT_EQ(state->GetStake(0, kLetItRideSecondBet).dollars, 10);
    EXPECT_EQ(kim.GetBankDollars(), 980);
    EXPECT_EQ(state->GetNextPlayerToTakeAction(), -1);
}

TEST_F(LetItRideStateTest, WinsAndPayBacksAreCappedAndABankAtTheCeilingIsStillSettled) {
    CasinoPlayer& kim = seats.Seat(0, 0);
    // Without the raised limit the $2,000,000 click would be held to the table maximum and the win
    // would never reach the cap.
    seats.seam.maxBet = 5000000;
    state->Init();
    // A royal on $2,000,000 would win two billion: a billion is paid back.
    kim.SetBank(Money{6000000, 0});
    // Three bets of $2,000,000 take exactly the $6,000,000 in the bank.
    Click(0, 0, 2000000);
    Hand(0, "ThJhQh");
    Community("KhAh");
    Decide(0, false, false);
    state->Payout(0);
    // The chips show the billion paid back; the bank took it (and the casino
    // replaced a bank past its limit).
    EXPECT_EQ(state->GetStake(0, kLetItRideLastBet).dollars, 1000000000);
    EXPECT_EQ(state->GetHandResult(0), 1);

    // A bank above 999,999,999 dollars is charged its losing stakes.
    state->ResetForNewGame();
    kim.SetBank(Money{1500000000, 0});
    // Clears the net of the royal, so the -30 below is this hand's three $10 losses alone.
    kim.net = Money{0, 0};
    Click(0, 0, 10);
    Hand(0, "2c4d8h");
    Community("Js3c");
    Decide(0, true, true);
    state->Payout(0);
    EXPECT_EQ(kim.net.dollars, -30);
    EXPECT_EQ(state->GetStake(0, 0).dollars, 0);
}

TEST_F(LetItRideStateTest, AWinBreaksAStreakOfMinusFourNotMinusThree) {
    seats.Seat(0, 1000);
    state->Init();
    // One streak on each side of the limit and one well past it.
    for (int streak : {-3, -4, -7}) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->streak = streak;
        Click(0, 0, 10);
        Hand(0, "AcAd8h");
        Community("Js3c");
        Decide(0, true, true);
        state->Payout(0);
        // The flag goes by the streak as it stood before the payout, which by now has been
        // overwritten.
        EXPECT_EQ(state->comeback[0], streak <= -4 ? 1 : 0) << streak;
        // A win drops the losing streak whatever its length, then each of the three riding bets
        // counts one: 1, 2, 3.
        EXPECT_EQ(p->streak, 3) << streak;
    }
}

TEST_F(LetItRideStateTest, HandChangesAfterEachCommunityCard) {
    struct Case {
        const char* what;
        const char* own;
        const char* community;
        int turned;  // community cards turned
        bool improved, worse;
    };
    // The flags are about the card turned last. With 2h6h9h the Kc spoils the flush draw at once,
    // while JhKh is judged after the second card, when the fifth heart completes the flush. A
    // blank next to a low pair sets neither flag.
    const Case cases[] = {
        {"a pair of fives paired again: two pair", "5c5d8h", "8s2c", 1, true, false},
        {"a low pair and a blank", "5c5d8h", "Ks2c", 1, false, false},
        {"three to a flush broken", "2h6h9h", "Kc2c", 1, false, true},
        {"four to a flush made", "2h6h9h", "JhKh", 2, true, false},
        {"a pair of kings made", "Kc4d8h", "Ks2c", 1, true, false},
    };
    CasinoPlayer& kim = seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        // Marks the seat as having bet without a click, so no stakes or bank come into this test.
        kim.bHasBet = 1;
        Hand(0, c.own);
        Community(c.community);
        // Each advance turns one more community card, so a case with turned = 1 is judged while
        // its second card is still face down.
        for (int i = 0; i < c.turned; ++i) state->AdvanceToNextActionRound();
        EXPECT_EQ(state->HandImproved(0), c.improved) << c.what;
        EXPECT_EQ(state->HandGotWorse(0), c.worse) << c.what;
        // Only seat 0 is in play, so the search finds either seat 0 or nobody, which is -1.
        EXPECT_EQ(state->GetPlayerWhoseHandImproved(), c.improved ? 0 : -1) << c.what;
    }
}
