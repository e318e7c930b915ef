// Pai Gow rounds: the order of the steps, the banker, the human's split
// with its refusals, the Fortune table's steps, speech, and the money of
// many rounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "PaiGowFlowSupport.h"

namespace {

int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    const auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

TEST_F(PaiGowFlowTest, ARoundWithTheDealerBanking) {
    seats.Seat(0, 1000);
    seats.Seat(1, 100000, PLAYER_AI);
    seats.Seat(3, 100000, PLAYER_AI);
    driver->humanBets = [this](int seat) { Stake(seat, kPaiGowMainBet, 10); };
    Start();
    ASSERT_TRUE(driver->RunRound());
    // The dealer calls for bets once, before anyone bets.
    EXPECT_EQ(stage.Count("dealer 52050 -1"), 1);
    EXPECT_EQ(IndexOf(stage.log, "dealer 52050 -1"), 0);
    EXPECT_TRUE(seats.seam.messages.empty()) << "human bankers are off: nobody is asked";
    for (int s : {0, 1, 3}) {
        EXPECT_TRUE(state->IsHandSet(s)) << s;
        EXPECT_EQ(state->GetPlayer(s)->bFinishedThisGame, 1) << s;
        EXPECT_NE(state->GetHandResult(s), -1) << s;
        EXPECT_TRUE(state->IsLowHandValid(s)) << s;
    }
    EXPECT_TRUE(state->IsHandSet(kStudDealerSeat));
    EXPECT_TRUE(state->IsHandFaceUp(kStudDealerSeat));
    // Each seat's settlement has the dealer's line for its result.
    const int results = stage.Count("dealer 52225 -1") + stage.Count("dealer 52175 -1") + stage.Count("dealer 52075 -1");
    EXPECT_EQ(results, 3);
    EXPECT_EQ(state->GetBanker(), -1) << "the banker is chosen anew each round";
    // The human's money moved as its result says.
    const int r = state->GetHandResult(0);
    const int64_t expected = r == kPaiGowWins ? 100950 : r == kPaiGowPush ? 100000 : 99000;
    EXPECT_EQ(Bank(0), expected);
}

TEST_F(PaiGowFlowTest, AHumanWhoTakesTheBank) {
    seats.Seat(0, 100000);
    seats.Seat(1, 100000, PLAYER_AI);
    seats.Seat(2, 100000, PLAYER_AI);
    seats.seam.messageAnswer = kMessageYes;
    Start();
    state->SetShouldAllowHumanBankers(true);
    // Round after round until the offer reaches seat 0.
    bool banked = false;
    for (int round = 0; round < 5 && !banked; ++round) {
        stage.log.clear();
        seats.seam.messages.clear();
        ASSERT_TRUE(round == 0 ? driver->RunRound() : driver->NextRound()) << round;
        banked = !seats.seam.messages.empty();
        if (!banked) continue;
        EXPECT_EQ(seats.seam.messages[0].caption, "SID_PAIGOWPOKER_PLAYBANKER");
        EXPECT_EQ(seats.seam.messages[0].flags, kMessageFlagsYesNo);
        // The banker placed no bet; the dealer's hand staked and was settled.
        EXPECT_FALSE(state->PlacedBet(0, kPaiGowMainBet));
        EXPECT_TRUE(state->DealerStakePlaced());
        EXPECT_TRUE(state->DealerStakeSettled());
        // No dealer announcement of results when a player banks.
        EXPECT_EQ(stage.Count("dealer 52225 -1") + stage.Count("dealer 52175 -1") + stage.Count("dealer 52075 -1"), 0);
        // What the banker won or lost is what the others and the dealer's hand lost or won.
        Money net{0, 0};
        state->GetPlayer(0)->GetLastNet(net);
        EXPECT_EQ(Bank(0) - 10000000, net.Cents());
    }
    EXPECT_TRUE(banked);
}

TEST_F(PaiGowFlowTest, TheHumansSplitIsRefusedWhenIllegalAndOnceInPracticeMode) {
    seats.Seat(0, 1000);
    driver->humanBets = [this](int seat) { Stake(seat, kPaiGowMainBet, 10); };
    struct Case {
        const char* what;
        bool practice;
        bool legalButNotTheHouseWay;
        int messages, strategies;
    };
    const Case cases[] = {
        {"an illegal split: the message, cards cleared, the hand stays open", false, false, 1, 0},
        {"practice mode: a split off the house way is refused once", true, true, 0, 1},
        {"outside practice mode it is taken at once", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        seats.seam.messages.clear();
        stage.log.clear();
        stage.practice = c.practice;
        state->Init();
        game->StartGame(0);
        int attempts = 0;
        driver->humanSplits = [&](int seat) {
            ++attempts;
            state->ClearLowHand(seat);
            CardValue a, b;
            state->AI().GetBestLowCardHand(seat, &a, &b);
            // The first attempt: the two top cards (illegal whenever the five
            // left rank below them) or a legal split other than the house way's.
            const CardValue* hand = state->GetHand(seat);
            bool chosen = false;
            for (int i = 0; i < 7 && attempts == 1 && !chosen; ++i)
                for (int j = i + 1; j < 7 && !chosen; ++j) {
                    state->ClearLowHand(seat);
                    state->SelectCard(seat, hand[i]);
                    state->SelectCard(seat, hand[j]);
                    const bool legal = state->IsLowHandValid(seat);
                    const bool house = state->MadeBestSuggestedPlay(seat);
                    chosen = c.legalButNotTheHouseWay ? legal && !house : !legal;
                }
            if (!chosen) {
                state->ClearLowHand(seat);
                state->SelectCard(seat, a);
                state->SelectCard(seat, b);
            }
        };
        ASSERT_TRUE(driver->RunRound()) << c.what;
        EXPECT_EQ(static_cast<int>(seats.seam.messages.size()), c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(seats.seam.messages[0].text, "SID_PAIGOWPOKER_2CANTBEAT5") << c.what;
        }
        EXPECT_EQ(stage.Count("strategy"), c.strategies) << c.what;
        EXPECT_EQ(attempts, c.messages ? 2 : 1) << c.what;
        EXPECT_TRUE(state->IsHandSet(0)) << c.what;
        EXPECT_TRUE(state->IsLowHandValid(0)) << c.what;
        EXPECT_EQ(state->MadeBestSuggestedPlay(0), !c.legalButNotTheHouseWay) << c.what;
    }
}

TEST_F(PaiGowFlowTest, TheHintMarksTheHouseWaysCards) {
    seats.Seat(0, 1000);
    driver->humanBets = [this](int seat) { Stake(seat, kPaiGowMainBet, 10); };
    stage.tutorial = true;
    Start();
    bool hinted = false;
    driver->humanSplits = [&](int seat) {
        ASSERT_TRUE(game->DoHint());
        CardValue a, b;
        state->AI().GetBestLowCardHand(seat, &a, &b);
        EXPECT_EQ(state->hintSeat, seat);
        EXPECT_EQ(state->GetPlayerCard(seat, state->hintPositions[0]), a);
        EXPECT_EQ(state->GetPlayerCard(seat, state->hintPositions[1]), b);
        state->SelectCard(seat, a);
        state->SelectCard(seat, b);
        hinted = true;
    };
    ASSERT_TRUE(driver->RunRound());
    EXPECT_TRUE(hinted);
    EXPECT_EQ(state->hintSeat, -1) << "the hint lasts until the split is taken";
    EXPECT_TRUE(stage.Saw("tutorial page 1"));
    seats.seam.inTournament = true;
    EXPECT_FALSE(game->DoHint());
}

TEST_F(FortuneFlowTest, BothBetsThenEnvyAfterEveryMainBet) {
    seats.Seat(0, 1000);
    seats.Seat(1, 100000, PLAYER_AI);
    seats.Seat(2, 100000, PLAYER_AI);
    driver->humanBets = [this](int seat) {
        Stake(seat, kPaiGowMainBet, 10);
        Stake(seat, kPaiGowFortuneBet, 5);
    };
    Start();
    ASSERT_TRUE(driver->RunRound());
    EXPECT_TRUE(stage.Saw("finished betting dialog"));
    EXPECT_TRUE(state->MadeBonusBet(0));
    EXPECT_TRUE(state->EnvyLight(0));
    EXPECT_TRUE(state->EnvyStepDone(0));
    for (int s = 0; s < kStudSeats; ++s) EXPECT_FALSE(state->PlacedBet(s, kPaiGowFortuneCopy)) << s;
    // Computer Fortune bets are the table minimum or none.
    for (int s : {1, 2}) {
        const Money f = state->GetLastBet(s, kPaiGowFortuneBet);
        EXPECT_TRUE(f.Cents() == 0 || f == (Money{5, 0})) << s;
    }
}

// Banks, plus the house's result from the nets, stay constant round after
// round: every cent moved is booked, whoever banks.
void RunManyRounds(PaiGowFlowTest& t, PaiGowFlowDriver& driver, PaiGowState& state, StudSeatsBase& seats, bool fortune) {
    seats.Seat(0, 1000000);
    for (int s : {1, 2, 3}) seats.Seat(s, 1000000, PLAYER_AI);
    seats.seam.messageAnswer = kMessageYes;
    driver.humanBets = [&](int seat) {
        Money m{25, 0};
        const int saved = state.GetCurPlayerIndex();
        state.SetCurPlayerIndex(seat, true);
        state.GetBet(seat, kPaiGowMainBet).AddToBet(m, 0, true);
        if (fortune) {
            Money f{5, 0};
            state.GetBet(seat, kPaiGowFortuneBet).AddToBet(f, 0, true);
        }
        state.SetCurPlayerIndex(saved, true);
    };
    state.Init();
    state.SetShouldAllowHumanBankers(true);
    auto total = [&] {
        int64_t sum = 0;
        for (int s = 0; s < kStudSeats; ++s) {
            Money net{0, 0};
            state.GetPlayer(s)->GetNet(net);
            sum += state.GetPlayer(s)->GetBank().Cents() - net.Cents();
        }
        return sum;
    };
    const int64_t start = total();
    int humanBanks = 0;
    for (int round = 0; round < 1000; ++round) {
        ASSERT_TRUE(driver.NextRound()) << round;
        humanBanks += state.DealerStakePlaced();
        ASSERT_EQ(total(), start) << round;
    }
    EXPECT_EQ(humanBanks > 0, !fortune);
    // Money did move.
    for (int s = 0; s < kStudSeats; ++s) EXPECT_NE(state.GetPlayer(s)->GetBank(), (Money{1000000, 0})) << s;
    (void)t;
}

TEST_F(PaiGowFlowTest, AThousandRoundsBookEveryCent) { RunManyRounds(*this, *driver, *state, seats, false); }
TEST_F(FortuneFlowTest, AThousandRoundsBookEveryCent) { RunManyRounds(*this, *driver, *state, seats, true); }

}  // namespace

namespace {

TEST_F(PaiGowFlowTest, WhatIsSaid) {
    seats.Seat(0, 1000);
    seats.Seat(1, 1000, PLAYER_AI);
    seats.Seat(2, 1000, PLAYER_AI);
    stage.randomCharacter = 2;
    Start();
    const char* strongDealer = "As Ah Ks Kh Qs Qh 4c";
    const char* weakDealer = "Jc Td 8h 6s 4c 3c 2d";
    struct Case {
        const char* what;
        int event, seat;
        const char *hand, *low, *dealer, *dealerLow;
        int bank;
        const char* said;  // the line said; "" for none
    };
    const Case cases[] = {
        {"the call for bets", kPaiGowPlaceBets, -1, "", "", kBankerHand, kBankerLow, 1000, "dealer 52050 -1"},
        {"a computer seat's two strong hands", kPaiGowSplitComment, 1, "7s 7h 5s 5h 3c 2s 2h", "2s 2h", kBankerHand, kBankerLow, 1000,
         "say 1 2035"},
        {"a computer seat's two weak hands", kPaiGowSplitComment, 1, "Qc Jd 9h 7s 5c 3d 2h", "Jd 9h", kBankerHand, kBankerLow, 1000,
         "say 1 2036"},
        {"the human's split is not commented", kPaiGowSplitComment, 0, "7s 7h 5s 5h 3c 2s 2h", "2s 2h", kBankerHand, kBankerLow, 1000,
         ""},
        {"the dealer's two weak hands", kPaiGowDealerSplit, -1, "", "", "Qc Jd 9h 7s 5c 3d 2h", "Jd 9h", 1000, "dealer 52300 -1"},
        {"the dealer's two strong hands", kPaiGowDealerSplit, -1, "", "", "7s 7h 5s 5h 3c 2s 2h", "2s 2h", 1000, "dealer 52275 -1"},
        {"the dealer on a seat's win", kPaiGowDealerResult, 1, "As Ah Qs Jh 6c 4d 3c", "Qs Jh", kBankerHand, kBankerLow, 1000,
         "dealer 52225 -1"},
        {"the dealer on a push", kPaiGowDealerResult, 1, "Ac Ad 8h 6h 4c 3h 2s", "8h 6h", kBankerHand, kBankerLow, 1000,
         "dealer 52175 -1"},
        {"the dealer on a loss", kPaiGowDealerResult, 1, "Qc Qd 8c 6d 4s 3s 2d", "8c 6d", kBankerHand, kBankerLow, 1000,
         "dealer 52075 -1"},
        {"lost with two strong hands", kPaiGowResultComment, 1, "7s 7h 5s 5h 3c 2s 2h", "2s 2h", strongDealer, "Qs Qh", 1000,
         "say 1 2037"},
        {"won with two weak hands", kPaiGowResultComment, 1, "Qc Jd 9h 7s 5c 3d 2h", "Jd 9h", weakDealer, "Td 8h", 1000, "say 1 2040"},
        {"the human won with two weak hands: another says so", kPaiGowResultComment, 0, "Qc Jd 9h 7s 5c 3d 2h", "Jd 9h", weakDealer,
         "Td 8h", 1000, "say 2 2044"},
        {"the human won", kPaiGowResultComment, 0, "As Ah Qs Jh 6c 4d 3c", "Qs Jh", kBankerHand, kBankerLow, 1000, "say 2 1008"},
        {"the human lost, low on money", kPaiGowResultComment, 0, "As Ah Qs Jh 6c 4d 3c", "Qs Jh", strongDealer, "Qs Qh", 30,
         "say 2 1040"},
        {"a computer seat lost its last dollar", kPaiGowResultComment, 1, "As Ah Qs Jh 6c 4d 3c", "Qs Jh", strongDealer, "Qs Qh", 0,
         "say 1 1013"},
        {"a computer seat lost", kPaiGowResultComment, 1, "As Ah Qs Jh 6c 4d 3c", "Qs Jh", strongDealer, "Qs Qh", 1000, "say 1 1026"},
        {"a push is not commented", kPaiGowResultComment, 1, "Ac Ad 8h 6h 4c 3h 2s", "8h 6h", kBankerHand, kBankerLow, 1000, ""},
    };
    for (const Case& c : cases) {
        state->ResetForNewGame();
        state->SetBanker(kStudDealerSeat);
        Hand(kStudDealerSeat, c.dealer, c.dealerLow);
        if (c.seat >= 0) {
            Hand(c.seat, c.hand, c.low);
            state->JudgeHand(c.seat);
            state->GetPlayer(c.seat)->SetBank(Money{c.bank, 0});
        }
        state->SetCurPlayerIndex(c.seat, false);
        state->lineEvent = c.event;
        state->lineSpeaker = c.seat;
        stage.log.clear();
        game->HandleLineEvent();
        if (c.said[0]) {
            EXPECT_EQ(stage.log, (std::vector<std::string>{c.said})) << c.what;
        } else {
            EXPECT_TRUE(stage.log.empty()) << c.what;
        }
        // The dealer's word on a result is followed by the seat's own comment.
        if (c.event == kPaiGowDealerResult) {
            EXPECT_EQ(state->lineEvent, kPaiGowResultComment) << c.what;
            EXPECT_EQ(state->lineSpeaker, c.seat) << c.what;
        }
    }
}

}  // namespace
