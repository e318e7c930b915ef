// The stud table's rules state: seat orders, cards, last bets, bets given
// back, a replaced bank, the host's options and each player's own nets.

#include <gtest/gtest.h>

#include "StudTestSupport.h"
#include "StudToyStateFixture.h"
#include "StudToyGame.h"

namespace {

class StudStateTest : public StudToyStateFixture {
protected:
    StudStateTest() : StudToyStateFixture(7) {}
    CasinoPlayer& Seat(int seat, int bank, int type = PLAYER_HUMAN_FACE) { return seats.Seat(seat, bank, type); }
    void Stake(int seat, int kind, int dollars) { seats.Stake(*state, seat, kind, dollars); }
};

}  // namespace

TEST_F(StudStateTest, EachStepWalksItsOwnSeatOrder) {
    Seat(0, 500);
    Seat(2, 500, PLAYER_AI);
    Seat(3, 500, PLAYER_AI);
    state->Init();
    // Seat 1 is empty; betting runs 2, 0, 1, 3.
    EXPECT_EQ(state->GetNextPlayerToBet(), 2);
    state->GetPlayer(2)->bHasBet = 1;
    EXPECT_EQ(state->GetNextPlayerToBet(), 0);
    state->GetPlayer(0)->bSitsOut = 1;
    EXPECT_EQ(state->GetNextPlayerToBet(), 3);
    EXPECT_TRUE(state->PreGame());
    state->GetPlayer(3)->bHasBet = 1;
    EXPECT_EQ(state->GetNextPlayerToBet(), -1);
    EXPECT_FALSE(state->PreGame());

    // Only seats holding the ante decide; settlement runs 3, 1, 0, 2 over
    // the seats that take part.
    Stake(2, 2, 10);
    Stake(3, 1, 10);
    EXPECT_EQ(state->GetNextPlayerToTakeAction(), 3);
    state->SetDecisionMade(3, true);
    EXPECT_EQ(state->GetNextPlayerToTakeAction(), -1);
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), 3);
    state->GetPlayer(3)->bFinishedThisGame = 1;
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), 2);
    EXPECT_TRUE(state->AIPlayerAtTable());
}

TEST_F(StudStateTest, DealingGivesEachFinishedSeatItsHandThenTheDealer) {
    Seat(0, 500);
    Seat(1, 500);
    Seat(2, 500);
    state->Init();
    state->GetPlayer(0)->bHasBet = 1;
    state->GetPlayer(2)->bHasBet = 1;
    EXPECT_TRUE(state->IsTimeToDeal());
    std::vector<int> order;
    for (int seat; (seat = state->GetNextPlayerToBeDealtACard()) != -1;) {
        order.push_back(seat);
        for (int i = 0; i < 3; ++i) state->AddCard(seat, MakeCard(2 + i, SUIT_CLUBS));
    }
    EXPECT_EQ(order, (std::vector<int>{2, 0, kStudDealerSeat}));
    EXPECT_EQ(state->GetNumCardsOnTable(), 9);
    EXPECT_FALSE(state->IsTimeToDeal());
    // A full hand takes no more cards.
    state->AddCard(0, MakeCard(9, SUIT_HEARTS));
    EXPECT_EQ(state->GetNumCardsPlayerHasInHand(0), 3);
    EXPECT_EQ(state->GetHand(0)[3], kNoCard);

    state->ResetForNewGame();
    EXPECT_EQ(state->GetNumCardsOnTable(), 0);
    EXPECT_FALSE(state->IsHandFaceUp(kStudDealerSeat));
    EXPECT_EQ(state->GetPlayer(0)->bHasBet, 0);
}

TEST_F(StudStateTest, LastBetsRepeatOnlyWithAtLeastADollar) {
    CasinoPlayer& kim = Seat(0, 500);
    state->Init();
    Stake(0, 1, 20);
    Stake(0, 2, 5);
    state->SaveLastBets();
    EXPECT_TRUE(state->LastBetValid(0));
    EXPECT_FALSE(state->LastBetValid(1));
    state->ResetForNewGame();  // the round's stakes were lost
    EXPECT_EQ(kim.GetBankDollars(), 475);

    // A chip already down goes back first; the last bets go down again.
    Stake(0, 2, 50);
    state->SetCurPlayerIndex(0, true);
    const int cues = table.cues;
    ASSERT_TRUE(state->PlaceLastBet(0));
    EXPECT_EQ(state->GetStake(0, 1), (Money{20, 0}));
    EXPECT_EQ(state->GetStake(0, 2), (Money{5, 0}));
    EXPECT_EQ(kim.GetBankDollars(), 450);
    EXPECT_EQ(kim.bHasBet, 1);
    EXPECT_EQ(table.cues, cues + 1);
    EXPECT_EQ(table.finishedBettingDeletes, 1);
    // Once finished betting, nothing more.
    EXPECT_FALSE(state->PlaceLastBet(0));

    // Cents alone are no last bet.
    state->ResetForNewGame();
    Money cents{0, 50};
    state->SetCurPlayerIndex(0, true);
    state->GetBet(0, 2).AddToBet(cents, 0, false);
    state->SaveLastBets();
    EXPECT_FALSE(state->LastBetValid(0));
    EXPECT_FALSE(state->PlaceLastBet(0));
}

TEST_F(StudStateTest, APlayerChangeGivesUnresolvedStakesBackExactlyOnce) {
    CasinoPlayer& kim = Seat(0, 500);
    CasinoPlayer& comp = Seat(2, 500, PLAYER_AI);
    state->Init();
    Stake(0, 1, 40);
    Stake(0, 2, 10);
    Stake(2, 1, 30);
    state->SetCurPlayerIndex(2, false);
    state->ApplyDecision(2, 1);  // plays: 30 more
    EXPECT_EQ(comp.GetBankDollars(), 440);
    // Seat 2 is settled and paid: its circles show what it was paid.
    state->AddCard(2, MakeCard(RANK_ACE_HIGH, SUIT_SPADES));
    state->AddCard(kStudDealerSeat, MakeCard(2, SUIT_SPADES));
    state->Payout(2);
    comp.bFinishedThisGame = 1;
    EXPECT_EQ(comp.GetBankDollars(), 560);

    state->ReturnUnresolvedStakes();
    state->ReturnUnresolvedStakes();
    EXPECT_EQ(kim.GetBankDollars(), 500);
    EXPECT_EQ(comp.GetBankDollars(), 560);
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
    state->ResetForNewGame();
    EXPECT_EQ(kim.GetBankDollars(), 500);
    EXPECT_EQ(comp.GetBankDollars(), 560);
}

TEST_F(StudStateTest, AResetBankClearsTheSeatsLastNet) {
    CasinoPlayer& kim = Seat(0, 500);
    state->Init();
    kim.SetLastNet(Money{-40, 0});
    state->BankWasReset(0);
    Money net{1, 1};
    kim.GetLastNet(net);
    EXPECT_EQ(net, (Money{0, 0}));
    state->BankWasReset(3);  // an empty seat: nothing
}

TEST_F(StudStateTest, OptionsLiveInTheHostsBlock) {
    state->Init();
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
    EXPECT_TRUE(state->ShouldShowContinueButton());
    state->SetShouldShowContinueButton(false);
    EXPECT_FALSE(state->ShouldShowContinueButton());
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
    EXPECT_EQ(table.saves, 1);
    EXPECT_EQ(table.block.size(), 24u);

    // A short host block grows back to its full size, defaults filling it.
    table.block.resize(5);
    state->SetShouldUseDealerVoice(false);
    ASSERT_EQ(table.block.size(), 24u);
    EXPECT_FALSE(state->IsDealerVoiceOptionOn());
    EXPECT_TRUE(state->ShouldShowContinueButton());

    // No host block: the defaults, and nothing is written.
    table.hasBlock = false;
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
    state->SetShouldUseDealerVoice(false);
    EXPECT_EQ(table.saves, 2);
}

TEST_F(StudStateTest, TwoHumansEachKeepTheirOwnNets) {
    CasinoPlayer& kim = Seat(0, 500);
    CasinoPlayer& lee = Seat(1, 500);
    CasinoPlayer& comp = Seat(2, 500, PLAYER_AI);
    state->Init();
    kim.tournamentNet = Money{120, 0};
    lee.tournamentNet = Money{-45, -50};
    kim.net = Money{7, 0};
    comp.tournamentNet = Money{999, 0};
    state->SaveTournamentNet(0);
    state->SaveTournamentNet(1);
    state->SaveTournamentNet(2);
    state->SaveRegularNet(0);
    state->SaveTournamentNet(0);
    EXPECT_EQ(state->GetSettings(0).tournamentNet, (Money{240, 0}));
    EXPECT_EQ(state->GetSettings(0).regularNet, (Money{7, 0}));
    EXPECT_EQ(state->GetSettings(1).tournamentNet, (Money{-45, -50}));
    EXPECT_EQ(state->GetSettings(1).regularNet, (Money{0, 0}));
    // Computer seats keep no nets.
    EXPECT_EQ(state->GetSettings(2).tournamentNet, (Money{0, 0}));
}
