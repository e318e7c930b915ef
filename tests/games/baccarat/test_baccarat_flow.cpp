#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BaccaratFlowSupport.h"

namespace {

class BaccaratFlowTest : public BaccaratFlowFixture {
protected:
    // Kim in seat 0 stakes $10 on the banker; three computer seats.
    void FullTable(Money bank) {
        Seat(0, bank);
        Computer(1, 19, bank);
        Computer(2, 20, bank);
        Computer(3, 23, bank);
        stage.human = [this](int seat) {
            Money ten{10, 0};
            state->GetBet(seat, kBaccaratBankerBet).AddToBet(ten, 0, true);
        };
    }

    int64_t Cents(int seat) { return state->GetPlayer(seat)->GetBank().Cents(); }
};

// The reactions a settled seat may get, typed from the rules: the natural
// for a computer winner; past three in a row either way, the streak's line
// or, on the other side of a coin toss, what follows; a losing streak just
// ended; then the sign of the game's net (-1: nothing said).
std::vector<int> BaccaratExpectedReactions(const CasinoPlayer& p, bool natural, bool endedLosingStreak, Money net) {
    const bool human = p.IsHuman();
    if (!human && natural) return {MINI_BACCARAT_I_WIN_NATURAL_EIGHT_OR_NINE};
    std::vector<int> may;
    if (p.streak > 3) may.push_back(human ? GENERIC_YOUR_WINNING_STREAK : GENERIC_MY_WINNING_STREAK);
    if (p.streak < -3) may.push_back(human ? GENERIC_VERY_BAD_FOR_YOU : GENERIC_MY_LOSING_STREAK);
    if (endedLosingStreak) may.push_back(human ? GENERIC_YOUR_FINALLY : GENERIC_MY_FINALLY);
    else if (net.dollars < 0) may.push_back(human ? GENERIC_BAD_FOR_YOU : GENERIC_NEGATIVE_SAD);
    else if (net.dollars > 0) may.push_back(human ? GENERIC_GOOD_FOR_YOU : GENERIC_POSITIVE_HAPPY);
    else may.push_back(-1);
    return may;
}

TEST_F(BaccaratFlowTest, SeatsBetThenSettleInTheirOrderEachWithItsReaction) {
    FullTable(BM(1000));
    int checkedGames = 0;
    for (int g = 0; g < 12; ++g) {
        for (int s = 0; s < 4; ++s) state->GetPlayer(s)->SetLastNet(BM(0));
        stage.events.clear();
        stage.ended = false;
        game->StartGame(0);
        std::vector<int> settleOrder;
        for (int steps = 0; !stage.ended; ++steps) {
            ASSERT_LT(steps, 300) << "game " << g << " never ended";
            const int before = state->lineToSpeak;
            const size_t eventsBefore = stage.events.size();
            game->Tick();
            const int line = state->lineToSpeak;
            const int seat = state->GetCurPlayerIndex();
            if (before == -1 && (line == kBaccaratLineResult || line == kBaccaratLineNatural)) {
                settleOrder.push_back(seat);
                CasinoPlayer* p = state->GetPlayer(seat);
                Money net;
                p->GetLastNet(net);
                const std::vector<int> may = BaccaratExpectedReactions(*p, state->WonBetWithNatural(seat),
                                                                       state->EndedLosingStreak(seat), net);
                EXPECT_EQ(line, (!p->IsHuman() && state->WonBetWithNatural(seat)) ? 7 : 2);
                // The reaction comes on the very next tick, before the next seat.
                game->Tick();
                ASSERT_GE(stage.events.size(), eventsBefore);
                ASSERT_LE(stage.events.size(), eventsBefore + 1) << "seat " << seat;
                const bool spoke = stage.events.size() == eventsBefore + 1;
                const int situation = spoke ? stage.lines.back().situation : -1;
                EXPECT_NE(std::find(may.begin(), may.end(), situation), may.end())
                    << "seat " << seat << " said " << situation << " (streak " << p->streak << ")";
                if (spoke) {
                    if (p->IsHuman())
                        EXPECT_TRUE(stage.lines.back().seat >= 1 && stage.lines.back().seat <= 3);  // a computer speaks about the human
                    else
                        EXPECT_EQ(stage.lines.back().seat, seat);
                }
            }
            ASSERT_LT(stage.events.size(), 200u);
        }
        EXPECT_EQ(settleOrder, (std::vector<int>{3, 1, 0, 2})) << "game " << g;
        ASSERT_GE(stage.events.size(), 3u);
        EXPECT_EQ(stage.events.front(), "dealer 170000");
        const auto deal = std::find(stage.events.begin(), stage.events.end(), "deal");
        ASSERT_NE(deal, stage.events.end());
        EXPECT_EQ(*(deal - 1), "dealer 170006");
        EXPECT_EQ(stage.events.back(), "end");
        ++checkedGames;
    }
    EXPECT_EQ(checkedGames, 12);
}

TEST_F(BaccaratFlowTest, ComputerSeatsAnnounceTheirBetsExceptInATournament) {
    FullTable(BM(1000));
    int announced = 0;
    for (int g = 0; g < 10; ++g) {
        stage.lines.clear();
        ASSERT_TRUE(PlayGame());
        for (const ChosenLineInfo& l : stage.lines) {
            if (l.situation < MINI_BACCARAT_I_BET_BANKER || l.situation > MINI_BACCARAT_I_BET_TIE) continue;
            ++announced;
            const BaccaratBetKind kind = l.situation == MINI_BACCARAT_I_BET_TIE      ? kBaccaratTieBet
                                         : l.situation == MINI_BACCARAT_I_BET_BANKER ? kBaccaratBankerBet
                                                                                     : kBaccaratPlayerBet;
            // The seat said what it staked: the last bets remember it.
            EXPECT_GT(state->GetLastBet(l.seat, kind).Cents(), 0) << l.seat;
        }
    }
    EXPECT_EQ(announced, 30);

    seam.inTournament = true;
    for (int g = 0; g < 5; ++g) {
        stage.lines.clear();
        ASSERT_TRUE(PlayGame());
        for (const ChosenLineInfo& l : stage.lines)
            EXPECT_FALSE(l.situation >= MINI_BACCARAT_I_BET_BANKER && l.situation <= MINI_BACCARAT_I_BET_TIE);
    }
}

TEST_F(BaccaratFlowTest, ThousandGamesConserveMoney) {
    FullTable(BM(1000000));
    int64_t start[4];
    for (int s = 0; s < 4; ++s) start[s] = Cents(s);
    for (int g = 0; g < 1000; ++g) {
        ASSERT_TRUE(PlayGame()) << "game " << g;
        for (int s = 0; s < 4; ++s) {
            CasinoPlayer* p = state->GetPlayer(s);
            ASSERT_EQ(p->bFinishedThisGame, 1) << "game " << g << " seat " << s;
            Money net;
            p->GetNet(net);
            // Every cent that left a bank came back or is booked as lost.
            ASSERT_EQ(Cents(s) - start[s], net.Cents()) << "game " << g << " seat " << s;
        }
    }
    // Twelve spots, ten games a seat: some money changed hands.
    EXPECT_NE(Cents(1), start[1]);
}

TEST_F(BaccaratFlowTest, LeavingBeforeTheDealRefundsEveryStake) {
    FullTable(BM(1000));
    stage.human = [this](int seat) {
        Money ten{10, 0};
        state->GetBet(seat, kBaccaratBankerBet).AddToBet(ten, 0, true);
        state->GetBet(seat, kBaccaratTieBet).AddToBet(ten, 0, true);
    };
    game->StartGame(0);
    ASSERT_TRUE(TickUntil([this] { return state->GetNextPlayerToBet() == -1 && state->lineToSpeak == -1; }));
    ASSERT_TRUE(state->IsTimeToDeal());
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(state->HasMoneyOnTheTable(s)) << s;
        EXPECT_LT(Cents(s), 100000) << s;
    }
    EXPECT_EQ(Cents(0), 100000 - 2000);
    // The room gives every seat its stakes back when the table empties.
    for (int s = 0; s < 4; ++s) state->ReturnBetsToPlayer(s);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Cents(s), 100000) << s;
        EXPECT_FALSE(state->HasMoneyOnTheTable(s)) << s;
    }
}

TEST_F(BaccaratFlowTest, TournamentOfTwentyFiveGamesRunsToItsEnd) {
    seam.inTournament = true;
    FullTable(BM(500));
    // Kim stakes her whole bank on the banker, so she may go broke and sit out.
    stage.human = [this](int seat) {
        Money all = state->GetPlayer(seat)->GetBank();
        if (all.dollars > 1000) all = BM(1000);
        state->GetBet(seat, kBaccaratBankerBet).AddToBet(all, 0, true);
    };
    int humanSatOut = 0;
    for (int g = 0; g < 25; ++g) {
        ASSERT_TRUE(PlayGame()) << "game " << g;
        if (state->GetPlayer(0)->bSitsOut) ++humanSatOut;
        for (int s = 1; s < 4; ++s) {
            CasinoPlayer* p = state->GetPlayer(s);
            EXPECT_TRUE(p->bFinishedThisGame || p->bSitsOut) << g << " " << s;
        }
    }
    // Nobody was asked to borrow or was replaced in the tournament.
    EXPECT_EQ(stage.outOfMoney, 0);
    if (state->GetPlayer(0)->GetBankDollars() < 5) {
        EXPECT_GT(humanSatOut, 0);
    }
    // Someone is ahead at the end: the room names the winner from the banks.
    int64_t best = 0;
    for (int s = 0; s < 4; ++s) best = std::max(best, Cents(s));
    EXPECT_GT(best, 0);
}

TEST_F(BaccaratFlowTest, BrokeHumanOutsideATournamentIsOfferedMoney) {
    Seat(0, BM(2));
    Computer(1, 22, BM(1000));
    ASSERT_TRUE(PlayGame());
    EXPECT_EQ(stage.outOfMoney, 1);
    EXPECT_EQ(state->GetPlayer(1)->bFinishedThisGame, 1);
}

}  // namespace
