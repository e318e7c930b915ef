// The Royal Match computer players: chart rows for hands holding an ace,
// the dealer's column, the side bet three games in ten; and the tutorial
// table the flow shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoyalMatchTestSupport.h"
#include "games/royalmatch/RoyalMatchAI.h"
#include "games/royalmatch/RoyalMatchTutorialPages.h"
#include "platform/base/DebugLog.h"

namespace {

class RoyalMatchAITest : public RoyalMatchFixture {
protected:
    static constexpr int kRmAISeat = 1;
};

TEST_F(RoyalMatchAITest, HandsWithAnAcePlayTheSoftRowsUpToTwenty) {
    Seat(kRmAISeat, Money{1000, 0}, PLAYER_AI);
    RoyalMatchAI rm(*state);
    BlackjackAI bj(*state);
    struct Case {
        const char* name;
        std::vector<CardValue> cards;
        int up;
        int row;
        int action;
        int blackjackRow;  // blackjack's computers on the same cards; -1: not compared
    } cases[] = {
        {"A-9-5 v 5: soft 15 hits", {RM(1, 0), RM(9, 1), RM(5, 2)}, 5, 15, kActionHit, 11},
        {"A-5-6 v 4: soft 12 is row 13, hits", {RM(1, 0), RM(5, 1), RM(6, 2)}, 4, 13, kActionHit, 8},
        {"A-6-10 v 3: soft 17, three cards hit", {RM(1, 0), RM(6, 1), RM(10, 2)}, 3, 17, kActionHit, 0},
        {"A-7 v 6 doubles", {RM(1, 0), RM(7, 1)}, 6, 18, kActionDouble, 18},
        {"A-10 stands", {RM(1, 0), RM(10, 1)}, 6, 0, kActionStand, -1},
        {"A-A splits", {RM(1, 0), RM(1, 1)}, 6, 30, kActionSplit, -1},
        {"K-Q is a pair of tens", {RM(13, 0), RM(12, 1)}, 6, 29, kActionStand, -1},
        {"8-8 v 10 splits", {RM(8, 0), RM(8, 1)}, 10, 27, kActionSplit, -1},
        {"5-3 row 2", {RM(5, 0), RM(3, 1)}, 6, 2, kActionHit, 2},
        {"9-7 v 7 hits", {RM(9, 0), RM(7, 1)}, 7, 12, kActionHit, 12},
        {"10-6-9 bust", {RM(10, 0), RM(6, 1), RM(9, 2)}, 7, 0, kActionStand, 0},
        {"7-A-A-A-10: every ace 1, still soft 20", {RM(7, 0), RM(1, 1), RM(1, 2), RM(1, 3), RM(10, 0)}, 7, 20, kActionStand, -1},
        {"7-A-A-A-A-10: hard 21", {RM(7, 0), RM(1, 1), RM(1, 2), RM(1, 3), RM(1, 0), RM(10, 0)}, 7, 0, kActionStand, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->ResetForNewGame();
        PlaceBets(kRmAISeat, Money{10, 0}, false);
        state->GetPlayer(kRmAISeat)->bHasBet = 1;
        for (CardValue card : c.cards) state->AddCard(kRmAISeat, card, 0);
        Deal(kBlackjackDealer, {RM(9, SUIT_CLUBS), RM(c.up, SUIT_HEARTS)});
        state->SetCurPlayerIndex(kRmAISeat, false);
        EXPECT_EQ(rm.GetPlayerChartValue(kRmAISeat), c.row);
        EXPECT_EQ(rm.GetAction(kRmAISeat), c.action);
        if (c.blackjackRow >= 0) {
            EXPECT_EQ(bj.GetPlayerChartValue(kRmAISeat), c.blackjackRow);
        }
    }
}

TEST_F(RoyalMatchAITest, DealerColumnAndItsAssertionText) {
    RoyalMatchAI rm(*state);
    std::vector<std::string> logged;
    SetDebugStringSink([&](const char* text) { logged.emplace_back(text); });
    Deal(kBlackjackDealer, {RM(9, SUIT_CLUBS), RM(1, SUIT_HEARTS)});
    EXPECT_EQ(rm.GetDealerChartValue(), 9);
    state->ResetForNewGame();
    Deal(kBlackjackDealer, {RM(9, SUIT_CLUBS), RM(13, SUIT_HEARTS)});
    EXPECT_EQ(rm.GetDealerChartValue(), 8);
    EXPECT_TRUE(logged.empty());
    state->ResetForNewGame();
    rm.GetDealerChartValue();
    SetDebugStringSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("blackjackState->GetPlayerCard(CASINO_DEALER_ID, 0, 1) != EMPTY_CARD"), std::string::npos)
        << logged[0];
}

TEST_F(RoyalMatchAITest, SideBetThreeGamesInTenAtTheTableMinimum) {
    RoyalMatchAI rm(*state);
    for (int minimum : {5, 25}) {
        SCOPED_TRACE(minimum);
        seam.minBet = minimum;
        int bets = 0;
        constexpr int kDraws = 10000;
        for (int i = 0; i < kDraws; ++i) {
            const int bet = rm.GetRmBet(i % kBlackjackSeats);
            ASSERT_TRUE(bet == 0 || bet == minimum) << bet;
            bets += bet != 0;
        }
        EXPECT_NEAR(bets / double{kDraws}, 0.3, 0.02);
    }
    seam.minBet = 5;
}

// ---- Tutorial table --------------------------------------------------------------------------------

TEST(RoyalMatchTutorialPages, TheTableOfTips) {
    struct Cell {
        int page, slot;
        const char* title;
        const char* info;
        int width;
    } cells[] = {
        {0, 0, "SID_TUTORIAL_BETTING", "SID_TUTORIAL_ROYALMATCH_BETINSTRUTIONS", 400},
        {0, 1, "SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_ROYALMATCH_STRATEGY", 400},
        {0, 2, "SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_ROYALMATCH_DEAL", 475},
        {0, 3, "SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475},
        {0, 4, "SID_TUTORIAL_CARDCOUNTING", "SID_TUTORIAL_ROYALMATCH_CARDCOUNTING", 475},
        {0, 5, "SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
        {0, 6, "SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_ROYALMATCH_GAMESETUP", 475},
        {0, 7, "SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
        {0, 8, "", "", 0},
        {0, 9, "SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
        {0, 10, "SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400},
        {1, 0, "SID_TUTORIAL_ROYALMATCH_INSURANCE", "SID_TUTORIAL_ROYALMATCH_INSURANCE_INSTRUCTIONS", 400},
        {1, 1, "SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_ROYALMATCH_NOINSURANCE", 400},
        {1, 2, "SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_ROYALMATCH_DEALANIMATION", 475},
        {1, 3, "SID_TUTORIAL_CARDCOUNTING", "SID_TUTORIAL_ROYALMATCH_CARDCOUNTING2", 475},
        {1, 4, "SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
        {1, 6, "SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
        {1, 7, "", "", 0},
        {1, 8, "", "", 0},
        {1, 9, "SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
        {2, 0, "SID_TUTORIAL_PLAY", "SID_TUTORIAL_ROYALMATCH_STATUS", 400},
        {2, 1, "SID_TUTORIAL_STRATEGY", "SID_GENERIC_EMPTY", 400},
        {2, 2, "SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_ROYALMATCH_DEAL", 475},
        {2, 3, "SID_TUTORIAL_ROYALMATCH_MOUSETRICKS", "SID_TUTORIAL_ROYALMATCH_MOUSETRICKS_INSTRUCTIONS_MAC", 475},
        {2, 4, "SID_TUTORIAL_CARDCOUNTING", "SID_TUTORIAL_ROYALMATCH_CARDCOUNTING", 475},
        {2, 8, "", "", 0},
        {2, 10, "SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " slot " << c.slot);
        const CasinoTutorialItem& item = RoyalMatchTutorialPage(c.page).items[c.slot];
        EXPECT_STREQ(item.title, c.title);
        EXPECT_STREQ(item.info, c.info);
        EXPECT_EQ(item.width, c.width);
        EXPECT_EQ(item.height, -1);
        EXPECT_EQ(item.pictureView, 0);
    }
    for (int page = 0; page < kBlackjackTutorialPages; ++page) {
        const CasinoTutorialInfo& info = RoyalMatchTutorialPage(page);
        EXPECT_EQ(info.state, page);
        EXPECT_EQ(info.hintAvailable, page == 0 ? 0 : 1);
        EXPECT_STREQ(info.title, "SID_TUTORIAL_TIPS");
    }
    for (int bad : {-1, 3}) EXPECT_EQ(&RoyalMatchTutorialPage(bad), &RoyalMatchTutorialPage(0)) << bad;
}

}  // namespace
