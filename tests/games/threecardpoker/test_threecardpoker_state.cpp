// Three Card Poker at the table: a seat's settlement against the dealer in
// banks and nets, folding, the chip rules and a bank replaced on the way.

#include <gtest/gtest.h>

#include "ThreeCardPokerTableSupport.h"
#include "casino/money/BankOperation.h"

namespace {
class ThreeCardPokerStateTest : public ThreeCardPokerTableTest {};
}  // namespace

TEST_F(ThreeCardPokerStateTest, SettlingASeat) {
    struct Case {
        const char* what;
        const char* player;
        const char* dealer;
        int ante, pairPlus;
        bool fold;
        int bankAfter;  // from 1000
        bool qualifies, withQueen;
        int anteCircle;  // what the ante circle shows afterwards
    };
    const Case cases[] = {
        // A dealer without a queen pays the ante and pushes the play bet.
        {"J-9-4 does not qualify", "2c5d8h", "Jc9d4h", 10, 0, false, 1010, false, false, 20},
        {"Q-7-2 qualifies with a queen", "Kc8d3h", "Qc7d2h", 10, 0, false, 1020, true, true, 20},
        {"K-J-4 qualifies", "QcJd9h", "KcJd4h", 10, 0, false, 980, true, false, 0},
        // The bonus is paid even against a better straight flush, and joins the ante circle.
        {"ante bonus against a better hand", "4h5h6h", "9sTsJs", 10, 0, false, 1030, true, false, 50},
        {"a straight beats a flush, bonus 1", "5c6d7h", "2s9sKs", 10, 0, false, 1030, true, false, 30},
        {"A-2-3 is the lowest straight: loses, bonus paid", "Ac2d3h", "QcKdAs", 10, 0, false, 990, true, false, 10},
        {"Pair Plus on trips", "7c7d7h", "2c4d9h", 0, 10, false, 1300, false, false, 0},
        {"Pair Plus on a flush", "5h9hJh", "2c4d9s", 0, 10, false, 1040, false, false, 0},
        {"Pair Plus on a pair", "5h5c8d", "2c4d9s", 0, 10, false, 1010, false, false, 0},
        {"Pair Plus on high card", "5h7c8d", "2c4d9s", 0, 10, false, 990, false, false, 0},
        {"a fold loses ante and Pair Plus", "KcKd2h", "2c4d9s", 10, 10, true, 980, false, false, 0},
    };
    seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        p->bHasBet = 1;
        Hand(0, c.player);
        Hand(kStudDealerSeat, c.dealer);
        if (c.ante) Stake(0, kThreeCardPokerAnteBet, c.ante);
        if (c.pairPlus) Stake(0, kThreeCardPokerPairPlusBet, c.pairPlus);
        state->SetCurPlayerIndex(0, false);
        if (c.ante) state->ApplyDecision(0, c.fold ? kThreeCardPokerFold : kThreeCardPokerPlay);
        if (c.fold) {
            EXPECT_TRUE(state->IsFolded(0)) << c.what;
            EXPECT_EQ(p->bFinishedThisGame, 1) << c.what;
        } else {
            state->Payout(0);
        }
        EXPECT_EQ(p->GetBankDollars(), c.bankAfter) << c.what;
        EXPECT_EQ(LastNet(0).dollars, c.bankAfter - 1000) << c.what;
        EXPECT_EQ(state->DidDealerQualify(), c.qualifies) << c.what;
        EXPECT_EQ(state->DidDealerQualifyWithQueen(), c.withQueen) << c.what;
        EXPECT_EQ(state->GetStake(0, kThreeCardPokerAnteBet).dollars, c.anteCircle) << c.what;
        EXPECT_EQ(state->GetBet(kThreeCardPokerAnteBet).GetBet(0, 1).Cents(), 0) << c.what;

        // The kernel's settlement says the same.
        if (!c.fold) {
            ThreeCardPokerStakes stakes;
            stakes.ante = Money{c.ante, 0};
            stakes.play = Money{c.ante, 0};
            stakes.pairPlus = Money{c.pairPlus, 0};
            const auto s = SettleThreeCardPokerSeat(TcpHand(c.player).data(), TcpHand(c.dealer).data(), stakes, false);
            EXPECT_EQ(s.net.dollars, c.bankAfter - 1000) << c.what;
        }
    }
}

TEST_F(ThreeCardPokerStateTest, ChipsMustLeaveRoomForThePlayBet) {
    CasinoPlayer& kim = seats.Seat(0, 100);
    state->Init();
    state->SetCurPlayerIndex(0, true);
    Money chip{40, 0};
    state->GetBet(0, kThreeCardPokerAnteBet).AddToBet(chip, 0, true);
    EXPECT_EQ(kim.GetBankDollars(), 60);
    state->GetBet(0, kThreeCardPokerAnteBet).AddToBet(chip, 0, true);
    EXPECT_EQ(kim.GetBankDollars(), 60);
    ASSERT_EQ(seats.seam.messages.size(), 1u);
    EXPECT_EQ(seats.seam.messages[0].text, "SID_THREECARDPOKER_INSUFFICIENTFUNDS");
    EXPECT_EQ(seats.seam.messages[0].caption, "SID_CASINO_BETTING");

    // Ante 30 down, 40 left: a Pair Plus chip of 15 would leave the play bet uncovered.
    state->ResetForNewGame();
    kim.SetBank(Money{70, 0});
    state->SetCurPlayerIndex(0, true);
    Money ante{30, 0};
    state->GetBet(0, kThreeCardPokerAnteBet).AddToBet(ante, 0, true);
    Money fifteen{15, 0};
    state->GetBet(0, kThreeCardPokerPairPlusBet).AddToBet(fifteen, 0, true);
    EXPECT_EQ(kim.GetBankDollars(), 40);
    ASSERT_EQ(seats.seam.messages.size(), 2u);
    EXPECT_EQ(seats.seam.messages[1].text, "SID_THREECARDPOKER_INSUFFICIENTFUNDS_FORANTE");
    Money ten{10, 0};
    state->GetBet(0, kThreeCardPokerPairPlusBet).AddToBet(ten, 0, true);
    EXPECT_EQ(kim.GetBankDollars(), 30);
    EXPECT_EQ(state->GetStake(0, kThreeCardPokerPairPlusBet), (Money{10, 0}));

    // Taking chips back is never refused.
    Money back{-10, 0};
    state->GetBet(0, kThreeCardPokerAnteBet).AddToBet(back, 0, true);
    EXPECT_EQ(state->GetStake(0, kThreeCardPokerAnteBet), (Money{20, 0}));
}

// A chip under the minimum on an empty circle goes down as the minimum:
// refused, it is refused for the minimum, which the text names, since the
// chip asked for would have fitted ($2 of Pair Plus beside a $5 ante with
// $8 left). A chip that would not have fitted either keeps the plain reason.
TEST_F(ThreeCardPokerStateTest, AChipRaisedToTheMinimumIsRefusedForTheMinimum) {
    struct Case {
        const char* what;
        int kind, ante, bank, chip;
        const char* text;
        bool refusal;  // told through the refusal box, with the minimum
    } cases[] = {
        {"$2 of Pair Plus, $5 ante, $8 left", kThreeCardPokerPairPlusBet, 5, 8, 2,
         "SID_THREECARDPOKER_MINIMUM_NOFUNDSFORANTE_FORMAT", true},
        {"$4 of Pair Plus, $5 ante, $8 left", kThreeCardPokerPairPlusBet, 5, 8, 4,
         "SID_THREECARDPOKER_INSUFFICIENTFUNDS_FORANTE", false},
        {"a $3 ante with $8", kThreeCardPokerAnteBet, 0, 8, 3, "SID_THREECARDPOKER_MINIMUM_NOFUNDSFORPLAY_FORMAT",
         true},
        {"a $4 ante with $6", kThreeCardPokerAnteBet, 0, 6, 4, "SID_THREECARDPOKER_INSUFFICIENTFUNDS", false},
    };
    CasinoPlayer& kim = seats.Seat(0, 100);
    state->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->ResetForNewGame();
        kim.SetBank(Money{c.ante + c.bank, 0});
        state->SetCurPlayerIndex(0, true);
        if (c.ante > 0) {
            Money ante{c.ante, 0};
            state->GetBet(0, kThreeCardPokerAnteBet).AddToBet(ante, 0, true);
        }
        seats.seam.messages.clear();
        seats.seam.refusals.clear();
        Money chip{c.chip, 0};
        state->GetBet(0, c.kind).AddToBet(chip, 0, true);
        EXPECT_EQ(kim.GetBankDollars(), c.bank);
        if (c.refusal) {
            ASSERT_EQ(seats.seam.refusals.size(), 1u);
            EXPECT_EQ(seats.seam.refusals[0].text, c.text);
            EXPECT_EQ(seats.seam.refusals[0].minimum, 5);
            EXPECT_TRUE(seats.seam.messages.empty());
        } else {
            ASSERT_EQ(seats.seam.messages.size(), 1u);
            EXPECT_EQ(seats.seam.messages[0].text, c.text);
            EXPECT_TRUE(seats.seam.refusals.empty());
        }
    }
}

TEST_F(ThreeCardPokerStateTest, AComputerSeatIsRefusedSilently) {
    CasinoPlayer& comp = seats.Seat(1, 50, PLAYER_AI);
    state->Init();
    state->SetCurPlayerIndex(1, false);
    Money chip{30, 0};
    state->GetBet(1, kThreeCardPokerAnteBet).AddToBet(chip, 0, true);
    EXPECT_EQ(comp.GetBankDollars(), 50);
    EXPECT_TRUE(seats.seam.messages.empty());
    // Without a current seat nothing happens.
    state->SetCurPlayerIndex(-1, false);
    Money five{5, 0};
    state->GetBet(1, kThreeCardPokerAnteBet).AddToBet(five, 0, true);
    EXPECT_EQ(comp.GetBankDollars(), 50);
}

TEST_F(ThreeCardPokerStateTest, ASettlementGoesOnIntoABankReplacedOnTheWay) {
    CasinoPlayer& kim = seats.Seat(0, 0);
    state->Init();
    kim.SetBank(Money{999999900, 0});
    kim.bHasBet = 1;
    Stake(0, kThreeCardPokerAnteBet, 10);
    Stake(0, kThreeCardPokerPairPlusBet, 10);
    state->SetCurPlayerIndex(0, false);
    state->ApplyDecision(0, kThreeCardPokerPlay);
    Hand(0, "7c7d7h");
    Hand(kStudDealerSeat, "Kc9d4h");
    state->Payout(0);
    // Every bet was settled: none is left unpaid for lack of room.
    EXPECT_EQ(state->GetBetResult(kThreeCardPokerPlayBet), kStudBetWins);
    EXPECT_EQ(state->GetBetResult(kThreeCardPokerAnteBet), kStudBetWins);
    EXPECT_EQ(state->GetBetResult(kThreeCardPokerPairPlusBet), kStudBetWins);
    EXPECT_EQ(seats.seam.resets, (std::vector<int>{0}));
    EXPECT_EQ(kim.GetBank(), (Money{1000000, 0}));
    // Told of the reset, the table forgets the seat's last net.
    state->BankWasReset(0);
    EXPECT_EQ(LastNet(0), (Money{0, 0}));
}

TEST_F(ThreeCardPokerStateTest, PairPlusQueries) {
    seats.Seat(0, 500);
    seats.Seat(1, 500, PLAYER_AI);
    state->Init();
    Hand(0, "5h5c8d");
    Hand(1, "5d5s9d");
    Stake(0, kThreeCardPokerPairPlusBet, 10);
    EXPECT_TRUE(state->WonPairPlusBet(0));
    EXPECT_FALSE(state->WouldHaveWonPairPlusBet(0));
    EXPECT_FALSE(state->WonPairPlusBet(1));
    EXPECT_TRUE(state->WouldHaveWonPairPlusBet(1));
    state->GetPlayer(1)->bSitsOut = 1;
    EXPECT_FALSE(state->WouldHaveWonPairPlusBet(1));
    EXPECT_TRUE(state->PlacedAPairPlusBet(0));
    EXPECT_FALSE(state->PlacedAnAnteBet(0));
}
