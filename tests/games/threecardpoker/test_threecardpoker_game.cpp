// A Three Card Poker round on a recording stage: one human and three
// computer seats from the opening to the continue dialog, banks and nets
// as the rules say, and the game's own lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ThreeCardPokerTableSupport.h"
#include "games/threecardpoker/ThreeCardPokerGame.h"
#include "platform/base/DebugLog.h"

namespace {

class ThreeCardPokerGameTest : public ThreeCardPokerTableTest {
protected:
    void SetUp() override {
        ThreeCardPokerTableTest::SetUp();
        seats.Seat(0, 500);
        for (int s = 1; s < 4; ++s) seats.Seat(s, 500, PLAYER_AI);
        state->Init();
        game = std::make_unique<ThreeCardPokerGame>(*state, stage);
        driver = std::make_unique<StudFlowDriver>(*game, *state, stage);
        driver->humanBets = [this](int seat) {
            Stake(seat, kThreeCardPokerAnteBet, 10);
            Stake(seat, kThreeCardPokerPairPlusBet, 5);
        };
        driver->deal = [this] {
            for (int seat; (seat = state->GetNextPlayerToBeDealtACard()) != -1;) Hand(seat, hands[seat]);
        };
        stage.randomCharacter = 2;
    }
    void TearDown() override {
        driver.reset();
        game.reset();
        ThreeCardPokerTableTest::TearDown();
    }
    int Find(const std::string& line) const {
        const auto it = std::find(stage.log.begin(), stage.log.end(), line);
        return it == stage.log.end() ? -1 : static_cast<int>(it - stage.log.begin());
    }
    int FindPrefix(const std::string& prefix) const {
        for (size_t i = 0; i < stage.log.size(); ++i)
            if (stage.log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    // What each seat should have won or lost, by the kernel, from the
    // stakes as betting closed.
    int KernelNet(int seat) {
        ThreeCardPokerStakes stakes;
        stakes.ante = state->GetLastBet(seat, kThreeCardPokerAnteBet);
        stakes.pairPlus = state->GetLastBet(seat, kThreeCardPokerPairPlusBet);
        const bool fold = state->IsFolded(seat);
        stakes.play = fold ? Money{0, 0} : stakes.ante;
        if (fold) return -(stakes.ante.dollars + stakes.pairPlus.dollars);
        return SettleThreeCardPokerSeat(state->GetHand(seat), state->GetHand(kStudDealerSeat), stakes, false).net.dollars;
    }

    const char* hands[kStudHands] = {"7c7d7h", "2c5d9h", "KcKd2h", "Qh6c4d", "Qs7s2d"};
    StudRecordingStage stage;
    std::unique_ptr<ThreeCardPokerGame> game;
    std::unique_ptr<StudFlowDriver> driver;
};

}  // namespace

TEST_F(ThreeCardPokerGameTest, ARoundPaysEverySeatAsTheRulesSay) {
    ASSERT_TRUE(driver->RunRound());
    EXPECT_EQ(stage.log.front(), "dealer 170000 -1");
    EXPECT_NE(Find("dealer 170006 -1"), -1);
    // The computer seats decide by queen-6-4 and say so.
    EXPECT_NE(Find("say 1 2051"), -1);
    EXPECT_NE(Find("say 2 2094"), -1);
    EXPECT_NE(Find("say 3 2094"), -1);
    EXPECT_NE(Find("human line 1"), -1);
    EXPECT_TRUE(state->IsFolded(1));
    // The dealer's Q-7-2 qualifies with a bare queen: any of the three lines.
    const int reveal = FindPrefix("dealer 170027 ");
    ASSERT_NE(reveal, -1);
    const int line = std::stoi(stage.log[static_cast<size_t>(reveal)].substr(14));
    EXPECT_TRUE(line >= 0 && line <= 2) << line;
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(state->GetPlayer(seat)->GetBankDollars(), 500 + KernelNet(seat)) << seat;
    // Trips: ante 10, play 10, bonus 40, Pair Plus 5 at 30 to 1.
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 500 + 10 + 10 + 40 + 150);
    // Each winning Pair Plus is announced once, just before its seat settles.
    int winners = 0;
    for (int seat = 0; seat < 4; ++seat) winners += state->WonPairPlusBet(seat) ? 1 : 0;
    EXPECT_EQ(stage.Count("dealer 170030 -1"), winners);
    EXPECT_GE(winners, 1);
    // The human's result is commented on by a computer character.
    EXPECT_NE(Find("say 2 1008"), -1);
}

TEST_F(ThreeCardPokerGameTest, EveryoneFoldsAndTheDealerIsStillRevealed) {
    const char* weak[kStudHands] = {"2c5d9h", "3c5h9d", "2d6h8s", "4c7d9s", "Jc9d4h"};
    std::copy(std::begin(weak), std::end(weak), hands);
    driver->humanChooses = [](int) { return kThreeCardPokerFold; };
    ASSERT_TRUE(driver->RunRound());
    EXPECT_NE(Find("dealer 170024 -1"), -1);
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 485);
    for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(state->IsFolded(seat)) << seat;
}

TEST_F(ThreeCardPokerGameTest, PracticeModeQuestionsAPlayAgainstTheAdvice) {
    hands[0] = "2c5d9h";
    stage.practice = true;
    driver->humanChooses = [](int) { return kThreeCardPokerPlay; };
    ASSERT_TRUE(driver->RunRound());
    const int shown = Find("strategy");
    ASSERT_NE(shown, -1);
    EXPECT_EQ(Find("human line 1"), shown + 1);
    EXPECT_FALSE(state->IsFolded(0));
}

TEST_F(ThreeCardPokerGameTest, TheTutorialNamesTheHandAndLogsIt) {
    std::vector<std::string> logged;
    SetDebugStringSink([&logged](const char* text) { logged.emplace_back(text); });
    stage.tutorial = true;
    ASSERT_TRUE(driver->RunRound());
    SetDebugStringSink(nullptr);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Three Card Poker Tutorial: handType 4\n"), logged.end());
    EXPECT_FALSE(stage.lastTutorialText.empty());
}

TEST_F(ThreeCardPokerGameTest, AComputerSeatRegretsAMissingPairPlusWhenItLost) {
    Hand(2, "KcKd2h");
    Hand(0, "KhKs3h");
    ChosenLineInfo line;
    state->GetPlayer(2)->SetLastNet(Money{-20, 0});
    ASSERT_TRUE(game->ChooseResultLine(2, line));
    EXPECT_EQ(line.situation, THREE_CARD_POKER_I_SHOULD_HAVE_MADE_PAIR_PLUS_WAGER);
    EXPECT_EQ(line.seat, 2);
    // Not when it won, nor for a human, nor with the bet made.
    state->GetPlayer(2)->SetLastNet(Money{20, 0});
    ASSERT_TRUE(game->ChooseResultLine(2, line));
    EXPECT_EQ(line.situation, GENERIC_POSITIVE_HAPPY);
    state->GetPlayer(0)->SetLastNet(Money{-20, 0});
    ASSERT_TRUE(game->ChooseResultLine(0, line));
    EXPECT_EQ(line.situation, GENERIC_BAD_FOR_YOU);
    Stake(2, kThreeCardPokerPairPlusBet, 5);
    state->GetPlayer(2)->SetLastNet(Money{-20, 0});
    ASSERT_TRUE(game->ChooseResultLine(2, line));
    EXPECT_EQ(line.situation, GENERIC_NEGATIVE_SAD);
}
