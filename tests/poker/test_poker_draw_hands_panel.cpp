// The discard panel at the human's draw: the limit of three marks, the
// keys, the hint (capped to the limit, the least wanted cards first), the
// tutorial's hand hint, the cards thrown for buttons 1 and 5, and bad input
// (a bad limit, no suggestion, a short hand, clicks past the buttons).

#include <gtest/gtest.h>

#include "DrawHandsTestSupport.h"
#include "engine/text/zebStrings.h"
#include "poker/table/PokerRoom.h"
#include "shell/TextFormat.h"

namespace {

class DrawPanelTest : public DrawHandsFixture {
protected:
    // Heads-up, everyone calling, up to the human's discard panel.
    DiscardDialog& OpenPanel(int master, const std::vector<std::string>& deck = {}) {
        SetUpHand(master, {4, 5}, 4);
        Everyone(kCheckOrCall);
        seatDiscards[4] = [] { return 0; };
        if (!deck.empty()) StackDeck(deck);
        handEnded = false;
        driver.Forward().onHandEnd = [this] { handEnded = true; };
        EXPECT_TRUE(driver.RunUntil([] { return Panel() && Panel()->IsNotHidden(); }));
        return *Panel();
    }
    static DiscardDialog* Panel() {
        return roomPoker ? dynamic_cast<DiscardDialog*>(roomPoker->GetDiscardPanel()) : nullptr;
    }
    void FinishHand() {
        if (Panel() && Panel()->IsNotHidden() && Panel()->GetOKButton()) Panel()->GetOKButton()->DoClick();
        EXPECT_TRUE(driver.RunUntil([this] { return handEnded; }));
    }
    std::vector<bool> Marks(const DiscardDialog& panel) const {
        std::vector<bool> marks;
        for (int i = 0; i < DiscardDialog::kButtons; ++i) marks.push_back(panel.Row().IsMarked(i));
        return marks;
    }
    bool handEnded = false;
};

TEST_F(DrawPanelTest, AtMostThreeMarksAndUnmarkingFreesAPlace) {
    DiscardDialog& panel = OpenPanel(kDraw);
    for (int i = 0; i < 4; ++i) panel.Row().GetButton(i)->DoClick();
    EXPECT_EQ(Marks(panel), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(panel.GetButtonClicked(), 4);  // the refused click is still reported
    panel.Row().GetButton(1)->DoClick();
    panel.Row().GetButton(3)->DoClick();
    EXPECT_EQ(Marks(panel), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(panel.Row().NumMarked(), 3);
    EXPECT_STREQ(panel.Row().GetLabel(3)->GetText(), GSS("SID_POKER_DISCARD"));
    EXPECT_STREQ(panel.Row().GetLabel(1)->GetText(), GSS("SID_POKER_HOLD"));
    EXPECT_TRUE(panel.Row().GetMarker(3)->IsNotHidden());
    FinishHand();
}

// Key "2" is the second card from the left: the hand's fourth card.
TEST_F(DrawPanelTest, KeyTwoTogglesHandPositionThree) {
    DiscardDialog& panel = OpenPanel(kDraw);
    h.Key('2');
    EXPECT_TRUE(panel.IsPositionMarked(3));
    EXPECT_EQ(panel.Row().NumMarked(), 1);
    h.Key('2');
    EXPECT_EQ(panel.Row().NumMarked(), 0);
    FinishHand();
}

// Buttons 1 and 5 throw the hand's last and first cards, and two cards
// replace them.
TEST_F(DrawPanelTest, ButtonsOneAndFiveThrowTheLastAndFirstCards) {
    DiscardDialog& panel = OpenPanel(kDraw);
    const std::vector<int> before = HandFaces(kHumanSeat);
    ASSERT_EQ(before.size(), 5u);
    panel.Row().GetButton(0)->DoClick();
    panel.Row().GetButton(4)->DoClick();
    thrown.clear();
    FinishHand();
    EXPECT_EQ(thrown, (std::vector<std::pair<int, int>>{{kHumanSeat, before[4]}, {kHumanSeat, before[0]}}));
    EXPECT_EQ(Seat(kHumanSeat).nCardsDrawn, 2);
    EXPECT_EQ(HandFaces(kHumanSeat).size(), 5u);
}

// "t" and "T" ask for the hint, which marks the suggestion.
TEST_F(DrawPanelTest, TheHintKeyMarksTheSuggestion) {
    for (char key : {'t', 'T'}) {
        SCOPED_TRACE(key);
        DiscardDialog& panel = OpenPanel(kDraw);
        std::vector<bool> suggested;
        int count = 0;
        for (int position = 4; position >= 0; --position) {
            suggested.push_back(panel.IsSuggested(position));
            count += panel.IsSuggested(position);
        }
        h.Key(key);
        if (count <= 3) {
            EXPECT_EQ(Marks(panel), suggested);
        }
        EXPECT_EQ(panel.Row().NumMarked(), std::min(count, 3));
        FinishHand();
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Lowball's hand hint is always the low hint; five-card draw names the hand.
TEST_F(DrawPanelTest, TheHandHint) {
    DiscardDialog& low = OpenPanel(kLowball, {"AS", "AD", "AH", "KD", "AC", "QD", "KS", "JD", "KH", "TD"});
    EXPECT_EQ(low.HandHintText(), GSS("SID_POKER_HINT_LOW"));
    FinishHand();
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    DiscardDialog& high = OpenPanel(kDraw, {"AS", "2D", "AH", "3D", "AC", "4D", "KS", "5D", "KH", "7D"});
    EXPECT_EQ(high.HandHintText(), FormatString("SID_POKER_HINT_GREATHAND_FORMAT", GSS("SID_POKER_HAND_FULLHOUSE")));
    FinishHand();
}

// A suggestion of more cards than the limit marks the least wanted: the
// lowest first in five-card draw, the highest first in lowball (the ace low).
TEST(DrawDiscardHint, CappedToTheLimit) {
    using A = std::array<bool, 5>;
    const std::array<int, 5> ranks = {12, 0, 5, 9, 3};  // A 2 7 J 5
    const struct {
        A suggested;
        bool lowball;
        A marked;
    } cases[] = {
        {{true, false, true, false, false}, false, {true, false, true, false, false}},
        {{true, true, true, true, true}, false, {false, true, true, false, true}},
        {{true, true, true, true, false}, false, {false, true, true, true, false}},
        {{true, true, true, true, true}, true, {false, false, true, true, true}},
        {{true, true, true, true, false}, true, {false, true, true, true, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(CappedDiscardHint(c.suggested, ranks, 3, c.lowball), c.marked);
}

// Bad input: a limit outside 1-5 is reported and used, no suggestion is
// reported and marks nothing, a short hand hides the missing card's
// button, clicks past the five buttons do nothing.
TEST_F(DrawPanelTest, BadInputIsSafe) {
    DiscardDialog& panel = OpenPanel(kDraw);
    const size_t logged = h.debugLog.size();
    panel.Show(0, nullptr);
    EXPECT_GT(h.debugLog.size(), logged);
    panel.ShowDiscardHint();
    EXPECT_EQ(panel.Row().NumMarked(), 0);
    panel.Row().GetButton(0)->DoClick();
    EXPECT_EQ(panel.Row().NumMarked(), 0);  // a limit of 0 marks nothing
    panel.Show(9, nullptr);
    for (int i = 0; i < 5; ++i) panel.Row().GetButton(i)->DoClick();
    EXPECT_EQ(panel.Row().NumMarked(), 5);
    EXPECT_EQ(panel.Row().GetButton(5), nullptr);
    panel.Row().Toggle(7);
    panel.Row().Toggle(-1);
    panel.Row().SetMark(12, true);
    EXPECT_EQ(panel.Row().NumMarked(), 5);
    // A hand of three cards: buttons 1 and 2 (positions 4 and 3) have no card.
    zebList* hand = Seat(kHumanSeat).GetHand();
    zebObject* fourth = hand->At(3);
    zebObject* fifth = hand->At(4);
    hand->RemoveAt(4);
    hand->RemoveAt(3);
    panel.Show(3, nullptr);
    EXPECT_TRUE(panel.Row().GetButton(0)->IsHidden());
    EXPECT_TRUE(panel.Row().GetButton(1)->IsHidden());
    EXPECT_TRUE(panel.Row().GetButton(2)->IsNotHidden());
    hand->AddToBack(fourth);
    hand->AddToBack(fifth);
    panel.Show(3, nullptr);
    FinishHand();
}

}  // namespace
