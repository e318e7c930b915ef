// The discard panel at the human's draw: the limit of three marks, the
// keys, the hint (capped to the limit, the least wanted cards first), the
// tutorial's hand hint, the cards thrown for buttons 1 and 5, and bad input
// (a bad limit, no suggestion, a short hand, clicks past the buttons).

#include <gtest/gtest.h>

#include "DrawHandsTestSupport.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/TextFormat.h"

namespace {

class DrawPanelTest : public DrawHandsFixture {
protected:
    // Heads-up, everyone calling; at the human's draw `act` works the panel
    // once (the human's panel is asked each pass while it waits), then OK.
    void WithPanel(int master, const std::function<void(DiscardDialog&)>& act,
                   const std::vector<std::string>& deck = {}) {
        SetUpHand(master, {4, 5}, 4);
        Everyone(kCheckOrCall);
        seatDiscards[4] = [] { return 0; };
        if (!deck.empty()) StackDeck(deck);
        bool acted = false;
        humanDiscards = [&] {
            DiscardDialog* panel = Panel();
            if (acted || !panel || panel->IsHidden()) return -1;
            acted = true;
            act(*panel);
            if (panel->IsNotHidden() && panel->GetOKButton()) panel->GetOKButton()->DoClick();
            return -1;
        };
        EXPECT_TRUE(PlayHand());
        EXPECT_TRUE(acted);
        humanDiscards = nullptr;
    }
    static DiscardDialog* Panel() {
        return roomPoker ? dynamic_cast<DiscardDialog*>(roomPoker->GetDiscardPanel()) : nullptr;
    }
    static void Key(DiscardDialog& panel, char key) {
        zebEvent event;
        event.type = kEventKeyPress;
        event.keyCode = key;
        panel.HandleEvent(event);
    }
    std::vector<bool> Marks(const DiscardDialog& panel) const {
        std::vector<bool> marks;
        for (int i = 0; i < DiscardDialog::kButtons; ++i) marks.push_back(panel.Row().IsMarked(i));
        return marks;
    }
};

TEST_F(DrawPanelTest, AtMostThreeMarksAndUnmarkingFreesAPlace) {
    WithPanel(kDraw, [&](DiscardDialog& panel) {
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
    });
}

// Key "2" is the second card from the left: the hand's fourth card.
TEST_F(DrawPanelTest, KeyTwoTogglesHandPositionThree) {
    WithPanel(kDraw, [&](DiscardDialog& panel) {
        Key(panel, '2');
        EXPECT_TRUE(panel.IsPositionMarked(3));
        EXPECT_EQ(panel.Row().NumMarked(), 1);
        Key(panel, '2');
        EXPECT_EQ(panel.Row().NumMarked(), 0);
    });
}

// Buttons 1 and 5 throw the hand's last and first cards, and two cards
// replace them.
TEST_F(DrawPanelTest, ButtonsOneAndFiveThrowTheLastAndFirstCards) {
    std::vector<int> before;
    WithPanel(kDraw, [&](DiscardDialog& panel) {
        before = HandFaces(kHumanSeat);
        panel.Row().GetButton(0)->DoClick();
        panel.Row().GetButton(4)->DoClick();
    });
    ASSERT_EQ(before.size(), 5u);
    std::vector<std::pair<int, int>> humans;
    for (auto t : thrown)
        if (t.first == kHumanSeat) humans.push_back(t);
    EXPECT_EQ(humans, (std::vector<std::pair<int, int>>{{kHumanSeat, before[4]}, {kHumanSeat, before[0]}}));
    EXPECT_EQ(Seat(kHumanSeat).nCardsDrawn, 2);
    EXPECT_EQ(HandFaces(kHumanSeat).size(), 5u);
}

// "t" and "T" ask for the hint, which marks the suggestion.
TEST_F(DrawPanelTest, TheHintKeyMarksTheSuggestion) {
    for (char key : {'t', 'T'}) {
        SCOPED_TRACE(key);
        WithPanel(kDraw, [&](DiscardDialog& panel) {
            std::vector<bool> suggested;
            int count = 0;
            for (int position = 4; position >= 0; --position) {
                suggested.push_back(panel.IsSuggested(position));
                count += panel.IsSuggested(position);
            }
            EXPECT_GT(count, 0);
            Key(panel, key);
            if (count <= 3) {
                EXPECT_EQ(Marks(panel), suggested);
            }
            EXPECT_EQ(panel.Row().NumMarked(), std::min(count, 3));
        }, {"9S", "2C", "9H", "5D", "9C", "8H", "4S", "JS", "4H", "KH"});  // the human holds no pair
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Lowball's hand hint is always the low hint; five-card draw names the hand.
TEST_F(DrawPanelTest, TheHandHint) {
    // Seat 4 is dealt first: the human gets every second card.
    WithPanel(
        kLowball, [&](DiscardDialog& low) { EXPECT_EQ(low.HandHintText(), GSS("SID_POKER_HINT_LOW")); },
        {"2D", "AS", "3D", "AD", "4D", "AH", "5D", "KD", "7D", "AC"});
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    WithPanel(
        kDraw,
        [&](DiscardDialog& high) {
            EXPECT_EQ(high.HandHintText(),
                      FormatString("SID_POKER_HINT_GREATHAND_FORMAT", GSS("SID_POKER_HAND_FULLHOUSE")));
        },
        {"2D", "AS", "3D", "AD", "4D", "AH", "5D", "KS", "7D", "KH"});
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
    WithPanel(kDraw, [&](DiscardDialog& panel) {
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
    });
}

}  // namespace
