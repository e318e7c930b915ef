// The grouped panel: each layout's OK, Cancel and Help buttons, where they
// stand and which keys press them; the clicked value each leaves, which
// stays until somebody stores 0; OK and Cancel hide the panel, Help does
// not; members join the panel's plane.

#include <memory>

#include "casino/dialogs/ViewGroup.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"

namespace {

// The kit's small dialog: any background sizes the panel.
constexpr int kViewGroupTestBackground = 3200243;

// Holds at most one panel at a time. The constructor enters the table before the test body runs,
// and the destructor deletes a panel that a test left behind, while the room of the base fixture
// still exists.
class ViewGroupTest : public CasinoRoomFixture {
protected:
    ViewGroupTest() { EnterTable(); }
    // A panel still held here comes from a test that ended without deleting it or was cut short by
    // a failed ASSERT.
    ~ViewGroupTest() override {
        if (group) group->Delete();
    }

    // The background comes first because it gives the panel its size, and Center and the button
    // row of Init depend on that size. The pointer is overwritten without deleting the old panel,
    // so a test that makes several has to delete each one first.
    ViewGroup& Make(int layout) {
        group = new ViewGroup(false, nullptr);
        group->SetBackgroundView(kViewGroupTestBackground, 0);
        group->Center();
        group->Init(layout);
        group->Show();
        return *group;
    }
    // Measures from the bottom edge, so buttons of different heights still end on one line. A
    // panel 200 high with a button of 30 and a gap of 10 would put the button at 160.
    static int RowY(const ViewGroup& g, const zebButton* b) {
        return g.GetHeight() - b->GetHeight() - ViewGroup::kButtonRowGap;
    }

    // Null whenever no panel exists; the destructor relies on this to avoid deleting one twice.
    ViewGroup* group = nullptr;
};

TEST_F(ViewGroupTest, EachLayoutBuildsItsButtonsInOneRow) {
    struct Case {
        int layout;
        bool ok, cancel, help;
    };
    // Layouts 6 and -1 lie outside the known range and must behave like 0: a panel without
    // buttons.
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, false, true},
                          {3, true, true, false},   {4, true, false, true},  {5, true, true, true},
                          {6, false, false, false}, {-1, false, false, false}};
    for (const Case& c : cases) {
        ViewGroup& g = Make(c.layout);
        EXPECT_EQ(g.GetOKButton() != nullptr, c.ok) << c.layout;
        EXPECT_EQ(g.GetCancelButton() != nullptr, c.cancel) << c.layout;
        EXPECT_EQ(g.GetHelpButton() != nullptr, c.help) << c.layout;
        const int w = g.GetWidth();
        if (GroupViewOKButton* ok = g.GetOKButton()) {
            EXPECT_EQ(ok->GetY(), RowY(g, ok)) << c.layout;
            EXPECT_TRUE(ok->IsEnabled());
            EXPECT_FALSE(ok->IsHidden());
            EXPECT_EQ(ok->GetPlane(), &g);
            EXPECT_EQ(ok->GetPri(), ViewGroup::kMemberPriority);
            // Only the lone OK of layout 1 has the large picture; beside other buttons it uses the
            // small one.
            EXPECT_EQ(ok->GetView(), c.layout == 1 ? ViewGroup::kOKView : ViewGroup::kSmallOKView);
            if (c.layout == 1) {
                EXPECT_EQ(ok->GetX(), w / 2 - ok->GetWidth() / 2);
            }
            if (c.layout == 3 || c.layout == 4) {
                // OK ends 2 pixels left of the middle and its partner starts 3 right of it, which
                // leaves 5 between them. With a width of 200 and an OK of 60, OK runs from 38 to
                // 98 and the partner starts at 103.
                EXPECT_EQ(ok->GetX(), w / 2 - ok->GetWidth() - 2);
            }
            if (c.layout != 1) {
                EXPECT_EQ(ok->GetStateCel(zebButton::kNormal), 4);
            }
            if (c.layout == 3) {
                EXPECT_EQ(ok->GetCel(), 4);
            }
        }
        if (GroupViewCancelButton* cancel = g.GetCancelButton()) {
            EXPECT_EQ(cancel->GetView(), ViewGroup::kCancelView);
            EXPECT_EQ(cancel->GetY(), RowY(g, cancel));
            // Cancel moves right of the middle only when it shares the row with OK alone; in
            // layout 5 it is centred.
            EXPECT_EQ(cancel->GetX(), c.layout == 3 ? w / 2 + 3 : w / 2 - cancel->GetWidth() / 2);
        }
        if (GroupViewHelpButton* help = g.GetHelpButton()) {
            EXPECT_EQ(help->GetView(), ViewGroup::kHelpView);
            EXPECT_EQ(help->GetY(), RowY(g, help));
            if (c.layout == 2) {
                EXPECT_EQ(help->GetX(), w / 2 - help->GetWidth() / 2);
            }
            if (c.layout == 4) {
                EXPECT_EQ(help->GetX(), w / 2 + 3);
            }
        }
        if (c.layout == 5) {
            // OK left and Help right of the centred Cancel, 5 pixels off it.
            GroupViewCancelButton* cancel = g.GetCancelButton();
            EXPECT_EQ(g.GetOKButton()->GetX() + g.GetOKButton()->GetWidth() + 5, cancel->GetX());
            EXPECT_EQ(cancel->GetX() + cancel->GetWidth() + 5, g.GetHelpButton()->GetX());
        }
        group->Delete();
        // Without this the destructor would delete the same panel again if the loop ended here.
        group = nullptr;
        h.RunTicks(1);
    }
}

TEST_F(ViewGroupTest, OkAndCancelHideThePanelAndTheValueStaysUntilReset) {
    // Keys 13 and 27 are Enter and Escape. The failure text prints them as numbers, since they
    // have no visible character.
    struct Case {
        int layout;
        char key;
        int value;
        bool hides;
    };
    const Case cases[] = {
        {1, 13, ViewGroup::kOKClicked, true},     {1, ' ', ViewGroup::kOKClicked, true},
        {3, 27, ViewGroup::kCancelClicked, true}, {5, '?', ViewGroup::kHelpClicked, false},
        {3, 13, ViewGroup::kOKClicked, true},     {2, '?', ViewGroup::kHelpClicked, false},
    };
    for (const Case& c : cases) {
        ViewGroup& g = Make(c.layout);
        // A new panel starts at 0, so the value read after the key can only come from that key.
        EXPECT_EQ(g.GetButtonClicked(), 0);
        h.Key(c.key);
        EXPECT_EQ(g.GetButtonClicked(), c.value) << c.layout << " key " << int(c.key);
        EXPECT_EQ(g.IsHidden(), c.hides) << c.layout << " key " << int(c.key);
        // Lets the room run on to show that passing ticks do not clear the answer.
        h.RunTicks(3);
        EXPECT_EQ(g.GetButtonClicked(), c.value);
        g.SetButtonClicked(0);
        EXPECT_EQ(g.GetButtonClicked(), 0);
        group->Delete();
        group = nullptr;
        h.RunTicks(1);
    }
}

TEST_F(ViewGroupTest, AHelpTopicOfZeroOpensNothingButStillAnswers) {
    ViewGroup& g = Make(ViewGroup::kOKHelp);
    ASSERT_NE(g.GetHelpButton(), nullptr);
    g.GetHelpButton()->DoClick();
    // No topic is set in this test, so 0 is what the panel starts with.
    EXPECT_EQ(g.GetHelpTopic(), 0);
    EXPECT_EQ(g.GetButtonClicked(), ViewGroup::kHelpClicked);
    EXPECT_FALSE(g.IsHidden());
}

TEST_F(ViewGroupTest, MembersJoinThePanelShownOrHidden) {
    ViewGroup& g = Make(ViewGroup::kNoButtons);
    // Taken after Init, so whatever the panel put in its own cast is already counted.
    const int before = g.GetCastSize();
    auto view = std::make_unique<zebView>();
    view->ParamInit(kViewGroupTestBackground, 4, 5, 1, -1);
    auto text = std::make_unique<zebText>();
    text->ParamInit("x", 31, 20, 10, 0, 0, 1, zebText::kJustCentreAcross, -1);
    // The flag decides only whether the member is shown; both the visible view and the hidden text
    // enter the cast.
    g.AddGroupMember(view.get(), true);
    g.AddGroupMember(text.get(), false);
    EXPECT_EQ(view->GetPlane(), &g);
    EXPECT_EQ(view->GetPri(), ViewGroup::kMemberPriority);
    EXPECT_TRUE(g.IsInCast(view.get()));
    EXPECT_FALSE(view->IsHidden());
    EXPECT_TRUE(text->IsHidden());
    EXPECT_TRUE(g.IsInCast(text.get()));
    // The subclass that adds members deletes them; they leave the cast.
    view.reset();
    // Both members are gone before the fixture deletes the panel.
    text.reset();
    EXPECT_EQ(g.GetCastSize(), before);
}

}  // namespace
