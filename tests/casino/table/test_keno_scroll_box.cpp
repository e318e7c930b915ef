// The scroll bar of the casino's lists: its look after Init and Enable, the
// layout of its arrows and thumb, dragging the thumb, paging on the track
// and the arrows with their repeat, on a 99-item list showing 19 at once.

#include <vector>

#include "casino/table/KenoScrollBox.h"
#include "casino_room_support.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"

namespace {

// The score card's shape: 99 rows, 19 shown.
class ScrollTestList : public KenoScrollBox {
public:
    ScrollTestList() : KenoScrollBox(0) {}
    int GetNumItems() override { return items; }
    int GetMaxVisibleItems() override { return visible; }
    void DoRefresh(int first) override {
        KenoScrollBox::DoRefresh(first);
        refreshes.push_back(first);
    }

    int items = 99;
    int visible = 19;
    std::vector<int> refreshes;
};

constexpr int kScrollListX = 600;
constexpr int kScrollListY = 60;
constexpr int kScrollListHeight = 300;
constexpr int kScrollListPri = 400;  // above anything of the table

}  // namespace

class KenoScrollBoxTest : public CasinoRoomFixture {
protected:
    KenoScrollBoxTest() {
        EnterTable();
        plane = Shell().GetMainPlane();
    }

    // The usual set-up of an owner; `views` false leaves the defaults.
    ScrollTestList* MakeList(bool enable = true) {
        auto* list = new ScrollTestList;
        list->SetPlane(plane);
        list->Init();
        list->Posn(kScrollListX, kScrollListY);
        list->SetSize(16, kScrollListHeight);
        list->SetPri(kScrollListPri);
        if (enable) list->Enable();
        list->Show();
        return list;
    }

    void Mouse(int type, int x, int y, int modifiers = kModLeftButton) {
        zebEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = modifiers;
        plane->HandleEvent(e);
        lastClaimed = e.IsClaimed();
    }
    void Click(int x, int y, int modifiers = kModLeftButton) {
        Mouse(kEventMouseDown, x, y, modifiers);
        Mouse(kEventMouseUp, x, y, modifiers);
    }
    void ClickOn(zebFeature* f) { Click(f->GetRect().left + 2, f->GetRect().top + 2); }
    // Drags the thumb by `dy` pixels from where it is.
    void DragThumb(ScrollTestList& list, int dy) {
        KenoScroller* thumb = list.GetThumb();
        const int x = thumb->GetRect().left + 2;
        const int y = thumb->GetRect().top + 2;
        Mouse(kEventMouseDown, x, y);
        Mouse(kEventMouseMove, x, y + dy, 0);
        Mouse(kEventMouseUp, x, y + dy);
    }

    zebPlane* plane = nullptr;
    bool lastClaimed = false;
};

TEST_F(KenoScrollBoxTest, InitLeavesItLightGreyAndDisabledWithTheDefaultViews) {
    ScrollTestList* list = MakeList(false);
    KenoScrollButton* up = list->GetUpArrow();
    KenoScrollButton* down = list->GetDownArrow();
    KenoScroller* thumb = list->GetThumb();
    EXPECT_EQ(up->GetView(), 3200203);
    EXPECT_EQ(down->GetView(), 3200204);
    EXPECT_EQ(thumb->GetView(), 3200207);
    ASSERT_GT(up->GetHeight(), 0);
    ASSERT_GT(thumb->GetHeight(), 0);
    RGB colour;
    ASSERT_TRUE(list->GetOutlineColor(&colour));
    EXPECT_EQ(colour, (RGB{0, 0, 0}));
    ASSERT_TRUE(list->GetInnerColor(&colour));
    EXPECT_EQ(colour, (DEFAULT_LTGREY));
    EXPECT_FALSE(list->IsEnabled());
    EXPECT_TRUE(thumb->IsHidden());  // shown box, no thumb
    EXPECT_TRUE(list->IsNotHidden());
    EXPECT_FALSE(up->IsEnabled());
    EXPECT_FALSE(down->IsEnabled());
    EXPECT_EQ(up->GetPri(), kScrollListPri + 1);
    EXPECT_EQ(thumb->GetPri(), kScrollListPri + 1);

    // Disabled, it cannot scroll: arrows, track and thumb do nothing.
    ClickOn(down);
    Click(kScrollListX + 4, kScrollListY + kScrollListHeight - down->GetHeight() - 4);
    EXPECT_FALSE(lastClaimed);
    EXPECT_TRUE(list->refreshes.empty());

    // The parts stand along the track.
    EXPECT_EQ(up->GetX(), kScrollListX);
    EXPECT_EQ(up->GetY(), kScrollListY);
    EXPECT_EQ(down->GetY(), kScrollListY + kScrollListHeight - down->GetHeight() + 1);
    EXPECT_EQ(thumb->GetY(), kScrollListY + up->GetHeight());
    EXPECT_EQ(thumb->GetMin(), thumb->GetY());
    EXPECT_EQ(thumb->GetMax(), down->GetY() - thumb->GetHeight());
    EXPECT_EQ(list->GetTravel(), thumb->GetMax() - thumb->GetMin());

    list->Enable();
    ASSERT_TRUE(list->GetInnerColor(&colour));
    EXPECT_EQ(colour, (DEFAULT_DKGREY));
    EXPECT_TRUE(thumb->IsNotHidden());
    EXPECT_TRUE(up->IsEnabled());
    EXPECT_TRUE(down->IsEnabled());
    list->Hide();
    EXPECT_TRUE(up->IsHidden() && down->IsHidden() && thumb->IsHidden());

    // Views given before Init are the ones used.
    auto* own = new ScrollTestList;
    own->SetPlane(plane);
    own->SetViews(3200204, 3200203, 3200203);
    own->Init();
    EXPECT_EQ(own->GetUpArrow()->GetView(), 3200204);
    EXPECT_EQ(own->GetDownArrow()->GetView(), 3200203);
    EXPECT_EQ(own->GetThumb()->GetView(), 3200203);
}

TEST_F(KenoScrollBoxTest, TheThumbAtTheEndShowsTheLastPageAndTheArrowsGoOnToTheLastItem) {
    ScrollTestList* list = MakeList();
    KenoScroller* thumb = list->GetThumb();
    ASSERT_GT(list->GetTravel(), 80);
    // Dragged past the end: held at its maximum, first item 80.
    DragThumb(*list, kScrollListHeight);
    EXPECT_TRUE(lastClaimed);
    EXPECT_EQ(thumb->GetY(), thumb->GetMax());
    EXPECT_EQ(list->GetSelectedID(), 80);

    // The down arrow and paging go on to 98; the thumb stays at the end.
    for (int i = 0; i < 10; ++i) ClickOn(list->GetDownArrow());
    EXPECT_EQ(list->GetSelectedID(), 90);
    EXPECT_EQ(thumb->GetY(), thumb->GetMax());
    // With the thumb at the end no track is left below it; page as a
    // press there would.
    zebEvent below;
    below.type = kEventMouseDown;
    below.modifiers = kModLeftButton;
    below.x = kScrollListX + 4;
    below.y = thumb->GetY();
    list->Page(&below);
    EXPECT_EQ(list->GetSelectedID(), 98);
    ClickOn(list->GetDownArrow());
    EXPECT_EQ(list->GetSelectedID(), 98);
    EXPECT_EQ(thumb->GetY(), thumb->GetMax());

    // Back to the top: the thumb follows the item.
    DragThumb(*list, -kScrollListHeight);
    EXPECT_EQ(list->GetSelectedID(), 0);
    EXPECT_EQ(thumb->GetY(), thumb->GetMin());
    ClickOn(list->GetUpArrow());
    EXPECT_EQ(list->GetSelectedID(), 0);
}

TEST_F(KenoScrollBoxTest, DraggingPicksTheNearestItemAndSnapsTheThumbToIt) {
    ScrollTestList* list = MakeList();
    KenoScroller* thumb = list->GetThumb();
    const int travel = list->GetTravel();
    const int hidden = 80;
    for (int offset : {1, travel / 3, travel / 2, travel - 3}) {
        SCOPED_TRACE(offset);
        DragThumb(*list, -kScrollListHeight);
        DragThumb(*list, offset);
        const double q = offset / (static_cast<double>(travel) / hidden);
        const int expected = q - static_cast<int>(q) < 0.5 ? static_cast<int>(q) : static_cast<int>(q) + 1;
        EXPECT_EQ(list->GetSelectedID(), expected);
        EXPECT_EQ(thumb->GetY(), thumb->GetMin() + (expected * travel) / hidden);
    }
    // The list follows the drag before the release.
    DragThumb(*list, -kScrollListHeight);
    list->refreshes.clear();
    const int x = thumb->GetRect().left + 2;
    const int y = thumb->GetRect().top + 2;
    Mouse(kEventMouseDown, x, y);
    Mouse(kEventMouseMove, x, y + travel / 2, 0);
    EXPECT_EQ(list->refreshes.size(), 1u);
    EXPECT_EQ(list->GetSelectedID(), 40);
    Mouse(kEventMouseUp, x, y + travel / 2);
    // A right press on the thumb is only taken.
    list->refreshes.clear();
    Mouse(kEventMouseDown, thumb->GetRect().left + 2, thumb->GetRect().top + 2, kModRightButton);
    EXPECT_TRUE(lastClaimed);
    EXPECT_TRUE(list->refreshes.empty());
}

TEST_F(KenoScrollBoxTest, APressOnTheTrackPagesTowardItsSideOfTheThumb) {
    ScrollTestList* list = MakeList();
    KenoScroller* thumb = list->GetThumb();
    const int below = kScrollListY + kScrollListHeight - list->GetDownArrow()->GetHeight() - 2;
    struct Case {
        int visible;
        bool aboveThumb;
        int from;
        int to;
    };
    const Case cases[] = {
        {19, false, 0, 19}, {19, false, 70, 89}, {19, true, 40, 21}, {19, true, 10, 0},
        {0, false, 5, 6},   {0, true, 5, 4},     {1, false, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << (c.aboveThumb ? " above " : " below ") << c.from);
        list->visible = c.visible;
        list->DoRefresh(c.from);
        // Above (or below) the thumb, wherever it stands.
        const int y = c.aboveThumb ? thumb->GetY() - 1 : thumb->GetRect().bottom + 2;
        ASSERT_TRUE(c.aboveThumb ? y > list->GetUpArrow()->GetRect().bottom : y < list->GetDownArrow()->GetY());
        Click(kScrollListX + 4, y);
        EXPECT_TRUE(lastClaimed);
        EXPECT_EQ(list->GetSelectedID(), c.to);
    }
    // A right press on the track is taken and does nothing else.
    list->visible = 19;
    list->DoRefresh(10);
    Mouse(kEventMouseDown, kScrollListX + 4, below, kModRightButton);
    EXPECT_TRUE(lastClaimed);
    Mouse(kEventMouseUp, kScrollListX + 4, below, kModRightButton);
    EXPECT_EQ(list->GetSelectedID(), 10);
}

TEST_F(KenoScrollBoxTest, AHeldArrowRepeatsAfterTwentyTicksThenEveryThirty) {
    ScrollTestList* list = MakeList();
    KenoScrollButton* down = list->GetDownArrow();
    const int x = down->GetRect().left + 2;
    const int y = down->GetRect().top + 2;
    Mouse(kEventMouseDown, x, y);
    std::vector<int> stepTicks;
    for (int t = 1; t <= 100; ++t) {
        h.RunTicks(1);
        if (list->refreshes.size() > stepTicks.size()) stepTicks.push_back(t);
    }
    ASSERT_EQ(stepTicks.size(), 3u);
    EXPECT_GE(stepTicks[0], 20);
    EXPECT_LE(stepTicks[0], 21);
    EXPECT_EQ(stepTicks[1] - stepTicks[0], 30);
    EXPECT_EQ(stepTicks[2] - stepTicks[1], 30);
    // Letting go over the arrow adds the ordinary click.
    Mouse(kEventMouseUp, x, y);
    EXPECT_EQ(list->GetSelectedID(), 4);
    for (int t = 0; t < 60; ++t) h.RunTicks(1);
    EXPECT_EQ(list->GetSelectedID(), 4);
}

TEST_F(KenoScrollBoxTest, AnEmptyListStaysAtItsStart) {
    ScrollTestList* list = MakeList();
    list->items = 0;
    h.debugLog.clear();
    ClickOn(list->GetDownArrow());
    EXPECT_EQ(list->GetSelectedID(), 0);
    bool logged = false;
    for (const std::string& line : h.debugLog)
        logged = logged || line.find("selectedID >= 0 && selectedID <= (GetNumItems() - 1)") != std::string::npos;
    EXPECT_TRUE(logged);
    DragThumb(*list, 50);
    EXPECT_EQ(list->GetSelectedID(), 0);
    EXPECT_EQ(list->GetThumb()->GetY(), list->GetThumb()->GetMin());

    // Fewer items than rows: nothing hidden, the thumb has nowhere to go.
    list->items = 5;
    DragThumb(*list, 80);
    EXPECT_EQ(list->GetSelectedID(), 0);
    ClickOn(list->GetDownArrow());
    EXPECT_EQ(list->GetSelectedID(), 1);
}
