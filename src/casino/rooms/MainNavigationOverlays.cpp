// Overlays: a menu whose items nest further opens as a page that slides in
// from the right over a backdrop, one level above the current one, and
// slides out again on the close button.

#include <algorithm>

#include "casino/rooms/MainNavigation.h"
#include "casino/rooms/MainNavigationLayout.h"
#include "casino/rooms/MainNavigationTables.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"

using namespace mainnav;

namespace {

// Half a second at one step per tick.
constexpr int kSlideSteps = 30;

void SlidePane(zebPane* pane, const sPOINT (&segment)[4], zebScript* cue) {
    pane->moveSpeed = 1;
    auto* motion = new zebMotionHermite(cue, segment, 1);
    motion->stepsPerSegment = kSlideSteps / pane->moveSpeed;
    motion->tStep = 1.0f / static_cast<float>(motion->stepsPerSegment);
    pane->SetMotion(motion);
}

// Where a header background's picture starts on the plane.
int HeaderLeft(zebView* header) { return header->GetX() + header->GetBitmapX(); }

}  // namespace

void MainNavigation::OpenOverlay(int menuID) {
    if (!plane) return;
    DebugString("Click on %d\n", menuID);
    zebMenuInfo menu{};
    // An ID that names no menu opens nothing: the screen only makes overlay
    // buttons for menus that exist.
    if (!GetMenuInfo(menuID, &menu)) return;

    const int n = GetLevel();
    const int level = n + 1;
    const int off = levelOffset(level);
    zebPaneGroup* group = plane->AddPaneToGroup(nullptr, GetPaneGroup(), n + 2, kPaneGroup, 0, 0, 0, 4 * level + 2,
                                                nullptr, -1, -1, -1, -1);
    zebPane* pane = plane->GetPane(n + 2, kPaneGroup);
    if (!group || !pane) return;
    pane->setKeepItemsVisible(true);

    zebView* header =
        plane->AddView(nullptr, n + 1 + kHeaderIDBase, kOverlayPartsView, off, 0, 4 * level + 2, 0, 255, false);
    header->SetLoop(kHeaderLoop);
    header->SetCel(0);
    pane->AddToTab(header);

    if (const MenuImageMapping* row = FindMapping(gMainMenuHeaderMapping, menuID)) {
        zebView* title = plane->AddView(nullptr, 0, row->view, 0, 0, 4 * level + 3, 0, 255, false);
        title->SetLoop(row->loop);
        title->SetCel(row->cel);
        const int left = HeaderLeft(header) + 30;
        // Centred on the band, but whole on the screen on a deeper page.
        const int centred = left + (plane->GetWidth() - left) / 2 - title->GetWidth() / 2;
        title->Posn(std::min(centred, plane->GetWidth() - title->GetWidth()), 0);
        pane->AddToTab(title);
    }

    pane->AddToTab(plane->AddView(nullptr, 0, kFrameView, off, 0, 4 * level + 3, kOverlayFrameCel, 255, false));

    if (level == 1) {
        zebView* backdrop = plane->AddView(nullptr, kBackdropID, kOverlayPartsView, 0, 0, 4, 0, 255, false);
        backdrop->SetLoop(kBackdropLoop);
        backdrop->SetCel(0);
        plane->AddButton(nullptr, kCloseButtonID, kCloseButtonView, 0, 0, 5, nullptr, -1, -1, -1, -1, 0);
    }

    SubScreenLayoutManager layout;
    layout.setAreaList(gOverlayAvailableAreas);
    layout.setItemSize(ImageDescription{kButtonView, 0, 0});
    for (int i = 0; i < zebMenuInfo::kMaxItems && menu.itemIDs[i] != zebMenuItemInfo::kEnd; ++i) {
        if (menu.itemIDs[i] == zebMenuItemInfo::kDivider) continue;
        createAButton(menu.itemIDs[i], nullptr, layout, level, pane);
    }

    group->SelectButtonByIndex(level);
    updateInfoDisplaysForTabChange();
    pane->setMovesContents(true);
    hoverID = 0;

    const int w = header->GetPlane() ? header->GetPlane()->GetWidth() : plane->GetWidth();
    const int h = HeaderLeft(header);
    pane->Posn(w - h, 0);
    const sPOINT slideIn[4] = {{w - h, 0}, {0, 0}, {w - h - 200, 0}, {300, 0}};
    SlidePane(pane, slideIn, nullptr);
}

void MainNavigation::CloseTopOverlay() {
    if (!plane) return;
    const int n = GetLevel();
    if (n < 1) return;
    if (infoView) infoView->Hide();
    if (infoText) infoText->Hide();
    zebView* header = plane->GetView(n + kHeaderIDBase);
    zebPane* pane = plane->GetPane(n + 1, kPaneGroup);
    if (!header || !pane) return;
    // A leaving page takes no more input: a choice made on it while it
    // slides out would open a level that the slide's end then removes.
    for (int i = 0; i < pane->GetPageSize(); ++i)
        if (zebFeature* f = pane->GetPageFeature(i)) f->Suspend(true);
    const int w = header->GetPlane() ? header->GetPlane()->GetWidth() : plane->GetWidth();
    const sPOINT slideOut[4] = {
        {pane->GetX(), pane->GetY()}, {w - HeaderLeft(header), 0}, {pane->GetX() - 500, 0}, {pane->GetX() + 300, 0}};
    // The room script removes the overlay when the slide ends.
    SlidePane(pane, slideOut, GetScript());
}

void MainNavigation::hideOverlayDone() {
    zebPaneGroup* group = GetPaneGroup();
    const int n = GetLevel();
    if (!plane || !group || n < 1) return;
    group->SelectButtonByIndex(n - 1);
    updateInfoDisplaysForTabChange();
    hoverID = 0;
    if (zebTab* top = group->At(n)) top->DeleteOwnedFeatures();
    group->DeleteTabByIndex(n);
    if (n <= 1) {
        plane->DeleteView(nullptr, kBackdropID);
        plane->DeleteButton(nullptr, kCloseButtonID);
    }
}
