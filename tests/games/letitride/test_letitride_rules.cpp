// Let It Ride's rules: the three bets of one click, taking a bet back and
// the pay table (the table's settlement is tested on its state).

#include <gtest/gtest.h>

#include "LetItRideTestCards.h"
#include "games/letitride/LetItRideRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

Money LirDollars(int dollars) { return MakeMoney(dollars, 0); }

LetItRideSeatStakes LirStakes(int first, int second, int last) {
    LetItRideSeatStakes s;
    s.bet[0] = LirDollars(first);
    s.bet[1] = LirDollars(second);
    s.bet[2] = LirDollars(last);
    return s;
}

// The three money amounts are given in whole dollars, while the table limits stay plain ints. A
// requested amount of 0 stands for a click without a chip, which falls back to the chosen bet and
// then to the minimum.
LetItRideClick LirClick(int requested, int chosen, int min, int max, int bank) {
    LetItRideClick c;
    c.requested = LirDollars(requested);
    c.chosen = LirDollars(chosen);
    c.minBet = min;
    c.maxBet = max;
    c.bank = LirDollars(bank);
    return c;
}

}  // namespace

TEST(LetItRideRules, BetNumbersAndDecisionRounds) {
    // Bets are numbered seat by seat, three to a seat: seat 3, kind 2 is 3 * 3 + 2 = 11, and 7
    // splits back into seat 2, kind 1.
    EXPECT_EQ(LetItRideBetNumber(0, 0), 0);
    EXPECT_EQ(LetItRideBetNumber(3, 2), 11);
    EXPECT_EQ(LetItRideBetSeat(7), 2);
    EXPECT_EQ(LetItRideBetKindOf(7), kLetItRideSecondBet);
    EXPECT_EQ(LetItRideBetForDecisionRound(0), kLetItRideFirstBet);
    EXPECT_EQ(LetItRideBetForDecisionRound(1), kLetItRideSecondBet);
    // Only rounds 0 and 1 have a bet to decide on; a round on either side of them gives -1 rather
    // than a bet number.
    EXPECT_EQ(LetItRideBetForDecisionRound(2), -1);
    EXPECT_EQ(LetItRideBetForDecisionRound(-1), -1);
}

TEST(LetItRideRules, OneClickPutsTheSameAmountOnAllThreeBets) {
    struct Case {
        const char* name;
        LetItRideClick click;
        bool accepted;
        // Expected on each of the three bets, and 0 where the click is refused.
        int perBet;
        // The starting bank less three times perBet: $10 from $100 leaves 70, and $200 from
        // $10,000 leaves 9400.
        int bankAfter;
    };
    const Case cases[] = {
        {"a $10 chip", LirClick(10, 0, 5, 500, 100), true, 10, 70},
        {"no chip: the chosen bet", LirClick(0, 25, 5, 500, 100), true, 25, 25},
        {"no chip, nothing chosen: the table minimum", LirClick(0, 0, 5, 500, 100), true, 5, 85},
        {"a $25 bank cannot bet $10", LirClick(10, 0, 5, 500, 25), false, 0, 25},
        {"a $25 bank can bet $5", LirClick(5, 0, 5, 500, 25), true, 5, 10},
        {"exactly three times the bet", LirClick(10, 0, 5, 500, 30), true, 10, 0},
        // A $1 chip is raised to the minimum before the bank is asked, so
        // the third bet can never be refused after the first two went down.
        {"a chip under the minimum is raised, then checked", LirClick(1, 0, 5, 500, 12), false, 0, 12},
        {"a chip under the minimum, covered once raised", LirClick(1, 0, 5, 500, 15), true, 5, 0},
        {"a chip over the maximum is held to it", LirClick(1000, 0, 5, 200, 10000), true, 200, 9400},
        {"a chip that takes money off places nothing", LirClick(-5, 0, 5, 500, 100), false, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetItRideSeatStakes stakes;
        // The call changes this bank in place, so it is a copy and the case keeps its starting
        // amount.
        Money bank = c.click.bank;
        const LetItRideClickVerdict v = PlaceLetItRideClick(c.click, stakes, bank);
        EXPECT_EQ(v.accepted, c.accepted);
        EXPECT_EQ(bank, LirDollars(c.bankAfter));
        // Checked for refused clicks too: all three stakes must then be zero, so a refusal never
        // leaves one or two bets down.
        for (int kind = 0; kind < kLetItRideBetsPerSeat; ++kind) EXPECT_EQ(stakes.bet[kind], LirDollars(c.perBet)) << kind;
        if (c.accepted) {
            EXPECT_EQ(v.perBet, LirDollars(c.perBet));
            EXPECT_EQ(v.refusalKey, nullptr);
        } else if (c.click.requested.dollars >= 0) {
            // The message keys are checked only when the request was zero or more. The -5 case is
            // refused as well, but nothing is asked here about its text.
            EXPECT_STREQ(v.refusalKey, "SID_CASINO_NOTENOUGHMONEYTOPLACEBET");
            EXPECT_STREQ(v.refusalTitle, "SID_CASINO_BETTING");
        }
    }
    // Cents are kept and count against the bank in full.
    LetItRideSeatStakes stakes;
    // Three bets of $5.50 need $16.50, so this bank is one cent short.
    Money bank = MakeMoney(16, 49);
    LetItRideClick click = LirClick(0, 0, 5, 500, 0);
    click.requested = MakeMoney(5, 50);
    click.bank = bank;
    EXPECT_FALSE(PlaceLetItRideClick(click, stakes, bank).accepted);
    // The click carries its own copy of the bank, so both have to be raised together.
    click.bank = bank = MakeMoney(16, 50);
    EXPECT_TRUE(PlaceLetItRideClick(click, stakes, bank).accepted);
    EXPECT_EQ(bank, MakeMoney(0, 0));
    EXPECT_EQ(stakes.Total(), MakeMoney(16, 50));
}

TEST(LetItRideRules, TakingABetBackReturnsExactlyItsStake) {
    LetItRideSeatStakes stakes = LirStakes(0, 0, 0);
    // LirStakes takes whole dollars only, so the 75 cents are put in here.
    stakes.bet[0] = stakes.bet[1] = stakes.bet[2] = MakeMoney(12, 75);
    EXPECT_EQ(TakeBackLetItRideBet(stakes, LetItRideBetForDecisionRound(0)), MakeMoney(12, 75));
    EXPECT_FALSE(stakes.Has(kLetItRideFirstBet));
    // Once back, nothing more comes back.
    EXPECT_EQ(TakeBackLetItRideBet(stakes, kLetItRideFirstBet), MakeMoney(0, 0));
    // The second bet is still whole after the first was taken back twice, so each call touches
    // just the bet it names.
    EXPECT_EQ(TakeBackLetItRideBet(stakes, LetItRideBetForDecisionRound(1)), MakeMoney(12, 75));
    // The last bet always stays, whatever is asked.
    for (int kind : {int{kLetItRideLastBet}, LetItRideBetForDecisionRound(2), 7})
        EXPECT_EQ(TakeBackLetItRideBet(stakes, kind), MakeMoney(0, 0)) << kind;
    EXPECT_EQ(stakes.bet[kLetItRideLastBet], MakeMoney(12, 75));
}

TEST(LetItRideRules, HandValuesAndThePayTable) {
    struct Case {
        const char* hand;
        int value, odds;
    };
    // The hand value already carries the tens-or-better rule: a pair of nines or lower comes out
    // as TABLE_HAND_HIGH_CARD, not as a pair that pays nothing. A TABLE_HAND_PAIR from
    // LetItRideHandValue can therefore be paid 1 to 1 without looking at its rank.
    const Case cases[] = {
        {"ThJhQhKhAh", TABLE_HAND_ROYAL_FLUSH, 1000},
        {"9hThJhQhKh", TABLE_HAND_STRAIGHT_FLUSH, 200},
        {"Ah2h3h4h5h", TABLE_HAND_STRAIGHT_FLUSH, 200},  // the lowest straight flush
        {"7h7c7d7s2h", TABLE_HAND_FOUR_OF_A_KIND, 50},
        {"7h7c7d2s2h", TABLE_HAND_FULL_HOUSE, 11},
        {"2h5h9hJhKh", TABLE_HAND_FLUSH, 8},
        {"Ah2c3d4s5h", TABLE_HAND_STRAIGHT, 5},
        {"TcJdQhKsAh", TABLE_HAND_STRAIGHT, 5},
        {"4h4c4d9sKh", TABLE_HAND_THREE_OF_A_KIND, 3},
        {"2h2c3d3sKh", TABLE_HAND_TWO_PAIR, 2},
        {"ThTc3d7sKh", TABLE_HAND_PAIR, 1},  // a pair of tens pays even money
        {"AhAc3d7sKh", TABLE_HAND_PAIR, 1},
        {"9h9c3d7sKh", TABLE_HAND_HIGH_CARD, 0},  // a pair of nines loses
        {"2h2c3d7sKh", TABLE_HAND_HIGH_CARD, 0},
        {"2h5c9dJsKh", TABLE_HAND_HIGH_CARD, 0},
        {"Kh2c3d4s5h", TABLE_HAND_HIGH_CARD, 0},  // no wrap-around straight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // Held in a local because data() is read on the next line and must not outlive the hand.
        const auto hand = LirHand(c.hand);
        EXPECT_EQ(LetItRideHandValue(hand.data()), c.value);
        EXPECT_EQ(LetItRidePayOdds(c.value), c.odds);
        // The yes-or-no test and the odds must agree for each value, so that a hand said to pay
        // never has odds of 0.
        EXPECT_EQ(LetItRideHandPays(c.value), c.odds > 0);
    }
}

TEST(LetItRideRules, LastBetsRepeatTheFirstAmountWithADollar) {
    EXPECT_FALSE(LetItRideLastBetValid(LirStakes(0, 0, 0)));
    LetItRideSeatStakes cents;
    // Fifty cents is money on a bet but less than a dollar, so there is nothing to repeat and the
    // amount comes back as zero, not as 50 cents.
    cents.bet[2] = MakeMoney(0, 50);
    EXPECT_FALSE(LetItRideLastBetValid(cents));
    EXPECT_EQ(LetItRideLastBetAmount(cents), MakeMoney(0, 0));
    // Stakes look like this once the first two bets have been taken back. The zero bets are passed
    // over and the $15 is found on the last one, so the click can still be repeated.
    EXPECT_TRUE(LetItRideLastBetValid(LirStakes(0, 0, 15)));
    EXPECT_EQ(LetItRideLastBetAmount(LirStakes(0, 0, 15)), LirDollars(15));
    EXPECT_EQ(LetItRideLastBetAmount(LirStakes(20, 20, 20)), LirDollars(20));
}
