// The input queue and the view that fills it: coalesced moves that overtake
// everything, clicks, wheel steps, modifier pseudo-keys, the pointer's
// ownership rules and the queue's bound.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/app/EventQueue.h"
#include "platform/app/GameThread.h"
#include "platform/app/InputView.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/PlatformLog.h"

namespace {

// Plays the part of the window system for InputView. Showing and hiding change visible, so later
// questions about the cursor get a consistent answer, and the counters record how often the view
// asked. Tests set active and visible directly to stage a situation.
class FakeInputHost : public InputHost {
public:
    bool GameIsActive() override { return active; }
    bool SystemCursorVisible() override { return visible; }
    void ShowSystemCursor() override {
        ++shows;
        visible = true;
    }
    void HideSystemCursor() override {
        ++hides;
        visible = false;
    }
    void SetArrowCursor() override { ++arrows; }

    bool active = true;
    bool visible = true;
    int shows = 0, hides = 0, arrows = 0;
};

// Connects an InputView to its own queue and the fake host. The view is 640 x 480, so positions
// inside run from 0 to 639 and 0 to 479, with the centre at (320, 240).
class EventQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The origin setting is global; TearDown puts it back to bottom-left so that other tests
        // do not inherit it.
        setMouseOriginInTopLeft(true);
        view.Attach(640, 480);
    }
    void TearDown() override { setMouseOriginInTopLeft(false); }

    // Takes entries until Poll returns 0. Poll's result counts the entry being taken, so the last
    // one still returns 1.
    std::vector<EventEntry> Drain() {
        std::vector<EventEntry> out;
        EventEntry e;
        while (queue.Poll(&e) > 0) out.push_back(e);
        return out;
    }

    EventQueue queue;
    FakeInputHost host;
    // Declared after host and queue because members are built in that order and the view is built
    // from both.
    InputView view{host, queue};
};

// Builds the expected entry for a key: the key goes in x, the typed character in y. The time is
// left at its default, so it matches keys sent at time 0.
EventEntry Key(int type, int modifiers, int key, int typed) {
    EventEntry e;
    e.type = type;
    e.modifiers = modifiers;
    e.x = key;
    e.y = typed;
    return e;
}

}  // namespace

TEST_F(EventQueueTest, MovesCoalesceIntoOneEntryThatCountsAsOneMore) {
    view.UpdateMouse(10, 10, false, 1);
    view.UpdateMouse(20, 20, false, 2);
    view.UpdateMouse(30, 30, false, 3);
    // The pending move is kept apart from the queued entries, so it does not show in this count,
    // though Poll below does include it.
    EXPECT_EQ(queue.QueuedCount(), 0u);
    EventEntry e;
    EXPECT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.type, EventEntry::kMouseMoved);
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 30);
    // The position and the time both come from the latest move.
    EXPECT_EQ(e.time, 3.0f);
    EXPECT_EQ(queue.Poll(&e), 0);
}

TEST_F(EventQueueTest, AMoveOvertakesQueuedKeysAndAClickComesAfterItsMove) {
    view.HandleKey('a', 'a', true, 0, 1);
    view.UpdateMouse(5, 6, false, 2);
    EventEntry e;
    EXPECT_EQ(queue.Poll(&e), 2);  // the key, plus the pending move
    EXPECT_EQ(e.type, EventEntry::kMouseMoved);
    EXPECT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.type, EventEntry::kKeyDown);

    // A click also updates the pending move. Two clicks thus leave two button entries but one
    // move, three in all.
    view.MouseButton(EventEntry::kMouseDown, 100, 200, 3);
    view.MouseButton(EventEntry::kRightMouseUp, 650, -5, 4);  // outside: the true position
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, EventEntry::kMouseMoved);  // one move, at the last position (clamped)
    // The move is clamped, 650 to 639 and -5 to 0, while the button entry keeps the raw numbers.
    EXPECT_EQ(got[0].x, 639);
    EXPECT_EQ(got[0].y, 0);
    EXPECT_EQ(got[1], (EventEntry{EventEntry::kMouseDown, 3, 0, 100, 200, 0, 0}));
    EXPECT_EQ(got[2], (EventEntry{EventEntry::kRightMouseUp, 4, 0, 650, -5, 0, 0}));
}

TEST_F(EventQueueTest, WheelMovementCountsWholeStepsAndKeepsTheFraction) {
    view.UpdateMouse(50, 60, false, 1);
    EventEntry e;
    // Takes the move away, so anything polled later was caused by the wheel.
    queue.Poll(&e);
    view.ScrollWheel(0, 0.4f, 2);
    EXPECT_EQ(queue.Poll(&e), 0);  // not a step yet
    // 0.4 + 0.7 = 1.1 gives one whole step and leaves 0.1, which the later 0.95 raises to 1.05.
    view.ScrollWheel(0, 0.7f, 3);
    ASSERT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.type, EventEntry::kMouseMoved);
    EXPECT_EQ(e.wheelDy, -1);  // top-left origin: wheel up counts negative
    EXPECT_EQ(e.x, 50);        // the position stays where the pointer was
    EXPECT_EQ(e.y, 60);
    view.ScrollWheel(0, 0.95f, 4);  // 0.1 was left over: another step
    ASSERT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.wheelDy, -1);

    setMouseOriginInTopLeft(false);
    // Horizontally 2.5 gives 2 steps. Vertically this call and the next give one step each, now
    // counted positive because the origin has changed.
    view.ScrollWheel(2.5f, 1.0f, 5);
    view.ScrollWheel(0, 1.0f, 6);
    ASSERT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.wheelDx, 2);
    EXPECT_EQ(e.wheelDy, 2);  // steps add up in the one pending move
}

TEST_F(EventQueueTest, ModifierKeysQueueTheirPseudoKeysFirst) {
    // Pressing and then releasing Shift alone gives a down and an up of pseudo-key 133.
    view.FlagsChanged(EventEntry::kModShift, 0);
    view.FlagsChanged(0, 0);
    // No FlagsChanged came first: HandleKey itself notices the new Command bit and queues 136
    // ahead of the key. The release carries the same modifiers and adds nothing.
    view.HandleKey('q', 'q', true, EventEntry::kModCommand, 0);
    view.HandleKey('q', 'q', false, EventEntry::kModCommand, 0);
    // Command goes off while Control and Option come on, so this one call makes three entries,
    // each carrying the new word 2 + 4 = 6.
    view.FlagsChanged(EventEntry::kModControl | EventEntry::kModOption, 0);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], Key(EventEntry::kKeyDown, 1, 133, 133));
    EXPECT_EQ(got[1], Key(EventEntry::kKeyUp, 0, 133, 133));
    EXPECT_EQ(got[2], Key(EventEntry::kKeyDown, 8, 136, 136));  // Command before the key
    EXPECT_EQ(got[3], Key(EventEntry::kKeyDown, 8, 'q', 'q'));
    EXPECT_EQ(got[4], Key(EventEntry::kKeyUp, 8, 'q', 'q'));
    // Command, Control, Shift, Option, each against the old word.
    EXPECT_EQ(got[5], Key(EventEntry::kKeyUp, 6, 136, 136));
    EXPECT_EQ(got[6], Key(EventEntry::kKeyDown, 6, 134, 134));
    EXPECT_EQ(got[7], Key(EventEntry::kKeyDown, 6, 135, 135));
    view.FlagsChanged(6, 6);  // unchanged: nothing
    EXPECT_EQ(queue.QueuedCount(), 0u);
}

TEST_F(EventQueueTest, ArrowKeysAreRenumberedAndKeysFeedTheKeyStateTable) {
    // The key state table is global, so keys left down elsewhere are cleared before it is checked.
    OSClearKeyStates();
    view.HandleKey(0xF700, 0xF700, true, 0, 1);
    view.HandleKey(0xF701, 0xF701, true, 0, 1);
    view.HandleKey(0xF702, 0xF702, true, 0, 1);
    view.HandleKey(0xF703, 0xF703, true, 0, 1);
    view.HandleKey(27, 27, true, 0, 1);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 5u);
    // The new numbers do not follow the order of the old ones: 0xF700 and 0xF701 become 131 and
    // 132, while 0xF702 and 0xF703 become 129 and 130.
    EXPECT_EQ(got[0].x, 131);
    EXPECT_EQ(got[1].x, 132);
    EXPECT_EQ(got[2].x, 129);
    EXPECT_EQ(got[3].x, 130);
    EXPECT_EQ(got[0].y, 0xF700);  // the typed character is left alone
    // The same HandleKey call that queues the entry also marks the key as held; the release below
    // clears the mark.
    EXPECT_EQ(GetAsyncKeyState(27), 0x8000);
    view.HandleKey(27, 27, false, 0, 2);
    EXPECT_EQ(GetAsyncKeyState(27), 0);
}

TEST_F(EventQueueTest, ThePointerBelongsToTheGameInsideAndJustOutsideTheView) {
    struct Case {
        float x, y;
        bool active;
        int wantX, wantY;
        bool ours;
    };
    // Each row is a pointer position, whether the game is active, the position the game should see
    // and whether the pointer counts as its own. Moves that are not the game's are still reported,
    // at the centre, so the game never sees a position outside the view.
    const Case cases[] = {
        {100, 100, true, 100, 100, true},
        {-20, 100, true, 0, 100, true},    // 20 pixels left: clamped to the edge
        {-40, 100, true, 320, 240, false}, // farther: the centre, not ours
        {650, 490, true, 639, 479, true},  // right and bottom clamp to 639, 479
        {100, 100, false, 320, 240, false},  // in the background: the centre
    };
    for (const Case& c : cases) {
        host.active = c.active;
        view.UpdateMouse(c.x, c.y, false, 0);
        EventEntry e;
        ASSERT_EQ(queue.Poll(&e), 1);
        EXPECT_EQ(e.x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(e.y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(view.OwnMouse(), c.ours) << c.x << "," << c.y;
    }
    // The last row parked the pointer at the centre, and the global cursor position follows what
    // the view reported.
    EXPECT_EQ(OSGetCursorPos(), (sPOINT{320, 240}));
}

TEST_F(EventQueueTest, TheCursorIsShownOutsideTheGameAndFollowsTheGamesWish) {
    // Starts with a hidden cursor in a background application, the case where the user would
    // otherwise be left without a pointer.
    host.visible = false;
    host.active = false;
    view.UpdateMouse(10, 10, false, 0);
    EXPECT_TRUE(host.visible);  // not the game's pointer: the arrow, shown
    EXPECT_EQ(host.arrows, 1);

    host.active = true;
    // The wish takes effect at once in both directions, without waiting for the next mouse move.
    view.SetCursorVisible(false);
    EXPECT_FALSE(host.visible);
    EXPECT_FALSE(view.SystemMouseVisibleRecord());
    view.SetCursorVisible(true);
    EXPECT_TRUE(host.visible);
    EXPECT_TRUE(view.CursorVisible());
}

TEST_F(EventQueueTest, BottomLeftOriginCountsYUpwards) {
    setMouseOriginInTopLeft(false);
    view.MouseButton(EventEntry::kMouseDown, 10, 0, 0);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 2u);
    // y is flipped as 480 - 0 = 480. Like other button positions it is not clamped to 479. Entry 0
    // is the move that goes with the click.
    EXPECT_EQ(got[1].y, 480);
}

TEST_F(EventQueueTest, AttachingClearsThePendingMoveButKeepsTheQueue) {
    // Makes two entries, the Shift pseudo-key and the key, which must both outlive the second
    // Attach.
    view.HandleKey('x', 'x', true, EventEntry::kModShift, 0);
    view.UpdateMouse(1, 1, false, 0);
    view.Attach(640, 480);
    // Attach also forgets the held modifiers, here the Shift bit.
    EXPECT_EQ(view.Modifiers(), 0);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 2u);  // the Shift pseudo-key and the key; no move
    EXPECT_EQ(got[1].x, 'x');
}

TEST(EventQueueBound, AFullQueueShedsRepeatsAndWholePairsButNeverAPressWithoutItsRelease) {
    // The game thread is parked while the user holds a key (auto-repeat),
    // clicks away, holds the right button through it all and switches
    // applications: far more than the queue holds.
    EventQueue& queue = TheEventQueue();
    queue.Reset();
    setMouseOriginInTopLeft(true);
    FakeInputHost host;
    InputView view(host, queue);
    view.Attach(640, 480);
    AppDelegate app;
    std::vector<std::string> logged;
    // The sink writes into a local vector, so it is taken out again before that vector goes away.
    SetPlatformLogSink([&logged](const char* line) { logged.emplace_back(line); });

    // This press comes before the flood and its release after it, so the pair spans everything
    // that gets dropped.
    view.MouseButton(EventEntry::kRightMouseDown, 5, 5, 0);
    view.HandleKey('a', 'a', true, 0, 0);
    for (int i = 0; i < 400; ++i) {
        view.MouseButton(EventEntry::kMouseDown, 10, 20, 1);
        view.MouseButton(EventEntry::kMouseUp, 10, 20, 1);
        view.HandleKey('a', 'a', true, 0, 1);  // the held key repeats
        // True at i = 50, 150, 250 and 350: four switches away and back.
        if (i % 100 == 50) {
            app.applicationWillResignActive();
            app.applicationDidBecomeActive();
        }
        // Shift flips from one round to the next, adding pseudo-key entries to the pressure on the
        // queue.
        view.FlagsChanged(i % 2 ? EventEntry::kModShift : 0, 1);
        ASSERT_LE(queue.QueuedCount(), EventQueue::kMaxEntries);
    }
    view.HandleKey('a', 'a', false, 0, 2);
    view.MouseButton(EventEntry::kRightMouseUp, 5, 5, 3);
    SetPlatformLogSink(nullptr);
    // Guards the test itself: unless something was dropped, the checks below would prove nothing.
    EXPECT_GT(queue.DroppedCount(), 0u);

    // Every release follows its own press, every control ends released, and
    // the application entries all arrive in order.
    std::map<int64_t, bool> down;
    std::vector<int> appEntries;
    int rightPresses = 0;
    EventEntry e;
    while (queue.Poll(&e) > 0) {
        // Names the control an entry belongs to: -2 for the left button, -3 for the right,
        // otherwise the key number. -1 means there is nothing to pair, as for moves and
        // application entries.
        int64_t control = -1;
        bool press = false;
        switch (e.type) {
        case EventEntry::kMouseDown: press = true; [[fallthrough]];
        case EventEntry::kMouseUp: control = -2; break;
        case EventEntry::kRightMouseDown: press = true; ++rightPresses; [[fallthrough]];
        case EventEntry::kRightMouseUp: control = -3; break;
        case EventEntry::kKeyDown: press = true; [[fallthrough]];
        case EventEntry::kKeyUp: control = e.x; break;
        case EventEntry::kAppActivated:
        case EventEntry::kAppDeactivated: appEntries.push_back(e.type); break;
        default: break;
        }
        if (control == -1) continue;
        // A control not seen before reads as false in the map, so a release without a press fails.
        // A second press in a row is allowed, since held keys repeat.
        if (!press) {
            EXPECT_TRUE(down[control]) << "a release without its press, control " << control;
        }
        down[control] = press;
    }
    for (const auto& [control, held] : down) EXPECT_FALSE(held) << "left pressed: control " << control;
    // The right button's press is among the oldest entries and must survive the shedding exactly
    // once.
    EXPECT_EQ(rightPresses, 1);
    std::vector<int> switches;
    for (int i = 0; i < 4; ++i) switches.insert(switches.end(), {EventEntry::kAppDeactivated, EventEntry::kAppActivated});
    EXPECT_EQ(appEntries, switches);
    int reports = 0;
    for (const std::string& line : logged) reports += line.find("input queue") != std::string::npos;
    // Many entries are lost but the log must mention it once, not once per entry.
    EXPECT_EQ(reports, 1);
    setMouseOriginInTopLeft(false);
    queue.Reset();
}

TEST_F(EventQueueTest, ATakenMoveKeepsItsPlaceForTheNextWheelStep) {
    view.UpdateMouse(40, 50, false, 1);
    EventEntry e;
    queue.Poll(&e);
    // The pending move is gone, so this step needs a new one, which takes over the position (40,
    // 50) of the move just polled. Sideways steps keep their sign even with a top-left origin,
    // unlike vertical ones.
    view.ScrollWheel(-1.0f, 0, 2);
    ASSERT_EQ(queue.Poll(&e), 1);
    EXPECT_EQ(e.x, 40);
    EXPECT_EQ(e.wheelDx, -1);
    EXPECT_EQ(e.wheelDy, 0);
}
