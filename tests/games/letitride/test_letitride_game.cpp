// Let It Ride's round flow on a recording stage: a computer seat's bet and
// decisions (pause, announcement, then the decision), both decision rounds
// each followed by a community card and its comment, and a round in which
// nobody bets.

#include <gtest/gtest.h>

#include <algorithm>

#include "LetItRideTableSupport.h"
#include "games/letitride/LetItRideGame.h"

namespace {

class LetItRideGameTest : public LetItRideTableTest {
protected:
    void SetUp() override {
        LetItRideTableTest::SetUp();
        game = std::make_unique<LetItRideGame>(*state, stage);
    }
    void TearDown() override {
        game.reset();
        LetItRideTableTest::TearDown();
    }
    int Find(const std::string& entry, size_t from = 0) {
        for (size_t i = from; i < stage.log.size(); ++i)
            if (stage.log[i] == entry) return static_cast<int>(i);
        return -1;
    }

    StudRecordingStage stage;
    std::unique_ptr<LetItRideGame> game;
};

TEST_F(LetItRideGameTest, AComputerSeatPausesAnnouncesThenActs) {
    seats.Seat(2, 1000, PLAYER_AI);
    state->Init();
    game->StartGame(0);
    StudFlowDriver driver(*game, *state, stage);
    driver.deal = [this] {
        for (int seat; (seat = state->GetNextPlayerToBeDealtACard()) != -1;)
            while (state->GetNumCardsPlayerHasInHand(seat) < 3) state->AddCard(seat, state->GetDeck().GetTopCard());
        state->DealCommunityCards();
    };
    ASSERT_TRUE(driver.RunRound());
    // Each decision: the pause, then the announcement said, the decision after it.
    const int deal = Find("deal");
    ASSERT_GE(deal, 0);
    int from = deal;
    for (int round = 0; round < 2; ++round) {
        const int pause = Find("pause 20", static_cast<size_t>(from));
        ASSERT_GE(pause, from) << round;
        const int ride = Find("say 2 2024", static_cast<size_t>(pause));
        const int back = Find("say 2 2027", static_cast<size_t>(pause));
        const int said = ride < 0 ? back : back < 0 ? ride : std::min(ride, back);
        ASSERT_GT(said, pause) << round;
        from = said + 1;
    }
    EXPECT_EQ(state->GetDecisionRound(), 2);
    EXPECT_TRUE(state->IsCommunityCardTurned(0));
    EXPECT_TRUE(state->IsCommunityCardTurned(1));
    EXPECT_NE(state->GetBetResult(LetItRideBetNumber(2, kLetItRideLastBet)), kStudBetUnsettled);
    EXPECT_TRUE(stage.Saw("dealer 170000 -1"));
    EXPECT_TRUE(stage.Saw("dealer 170006 -1"));
}

TEST_F(LetItRideGameTest, TheAnnouncementComesBeforeTheBetIsTakenBack) {
    CasinoPlayer& ai = seats.Seat(1, 1000, PLAYER_AI);
    state->Init();
    game->StartGame(0);
    state->SetCurPlayerIndex(1, false);
    Click(1, 0, 10);
    Hand(1, "2c5d9h");
    Community("KsQc");
    ASSERT_EQ(state->GetNextPlayerToTakeAction(), 1);
    ai.bHasBet = 1;
    game->flags[kStudOpeningDone] = game->flags[kStudBetsClosed] = game->flags[kStudLastBetsSaved] = 1;
    // The pause.
    game->Tick();
    EXPECT_TRUE(stage.Saw("pause 20"));
    EXPECT_EQ(state->GetStake(1, 0).dollars, 10);
    // The announcement: the line event, nothing moved yet.
    game->Tick();
    EXPECT_EQ(state->lineEvent, kLetItRideLineTakeBack);
    EXPECT_EQ(state->lineSpeaker, 1);
    EXPECT_EQ(state->GetStake(1, 0).dollars, 10);
    game->Tick();
    EXPECT_TRUE(stage.Saw("say 1 2027"));
    // The decision.
    game->Tick();
    EXPECT_EQ(state->GetStake(1, 0).dollars, 0);
    EXPECT_EQ(ai.GetBankDollars(), 980);
    EXPECT_TRUE(state->DecisionMade(1));
}

TEST_F(LetItRideGameTest, ARoundNobodyBetsInGoesToItsEndWithoutADeal) {
    seats.Seat(0, 1000);
    seats.Seat(3, 1000, PLAYER_AI);
    state->Init();
    game->StartGame(0);
    state->GetPlayer(0)->bSitsOut = 1;
    state->GetPlayer(3)->bSitsOut = 1;
    StudFlowDriver driver(*game, *state, stage);
    ASSERT_TRUE(driver.RunRound());
    EXPECT_FALSE(stage.Saw("deal"));
    EXPECT_EQ(state->GetNumCardsOnTable(), 0);
    EXPECT_EQ(state->GetDecisionRound(), 0);
}

TEST_F(LetItRideGameTest, AComputerBetOfNothingSitsTheRoundOut) {
    CasinoPlayer& ai = seats.Seat(2, 14, PLAYER_AI);
    seats.Seat(0, 1000);
    state->Init();
    seats.seam.inTournament = true;
    game->StartGame(0);
    for (int i = 0; i < 10 && !ai.bSitsOut; ++i) game->Tick();
    EXPECT_EQ(ai.bSitsOut, 1);
    EXPECT_EQ(ai.GetBankDollars(), 14);
}

TEST_F(LetItRideGameTest, TheHumanDecidesOnceAndTheCommunityCardsComeAfterEachRound) {
    CasinoPlayer& kim = seats.Seat(0, 1000);
    state->Init();
    game->StartGame(0);
    Click(0, 0, 10);
    StudFlowDriver driver(*game, *state, stage);
    driver.deal = [this] {
        Hand(0, "ThJhQh");
        Community("2c3d");
    };
    std::vector<int> seenRounds;
    driver.humanChooses = [&](int) {
        seenRounds.push_back(state->GetDecisionRound());
        return kLetItRideTakeBack;
    };
    ASSERT_TRUE(driver.RunRound());
    EXPECT_EQ(seenRounds, (std::vector<int>{0, 1}));
    EXPECT_EQ(stage.Count("human line 1"), 2);
    // Two bets back, the third lost on a queen high.
    EXPECT_EQ(kim.GetBankDollars(), 990);
    EXPECT_EQ(kim.net.dollars, -10);
}

TEST_F(LetItRideGameTest, TheTurnedCardsCommentComesFromTheSeatWhoseHandChanged) {
    CasinoPlayer& ai = seats.Seat(1, 1000, PLAYER_AI);
    state->Init();
    ai.bHasBet = 1;
    Hand(1, "5c5d8h");
    Community("8s2c");
    state->AdvanceToNextActionRound();
    // Two pair against a low pair: improved.
    StudSpeech s = game->CommunityCardSpeech();
    EXPECT_EQ(s.kind, StudSpeech::kCharacter);
    EXPECT_EQ(s.line.seat, 1);
    EXPECT_EQ(static_cast<int>(s.line.situation), 2026);
    // A broken flush draw: got worse.
    state->ResetForNewGame();
    ai.bHasBet = 1;
    Hand(1, "2h6h9h");
    Community("Kc3d");
    state->AdvanceToNextActionRound();
    s = game->CommunityCardSpeech();
    EXPECT_EQ(static_cast<int>(s.line.situation), 2025);
    // Nothing changed: nothing is said.
    state->ResetForNewGame();
    ai.bHasBet = 1;
    Hand(1, "2c7d9h");
    Community("Kc3s");
    state->AdvanceToNextActionRound();
    EXPECT_EQ(game->CommunityCardSpeech().kind, StudSpeech::kNothing);
}

}  // namespace
