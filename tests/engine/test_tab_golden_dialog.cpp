// One dialog holding every control the planes' factories make (check box,
// radio buttons, tabs, panes, edit box, list box, spin box, slider, scroll
// box, drop list with its menu open) and an odometer, drawn headless and
// compared with a golden picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebEditBox.h"
#include "engine/controls/zebListBox.h"
#include "engine/controls/zebOdometer.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/controls/zebScrollBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/controls/zebSpinBox.h"
#include "engine/controls/zebTab.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kDialogFont = kDefaultFont;
constexpr int kDialogView = 960;
constexpr int kBoxView = 961;     // check boxes and radio buttons: 8 cels
constexpr int kDialogTabView = 962;     // tabs and panes: selected, unselected
constexpr int kArrowView = 963;   // scroll and spin arrows: 4 states
constexpr int kThumbView = 964;
constexpr int kRulerView = 965;
constexpr int kFrameView = 966;
constexpr int kDialogDigitView = 967;
constexpr int kMenuView = 968;
constexpr int kDropView = 969;
constexpr int kHighlightView = 970;

RGBA Shade(int i, int r, int g, int b) {
    auto c = [i](int v) { return static_cast<uint8_t>((v + 23 * i) % 256); };
    return RGBA{c(r), c(g), c(b), 255};
}

std::vector<TestImage> Cels(int count, int width, int height, int r, int g, int b) {
    std::vector<TestImage> cels;
    for (int i = 0; i < count; ++i) cels.push_back(SolidImage(width, height, Shade(i, r, g, b)));
    return cels;
}

void AddPictures() {
    AddTestSprite(kDialogView, {{SolidImage(560, 400, RGBA{170, 165, 150, 255})}});
    AddTestSprite(kBoxView, {Cels(8, 14, 14, 30, 60, 140)});
    AddTestSprite(kDialogTabView, {{SolidImage(70, 22, RGBA{220, 215, 200, 255}), SolidImage(70, 22, RGBA{120, 115, 100, 255})}});
    AddTestSprite(kArrowView, {Cels(4, 14, 14, 80, 20, 20)});
    AddTestSprite(kThumbView, {{SolidImage(14, 14, RGBA{240, 240, 240, 255})}});
    AddTestSprite(kRulerView, {{SolidImage(130, 6, RGBA{60, 60, 60, 255})}});
    AddTestSprite(kFrameView, {{SolidImage(160, 96, RGBA{250, 250, 240, 255})}});
    std::vector<TestImage> digits;
    for (int i = 0; i < 21; ++i) digits.push_back(SolidImage(10, 14, i == 20 ? RGBA{20, 20, 20, 255} : Shade(i, 200, 40, 40)));
    AddTestSprite(kDialogDigitView, {digits});
    std::vector<TestImage> menu = Cels(4, 140, 16, 40, 40, 90);
    for (int h : {5, 5, 3}) menu.push_back(SolidImage(140, h, RGBA{200, 200, 230, 255}));
    AddTestSprite(kMenuView, {menu});
    AddTestSprite(kDropView, {Cels(4, 140, 18, 100, 140, 100)});
    AddTestSprite(kHighlightView, {{SolidImage(150, 16, RGBA{250, 220, 120, 255})}});
}

}  // namespace

TEST(ControlsDialog, EveryControlFromItsFactoryInOneDialog) {
    EngineHarness engine;
    AddTestSpriteFont(kDialogFont);
    AddPictures();
    engine.shell->menuItemViews[kMenuStyleDropList] = {kMenuView};
    engine.shell->SetDoubleClickOn(false);
    TestRoom* room = engine.EnterRoom([](TestRoom& r) {
        r.DescribeMenu(800, {81, 82, 83});
        r.DescribeItem(81, "Low");
        r.DescribeItem(82, "Medium");
        r.DescribeItem(83, "High");
    });
    ASSERT_NE(room, nullptr);
    room->SetBackgroundColor(30, 60, 30);

    auto* dialog = new zebDialogBox(false, nullptr);
    dialog->SetBackgroundView(kDialogView, 0);
    dialog->Posn(40, 40);
    dialog->Show();

    zebCheckBox* check = dialog->AddCheckBox(nullptr, 1, kBoxView, 20, 50, 10, "Sound", kDialogFont, -1, -1, -1, 20, 0);
    check->Select();
    zebRadioButtonGroup* radios = nullptr;
    for (int i = 0; i < 3; ++i)
        radios = dialog->AddRadioButtonToGroup(nullptr, nullptr, 10 + i, 2, kBoxView, 20, 80 + 22 * i, 10, "Speed",
                                               kDialogFont, -1, -1, -1, 20, 0);
    radios->SelectButtonByID(11);
    zebTabGroup* tabs = nullptr;
    for (int i = 0; i < 2; ++i)
        tabs = dialog->AddTabToGroup(nullptr, nullptr, 20 + i, 3, kDialogTabView, 20 + 74 * i, 10, 10, "Tab", kDialogFont, -1, -1, -1);
    tabs->SelectButtonByID(20);
    zebPaneGroup* panes = nullptr;
    for (int i = 0; i < 2; ++i)
        panes = dialog->AddPaneToGroup(nullptr, nullptr, 30 + i, 4, kDialogTabView, 180 + 74 * i, 10, 10, "Pane", kDialogFont, -1, -1,
                                       -1);
    panes->SelectButtonByID(31);
    zebEditBox* edit = dialog->AddEditBox(nullptr, 5, 0, 20, 160, "Player one", kDialogFont, 120, 14, 0, 0, 10, 20, 17);
    zebListBox* list = dialog->AddListBox(nullptr, 6, kFrameView, 200, 60, 10, 0, kArrowView, 146, 82, kArrowView, 146,
                                          0, kThumbView, 146, 14, 68, 146, 14, 14, 68, 0, 0, 145, 16, 6, kDialogFont, kDialogFont,
                                          kDialogFont, RGB{60, 90, 160}, kHighlightView);
    for (const char* name : {"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"}) list->AddItem(nullptr, name, -1, 0);
    list->SelectItem(2, true);
    list->DoScroll(0, 1);
    zebSpinBox* spin = dialog->AddSpinBox(nullptr, 7, kRulerView, 20, 200, 10, kArrowView, 0, 10, kArrowView, 116, 10,
                                          "", kDialogFont, kDialogFont, 80, 16, 20, 8, 0, 10, 1, 48);
    spin->SetCurNum(4);
    zebSlider* slider = dialog->AddSlider(nullptr, 8, kRulerView, 20, 260, 10, kThumbView, -4, 0, 116, 1, 0, 10);
    slider->SetCurValue(7, true);
    zebScrollBox* scroll = dialog->AddScrollBox(nullptr, 9, 0, 20, 300, 10, 1, kArrowView, 150, 0, kArrowView, 0, 0,
                                                kThumbView, 0, 14, 136, 14, 0, 136, 14);
    zebDropListButton* drop =
        dialog->AddDropListButton(nullptr, 10, kDropView, 380, 60, 10, 800, true, "Level", kDialogFont, -1, -1, -1);
    drop->SelectItem(82, false);
    auto* odometer = new zebOdometer;
    odometer->SetPlane(dialog);
    dialog->views.AddToBack(odometer);
    odometer->ParamInit(6, kDialogDigitView, 380, 200, 10, 11);
    odometer->Show();
    odometer->SetCounterValue(1234, true);

    // Every control is found again by its ID.
    EXPECT_EQ(dialog->GetCheckBox(1), check);
    EXPECT_EQ(dialog->GetRadioGroup(2), radios);
    EXPECT_EQ(dialog->GetTabGroup(3), tabs);
    EXPECT_EQ(dialog->GetPaneGroup(4), panes);
    EXPECT_EQ(dialog->GetEditBox(5), edit);
    EXPECT_EQ(dialog->GetListBox(6), list);
    EXPECT_EQ(dialog->GetSpinBox(7), spin);
    EXPECT_EQ(dialog->GetSlider(8), slider);
    EXPECT_EQ(dialog->GetScrollBox(9), scroll);
    EXPECT_EQ(dialog->GetDropListButton(10), drop);

    engine.RunTicks(1);
    engine.Click(450, 109);  // the drop list opens its menu over the dialog
    engine.RunTicks(1);
    ASSERT_TRUE(room->IsMenuShown(800));
    const std::string problem = CompareWithGolden(engine.Frame(), sRECT{0, 0, 640, 480}, "controls_dialog");
    EXPECT_TRUE(problem.empty()) << problem;
    delete dialog;
}
