// Pai Gow's room in the casino shell, both tables: the human's chips end
// its betting (the plain table's first chip, the Fortune table's button),
// the hand is set by picking two cards and the done dialog, and the round
// settles the pick.

#include <gtest/gtest.h>

#include "PaiGowRoomSupport.h"
#include "casino/table/BettingControls.h"
#include "engine/text/zebText.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "games/paigow/PaiGowGame.h"

namespace {

class PaiGowRoomTest : public ::testing::TestWithParam<int>, protected PaiGowSeatedCasino {
protected:
    PaiGowRoomTest() : PaiGowSeatedCasino(GetParam()) {}

    Money Bank() { return Host()->GetBank(); }

    // Index in the human's hand of a card.
    int IndexOf(CardValue card) { return State().GetIndexOfCardInHand(0, card); }
};

TEST_P(PaiGowRoomTest, TheHumanPicksTheHouseWayAndTheRoundSettlesIt) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->GetVariation(), GetParam());
    EXPECT_EQ(State().GetVariation(), GetParam());
    EXPECT_EQ(paiGowRoom, Room());

    Bet();
    EXPECT_TRUE(h.RunUntil([&] { return State().GetPlayer(0)->bHasBet != 0; }, 200))
        << "the human's betting ends";
    ASSERT_TRUE(ToSetTheHand());

    CardValue low1, low2;
    State().AI().GetBestLowCardHand(0, &low1, &low2);
    const int a = IndexOf(low1), b = IndexOf(low2);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    int other = 0;
    while (other == a || other == b) ++other;

    // A card picked twice goes back; two picked bring the done dialog; a
    // third is refused while two are picked.
    EXPECT_TRUE(Room()->ClickCard(other));
    EXPECT_TRUE(State().IsCardSelected(0, State().GetPlayerCard(0, other)));
    EXPECT_TRUE(Room()->ClickCard(other));
    EXPECT_EQ(State().GetNumSelectedCards(0), 0);
    EXPECT_TRUE(Room()->ClickCard(a));
    EXPECT_EQ(Room()->GetDoneDialog(), nullptr);
    EXPECT_TRUE(Room()->ClickCard(b));
    ASSERT_NE(Room()->GetDoneDialog(), nullptr);
    Room()->ClickCard(other);
    EXPECT_EQ(State().GetNumSelectedCards(0), 2);
    EXPECT_FALSE(State().IsCardSelected(0, State().GetPlayerCard(0, other)));

    Room()->GetDoneDialog()->DoClick(PaiGowDoneDialog::kContinueButton);
    EXPECT_EQ(Room()->GetDoneDialog(), nullptr);
    EXPECT_TRUE(State().IsHandSet(0));
    EXPECT_FALSE(Room()->ClickCard(other)) << "a set hand takes no clicks";

    ASSERT_TRUE(h.RunUntil([&] { return finishedViewingDialog != nullptr; }));
    const int result = State().GetHandResult(0);
    const int64_t cents = result == kPaiGowWins ? 100950 : result == kPaiGowPush ? 100000 : 99000;
    // A main bet alone: the dealer banks on both tables.
    EXPECT_EQ(Bank().Cents(), cents) << "result " << result;
    EXPECT_NE(result, -1);
}

TEST_P(PaiGowRoomTest, WithTheDoneDialogOffTheSecondCardTakesTheSplit) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    State().SetShouldShowDoneWithLowHandButton(false);
    Bet();
    ASSERT_TRUE(ToSetTheHand());
    CardValue low1, low2;
    State().AI().GetBestLowCardHand(0, &low1, &low2);
    Room()->ClickCard(IndexOf(low1));
    Room()->ClickCard(IndexOf(low2));
    EXPECT_EQ(Room()->GetDoneDialog(), nullptr);
    EXPECT_TRUE(State().IsHandSet(0));
}

// A $1 chip on an empty circle goes down as the table minimum, and the
// rack's Bet then reads the minimum, so the player sees what went down.
TEST_P(PaiGowRoomTest, AChipUnderTheMinimumGoesDownAsTheMinimumAndTheRackSaysSo) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    ASSERT_TRUE(ToTheHumansBet());
    const int min = TheCasinoSeam().GetMinDollarBet();
    ASSERT_GT(min, 1);
    BettingControls* rack = Room()->GetBettingControls();
    ASSERT_NE(rack, nullptr);
    for (int kind : {kPaiGowMainBet, kPaiGowFortuneBet}) {
        if (kind == kPaiGowFortuneBet && GetParam() != kPaiGowFortuneVariation) continue;
        SCOPED_TRACE(kind);
        Host()->SetBetToBePlaced(Money{1, 0});
        Money click{0, 0};
        State().GetBet(0, kind).AddToBet(click, 0, true);
        EXPECT_EQ(State().GetBet(0, kind).GetBet(0, 0), (Money{min, 0}));
        EXPECT_EQ(std::string(rack->GetBetAmount()->GetText()), "$" + std::to_string(min) + ".00");
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, PaiGowRoomTest,
                         ::testing::Values(kPaiGowPlainVariation, kPaiGowFortuneVariation),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kPaiGowFortuneVariation ? "Fortune" : "Plain";
                         });

}  // namespace
