/*
 * Sets up the casino's main screen and routes its clicks. Init makes the info picture and text,
 * fills the first pane with buttons and installs the script that waits for overlays to slide out.
 * Clicks on plane buttons arrive in DoClick and open or close an overlay, while a NavButton goes
 * straight to the room's menu dispatch. The pane group's selected index serves as the current
 * level, which the overlays and the hover display read. A closing overlay cues the script, which
 * then calls hideOverlayDone.
 */
#include "casino/rooms/MainNavigation.h"

#include "casino/rooms/MainNavigationFactory.h"
#include "casino/rooms/MainNavigationLayout.h"
#include "casino/rooms/MainNavigationTables.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"

using namespace mainnav;

CasinoRoom* MakeMainNavigationRoom() { return new MainNavigation; }

MainNavigation::~MainNavigation() {
    // A slide-out still running would cue the room script going away with
    // the room; the panes themselves go with the plane's cleaning.
    if (zebPaneGroup* group = GetPaneGroup())
        for (int i = 0; i < group->Size(); ++i)
            if (zebTab* pane = group->At(i)) pane->SetMotion(nullptr);
}

int MainNavigation::levelOffset(int level) { return LevelOffset(level); }

int MainNavigation::GetCasinoBackgroundAmbiance() { return kAmbiance; }

bool MainNavigation::MenuCreated(zebMenu* menu, int id) {
    // No hall-of-fame or tournament items while the lobby is current.
    return Room::MenuCreated(menu, id);
}

zebPaneGroup* MainNavigation::GetPaneGroup() { return plane ? plane->GetPaneGroup(kPaneGroup) : nullptr; }

// No group, or no selected button (-1), counts as the main page, so callers get 0 and not a
// negative level.
int MainNavigation::GetLevel() {
    zebPaneGroup* group = GetPaneGroup();
    const int selected = group ? group->GetSelectedButtonIndex() : -1;
    return selected < 0 ? 0 : selected;
}

void MainNavigation::Init() {
    Room::Init();
    Shell* s = TheShell();
    plane = s ? s->GetMainPlane() : nullptr;
    if (!plane) return;
    plane->SetBackgroundView(kBackgroundView, 0);

    // The info picture and text are not added to a pane; updateInfoDisplaysForTabChange places
    // them for each level.
    infoView = plane->AddView(nullptr, 0, kFrameView, 0, 0, 1000, kMainFrameCel, 255, false);
    // The text is replaced before it is first shown.
    infoText = plane->AddText(nullptr, 0, "dang monkey", kInfoFont, 200, 100, 0, 0, 1000, kInfoJustification, -1);

    if (ResourceManager* manager = DefaultResourceManager()) {
        for (int view : {kOverlayPartsView, kCloseButtonView, kFrameView}) manager->PreloadResource(kResTEX, view);
    }

    {
        zebView* measure = new zebView;
        measure->ParamInit(kButtonView, 0, 0, 0, -1);
        // LastLoop is an index, so a last loop of 5 means 6 colours. This must be known before the
        // first createAButton, which wraps the colour at loopCount.
        loopCount = measure->LastLoop() + 1;
        delete measure;
    }
    if (loopCount < 1) loopCount = 1;  // a missing picture still gives one colour

    MainScreenLayoutManager games;
    games.setAreaList(gMainAvailableAreas);
    games.setItemSize(ImageDescription{kButtonView, 0, 0});

    zebPaneGroup* group =
        plane->AddPaneToGroup(nullptr, nullptr, kMainPane, kPaneGroup, 0, 0, 0, 2, nullptr, -1, -1, -1, -1);
    zebPane* mainPane = plane->GetPane(kMainPane, kPaneGroup);
    if (mainPane) mainPane->setKeepItemsVisible(true);

    if (s) {
        for (int game = 0; game < s->GetNumberOfGames(); ++game) {
            RoomInterface* entry = s->GetRoomInterface(game);
            zebMenuItemInfo* items = entry ? entry->GetGotoMenuItems() : nullptr;
            if (!items) continue;
            for (zebMenuItemInfo* item = items; item->itemID != zebMenuItemInfo::kEnd; ++item) {
                // A divider leaves no gap, because the layout only steps on inside createAButton.
                if (item->itemID == zebMenuItemInfo::kDivider) continue;
                createAButton(item->itemID, item, games, 0, mainPane);
            }
        }
    }

    zebView* frame = plane->AddView(nullptr, 0, kFrameView, 0, 0, 3, kMainFrameCel, 255, false);
    if (mainPane) mainPane->AddToTab(frame);

    // The commands have areas of their own, so the number of games does not move them. The colours
    // carry on from the last game button.
    MainScreenLayoutManager commands;
    commands.setAreaList(gMainInfoAreas);
    commands.setItemSize(ImageDescription{kButtonView, 0, 0});
    for (int id : {kFaceMakerItem, kProductHelpItem}) createAButton(id, nullptr, commands, 0, mainPane);

    // CloseTopOverlay passes this script to the slide-out as the one to cue.
    SetScript(new NavHideSubscreenScript);

    // Selected before the info displays are placed, since they take the level from the selection.
    if (group) group->SelectButtonByIndex(0);
    updateInfoDisplaysForTabChange();
    if (mainPane) mainPane->setMovesContents(true);

    if (s && s->NoHumanSignedIn()) ShowLoginDialog(true, false, -1, -1, false);
}

void MainNavigation::DoClick(int id) {
    // Negative IDs come from drop lists, which createAButton registers under -itemID.
    if (id == kBackdropID || id < 0) return;
    if (id == kCloseButtonID) {
        CloseTopOverlay();
        return;
    }
    OpenOverlay(id);
}

void NavButton::DoClick() {
    if (room) room->HandleMenuItemSelection(GetID(), kNavButtonMenu);
}

void NavHideSubscreenScript::HandleStateChange() {
    switch (GetState()) {
        case 0:
            // Only the slide-out's cue moves on to state 1.
            SetNextStateTicks(1, kWaitTicks);
            break;
        case 1: {
            DebugString(">>> Target hit!\n");
            // Back to waiting before the removal, so the script is already armed for the next
            // overlay when hideOverlayDone runs.
            SetState(0);
            SetNextStateTicks(1, kWaitTicks);
            if (auto* nav = dynamic_cast<MainNavigation*>(GetClient())) nav->hideOverlayDone();
            break;
        }
        default:
            break;
    }
}
