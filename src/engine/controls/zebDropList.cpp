/*
 * Ties a button to a menu that lives in ZEBroom and is looked up by its ID at each use.
 * Construction registers the menu, and a click tells the plane first and then opens or closes it.
 * A choice arrives in SelectItem, which stores it, hides the menu and, when asked, passes the item
 * ID on to the plane. Without a room the button still reports its presses but opens nothing.
 */
#include "engine/controls/zebDropList.h"

#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "platform/base/SysInfo.h"

zebDropListButton::zebDropListButton(int menuID, zebMenuPointType pointType, bool showSelection, int menuStyle)
    : zebMenuButton(menuID, pointType), showSelection_(showSelection), menuStyle_(menuStyle) {
    if (!ZEBroom) return;
    ZEBroom->AddMenu(menuID, menuStyle, true);
    zebMenu* menu = ZEBroom->GetMenu(menuID);
    if (menu && !menu->GetOwner()) menu->SetOwner(this);
}

zebDropListButton::~zebDropListButton() {
    if (ZEBroom) ZEBroom->DeleteMenu(menuID_);
}

zebMenu* zebDropListButton::GetMenu() { return ZEBroom ? ZEBroom->GetMenu(menuID_) : nullptr; }

void zebDropListButton::AddText(const char* text, int normalFont, int pressedFont, int disabledFont,
                                int highlightedFont, int xOffset, int yOffset) {
    zebButton::AddText(text, normalFont, pressedFont, disabledFont, highlightedFont, xOffset, yOffset);
    SetJustOffsets(8, 0);
    SetTextJust(17);
}

void zebDropListButton::DoClick() {
    // The plane's handler may destroy this button, so no member is touched after it until the
    // watch has been asked.
    zebWatch alive(Lifetime());
    if (plane_) plane_->DoClick(id_);
    if (!alive.Alive() || !ZEBroom) return;
    if (ZEBroom->IsMenuShown(menuID_)) {
        ZEBroom->HideMenu(menuID_);
        return;
    }
    SetState(kNormal);
    const int planeX = plane_ ? plane_->GetX() : 0;
    const int planeY = plane_ ? plane_->GetY() : 0;
    const sRECT opaque = GetMaximalOpaqueRect();
    // The place is the sum of plane, button and opaque bottom: a plane at y 100, a button at 20
    // and an opaque bottom of 18 open the menu at 138.
    ZEBroom->ShowMenu(menuID_, planeX + GetX(), planeY + GetY() + opaque.bottom, pointType_, nullptr, menuStyle_);
}

void zebDropListButton::SelectItem(int itemID, bool notify) {
    if (!ZEBroom) return;
    // Choosing the current entry again just closes the menu, with no report. A list that doesn't
    // show its selection reports repeats too.
    if (showSelection_ && itemID == selected_) {
        ZEBroom->HideMenu(menuID_);
        return;
    }
    selected_ = itemID;
    // An ID that no entry carries leaves the label as it was.
    if (showSelection_)
        if (zebMenuItem* item = ZEBroom->GetMenuItem(itemID, 0)) SetText(item->GetText());
    ZEBroom->HideMenu(menuID_);
    if (notify) HandleMenuItemSelection(selected_);
}

void zebDropListButton::HandleMenuItemSelection(int itemID) {
    if (plane_) plane_->HandleMenuItemSelection(itemID, id_);
}

void zebDropListButton::SelectItemByIndex(int index, bool notify) {
    // -1 could also be an entry's own ID, so the entry itself is tested below, not this value.
    const int id = GetItemByIndex(index);
    zebMenu* menu = GetMenu();
    // A position outside the menu selects nothing.
    if (menu && menu->GetMenuItemByIndex(index)) SelectItem(id, notify);
}

int zebDropListButton::GetSelectedItemIndex() {
    zebMenu* menu = GetMenu();
    if (!menu) return -1;
    for (int i = 0; i < menu->GetNumItemsInMenu(); ++i)
        if (menu->GetMenuItemByIndex(i)->GetID() == selected_) return i;
    return -1;
}

int zebDropListButton::GetItemByIndex(int index) {
    zebMenu* menu = GetMenu();
    zebMenuItem* item = menu ? menu->GetMenuItemByIndex(index) : nullptr;
    return item ? item->GetID() : -1;
}

void zebRolloverDropListButton::SetSounds(int click, int rollover, int alternate) {
    clickSound_ = click;
    rolloverSound_ = rollover;
    alternateRolloverSound_ = alternate;
}

void zebRolloverDropListButton::SetState(int state) {
    int sound = 0;
    // Both tests need the old state_, so they come before the base call that changes it. A sound
    // of 0 means silence.
    if (state_ == kHighlighted && state == kPressed) sound = clickSound_;
    if (state_ == kNormal && state == kHighlighted) sound = sysInfo.easterMode ? alternateRolloverSound_ : rolloverSound_;
    if (sound != 0 && ZEBshell) ZEBshell->PlayASound(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
    zebRolloverButton::SetState(state);
}
