// The tutorial panel at a test table in tutorial mode: folding and
// unfolding under the pointer, the tips of a page, the info box beside
// them, the Hint item, live advice and the panel's own controls.

#include <cstring>
#include <string>

#include "casino/table/CasinoTutorialDialog.h"
#include "casino/table/CasinoTutorialInfoBox.h"
#include "casino/table/CasinoTutorialTitle.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"

namespace {

constexpr int kTutorialPanelX = 20;
constexpr int kTutorialPanelY = 40;
constexpr int kTutorialFarX = 500;
constexpr int kTutorialFarY = 400;

void TutorialSetItem(CasinoTutorialItem& item, const char* title, const char* info, int width = 400,
                     int height = -1) {
    std::strncpy(item.title, title, sizeof item.title - 1);
    std::strncpy(item.info, info, sizeof item.info - 1);
    item.width = width;
    item.height = height;
}

// A betting page laid out as the table games lay theirs out: the main and
// strategy tips, `tips` more tips, empty items, then practice and Hint.
CasinoTutorialInfo TutorialBettingPage(int tips, bool hint) {
    CasinoTutorialInfo page{};
    page.state = 3;
    page.hintAvailable = hint ? 1 : 0;
    std::strcpy(page.title, "SID_TUTORIAL_TIPS");
    TutorialSetItem(page.items[0], "SID_TUTORIAL_TIPS", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS");
    TutorialSetItem(page.items[1], "SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_STRATEGY");
    for (int i = 0; i < tips; ++i)
        TutorialSetItem(page.items[2 + i], "SID_TUTORIAL_CHANGEPLAYER", "SID_TUTORIAL_CHANGEPLAYER", 475);
    TutorialSetItem(page.items[9], "SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODE_INFO");
    TutorialSetItem(page.items[10], "SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTBUTTON_INFO");
    return page;
}

}  // namespace

class TutorialOverlayTable : public CasinoRoomFixture {
protected:
    TutorialOverlayTable() {
        ResetEntryPointStateForTests();
        static_cast<OpenTestGameEntry*>(Shell().GetRoomInterface(kTableGame))->hasPracticeMode = true;
        host = &Human(0, "Host", 5000);
        host->SetTutorialMode(true, kTableGame);
        EnterTable();
        panel = tutorialDialog;
        if (panel) panel->Posn(kTutorialPanelX, kTutorialPanelY);
    }

    // The pointer goes to a window point and one pass runs.
    void PointAt(int x, int y) {
        ZEBHandleMouseMove(x, y);
        h.RunTicks(1);
    }
    void PointAtPanel(int x, int y) { PointAt(panel->GetX() + x, panel->GetY() + y); }
    void PointAway() { PointAt(kTutorialFarX, kTutorialFarY); }
    void PointAtFeature(zebFeature* f) {
        ASSERT_NE(f, nullptr);
        const sRECT& r = f->GetRect();
        PointAtPanel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void Unfold() { PointAtPanel(40, 10); }

    int VisibleTips() {
        int shown = 0;
        for (int i = 0; i < panel->GetItemCount(); ++i) shown += panel->GetTitleLine(i)->IsNotHidden();
        return shown;
    }
    CasinoTutorialInfoBox& Box() { return *panel->GetInfoBox(); }
    std::string BoxText() { return Box().GetText()->GetText(); }

    CasinoPlayer* host = nullptr;
    CasinoTutorialDialog* panel = nullptr;
};

TEST_F(TutorialOverlayTable, FoldsOpensIsForcedOpenAndFoldsBack) {
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetInfoBox(), nullptr);
    EXPECT_TRUE(panel->IsNotHidden());
    EXPECT_TRUE(table->GetMenuItem(5019, 0)->IsChecked());
    const CasinoTutorialInfo page = TutorialBettingPage(6, true);
    panel->SetTutorialInfo(11, page);
    const int foldedHeight = panel->GetHeight();
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(panel->GetBackgroundCel(), 0);

    Unfold();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_GT(panel->GetHeight(), foldedHeight);
    PointAway();
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(panel->GetBackgroundCel(), 0);
    EXPECT_EQ(panel->GetHeight(), foldedHeight);

    // The strategy tip forced open: the hint runs, the box shows item 1 and
    // the pointer far away does not fold the panel.
    panel->ShowStrategy();
    EXPECT_EQ(table->hints, 1);
    EXPECT_TRUE(panel->IsForcedOpen());
    EXPECT_EQ(Box().GetShownItem(), 1);
    EXPECT_TRUE(panel->GetTitleLine(1)->IsHighlighted());
    h.RunTicks(3);
    EXPECT_TRUE(panel->IsExpanded());
    EXPECT_EQ(panel->GetBackgroundCel(), 7);

    // A key in the room ends it; the pointer outside then folds the panel.
    h.Key('x');
    EXPECT_FALSE(panel->IsForcedOpen());
    PointAway();
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(Box().GetShownItem(), -1);
    EXPECT_TRUE(Box().IsHidden());

    // The pointer entering the panel ends a forced unfolding too.
    panel->ShowStrategy();
    PointAtPanel(40, 10);
    EXPECT_FALSE(panel->IsForcedOpen());
    EXPECT_TRUE(panel->IsOpen());

    // A click on the info box puts it away.
    panel->ShowStrategy();
    ASSERT_TRUE(Box().IsNotHidden());
    h.Click(Box().GetX() + 20, Box().GetY() + 10);
    EXPECT_FALSE(panel->IsForcedOpen());
    EXPECT_EQ(Box().GetShownItem(), -1);
}

TEST_F(TutorialOverlayTable, ABettingPageUnfoldsToItsTipsPracticeBoxAndHint) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    EXPECT_EQ(panel->GetPageHeader().state, 3);
    Unfold();
    EXPECT_EQ(panel->GetBackgroundCel(), 7);
    EXPECT_EQ(VisibleTips(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(panel->GetTitleLine(i)->IsNotHidden()) << i;
    EXPECT_STREQ(panel->GetTitleLine(1)->GetText(), GSS("SID_TUTORIAL_STRATEGY"));
    EXPECT_EQ(panel->GetTitleLine(2)->GetY(), 143);
    EXPECT_EQ(panel->GetTitleLine(7)->GetY(), 218);
    EXPECT_TRUE(panel->GetCheckBox(CasinoTutorialDialog::kPracticeCheckBox)->IsNotHidden());
    ASSERT_NE(panel->GetPracticeWell(), nullptr);
    EXPECT_TRUE(panel->GetPracticeWell()->IsNotHidden());
    EXPECT_TRUE(panel->GetButton(CasinoTutorialDialog::kHintButton)->IsNotHidden());
    EXPECT_TRUE(panel->GetTextItem(CasinoTutorialDialog::kPageTitleText)->IsNotHidden());
    EXPECT_TRUE(table->RoomIsMenuItemEnabled(5009));

    // Without a hint the button stays away and the item is off; a game
    // without practice mode has no practice box, nor an empty well for it.
    static_cast<OpenTestGameEntry*>(Shell().GetRoomInterface(kTableGame))->hasPracticeMode = false;
    panel->SetTutorialInfo(11, TutorialBettingPage(7, false));
    EXPECT_FALSE(table->RoomIsMenuItemEnabled(5009));
    Unfold();
    EXPECT_EQ(panel->GetBackgroundCel(), 10);
    EXPECT_EQ(VisibleTips(), 9);
    EXPECT_TRUE(panel->GetButton(CasinoTutorialDialog::kHintButton)->IsHidden());
    EXPECT_TRUE(panel->GetCheckBox(CasinoTutorialDialog::kPracticeCheckBox)->IsHidden());
    EXPECT_TRUE(panel->GetPracticeWell()->IsHidden());

    // Clearing the page folds the panel and takes the lines away.
    panel->ClearTutorialInfo();
    EXPECT_EQ(panel->GetItemCount(), 0);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(panel->GetBackgroundCel(), 0);
}

TEST_F(TutorialOverlayTable, APageWithoutAMainTipStaysFolded) {
    ASSERT_NE(panel, nullptr);
    CasinoTutorialInfo page = TutorialBettingPage(3, true);
    page.items[0].title[0] = '\0';
    panel->SetTutorialInfo(11, page);
    Unfold();
    EXPECT_EQ(panel->GetBackgroundCel(), 0);
    EXPECT_EQ(VisibleTips(), 0);
    EXPECT_TRUE(panel->GetButton(CasinoTutorialDialog::kHintButton)->IsHidden());
    EXPECT_TRUE(panel->GetCheckBox(CasinoTutorialDialog::kPracticeCheckBox)->IsHidden());
}

TEST_F(TutorialOverlayTable, PointingAtTipsAndHintOpensTheirTextBesideThePanel) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    Unfold();
    zebButton* hint = panel->GetButton(CasinoTutorialDialog::kHintButton);
    PointAtFeature(hint);
    EXPECT_EQ(Box().GetShownItem(), 10);
    EXPECT_TRUE(Box().IsNotHidden());
    EXPECT_EQ(BoxText(), GSS("SID_TUTORIAL_HINTBUTTON_INFO"));
    CasinoTutorialTitle* line0 = panel->GetTitleLine(0);
    EXPECT_EQ(Box().GetX(), panel->GetX() + line0->GetX() + line0->GetWidth());
    EXPECT_EQ(Box().GetY(), panel->GetY() + hint->GetY() - 4);

    PointAtFeature(panel->GetCheckBox(CasinoTutorialDialog::kPracticeCheckBox));
    EXPECT_EQ(Box().GetShownItem(), 9);

    CasinoTutorialTitle* tip = panel->GetTitleLine(4);
    PointAtFeature(tip);
    EXPECT_EQ(Box().GetShownItem(), 4);
    EXPECT_TRUE(tip->IsHighlighted());
    EXPECT_FALSE(panel->GetTitleLine(0)->IsHighlighted());
    EXPECT_EQ(Box().GetY(), panel->GetY() + tip->GetY() - 4);

    // Out of the panel and the box: both go away.
    PointAway();
    EXPECT_EQ(Box().GetShownItem(), -1);
    EXPECT_FALSE(tip->IsHighlighted());
    EXPECT_FALSE(panel->IsExpanded());
}

// The box opens right of the panel where it fits, else left of it; a panel
// with room on neither side (the poker room's, in the top middle) gets it
// below, over none of its own tips.
TEST_F(TutorialOverlayTable, TheInfoBoxOpensWhereItHidesNoTip) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(3, true));
    struct Case {
        int panelX;
        const char* where;
    } cases[] = {{10, "right"}, {510, "left"}, {352, "below"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PointAway();
        panel->Posn(c.panelX, 0);
        Unfold();
        CasinoTutorialTitle* tip = panel->GetTitleLine(2);
        PointAtFeature(tip);
        ASSERT_EQ(Box().GetShownItem(), 2);
        const sRECT box = Box().GetRect();
        EXPECT_TRUE(box.left >= 0 && box.right <= 640 && box.bottom <= 480);
        for (int i = 0; i < panel->GetItemCount(); ++i) {
            CasinoTutorialTitle* line = panel->GetTitleLine(i);
            if (line->IsHidden()) continue;
            const int left = panel->GetX() + line->GetX(), top = panel->GetY() + line->GetY();
            EXPECT_FALSE(box.left < left + line->GetWidth() && left < box.right && box.top < top + line->GetHeight() &&
                         top < box.bottom)
                << "over tip " << i;
        }
        if (std::string(c.where) == "below") { EXPECT_EQ(Box().GetY(), panel->GetY() + panel->GetHeight()); }
        if (std::string(c.where) == "left") { EXPECT_EQ(box.right, panel->GetX()); }
    }
}

TEST_F(TutorialOverlayTable, TheHintItemIsOffInATournamentAndOutsideTutorialMode) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    EXPECT_TRUE(table->RoomIsMenuItemEnabled(5009));
    Words().bInTournament = 1;
    panel->PossiblyEnableHintMenu();
    EXPECT_FALSE(table->RoomIsMenuItemEnabled(5009));
    Words().bInTournament = 0;
    panel->PossiblyEnableHintMenu();
    EXPECT_TRUE(table->RoomIsMenuItemEnabled(5009));
    host->SetTutorialMode(false, kTableGame);
    panel->PossiblyEnableHintMenu();
    EXPECT_FALSE(table->RoomIsMenuItemEnabled(5009));
}

TEST_F(TutorialOverlayTable, LiveAdviceReplacesOnlyWhatItGives) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(5, TutorialBettingPage(0, true));
    // The strategy item: an info text alone leaves its line as it is.
    panel->ModifyTutorialText(1, "", "Stand: the dealer shows a 6.");
    EXPECT_EQ(panel->GetReplacedTitle(1), nullptr);
    EXPECT_STREQ(panel->GetReplacedInfo(1), "Stand: the dealer shows a 6.");
    panel->ModifyTutorialText(1, "Stand", nullptr);
    EXPECT_STREQ(panel->GetReplacedTitle(1), "Stand");
    EXPECT_STREQ(panel->GetReplacedInfo(1), "Stand: the dealer shows a 6.");

    // At or past n, or below 0: nothing changes anywhere.
    for (int i : {5, 6, 11, -1}) panel->ModifyTutorialText(i, "Ignored", "Ignored");
    for (int i = 0; i < 5; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(panel->GetReplacedTitle(i), nullptr) << i;
        EXPECT_EQ(panel->GetReplacedInfo(i), nullptr) << i;
    }
    EXPECT_EQ(panel->GetItem(5), nullptr);

    // The box and the line show the advice.
    Unfold();
    EXPECT_STREQ(panel->GetTitleLine(1)->GetText(), "Stand");
    PointAtFeature(panel->GetTitleLine(1));
    EXPECT_EQ(BoxText(), "Stand: the dealer shows a 6.");

    // A new page starts without replacements.
    panel->SetTutorialInfo(5, TutorialBettingPage(0, true));
    EXPECT_EQ(panel->GetReplacedInfo(1), nullptr);
}

TEST_F(TutorialOverlayTable, AClickOnTheTitleBarClosesTheBoxAndStillDrags) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    Unfold();
    PointAtFeature(panel->GetTitleLine(3));
    ASSERT_EQ(Box().GetShownItem(), 3);

    const int x0 = panel->GetX();
    const int y0 = panel->GetY();
    ZEBHandleMouse(pApp->mainWindow, x0 + 40, y0 + 10, 0, true);
    EXPECT_EQ(Box().GetShownItem(), -1);
    EXPECT_TRUE(Box().IsHidden());
    EXPECT_TRUE(panel->IsDragging());
    ZEBHandleMouseMove(x0 + 140, y0 + 60);
    ZEBHandleMouse(pApp->mainWindow, x0 + 140, y0 + 60, 0, false);
    EXPECT_EQ(panel->GetX(), x0 + 100);
    EXPECT_EQ(panel->GetY(), y0 + 50);

    // A click below the band puts an open box away and leaves no empty box
    // behind to swallow the next click on the table.
    PointAtFeature(panel->GetTitleLine(2));
    ASSERT_EQ(Box().GetShownItem(), 2);
    h.Click(panel->GetX() + 40, panel->GetY() + 230);
    EXPECT_TRUE(Box().IsHidden());
}

// A panel that opens on a click (a machine's, low beside the menu bar)
// stays folded under a resting pointer; a click opens it, the pointer
// leaving folds it, and a drag of its band moves it without opening it.
TEST_F(TutorialOverlayTable, APanelThatOpensOnAClickStaysFoldedUnderThePointer) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    panel->SetOpensOnClick(true);
    Unfold();
    h.RunTicks(30);
    EXPECT_FALSE(panel->IsExpanded());

    const int x0 = panel->GetX();
    const int y0 = panel->GetY();
    ZEBHandleMouse(pApp->mainWindow, x0 + 40, y0 + 10, 0, true);
    ASSERT_TRUE(panel->IsDragging());
    ZEBHandleMouseMove(x0 + 90, y0 + 30);
    ZEBHandleMouse(pApp->mainWindow, x0 + 90, y0 + 30, 0, false);
    h.RunTicks(1);
    EXPECT_EQ(panel->GetX(), x0 + 50);
    EXPECT_FALSE(panel->IsExpanded()) << "a drag is no click";

    h.Click(panel->GetX() + 40, panel->GetY() + 10);
    h.RunTicks(1);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_GT(VisibleTips(), 0);
    PointAway();
    EXPECT_FALSE(panel->IsExpanded());
}

TEST_F(TutorialOverlayTable, TheCloseBoxEndsTutorialModeAndThePracticeBoxSetsPracticeMode) {
    ASSERT_NE(panel, nullptr);
    panel->SetTutorialInfo(11, TutorialBettingPage(6, true));
    Unfold();
    zebCheckBox* practice = panel->GetCheckBox(CasinoTutorialDialog::kPracticeCheckBox);
    ASSERT_TRUE(practice->IsNotHidden());
    EXPECT_FALSE(host->WantsPracticeMode(kTableGame));
    practice->Select();
    panel->SelectedStateChanged(CasinoTutorialDialog::kPracticeCheckBox);
    EXPECT_TRUE(host->WantsPracticeMode(kTableGame));

    panel->DoClick(CasinoTutorialDialog::kCloseButton);
    EXPECT_FALSE(host->WantsTutorialMode(kTableGame));
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_EQ(tutorialDialog, panel);
    EXPECT_FALSE(table->GetMenuItem(5019, 0)->IsChecked());
    EXPECT_FALSE(table->RoomIsMenuItemEnabled(5009));

    // Back on through the menu: the same panel shows again.
    table->HandleMenuItemSelection(5019, 0);
    EXPECT_EQ(tutorialDialog, panel);
    EXPECT_TRUE(panel->IsNotHidden());

    // The panel goes with the room.
    LeaveTable();
    EXPECT_EQ(tutorialDialog, nullptr);
}

TEST(TutorialInfoBoxKeys, FourKeysTakeTheirHostVariants) {
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {
        {"SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS_MAC"},
        {"SID_TUTORIAL_CHANGEPLAYER", "SID_TUTORIAL_CHANGEPLAYER_MAC"},
        {"SID_TUTORIAL_STATISTICS_INSTRUCTIONS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS_MAC"},
        {"SID_TUTORIAL_PLAYERS_INSTRUCTIONS", "SID_TUTORIAL_PLAYERS_INSTRUCTIONS_MAC"},
        {"SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_STRATEGY"},
        {"SID_TUTORIAL_CHANGEPLAYER_MAC", "SID_TUTORIAL_CHANGEPLAYER_MAC"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(CasinoTutorialInfoBox::HostVariantKey(c.key), c.shown) << c.key;
}

TEST_F(TutorialOverlayTable, TheBoxShowsTheHostVariantAndSizesItselfToTextAndPicture) {
    ASSERT_NE(panel, nullptr);
    CasinoTutorialInfo page = TutorialBettingPage(2, true);
    TutorialSetItem(page.items[3], "SID_TUTORIAL_TIPS", "SID_TUTORIAL_STRATEGY", 400, 200);
    panel->SetTutorialInfo(11, page);

    // Item 0 asks for the bet-adjusting text: this host's words come.
    Box().Posn(200, 50);
    Box().Show(0);
    EXPECT_EQ(BoxText(), GSS("SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS_MAC"));
    const int textHeight = Box().GetText()->GetMinHeight();
    EXPECT_GT(textHeight, 0);
    EXPECT_EQ(Box().GetWidth(), 400);
    EXPECT_EQ(Box().GetHeight(), textHeight + 20);
    EXPECT_EQ(Box().GetText()->GetX(), 10);
    EXPECT_EQ(Box().GetText()->GetY(), 6);
    EXPECT_TRUE(Box().GetFrameRect(5)->IsNotHidden());
    EXPECT_EQ(Box().GetFrameRect(5)->GetWidth(), 400 - 6);
    EXPECT_EQ(Box().GetFrameRect(0)->GetX(), 1);

    // A picture under the text, an overlay on it.
    panel->ModifyTutorialPicture(2, 3200201, 1055, sPOINT{5, 7});
    Box().Show(2);
    const int text2 = Box().GetText()->GetMinHeight();
    ASSERT_NE(Box().GetPicture(), nullptr);
    const int pictureHeight = Box().GetPicture()->GetHeight();
    EXPECT_GT(pictureHeight, 0);
    EXPECT_EQ(Box().GetHeight(), text2 + pictureHeight + 30);
    EXPECT_EQ(Box().GetPicture()->GetY(), text2 + 20);
    ASSERT_NE(Box().GetOverlay(), nullptr);
    EXPECT_EQ(Box().GetOverlay()->GetX(), 15);
    EXPECT_EQ(Box().GetOverlay()->GetY(), text2 + 27);

    // A box of fixed height keeps it; the picture goes.
    Box().Show(3);
    EXPECT_EQ(Box().GetHeight(), 200);
    EXPECT_TRUE(Box().GetPicture()->IsHidden());
    EXPECT_TRUE(Box().GetOverlay()->IsHidden());
}
