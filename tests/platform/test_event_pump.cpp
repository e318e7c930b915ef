// The window's event pump: each queued entry becomes the right engine call
// (or platform action), keys through the key table, modifiers as the entry
// had them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/app/WindowInput.h"
#include "test_thread_support.h"

namespace {

// Shared log of the engine calls, one line per call in the order they happen. Pump() empties it
// before each run.
std::vector<std::string> calls;

void RecordMove(int x, int y) { calls.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
// The modifier functions are asked during the call itself, so the recorded line proves that the
// pump set them before it called the engine, not afterwards.
void RecordMouse(VWindow* w, int x, int y, int button, bool down) {
    calls.push_back(std::string(down ? "press " : "release ") + std::to_string(button) + " " + std::to_string(x) +
                    "," + std::to_string(y) + (w == gWind ? "" : " (other window)") +
                    (ControlKeyDown() ? " ctrl" : "") + (ShiftKeyDown() ? " shift" : "") +
                    (MenuKeyDown() ? " cmd" : ""));
}
void RecordKey(VWindow*, char c, bool down, bool up) {
    // The three kinds are told apart by two flags: down, up, or neither for a press. The code goes
    // through char, which is why high characters are logged as negative numbers.
    calls.push_back(std::string(down ? "down " : up ? "up " : "press ") + std::to_string(static_cast<int>(c)));
}
void RecordQuit() { calls.push_back("quit"); }
void RecordMenu(int item) { calls.push_back("menu " + std::to_string(item)); }

// Gives each test one Window whose engine calls land in the log. Tests fill the shared event queue
// with Queue() and run it with Pump().
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Globals are reset before the display host and the entry points are installed, and the
        // window is created last, when both are in place.
        ResetPlatformGlobals();
        TheGameWindowController().SetDisplayHost(&display);
        EngineEntryPoints entry;
        entry.mouseMove = RecordMove;
        entry.mouse = RecordMouse;
        entry.key = RecordKey;
        entry.quitRequested = RecordQuit;
        entry.menuItemSelection = RecordMenu;
        SetEngineEntryPoints(entry);
        calls.clear();
        window = new Window;
    }
    void TearDown() override {
        delete window;
        ResetPlatformGlobals();
        // The modifiers are global state that a test can leave set, as the Control key test does,
        // so they are cleared for the next one.
        SetCurrentInputModifiers({});
    }
    // For key entries x carries the key and y the typed character.
    void Queue(int type, int x = 0, int y = 0, int modifiers = 0) {
        EventEntry e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = modifiers;
        TheEventQueue().Append(e);
    }
    // Returns a copy of just this run's calls; whatever was logged earlier is thrown away first.
    std::vector<std::string> Pump() {
        calls.clear();
        window->processEvents();
        return calls;
    }

    HeadlessDisplay display;
    Window* window = nullptr;
};

}  // namespace

TEST_F(EventPumpTest, TheWindowTakesOverQuitFullScreenAndHelpAndTheTopLeftOrigin) {
    EXPECT_EQ(gWind, window);
    EXPECT_TRUE(gameHandlesQuitRequests());
    EXPECT_TRUE(gameHandlesFullscreenToggles());
    EXPECT_TRUE(gameHandlesHelpRequests());
    EXPECT_TRUE(MouseOriginInTopLeft());
    Window second;
    EXPECT_EQ(gWind, window);  // the first window stays the pumped one
}

TEST_F(EventPumpTest, PointerEntriesBecomeMovesAndButtonsWithTheirModifiers) {
    EventEntry move;
    move.type = EventEntry::kMouseMoved;
    move.x = 3;
    move.y = 4;
    move.wheelDy = 5;  // rides along, scrolls nothing
    TheEventQueue().Append(move);
    // Button 0 is the left one and 1 the right. The release that follows has no modifiers and must
    // not inherit ctrl from this press.
    Queue(EventEntry::kMouseDown, 10, 20, EventEntry::kModControl);
    Queue(EventEntry::kMouseUp, 11, 21);
    Queue(EventEntry::kRightMouseDown, 12, 22, EventEntry::kModShift | EventEntry::kModCommand);
    Queue(EventEntry::kRightMouseUp, 13, 23);
    EXPECT_EQ(Pump(), (std::vector<std::string>{"move 3,4", "press 0 10,20 ctrl", "release 0 11,21",
                                                 "press 1 12,22 shift cmd", "release 1 13,23"}));
    // The window remembers the last entry it took.
    EXPECT_EQ(window->LastEvent().type, EventEntry::kRightMouseUp);
}

TEST_F(EventPumpTest, AKeyDownIsADownAndAPressAndAKeyUpIsOneUp) {
    Queue(EventEntry::kKeyDown, 'a', 'a');
    // A second down without an up between is what a held key produces, and it is passed on in
    // full.
    Queue(EventEntry::kKeyDown, 'a', 'a');
    Queue(EventEntry::kKeyUp, 'a', 'a');
    EXPECT_EQ(Pump(), (std::vector<std::string>{"down 97", "press 97", "down 97", "press 97", "up 97"}));
}

TEST_F(EventPumpTest, KeysGoThroughTheKeyTable) {
    struct Case {
        int key, typed;
        int code;
        bool dropped = false;
    };
    // Each row gives the key, the typed character and the code the engine should see. Different
    // keys may share a code: the fifth function key is 9 + 4 = 13, the same as Enter, and 127 and
    // forward delete both give 22. For 'x' the typed character decides: 128 arrives as -128, while
    // 129 is dropped.
    const Case cases[] = {
        {keyfield::kUp, 0xF700, 1},      {keyfield::kRight, 0xF703, 4},   {keyfield::kF1, keyfield::kF1, 9},
        {keyfield::kF1 + 4, 0, 13},      {keyfield::kKeypadEnter, 3, 13}, {13, 13, 13},
        {9, 9, 9},                       {127, 127, 22},                  {keyfield::kForwardDelete, 0, 22},
        {'x', 128, -128},                {'x', 129, 0, true},             {keyfield::kShiftKey, keyfield::kShiftKey, 0, true},
    };
    for (const Case& c : cases) {
        // No key-up is queued, so a kept key yields exactly a down and a press.
        Queue(EventEntry::kKeyDown, c.key, c.typed);
        std::vector<std::string> got = Pump();
        if (c.dropped) {
            EXPECT_TRUE(got.empty()) << c.key;
        } else {
            EXPECT_EQ(got, (std::vector<std::string>{"down " + std::to_string(c.code), "press " + std::to_string(c.code)}))
                << c.key;
        }
    }
}

// Ctrl+Enter, the key the Options menu shows for full screen, is the
// full-screen command (down and up), not a key; other Enters stay keys.
TEST_F(EventPumpTest, CtrlEnterIsTheFullScreenCommand) {
    const int ctrl = EventEntry::kModControl;
    // Shift does not stop the command but Command does, and the decision rests on the key, not on
    // the typed character.
    struct Case {
        int key, typed, modifiers;
        std::vector<std::string> calls;
    } cases[] = {
        {keyfield::kReturn, 13, ctrl, {"menu -100"}},
        {keyfield::kKeypadEnter, 3, ctrl, {"menu -100"}},
        {keyfield::kReturn, 13, ctrl | EventEntry::kModShift, {"menu -100"}},
        {keyfield::kReturn, 13, 0, {"down 13", "press 13", "up 13"}},
        {keyfield::kReturn, 13, ctrl | EventEntry::kModCommand, {"down 13", "press 13", "up 13"}},
        {'m', 13, ctrl, {"down 13", "press 13", "up 13"}},  // Ctrl+M types a return but is not the key
    };
    for (const Case& c : cases) {
        // Both halves of the stroke are queued. For the command they give a single menu call, so
        // the release neither repeats it nor reaches the engine as an up without a down.
        Queue(EventEntry::kKeyDown, c.key, c.typed, c.modifiers);
        Queue(EventEntry::kKeyUp, c.key, c.typed, c.modifiers);
        EXPECT_EQ(Pump(), c.calls) << c.key << " with modifiers " << c.modifiers;
    }
}

TEST_F(EventPumpTest, ADroppedModifierKeyStillSetsTheModifiersForWhatFollows) {
    Queue(EventEntry::kKeyDown, keyfield::kControlKey, keyfield::kControlKey, EventEntry::kModControl);
    EXPECT_TRUE(Pump().empty());
    // The key itself produced no call, yet its entry was processed far enough to update the global
    // modifiers.
    EXPECT_TRUE(ControlKeyDown());
    EXPECT_EQ(window->LastEvent().modifiers, EventEntry::kModControl);
}

TEST_F(EventPumpTest, ApplicationEntriesReachTheEngineOrTheWindow) {
    Queue(EventEntry::kQuitRequested);
    // Takes the same route as Ctrl+Enter: menu item -100.
    Queue(EventEntry::kFullscreenToggled);
    // Types 0 and 14 must pass through without an engine call.
    Queue(0);
    Queue(14);
    EXPECT_EQ(Pump(), (std::vector<std::string>{"quit", "menu -100"}));
}

TEST_F(EventPumpTest, WithoutAWindowTheApplicationsPumpIsOnlyASuspensionPoint) {
    Queue(EventEntry::kQuitRequested);
    // The entry is already waiting when the window goes away, and deleting the window also clears
    // gWind.
    delete window;
    window = nullptr;
    EXPECT_EQ(gWind, nullptr);
    calls.clear();
    MainEvent();
    EXPECT_TRUE(calls.empty());
    // With no window the entry stays queued instead of being lost, so the next window can still
    // handle it.
    EXPECT_EQ(TheEventQueue().QueuedCount(), 1u);
    // gWind is null at this point, so this window becomes the pumped one and MainEvent delivers
    // the waiting quit.
    window = new Window;
    MainEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"quit"}));
}
