// Card sprites and stocks: the art a card value shows, stacking, reuse of
// a stock's sprites and the clamp at the arrays' end.

#include <gtest/gtest.h>

#include "cards/Card.h"
#include "shell/Player.h"
#include "shell/figures/CardDisplay.h"
#include "shell/figures/StockDisplay.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

constexpr int kCardTestFront = 3150152;
constexpr int kCardTestBack = 3150745;

// Sets the front and back through the Shell, which is where the card lookups in these tests get
// their view numbers.
void SeatCardTestHost(ShellHarness& h, int front) {
    SeatHuman(h, 0, "Ann");
    h.Shell().SetSelectedCardFrontViewNumber(front);
    h.Shell().SetSelectedCardBackViewNumber(kCardTestBack);
}

}  // namespace

TEST(CardDisplay, MultiCelFrontsChooseTheCardByCel) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, kCardTestFront);
    struct Case {
        CardValue card;
        int cel;
    };
    // The high byte is the suit and the low byte the rank. The cel is (suit - 1) * 13 + rank - 2,
    // so 0x030C gives 26 + 10 = 36. Ranks 1 and 14 are both the ace and take the suit's last cel.
    // Rank 15 is a joker, with cels 52 and 53 after the suits.
    const Case cases[] = {{0x030C, 36}, {0x0101, 12}, {0x010E, 12}, {0x0102, 0}, {0x040E, 51},
                          {0x020F, 52}, {0x010F, 53}, {0x0202, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(CardDisplay::GetCardViewFromValue(c.card, false, 0), kCardTestFront);
        EXPECT_EQ(CardDisplay::GetCardCelFromValue(c.card, 0, false), c.cel);
    }
    // Face down: the back, with the given cel.
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x030C, true, 0), kCardTestBack);
    // The face-down value shows the back even when the flag is false, and its cel is the one
    // passed in.
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(kFaceDownCard, false, 0), kCardTestBack);
    EXPECT_EQ(CardDisplay::GetCardCelFromValue(kFaceDownCard, 3, false), 3);
    // A view offset moves the front, jokers included.
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x030C, false, 2), kCardTestFront + 2);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x020F, false, 2), kCardTestFront + 2);
}

TEST(CardDisplay, OlderFrontsHaveAViewPerCardAndJokerViews) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, 2800);
    // Here the view changes with the card and the cel stays 0. The ace comes first in its suit, as
    // rank 1 or 14, and the suits run in another order: suit 4 starts at 0, suit 2 at 26 and suit
    // 3 at 39. So 0x0302 is 39 + 1 = 40.
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x040D, false, 0), 2800 + 12);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x0302, false, 0), 2800 + 40);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x0201, false, 0), 2800 + 26);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x020E, false, 0), 2800 + 26);
    EXPECT_EQ(CardDisplay::GetCardCelFromValue(0x040D, 0, false), 0);
    // Joker views are not counted from the front's number: this front uses 0 and 1, and the next
    // one has 11 for the same joker.
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x020F, false, 0), 0);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x010F, false, 0), 1);
    h.Shell().SetSelectedCardFrontViewNumber(3150001);
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x010F, false, 0), 11);
    // An unknown front asserts and takes the first pair.
    h.Shell().SetSelectedCardFrontViewNumber(1234);
    // Cleared so that the single entry counted below comes from this lookup.
    h.debugLog.clear();
    EXPECT_EQ(CardDisplay::GetCardViewFromValue(0x010F, false, 0), 1);
    EXPECT_EQ(h.debugLog.size(), 1u);
}

TEST(CardDisplay, ShowHidesNoCardAndShowsTheBackFaceDown) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, kCardTestFront);
    CardDisplay card(2, nullptr);
    EXPECT_TRUE(card.IsHidden());
    EXPECT_TRUE(card.IsDraggable());
    // A new card has had no value set, yet it shows the back, so its starting value counts as face
    // down.
    card.Show();
    EXPECT_TRUE(card.IsNotHidden());
    EXPECT_EQ(card.GetView(), kCardTestBack);
    card.cardValue = 0x030C;
    card.Show();
    EXPECT_EQ(card.GetView(), kCardTestFront);
    EXPECT_EQ(card.GetCel(), 36);
    // Show also hides: with no card it takes the sprite off the table, so callers need not call
    // Hide themselves.
    card.cardValue = kNoCard;
    card.Show();
    EXPECT_TRUE(card.IsHidden());
}

TEST(StockDisplay, StacksWithTheTableOffsetsAndReusesItsSprites) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, kCardTestFront);
    StockDisplay stock(nullptr, 0);
    stock.Posn(100, 200);
    stock.SetPri(50);
    EXPECT_EQ(stock.GetNumCardsShown(), 0);
    // GetNextTopX tells where the next card would land: the stock's own x while empty, and one
    // pixel left of it after one card.
    EXPECT_EQ(stock.GetNextTopX(), 100);
    stock.Show(1, kFaceDownCard);
    EXPECT_EQ(stock.GetNextTopX(), 99);

    stock.Show(14, kFaceDownCard);
    EXPECT_EQ(stock.GetNumCardsShown(), 14);
    // The top of 14 cards has index 13, whose offset is (-1, -3), so it lies at (99, 197). Its
    // priority is the stock's plus the number of cards, which keeps it above those below.
    EXPECT_EQ(stock.GetTopX(), 100 - 1);
    EXPECT_EQ(stock.GetTopY(), 200 - 3);
    EXPECT_EQ(stock.GetTopCard()->GetPri(), 50 + 14);
    EXPECT_EQ(StockDisplay::GetStackingOffsetX(13), -1);
    EXPECT_EQ(StockDisplay::GetStackingOffsetY(13), -3);
    EXPECT_EQ(StockDisplay::GetStackingOffsetX(0), 0);
    // A negative index gets no offset.
    EXPECT_EQ(StockDisplay::GetStackingOffsetX(-4), 0);

    // Going from 14 cards to 3 must lower the count and turn the top card face up, with no new
    // stock made.
    stock.Show(3, 0x030C);
    EXPECT_EQ(stock.GetNumCardsShown(), 3);
    EXPECT_EQ(stock.GetTopCard()->GetView(), kCardTestFront);

    // Moving the stock carries its cards.
    int topX = stock.GetTopX();
    stock.Posn(110, 200);
    EXPECT_EQ(stock.GetTopX(), topX + 10);

    stock.Hide();
    EXPECT_EQ(stock.GetNumCardsShown(), 0);
    h.debugLog.clear();
    // An empty stock still returns a card, not null, but logs the call once.
    EXPECT_NE(stock.GetTopCard(), nullptr);
    EXPECT_EQ(h.debugLog.size(), 1u);
}

TEST(StockDisplay, MoreCardsThanTheArraysHoldAreClamped) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, kCardTestFront);
    StockDisplay stock(nullptr, 0);
    h.debugLog.clear();
    // Asking for too many cards fills the stock to kMaxCards and logs once. A negative count below
    // is taken as zero.
    stock.Show(StockDisplay::kMaxCards + 5, kFaceDownCard);
    EXPECT_EQ(stock.GetNumCardsShown(), StockDisplay::kMaxCards);
    EXPECT_EQ(h.debugLog.size(), 1u);
    stock.Show(-3, kFaceDownCard);
    EXPECT_EQ(stock.GetNumCardsShown(), 0);
}

TEST(CardDisplay, ARightPressDuringALeftDragDoesNothing) {
    ShellHarness h({kSkipIntro});
    SeatCardTestHost(h, kCardTestFront);
    // Accepts clicks at any time and counts the right clicks that get through, so the test can
    // tell a blocked press from a handled one.
    struct ClickableCard : CardDisplay {
        using CardDisplay::CardDisplay;
        bool TimeForClickOnMe() override { return true; }
        void HandleRightClick() override { ++rightClicks; }
        int rightClicks = 0;
    };
    ClickableCard dragged(0, nullptr);
    ClickableCard other(1, nullptr);
    dragged.cardValue = other.cardValue = 0x030C;
    dragged.Posn(10, 10);
    other.Posn(300, 10);
    dragged.Show();
    other.Show();
    zebEvent press;
    press.type = kEventMouseDown;
    press.modifiers = kModLeftButton;
    press.x = dragged.GetX() + 2;
    press.y = dragged.GetY() + 2;
    dragged.HandleEvent(press);
    // The flag is static and shared by all cards, which is how the other card learns of a drag it
    // has no part in.
    EXPECT_TRUE(CardDisplay::leftMouseDownOnAnyCard);
    EXPECT_EQ(dragged.GetPri(), CardDisplay::kDragPriority);

    zebEvent right;
    right.type = kEventMouseDown;
    right.modifiers = kModRightButton;
    right.x = other.GetX() + 2;
    right.y = other.GetY() + 2;
    // The event goes straight to the other card, so only the drag in progress can keep its handler
    // from running.
    other.HandleEvent(right);
    EXPECT_EQ(other.rightClicks, 0);

    zebEvent release;
    release.type = kEventMouseUp;
    release.modifiers = kModLeftButton;
    release.x = press.x + 30;
    release.y = press.y;
    dragged.HandleEvent(release);
    EXPECT_FALSE(CardDisplay::leftMouseDownOnAnyCard);
    // The card keeps its grip point: released 30 pixels right of the press, it moves from 10 to
    // 40.
    EXPECT_EQ(dragged.GetX(), 40);
    // The same event now gets through, which shows that the drag, and not the event's position or
    // button, had blocked it.
    other.HandleEvent(right);
    EXPECT_EQ(other.rightClicks, 1);
}
