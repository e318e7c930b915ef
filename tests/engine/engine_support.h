#pragma once
// What the engine tests run on: an application whose windows are headless,
// a fake clock the tests move tick by tick, a small product shell and room
// doing what the shell and casino layers will do for the engine, and a
// driver that feeds input through the engine's entry points.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/controls/zebMenu.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "platform/base/Clock.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/app/WindowInput.h"
#include "support/test_application.h"

class FrameBuffer;
class zebPlane;

// Windows stay in memory; the tick clock is the application timer.
class EngineTestApplication : public TestApplication {
public:
    EngineTestApplication();
    VWindow* NewWindow() override { return new HeadlessWindow; }
};

// A message box that answers at once with a preset button.
class AnsweringMessageBox : public zebMessageBox {
public:
    explicit AnsweringMessageBox(int answer, std::vector<std::string>* shown) : answer_(answer), shown_(shown) {}
    int Show(const char* title, char* text, unsigned int flags, int view) override;

private:
    int answer_;
    std::vector<std::string>* shown_;
};

// A room of the tests: records its passes and the clicks its planes report.
class TestRoom : public zebRoom {
public:
    explicit TestRoom(std::vector<std::string>* log = nullptr) : log_(log) {}
    ~TestRoom() override;

    void Init() override;
    void Doit() override;
    void ModalDoit() override;
    void DoClick(int id) override {
        clicks.push_back(id);
        reports.push_back("click " + std::to_string(id));
    }
    void SelectedStateChanged(int id) override { reports.push_back("selected " + std::to_string(id)); }
    void SelectionChanged(int id) override { reports.push_back("selection " + std::to_string(id)); }
    void HandleMenuItemSelection(int item, int menu) override {
        reports.push_back("menu " + std::to_string(item) + " " + std::to_string(menu));
    }
    bool IsMenuItemEnabled(int item, bool enabled) override { return disabledItems.count(item) ? false : enabled; }
    bool MenuCreated(zebMenu* menu, int id) override {
        if (menuCreated) menuCreated(menu, id);
        return true;
    }
    // Menus from the tables below.
    bool RoomHasMenu() override { return !menuBar.empty(); }
    bool GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) override;
    bool GetMenuButtonInfo(int menuID, zebMenuButtonInfo** info) override;
    bool GetMenuInfo(int menuID, zebMenuInfo* info) override;
    bool GetMenuItemInfo(int itemID, zebMenuItemInfo* info) override;
    // A menu holding these entries (up to 99).
    void DescribeMenu(int menuID, const std::vector<int>& items);
    void DescribeItem(int itemID, const char* text, int subMenu = -1, char hotkey = 0) {
        menuItems[itemID] = zebMenuItemInfo{itemID, text, subMenu, hotkey};
    }
    zebMessageBox* GetNewMessageBox() override;

    std::function<void(TestRoom&)> build;  // runs at the end of Init
    std::function<void(zebMenu*, int)> menuCreated;  // the room's changes to a menu it has just made
    std::vector<int> clicks;
    std::vector<std::string> reports;  // the plane reports that reach the room, in order
    int doits = 0;
    int modalDoits = 0;
    int messageBoxAnswer = zebMessageBox::kNo;
    std::vector<std::string> messageBoxes;
    std::string name = "room";
    std::vector<zebMenuButtonInfo> menuBar;  // bar buttons; the bar starts at menuBarX, menuBarY
    std::vector<zebMenuButtonInfo> extraBarButtons;  // records for AddMenuButton
    int menuBarX = 0;
    int menuBarY = 460;
    std::map<int, zebMenuInfo> menus;
    std::map<int, zebMenuItemInfo> menuItems;
    std::set<int> disabledItems;

private:
    std::vector<std::string>* log_;
};

// The product shell of the tests: room numbers map to factories; 1100 ends
// the shell; the first room is queued by Init.
class TestShell : public zebShell {
public:
    static constexpr int kMainScreenRoom = 1000;

    TestShell();
    ~TestShell() override;

    void Init() override;
    void LoadTheRoom(int room) override;
    const char* GetConfirmQuitFormat() override { return "Quit %s?"; }
    // Menu looks: candidate item views by style, fonts, arrow and check mark.
    int GetMenuItemView(int style, int index) override;
    int GetNormalMenuFont() override { return normalMenuFont; }
    int GetHighlightMenuFont() override { return highlightMenuFont; }
    int GetDisabledMenuFont() override { return disabledMenuFont; }
    int GetSubMenuArrowView() override { return subMenuArrowView; }
    int GetMenuCheckmarkView() override { return checkmarkView; }
    const char* GetHotKeyString(int key) override;
    const char* GetQuittingString() override { return "Quitting"; }

    // Makes the room for a number; rooms without a factory are plain TestRooms.
    std::map<int, std::function<zebRoom*()>> factories;
    std::vector<std::string> log;  // room changes, in order
    int firstRoom = kMainScreenRoom;
    std::map<int, std::vector<int>> menuItemViews;
    int normalMenuFont = 31;
    int highlightMenuFont = 31;
    int disabledMenuFont = 31;
    int subMenuArrowView = 0;
    int checkmarkView = 0;
};

// A child plane of the main plane that records what its controls report
// (and passes on to the room what a plane passes on).
class ReportingPlane : public zebPlane {
public:
    explicit ReportingPlane(int width = 640, int height = 480, bool modal = false);

    void DoClick(int id) override;
    void DoRightClick(int id) override;
    void SelectedStateChanged(int id) override;
    void SelectionChanged(int id) override;
    void SpinBoxNumberChanged(int id) override { Report("spin", id); }
    void SliderMoved(int id) override { Report("moved", id); }
    void SliderChanged(int id) override { Report("changed", id); }
    void EditBoxChanged(int id) override { Report("edit", id); }
    void HandleMenuItemSelection(int item, int id) override {
        reports.push_back("menu " + std::to_string(item) + " " + std::to_string(id));
    }

    std::vector<std::string> reports;

private:
    void Report(const char* what, int id) { reports.push_back(std::string(what) + " " + std::to_string(id)); }
};

// One running engine: application, fake clock, shell. Ticks are set
// explicitly; Run lets the frame limiter's sleeps move the clock.
class EngineHarness {
public:
    // `beforeInit` runs between making the shell and its Init (to give the
    // application an ini file, say).
    explicit EngineHarness(std::function<void(EngineTestApplication&)> beforeInit = nullptr);
    ~EngineHarness();

    // Sets the tick clock to exactly `ticks` (1/60 s).
    void SetTicks(int ticks);
    // The reading last set (the frame limiter's sleeps move the clock on).
    int Ticks() const { return ticks_; }
    // One Doit at the given tick reading.
    void DoitAt(int ticks);
    // `count` Doits, each one tick after the last.
    void RunTicks(int count);
    // Loads a room at once (the shell's first pass does it too).
    TestRoom* EnterRoom(std::function<void(TestRoom&)> build = nullptr);

    HeadlessWindow* Window();
    FrameBuffer* Frame();
    zebPlane* MainPlane();

    // Input through the engine's entry points, in window coordinates.
    void Press(int x, int y, int button = 0, InputModifiers keys = {});
    void Release(int x, int y, int button = 0, InputModifiers keys = {});
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void Move(int x, int y, InputModifiers keys = {});
    void Key(char c, InputModifiers keys = {});

    FakeClock clock{0};
    ScopedClock scopedClock{&clock};
    EngineTestApplication app;
    std::unique_ptr<TestShell> shell;
    std::vector<std::string> debugLog;  // DebugString lines

private:
    int ticks_ = 0;
};

// Sprites built in memory and put in the application's resource cache, so
// views find them by number.
struct TestImage {
    int width = 0;
    int height = 0;
    int x = 0;  // the cel's offset from the view's anchor
    int y = 0;
    std::vector<RGBA> pixels;
};
TestImage SolidImage(int width, int height, RGBA colour, int x = 0, int y = 0);
// loops[l][c] is cel c of loop l.
void AddTestSprite(int number, const std::vector<std::vector<TestImage>>& loops);

// A test pixel of the frame buffer as {r, g, b}.
struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
Pixel PixelAt(FrameBuffer* frame, int x, int y);
