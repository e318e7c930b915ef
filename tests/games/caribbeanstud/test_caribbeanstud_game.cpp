// A Caribbean Stud round on a recording stage: one human and three
// computer seats; the seat orders of betting, settlement and the coins, the
// dealer's lines, the jackpot's announcement and comments, and the
// computer players' coin.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaribbeanStudTableSupport.h"
#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebGlue.h"
#include "games/caribbeanstud/CaribbeanStudAI.h"

namespace {

class CaribbeanStudGameTest : public CaribbeanStudTableTest {
protected:
    void SetUp() override {
        CaribbeanStudTableTest::SetUp();
        seats.Seat(0, 500);
        for (int s = 1; s < 4; ++s) seats.Seat(s, 500, PLAYER_AI);
        state->Init();
        stage.randomCharacter = 2;
    }
    int Find(const std::string& line) const {
        const auto it = std::find(stage.log.begin(), stage.log.end(), line);
        return it == stage.log.end() ? -1 : static_cast<int>(it - stage.log.begin());
    }
    // Ticks a whole round, the human anteing 10 and calling; notes the
    // order in which seats finish betting, are settled and have their coin
    // settled.
    bool RunRound() {
        bool dealt = false;
        for (int i = 0; i < 600; ++i) {
            bool before[4][3];
            for (int s = 0; s < 4; ++s) {
                CasinoPlayer* p = state->GetPlayer(s);
                before[s][0] = p->bHasBet;
                before[s][1] = p->bFinishedThisGame;
                before[s][2] = state->MadeJackpotBet(s);
            }
            const size_t logged = stage.log.size();
            game->Tick();
            for (int s = 0; s < 4; ++s) {
                CasinoPlayer* p = state->GetPlayer(s);
                if (!before[s][0] && p->bHasBet) betOrder.push_back(s);
                if (!before[s][1] && p->bFinishedThisGame) settleOrder.push_back(s);
                if (before[s][2] && !state->MadeJackpotBet(s) && dealt) {
                    coinOrder.push_back(s);
                    resolvedAtCoin.push_back(state->GetNextPlayerToResolveBetsFor() == -1);
                }
            }
            for (size_t j = logged; j < stage.log.size(); ++j) {
                const std::string entry = stage.log[j];
                if (entry == "continue dialog") return true;
                if (entry == "finished betting dialog") {
                    const int seat = state->GetCurPlayerIndex();
                    Ante(seat, 10);
                    state->GetPlayer(seat)->bHasBet = 1;
                    betOrder.push_back(seat);
                }
                if (entry == "deal") {
                    for (int s : coins) state->InsertCoin(s);
                    for (int s = 0; s < kStudHands; ++s) Hand(s, hands[s]);
                    dealt = true;
                }
                if (entry == "action dialog") {
                    const int seat = state->GetCurPlayerIndex();
                    game->HumanChooses(kCaribbeanStudCall);
                    game->DoAction(seat, kCaribbeanStudCall);
                }
            }
        }
        return false;
    }

    int Ante(int seat) const { return state->GetLastBet(seat, kCaribbeanStudAnteBet).dollars; }
    using CaribbeanStudTableTest::Ante;

    const char* hands[kStudHands] = {"2c2d5h7s9c", "3c3d5d7h9h", "4c4d5s7c9s", "6c6d8h7d9d", "AdQsJdTs8h"};
    std::vector<int> coins;
    std::vector<int> betOrder, settleOrder, coinOrder;
    std::vector<bool> resolvedAtCoin;
};

}  // namespace

TEST_F(CaribbeanStudGameTest, SeatOrdersAndTheDealerWhoDoesNotQualify) {
    coins = {0, 1, 2, 3};
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(betOrder, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(settleOrder, (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(coinOrder, (std::vector<int>{3, 1, 0, 2}));
    // Every coin after every ante and call.
    for (bool resolved : resolvedAtCoin) EXPECT_TRUE(resolved);
    EXPECT_EQ(stage.Count("dealer 170018 -1"), 1);
    EXPECT_EQ(Find("forced dealer 170021 -1"), -1);
    // Every seat won its ante and had its call back; the coins are lost.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(state->GetCallResult(s), kCaribbeanStudReturned) << s;
        EXPECT_EQ(state->GetPlayer(s)->GetBankDollars(), 499 + Ante(s)) << s;
    }
}

TEST_F(CaribbeanStudGameTest, AQualifyingDealerSaysNothingAtTheReveal) {
    hands[4] = "KdKsJdTs8h";
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(stage.Count("dealer 170018 -1"), 0);
}

TEST_F(CaribbeanStudGameTest, JackpotAnnouncementAndComments) {
    // Seat 1 a royal with its coin in, seat 2 a flush and seat 3 a royal
    // without one; the human a royal with its coin.
    hands[0] = "TsJsQsKsAs";
    hands[1] = "ThJhQhKhAh";
    hands[2] = "2s5s7s9sJs";
    hands[3] = "TcJcQcKcAc";
    hands[4] = "KdKs5d4c8h";
    coins = {0, 1};
    ASSERT_TRUE(RunRound());
    // One announcement a winning seat, each before that seat is settled,
    // said whatever the dealer's talk setting.
    EXPECT_EQ(stage.Count("forced dealer 170021 -1"), 2);
    const int announced = Find("forced dealer 170021 -1");
    const int seat3Comment = Find("say 3 2016");
    const int seat1Comment = Find("say 1 2014");
    ASSERT_NE(seat3Comment, -1);
    ASSERT_NE(seat1Comment, -1);
    EXPECT_LT(seat3Comment, announced);
    EXPECT_LT(announced, seat1Comment);
    EXPECT_NE(Find("say 2 2015"), -1);
    // About the human, a computer character.
    EXPECT_NE(Find("say 2 1037"), -1);
    // Ante a: the ante wins a, the call of 2a wins 100 to 1.
    EXPECT_EQ(state->GetPlayer(1)->GetBankDollars(), 500 - 1 + 201 * Ante(1) + 200000);
    EXPECT_EQ(state->GetPlayer(3)->GetBankDollars(), 500 + 201 * Ante(3));
}

TEST_F(CaribbeanStudGameTest, ComputerCoinsOneInTwenty) {
    TheRandomGenerator().Seed(11);
    state->GetPlayer(1)->SetBank(Money{1000, 0});
    Ante(1, 10);
    int coinsIn = 0;
    for (int i = 0; i < 4000; ++i) coinsIn += game->AI().WantsCoin(1) ? 1 : 0;
    EXPECT_GT(coinsIn, 140);
    EXPECT_LT(coinsIn, 260);
    // A bank that the dollar would leave short of the call: never.
    state->GetPlayer(1)->SetBank(Money{20, 0});
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(game->AI().WantsCoin(1));
}

TEST_F(CaribbeanStudGameTest, AdviceCases) {
    struct Case {
        const char* hand;
        const char* dealer;  // its last card is the up card
        int advice;
    };
    const Case cases[] = {
        {"AcKdQh7s3c", "2d3d4d6h5s", kCaribbeanStudCall}, {"AcKdQh7s3c", "2d3d4d6h8s", kCaribbeanStudFold},
        {"AcKd9h6s2c", "2d3d4d5h9s", kCaribbeanStudCall}, {"AcKd9h6s2c", "2d3d4d5hTs", kCaribbeanStudFold},
        {"AcKdJh4s3c", "2d3d4d5hKs", kCaribbeanStudCall}, {"AcKd8h4s3c", "2d3d4d5hAs", kCaribbeanStudFold},
        {"AcQdJh9s8c", "2d3d4d5h6s", kCaribbeanStudFold}, {"2c2dJh9s8c", "2d3d4d5hAs", kCaribbeanStudCall},
    };
    for (const Case& c : cases) {
        Hand(0, c.hand);
        Hand(kStudDealerSeat, c.dealer);
        EXPECT_EQ(game->AI().GetWantsToFold(0), c.advice == kCaribbeanStudFold) << c.hand << " " << c.dealer;
    }
}
