// List boxes on scroll boxes: which rows show, the thumb's mapping to the
// first visible item, paging, the buttons, selection and its reports,
// removing and sorting, and the bounds of an item's stored text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebEntry.h"
#include "engine/controls/zebListBox.h"
#include "engine/core/zebPlane.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kListFrame = 830;
constexpr int kListArrow = 831;
constexpr int kListThumb = 832;
constexpr int kHighlight = 833;
// The three fonts differ only so that a row's font number tells its state: normal, selected or
// unavailable.
constexpr int kNormal = 5;
constexpr int kSelected = 6;
constexpr int kUnavailable = 7;
constexpr int kListId = 12;

// Counts double clicks.
class CountingListBox : public zebListBox {
public:
    // Keeps the row's text rather than a bare count, so a test can also see which row was hit.
    void ItemDoubleClicked(zebListBoxText* row) override { doubles.push_back(row->GetText()); }
    std::vector<std::string> doubles;
};

// Builds a room and a reporting plane for list boxes made by Add. Tests drive a box either by
// direct calls or by mouse events at screen positions, then check the rows, the thumb and the
// reports the plane has collected.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int font : {kNormal, kSelected, kUnavailable}) AddTestResourceFont(font);
        AddTestSprite(kListFrame, {{SolidImage(150, 92, RGBA{40, 40, 60, 255})}});
        std::vector<TestImage> arrow;
        for (int i = 0; i < 4; ++i) arrow.push_back(SolidImage(12, 12, RGBA{static_cast<uint8_t>(60 * i), 90, 90, 255}));
        AddTestSprite(kListArrow, {arrow});
        AddTestSprite(kListThumb, {{SolidImage(12, 8, RGBA{220, 220, 220, 255})}});
        AddTestSprite(kHighlight, {{SolidImage(120, 20, RGBA{0, 90, 0, 255})}});
        room = engine.EnterRoom();
        ASSERT_NE(room, nullptr);
        // With double clicks off, two clicks in quick succession stay two single clicks; the
        // double-click test turns them on again.
        engine.shell->SetDoubleClickOn(false);
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override { delete plane; }

    // Four rows of 20 at (100, 100); the arrows at x 230 (back at the top,
    // forward below the trough); the thumb runs from y 112 to 172 (range 60).
    zebListBox* Add(int items, int rows = 4, zebListBox* box = nullptr, int thumbMax = 72) {
        zebListBox* list = plane->AddListBox(box, kListId, kListFrame, 100, 100, 10, 0, kListArrow, 130, 80, kListArrow, 130, 0,
                                             kListThumb, 130, 12, thumbMax, 130, 12, 12, 68, 0, 0, 120, 20, rows, kNormal,
                                             kSelected, kUnavailable, RGB{0, 0, 128}, kHighlight);
        // Each item carries ten times its index as data, so item 1 holds 10. The reports are
        // cleared afterwards, which leaves a test with only those it causes itself.
        for (int i = 0; i < items; ++i) list->AddItem(nullptr, ("item " + std::to_string(i)).c_str(), -1, i * 10);
        plane->reports.clear();
        return list;
    }
    // Lists the rows from top to bottom, with "-" for a hidden one, so a short list shows its
    // unused rows too.
    std::vector<std::string> Shown(zebListBox* list) {
        std::vector<std::string> rows;
        for (int r = 0; r < list->GetNumRows(); ++r) {
            zebListBoxText* row = list->GetRow(r);
            rows.push_back(row->IsHidden() ? "-" : row->GetText());
        }
        return rows;
    }
    int ThumbY(zebListBox* list) { return list->GetThumb()->GetY(); }

    EngineHarness engine;
    TestRoom* room = nullptr;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, ButtonsAndThumbOnlyWhenItemsOutnumberTheRows) {
    zebListBox* list = Add(4);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"item 0", "item 1", "item 2", "item 3"}));
    EXPECT_FALSE(list->GetForwardButton()->IsEnabled());
    EXPECT_FALSE(list->GetBackButton()->IsEnabled());
    EXPECT_TRUE(list->GetThumb()->IsHidden());
    // Four items just fill the four rows; the fifth is the first that needs scrolling, and adding
    // it alone must switch on the arrows and the thumb.
    list->AddItem(nullptr, "item 4", -1, 0);
    EXPECT_TRUE(list->GetForwardButton()->IsEnabled());
    EXPECT_TRUE(list->GetBackButton()->IsEnabled());
    EXPECT_TRUE(list->GetThumb()->IsNotHidden());
    zebListBox* fewer = plane->GetListBox(kListId);
    EXPECT_EQ(fewer, list);
    EXPECT_EQ(list->GetRow(1)->GetY(), 120);
}

TEST_F(ListBoxTest, ThumbPositionsAndDragsForTenItemsInFourRows) {
    zebListBox* list = Add(10);
    // Ten items in four rows leave 10 - 4 = 6 scroll steps, so the 60 pixels of range give 10
    // pixels to each item.
    ASSERT_EQ(list->GetThumbRange(), 60);
    EXPECT_EQ(ThumbY(list), 112);
    // A first argument of 0 scrolls forward and 1 scrolls back; the second is the number of items.
    list->DoScroll(0, 3);
    EXPECT_EQ(list->GetFirstVisibleItem(), 3);
    EXPECT_EQ(ThumbY(list), 142);  // min + 3 x 60 / 6
    list->DoScroll(0, 3);
    EXPECT_EQ(ThumbY(list), 172);  // at the end: min + range
    list->DoScroll(1, 6);
    EXPECT_EQ(ThumbY(list), 112);

    // A drag to offset 25 is 2.5 items: rounded up to 3; the release snaps.
    engine.Press(234, 114);
    engine.Move(234, 139);
    // The thumb was gripped 2 pixels below its top at 112 and keeps that distance, so the pointer
    // at 139 puts it at 137, an offset of 25.
    EXPECT_EQ(ThumbY(list), 137);
    EXPECT_EQ(list->GetFirstVisibleItem(), 3);
    EXPECT_EQ(Shown(list)[0], "item 3");  // the rows follow during the drag
    engine.Move(234, 500);
    EXPECT_EQ(ThumbY(list), 172);  // clamped
    EXPECT_EQ(list->GetFirstVisibleItem(), 6);
    // The grip survives the overshoot: back at 139 the thumb is at 137 again, and the release
    // moves it to 142, the exact place for item 3.
    engine.Move(234, 139);
    engine.Release(234, 139);
    EXPECT_EQ(ThumbY(list), 142);
    EXPECT_TRUE(plane->reports.empty());
}

TEST_F(ListBoxTest, TroughClicksPageByAllButOneRow) {
    zebListBox* list = Add(10);
    // A page is 4 - 1 = 3 items, which keeps one row of the old page in view. The thumb then sits
    // at 142, so the click at 115 falls above it.
    engine.Click(234, 170);  // below the thumb
    EXPECT_EQ(list->GetFirstVisibleItem(), 3);
    engine.Click(234, 115);  // above it
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
    delete list;
    plane->listBoxes.Remove(list);
    zebListBox* single = Add(10, 1);
    zebEvent below;
    below.y = 170;
    // With one row, all but one would be no movement at all, so a page is at least one item. Only
    // y is set in the event, and 170 is below the thumb.
    single->Page(below);
    EXPECT_EQ(single->GetFirstVisibleItem(), 1);
}

TEST_F(ListBoxTest, ArrowsStopAtTheEndsAndScrollingStopsAtTheLastRow) {
    zebListBox* list = Add(10);
    engine.Click(234, 102);  // back at the start: nothing
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
    engine.Click(234, 184);  // forward
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    // The first visible item stops at 10 - 4 = 6, which keeps the last row filled instead of
    // scrolling into empty space.
    list->DoScroll(0, 100);
    EXPECT_EQ(list->GetFirstVisibleItem(), 6);
    EXPECT_EQ(Shown(list).back(), "item 9");
    engine.Click(234, 184);
    EXPECT_EQ(list->GetFirstVisibleItem(), 6);
    EXPECT_TRUE(plane->reports.empty());
}

TEST_F(ListBoxTest, HoldingAnArrowRepeatsAfterTwentyTicksThenEveryThirty) {
    zebListBox* list = Add(10);
    engine.Press(234, 184);
    engine.RunTicks(21);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    // This brings the hold to 50 ticks, one short of the second repeat at tick 51.
    engine.RunTicks(29);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    engine.RunTicks(1);  // delay + interval after the first repeat
    EXPECT_EQ(list->GetFirstVisibleItem(), 2);
    engine.Release(234, 184);
    EXPECT_EQ(list->GetFirstVisibleItem(), 3);  // and the click of the release
}

TEST_F(ListBoxTest, SelectingBringsTheItemIntoViewAndReportsEachChange) {
    zebListBox* list = Add(10);
    list->SelectItem(5, true);
    // The item moves to the top row although row positions further down would also show it; item 9
    // below cannot, because the first visible item never passes 6.
    EXPECT_EQ(list->GetFirstVisibleItem(), 5);  // to the top row
    EXPECT_EQ(list->GetSelectedItem(), 5);
    EXPECT_TRUE(list->IsItemSelected(5));
    EXPECT_EQ(list->GetRow(0)->GetFontNumber(), kSelected);
    ASSERT_NE(list->GetRow(0)->GetHighlight(), nullptr);
    EXPECT_TRUE(list->GetRow(0)->GetHighlight()->IsNotHidden());
    // The highlight lies one priority below its row, which keeps the text in front of it.
    EXPECT_EQ(list->GetRow(0)->GetHighlight()->GetPri(), list->GetRow(0)->GetPri() - 1);
    list->SelectItem(9, true);
    EXPECT_EQ(list->GetFirstVisibleItem(), 6);  // the end of the list
    EXPECT_EQ(Shown(list).back(), "item 9");
    EXPECT_EQ(ThumbY(list), 172);
    list->SelectItem(9, true);  // the same: nothing
    list->SelectItem(-1, true);  // none: no report
    // Only the changes to 5 and to 9 are reported; 12 is the list's id. Selecting the same item
    // again and clearing the selection add nothing.
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"selection 12", "selection 12"}));
    EXPECT_EQ(list->GetSelectedListText(), nullptr);
    list->SelectItem(1, true);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    EXPECT_STREQ(list->GetSelectedText(), "item 1");
    EXPECT_EQ(list->GetSelectedListText()->GetData(), 10);
}

TEST_F(ListBoxTest, RemovingTheSelectedItemSelectsTheOneBefore) {
    zebListBox* list = Add(5);
    list->SelectItem(0, true);
    plane->reports.clear();
    // An index picks the item here; with -1 the text picks it. Index 0 has no item before it, so
    // the selection becomes -1 and no report is made.
    list->RemoveItem(0, nullptr);
    EXPECT_EQ(list->GetSelectedItem(), -1);
    EXPECT_TRUE(plane->reports.empty());
    // After the first removal the list runs from item 1 to item 4, so index 2 is "item 3".
    // Removing that selects index 1, "item 2", and this time the change is reported.
    list->SelectItem(2, true);
    plane->reports.clear();
    list->RemoveItem(-1, "item 3");  // the selected third item, by text
    EXPECT_EQ(list->GetSelectedItem(), 1);
    EXPECT_STREQ(list->GetSelectedText(), "item 2");
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"selection 12"}));
    list->RemoveItem(-1, "nothing like it");
    EXPECT_EQ(list->GetNumItems(), 3);
    list->RemoveAllItems();
    EXPECT_EQ(list->GetNumItems(), 0);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(list->GetSelectedItem(), -1);
}

TEST_F(ListBoxTest, EqualTextsWithTagsStayDistinctWhenClicked) {
    zebListBox* list = Add(0);
    list->AddItem(nullptr, "Pat", 1, 100);
    list->AddItem(nullptr, "Pat", 2, 200);
    // Equal line breaks show that the tag, though stored with the text, does not count as part of
    // what the row displays.
    EXPECT_EQ(list->GetRow(0)->GetFirstLineBreak(), list->GetRow(1)->GetFirstLineBreak());
    engine.Click(110, 125);  // the second row
    EXPECT_EQ(list->GetSelectedItem(), 1);
    EXPECT_EQ(list->GetSelectedListText()->GetData(), 200);
    engine.Click(110, 105);
    EXPECT_EQ(list->GetSelectedItem(), 0);
    list->SelectItem("Pat", 2, true);
    EXPECT_EQ(list->GetSelectedItem(), 1);
    // A stored text is the words, an escape character and the tag's digits. The literal is split
    // because a hex escape would otherwise swallow the 1 as another digit. With true the case of
    // the letters is ignored; with false "pat" does not match "Pat".
    EXPECT_TRUE(list->IsTextInList("pat\x1b" "1", true));
    EXPECT_FALSE(list->IsTextInList("pat\x1b" "1", false));
}

TEST_F(ListBoxTest, ADoubleClickSelectsThenReportsTheDoubleClick) {
    auto* list = static_cast<CountingListBox*>(Add(3, 4, new CountingListBox));
    engine.shell->SetDoubleClickOn(true);
    // y 145 lies in the third row, 140 to 159. The first click selects and reports; the second
    // leaves the selection alone and goes to ItemDoubleClicked, so there is one selection report.
    engine.Click(110, 145);
    engine.Click(110, 145);
    EXPECT_EQ(list->GetSelectedItem(), 2);
    EXPECT_EQ(list->doubles, (std::vector<std::string>{"item 2"}));
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"selection 12"}));
}

TEST_F(ListBoxTest, TheWheelScrollsOverTheBoxOrWhenCaptured) {
    zebListBox* list = Add(10);
    list->DoScroll(0, 2);
    // The point lies inside the 150 x 92 frame at (100, 100). Each wheel event moves the list by
    // one item.
    ZEBHandleMouseWheel(engine.app.mainWindow, 150, 130, 0);  // delta 0 goes towards the start
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    ZEBHandleMouseWheel(engine.app.mainWindow, 150, 130, -1);
    EXPECT_EQ(list->GetFirstVisibleItem(), 2);
    ZEBHandleMouseWheel(engine.app.mainWindow, 500, 400, -1);  // elsewhere
    EXPECT_EQ(list->GetFirstVisibleItem(), 2);
    list->CaptureAllWheelEvents(true);
    ZEBHandleMouseWheel(engine.app.mainWindow, 500, 400, -1);
    EXPECT_EQ(list->GetFirstVisibleItem(), 3);
}

TEST_F(ListBoxTest, AnUnavailableItemShowsTheMessageAndKeepsTheSelection) {
    zebListBox* list = Add(4);
    list->SetAvailErrMsg("Taken", "Sorry");
    list->GetItem(2)->SetIsAvailable(false);
    // The flag was set on the item itself, so the rows are refreshed before the font is checked.
    list->DisplayItems();
    EXPECT_EQ(list->GetRow(2)->GetFontNumber(), kUnavailable);
    list->SelectItem(1, true);
    engine.Click(110, 145);
    EXPECT_EQ(list->GetSelectedItem(), 1);
    ASSERT_EQ(room->messageBoxes.size(), 1u);
    // The two strings passed to SetAvailErrMsg arrive in the opposite order, "Sorry" first.
    EXPECT_EQ(room->messageBoxes[0], "Sorry|Taken|0");
}

TEST_F(ListBoxTest, SortingKeepsTheSelectedFlagWithItsItem) {
    zebListBox* list = Add(0);
    for (const char* name : {"pear", "Apple", "fig"}) list->AddItem(nullptr, name, -1, 0);
    list->SelectItem(0, false);
    list->Alphabetize();
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"Apple", "fig", "pear", "-"}));
    // The index and the flag part company here: GetSelectedItem still says 0, now "Apple", while
    // IsItemSelected follows "pear" to index 2. Code that sorts a list with a selection must not
    // treat the two as the same.
    EXPECT_EQ(list->GetSelectedItem(), 0);  // the index stays
    EXPECT_TRUE(list->IsItemSelected(2));   // the flag went with "pear"
}

TEST_F(ListBoxTest, StoredTextsAreBoundedAndKeepTheirTag) {
    zebListBox* list = Add(0);
    const std::string longText(400, 'w');
    list->AddItem(nullptr, longText.c_str(), 77, 0);
    const std::string stored = list->GetTextForItem(0);
    EXPECT_EQ(stored.size(), zebListBoxItem::kMaxStoredText);
    // When text and tag together are too long, the text is cut and the tag kept whole; otherwise
    // long entries with different tags could become equal.
    EXPECT_EQ(stored.substr(stored.size() - 3), "\x1b" "77");
    // Looking up the full 400 letters still finds the shortened entry.
    list->SelectItem(longText.c_str(), 77, false);
    EXPECT_EQ(list->GetSelectedItem(), 0);
    char small[8];
    // Seven letters and the terminator fill the eight bytes.
    EXPECT_STREQ(list->GetTextForItem(0, small), "wwwwwww");
    list->AddItem(nullptr, longText.c_str(), -1, 0);
    EXPECT_EQ(std::string(list->GetTextForItem(1)).size(), zebListBoxItem::kMaxStoredText);
}

TEST_F(ListBoxTest, AThumbWithNoRangeShowsTheTop) {
    zebListBox* list = Add(10, 4, nullptr, 12);  // thumb minimum and maximum alike
    EXPECT_EQ(list->GetThumbRange(), 0);
    list->DoScroll(0, 3);
    // With no range the thumb's place says nothing about the items, so working back from it gives
    // item 0, even after a scroll of three.
    list->ComputeFirstVisibleItem();
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
}

TEST_F(ListBoxTest, DisablingGreysTheRowsAndIgnoresClicks) {
    zebListBox* list = Add(6);
    list->Disable();
    EXPECT_EQ(list->GetRow(0)->GetFontNumber(), kUnavailable);
    // Six items in four rows would normally show the thumb, so hiding it is the work of Disable.
    EXPECT_TRUE(list->GetThumb()->IsHidden());
    engine.Click(110, 105);
    engine.Click(234, 184);
    EXPECT_EQ(list->GetSelectedItem(), -1);
    EXPECT_EQ(list->GetFirstVisibleItem(), 0);
    list->Enable();
    EXPECT_EQ(list->GetRow(0)->GetFontNumber(), kNormal);
    // The same click that was ignored while disabled now selects, which shows that Enable restores
    // input as well as the font.
    engine.Click(110, 105);
    EXPECT_EQ(list->GetSelectedItem(), 0);
}
