/*
 * Runs the room where a player picks a slot or video poker machine and a denomination. Its three
 * pages share one plane: SetNavBackground removes the old page's controls and builds the new
 * one's. The radio groups hold the current choice, and SelectedIndex turns it into an index
 * counted from 0. Clicks enter at DoClick, go to the handler of the current page and, on Play, end
 * in PassChoice, which gives two commands to the menu handling. Button IDs repeat between groups
 * and pages, so an ID has a meaning only together with its page and group.
 */
#include "games/slots/SlotsNavigationRoom.h"

#include <iterator>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "shell/Player.h"
#include "shell/Shell.h"

SlotsNavigationRoom* slotsNavRoom = nullptr;

namespace {

constexpr int kNavBackgrounds[3] = {3200500, 3200515, 3200504};
constexpr int kNavPriority = 10;
constexpr int kPreviewId = 300;
constexpr int kCoinPictureId = 301;

// A column of machine buttons. Entry i of the commands belongs to the button at index i, so
// commands, views and preview cels must keep the same order.
struct NavGroup {
    int firstView;
    const int* commands;
    int size;
    const int* views;  // null: consecutive from firstView
};

constexpr int kSingleLine[] = {3207018, 3207023, 3207025, 3207021, 3207024, 3207016, 3207019, 3207017, 3207022, 3207020};
constexpr int kMultiLine[] = {3207026, 3207029, 3207032, 3207027, 3207030, 3207033};
constexpr int kProgressive[] = {3207035, 3207028, 3207031, 3207034};
constexpr int kClassic[] = {3207007, 3207008, 3207009, 3207010, 3207011, 3207013, 3207014, 3207015, 3211000, 3210000};
// The numbers skip 3200548, 3200552 and 3200553, so this group can't count up from a first view.
constexpr int kClassicViews[] = {3200543, 3200544, 3200545, 3200546, 3200547, 3200549,
                                 3200550, 3200551, 3200554, 3200555};
constexpr NavGroup kSlotMachineGroups[4] = {
    {3200520, kSingleLine, 10, nullptr},
    {3200531, kMultiLine, 6, nullptr},
    {3200538, kProgressive, 4, nullptr},
    {3200543, kClassic, 10, kClassicViews},
};
constexpr int kSlotPreviews[4] = {3200578, 3200579, 3200580, 3200552};
// In button order, not number order: index 1 gives 3208020.
constexpr int kPokerMachines[] = {3208014, 3208020, 3208017, 3208016, 3208018, 3208015, 3208019, 3208022, 3208021};
// The coin picture uses the same view as on the slots page, where the 12 denominations take cels 0
// to 11; these are the cels of poker's four.
constexpr int kPokerCoinCels[4] = {3, 4, 6, 8};

// Lays a group's buttons out in a column from (x, y), the first selected.
void AddNavGroup(zebPlane& plane, int group, int firstId, int count, int firstView, const int* views, int x, int y) {
    for (int i = 0; i < count; ++i) {
        const int view = views ? views[i] : firstView + i;
        plane.AddRadioButtonToGroup(nullptr, nullptr, firstId + i, group, view, x, y + 24 * i, kNavPriority, nullptr,
                                    -1, -1, -1, -1, 0, 0);
    }
    if (zebRadioButtonGroup* g = plane.GetRadioGroup(group))
        if (zebRadioButton* b = g->GetButtonByID(firstId)) b->Select();
}

}  // namespace

class SlotsNavigationRoomScript : public zebScript {
public:
    void HandleStateChange() override {}
};

SlotsNavigationRoom::SlotsNavigationRoom() {
    slotsNavRoom = this;
    SetNavBackground(kMainPage);
}

SlotsNavigationRoom::~SlotsNavigationRoom() {
    // Another room may have put itself here since, and then its pointer must stay.
    if (slotsNavRoom == this) slotsNavRoom = nullptr;
}

void SlotsNavigationRoom::Init() {
    CasinoRoom::Init();
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    if (!host || host->IsEmpty()) ShowLoginDialog(false, true, -1, -1, false);
    SetScript(new SlotsNavigationRoomScript);
}

int SlotsNavigationRoom::SlotDenominationCommand(int index) {
    // Indexes 0 to 11 give 3207036 to 3207047. Any other, such as the -1 of no selection, falls
    // back to 3207039, the command of index 3.
    return index >= 0 && index <= 11 ? 3207036 + index : 3207039;
}

// Returns -1 when there is no such machine, which the Play handling tests before it passes a
// choice on. Category 1 with index 2 gives 3207032.
int SlotsNavigationRoom::SlotMachineCommand(int category, int index) {
    if (category < 0 || category > 3) return -1;
    const NavGroup& g = kSlotMachineGroups[category];
    return index >= 0 && index < g.size ? g.commands[index] : -1;
}

int SlotsNavigationRoom::VideoPokerMachineCommand(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kPokerMachines)) ? kPokerMachines[index] : -1;
}

int SlotsNavigationRoom::VideoPokerDenominationCommand(int index) {
    // Falls back to the first denomination, where the slots fall back to their fourth.
    return index >= 0 && index < 4 ? 3208023 + index : 3208023;
}

int SlotsNavigationRoom::SelectedIndex(int group) {
    zebPlane* plane = ZEBMainPlane();
    zebRadioButtonGroup* g = plane ? plane->GetRadioGroup(group) : nullptr;
    if (!g || !g->GetSelectedButton()) return -1;
    // Coin groups number their buttons from kFirstDenomination, the others from kFirstChoice. The
    // poker coin group's number counts as coins only while the poker page is up, so page_ has to
    // be right before this is called.
    const int first = group == kSlotCoinGroup || (page_ == kVideoPokerPage && group == kPokerCoinGroup)
                          ? kFirstDenomination
                          : kFirstChoice;
    return g->GetSelectedButtonID() - first;
}

void SlotsNavigationRoom::SetNavBackground(int page) {
    if (page == page_ || page < kMainPage || page > kVideoPokerPage) return;
    zebPlane* plane = ZEBMainPlane();
    SetBackgroundView(kNavBackgrounds[page]);
    // The old controls go first because the pages reuse the same IDs. page_ is set before the
    // buttons are added, since building the slots page already calls SelectedIndex, which reads
    // it.
    if (plane) RemovePage(*plane);
    page_ = page;
    if (!plane) return;
    if (page == kMainPage) AddButtonsToMain(*plane);
    if (page == kSlotsPage) AddButtonsToSlots(*plane);
    if (page == kVideoPokerPage) AddButtonsToVideoPoker(*plane);
}

// Works through one fixed list without asking which page was up. A control added with a new ID or
// group has to be covered here, or it stays on the plane after a page change.
void SlotsNavigationRoom::RemovePage(zebPlane& plane) {
    for (int group = 0; group <= kSlotCoinGroup; ++group) plane.DeleteRadioButtonGroup(nullptr, group);
    for (int id : {kFirstChoice, kFirstChoice + 1, kPlayButton, kLeaveButton}) plane.DeleteButton(nullptr, id);
    for (int id : {kPreviewId, kCoinPictureId}) plane.DeleteView(nullptr, id);
}

void SlotsNavigationRoom::AddButtonsToMain(zebPlane& plane) {
    plane.AddButton(nullptr, kFirstChoice, 3200501, 120, 180, kNavPriority, nullptr, -1, -1, -1, -1, 0);
    plane.AddButton(nullptr, kFirstChoice + 1, 3200502, 360, 180, kNavPriority, nullptr, -1, -1, -1, -1, 0);
}

void SlotsNavigationRoom::AddButtonsToSlots(zebPlane& plane) {
    AddNavGroup(plane, kCategoryGroup, kFirstChoice, 4, 3200516, nullptr, 20, 60);
    plane.AddButton(nullptr, kPlayButton, 3200557, 83, 340, kNavPriority, nullptr, -1, -1, -1, -1, 0);
    plane.AddButton(nullptr, kLeaveButton, 3200558, 83, 395, kNavPriority, nullptr, -1, -1, -1, -1, 0);
    // All four columns stand at the same place; ShowSlotCategory leaves one of them showing.
    for (int category = 0; category < 4; ++category) {
        const NavGroup& g = kSlotMachineGroups[category];
        AddNavGroup(plane, category + 1, kFirstChoice, g.size, g.firstView, g.views, 440, 40);
    }
    AddNavGroup(plane, kSlotCoinGroup, kFirstDenomination, 12, 3200559, nullptr, 200, 40);
    plane.AddView(nullptr, kCoinPictureId, 3200571, 87, 261, kNavPriority, 0, 255, false);
    plane.AddView(nullptr, kPreviewId, 3200552, 0, 0, kNavPriority - 1, 0, 255, false);
    // Comes last, as it reads the groups and changes the two pictures made above.
    ShowSlotCategory();
}

void SlotsNavigationRoom::AddButtonsToVideoPoker(zebPlane& plane) {
    AddNavGroup(plane, kPokerMachineGroup, kFirstChoice, 9, 3200505, nullptr, 440, 40);
    plane.AddView(nullptr, kPreviewId, 3200514, 0, 0, kNavPriority - 1, 0, 255, false);
    plane.AddButton(nullptr, kPlayButton, 3200557, 112, 310, kNavPriority, nullptr, -1, -1, -1, -1, 0);
    plane.AddButton(nullptr, kLeaveButton, 3200558, 112, 370, kNavPriority, nullptr, -1, -1, -1, -1, 0);
    AddNavGroup(plane, kPokerCoinGroup, kFirstDenomination, 4, 3200572, nullptr, 200, 40);
    // Starts on the cel of the first denomination, which AddNavGroup has just selected. This page
    // has no full refresh; each click changes its own picture.
    plane.AddView(nullptr, kCoinPictureId, 3200571, 93, 217, kNavPriority, kPokerCoinCels[0], 255, false);
}

// The selected category's machines show, the others hide; the preview
// shows the selected machine and the coin picture the selected coin.
void SlotsNavigationRoom::ShowSlotCategory() {
    zebPlane* plane = ZEBMainPlane();
    if (!plane) return;
    // With no category selected this is -1, so all four columns hide and the preview keeps its
    // picture.
    const int category = SelectedIndex(kCategoryGroup);
    for (int c = 0; c < 4; ++c)
        if (zebRadioButtonGroup* g = plane->GetRadioGroup(c + 1)) c == category ? g->Show() : g->Hide();
    const int machine = SelectedIndex(category + 1);
    if (zebView* preview = plane->GetView(kPreviewId)) {
        if (category == 3 && machine >= 8) {
            preview->SetView(3200556);
            // Classic machines 8 and 9 take cels 1 and 2 of a view of their own.
            preview->SetCel(machine - 7);
        } else if (category >= 0) {
            preview->SetView(kSlotPreviews[category]);
            // The classic pictures skip one cel from the sixth machine on.
            preview->SetCel(category == 3 && machine >= 5 ? machine + 1 : machine);
        }
    }
    if (zebView* coin = plane->GetView(kCoinPictureId)) coin->SetCel(SelectedIndex(kSlotCoinGroup));
}

void SlotsNavigationRoom::PassChoice(int denominationCommand, int machineCommand) {
    HandleMenuItemSelection(denominationCommand, machineCommand);
}

void SlotsNavigationRoom::HandleHotSpotClickInSlots(int id) {
    if (id == kPlayButton) {
        const int machine = SlotMachineCommand(SelectedIndex(kCategoryGroup), SelectedIndex(SelectedIndex(kCategoryGroup) + 1));
        if (machine > 0) PassChoice(SlotDenominationCommand(SelectedIndex(kSlotCoinGroup)), machine);
    }
    // The ID doesn't tell which machine group a click came from, so the columns, preview and coin
    // are all set again from the selections.
    ShowSlotCategory();
}

void SlotsNavigationRoom::HandleHotSpotClickInVideoPoker(int id) {
    zebPlane* plane = ZEBMainPlane();
    zebView* preview = plane ? plane->GetView(kPreviewId) : nullptr;
    zebView* coin = plane ? plane->GetView(kCoinPictureId) : nullptr;
    if (id >= kFirstChoice && id <= kFirstChoice + 8 && preview) preview->SetCel(id - kFirstChoice);
    if (id >= kFirstDenomination && id <= kFirstDenomination + 3 && coin) coin->SetCel(kPokerCoinCels[id - kFirstDenomination]);
    if (id != kPlayButton) return;
    const int machine = VideoPokerMachineCommand(SelectedIndex(kPokerMachineGroup));
    if (machine > 0) PassChoice(VideoPokerDenominationCommand(SelectedIndex(kPokerCoinGroup)), machine);
}

void SlotsNavigationRoom::DoClick(int id) {
    if (id == kLeaveButton) {
        SetNavBackground(kMainPage);
        return;
    }
    if (id < kFirstChoice) return;
    switch (page_) {
    case kMainPage:
        if (id == kFirstChoice) SetNavBackground(kSlotsPage);
        if (id == kFirstChoice + 1) SetNavBackground(kVideoPokerPage);
        break;
    case kSlotsPage: HandleHotSpotClickInSlots(id); break;
    case kVideoPokerPage: HandleHotSpotClickInVideoPoker(id); break;
    default: break;
    }
}

// Changes the menus of four known IDs as they are created, then lets CasinoRoom do its part. The
// edits come first, so the base class gets the changed menu; other IDs and a null menu go straight
// to it.
bool SlotsNavigationRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == 100031) {
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        menu->RemoveMenuItem(100033, 0);
    } else if (menu && id == 100001) {
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        for (int item : {100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(5017, -1, -2, false);
        menu->AddMenuItem(100006, -1, -2, false);
        menu->AddMenuItem(zebMenuItemInfo::kDivider, -1, -2, false);
    } else if (menu && id == 100035) {
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
        menu->RemoveMenuItem(100037, 0);
        menu->RemoveMenuItem(100038, 0);
    } else if (menu && id == 100055) {
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        menu->RemoveMenuItem(100058, 0);
        menu->RemoveMenuItem(100057, 0);
        menu->AddMenuItem(zebMenuItemInfo::kDivider, -1, -2, false);
        menu->AddMenuItem(100062, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}
