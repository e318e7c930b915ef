// Four Card Poker's rules: the best four in this game's order, the seat
// against the dealer, the pay tables, what a seat's bets pay and in which
// order, and the chip rules of the three circles.

#include <gtest/gtest.h>

#include <array>

#include "FourCardPokerTestCards.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

Money FcpDollars(int dollars) { return MakeMoney(dollars, 0); }

int FcpValue(const char* text, int slots) {
    const auto hand = FcpHand(text);
    return FourCardPokerHandValue(hand.data(), slots);
}

}  // namespace

// Every five-card hand of one deck by the value of its best four.
TEST(FourCardPokerRules, BestFourOfEveryFiveCardHand) {
    CardValue deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = MakeCard(i % 13 + 2, i / 13 + SUIT_CLUBS);
    std::array<int64_t, 11> counts{};
    CardValue hand[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d], hand[4] = deck[e];
                        ++counts[FourCardPokerHandValue(hand, 5)];
                    }
    EXPECT_EQ(counts[TABLE_HAND_STRAIGHT_FLUSH], 2072);
    EXPECT_EQ(counts[TABLE_HAND_FOUR_OF_A_KIND], 624);
    EXPECT_EQ(counts[TABLE_HAND_THREE_OF_A_KIND], 58656);
    EXPECT_EQ(counts[TABLE_HAND_FLUSH], 114616);
    EXPECT_EQ(counts[TABLE_HAND_STRAIGHT], 101808);
    EXPECT_EQ(counts[TABLE_HAND_TWO_PAIR], 123552);
    EXPECT_EQ(counts[TABLE_HAND_PAIR], 1047552);
    EXPECT_EQ(counts[TABLE_HAND_HIGH_CARD], 1150080);
    EXPECT_EQ(counts[TABLE_HAND_FULL_HOUSE] + counts[TABLE_HAND_ROYAL_FLUSH], 0);
}

TEST(FourCardPokerRules, SeatAgainstDealer) {
    struct Case {
        const char* seat;
        const char* dealer;
        int result;
    };
    const Case cases[] = {
        // Ties go to the seat, suits never decide.
        {"KhQhJc9d2s", "KsQdJh9c3s", kFourCardPokerWins},
        // Four of a kind beats a straight flush; trips beat a straight or a flush; not the reverse.
        {"4h4c4d4s2c", "5s6s7s8s2d3d", kFourCardPokerWins},
        {"5s6s7s8s2d", "4h4c4d4sKcQd", kFourCardPokerLoses},
        {"3h3c3dKs2c", "9hTcJdQsAc2d", kFourCardPokerWins},
        {"3h3c3dKs2c", "2h9hJhKhAc4d", kFourCardPokerWins},
        {"9hTcJdQs2c", "3h3c3dKs2cAh", kFourCardPokerLoses},
        {"2h9hJhKh4c", "3h3c3dKs2cAs", kFourCardPokerLoses},
        // The dealer's 7-7-7-4-5-6 counts as three sevens, not a straight.
        {"9h9c9dKs2c", "7h7c7d4s5c6d", kFourCardPokerWins},
        {"2h2c2dKs3c", "7h7c7d4s5c6d", kFourCardPokerLoses},
        // 2-3-4-A is the lowest straight: it loses to J-Q-K-A.
        {"Ah2c3d4sKc", "JhQcKdAs2d3d", kFourCardPokerLoses},
        // A-2-3-4-5 keeps 2-3-4-5, which beats A-2-3-4.
        {"Ah2c3d4s5c", "Ad2h3c4dKsQs", kFourCardPokerWins},
        // Higher trips win whatever the kickers.
        {"5h5c5d2s3c", "6h6c6d4s7cKd", kFourCardPokerLoses},
        // A seat cut to four cards is judged on them.
        {"QhQc5d5s", "KhKc9d8s3c2d", kFourCardPokerWins},
    };
    for (const Case& c : cases) {
        const auto seat = FcpHand(c.seat), dealer = FcpHand(c.dealer);
        EXPECT_EQ(FourCardPokerHandResult(seat.data(), 5, dealer.data(), 6), c.result) << c.seat << " vs " << c.dealer;
    }
}

TEST(FourCardPokerRules, BestFourInThisGamesOrder) {
    struct Case {
        const char* hand;
        int slots;
        int value;
    };
    const Case cases[] = {
        {"7h7c7d4s5c6d", 6, TABLE_HAND_THREE_OF_A_KIND},  // trips over the straight
        {"7h7c7d2h5h6h", 6, TABLE_HAND_THREE_OF_A_KIND},  // and over the hearts' flush
        {"Ah2c3d4sKc", 5, TABLE_HAND_STRAIGHT},
        {"Ah2h3h4hKc", 5, TABLE_HAND_STRAIGHT_FLUSH},
        {"Ah2h3h4h5h", 5, TABLE_HAND_STRAIGHT_FLUSH},
        {"KhKcKdKs2c", 5, TABLE_HAND_FOUR_OF_A_KIND},
        {"KhKcKd2s2c", 5, TABLE_HAND_THREE_OF_A_KIND},  // a full house is trips here
        {"2h5h9hJhKc", 5, TABLE_HAND_FLUSH},
        {"AhAc7d7s2c", 5, TABLE_HAND_TWO_PAIR},
        // The human's discard leaves an empty slot that never makes a hand.
        {"AhAc--7d2s", 5, TABLE_HAND_PAIR},
        {"Ah2c3d", 5, TABLE_HAND_HIGH_CARD},
    };
    for (const Case& c : cases) EXPECT_EQ(FcpValue(c.hand, c.slots), c.value) << c.hand;
}

TEST(FourCardPokerRules, SettlementPaysPlayBonusAnteAndAcesUp) {
    struct Case {
        const char* seat;
        const char* dealer;
        int ante, play, acesUp;
        bool folded;
        int toBank, net;
    };
    const Case cases[] = {
        // A tie pays ante and play one to one.
        {"KhQhJc9d2s", "KsQdJh9c3s", 10, 30, 0, false, 80, 40},
        // Three of a kind losing to higher trips: ante and play lost, the
        // bonus of two to one collected all the same.
        {"5h5c5d2s3c", "6h6c6d4s7cKd", 10, 10, 0, false, 20, 0},
        // Four of a kind: bonus 25, ante and play won.
        {"4h4c4d4s2c", "5s6s7s8s2d3d", 10, 30, 0, false, 250 + 20 + 60, 250 + 40},
        // A straight flush: bonus 20.
        {"5s6s7s8s2d", "KhKcQdQs2c3h", 10, 10, 0, false, 200 + 20 + 20, 220},
        // $10 Aces Up on a flush: 70 to the bank, 60 to the net.
        {"2h5h9hJhKc", "AsAdAc3s4d5d", 0, 0, 10, true, 70, 60},
        // After a fold: no bonus even with four of a kind, the ante lost,
        // the Aces Up still paid (a pair of aces one to one).
        {"4h4c4d4s2c", "5s6s7s8s2d3d", 10, 0, 0, true, 0, -10},
        {"AhAc7d8s2c", "5s6s7s8s2d3d", 10, 0, 5, true, 10, -5},
        // A pair below aces loses the Aces Up.
        {"KhKc7d8s2c", "5s6s7s9s2d3d", 0, 0, 5, false, 0, -5},
    };
    for (const Case& c : cases) {
        const auto seat = FcpHand(c.seat), dealer = FcpHand(c.dealer);
        FourCardPokerStakes stakes;
        stakes.ante = FcpDollars(c.ante);
        stakes.play = FcpDollars(c.play);
        stakes.acesUp = FcpDollars(c.acesUp);
        const FourCardPokerSettlement s = SettleFourCardPokerSeat(seat.data(), 5, dealer.data(), 6, stakes, c.folded);
        EXPECT_EQ(s.toBank, FcpDollars(c.toBank)) << c.seat << " vs " << c.dealer;
        EXPECT_EQ(s.net, FcpDollars(c.net)) << c.seat << " vs " << c.dealer;
    }
}

TEST(FourCardPokerRules, PayTables) {
    const int values[] = {TABLE_HAND_FOUR_OF_A_KIND, TABLE_HAND_STRAIGHT_FLUSH, TABLE_HAND_THREE_OF_A_KIND,
                          TABLE_HAND_FLUSH, TABLE_HAND_STRAIGHT, TABLE_HAND_TWO_PAIR, TABLE_HAND_PAIR,
                          TABLE_HAND_HIGH_CARD};
    const int bonus[] = {25, 20, 2, 0, 0, 0, 0, 0};
    const int acesUp[] = {50, 40, 9, 6, 4, 2, 1, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(FourCardPokerAnteBonusOdds(values[i]), bonus[i]) << values[i];
        EXPECT_EQ(FourCardPokerAcesUpOdds(values[i], true), acesUp[i]) << values[i];
    }
    EXPECT_EQ(FourCardPokerAcesUpOdds(TABLE_HAND_PAIR, false), 0);
}

TEST(FourCardPokerRules, ChipsOnTheThreeCircles) {
    using V = FourCardPokerChipVerdict;
    struct Case {
        FourCardPokerBetKind kind;
        int requested, chosen, here, ante, play, min, bank;
        V verdict;
        int amount;
    };
    const Case cases[] = {
        // The play bet is held between one and three antes.
        {kFourCardPokerPlayBet, 25, 25, 0, 25, 0, 5, 1000, V::kAccepted, 25},
        {kFourCardPokerPlayBet, 100, 25, 0, 25, 0, 5, 1000, V::kAccepted, 75},
        {kFourCardPokerPlayBet, 25, 25, 75, 25, 75, 5, 1000, V::kRefused, 0},
        {kFourCardPokerPlayBet, 5, 5, 0, 25, 0, 5, 1000, V::kAccepted, 25},
        {kFourCardPokerPlayBet, 5, 5, 0, 25, 0, 5, 10, V::kRefused, 10},
        // Taking some off a play bet that would leave it under the ante takes it all.
        {kFourCardPokerPlayBet, -10, 25, 30, 25, 30, 5, 1000, V::kAccepted, -30},
        // No ante down: a chip of x needs a bank of 2x.
        {kFourCardPokerAnteBet, 50, 50, 0, 0, 0, 5, 99, V::kNoFundsForPlay, 50},
        {kFourCardPokerAnteBet, 50, 50, 0, 0, 0, 5, 100, V::kAccepted, 50},
        // An ante of a down: a further chip of x needs a + 2x.
        {kFourCardPokerAnteBet, 20, 20, 30, 30, 0, 5, 69, V::kNoFundsForPlay, 20},
        {kFourCardPokerAnteBet, 20, 20, 30, 30, 0, 5, 70, V::kAccepted, 20},
        // Aces Up x with an ante of a down: a + x.
        {kFourCardPokerAcesUpBet, 20, 20, 0, 30, 0, 5, 49, V::kNoFundsForAcesUp, 20},
        {kFourCardPokerAcesUpBet, 20, 20, 0, 30, 0, 5, 50, V::kAccepted, 20},
        // A zero chip is the chosen bet, else the minimum; a first chip is at least the minimum.
        {kFourCardPokerAnteBet, 0, 15, 0, 0, 0, 5, 1000, V::kAccepted, 15},
        {kFourCardPokerAnteBet, 0, 0, 0, 0, 0, 5, 1000, V::kAccepted, 5},
        {kFourCardPokerAnteBet, 1, 1, 0, 0, 0, 5, 1000, V::kAccepted, 5},
        // A removal leaving less than the minimum takes the whole bet.
        {kFourCardPokerAnteBet, -8, 1, 10, 10, 0, 5, 1000, V::kAccepted, -10},
    };
    for (const Case& c : cases) {
        const FourCardPokerChip chip =
            FourCardPokerAdjustChip(c.kind, c.requested, c.chosen, c.here, c.ante, c.play, c.min, c.bank);
        EXPECT_EQ(chip.verdict, c.verdict) << c.kind << " " << c.requested << " bank " << c.bank;
        EXPECT_EQ(chip.amount, c.amount) << c.kind << " " << c.requested << " bank " << c.bank;
    }
    EXPECT_STREQ(FourCardPokerChipRefusalKey(V::kNoFundsForPlay), "SID_FOURCARDPOKER_INSUFFICIENTFUNDS");
    EXPECT_STREQ(FourCardPokerChipRefusalKey(V::kNoFundsForAcesUp), "SID_FOURCARDPOKER_INSUFFICIENTFUNDS_FORANTE");
    EXPECT_EQ(FourCardPokerChipRefusalKey(V::kRefused), nullptr);
}

TEST(FourCardPokerRules, ComputerSeatsFoldAndPlay) {
    struct Case {
        const char* hand;
        bool fold, threeAntes;
    };
    const Case cases[] = {
        {"AhKc9d7s2c", true, false},  {"2h2c9d7sKc", true, false},  {"3h3c9d7sKc", false, false},
        {"9h9c2d7sKc", false, false}, {"ThTc2d7sKc", false, true},  {"AhAc2d7sKc", false, true},
        {"4h4c2d2s9c", false, true},  {"2h5h9hJhKc", false, true},
    };
    for (const Case& c : cases) {
        const auto hand = FcpHand(c.hand);
        EXPECT_EQ(FourCardPokerShouldFold(hand.data(), 5), c.fold) << c.hand;
        if (!c.fold) {
            EXPECT_EQ(FourCardPokerPlaysThreeAntes(hand.data(), 5), c.threeAntes) << c.hand;
        }
    }
}
