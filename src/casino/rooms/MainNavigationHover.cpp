// The picture and description of the choice under the pointer.

#include <cstdlib>
#include <string>

#include "casino/rooms/MainNavigation.h"
#include "casino/rooms/MainNavigationTables.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"

using namespace mainnav;

// The room handles the event first. Only mouse moves go on to the hover display, and none while a
// modal plane is up.
void MainNavigation::HandleEvent(zebEvent& event) {
    Room::HandleEvent(event);
    if (event.type != kEventMouseMove) return;
    if (ZEBshell && ZEBshell->GetModalPlane()) return;
    TrackHover(event);
}

void MainNavigation::TrackHover(zebEvent& event) {
    if (!plane) return;
    const int x = event.x;
    const int y = event.y;
    // Still over the same button: nothing to redo. Drop lists are not in
    // the button list, so over them the display is rebuilt on every move.
    if (hoverID != 0) {
        zebButton* current = plane->GetButton(hoverID);
        // A suspended button no longer counts as hovered, which matters on a page that is sliding
        // out.
        if (current && !current->IsSuspended() && current->OnMeXY(x, y)) return;
    }
    zebList& cast = plane->GetCast();
    zebFeature* hovered = nullptr;
    for (int i = 0; i < cast.Size(); ++i) {
        auto* f = static_cast<zebFeature*>(cast.At(i));
        if (!f || f->IsSuspended() || f->IsHidden()) continue;
        // Skips features whose ID is too small to be a choice. The absolute value lets drop lists
        // through, as their IDs are negative.
        if (std::abs(f->GetID()) <= kHighestPlainID) continue;
        if (f->OnMeXY(x, y)) {
            hovered = f;
            break;
        }
    }
    // Off every choice, the last picture and description stay as they are.
    if (!hovered) return;
    ShowInfoFor(hovered->GetID());
}

void MainNavigation::ShowInfoFor(int id) {
    // Keeps the signed ID for TrackHover's comparison. Opening or removing an overlay sets it back
    // to 0, so the next move looks again.
    hoverID = id;
    if (infoView) infoView->Hide();
    const ImageDescription picture = HoverPicture(id, GetLevel() == 0);
    if (infoView) {
        infoView->SetView(picture.view);
        infoView->SetLoop(picture.loop);
        infoView->SetCel(picture.cel);
        infoView->Show();
    }
    // Turns a drop list's negated ID back into its menu item.
    const int item = std::abs(id);
    zebMenuItemInfo record{};
    if (!GetMenuItemInfo(item, &record) || !record.text) {
        // No description of this item: an older one would mislabel it.
        if (infoText) infoText->Hide();
        return;
    }
    // The description's string key is the item's own text key with a suffix: SID_X becomes
    // SID_X_INFO.
    const std::string key = std::string(record.text) + "_INFO";
    DebugString("Hover over %s (%d)\n", key.c_str(), item);
    if (infoText) {
        infoText->SetText(GSS(key.c_str()));
        infoText->Show();
    }
}

// Call it after the selection has changed. It leaves both displays hidden, and the next hover
// shows them. On the main page the picture stands at y 145 and the text at 145 + 153 = 298.
void MainNavigation::updateInfoDisplaysForTabChange() {
    if (!infoView || !infoText) return;
    const int level = GetLevel();
    infoView->Hide();
    infoText->Hide();
    if (level <= 0) {
        infoView->Posn(26, 145);
        infoText->SetWidth(200);
        infoText->SetHeight(100);
        infoText->Posn(infoView->GetX(), infoView->GetY() + 153);
    } else {
        infoView->Posn(305 + levelOffset(level), 232);
        infoText->SetWidth(293);
        infoText->SetHeight(100);
        infoText->Posn(infoView->GetX(), infoView->GetY() + kOverlayTextBelowPicture);
    }
}
