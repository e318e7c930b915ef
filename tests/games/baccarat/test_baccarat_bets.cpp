// What each bet pays, in what order, and the money's way back to the bank.

#include "BaccaratTestSupport.h"

using BaccaratBetsTest = BaccaratFixture;

TEST_F(BaccaratBetsTest, EachBetPaysItsRatio) {
    // Hands: player 1 v banker 6 (banker wins), 7 v 2 (player wins), 4 v 4 (tie).
    const struct {
        BaccaratBetKind kind;
        int player, banker;
        // The bank starts at $1000 with the stake already out of it, so a $5 banker win ends at
        // 995 + 5 + 4.75 = 1004.75, while net holds only the gain of 4.75.
        Money stake, bankAfter, net;
        int code;
    } cases[] = {
        {kBaccaratBankerBet, 1, 6, BM(100), BM(1095), BM(95), kBaccaratBankerWon},
        {kBaccaratBankerBet, 1, 6, BM(5), BM(1004, 75), BM(4, 75), kBaccaratBankerWon},
        {kBaccaratBankerBet, 1, 6, BM(7), BM(1006, 65), BM(6, 65), kBaccaratBankerWon},  // 6.65 exactly
        {kBaccaratPlayerBet, 7, 2, BM(100), BM(1100), BM(100), kBaccaratPlayerWon},
        {kBaccaratTieBet, 4, 4, BM(100), BM(1800), BM(800), kBaccaratTieWon},
        {kBaccaratPlayerBet, 4, 4, BM(100), BM(1000), BM(0), kBaccaratPush},
        {kBaccaratBankerBet, 4, 4, BM(100), BM(1000), BM(0), kBaccaratPush},
        {kBaccaratTieBet, 7, 2, BM(100), BM(900), BM(-100), kBaccaratLost},
        {kBaccaratPlayerBet, 1, 6, BM(100), BM(900), BM(-100), kBaccaratLost},
        {kBaccaratBankerBet, 7, 2, BM(100), BM(900), BM(-100), kBaccaratLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.player << " v " << c.banker);
        // Each case puts a new player in the seat. The fixture keeps the earlier ones alive until
        // TearDown, so replacing the seat's pointer leaves nothing dangling.
        CasinoPlayer& kim = Seat(0, BM(1000));
        kim.SetNet(BM(0));
        // The reset has to come before the stake: it clears the last case's cards, and a losing
        // stake would otherwise still lie on its spot.
        state->ResetForNewGame();
        table.results.clear();
        Stake(0, c.kind, c.stake);
        Deal({c.player}, {c.banker});
        state->Payout(0);
        EXPECT_EQ(kim.GetBank(), c.bankAfter);
        Money net;
        kim.GetNet(net);
        EXPECT_EQ(net, c.net);
        ASSERT_EQ(table.results.size(), 0u);  // no display: no result markers
        EXPECT_EQ(state->GetBetResult(0, c.kind), c.code);
        // The spot shows what went back to the bank; a losing stake stays.
        const Money spot = state->GetBet(0, c.kind).GetBet(0, 0);
        // What the spot shows is the bank's rise since the stake left it. For $100 on a winning
        // banker that is 1095 - 900 = 195, stake and winnings together.
        EXPECT_EQ(spot, c.code == kBaccaratLost ? c.stake : c.bankAfter - (BM(1000) - c.stake));
    }
}

TEST_F(BaccaratBetsTest, BankerAndTieSettleTheTieFirst) {
    // Result markers reach the table only when it has a display, and their order in the list is
    // the order of settlement.
    table.hasDisplay = true;
    CasinoPlayer& kim = Seat(0, BM(1000));
    Stake(0, kBaccaratBankerBet, BM(100));
    Stake(0, kBaccaratTieBet, BM(10));
    Deal({1}, {6});
    state->Payout(0);
    ASSERT_EQ(table.results.size(), 2u);
    EXPECT_EQ(table.results[0].bet, 0);
    EXPECT_EQ(table.results[0].code, kBaccaratLost);
    EXPECT_EQ(table.results[1].bet, 1);
    EXPECT_EQ(table.results[1].code, kBaccaratBankerWon);
    // The tie's loss came first: the banker's win leaves a winning streak.
    EXPECT_EQ(kim.streak, 1);
    EXPECT_EQ(kim.GetBank(), BM(1085));
    Money last;
    kim.GetLastNet(last);
    // The last net covers the settlement as a whole, 95 won less 10 lost, not just the bet settled
    // last.
    EXPECT_EQ(last, BM(85));
}

TEST_F(BaccaratBetsTest, EveryBetOfTheSeatIsPaidInOneSettlement) {
    // A tie pays the tie bet and returns both others.
    CasinoPlayer& kim = Seat(0, BM(1000));
    Stake(0, kBaccaratTieBet, BM(10));
    Stake(0, kBaccaratBankerBet, BM(20));
    Stake(0, kBaccaratPlayerBet, BM(30));
    // Both hands total 3, so the tie bet brings back 10 + 80 and the others their 20 and 30. From
    // the 940 left after staking the bank goes to 1080.
    Deal({3, 0}, {1, 2});
    state->Payout(0);
    EXPECT_EQ(kim.GetBank(), BM(1000 + 80));
    EXPECT_FALSE(state->WonBetWithNatural(0));
}

TEST_F(BaccaratBetsTest, BankAboveTheCeilingStillSettlesEveryBet) {
    CasinoPlayer& kim = Seat(0, BM(1000));
    Stake(0, kBaccaratTieBet, BM(10));
    Stake(0, kBaccaratBankerBet, BM(100));
    // The bank is set after the stakes are placed, so they do not lower it. The returning 195 then
    // takes 999999999.50 past a billion.
    kim.SetBank(BM(999999999, 50));
    table.hasDisplay = true;
    Deal({1}, {6});
    state->Payout(0);
    // Both bets settle; the bank reaching its ceiling then gets the billion
    // reset, once the settlement is over.
    ASSERT_EQ(table.results.size(), 2u);
    EXPECT_EQ(table.results[0].code, kBaccaratLost);
    EXPECT_EQ(table.results[1].code, kBaccaratBankerWon);
    // The spot keeps the full 195, so the ceiling cuts nothing off the payment itself.
    EXPECT_EQ(state->GetBet(0, kBaccaratBankerBet).GetBet(0, 0), BM(195));
    EXPECT_EQ(kim.GetBank(), BM(1000000));
}

TEST_F(BaccaratBetsTest, WinningEndsALosingStreakOfFourButNotThree) {
    for (int losses : {3, 4, 5}) {
        CasinoPlayer& kim = Seat(0, BM(1000));
        state->ResetForNewGame();
        // Set after the reset and before the payout, since the payout compares the win with the
        // streak as it stood. The streak then restarts at 1 instead of counting up from the
        // losses.
        kim.streak = -losses;
        Stake(0, kBaccaratPlayerBet, BM(10));
        Deal({9}, {0});
        state->Payout(0);
        EXPECT_EQ(state->EndedLosingStreak(0), losses >= 4) << losses;
        EXPECT_EQ(kim.streak, 1);
    }
    // A push clears the streak without ending one; a loss extends it.
    CasinoPlayer& lee = Seat(1, BM(1000));
    lee.streak = -5;
    Stake(1, kBaccaratPlayerBet, BM(10));
    // The hands of the last win are still on the table and dealing adds to them. Without this the
    // twos would make 9 + 2 = 1 against 0 + 2 = 2, a banker win instead of a push.
    ClearHands();
    Deal({2}, {2});
    state->Payout(1);
    EXPECT_FALSE(state->EndedLosingStreak(1));
    EXPECT_EQ(lee.streak, 0);
}

TEST_F(BaccaratBetsTest, NaturalsAreReportedForWinningBetsOnly) {
    Seat(0, BM(1000));
    Seat(1, BM(1000), PLAYER_AI);
    Stake(0, kBaccaratBankerBet, BM(10));
    Stake(1, kBaccaratPlayerBet, BM(10));
    Deal({2, 3}, {9, 0});
    // The banker's 9 in two cards is the natural, against the player's 5. The answer comes from
    // the cards and stakes alone, as no payout has run.
    EXPECT_TRUE(state->WonBetWithNatural(0));
    EXPECT_FALSE(state->WonBetWithNatural(1));
}

TEST_F(BaccaratBetsTest, OnlyTheCurrentHumanMayPlaceOnHisOwnBets) {
    Seat(0, BM(1000));
    Seat(1, BM(1000), PLAYER_AI);
    state->SetCurPlayerIndex(0, true);
    EXPECT_TRUE(state->GetBet(0, kBaccaratTieBet).CanPlaceABet());
    EXPECT_TRUE(state->GetBet(0, kBaccaratPlayerBet).CanPlaceABet());
    EXPECT_FALSE(state->GetBet(1, kBaccaratTieBet).CanPlaceABet());
    // Having bet closes the seat's spots even while it is still the current one.
    state->GetPlayer(0)->bHasBet = 1;
    EXPECT_FALSE(state->GetBet(0, kBaccaratTieBet).CanPlaceABet());
    state->SetCurPlayerIndex(1, false);
    // A computer's spots stay closed to placing by hand even on its own turn.
    EXPECT_FALSE(state->GetBet(1, kBaccaratTieBet).CanPlaceABet());
    EXPECT_EQ(BaccaratState::GetPlayerFromBetIndex(11), 3);
    // Twelve bets, three to a seat, end at index 11. An index past them gives seat 0 and not a
    // fifth seat.
    EXPECT_EQ(BaccaratState::GetPlayerFromBetIndex(12), 0);
}

TEST_F(BaccaratBetsTest, ReturningBetsRefundsEverySeatWhetherOrNotItMayStillBet) {
    CasinoPlayer& kim = Seat(0, BM(1000));
    CasinoPlayer& ai = Seat(1, BM(500), PLAYER_AI);
    Stake(0, kBaccaratBankerBet, BM(20));
    Stake(0, kBaccaratTieBet, BM(5));
    Stake(1, kBaccaratPlayerBet, BM(50, 50));
    // Nobody is current and both have bet: neither could still place a bet.
    state->ReturnBetsToPlayer(0);
    state->ReturnBetsToPlayer(1);
    EXPECT_EQ(kim.GetBank(), BM(1000));
    EXPECT_EQ(ai.GetBank(), BM(500));
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
    EXPECT_FALSE(state->HasMoneyOnTheTable(1));
}

TEST_F(BaccaratBetsTest, LastBetsAreSavedAndPlacedAgain) {
    CasinoPlayer& kim = Seat(0, BM(1000));
    Stake(0, kBaccaratBankerBet, BM(20));
    Stake(0, kBaccaratTieBet, BM(5));
    // Stakes on the table do not count as a last bet until they are saved.
    EXPECT_FALSE(state->LastBetValid(0));
    state->SaveLastBets();
    EXPECT_TRUE(state->LastBetValid(0));
    EXPECT_EQ(state->GetLastBet(0, kBaccaratBankerBet), BM(20));
    EXPECT_EQ(state->GetLastBet(0, kBaccaratPlayerBet), BM(0));
    state->ResetForNewGame();
    EXPECT_EQ(kim.GetBank(), BM(975));  // the lost stakes stay lost

    // A partial bet of this game goes back first.
    state->SetCurPlayerIndex(0, true);
    Money ten = BM(10);
    state->GetBet(0, kBaccaratPlayerBet).AddToBet(ten, 0, true);
    state->PlaceLastBet(0);
    // The $10 on the player bet goes back first, 965 to 975, and then the saved 20 and 5 are
    // taken, which leaves 950.
    EXPECT_EQ(kim.GetBank(), BM(950));
    EXPECT_EQ(state->GetBet(0, kBaccaratBankerBet).GetBet(0, 0), BM(20));
    EXPECT_EQ(state->GetBet(0, kBaccaratTieBet).GetBet(0, 0), BM(5));
    EXPECT_FALSE(state->HumanMadePlayerBet(0));
    EXPECT_TRUE(state->HumanMadeMultipleBets(0));
    EXPECT_EQ(kim.bHasBet, 1);
    EXPECT_EQ(table.cues, 1);
    EXPECT_EQ(table.finishedBettingDeletes, 1);
    // Once bet, a second request does nothing.
    state->PlaceLastBet(0);
    // The guard is the seat's bHasBet flag, set by the first call. Without it the same stakes
    // would be taken twice.
    EXPECT_EQ(kim.GetBank(), BM(950));
    EXPECT_EQ(table.cues, 1);
}
