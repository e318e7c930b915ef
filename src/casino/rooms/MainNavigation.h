#pragma once
// Room 3200000, the casino's main screen. It has no list of games of its
// own: every go-to item of every registry entry becomes a button, in game
// order, and two shell commands (face maker, help) get buttons of their
// own. A family whose menu nests further opens an overlay that slides in
// from the right and may open a deeper one; a hovered button shows a
// picture and a description. Choices go to the room's menu dispatch, where
// the entry that claims them goes to its game.
//
// It is a casino room, but it starts, handles events and fills menus as a
// plain Room: no banks, menu frame, loan item, chips, tutorial, loan
// repayment, credit-card offer or hall-of-fame session here.
//
// Files: MainNavigation.cpp (life and the main page), MainNavigationButtons.cpp
// (one button per item), MainNavigationHover.cpp (picture and description of
// the hovered choice), MainNavigationOverlays.cpp (opening and closing the
// overlays), MainNavigationLayout.* and MainNavigationTables.* (positions and
// fixed data).

#include <cstdint>

#include "casino/rooms/CasinoRoom.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebScript.h"

class MainScreenLayoutManager;
class zebPane;
class zebPaneGroup;
class zebPlane;
class zebText;
class zebView;
struct zebMenuItemInfo;

class MainNavigation : public CasinoRoom {
public:
    MainNavigation() = default;
    ~MainNavigation() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    // 100 nothing, 101 closes the top overlay, a negative ID (a drop list
    // reporting its press) nothing, any other ID opens the overlay of the
    // menu with that ID.
    void DoClick(int id) override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool IsGameRoom() override { return false; }
    // No game is in progress: leaving asks nothing.
    bool PreGame() override { return true; }
    int GetCasinoBackgroundAmbiance() override;
    bool ShowBankOnMenuBar() override { return false; }

    static int levelOffset(int level);
    // Makes one button for `itemID` at the layout's place; a null `info`
    // asks the room for the item's record. Returns the button.
    zebButton* createAButton(int itemID, zebMenuItemInfo* info, MainScreenLayoutManager& layout, int level,
                             zebPane* pane);
    void updateInfoDisplaysForTabChange();
    // Removes the top overlay after its slide-out.
    void hideOverlayDone();

    // The current level: 0 on the main page, L with L overlays open.
    int GetLevel();
    int GetHoverID() const { return hoverID; }
    int GetColourIndex() const { return colourIndex; }
    int GetLoopCount() const { return loopCount; }
    zebView* GetInfoView() const { return infoView; }
    zebText* GetInfoText() const { return infoText; }
    zebPaneGroup* GetPaneGroup();
    // True when the submenu holds an item that opens a submenu of its own.
    bool IsNestedMenu(int submenu);

private:
    void OpenOverlay(int menuID);
    void CloseTopOverlay();
    void TrackHover(zebEvent& event);
    void ShowInfoFor(int id);

    zebPlane* plane = nullptr;
    zebView* infoView = nullptr;
    zebText* infoText = nullptr;
    int32_t hoverID = 0;
    int32_t colourIndex = 0;
    int32_t loopCount = 0;
};

// A button for an item with no submenu: its click is the room's menu
// choice (item = the button's ID, menu 99998), never a click of its plane.
class NavButton : public zebRolloverButton {
public:
    NavButton(int click, int rollover, int alternate) : zebRolloverButton(click, rollover, alternate) {}
    void DoClick() override;
};

// Waits for the cue of an overlay's slide-out, then has the room remove
// the overlay; re-arms itself for the next one.
class NavHideSubscreenScript : public zebScript {
public:
    static constexpr int kWaitTicks = 1000000;
    void HandleStateChange() override;
};
