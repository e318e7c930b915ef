#pragma once
// A drop list: a button that opens a menu below itself; the chosen entry
// becomes its selection (shown on its label when asked) and is reported to
// its plane as HandleMenuItemSelection(item, button id).

#include <cstdint>

#include "engine/controls/zebMenu.h"

class zebDropListButton : public zebMenuButton {
public:
    // Makes the menu (hidden) at once; the first button made for a menu ID
    // owns the menu.
    zebDropListButton(int menuID, zebMenuPointType pointType, bool showSelection, int menuStyle);
    ~zebDropListButton() override;

    // Reports the press, then opens the menu below itself or closes it.
    void DoClick() override;
    void AddText(const char* text, int normalFont, int pressedFont, int disabledFont, int highlightedFont, int xOffset,
                 int yOffset) override;
    void SelectItem(int itemID, bool notify) override;
    void HandleMenuItemSelection(int itemID) override;

    void SelectItemByIndex(int index, bool notify);
    int GetSelectedItemIndex();
    int GetSelectedItem() const { return selected_; }
    // The ID of the menu's entry at that position, or -1.
    int GetItemByIndex(int index);
    zebMenu* GetMenu();

protected:
    int32_t selected_ = -1;
    bool showSelection_;
    int32_t menuStyle_;
};

// A drop list with sounds of its own.
class zebRolloverDropListButton : public zebDropListButton {
public:
    zebRolloverDropListButton(int menuID, zebMenuPointType pointType, bool showSelection, int menuStyle)
        : zebDropListButton(menuID, pointType, showSelection, menuStyle) {}

    void SetState(int state) override;
    void SetSounds(int click, int rollover, int alternate);

private:
    int32_t clickSound_ = 0;
    int32_t rolloverSound_ = 0;
    int32_t alternateRolloverSound_ = 0;
};
