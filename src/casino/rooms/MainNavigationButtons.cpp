// One button per menu item: a plain choice, a drop list of a submenu's
// choices, or, for a submenu that nests further, a button that opens an
// overlay.

#include <algorithm>

#include "casino/rooms/MainNavigation.h"
#include "casino/rooms/MainNavigationLayout.h"
#include "casino/rooms/MainNavigationTables.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"

using namespace mainnav;

// Looks one level down: a single item with a submenu ID of 0 or more makes the menu nested. This
// decides between an overlay button and a drop list. A negative or unknown menu is not nested.
bool MainNavigation::IsNestedMenu(int submenu) {
    if (submenu < 0) return false;
    zebMenuInfo menu{};
    if (!GetMenuInfo(submenu, &menu)) return false;
    for (int i = 0; i < zebMenuInfo::kMaxItems && menu.itemIDs[i] != zebMenuItemInfo::kEnd; ++i) {
        const int item = menu.itemIDs[i];
        if (item == zebMenuItemInfo::kDivider) continue;
        zebMenuItemInfo record{};
        if (GetMenuItemInfo(item, &record) && record.subMenuID >= 0) return true;
    }
    return false;
}

// Settles the item's record, picks one of three button kinds, styles the button, then moves the
// colour and the layout on. Without a plane it returns null but still uses up the place and the
// colour.
zebButton* MainNavigation::createAButton(int itemID, zebMenuItemInfo* info, MainScreenLayoutManager& layout,
                                         int level, zebPane* pane) {
    const sPOINT at = layout.cur();
    zebMenuItemInfo record{itemID, "", -1, 0};
    // The caller's record comes first, then the room's. If neither exists, the item becomes a
    // plain choice with no label text.
    if (info)
        record = *info;
    else if (!GetMenuItemInfo(itemID, &record))
        record = zebMenuItemInfo{itemID, "", -1, 0};
    if (!record.text) record.text = "";

    zebMenuInfo submenu{};
    if (record.subMenuID >= 0 && !GetMenuInfo(record.subMenuID, &submenu)) {
        OSAssertNamed("Goto submenu requested without proper menu definition (see GetGameMenus)");
        // Without a definition there is nothing to list, so the item falls back to a plain choice.
        record.subMenuID = -1;
    }
    const bool nested = IsNestedMenu(record.subMenuID);

    const int colour = colourIndex;
    // Click and rollover sounds advance by two per colour: colour 3 adds 6 to each base.
    const int clickSound = kClickSoundBase + 2 * colour;
    const int rolloverSound = kRolloverSoundBase + 2 * colour;
    // Levels 0, 1 and 2 give 3, 7 and 11. An overlay's pane and header use 4 * level + 2, one less
    // than its buttons.
    const int priority = 4 * level + 3;
    const char* label = GSS(record.text);

    zebButton* button = nullptr;
    if (plane) {
        if (nested) {
            // Its click reaches DoClick(itemID), which opens the overlay of
            // the menu with the same ID.
            button = plane->AddButton(new zebRolloverButton(clickSound, rolloverSound, 0), itemID, kButtonView, at.x,
                                      at.y, priority, label, kButtonFont, -1, -1, -1, 0);
        } else if (record.subMenuID >= 0) {
            auto* list = new zebRolloverDropListButton(record.subMenuID, kMenuBelowPoint, false, 2);
            list->SetSounds(clickSound, rolloverSound, 0);
            // The negated ID tells a drop list from the other buttons: DoClick ignores it, and the
            // hover code takes its absolute value to find the item.
            button = plane->AddDropListButton(list, -itemID, kButtonView, at.x, at.y, priority, record.subMenuID,
                                              false, label, kButtonFont, -1, -1, -1);
        } else {
            button = plane->AddButton(new NavButton(clickSound, rolloverSound, 0), itemID, kButtonView, at.x, at.y,
                                      priority, label, kButtonFont, -1, -1, -1, 0);
        }
    }
    if (button) {
        if (pane) pane->AddToTab(button);
        button->SetTextJust(kLabelJustification);
        button->SetJustOffsets(kLabelOffsetX, kLabelOffsetY);
        button->SetLoop(colour);
        // A deeper page stands further right: its buttons stay clear of the
        // screen's edge.
        int x = button->GetX() + levelOffset(level);
        // Only pages above level 1 are clamped, keeping the button's right edge at least
        // kPageRightMargin from the plane's right edge.
        if (level > 1 && plane) x = std::min(x, plane->GetWidth() - kPageRightMargin - button->GetWidth());
        button->Posn(x, button->GetY());
    }

    // With 4 loops the colours run 0, 1, 2, 3, 0. The index belongs to the room, so an overlay
    // continues where the last page stopped.
    colourIndex = colourIndex + 1 >= loopCount ? 0 : colourIndex + 1;
    layout.next();
    return button;
}
