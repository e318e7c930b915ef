// Caribbean Stud at the table: a seat's settlement against the dealer in
// banks, nets and results, the fold, the call past the table maximum, the
// funds checks of the ante, and the jackpot coin from slot to prize.

#include <gtest/gtest.h>

#include "CaribbeanStudTableSupport.h"
#include "casino/money/CasinoPlayer.h"

namespace {
// Adds nothing to the support fixture; the separate name gives these table tests a suite of their
// own.
class CaribbeanStudTableRulesTest : public CaribbeanStudTableTest {};
}  // namespace

// Runs one seat through ante, decision and payout for each hand pair. The bank is set back to 1000
// per case, so every row's sums stand alone: with ante 10 and call 20 down the bank holds 970, and
// a pair of nines brings back 20 and 40, making 1030.
TEST_F(CaribbeanStudTableRulesTest, SettlingASeat) {
    struct Case {
        const char* what;
        const char* player;
        const char* dealer;
        bool fold;
        int bankAfter;  // from 1000, ante 10
        // As the rows use them: 0 lost, 1 won, 2 tied, 3 call handed back because the dealer does
        // not qualify, 4 folded, and -1 for a call that was never made.
        int anteResult, callResult;
        // What the circle shows after settlement, stake included: trips at 3 to 1 turn a call of
        // 20 into 80. A lost or folded bet leaves 0.
        int anteCircle, callCircle;
    };
    const Case cases[] = {
        {"dealer A-K-9-5-2 qualifies", "QcQd8h4s3c", "AcKd9h5s2c", false, 1030, 1, 1, 20, 40},
        {"A-Q-J-10-8 does not qualify: ante 1:1, call back", "2c2d9h5s3c", "AcQdJhTs8c", false, 1010, 1, 3, 20, 20},
        {"a pair of twos qualifies", "AcKdQh7s3c", "2c2d9h5s3h", false, 970, 0, 0, 0, 0},
        {"pair pays 1 to 1", "9c9d5h4s2c", "AcKd7h5s3h", false, 1030, 1, 1, 20, 40},
        {"two pair 2 to 1", "9c9d5h5s2c", "AcKd7h4s3h", false, 1050, 1, 1, 20, 60},
        {"trips 3 to 1", "9c9d9h5s2c", "AcKd7h4s3h", false, 1070, 1, 1, 20, 80},
        {"straight 4 to 1", "5c6d7h8s9c", "AcKd7h4s3h", false, 1090, 1, 1, 20, 100},
        {"flush 5 to 1", "2c5c7c9cJc", "AcKd7h4s3h", false, 1110, 1, 1, 20, 120},
        {"full house 7 to 1", "9c9d9h5s5c", "AcKd7h4s3h", false, 1150, 1, 1, 20, 160},
        {"quads 20 to 1", "9c9d9h9s5c", "AcKd7h4s3h", false, 1410, 1, 1, 20, 420},
        {"straight flush 50 to 1: ante 20, call 1,020", "5h6h7h8h9h", "AcKd7s4s3c", false, 2010, 1, 1, 20, 1020},
        {"royal 100 to 1", "ThJhQhKhAh", "AcKd7h4s3h", false, 3010, 1, 1, 20, 2020},
        {"a tie returns both", "AcKd9h5s2c", "AdKh9c5d2h", false, 1000, 2, 2, 10, 20},
        {"a fold loses the ante", "AcKd9h5s2c", "QcQd8h4s3c", true, 990, 4, -1, 0, 0},
    };
    seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        // Clears the stakes and results of the case before; the bank is not left to it but set by
        // hand below.
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        p->bHasBet = 1;
        Hand(0, c.player);
        Hand(kStudDealerSeat, c.dealer);
        Ante(0, 10);
        state->ApplyDecision(0, c.fold ? kCaribbeanStudFold : kCaribbeanStudCall);
        // A folded hand skips Payout, so its bank, net and results must already be right after
        // ApplyDecision. For a call the stake has to be read first, since Payout replaces the 20
        // in the circle with stake plus winnings.
        if (!c.fold) {
            EXPECT_EQ(state->GetStake(0, kCaribbeanStudCallBet).dollars, 20) << c.what;
            state->Payout(0);
        }
        EXPECT_EQ(p->GetBankDollars(), c.bankAfter) << c.what;
        // The net is the change from the starting 1000, so a tie gives 0 and a fold -10.
        EXPECT_EQ(LastNet(0).dollars, c.bankAfter - 1000) << c.what;
        EXPECT_EQ(state->GetAnteResult(0), c.anteResult) << c.what;
        EXPECT_EQ(state->GetCallResult(0), c.callResult) << c.what;
        EXPECT_EQ(state->GetStake(0, kCaribbeanStudAnteBet).dollars, c.anteCircle) << c.what;
        EXPECT_EQ(state->GetStake(0, kCaribbeanStudCallBet).dollars, c.callCircle) << c.what;
    }
}

// A seat must be able to pay for the ante and for the call of twice the ante, so the test looks
// for three times the ante, both on entering the round and with each chip added.
TEST_F(CaribbeanStudTableRulesTest, EnteringARoundAndTheAntesFunds) {
    seats.Seat(0, 15);
    seats.Seat(1, 14);
    state->Init();
    // Three table minimums of 5.
    EXPECT_TRUE(state->PlayerCanMakeInitialBet(0));
    // A minimum ante of 5 needs a call of 10 behind it, 15 together; this seat is one dollar
    // short.
    EXPECT_FALSE(state->PlayerCanMakeInitialBet(1));

    // With 30, chips up to an ante of 10 go down; a further chip is refused.
    CasinoPlayer* p = state->GetPlayer(0);
    // An ante of 10 with its call of 20 uses up exactly 30. A third chip would make the ante 15
    // and need 45.
    p->SetBank(Money{30, 0});
    state->SetCurPlayerIndex(0, true);
    Money five{5, 0};
    state->GetBet(0, kCaribbeanStudAnteBet).AddToBet(five, 0, true);
    // Set to 5 again before each call, so that a full chip is offered whatever the previous call
    // did to the variable.
    five = Money{5, 0};
    state->GetBet(0, kCaribbeanStudAnteBet).AddToBet(five, 0, true);
    EXPECT_EQ(state->GetAnteBetAmount(0).dollars, 10);
    EXPECT_EQ(Messages("SID_CARIBBEANSTUD_NOTENOUGHMONEY2"), 0);
    five = Money{5, 0};
    state->GetBet(0, kCaribbeanStudAnteBet).AddToBet(five, 0, true);
    // The refused chip leaves the ante as it stood instead of clearing it, and is reported once.
    EXPECT_EQ(state->GetAnteBetAmount(0).dollars, 10);
    EXPECT_EQ(Messages("SID_CARIBBEANSTUD_NOTENOUGHMONEY2"), 1);

    // With 29 an ante of 10 is refused.
    state->ResetForNewGame();
    p->SetBank(Money{29, 0});
    state->SetCurPlayerIndex(0, true);
    Money ten{10, 0};
    state->GetBet(0, kCaribbeanStudAnteBet).AddToBet(ten, 0, true);
    EXPECT_EQ(state->GetAnteBetAmount(0).dollars, 0);
    // The count runs on through ResetForNewGame: one message from the refused chip above and one
    // from this ante.
    EXPECT_EQ(Messages("SID_CARIBBEANSTUD_NOTENOUGHMONEY2"), 2);
}

// The call follows the ante alone: 500 makes it 1000 although the table maximum is 600.
TEST_F(CaribbeanStudTableRulesTest, TheCallIsTwiceTheAntePastTheTableMaximum) {
    seats.Seat(0, 10000);
    seats.seam.maxBet = 600;
    state->Init();
    state->GetPlayer(0)->bHasBet = 1;
    Ante(0, 500);
    state->ApplyDecision(0, kCaribbeanStudCall);
    EXPECT_EQ(state->GetStake(0, kCaribbeanStudCallBet).dollars, 1000);
    // 10000 less 500 for the ante and 1000 for the call.
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 8500);
}

TEST_F(CaribbeanStudTableRulesTest, AComputerSeatShortOfTheCallPlaysOnQuietly) {
    // A coin left the bank a dollar short of the call: refused, no box for
    // a computer seat, which plays on with its ante alone.
    seats.Seat(1, 30, PLAYER_AI);
    state->Init();
    state->GetPlayer(1)->bHasBet = 1;
    Ante(1, 10);
    // Set straight to 19, one below the call of 20, so no real coin has to be inserted.
    state->GetPlayer(1)->SetBank(Money{19, 0});
    state->ApplyDecision(1, kCaribbeanStudCall);
    EXPECT_EQ(state->GetStake(1, kCaribbeanStudCallBet).dollars, 0);
    EXPECT_TRUE(seats.seam.messages.empty());
    Hand(1, "9c9d5h4s2c");
    Hand(kStudDealerSeat, "AcKd7h5s3h");
    state->Payout(1);
    // The ante of 10 still wins 1 to 1 against a qualifying ace-king, so 19 + 20 = 39. The pair
    // adds nothing more because no call was staked.
    EXPECT_EQ(state->GetPlayer(1)->GetBankDollars(), 39);
}

// Follows the coin from InsertCoin to PayoutJackpot beside an ordinary round. The dealer never
// qualifies here, so the round itself wins 10 in every case and whatever else moves the bank comes
// from the coin.
TEST_F(CaribbeanStudTableRulesTest, TheCoinsPrizesWhateverTheDealerHolds) {
    struct Case {
        const char* hand;
        int prize;
    };
    const Case cases[] = {{"2c5c7c9cJc", 50},    {"9c9d9h5s5c", 100},    {"9c9d9h9s5c", 500},
                          {"5h6h7h8h9h", 20000}, {"ThJhQhKhAh", 200000}, {"9c9d5h4s2c", 0}};
    seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        // Zeroed by hand along with the bank, so that the net read at the end belongs to this case
        // alone.
        p->net = Money{0, 0};
        p->bHasBet = 1;
        Hand(0, c.hand);
        // A dealer who does not qualify: the coin does not care.
        Hand(kStudDealerSeat, "AsQdJsTd8c");
        Ante(0, 10);
        state->InsertCoin(0);
        // 1000 less the ante of 10 and the coin's dollar; the coin counts in the total bet as
        // well.
        EXPECT_EQ(p->GetBankDollars(), 989) << c.hand;
        EXPECT_EQ(state->GetTotalBet(0).dollars, 11) << c.hand;
        state->ApplyDecision(0, kCaribbeanStudCall);
        state->Payout(0);
        p->bFinishedThisGame = 1;
        // A losing coin has to be resolved too: the seat comes up even with a mere pair,
        // PayoutJackpot then answers false, and the seat is not offered again.
        EXPECT_EQ(state->GetNextPlayerToResolveJackpotFor(), 0) << c.hand;
        EXPECT_EQ(state->PayoutJackpot(0), c.prize > 0) << c.hand;
        EXPECT_EQ(state->GetNextPlayerToResolveJackpotFor(), -1) << c.hand;
        // 989 less the call of 20 is 969; the ante comes back as 20 and the call as 20, which
        // makes 1009 before any prize.
        EXPECT_EQ(p->GetBankDollars(), 1009 + c.prize) << c.hand;
        // The coin's dollar comes off the net when it wins nothing: 10 - 1 = 9 for the pair, but
        // 10 + 50 = 60 for the flush.
        EXPECT_EQ(p->net.dollars, c.prize > 0 ? 10 + c.prize : 9) << c.hand;
    }
    // Six coins and a paid royal leave the amount at 200000, so a prize is not drawn down from it.
    // The straight flush's 20000 is a tenth of it.
    EXPECT_EQ(CaribbeanStudState::GetProgressiveJackpotAmount(), 200000);
}

// The hand is a flush, worth 50 to a coin whose player calls. Folding forfeits that prize, and the
// seat is down 10 + 1 = 11.
TEST_F(CaribbeanStudTableRulesTest, AFoldCostsTheCoinsDollar) {
    seats.Seat(0, 1000);
    state->Init();
    CasinoPlayer* p = state->GetPlayer(0);
    p->bHasBet = 1;
    Hand(0, "2c5c7c9cJc");
    Ante(0, 10);
    state->InsertCoin(0);
    state->ApplyDecision(0, kCaribbeanStudFold);
    EXPECT_FALSE(state->PayoutJackpot(0));
    EXPECT_EQ(p->GetBankDollars(), 989);
    EXPECT_EQ(p->net.dollars, -11);
}

TEST_F(CaribbeanStudTableRulesTest, ABillionaireIsSettledAndTheCoinLeaves) {
    // Above 999,999,999 the stakes still settle (the bank caps the credit)
    // and the coin leaves the table, so the round can end.
    seats.Seat(0, 999999990);
    state->Init();
    CasinoPlayer* p = state->GetPlayer(0);
    p->bHasBet = 1;
    Hand(0, "ThJhQhKhAh");
    Hand(kStudDealerSeat, "AcKd7h4s3h");
    Ante(0, 10);
    // Raised after the ante is down, so that the coin, the call and the payout all start from a
    // bank above the limit.
    p->SetBank(Money{1000000005, 0});
    state->InsertCoin(0);
    state->ApplyDecision(0, kCaribbeanStudCall);
    state->Payout(0);
    EXPECT_EQ(state->GetStake(0, kCaribbeanStudAnteBet).dollars, 20);
    EXPECT_EQ(state->GetAnteResult(0), kCaribbeanStudWins);
    p->bFinishedThisGame = 1;
    EXPECT_EQ(state->GetNextPlayerToResolveJackpotFor(), 0);
    // The answer is not checked; what counts is the -1 that follows. While the coin stayed on the
    // table, the same seat would keep coming up and the round could not finish.
    state->PayoutJackpot(0);
    EXPECT_EQ(state->GetNextPlayerToResolveJackpotFor(), -1);
}

TEST_F(CaribbeanStudTableRulesTest, RepeatingTheLastAnteAndCoin) {
    seats.Seat(0, 1000);
    state->Init();
    CasinoPlayer* p = state->GetPlayer(0);
    // Nothing saved: nothing happens.
    EXPECT_FALSE(state->PlaceLastBet(0));
    Ante(0, 10);
    state->InsertCoin(0);
    // Must come before ResetForNewGame, which takes the bets off the table. What is saved outlasts
    // later resets too: the second PlaceLastBet below repeats the same ante.
    state->SaveLastBets();
    state->ResetForNewGame();
    p->SetBank(Money{1000, 0});
    EXPECT_TRUE(state->PlaceLastBet(0));
    EXPECT_EQ(state->GetAnteBetAmount(0).dollars, 10);
    EXPECT_TRUE(state->MadeJackpotBet(0));
    EXPECT_EQ(p->GetBankDollars(), 989);
    EXPECT_EQ(p->bHasBet, 1);

    // A bank of exactly the ante's triple and a dollar: after the ante the
    // coin would leave the call uncovered, so it stays out.
    state->ResetForNewGame();
    // Ante 10 and call 20 take the whole 30. A coin after the ante would leave 19 for a call of
    // 20.
    p->SetBank(Money{30, 0});
    // The repeat still counts as done when the ante goes down without its coin.
    EXPECT_TRUE(state->PlaceLastBet(0));
    EXPECT_EQ(state->GetAnteBetAmount(0).dollars, 10);
    EXPECT_FALSE(state->MadeJackpotBet(0));

    // Giving the bets back returns the coin's dollar too.
    state->ResetForNewGame();
    p->SetBank(Money{100, 0});
    Ante(0, 10);
    state->InsertCoin(0);
    state->ReturnBetsToPlayer(0);
    // 100 - 10 - 1 leaves 89, and both bets come back in full.
    EXPECT_EQ(p->GetBankDollars(), 100);
    EXPECT_FALSE(state->MadeJackpotBet(0));
}
