// The room's side of menus: its menu list keyed by menu ID, the menu bar of
// buttons on the main plane, and the room-wide operations on menu entries.

#include "engine/controls/zebMenu.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "platform/base/DebugLog.h"

namespace {

// The left view, the right view and the buttons take three consecutive priorities in that order.
// Buttons added later by AddMenuButton use the same value, so they rank with those CreateMenuBar
// made.
constexpr int kMenuBarPriority = 10002;
constexpr int kMenuBarRightViewPriority = 10001;
constexpr int kMenuBarLeftViewPriority = 10000;

}  // namespace

// A view of 0 tells CreateMenuBar to add nothing on that side. Either pointer may be null.
void zebRoom::GetBasicMenuBarViews(int* left, int* right) {
    if (left) *left = 0;
    if (right) *right = 0;
}

// Handling an event may delete the button and change the bar, so the watch is checked before the
// loop goes on with its index. The result is true whether or not a button used the event.
bool zebRoom::GiveEventToButtonBar(zebEvent& event) {
    for (int i = 0; i < menuBar_.Size(); ++i) {
        auto* button = static_cast<zebMenuButton*>(menuBar_.At(i));
        zebWatch alive(button->Lifetime());
        button->HandleEvent(event);
        if (!alive.Alive()) break;
    }
    return true;
}

zebMenuButton* zebRoom::GetMenuBarButton(int index) const { return static_cast<zebMenuButton*>(menuBar_.At(index)); }

zebMenu* zebRoom::GetMenu(int menuID) {
    for (int i = 0; i < menus_.Size(); ++i) {
        auto* menu = static_cast<zebMenu*>(menus_.At(i));
        if (menu->GetMenuID() == menuID) return menu;
    }
    return nullptr;
}

// A menu that already has this style and modality is kept with its current entries; one that
// differs in either is deleted and built anew. A false result is the shell's answer only: the new
// menu stays in the list.
bool zebRoom::AddMenu(int menuID, int style, bool modal) {
    if (zebMenu* existing = GetMenu(menuID)) {
        if (existing->GetStyle() == style && existing->IsModal() == modal) return true;
        DeleteMenu(menuID);
    }
    auto* menu = new zebMenu(style, modal, ZEBMainPlane());
    menu->Init(menuID);
    // The menu joins the list before the room and the shell are told, so both can find it and its
    // entries by ID. Stray dividers go last, because either of them may have changed the entries.
    menus_.AddToBack(menu);
    MenuCreated(menu, menuID);
    const bool made = ZEBshell ? ZEBshell->MenuCreated(menu, menuID) : true;
    menu->DropStrayDividers();
    return made;
}

// An existing menu is reused whatever its style, and without a `parent` argument it keeps the
// parent it had. A new menu is modal and stays in the room's list after it is hidden. Posn comes
// before Show, which may still push the menu left from the given point.
zebMenu* zebRoom::ShowMenu(int menuID, int x, int y, zebMenuPointType pointType, zebMenu* parent, int style) {
    zebMenu* menu = GetMenu(menuID);
    if (menu) {
        if (parent) menu->SetParentMenu(parent);
    } else {
        menu = new zebMenu(style, true, ZEBMainPlane());
        menu->SetParentMenu(parent);
        menu->Init(menuID);
        menus_.AddToBack(menu);
        MenuCreated(menu, menuID);
        if (ZEBshell) ZEBshell->MenuCreated(menu, menuID);
        menu->DropStrayDividers();
    }
    menu->Posn(x, y, pointType);
    menu->Show();
    return menu;
}

void zebRoom::HideMenu(int menuID) {
    if (zebMenu* menu = GetMenu(menuID)) menu->Hide();
}

void zebRoom::HideAllMenus() {
    for (int i = 0; i < menus_.Size(); ++i) static_cast<zebMenu*>(menus_.At(i))->Hide();
}

bool zebRoom::IsMenuShown(int menuID) {
    zebMenu* menu = GetMenu(menuID);
    return menu && menu->IsNotHidden();
}

void zebRoom::HideAllSubMenus(int menuID) {
    if (zebMenu* menu = GetMenu(menuID)) menu->HideAllSubMenus();
}

// Taken off the list before it is deleted, so no lookup can meet a dead menu.
void zebRoom::DeleteMenu(int menuID) {
    zebMenu* menu = GetMenu(menuID);
    if (!menu) return;
    menus_.Remove(menu);
    delete menu;
}

void zebRoom::DeleteAllMenus() {
    while (menus_.Size() > 0) {
        zebObject* menu = menus_.At(0);
        menus_.RemoveAt(0);
        delete menu;
    }
}

// Tears down the bar and the menus together. The main plane lists the buttons too, so each one
// leaves both lists before it is deleted.
void zebRoom::DeleteMenu() {
    zebPlane* main = ZEBMainPlane();
    while (menuBar_.Size() > 0) {
        auto* button = static_cast<zebMenuButton*>(menuBar_.At(0));
        menuBar_.RemoveAt(0);
        if (main) main->buttons.Remove(button);
        delete button;
    }
    DeleteAllMenus();
}

zebMenuButton* zebRoom::GetMenuButton(int menuID) {
    for (int i = 0; i < menuBar_.Size(); ++i) {
        auto* button = static_cast<zebMenuButton*>(menuBar_.At(i));
        if (button->GetID() == menuID) return button;
    }
    return nullptr;
}

// Any earlier bar and all menus are deleted first, so this can be called again to rebuild. A room
// without a menu counts as success; a missing description or main plane does not.
bool zebRoom::CreateMenuBar() {
    DeleteMenu();
    if (!RoomHasMenu()) return true;
    int x = 0, y = 0;
    zebMenuButtonInfo* list = nullptr;
    if (!GetBasicMenu(&x, &y, &list) || !list) return false;
    zebPlane* main = ZEBMainPlane();
    if (!main) return false;
    for (zebMenuButtonInfo* info = list; info->menuID != -1; ++info) {
        auto* button = new zebMenuButton(info->menuID, kMenuAbovePoint);
        main->AddButton(button, info->menuID, info->view, x, y, kMenuBarPriority, "", -1, -1, -1, -1, 0);
        // Each width is the step to the next button: starting at x 10 with widths 50 and 60, the
        // buttons stand at 10 and 60, and a third would stand at 120.
        x += info->width;
        menuBar_.AddToBack(button);
        // Menus are built now rather than on first opening, so their entries can be enabled,
        // checked or swapped while still hidden.
        AddMenu(info->menuID, kMenuStyleBar, true);
    }
    int left = 0, right = 0;
    GetBasicMenuBarViews(&left, &right);
    if (left) main->AddView(nullptr, -1, left, 0, 0, kMenuBarLeftViewPriority, 0, 255, false);
    if (right) main->AddView(nullptr, -1, right, 0, 0, kMenuBarRightViewPriority, 0, 255, false);
    MenuBarCreated();
    if (ZEBshell) ZEBshell->MenuBarCreated();
    return true;
}

// `where` picks the place: -1 is the front, -2 the end, an ID from 0 up means just after that
// button, and any other negative means just before the button with the negated ID. So -5 inserts
// before button 5, while IDs 1 and 2 cannot be named that way. An unknown anchor fails before
// anything is made.
bool zebRoom::AddMenuButton(int menuID, int xStep, int where) {
    int insertAt = -1;
    if (where == -1) {
        insertAt = 0;
    } else if (where == -2) {
        insertAt = menuBar_.Size();
    } else {
        zebMenuButton* anchor = GetMenuButton(where >= 0 ? where : -where);
        if (!anchor) return false;
        insertAt = menuBar_.IndexOf(anchor) + (where >= 0 ? 1 : 0);
    }
    zebMenuButtonInfo* info = nullptr;
    if (!GetMenuButtonInfo(menuID, &info) || !info) {
        OSAssertNamed("false");
        return false;
    }
    zebPlane* main = ZEBMainPlane();
    if (!main) return false;
    auto* button = new zebMenuButton(info->menuID, kMenuAbovePoint);
    main->AddButton(button, info->menuID, info->view, 0, 0, kMenuBarPriority, "", -1, -1, -1, -1, 0);
    if (insertAt >= menuBar_.Size()) {
        if (menuBar_.Size() > 0) {
            auto* last = static_cast<zebMenuButton*>(menuBar_.At(menuBar_.Size() - 1));
            button->Posn(last->GetX() + xStep, last->GetY());
        } else {
            // An empty bar starts where the room's bar would.
            int x = 0, y = 0;
            zebMenuButtonInfo* list = nullptr;
            if (GetBasicMenu(&x, &y, &list)) button->Posn(x, y);
        }
        menuBar_.AddToBack(button);
    } else {
        menuBar_.Insert(insertAt, button);
        // The buttons from the new one on each take the next one's place;
        // the last moves one step right.
        const int count = menuBar_.Size();
        // Runs from left to right because each button reads its neighbour's place before that
        // neighbour moves. With buttons at 10, 60 and 110 and a new one inserted at index 1, the
        // new one takes 60, the next 110, and the last moves by a step of 50 to 160.
        for (int i = insertAt; i < count - 1; ++i) {
            auto* next = static_cast<zebMenuButton*>(menuBar_.At(i + 1));
            static_cast<zebMenuButton*>(menuBar_.At(i))->Posn(next->GetX(), next->GetY());
        }
        auto* last = static_cast<zebMenuButton*>(menuBar_.At(count - 1));
        last->Posn(last->GetX() + xStep, last->GetY());
    }
    AddMenu(info->menuID, kMenuStyleBar, true);
    return true;
}

// The gap is measured to the next button before the removed one is deleted, and every later button
// moves back by it: with buttons at 10, 60 and 120, removing the middle one brings the last to 60.
// Removing the last button moves nothing. The button's menu stays in the room's list.
bool zebRoom::RemoveMenuButton(int menuID) {
    zebMenuButton* button = GetMenuButton(menuID);
    if (!button) return false;
    const int index = menuBar_.IndexOf(button);
    int dx = 0, dy = 0;
    if (auto* next = static_cast<zebMenuButton*>(menuBar_.At(index + 1))) {
        dx = next->GetX() - button->GetX();
        dy = next->GetY() - button->GetY();
    }
    menuBar_.Remove(button);
    if (zebPlane* main = ZEBMainPlane())
        main->DeleteButton(button, -1);
    else
        delete button;
    for (int i = index; i < menuBar_.Size(); ++i) {
        auto* later = static_cast<zebMenuButton*>(menuBar_.At(i));
        later->Posn(later->GetX() - dx, later->GetY() - dy);
    }
    return true;
}

void zebRoom::HideMenuBar() {
    for (int i = 0; i < menuBar_.Size(); ++i) static_cast<zebMenuButton*>(menuBar_.At(i))->Hide();
}

void zebRoom::ShowMenuBar() {
    for (int i = 0; i < menuBar_.Size(); ++i) static_cast<zebMenuButton*>(menuBar_.At(i))->Show();
}

// Counts matches from 0 across all menus in list order. `seen` advances only when the ID matches,
// so n = 1 passes over the first match and returns the second.
zebMenuItem* zebRoom::GetMenuItem(int itemID, int n) {
    int seen = 0;
    for (int m = 0; m < menus_.Size(); ++m) {
        auto* menu = static_cast<zebMenu*>(menus_.At(m));
        // The ID first: a machine's room looks items up at every step of a
        // hand, and the cast of every item of every menu dominated it.
        for (int i = 0; i < menu->GetNumItemsInMenu(); ++i)
            if (menu->GetMenuItemIDByIndex(i) == itemID && seen++ == n) return menu->GetMenuItemByIndex(i);
    }
    return nullptr;
}

void zebRoom::SwapInMenuItem(int newID, int oldID) {
    zebMenuItem* item = GetMenuItem(oldID, 0);
    if (item && item->GetMenu()) item->GetMenu()->SwapMenuItemIn(newID, oldID);
}

// The same ID may occur in several menus, so the search is repeated with a rising n until no entry
// is left.
void zebRoom::RoomEnableMenuItem(int itemID, bool enable) {
    for (int n = 0;; ++n) {
        zebMenuItem* item = GetMenuItem(itemID, n);
        if (!item) break;
        item->EnableDisable(enable);
    }
}

bool zebRoom::RoomIsMenuItemEnabled(int itemID) {
    zebMenuItem* item = GetMenuItem(itemID, 0);
    return item && item->IsEnabled();
}

// Only the first entry with this ID is changed, unlike RoomEnableMenuItem, which reaches them all.
void zebRoom::CheckMenuItemOn(int itemID) {
    if (zebMenuItem* item = GetMenuItem(itemID, 0)) item->CheckOn();
}

void zebRoom::CheckMenuItemOff(int itemID) {
    if (zebMenuItem* item = GetMenuItem(itemID, 0)) item->CheckOff();
}

void zebRoom::UnCheckAllMenuItems(int menuID) {
    zebMenu* menu = GetMenu(menuID);
    if (!menu) return;
    for (int i = 0; i < menu->GetNumItemsInMenu(); ++i) menu->GetMenuItemByIndex(i)->CheckOff();
}

// A press on a bar button is left to that button: hiding its open menu here would make the click
// open it again instead of closing it. A press inside a menu must also keep the menus open, so
// that an entry can be chosen.
void zebRoom::HideMenusForMouseDown(int windowX, int windowY, zebPlane* target) {
    for (int i = 0; i < menuBar_.Size(); ++i)
        if (static_cast<zebMenuButton*>(menuBar_.At(i))->OnMeXY(windowX, windowY)) return;
    for (int i = 0; i < menus_.Size(); ++i)
        if (menus_.At(i) == target) return;
    HideAllMenus();
}
