#pragma once
// Menus: a modal plane showing a column of entries (one rollover button
// each) between a top and a bottom cap. The current room owns every menu
// and describes them through records (zebMenuInfo, zebMenuItemInfo). A
// menu opens from a menu-bar button, from a drop-list button, or as the
// submenu of an entry after the pointer has rested on it for 30 ticks. A
// chosen entry is reported to the room, or to the drop-list button that
// owns the menu.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"

class zebMenu;

// A room's description of one entry. Lists of them end with item ID -1.
struct zebMenuItemInfo {
    static constexpr int kEnd = -1;
    static constexpr int kDivider = -2;

    int32_t itemID;
    const char* text;   // string ID of the label
    int32_t subMenuID;  // -1: none
    char hotkey;        // 0: none; only described on the right of the entry
};

// A room's description of one menu: its entries up to the first -1.
struct zebMenuInfo {
    static constexpr int kMaxItems = 100;

    int32_t menuID;
    int32_t itemIDs[kMaxItems];
};

// One menu-bar button; lists of them end with menu ID -1.
struct zebMenuButtonInfo {
    int32_t menuID;
    int32_t view;
    int32_t width;  // the step to the next button
};

// Where a menu goes relative to the point it is given.
enum zebMenuPointType : int32_t {
    kMenuAbovePoint = 1,  // its bottom edge at the point
    kMenuBelowPoint = 2,  // its top edge at the point
    kMenuPlaced = 4,      // as 2; used when a menu moves itself
};

// Menu styles: menu-bar menus and submenus, and drop-list menus whose
// choice goes to their owning button; any other style reports to the room.
enum zebMenuStyle : int32_t { kMenuStyleBar = 0, kMenuStyleDropList = 1 };

// The cels of a menu's item view beyond the four button states.
enum zebMenuCel : int32_t { kMenuTopCap = 4, kMenuBottomCap = 5, kMenuDivider = 6, kMenuPushedTopCap = 7 };

class zebMenuButton : public zebRolloverButton {
public:
    zebMenuButton(int menuID, zebMenuPointType pointType);

    // Opens its menu (closing the others), or closes it when it is open.
    void DoClick() override;
    virtual void SelectItem(int, bool) {}
    virtual void HandleMenuItemSelection(int) {}

    int GetMenuID() const { return menuID_; }
    zebMenuPointType GetPointType() const { return pointType_; }
    int GetScreenX();
    int GetScreenY();

protected:
    zebMenuPointType pointType_;
    int32_t menuID_;
};

class zebMenuItem : public zebRolloverButton {
public:
    zebMenuItem(int itemID, zebMenu* menu);
    ~zebMenuItem() override;

    void HandleMouseMove(zebEvent& event) override;
    void Hide() override;
    void Show() override;
    void DoClick() override;
    void Enable() override;
    void Disable() override;
    void UpdateCel() override;

    void CheckOn();
    void CheckOff();
    void CheckInverse();
    bool IsChecked() const { return checkmark_.Get() != nullptr; }
    void SetHotkeyDescription(const char* text);
    void ShowSubMenu();
    void HideSubMenu();
    // False when the point is on any entry or cap of this entry's menu.
    bool EventIsNotOnAnotherOfMyOwnersItems(zebEvent& event);
    int GetScreenX();
    int GetScreenY();

    bool IsDivider() const { return itemID_ == zebMenuItemInfo::kDivider; }
    int GetItemID() const { return itemID_; }
    int GetSubMenuID() const { return subMenuID_; }
    void SetSubMenuID(int id) { subMenuID_ = id; }
    zebMenu* GetMenu() const { return menu_; }
    zebView* GetArrow() const { return arrow_.Get(); }
    zebView* GetCheckmark() const { return checkmark_.Get(); }
    zebText* GetHotkeyText() const { return hotkeyText_.Get(); }
    // A submenu arrow made in the menu's plane (placed when shown).
    void MakeArrow();
    void DeleteArrow() { arrow_.Destroy(); }

private:
    void SetDecorationCels(int cel);
    void FollowLabelFont();

    int32_t itemID_;
    int32_t subMenuID_ = -1;
    zebMenu* menu_;
    zebOwnedPart<zebView> arrow_;
    zebOwnedPart<zebView> checkmark_;
    zebOwnedPart<zebText> hotkeyText_;
};

// Opens an entry's submenu once the pointer has rested on it for 30 ticks.
class zebMenuDelayScript : public zebScript {
public:
    static constexpr int kDelayTicks = 30;

    explicit zebMenuDelayScript(zebMenuItem* item, zebScript* caller = nullptr) : zebScript(caller), item_(item) {}
    void HandleStateChange() override;

private:
    zebMenuItem* item_;
};

class zebMenu : public zebPlane {
public:
    // The menu's contents sit this far into its plane.
    static constexpr int kOffsetX = 0;
    static constexpr int kOffsetY = 20;

    zebMenu(int style, bool modal, zebPlane* parent);
    ~zebMenu() override;

    void HandleEvent(zebEvent& event) override;
    // The parent menu's Doit first.
    void Doit() override;
    bool ShouldUnhiliteParentPlaneButtons() override { return false; }

    // Builds the entries from the room's description of the menu.
    void Init(int menuID);
    bool AddMenuItem(zebMenuItemInfo* info, int view, int position, bool withSubMenus);
    bool AddMenuItem(int itemID, int view, int position, bool withSubMenus);
    bool AddMenuItems(zebMenuItemInfo* infos, int view, int position, bool withSubMenus);
    // The n-th entry with that ID counted from 0 (below 1: the first).
    bool RemoveMenuItem(int itemID, int n);
    // Takes out the dividers the room's changes left with nothing to divide:
    // those at either end and the second of two in a row.
    void DropStrayDividers();
    void SwapMenuItemIn(int newID, int oldID);
    zebMenuItem* GetMenuItem(int itemID);
    int GetNumItemsInMenu() const { return buttons.Size(); }
    zebMenuItem* GetMenuItemByIndex(int index) const;
    // The ID of the item at `index`, without the cast to a menu item.
    int GetMenuItemIDByIndex(int index) const;
    void SetOwner(zebMenuButton* owner);
    zebMenuButton* GetOwner() const;
    // An entry's text as shown: the keyboard marker "&" taken out, "&&"
    // read as one "&".
    static std::string StripMnemonic(const char* text);
    // Key 0: ""; codes up to 47: the shell's text; else the character.
    static char* GetHotkeyDescription(char key, char* out, size_t size);
    template <size_t N>
    static char* GetHotkeyDescription(char key, char (&out)[N]) {
        return GetHotkeyDescription(key, out, N);
    }
    // Label and hotkey text in the normal menu font, plus room for the check
    // mark and the submenu arrow whether the entry has them or not.
    int GetWidthNeededForMenuItem(const char* text, const char* hotkeyText);
    int GetWidthNeededForMenuItem(const zebMenuItemInfo& info);
    // The first candidate view at least 10 pixels wider than the widest
    // entry, else the last candidate; 0 without candidates.
    int GetBestFitViewForMenuItems();
    void ReCalculateMenuSize();
    // Width and height of the contents (not of the plane).
    int GetWidth();
    int GetHeight();
    void Posn(int x, int y, zebMenuPointType pointType);
    // Pushed left to stay on the main plane, then shown with its entries.
    void Show();
    void Hide();
    void HideAllSubMenus();
    void MaintainMenuItemHighlightingCorrectness();
    // Escape: closes a bar menu with every menu open, a drop list alone.
    void CloseOnEscape();

    int GetStyle() const { return style_; }
    int GetMenuID() const { return info_.menuID; }
    const zebMenuInfo& GetInfo() const { return info_; }
    int GetOpenSubMenuItem() const { return openSubMenuItem_; }
    void SetOpenSubMenuItem(int id) { openSubMenuItem_ = id; }
    zebMenu* GetParentMenu() const;
    void SetParentMenu(zebMenu* parent);
    zebView* GetTopCap() { return GetView(0); }
    zebView* GetBottomCap() { return GetView(1); }

private:
    int32_t style_;
    int32_t openSubMenuItem_ = -1;
    zebMenu* parentMenu_ = nullptr;
    std::unique_ptr<zebWatch> parentWatch_;  // a parent deleted first is forgotten
    zebMenuButton* owner_ = nullptr;
    std::unique_ptr<zebWatch> ownerWatch_;
    zebMenuInfo info_;
};
