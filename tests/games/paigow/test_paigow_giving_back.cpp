// Stakes given back when the players change, and the house way's split
// when its selection fails: every unresolved seat's main and Fortune
// stakes go back once (a bet the cards have decided is settled as
// decided), the dealer's own stake and the Fortune copy kept for the envy
// step are nobody's money, and an illegal split never stands.

#include <gtest/gtest.h>

#include "PaiGowTableSupport.h"

namespace {

// A human banks at seat 3: seat 0 finished betting, seat 2 still betting,
// the dealer's hand staked the minimum against the banker.
TEST_F(PaiGowTableTest, GivingBackAgainstAHumanBankerPaysOnlyTheSeatsOnce) {
    seats.Seat(0, 1000);
    seats.Seat(2, 1000, PLAYER_AI);
    seats.Seat(3, 100000);
    state->Init();
    state->SetBanker(3);
    Stake(0, kPaiGowMainBet, 10);
    state->GetPlayer(0)->bHasBet = 1;
    Stake(2, kPaiGowMainBet, 20);
    state->PlaceDealerStake();
    ASSERT_EQ(state->GetDealerStake(), (Money{5, 0}));
    const int64_t banker = Bank(3);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        state->ReturnAllBetsToPlayers();
        EXPECT_EQ(Bank(0), 100000);
        EXPECT_EQ(Bank(2), 100000);
        EXPECT_EQ(Bank(3), banker) << "the dealer's stake is charged to nobody and paid to nobody";
        EXPECT_EQ(state->GetDealerStake(), (Money{0, 0}));
        for (int s = 0; s < kStudSeats; ++s)
            for (int kind : {kPaiGowMainBet, kPaiGowFortuneBet, kPaiGowFortuneCopy})
                EXPECT_FALSE(state->PlacedBet(s, kind)) << s << " " << kind;
    }
}

// At the Fortune table, by seat: what a change of players gives back.
TEST_F(FortuneTableTest, GivingBackNeverPaysTheFortuneCopy) {
    struct Case {
        const char* what;
        int main, fortune;
        bool dealt;        // the seven cards of each hand out
        bool settled;      // main and Fortune bets settled as the round does
        int copy;          // dollars left on the copy spot before the give-back
        int64_t backCents; // what the give-back adds to the bank
    };
    const Case cases[] = {
        {"an unsettled seat gets both stakes back", 10, 5, false, false, 0, 1500},
        {"a main bet alone", 25, 0, false, false, 0, 2500},
        {"the cards out decide the Fortune bet, lost: the main bet alone comes back", 10, 5, true, false, 0, 1000},
        {"a settled seat's circles hold what it was paid", 10, 5, true, true, 5, 0},
        {"a stray copy on an unsettled seat pays nothing", 10, 5, false, false, 5, 1500},
    };
    seats.Seat(0, 1000);
    state->Init();
    state->SetBanker(kStudDealerSeat);
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        Stake(0, kPaiGowMainBet, c.main);
        if (c.fortune) Stake(0, kPaiGowFortuneBet, c.fortune);
        state->FinishedBetting(0);
        if (c.dealt) {
            Hand(kStudDealerSeat, kBankerHand, kBankerLow);
            // No bonus hand: the Fortune bet loses, its copy stays for envy.
            Hand(0, "Ac Kd 9h 7s 5c 3d 2h", "Kd 9h");
        }
        if (c.settled) {
            state->Payout(0);
            p->bFinishedThisGame = 1;
            state->PayoutBonus(0, 0);
        } else if (c.copy) {
            state->GetBet(0, kPaiGowFortuneCopy).SetBet(Money{c.copy, 0}, 0, 0);
        }
        ASSERT_EQ(state->GetStake(0, kPaiGowFortuneCopy), (Money{c.copy, 0})) << c.what;
        const int64_t before = Bank(0);
        state->ReturnAllBetsToPlayers();
        state->ReturnAllBetsToPlayers();
        EXPECT_EQ(Bank(0) - before, c.backCents) << c.what;
        for (int kind : {kPaiGowMainBet, kPaiGowFortuneBet, kPaiGowFortuneCopy})
            EXPECT_FALSE(state->PlacedBet(0, kind)) << c.what << " " << kind;
    }
}

// One seat at a time (a plaque click, P over chips already down): the
// copy is cleared and pays nothing there either.
TEST_F(FortuneTableTest, GivingOneSeatBackLeavesTheCopyUnpaid) {
    seats.Seat(1, 1000);
    state->Init();
    Stake(1, kPaiGowMainBet, 10);
    Stake(1, kPaiGowFortuneBet, 5);
    state->GetBet(1, kPaiGowFortuneCopy).SetBet(Money{5, 0}, 1, 0);
    state->ReturnBetsToPlayer(1);
    EXPECT_EQ(Bank(1), 100000);
    EXPECT_FALSE(state->PlacedBet(1, kPaiGowFortuneCopy));
}

// The house way's selection failing on every hand: each seat and the
// dealer still get a legal split of two different cards.
TEST_F(PaiGowTableTest, AFailedHouseWayNeverLeavesAnIllegalSplit) {
    const char* hands[] = {
        "Ac Ad Kh 9s 7c 4d 2h", "Jo Kh 9c 5d 4s 3h 2c", "7c 7d 7h 7s Ac 4d 2h",
        "Qc Jd 9h 7s 5c 3d 2h", "Ah Jh 9h 6h 3h 2c 4d",
    };
    for (int s = 0; s < kStudSeats; ++s) seats.Seat(s, 1000, PLAYER_AI);
    state->Init();
    state->AI().ForceSelectionFailure(true);
    for (const char* hand : hands) {
        for (int s = 0; s < kStudHands; ++s) {
            Hand(s, hand);
            state->SetHouseWay(s);
            const CardValue a = state->GetLowCard(s, 0), b = state->GetLowCard(s, 1);
            EXPECT_NE(a, kNoCard) << hand;
            EXPECT_NE(a, b) << hand;
            EXPECT_TRUE(state->IsLowHandValid(s)) << hand << " seat " << s;
        }
    }
}

}  // namespace
