// The blackjack table must read while the human decides and once the hands
// are settled: the action panel, and the insurance question where the
// table shows it, stay clear of every seat's cards and stakes (split
// hands' and insurance stakes too), of the dealer's cards and of the
// seats' plaques; split hands' result badges stand apart, each on its own
// hand and on the screen.

#include <gtest/gtest.h>

#include <vector>

#include "BlackjackTableSupport.h"
#include "engine/controls/zebButton.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/studtable/FeltBoxes.h"

namespace {

using namespace blackjack_layout;
using felttest::Box;
using felttest::Show;

// The panel's picture carries a soft shadow this far right and down.
constexpr int kPanelShadow = 4;

Box PanelBox() {
    return {kActionPanelAt.x, kActionPanelAt.y, kActionPanelAt.x + kActionPanelWidth + kPanelShadow,
            kActionPanelAt.y + kActionPanelHeight + kPanelShadow};
}

// A stake of five chips (each 4 pixels above the last) placed up to two
// pixels off its spot either way, with the twin stack a doubled hand shows
// to its right (46 pixels on for the widest chips).
Box StakeBox(int seat, int slot) {
    constexpr int kRise = 4 * 4, kJitter = 2, kTwin = 46;
    const Point at = kBetSlots[seat][slot];
    const int twin = slot == kInsuranceSlot ? 0 : kTwin;
    return {at.x - kJitter, at.y - kRise - kJitter, at.x + kChipWidth + twin + kJitter, at.y + kChipHeight + kJitter};
}

// A fan of six cards from a card slot, with the cards' shadow.
Box FanBox(int seat, int slot) {
    constexpr int kCards = 6, kShadow = 2;
    const Point at = kCardSlots[seat][slot];
    return {at.x, at.y + kCardStepY * (kCards - 1), at.x + kCardWidth + kCardStepX * (kCards - 1) + kShadow,
            at.y + kCardHeight + kShadow};
}

// The seats' plaques (seats 0 to 3) where the room shows them, measured on
// the dealt table; the dealer's cards up to seven.
constexpr Box kPlaques[4] = {{383, 383, 498, 443}, {120, 383, 236, 443}, {512, 315, 630, 377}, {0, 315, 103, 377}};
constexpr Box kDealerCards = {265, 70, 265 + 14 * 6 + 42, 70 + 58};

TEST(BlackjackTableLayout, TheActionPanelLeavesEveryCardStakeAndPlaqueInSight) {
    const Box panel = PanelBox();
    EXPECT_GE(panel.left, 0);
    EXPECT_LE(panel.right, kScreenWidth);
    EXPECT_LE(panel.bottom, kScreenHeight);
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_FALSE(panel.Meets(StakeBox(seat, slot)))
                << "panel " << Show(panel) << " over seat " << seat << "'s stake in slot " << slot << " "
                << Show(StakeBox(seat, slot));
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_FALSE(panel.Meets(FanBox(seat, slot))) << "seat " << seat << " cards in slot " << slot;
        EXPECT_FALSE(panel.Meets(kPlaques[seat])) << "plaque of seat " << seat << " " << Show(kPlaques[seat]);
        // The betting circle printed round slot 0 (28 x 18 about the first
        // chip's middle), with its gold line and shade.
        const Point at = kBetSlots[seat][0];
        const int cx = at.x + kChipWidth / 2, cy = at.y + 11;
        const Box circle = {cx - 30, cy - 20, cx + 31, cy + 21};
        EXPECT_FALSE(panel.Meets(circle)) << "panel over the circle of seat " << seat << " " << Show(circle);
    }
    EXPECT_FALSE(panel.Meets(kDealerCards));
}

TEST(BlackjackTableLayout, TheActionButtonsStandApartInsideThePanelBelowItsTitle) {
    for (int a = 0; a < 5; ++a) {
        const ActionButton& b = kActionButtons[a];
        const Box box{b.x, b.y, b.x + b.width, b.y + kActionButtonHeight};
        EXPECT_GE(box.left, 2) << a;
        EXPECT_GE(box.top, kActionTitleStrip + 2) << a;
        EXPECT_LE(box.right, kActionPanelWidth - 2) << a;
        EXPECT_LE(box.bottom, kActionPanelHeight - 2) << a;
        for (int other = a + 1; other < 5; ++other) {
            const ActionButton& o = kActionButtons[other];
            EXPECT_FALSE(box.Meets(Box{o.x, o.y, o.x + o.width, o.y + kActionButtonHeight})) << a << " " << other;
        }
    }
}

class BlackjackBadgeLayoutTest : public BlackjackTableFixture {
protected:
    // The badges at their real size.
    BlackjackBadgeLayoutTest() { AddBlackjackTestPicture(5042, 6, kBadgeWidth, kBadgeHeight); }

    Box CardsBox(int seat, int hand, int cards) {
        zebView* first = Card(seat, hand, 0);
        zebView* last = Card(seat, hand, cards - 1);
        return {first->GetX(), last->GetY(), last->GetX() + last->GetWidth(), first->GetY() + first->GetHeight()};
    }
};

// The insurance question, asked over the dealer's ace, leaves the
// player's own two cards in sight, and every other card, stake and plaque
// too: its panel, at its real size (the action panel's, or the kit's small
// dialog it might borrow), stands where the table puts it, its question and
// buttons inside it under the title.
TEST_F(BlackjackBadgeLayoutTest, TheInsuranceQuestionLeavesEveryCardStakeAndPlaqueInSight) {
    AddBlackjackTestPicture(kBlackjackActionPanelView, 1, kActionPanelWidth + kPanelShadow,
                            kActionPanelHeight + kPanelShadow);
    AddBlackjackTestPicture(3200243, 1, 256, 165);
    OpenTable();
    Deal(0, {BJT(10), BJT(9)});
    Display().Show();
    Display().ShowInsuranceDialog();
    BlackjackInsuranceDialog* panel = Display().GetInsuranceDialog();
    ASSERT_NE(panel, nullptr);
    const sRECT r = panel->GetRect();
    const Box box{r.left, r.top, r.right, r.bottom};
    SCOPED_TRACE("insurance panel " + Show(box));
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, kScreenWidth);
    EXPECT_LE(box.bottom, kScreenHeight);
    EXPECT_FALSE(box.Meets(CardsBox(0, 0, 2))) << "over the player's cards " << Show(CardsBox(0, 0, 2));
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 0; slot < 7; ++slot) EXPECT_FALSE(box.Meets(StakeBox(seat, slot))) << seat << " " << slot;
        EXPECT_FALSE(box.Meets(FanBox(seat, 0))) << "seat " << seat << "'s cards";
        EXPECT_FALSE(box.Meets(kPlaques[seat])) << "plaque of seat " << seat;
    }
    EXPECT_FALSE(box.Meets(kDealerCards));
    const int inner = box.right - box.left - kPanelShadow;
    for (int id : {0, 1}) {
        zebButton* b = panel->GetButton(id);
        ASSERT_NE(b, nullptr);
        // Placed within the panel.
        const Box button{b->GetX(), b->GetY(), b->GetX() + b->GetWidth(), b->GetY() + b->GetHeight()};
        EXPECT_GE(button.left, 2) << id;
        EXPECT_GE(button.top, kActionTitleStrip + 2) << id;
        EXPECT_LE(button.right, inner - 2) << id;
    }
    Display().DeleteInsuranceDialog();
}

TEST_F(BlackjackBadgeLayoutTest, SplitHandsResultsReadApartEachOnItsHandAndOnTheScreen) {
    for (int seat = 0; seat < 4; ++seat)
        for (int hands = 2; hands <= 4; ++hands)
            for (int firstCards : {2, 6})
                for (int otherCards : {3}) {
                    SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << hands << " hands of " << firstCards
                                                    << " and " << otherCards << " cards");
                    OpenTable();
                    std::vector<int> cards;
                    for (int h = 0; h < hands; ++h) {
                        cards.push_back(h == 0 ? firstCards : otherCards);
                        for (int i = 0; i < cards.back(); ++i) Deal(seat, {BJT(2)}, h);
                        State().SetHandResult(seat, h, h % 2 ? kResultLost : kResultWon);
                    }
                    Display().Show();
                    std::vector<Box> badges;
                    for (int h = 0; h < hands; ++h) {
                        zebView* badge = Display().GetPlayerDisplay(seat)->GetResultBadge(h);
                        ASSERT_TRUE(badge && badge->IsVisible()) << "hand " << h;
                        const Box b{badge->GetX(), badge->GetY(), badge->GetX() + badge->GetWidth(),
                                    badge->GetY() + badge->GetHeight()};
                        EXPECT_GE(b.left, 0) << Show(b);
                        EXPECT_LE(b.right, kScreenWidth) << Show(b);
                        EXPECT_TRUE(b.Meets(CardsBox(seat, h, cards[static_cast<size_t>(h)])))
                            << "hand " << h << "'s badge " << Show(b) << " off its cards";
                        badges.push_back(b);
                    }
                    // A gap between any two, so that they read as two results.
                    constexpr int kHalfGap = kSplitBadgeGap / 2;
                    for (size_t a = 0; a < badges.size(); ++a)
                        for (size_t o = a + 1; o < badges.size(); ++o) {
                            const Box& x = badges[a];
                            const Box grown{x.left - kHalfGap, x.top - kHalfGap, x.right + kHalfGap,
                                            x.bottom + kHalfGap};
                            EXPECT_FALSE(grown.Meets(badges[o]))
                                << "hands " << a << " and " << o << ": " << Show(x) << " " << Show(badges[o]);
                        }
                }
}

}  // namespace
