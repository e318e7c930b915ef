#pragma once
// The current scene. Exactly one room exists between room switches
// (ZEBroom). It owns its room script, runs the per-pass Doit of that script
// and of every plane, routes input to the modal, captured or underlying
// planes, and creates the debug texts the ini file switches on. The planes
// belong to the shell; the room's destructor deletes them.

#include <cstdint>

#include "engine/core/zebObject.h"

class zebEvent;
class zebMenu;
class zebMenuButton;
class zebMenuItem;
class zebMessageBox;
class zebPlane;
class zebScript;
class zebText;
struct zebMenuButtonInfo;
struct zebMenuInfo;
struct zebMenuItemInfo;
enum zebMenuPointType : int32_t;

class zebRoom : public zebObject {
public:
    static constexpr int kDebugTextPriority = 9999;

    zebRoom();
    ~zebRoom() override;
    zebRoom(const zebRoom&) = delete;
    zebRoom& operator=(const zebRoom&) = delete;

    // Subclasses call this first, then build their scene.
    virtual void Init();
    virtual void HandleEvent(zebEvent& event);
    // The room script, then every plane.
    virtual void Doit();
    // Runs instead of Doit while a modal plane is up.
    virtual void ModalDoit() {}
    virtual void DoClick(int) {}
    virtual void DoRightClick(int) {}
    virtual void SelectedStateChanged(int) {}
    virtual void SelectionChanged(int) {}
    // A chosen menu command; menu -1 means the platform's own menu.
    virtual void HandleMenuItemSelection(int, int) {}
    virtual bool IsMenuItemEnabled(int, bool enabled) { return enabled; }
    // The message box of ZEBMessageBox: the product room makes it (the
    // caller owns it until ReleaseMessageBox). Null here: no box.
    virtual zebMessageBox* GetNewMessageBox() { return nullptr; }
    virtual bool ReleaseMessageBox(zebMessageBox* box);

    // ---- the menu bar and menus (zebMenuBar.cpp) ----
    // Builds the bar from GetBasicMenu (after deleting any old bar and menus).
    virtual bool CreateMenuBar();
    virtual bool RoomHasMenu() { return false; }
    virtual bool MenuBarCreated() { return true; }
    virtual bool MenuCreated(zebMenu*, int) { return true; }
    // The bar's start and its button records (ended by menu ID -1).
    virtual bool GetBasicMenu(int*, int*, zebMenuButtonInfo**) { return false; }
    // Views at the bar's left and right ends; 0 for none.
    virtual void GetBasicMenuBarViews(int* left, int* right);
    // The record of one more bar button (AddMenuButton).
    virtual bool GetMenuButtonInfo(int, zebMenuButtonInfo**) { return false; }
    virtual bool GiveEventToButtonBar(zebEvent& event);
    virtual bool GetMenuInfo(int, zebMenuInfo*) { return false; }
    virtual bool GetMenuItemInfo(int, zebMenuItemInfo*) { return false; }

    zebMenu* GetMenu(int menuID);
    // Makes the menu (hidden) unless one of that ID, style and modality exists.
    bool AddMenu(int menuID, int style, bool modal);
    zebMenu* ShowMenu(int menuID, int x, int y, zebMenuPointType pointType, zebMenu* parent, int style);
    void HideMenu(int menuID);
    void HideAllMenus();
    bool IsMenuShown(int menuID);
    void HideAllSubMenus(int menuID);
    void DeleteMenu(int menuID);
    // Every bar button and every menu.
    void DeleteMenu();
    zebMenuButton* GetMenuButton(int menuID);
    // where: -1 first, -2 last, n after bar button n, -n before it.
    bool AddMenuButton(int menuID, int xStep, int where);
    bool RemoveMenuButton(int menuID);
    void HideMenuBar();
    void ShowMenuBar();
    // The n-th (from 0) entry with that ID across the menus.
    zebMenuItem* GetMenuItem(int itemID, int n);
    void SwapInMenuItem(int newID, int oldID);
    void RoomEnableMenuItem(int itemID, bool enable);
    void RoomDisableMenuItem(int itemID) { RoomEnableMenuItem(itemID, false); }
    bool RoomIsMenuItemEnabled(int itemID);
    void CheckMenuItemOn(int itemID);
    void CheckMenuItemOff(int itemID);
    void UnCheckAllMenuItems(int menuID);
    int GetNumMenus() const { return menus_.Size(); }
    int GetNumMenuBarButtons() const { return menuBar_.Size(); }
    zebMenuButton* GetMenuBarButton(int index) const;

    void SetScript(zebScript* script);
    zebScript* GetScript() const { return script_; }
    int GetBackgroundView() const { return backgroundView_; }
    void SetBackgroundView(int view);
    void SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b);

protected:
    // A mouse down that is on no bar button and aims at no menu closes the menus.
    void HideMenusForMouseDown(int windowX, int windowY, zebPlane* target);
    // The menus go first when the room does, before the planes.
    void DeleteAllMenus();

    zebScript* script_ = nullptr;
    zebList menus_;
    zebList menuBar_;  // the bar's buttons, left to right (features of the main plane)
    int32_t backgroundView_ = 0;
};

// The current room, else null.
extern zebRoom* ZEBroom;

// Debug texts of the current room (null unless the ini switches them on).
extern zebText* frameRate;
extern zebText* buildVersion;
extern zebText* mousePositionScreen;
extern zebText* mousePositionClient;
extern zebText* mousePositionDialog;
