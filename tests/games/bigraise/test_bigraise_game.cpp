// A Big Raise round on a recording stage: one human and three computer
// seats, the decisions made with and without the action dialog and the
// lines said for them, the community step, a winning bonus shown before
// it is paid, and the hand labels only once the community cards are out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BigRaiseTableSupport.h"
#include "games/bigraise/BigRaiseGame.h"

namespace {

class BigRaiseGameTest : public BigRaiseTableTest {
protected:
    void SetUp() override {
        BigRaiseTableTest::SetUp();
        seats.Seat(0, 500);
        for (int s = 1; s < 4; ++s) seats.Seat(s, 500, PLAYER_AI);
        state->Init();
        game = std::make_unique<BigRaiseGame>(*state, stage);
        stage.randomCharacter = 2;
    }
    void TearDown() override {
        game.reset();
        BigRaiseTableTest::TearDown();
    }
    int Find(const std::string& line) const {
        const auto it = std::find(stage.log.begin(), stage.log.end(), line);
        return it == stage.log.end() ? -1 : static_cast<int>(it - stage.log.begin());
    }
    // Ticks as the room script would, answering the stage: the human's
    // chips and choice, the deal (with the up-card rule), the human's line.
    bool RunRound(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            const size_t before = stage.log.size();
            game->Tick();
            if (tickHook) tickHook();
            for (size_t j = before; j < stage.log.size(); ++j) {
                const std::string entry = stage.log[j];
                const int seat = state->GetCurPlayerIndex();
                if (entry == "continue dialog") return true;
                if (entry == "finished betting dialog") {
                    humanBets(seat);
                    state->GetPlayer(seat)->bHasBet = 1;
                }
                if (entry == "deal") {
                    for (int s; (s = state->GetNextPlayerToBeDealtACard()) != -1;) Hand(s, hands[s]);
                    state->DealFinished();
                    // The community cards come next off the deck.
                    const auto cards = BrCards(community);
                    const int top = state->GetDeck().GetTopCardIndex();
                    for (size_t k = 0; k < cards.size(); ++k)
                        state->GetDeck().MoveCard(cards[k], top - static_cast<int>(k));
                }
                if (entry == "action dialog") {
                    game->HumanChooses(humanChoice);
                    game->DoAction(seat, humanChoice);
                }
                if (entry.rfind("human line ", 0) == 0) game->DoAction(seat, std::stoi(entry.substr(11)));
            }
        }
        return false;
    }

    const char* hands[kStudHands] = {"9c4d", "QcJd", "5c5d", "4s2d", "2c3d7h"};
    const char* community = "KsTd8h";
    std::function<void(int)> humanBets = [this](int seat) { Stake(seat, kBigRaiseAnteBet, 10); };
    int humanChoice = kBigRaiseRiskAnte;
    std::function<void()> tickHook;
    StudRecordingStage stage;
    std::unique_ptr<BigRaiseGame> game;
};

TEST_F(BigRaiseGameTest, AnAnteAloneAsksNothingAndTheComputerSeatsSayTheirChoice) {
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(stage.log.front(), "dealer 170000 -1");
    EXPECT_NE(Find("dealer 170006 -1"), -1);
    // The human has no big raise: the ante stays, with its line, no dialog.
    EXPECT_EQ(Find("action dialog"), -1);
    EXPECT_NE(Find("human line 0"), -1);
    ChosenLineInfo line;
    ASSERT_TRUE(game->GetHumanDecisionLine(kBigRaiseRiskAnte, line));
    EXPECT_EQ(line.situation, THREE_CARD_POKER_I_WILL_PLAY);
    // Against a seven up: Q-J keeps its big raise alone and says nothing,
    // the pair goes all in, 4-2 keeps the ante.
    EXPECT_EQ(Find("say 1 2094"), -1);
    EXPECT_EQ(Find("say 1 2045"), -1);
    EXPECT_NE(Find("say 2 2045"), -1);
    EXPECT_NE(Find("say 3 2094"), -1);
    EXPECT_TRUE(state->RisksBigRaise(1) && !state->RisksAnte(1));
    EXPECT_TRUE(state->RisksAnte(2) && state->RisksBigRaise(2));
    EXPECT_TRUE(state->RisksAnte(3) && !state->RisksBigRaise(3));
    // The seven was taken away; the community cards are out.
    EXPECT_EQ(state->GetUpCardRank(), 7);
    EXPECT_EQ(state->GetNumCardsPlayerHasInHand(kStudDealerSeat), 2);
    EXPECT_TRUE(state->CommunityDealt());
    EXPECT_TRUE(state->handValuesShown);
}

TEST_F(BigRaiseGameTest, AKingUpTakesBothBetsWithoutTheDialog) {
    hands[kStudDealerSeat] = "2c3dKh";
    humanBets = [this](int seat) {
        Stake(seat, kBigRaiseAnteBet, 10);
        Stake(seat, kBigRaiseBigRaiseBet, 30);
    };
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(Find("action dialog"), -1);
    EXPECT_NE(Find("human line 2"), -1);
    ChosenLineInfo line;
    ASSERT_TRUE(game->GetHumanDecisionLine(kBigRaiseAllIn, line));
    EXPECT_EQ(line.situation, POKER_I_BET_IT_ALL);
    EXPECT_TRUE(state->RisksAnte(0) && state->RisksBigRaise(0));
    // Every computer seat too.
    for (int s = 1; s < 4; ++s) EXPECT_NE(Find("say " + std::to_string(s) + " 2045"), -1) << s;
}

TEST_F(BigRaiseGameTest, TheDialogOffersAllInOnlyOnAPair) {
    humanBets = [this](int seat) {
        Stake(seat, kBigRaiseAnteBet, 10);
        Stake(seat, kBigRaiseBigRaiseBet, 20);
    };
    humanChoice = kBigRaiseRiskBigRaise;
    bool offeredAllIn = true;
    tickHook = [&] {
        if (stage.HasActionDialog()) offeredAllIn = game->ChoiceOffered(0, kBigRaiseAllIn);
    };
    ASSERT_TRUE(RunRound());
    EXPECT_NE(Find("action dialog"), -1);
    EXPECT_FALSE(offeredAllIn);
    EXPECT_TRUE(game->ChoiceOffered(0, kBigRaiseRiskAnte));
    EXPECT_TRUE(game->ChoiceOffered(0, kBigRaiseRiskBigRaise));
    // The ante went back unmarked.
    EXPECT_EQ(state->GetBetResult(kBigRaiseAnteBet), kBigRaiseBetReturned);
    Hand(0, "9c9d");
    EXPECT_TRUE(game->ChoiceOffered(0, kBigRaiseAllIn));
}

TEST_F(BigRaiseGameTest, AWinningBonusShowsOneStepBeforeItIsPaid) {
    // Seat 3 is settled first: its 8-8 wins the bonus.
    hands[3] = "8s8d";
    seats.Seat(3, 500);
    humanBets = [this](int seat) {
        Stake(seat, kBigRaiseBonusBet, 5);
        Stake(seat, kBigRaiseAnteBet, 10);
    };
    int shownUnpaid = 0;
    tickHook = [&] {
        if (state->IsHandFaceUp(3) && state->GetBetResult(3 * 3 + kBigRaiseBonusBet) == kStudBetUnsettled &&
            state->CommunityDealt())
            ++shownUnpaid;
        // No hand is named before the community cards are out.
        if (!state->CommunityDealt()) {
            EXPECT_FALSE(state->handValuesShown);
        }
    };
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(shownUnpaid, 1);
    EXPECT_EQ(state->GetBetResult(3 * 3 + kBigRaiseBonusBet), kStudBetWins);
    // The human's 9-4 has no bonus bet that wins: settled at once.
    EXPECT_EQ(state->GetBetResult(kBigRaiseBonusBet), kStudBetLoses);
}

TEST_F(BigRaiseGameTest, AComputerSeatWithoutABigRaiseKeepsItsAnte) {
    // A bank of one ante: no big raise fits beside it.
    state->GetPlayer(1)->SetBank(Money{5, 0});
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(state->GetLastBet(1, kBigRaiseBigRaiseBet).dollars, 0);
    ASSERT_EQ(state->GetLastBet(1, kBigRaiseAnteBet).dollars, 5);
    // Q-J against a seven would keep a big raise; without one the ante stays.
    EXPECT_TRUE(state->RisksAnte(1));
    EXPECT_NE(state->GetBetResult(1 * 3 + kBigRaiseAnteBet), kBigRaiseBetReturned);
    EXPECT_NE(Find("say 1 2094"), -1);
}

TEST_F(BigRaiseGameTest, ALoneBonusMakesNoDecision) {
    humanBets = [this](int seat) { Stake(seat, kBigRaiseBonusBet, 10); };
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(Find("human line 0"), -1);
    EXPECT_EQ(Find("action dialog"), -1);
    EXPECT_NE(state->GetBetResult(kBigRaiseBonusBet), kStudBetUnsettled);
}

}  // namespace

namespace {

TEST_F(BigRaiseGameTest, PracticeModeShowsTheAdviceOnceBeforeAChoiceAgainstIt) {
    stage.practice = true;
    humanBets = [this](int seat) {
        Stake(seat, kBigRaiseAnteBet, 10);
        Stake(seat, kBigRaiseBigRaiseBet, 10);
    };
    // 9-4 against a seven: the advice keeps the ante; the human keeps the big raise.
    humanChoice = kBigRaiseRiskBigRaise;
    ASSERT_TRUE(RunRound());
    EXPECT_EQ(stage.Count("strategy"), 1);
    EXPECT_EQ(stage.lastStrategy, "SID_BIGRAISE_STRATEGY_RISK_ANTE");
    // The second click stands.
    EXPECT_TRUE(state->RisksBigRaise(0));
    EXPECT_FALSE(state->RisksAnte(0));
}

}  // namespace
