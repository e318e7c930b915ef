// Three Card Poker's rules: qualification, hands against the dealer, what a
// seat's bets pay and in which order, and the funds checks for chips.

#include <gtest/gtest.h>

#include <vector>

#include "ThreeCardPokerTestCards.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"

namespace {

// Builds a whole-dollar amount with no cents. The settlement test uses it for stakes and for money
// paid back; nets can be negative, so that test builds them from a signed count of cents instead.
Money TcpDollars(int dollars) { return MakeMoney(dollars, 0); }

}  // namespace

// Each dealer hand goes through two separate questions: whether it qualifies at all, and whether
// it does so as a queen-high hand. The second is narrower: of these hands only Q-7-2 answers yes
// to both, while a king, an ace, or a queen inside a flush or straight qualifies without it.
TEST(ThreeCardPokerRules, DealerQualifiesWithQueenHighOrBetter) {
    struct Case {
        const char* dealer;
        bool qualifies, withQueen;
    };
    const Case cases[] = {
        {"Jh9c4d", false, false},  // jack high
        {"Qh7c2d", true, true},    {"KhJc4d", true, false}, {"AhTc2d", true, false},
        {"2h2c3d", true, false},   // a pair
        {"QhJh9h", true, false},   // a flush is no high-card hand
        {"QhKcAd", true, false},   // a straight
        {"2h3c5d", false, false},
    };
    for (const Case& c : cases) {
        // The hand stays in a local because both checks read it through a raw pointer, which must
        // not outlive the cards.
        const auto dealer = TcpHand(c.dealer);
        EXPECT_EQ(ThreeCardPokerDealerQualifies(dealer.data()), c.qualifies) << c.dealer;
        EXPECT_EQ(ThreeCardPokerDealerQualifiesWithQueen(dealer.data()), c.withQueen) << c.dealer;
    }
}

// The result is told from the seat's side, so several pairings appear both ways round to catch a
// comparison that only works in one direction. The order checked is straight flush, trips,
// straight, flush.
TEST(ThreeCardPokerRules, TripsBeatStraightsAndStraightsBeatFlushes) {
    struct Case {
        const char* seat;
        const char* dealer;
        int result;
    };
    const Case cases[] = {
        {"5h6c7d", "2s8s9s", kThreeCardPokerWins},   // straight against flush
        {"2s8s9s", "5h6c7d", kThreeCardPokerLoses},  // flush against straight
        {"4h4c4d", "9s8s7s", kThreeCardPokerLoses},  // trips against straight flush
        {"4h4c4d", "QhKcAd", kThreeCardPokerWins},   // trips against straight
        {"4h4c4d", "2s8s9s", kThreeCardPokerWins},   // trips against flush
        {"2s8s9s", "3h3c3d", kThreeCardPokerLoses},
        {"QhKcAd", "4h4c4d", kThreeCardPokerLoses},
        {"9hTcJd", "9sTdJc", kThreeCardPokerPush},   // suits never decide
        {"Ah2c3d", "2h3c4d", kThreeCardPokerLoses},  // A-2-3 is the lowest straight
        {"Ah2c3d", "QhKcAs", kThreeCardPokerLoses},
        {"8h8cAd", "8s8d5c", kThreeCardPokerWins},   // the kicker
        {"KhQc2d", "KsQd2c", kThreeCardPokerPush},
        {"2h2c3d", "AhKsJd", kThreeCardPokerWins},
    };
    for (const Case& c : cases) {
        const auto seat = TcpHand(c.seat), dealer = TcpHand(c.dealer);
        EXPECT_EQ(ThreeCardPokerHandResult(seat.data(), dealer.data()), c.result) << c.seat << " vs " << c.dealer;
    }
}

TEST(ThreeCardPokerRules, PayTables) {
    // By hand value 1..9: high card, pair, (two pair), trips, straight, flush, (full house, quads), straight flush.
    const int pairPlus[] = {0, 0, 1, 0, 30, 6, 4, 0, 0, 40, 0};
    // Trips pay 4 to 1, a straight 1 and a straight flush 5. Two pair, full house and quads keep a
    // zero slot because three cards cannot make them, yet the tables are still indexed by the
    // shared hand value.
    const int anteBonus[] = {0, 0, 0, 0, 4, 1, 0, 0, 0, 5, 0};
    // The loop also asks for 0 and 10, one step outside the hand values on either side, where both
    // functions must answer zero odds.
    for (int value = 0; value <= 10; ++value) {
        EXPECT_EQ(ThreeCardPokerPairPlusOdds(value), pairPlus[value]) << value;
        EXPECT_EQ(ThreeCardPokerAnteBonusOdds(value), anteBonus[value]) << value;
    }
}

// Payments come in a fixed order: play bet, ante bonus, ante, Pair Plus. A bet with no stake
// yields no entry, so a Pair Plus bet alone gives a list of one. A losing bet still gets its
// entry, with nothing going to the bank.
TEST(ThreeCardPokerRules, SeatSettlementPaysEachBetInOrder) {
    // In the rows, result 0 is a loss, 1 a win and 2 a push. The amount to the bank includes the
    // returned stake, so 10 won at even money is 20. The ante bonus is winnings only, since the
    // ante itself has its own entry: 10 at 5 to 1 is 50.
    struct Payment {
        ThreeCardPokerBetKind bet;
        bool bonus;
        int result;
        int toBank;
    };
    struct Case {
        const char* name;
        const char* seat;
        const char* dealer;
        int ante, play, pairPlus;
        bool folded;
        std::vector<Payment> payments;
        // What the seat gains or loses over all its stakes. Trips against J-9-4 with 10 on ante
        // and play bring back 10 + 40 + 20 = 70 for 20 staked, a net of 50.
        int net;
    };
    const auto P = kThreeCardPokerPlayBet;
    const auto A = kThreeCardPokerAnteBet;
    const auto PP = kThreeCardPokerPairPlusBet;
    const Case cases[] = {
        {"dealer J-9-4 does not qualify: ante wins, play pushes", "Th8c3d", "Jh9c4s", 10, 10, 0, false,
         {{P, false, 2, 10}, {A, false, 1, 20}}, 10},
        {"dealer qualifies and wins", "Th8c3d", "Qh7c2s", 10, 10, 0, false, {{P, false, 0, 0}, {A, false, 0, 0}}, -20},
        {"dealer qualifies and loses", "Kh8c3d", "Qh7c2s", 10, 10, 0, false,
         {{P, false, 1, 20}, {A, false, 1, 20}}, 20},
        {"straight flush collects its bonus against a better one", "4h5h6h", "9sTsJs", 10, 10, 0, false,
         {{P, false, 0, 0}, {A, true, 1, 50}, {A, false, 0, 0}}, 30},
        {"A-2-3 against Q-K-A: ante and play push, the straight's bonus pays", "Ah2c3d", "QhKcAs", 10, 10, 0, false,
         {{P, false, 0, 0}, {A, true, 1, 10}, {A, false, 0, 0}}, -10},
        {"trips bonus with a non-qualifying dealer", "7h7c7d", "Jh9c4s", 10, 10, 0, false,
         {{P, false, 2, 10}, {A, true, 1, 40}, {A, false, 1, 20}}, 50},
        {"Pair Plus on trips returns 310", "7h7c7d", "Jh9c4s", 0, 0, 10, false, {{PP, false, 1, 310}}, 300},
        {"Pair Plus on a straight flush", "4h5h6h", "Jh9c4s", 0, 0, 10, false, {{PP, false, 1, 410}}, 400},
        {"Pair Plus on a straight", "4h5c6h", "Jh9c4s", 0, 0, 10, false, {{PP, false, 1, 70}}, 60},
        {"Pair Plus on a flush", "2h5h9h", "Jh9c4s", 0, 0, 10, false, {{PP, false, 1, 50}}, 40},
        {"Pair Plus on a pair", "9h9c2d", "Jh9c4s", 0, 0, 10, false, {{PP, false, 1, 20}}, 10},
        {"Pair Plus on high card", "Kh9c2d", "Jh9c4s", 0, 0, 10, false, {{PP, false, 0, 0}}, -10},
        {"Pair Plus settles after the ante", "9h9c2d", "Qh7c4s", 10, 10, 5, false,
         {{P, false, 1, 20}, {A, false, 1, 20}, {PP, false, 1, 10}}, 25},
        {"a fold loses ante and Pair Plus, even with a pair", "8h8c2d", "Jh9c4s", 10, 0, 10, true,
         {{A, false, 0, 0}, {PP, false, 0, 0}}, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seat = TcpHand(c.seat), dealer = TcpHand(c.dealer);
        ThreeCardPokerStakes stakes;
        stakes.ante = TcpDollars(c.ante);
        stakes.play = TcpDollars(c.play);
        stakes.pairPlus = TcpDollars(c.pairPlus);
        const ThreeCardPokerSettlement s = SettleThreeCardPokerSeat(seat.data(), dealer.data(), stakes, c.folded);
        // Pair Plus settles last, so its entry is the final one whenever it was staked. Folded
        // seats are left out because they lose the bet whatever they hold, as the pair of eights
        // shows.
        if (c.pairPlus > 0 && !c.folded) {
            EXPECT_EQ(ThreeCardPokerIsPairOrBetter(seat.data()), s.payments[s.count - 1].result == kThreeCardPokerWins);
        }
        // This has to stop the test on a mismatch, because the loop below uses one index for both
        // lists and would run past the shorter one.
        ASSERT_EQ(s.count, static_cast<int>(c.payments.size()));
        int toBank = 0;
        for (int i = 0; i < s.count; ++i) {
            EXPECT_EQ(s.payments[i].bet, c.payments[i].bet) << i;
            EXPECT_EQ(s.payments[i].anteBonus, c.payments[i].bonus) << i;
            EXPECT_EQ(s.payments[i].result, c.payments[i].result) << i;
            EXPECT_EQ(s.payments[i].toBank, TcpDollars(c.payments[i].toBank)) << i;
            toBank += c.payments[i].toBank;
        }
        EXPECT_EQ(s.toBank, TcpDollars(toBank));
        // The factor is widened to 64 bits before turning dollars into cents, and the sign
        // survives: a net of -20 becomes -2000 cents.
        EXPECT_EQ(s.net, MoneyFromCents(int64_t{c.net} * 100));
    }
}

// A stake of 900 million at 40 to 1 would bring back 36.9 billion, far beyond 32 bits. The amount
// to the bank and the net are each held at one billion, so at the cap the net is no longer the
// payment less the stake.
TEST(ThreeCardPokerRules, PaymentsAreCappedAtABillionDollars) {
    const ThreeCardPokerPayment big =
        PayThreeCardPokerBet(kThreeCardPokerPairPlusBet, kThreeCardPokerWins, MakeMoney(900000000, 0), 40);
    EXPECT_EQ(big.toBank, MakeMoney(1000000000, 0));
    EXPECT_EQ(big.net, MakeMoney(1000000000, 0));
    // Cents must carry: 2.50 at even money returns 5.00, of which 2.50 is profit.
    const ThreeCardPokerPayment cents =
        PayThreeCardPokerBet(kThreeCardPokerAnteBet, kThreeCardPokerWins, MakeMoney(2, 50), 1);
    EXPECT_EQ(cents.toBank, MakeMoney(5, 0));
    EXPECT_EQ(cents.net, MakeMoney(2, 50));
    // A push hands back exactly the stake and ignores the odds passed in.
    const ThreeCardPokerPayment push =
        PayThreeCardPokerBet(kThreeCardPokerPlayBet, kThreeCardPokerPush, MakeMoney(7, 25), 1);
    EXPECT_EQ(push.toBank, MakeMoney(7, 25));
    EXPECT_EQ(push.net, MakeMoney(0, 0));
}

// The play bet equals the ante, so whatever is left after a chip must still cover the whole ante.
// With 20 down and 60 left, another 20 leaves 40 against an ante of 40, which just fits. A Pair
// Plus chip does not raise the ante but eats into the same reserve.
TEST(ThreeCardPokerRules, ChipsMustLeaveRoomForThePlayBet) {
    using V = ThreeCardPokerChipVerdict;
    struct Case {
        const char* name;
        ThreeCardPokerBetKind bet;
        // The bank is what remains before this chip, with the earlier ante already taken out of
        // it.
        int amount, anteTotal, bank;
        V verdict;
    };
    const Case cases[] = {
        {"first ante chip of 40 on a bank of 100", kThreeCardPokerAnteBet, 40, 0, 100, V::kAccepted},
        {"second ante chip of 40 with 60 left", kThreeCardPokerAnteBet, 40, 40, 60, V::kNoFundsForPlay},
        {"ante chip that exactly leaves the play bet", kThreeCardPokerAnteBet, 20, 20, 60, V::kAccepted},
        {"Pair Plus 15 with ante 30 and 40 left", kThreeCardPokerPairPlusBet, 15, 30, 40, V::kNoFundsForAnte},
        {"Pair Plus 10 with ante 30 and 40 left", kThreeCardPokerPairPlusBet, 10, 30, 40, V::kAccepted},
        {"Pair Plus without an ante may take the whole bank", kThreeCardPokerPairPlusBet, 40, 0, 40, V::kAccepted},
        {"a chip of nothing", kThreeCardPokerAnteBet, 0, 50, 0, V::kAccepted},
        {"huge amounts do not wrap", kThreeCardPokerAnteBet, 2000000000, 0, 2000000000, V::kNoFundsForPlay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckThreeCardPokerChip(c.bet, c.amount, c.anteTotal, c.bank), c.verdict) << c.name;
    }
    // Each refusal has its own text key, while an accepted chip has none and gives null, so a
    // caller must look at the verdict before using the key as a string.
    EXPECT_STREQ(ThreeCardPokerChipRefusalKey(V::kNoFundsForPlay), "SID_THREECARDPOKER_INSUFFICIENTFUNDS");
    EXPECT_STREQ(ThreeCardPokerChipRefusalKey(V::kNoFundsForAnte), "SID_THREECARDPOKER_INSUFFICIENTFUNDS_FORANTE");
    EXPECT_EQ(ThreeCardPokerChipRefusalKey(V::kAccepted), nullptr);
}

// The first nonzero value of request, chosen bet and table minimum is taken. On an empty circle it
// is then raised to the minimum, and finally it is cut to the bank, so a request for 500 with 120
// left becomes 120.
TEST(ThreeCardPokerRules, ChipAmountComesFromRequestChoiceOrMinimum) {
    struct Case {
        int requested, chosen, min;
        bool empty;
        int bank, amount;
    };
    const Case cases[] = {
        {25, 10, 5, true, 100, 25},  // the chip as given
        {0, 10, 5, true, 100, 10},   // the player's chosen bet
        {0, 0, 5, false, 100, 5},    // the table minimum
        {2, 0, 5, true, 100, 5},     // a first chip is raised to the minimum
        {2, 0, 5, false, 100, 2},    // later chips are not
        {500, 0, 5, true, 120, 120}, // never more than the bank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThreeCardPokerChipAmount(c.requested, c.chosen, c.min, c.empty, c.bank), c.amount)
            << c.requested << " " << c.chosen;
    }
    // Having exactly the amount is enough, but one cent short is not, so the comparison cannot be
    // made on dollars alone.
    EXPECT_TRUE(ThreeCardPokerCanPlay(TcpDollars(30), TcpDollars(30)));
    EXPECT_FALSE(ThreeCardPokerCanPlay(TcpDollars(30), MakeMoney(29, 99)));
}
