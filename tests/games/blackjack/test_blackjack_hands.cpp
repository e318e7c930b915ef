#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlackjackTestSupport.h"
#include "support/guide_text.h"

namespace {

class BlackjackHandsTest : public BlackjackFixture {};

TEST_F(BlackjackHandsTest, TotalsCases) {
    struct Case {
        std::vector<int> ranks;
        int lowest, highest, final;
        bool hard, busted;
    } cases[] = {
        {{1, 1, 9}, 11, 21, 21, false, false},  {{1, 6, 10}, 17, 27, 17, true, false},
        {{13, 12}, 20, 20, 20, true, false},    {{1, 13}, 11, 21, 21, false, false},
        {{10, 6, 9}, 25, 25, 25, true, true},   {{1, 1, 1, 1}, 4, 14, 14, false, false},
    };
    Seat(0, BJM(100));
    for (const Case& c : cases) {
        state->ResetForNewGame();
        for (int r : c.ranks) state->AddCard(0, C(r), 0);
        EXPECT_EQ(state->GetLowestHandTotal(0, 0), c.lowest);
        EXPECT_EQ(state->GetHighestHandTotal(0, 0), c.highest);
        EXPECT_EQ(state->GetFinalHandTotal(0, 0), c.final);
        EXPECT_EQ(state->IsAHardHand(0, 0), c.hard);
        EXPECT_EQ(state->Busted(0, 0), c.busted);
    }
}

TEST_F(BlackjackHandsTest, PairsAndSplitLimits) {
    Seat(0, BJM(1000));
    Stake(0, BJM(10));
    Deal(0, {C(13), C(12)});
    EXPECT_FALSE(state->CanSplitHand(0, 0));  // king and queen are no pair
    struct Case {
        int splitIndex;
        bool resplitAces;
        int rank;
        int canSplitTimes;  // splits in a row the seat may make
    } cases[] = {{0, false, 8, 1}, {1, false, 8, 3}, {2, false, 8, 0}, {1, false, 1, 1}, {1, true, 1, 3}};
    for (const Case& c : cases) {
        Rules([&](BlackjackOptions& o) {
            o.splitIndex = static_cast<int8_t>(c.splitIndex);
            o.resplitAces = c.resplitAces;
        });
        state->ResetForNewGame();
        Stake(0, BJM(10));
        Deal(0, {C(c.rank), C(c.rank, SUIT_HEARTS)}, 0);
        int splits = 0;
        while (state->CanSplitHand(0, -1)) {
            state->SplitHand(0, -1);
            ++splits;
            // Each hand gets a second card of the same rank.
            state->AddCard(0, C(c.rank, SUIT_SPADES), -1);
        }
        EXPECT_EQ(splits, c.canSplitTimes) << c.splitIndex << " " << c.rank;
        EXPECT_LE(state->GetNumHandsPlayerHas(0), 4);
    }
}

TEST_F(BlackjackHandsTest, SplitMovesTheCardAndChargesTheStake) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(1), C(1, SUIT_HEARTS)});
    state->SplitHand(0, 0);
    EXPECT_EQ(state->GetActiveHand(0), 1);
    EXPECT_EQ(state->GetPlayerCard(0, 1, 0), C(1, SUIT_HEARTS));
    EXPECT_EQ(state->GetNumCardsPlayerHasInHand(0, 0), 1);
    EXPECT_EQ(p.GetBank(), BJM(80));
    EXPECT_EQ(state->GetBet(0).GetBet(0, 1), BJM(10));
    EXPECT_TRUE(state->SplitAces(0));
    // The split hand of ace and ten is 21, not blackjack, and pays 1:1.
    Deal(0, {C(10)});
    EXPECT_FALSE(state->HasBlackjack(0));
    EXPECT_EQ(state->GetFinalHandTotal(0, 1), 21);
}

TEST_F(BlackjackHandsTest, DoublingRestrictions) {
    struct Case {
        int restriction;
        std::vector<int> ranks;
        bool can;
    } cases[] = {
        {0, {5, 6}, true},  {0, {1, 10}, false}, {0, {4, 6}, false}, {1, {1, 9}, true},  {1, {4, 6}, true},
        {1, {4, 5}, false}, {2, {4, 5}, true},   {2, {1, 8}, true},  {2, {3, 5}, false}, {3, {10, 7}, true},
        {3, {1, 6}, false}, {4, {1, 6}, true},   {4, {10, 10}, true},
    };
    CasinoPlayer& p = Seat(0, BJM(100));
    for (const Case& c : cases) {
        p.SetBank(BJM(100));
        Rules([&](BlackjackOptions& o) { o.doubleRestriction = static_cast<int8_t>(c.restriction); });
        state->ResetForNewGame();
        Stake(0, BJM(10));
        for (int r : c.ranks) state->AddCard(0, C(r), 0);
        EXPECT_EQ(state->CanDoubleDown(0), c.can) << c.restriction << " " << c.ranks[0] << "," << c.ranks[1];
    }
    // Three cards never double; a bank short of the stake cannot.
    state->ResetForNewGame();
    Stake(0, BJM(10));
    Deal(0, {C(2), C(3), C(6)});
    EXPECT_FALSE(state->CanDoubleDown(0));
    state->ResetForNewGame();
    CasinoPlayer& poor = Seat(1, BJM(15));
    Stake(1, BJM(10));
    Deal(1, {C(5), C(6)});
    EXPECT_FALSE(state->CanDoubleDown(1));
    EXPECT_EQ(poor.GetBank(), BJM(5));
}

TEST_F(BlackjackHandsTest, DoubleAfterSplitRules) {
    Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(8), C(8, SUIT_HEARTS)});
    state->SplitHand(0, 0);
    Deal(0, {C(3)});
    EXPECT_TRUE(state->CanDoubleDown(0));
    Rules([](BlackjackOptions& o) { o.doubleAfterSplit = false; });
    EXPECT_FALSE(state->CanDoubleDown(0));
}

// Hands are played newest first and hand 0 last, so every split and double
// charges the stake the round began with, whichever hand acts.
TEST_F(BlackjackHandsTest, ResplitAndDoubledHandsEachCarryTwiceTheFirstStake) {
    Rules([](BlackjackOptions& o) { o.splitIndex = 1; });  // up to three splits
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(8), C(8, SUIT_HEARTS)});
    state->SplitHand(0, -1);
    Deal(0, {C(8, SUIT_SPADES)});
    ASSERT_TRUE(state->CanSplitHand(0, -1));
    state->SplitHand(0, -1);
    EXPECT_EQ(p.GetBank(), BJM(70));
    // Each hand in the order of play takes a three and doubles on 11.
    const int order[3] = {2, 1, 0};
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(state->GetActiveHand(0), order[n]);
        Deal(0, {C(3)});
        ASSERT_TRUE(state->CanDoubleDown(0)) << order[n];
        state->DoubleDown(0, -1);
        Deal(0, {C(10)});
        state->FinishedActiveHand(0);
        EXPECT_EQ(p.GetBank(), BJM(60 - 10 * n)) << order[n];
    }
    for (int h = 0; h < 3; ++h) EXPECT_EQ(state->GetBet(0).GetBet(0, h), BJM(20)) << h;
    EXPECT_EQ(state->UndecidedStakes(0), BJM(60));
}

TEST_F(BlackjackHandsTest, InsuranceAmounts) {
    struct Case {
        Money stake, insurance;
    } cases[] = {{BJM(25), BJM(12, 50)}, {BJM(24, 75), BJM(12)}, {BJM(10), BJM(5)}, {BJM(5), BJM(2, 50)}};
    Seat(0, BJM(1000));
    for (const Case& c : cases) {
        state->ResetForNewGame();
        Stake(0, c.stake);
        EXPECT_EQ(state->GetInsuranceBetAmount(0), c.insurance);
    }
}

TEST_F(BlackjackHandsTest, BlackjackPaysThreeToTwo) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(5));
    Deal(0, {C(1), C(13)});
    ASSERT_TRUE(state->HasBlackjack(0));
    state->DoPlayerHadBlackjackPayout(0);
    EXPECT_EQ(p.GetBank(), BJM(107, 50));  // $12.50 back for the $5 staked
    Money net;
    p.GetNet(net);
    EXPECT_EQ(net, BJM(7, 50));
    EXPECT_EQ(state->GetHandResult(0, 0), kResultBlackjack);
    EXPECT_EQ(p.streak, 1);
    EXPECT_TRUE(p.bFinishedThisGame);
}

// The help page's pay of a blackjack is the table's.
TEST_F(BlackjackHandsTest, TheHelpPrintsTheBlackjackPay) {
    const std::vector<std::string> pays = guide_text::Captures(
        guide_text::HelpPart(guide_text::HelpPage(), "blackjack"), R"(A blackjack pays (\d+) to (\d+), other wins)");
    ASSERT_EQ(pays.size(), 2u);
    CasinoPlayer& p = Seat(0, BJM(100));
    const int stake = 10 * std::stoi(pays[1]);
    Stake(0, BJM(stake));
    Deal(0, {C(1), C(13)});
    state->DoPlayerHadBlackjackPayout(0);
    EXPECT_EQ(p.GetBank(), BJM(100 + stake * std::stoi(pays[0]) / std::stoi(pays[1])));  // the stake back and its win
}

TEST_F(BlackjackHandsTest, SurrenderReturnsHalf) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(25));
    Deal(0, {C(10), C(6)});
    ASSERT_TRUE(state->CanSurrender(0));
    state->Surrender(0);
    EXPECT_EQ(p.GetBank(), BJM(87, 50));
    EXPECT_EQ(state->GetHandResult(0, 0), kResultSurrendered);
    EXPECT_EQ(state->GetMood(0), 2);
}

TEST_F(BlackjackHandsTest, DealerSoftSeventeen) {
    struct Case {
        bool hitSoft17, handOpen;
        std::vector<int> dealer;
        bool done;
    } cases[] = {
        {true, true, {1, 6}, false},  {true, false, {1, 6}, true}, {false, true, {1, 6}, true},
        {true, true, {10, 7}, true},  {true, true, {10, 6}, false}, {false, false, {10, 6}, true},
        {false, true, {10, 8}, true},
    };
    Seat(0, BJM(100));
    for (const Case& c : cases) {
        Rules([&](BlackjackOptions& o) { o.hitSoft17 = c.hitSoft17; });
        state->ResetForNewGame();
        Stake(0, BJM(10));
        Deal(0, {C(10), C(9)});
        if (!c.handOpen) state->DetermineFinalPayout(0);
        for (int r : c.dealer) state->AddCard(kBlackjackDealer, C(r), 0);
        EXPECT_EQ(state->IsDealerDoneWithOwnHand(), c.done) << c.hitSoft17 << c.handOpen << c.dealer[0];
    }
}

TEST_F(BlackjackHandsTest, FinalPayoutSettlesOneHandPerCall) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(8), C(8, SUIT_HEARTS)});
    state->SplitHand(0, 0);
    Deal(0, {C(8, SUIT_SPADES)});
    state->SplitHand(0, -1);
    Deal(0, {C(10)}, 0);
    Deal(0, {C(2)}, 1);
    Deal(0, {C(11)}, 2);
    Deal(kBlackjackDealer, {C(10), C(8)});
    EXPECT_EQ(p.GetBank(), BJM(70));
    // 18 pushes, 10 loses, 18 pushes.
    const uint8_t want[3] = {kResultPush, kResultLost, kResultPush};
    for (int h = 0; h < 3; ++h) {
        ASSERT_EQ(state->GetNextPlayerToResolveBetsFor(), 0);
        state->DetermineFinalPayout(0);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(state->GetHandResult(0, k), k <= h ? want[k] : kResultUnresolved) << h << k;
    }
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), -1);
    EXPECT_EQ(p.GetBank(), BJM(90));
    state->DetermineFinalPayout(0);
    EXPECT_TRUE(p.bFinishedThisGame);
}

// A reset marks every hand unresolved: a seat that never bet is not settled.
TEST_F(BlackjackHandsTest, SeatsThatNeverBetAreNotSettled) {
    CasinoPlayer& idle = Seat(2, BJM(100));
    CasinoPlayer& player = Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(10), C(9)});
    Deal(kBlackjackDealer, {C(10), C(7)});
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), 0);
    state->DetermineFinalPayout(0);
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), -1);
    EXPECT_EQ(idle.streak, 0);
    EXPECT_EQ(state->GetMood(2), 0);
    EXPECT_EQ(player.GetBank(), BJM(110));
}

TEST_F(BlackjackHandsTest, InsuranceWinIsNoStreakStep) {
    CasinoPlayer& p = Seat(0, BJM(100));
    p.streak = -2;
    Stake(0, BJM(10));
    Deal(0, {C(10), C(9)});
    Deal(kBlackjackDealer, {C(13), C(1)});
    EXPECT_EQ(state->GetNextPlayerToOfferInsuranceTo(), 0);
    state->SetPlayerWantsInsurance(0, true);
    EXPECT_EQ(p.GetBank(), BJM(85));
    EXPECT_EQ(state->GetNextPlayerToOfferInsuranceTo(), -1);
    state->DoDealerHadBlackjackPayout(0);
    EXPECT_EQ(p.GetBank(), BJM(100));  // insurance $5 paid 2:1, the hand lost
    EXPECT_EQ(p.streak, -3);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultLost);
}

TEST_F(BlackjackHandsTest, LosingInsuranceClearsItsSpot) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(10));
    state->SetPlayerWantsInsurance(0, true);
    state->DoLoseInsuranceBetPayout(0);
    EXPECT_EQ(state->GetBet(0).GetBet(0, 1), BJM(0));
    EXPECT_EQ(p.GetBank(), BJM(85));
    EXPECT_FALSE(state->IsInsured(0));
    EXPECT_EQ(state->GetHandResult(0, 1), kResultUnresolved);
}

// A bank near the ceiling is paid up to it; the net books what it took.
TEST_F(BlackjackHandsTest, PayoutNearTheCeilingKeepsTheStake) {
    CasinoPlayer& p = Seat(0, BJM(999999995));
    Stake(0, BJM(100));
    Deal(0, {C(10), C(9)});
    Deal(kBlackjackDealer, {C(10), C(7)});
    state->DetermineFinalPayout(0);
    EXPECT_EQ(p.GetBank(), BJM(1000000000));
    Money net;
    p.GetNet(net);
    EXPECT_EQ(net, BJM(5));
    // A push above $999,999,999 still returns the stake.
    CasinoPlayer& rich = Seat(1, BJM(999999999, 50));
    state->ResetForNewGame();
    Stake(1, BJM(0, 40));
    Deal(1, {C(10), C(7)});
    Deal(kBlackjackDealer, {C(10), C(7)});
    state->DetermineFinalPayout(1);
    EXPECT_EQ(rich.GetBank(), BJM(999999999, 50));
}

TEST_F(BlackjackHandsTest, PlaceLastBetStakesTheSeatAsked) {
    CasinoPlayer& human = Seat(0, BJM(100), PLAYER_HUMAN_SHADOW);
    CasinoPlayer& other = Seat(1, BJM(100));
    Stake(0, BJM(20));
    state->SaveLastBets();
    state->ResetForNewGame();
    state->SetCurPlayerIndex(1, false);
    state->PlaceLastBet(0);
    EXPECT_EQ(state->GetBet(0).GetBet(0, 0), BJM(20));
    EXPECT_EQ(human.GetBank(), BJM(60));  // the reset kept the first stake
    EXPECT_EQ(other.GetBank(), BJM(100));
    EXPECT_TRUE(human.bHasBet);
    EXPECT_EQ(table.cues, 1);
    // Refused (the bank cannot cover it): no "has bet".
    state->ResetForNewGame();
    human.SetBank(BJM(10));
    state->PlaceLastBet(0);
    EXPECT_FALSE(human.bHasBet);
    EXPECT_EQ(state->GetBet(0).GetBet(0, 0), BJM(0));
}

TEST_F(BlackjackHandsTest, HitBustAndTwentyOneFinishTheHand) {
    CasinoPlayer& p = Seat(0, BJM(100));
    Stake(0, BJM(10));
    Deal(0, {C(10), C(6), C(9)});
    state->SetPendingAction(kActionHit);
    state->ResolvePlayerAction(0);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultBust);
    EXPECT_EQ(state->GetActiveHand(0), -1);
    EXPECT_TRUE(p.bLostLastHand);
    EXPECT_EQ(state->GetPendingAction(), kActionNone);
    state->ResetForNewGame();
    Stake(0, BJM(10));
    Deal(0, {C(10), C(6), C(5)});
    state->SetPendingAction(kActionHit);
    state->ResolvePlayerAction(0);
    EXPECT_EQ(state->GetActiveHand(0), -1);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultUnresolved);
}

TEST_F(BlackjackHandsTest, DealingOrderAndPhases) {
    Seat(0, BJM(100));
    Seat(2, BJM(100));
    Seat(3, BJM(100));
    EXPECT_EQ(state->GetNextPlayerToBet(), 2);
    EXPECT_TRUE(state->PreGame());
    Stake(2, BJM(10));
    Stake(0, BJM(10));
    Stake(3, BJM(10));
    EXPECT_FALSE(state->PreGame());
    std::vector<int> order;
    for (int i = 0; i < 8; ++i) {
        const int seat = state->GetNextPlayerToBeDealtACard();
        order.push_back(seat);
        state->AddCard(seat, C(5), 0);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 4, 2, 0, 3, 4}));
    EXPECT_EQ(state->GetNextPlayerToTakeAction(), 2);
}

}  // namespace
