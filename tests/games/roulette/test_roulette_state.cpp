// The model: paying and charging bets, the ceiling, seats, last bets,
// the history, the override of the winning number and the block.

#include <gtest/gtest.h>

#include "RouletteTestSupport.h"
#include "games/roulette/RouletteOptions.h"
#include "platform/base/ByteWriter.h"

namespace {
constexpr int kBlack = 154;
constexpr int kSplit17to20 = 57;
}  // namespace

TEST_F(RouletteFixture, WonSplitAndRedPayTheirMultipliers) {
    CasinoPlayer& p = Seat(0, RM(1000));
    Stake(0, kSplit17to20, RM(10));
    Stake(0, kBlack, RM(10));
    Stake(0, 0, RM(10));
    EXPECT_EQ(p.GetBank(), RM(970));
    state->SetWinningNumber(17);
    p.SetLastNet(RM(0));
    for (int bet : {kSplit17to20, kBlack, 0}) state->Payout(0, bet, state->IsAWinningBet(bet) ? 1 : 0);
    // 180 back for the split, 20 for black; the straight-up 0 is lost.
    EXPECT_EQ(p.GetBank(), RM(1170));
    EXPECT_EQ(state->GetBet(kSplit17to20).GetBet(0, 0), RM(180));
    EXPECT_EQ(state->GetBet(kBlack).GetBet(0, 0), RM(20));
    EXPECT_EQ(state->GetBet(kSplit17to20).outcome, 1);
    EXPECT_EQ(state->GetBet(0).outcome, 0);
    EXPECT_EQ(p.lastNet, RM(170));
    EXPECT_TRUE(state->AnyLosingBets());
    EXPECT_TRUE(state->WasALosingBet(0));
    EXPECT_FALSE(state->WasALosingBet(kBlack));
}

TEST_F(RouletteFixture, EveryBetAloneOverEveryPocketReturnsItsEdge) {
    // Each of the 161 bets alone, $10 over the 38 pockets, through the
    // model's own test and payout: every bet but the five numbers gives
    // back 360 per 380 staked, the five numbers 350.
    CasinoPlayer& p = Seat(0, RM(100000));
    for (int bet = 0; bet < kRouletteBets; ++bet) {
        int64_t back = 0;
        for (int pocket = 0; pocket < kRoulettePockets; ++pocket) {
            state->ResetForNewGame();
            p.SetBank(RM(100000));
            Stake(0, bet, RM(10));
            state->SetWinningNumber(pocket);
            state->Payout(0, bet, state->IsAWinningBet(bet) ? 1 : 0);
            back += p.GetBank().Cents() - RM(99990).Cents();
        }
        EXPECT_EQ(back, bet == 133 ? 35000 : 36000) << "bet " << bet;
    }
}

TEST_F(RouletteFixture, PaymentAtTheCeilingBooksOnlyWhatTheBankTook) {
    CasinoPlayer& p = Seat(0, RM(999999990));
    Stake(0, 0, RM(10));
    p.SetLastNet(RM(0));
    state->SetWinningNumber(0);
    state->Payout(0, 0, 1);
    // The ceiling took what it could and the bet was settled, not left
    // open; the net books only what the bank took.
    EXPECT_EQ(state->GetBet(0).outcome, 1);
    EXPECT_EQ(p.lastNet, RM(10));
    EXPECT_EQ(state->GetBet(0).GetBet(0, 0), RM(20));
}

TEST_F(RouletteFixture, SeatOrderRunsFromTheRight) {
    Seat(0, RM(100));
    Seat(1, RM(100), PLAYER_AI);
    Seat(3, RM(100), PLAYER_AI);
    EXPECT_EQ(state->GetNextPlayerToBet(), 3);
    EXPECT_TRUE(state->PreGame());
    state->GetPlayer(3)->bHasBet = 1;
    state->GetPlayer(1)->bSitsOut = 1;
    EXPECT_EQ(state->GetNextPlayerToBet(), 0);
    state->GetPlayer(0)->bHasBet = 1;
    EXPECT_EQ(state->GetNextPlayerToBet(), -1);
    EXPECT_FALSE(state->PreGame());
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), 3);
    state->GetPlayer(3)->bFinishedThisGame = 1;
    EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), 0);
}

TEST_F(RouletteFixture, LastBetsAreLaidAgainInOrderUntilTheBankRunsShort) {
    CasinoPlayer& p = Seat(0, RM(1000));
    Stake(0, 5, RM(20));
    Stake(0, 100, RM(30));
    Stake(0, 153, RM(50));
    state->SaveLastBets(0);
    EXPECT_EQ(state->GetLastBet(0, 100), 30);
    state->ResetForNewGame();
    state->SetCurPlayerIndex(0, true);
    EXPECT_TRUE(state->CanPlaceLastBets(-1));
    p.SetBank(RM(60));
    state->RestoreLastBets(-1);
    EXPECT_EQ(state->GetBet(5).GetBet(0, 0), RM(20));
    EXPECT_EQ(state->GetBet(100).GetBet(0, 0), RM(30));
    EXPECT_EQ(state->GetBet(153).GetBet(0, 0), RM(0));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "SID_ROULETTE_INSUFFICIENTFUNDS");
    // Done betting, or not the current seat: no last bets.
    p.bHasBet = 1;
    EXPECT_FALSE(state->CanPlaceLastBets(-1));
    EXPECT_FALSE(state->CanPlaceLastBets(1));
}

// Laying the last bets twice in one turn would double every stake unasked:
// the second call lays nothing; the seat's next turn may lay them again.
TEST_F(RouletteFixture, LastBetsAreLaidOncePerTurn) {
    CasinoPlayer& p = Seat(0, RM(1000));
    Stake(0, 17, RM(10));
    Stake(0, 153, RM(25));
    state->SaveLastBets(0);
    for (int turn = 0; turn < 2; ++turn) {
        state->ResetForNewGame();
        p.SetBank(RM(1000));
        state->SetCurPlayerIndex(0, true);
        ASSERT_TRUE(state->CanPlaceLastBets(-1)) << turn;
        state->RestoreLastBets(-1);
        EXPECT_FALSE(state->CanPlaceLastBets(-1)) << turn;
        state->RestoreLastBets(-1);
        state->RestoreLastBets(0);
        // Asked again for the same seat (a settings change re-runs the step).
        state->SetCurPlayerIndex(0, true);
        state->RestoreLastBets(-1);
        EXPECT_EQ(state->GetBet(17).GetBet(0, 0), RM(10)) << turn;
        EXPECT_EQ(state->GetBet(153).GetBet(0, 0), RM(25)) << turn;
        EXPECT_EQ(p.GetBank(), RM(965)) << turn;
    }
}

TEST_F(RouletteFixture, LastBetsSkipABetAlreadyAtTheMaximum) {
    Seat(0, RM(5000));
    seam.maxBet = 100;
    Stake(0, 7, RM(100));
    Stake(0, 8, RM(100));
    state->SaveLastBets(0);
    state->GetPlayer(0)->bHasBet = 0;
    state->SetCurPlayerIndex(0, true);
    state->RestoreLastBets(0);
    EXPECT_EQ(state->GetBet(7).GetBet(0, 0), RM(100));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "SID_CASINO_BETMAXIMUM");
}

TEST_F(RouletteFixture, HistoryKeepsTheLast26NewestFirst) {
    for (int round = 0; round < 27; ++round) {
        state->SetWinningNumber(round % kRoulettePockets);
        state->UpdateHistory(true);
        state->SetWinningNumber(-1);
    }
    EXPECT_EQ(state->GetHistory(0), 26);
    EXPECT_EQ(state->GetHistory(25), 1);
    state->UpdateHistory(false);
    EXPECT_EQ(state->GetHistory(0), 26);
}

TEST_F(RouletteFixture, WinningNumberOverride) {
    struct Case {
        int key, asked, stored;
    };
    // Only a pocket may be forced; -1 or junk would spin for ever.
    const Case cases[] = {{kRouletteNoOverride, 12, 12}, {7, -1, 7},  {0, 30, 0},   {37, -1, 37},
                          {-1, 12, 12},                  {38, 4, 4}, {-50, -1, -1}, {999, 20, 20}};
    for (const Case& c : cases) {
        table.winningNumberOverride = c.key;
        state->SetWinningNumber(c.asked);
        EXPECT_EQ(state->GetWinningNumber(), c.stored) << c.key << " " << c.asked;
    }
    table.winningNumberOverride = kRouletteNoOverride;
    state->SetWinningNumber(40);
    EXPECT_EQ(state->GetWinningNumber(), 20) << "an out-of-range pocket is refused";
}

TEST_F(RouletteFixture, TableMinimumAndRunningOutOfMoney) {
    CasinoPlayer& p = Seat(0, RM(600));
    // Chips below the minimum are laid with the limits off.
    Stake(0, 1, RM(2), false);
    seam.minBet = 5;
    EXPECT_TRUE(state->IsBetBelowMinimum(0));
    Stake(0, 2, RM(3), false);
    EXPECT_FALSE(state->IsBetBelowMinimum(0));
    // Outside tournaments at least $500 with the stakes counted.
    p.SetBank(RM(494));
    EXPECT_TRUE(state->IsRunningOutOfMoney(0));
    p.SetBank(RM(495));
    EXPECT_FALSE(state->IsRunningOutOfMoney(0));
    seam.minBet = 100;
    EXPECT_TRUE(state->IsRunningOutOfMoney(0));
    EXPECT_FALSE(state->IsNoLimitTable());
    table.tableMaximum = 1000000000;
    EXPECT_TRUE(state->IsNoLimitTable());
}

TEST(RouletteBlock, DefaultsRoundTripAndDamage) {
    uint8_t bytes[kRouletteBlockSize];
    WriteRouletteBlock(RouletteOptions{}, bytes);
    const uint8_t expected[kRouletteBlockSize] = {0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_TRUE(std::equal(bytes, bytes + kRouletteBlockSize, expected));

    RouletteOptions o;
    o.croupierVoice = false;
    o.regularNet = Money{-1234, -56};
    o.tournamentNet = Money{77, 5};
    WriteRouletteBlock(o, bytes);
    const RouletteOptions back = ReadRouletteBlock(bytes, kRouletteBlockSize);
    EXPECT_FALSE(back.croupierVoice);
    EXPECT_TRUE(back.showContinue);
    EXPECT_EQ(back.regularNet, (Money{-1234, -56}));
    EXPECT_EQ(back.tournamentNet, (Money{77, 5}));

    // Short or null: the defaults; junk option words: those words' defaults.
    EXPECT_TRUE(ReadRouletteBlock(bytes, 10).croupierVoice);
    EXPECT_EQ(ReadRouletteBlock(bytes, 10).tournamentNet, (Money{0, 0}));
    EXPECT_TRUE(ReadRouletteBlock(nullptr, 24).showContinue);
    bytes[3] = 9;
    EXPECT_TRUE(ReadRouletteBlock(bytes, kRouletteBlockSize).croupierVoice);
}

TEST_F(RouletteFixture, OptionsLiveInTheHostsBlock) {
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
    state->SetWantsToShowContinueButton(false);
    state->SetDealerVoiceOptionOn(false);
    EXPECT_FALSE(state->WantsToShowContinueButton());
    EXPECT_FALSE(state->IsDealerVoiceOptionOn());
    EXPECT_EQ(table.saves, 2);
    // Both words restored.
    state->SetWantsToShowContinueButton(true);
    state->SetDealerVoiceOptionOn(true);
    EXPECT_TRUE(state->WantsToShowContinueButton());
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
}

TEST_F(RouletteFixture, ReturnBetsPutsTheWholeStakeBackOnce) {
    CasinoPlayer& p = Seat(0, RM(100));
    Stake(0, 3, RM(10));
    Stake(0, 150, RM(15));
    EXPECT_EQ(p.GetBank(), RM(75));
    state->ReturnBets(0);
    state->ReturnBets(0);
    EXPECT_EQ(p.GetBank(), RM(100));
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
}
