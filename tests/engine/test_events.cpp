/*
 * Drives the engine with simulated clicks, moves and keys and checks which features hear them, in
 * what order, and where a dispatch stops. Probes placed on planes append a line to the fixture's
 * shared log and keep a copy of the event, so a test reads the order from the log and the
 * coordinates, codes and modifiers from the copies. The log runs on through a test, so it is
 * cleared between steps that are checked apart. The later tests turn to synthesised double clicks,
 * key codes, quit requests, message boxes and accent removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine_support.h"
#include "platform/base/OSFunctions.h"

namespace {

// A rectangle that logs what reaches it; it can claim presses, releases
// and key presses, and run an action on a press.
class Probe : public zebRect {
public:
    // The log is shared, not owned: probes on different planes write into one list, which is how a
    // test sees the order across planes.
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    // The steps run left to right. Logging comes first, and Act comes last because onPress may
    // delete the plane this probe sits on.
    void HandleLeftMouseDown(zebEvent& e) override { Log("down", e), HandledMouseDown(e), Claim(e), Act(); }
    void HandleRightMouseDown(zebEvent& e) override { Log("rdown", e), HandledMouseDown(e), Claim(e), Act(); }
    void HandleLeftMouseUp(zebEvent& e) override { Log("up", e), HandledMouseUp(e), Claim(e); }
    void HandleRightMouseUp(zebEvent& e) override { Log("rup", e), HandledMouseUp(e), Claim(e); }
    void HandleMouseMove(zebEvent& e) override { Log("move", e); }
    void HandleKeyPress(zebEvent& e) override { Log("key", e), Claim(e); }
    // The type number goes into the text, so an event of type 21 on a probe named "modal" reads
    // "modal other21".
    void HandleDefaultEvent(zebEvent& e) override { Log("other" + std::to_string(e.type), e); }

    // With false the probe still logs the event but lets it travel on to features of lower
    // priority.
    bool claims = true;
    std::function<void()> onPress;
    std::vector<zebEvent> events;

private:
    // The copy is taken before Claim runs, so events holds each event as it arrived.
    void Log(const std::string& what, zebEvent& e) {
        log_->push_back(name_ + " " + what);
        events.push_back(e);
    }
    void Claim(zebEvent& e) {
        if (claims) e.Claim();
    }
    void Act() {
        if (onPress) onPress();
    }
    std::string name_;
    std::vector<std::string>* log_;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        room = engine.EnterRoom();
        engine.shell->SetDoubleClickOn(false);  // the clock stands still between clicks
    }

    // Takes the position before the size, while AddRect wants the size first; keep the swap in
    // mind when changing either call.
    Probe* AddProbe(zebPlane* plane, const std::string& name, int x, int y, int w, int h, int priority) {
        auto* probe = new Probe(name, &log);
        plane->AddRect(probe, -1, w, h, x, y, priority, RGB{}, RGB{1, 1, 1});
        return probe;
    }
    // The plane comes back already shown. With modal set it is then the shell's current modal
    // plane, and showing another one stacks on top of it.
    zebPlane* Dialog(int x, int y, int w, int h, bool modal = false) {
        auto* plane = new zebPlane(modal, engine.MainPlane(), w, h);
        plane->SetBackgroundColor(50, 50, 50);
        plane->Posn(x, y);
        plane->Show();
        return plane;
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(EventTest, FeaturesGetEventsByPriorityAndClaimedPressesStop) {
    Probe* low = AddProbe(engine.MainPlane(), "low", 0, 0, 100, 100, 1);
    Probe* high = AddProbe(engine.MainPlane(), "high", 0, 0, 100, 100, 5);
    engine.Click(10, 10);  // a release is preceded by a move to its point
    // The high probe claims both press and release, so the low one sees only the move, which a
    // claim does not hold back.
    EXPECT_EQ(log, (std::vector<std::string>{"high down", "high move", "low move", "high up"}));
    log.clear();
    high->claims = false;
    engine.Click(10, 10);
    // The pointer still rests at 10, 10 from the first click, so this release sends no move.
    // Without claims both probes hear the press and the release, higher priority first.
    EXPECT_EQ(log, (std::vector<std::string>{"high down", "low down", "high up", "low up"}));
    log.clear();
    engine.Move(20, 20);  // moves reach everyone
    EXPECT_EQ(log, (std::vector<std::string>{"high move", "low move"}));
    (void)low;
}

// The press ties the release to the probe that claimed it: "a" gets the release at 120, 120
// although that point lies on "b".
TEST_F(EventTest, TheFeatureThatTookThePressGetsTheReleaseWherever) {
    Probe* a = AddProbe(engine.MainPlane(), "a", 0, 0, 50, 50, 1);
    AddProbe(engine.MainPlane(), "b", 100, 100, 50, 50, 1);
    engine.Press(10, 10);
    engine.Release(120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a move", "b move", "a up"}));
    // Guards the index below: down, move and up have to be there before events[2], the release, is
    // read.
    ASSERT_EQ(a->events.size(), 3u);
    EXPECT_EQ(a->events[2].x, 120);  // the release point, in plane coordinates
    log.clear();
    engine.Release(10, 10);  // no press: nobody takes it
    EXPECT_EQ(log, (std::vector<std::string>{"a move", "b move"}));
}

// The main probe covers the whole click point and would log it if the modal plane let anything
// through.
TEST_F(EventTest, AModalPlaneTakesEveryEvent) {
    AddProbe(engine.MainPlane(), "main", 0, 0, 640, 480, 1);
    zebPlane* modal = Dialog(200, 200, 100, 100, true);
    AddProbe(modal, "modal", 0, 0, 100, 100, 1);
    EXPECT_EQ(engine.shell->GetModalPlane(), modal);
    engine.Click(10, 10);  // outside the modal plane
    engine.Key('x');
    // The press and the release at 10, 10 miss the modal plane's 200 to 300 square and reach
    // nobody; only the move before the release is heard. The two "other" entries are the key-down
    // and key-up events on either side of the key press.
    EXPECT_EQ(log, (std::vector<std::string>{"modal move", "modal other21", "modal key", "modal other22"}));
}

TEST_F(EventTest, ClosingStackedModalPlanesRestoresTheOneBelow) {
    zebPlane* first = Dialog(0, 0, 50, 50, true);
    zebPlane* second = Dialog(10, 10, 50, 50, true);
    EXPECT_EQ(engine.shell->GetModalPlane(), second);
    second->Hide();
    EXPECT_EQ(engine.shell->GetModalPlane(), first);
    second->Show();
    first->Hide();  // not the current one: the stack is repaired under it
    EXPECT_EQ(engine.shell->GetModalPlane(), second);
    // Hiding the lower plane has to unlink it from the one above. If the link stayed, hiding the
    // second plane next would bring a hidden plane back as the modal one.
    EXPECT_EQ(second->GetPreviousModalPlane(), nullptr);
    second->Hide();
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
}

TEST_F(EventTest, TheCapturedPlaneHearsFirstAndAClaimStopsTheRest) {
    AddProbe(engine.MainPlane(), "main", 0, 0, 640, 480, 1);
    zebPlane* side = Dialog(300, 300, 100, 100);
    Probe* sideProbe = AddProbe(side, "side", 0, 0, 100, 100, 1);
    engine.shell->SetCapturedPlane(side);
    // The captured plane is asked first but has no feature at this point, so nothing is logged for
    // it.
    engine.Press(10, 10);  // claimed by nobody on the side plane: goes on to the plane under the point
    EXPECT_EQ(log, (std::vector<std::string>{"main down"}));
    log.clear();
    engine.Release(10, 10);
    // The release: the captured plane first (a move, then the release nobody
    // there claims), then every shown plane of the window.
    EXPECT_EQ(log, (std::vector<std::string>{"side move", "side move", "main move", "main up"}));

    log.clear();
    // This is 10, 10 inside the side plane. The main probe covers the point too, and stays silent
    // because the claim ends the dispatch.
    engine.Press(310, 310);  // on the captured plane, claimed there
    EXPECT_EQ(log, (std::vector<std::string>{"side down"}));
    (void)sideProbe;
}

// The killer has the higher priority and does not claim, so the press would go on to the victim.
// By then the victim is deleted, and the dispatch has to skip it rather than follow a list made
// earlier.
TEST_F(EventTest, AFeatureDeletedDuringADispatchIsNotCalled) {
    Probe* victim = AddProbe(engine.MainPlane(), "victim", 0, 0, 100, 100, 1);
    Probe* killer = AddProbe(engine.MainPlane(), "killer", 0, 0, 100, 100, 5);
    killer->claims = false;
    killer->onPress = [this, victim]() { engine.MainPlane()->DeleteRect(victim, -1); };
    engine.Press(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"killer down"}));
}

// The button deletes its whole plane in the middle of the press. It does not claim, so only the
// plane's disappearance keeps the press from "under".
TEST_F(EventTest, APlaneDeletedByItsOwnFeatureEndsTheDispatchSafely) {
    zebPlane* dialog = Dialog(0, 0, 100, 100);
    Probe* button = AddProbe(dialog, "button", 0, 40, 100, 60, 2);
    AddProbe(dialog, "under", 0, 40, 100, 60, 1);
    button->claims = false;
    button->onPress = [dialog]() { delete dialog; };
    engine.Press(10, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"button down"}));
    // Just the main plane is left.
    EXPECT_EQ(engine.shell->planes.Size(), 1);
}

TEST_F(EventTest, DoubleClicksAreSynthesisedWithinTheIntervalAndDistance) {
    Probe* probe = AddProbe(engine.MainPlane(), "p", 0, 0, 640, 480, 1);
    probe->claims = false;
    uint32_t interval = OSGetDoubleClickTime();
    // Collects the modifiers of the mouse presses in order, right presses included, and leaves out
    // moves and releases.
    auto modifiersOfPresses = [&]() {
        std::vector<int> m;
        for (const zebEvent& e : probe->events)
            if (e.type == kEventMouseDown) m.push_back(e.modifiers);
        return m;
    };
    // Widening to 64 bits before multiplying keeps a long wait from overflowing. For 200 the clock
    // moves by 12500 + 1000 = 13500; the extra 1000 makes up for what the division cuts off.
    auto advance = [&](uint32_t ms) { engine.clock.Advance(static_cast<uint64_t>(ms) * 1000 * 60 / 960 + 1000); };

    engine.shell->SetDoubleClickOn(true);
    engine.SetTicks(600);
    engine.Click(100, 100);
    advance(200);
    // The second click is 4 and 5 pixels off the first, still near enough. Its press carries 8 |
    // 32 = 40, and the added right press carries 16 | 32 = 48.
    engine.Click(104, 95);  // a double click: press 32, release, right press, right release
    EXPECT_EQ(modifiersOfPresses(), (std::vector<int>{8, 8 | 32, 48}));
    ASSERT_GE(probe->events.size(), 4u);

    probe->events.clear();
    advance(100);
    engine.Click(104, 95);  // inside the time-out after a double click
    EXPECT_EQ(modifiersOfPresses(), (std::vector<int>{8}));

    probe->events.clear();
    // Waits until neither the time-out nor the click before it can count, so the next click starts
    // afresh.
    advance(2 * interval + 10);
    engine.Click(104, 95);
    advance(10);
    engine.Click(110, 95);  // six pixels away
    EXPECT_EQ(modifiersOfPresses(), (std::vector<int>{8, 8}));

    probe->events.clear();
    engine.shell->SetDoubleClickOn(false);
    advance(10);
    // Near enough and soon enough for a double click; only the switched-off setting prevents it.
    engine.Click(110, 95);
    EXPECT_EQ(modifiersOfPresses(), (std::vector<int>{8}));
}

// The press decides the button. The release carries no Control, yet still arrives as a right
// release to match.
TEST_F(EventTest, AControlClickIsARightClickUntilItsRelease) {
    Probe* probe = AddProbe(engine.MainPlane(), "p", 0, 0, 640, 480, 1);
    engine.Press(10, 10, 0, InputModifiers{false, true, false});
    engine.Release(10, 10);  // Control already let go
    EXPECT_EQ(log, (std::vector<std::string>{"p rdown", "p move", "p rup"}));
    EXPECT_EQ(probe->events[0].modifiers, 16 | 2);
}

// The last point is remembered across moves, presses and releases: of three chances to send a move
// at 5, 5 only the first is used.
TEST_F(EventTest, MovesAreDroppedWhenThePointDidNotMove) {
    AddProbe(engine.MainPlane(), "p", 0, 0, 640, 480, 1);
    engine.Move(5, 5);
    engine.Move(5, 5);
    engine.Press(5, 5);
    engine.Release(5, 5);  // its move is dropped too
    EXPECT_EQ(log, (std::vector<std::string>{"p move", "p down", "p up"}));
}

TEST_F(EventTest, KeysArriveAsDownPressAndUpWithTheirCodes) {
    Probe* probe = AddProbe(engine.MainPlane(), "p", 0, 0, 640, 480, 1);
    engine.Key('a');
    ASSERT_EQ(probe->events.size(), 3u);
    EXPECT_EQ(probe->events[0].type, kEventKeyDown);
    EXPECT_EQ(probe->events[1].type, kEventKeyPress);
    EXPECT_EQ(probe->events[2].type, kEventKeyUp);
    EXPECT_EQ(probe->events[1].keyCode, 'a');
    EXPECT_EQ(probe->events[1].modifiers, 0);
    probe->events.clear();
    engine.Key('\r');
    EXPECT_EQ(probe->events[1].keyCode, 13);
    // Return is reported with kModControl although no modifier key was passed in.
    EXPECT_EQ(probe->events[1].modifiers, kModControl);
    probe->events.clear();
    ZEBHandleSpecialKey(engine.Window(), 30, false, false);
    // kKeyUp is a key code here, not the event type kEventKeyUp.
    EXPECT_EQ(probe->events[0].keyCode, kKeyUp);
    EXPECT_EQ(probe->events[0].modifiers, kModSpecialKey);
}

TEST_F(EventTest, QuitRequestsRespectDialogsAndTheIntroRoom) {
    zebPlane* dialog = Dialog(0, 0, 50, 50, true);
    ZEBQuitRequested();
    // While a modal dialog is up the request is dropped: no question is asked and no quit begins.
    EXPECT_TRUE(room->messageBoxes.empty());
    EXPECT_FALSE(engine.shell->IsQuitting());
    dialog->Hide();

    room->messageBoxAnswer = zebMessageBox::kYes;
    ZEBQuitRequested();
    EXPECT_EQ(room->messageBoxes.size(), 1u);
    EXPECT_EQ(engine.shell->GetNextRoom(), zebShell::kExitRoom);

    engine.shell->SetNextRoom(1001);
    // The tick carries out the room change, so the next request meets the intro room.
    engine.RunTicks(1);
    ZEBQuitRequested();  // the intro room quits without asking
    EXPECT_TRUE(engine.shell->IsDone());
}

TEST_F(EventTest, MessageBoxesAnswerThroughTheRoom) {
    room->messageBoxAnswer = zebMessageBox::kYes;
    EXPECT_EQ(ZEBMessageBox("Sure?", "Title", 4), 6);
    // The room records title before text, the reverse of the call's argument order.
    EXPECT_EQ(room->messageBoxes.back(), "Title|Sure?|4");
}

TEST_F(EventTest, AccentsAreRemoved) {
    EXPECT_EQ(ZEBRemoveAccentMarks(0xE9), 'e');
    EXPECT_EQ(ZEBRemoveAccentMarks(0xC5), 'A');
    EXPECT_EQ(ZEBRemoveAccentMarks(0x9F), 'Y');
    EXPECT_EQ(ZEBRemoveAccentMarks(0x8A), 'S');
    EXPECT_EQ(ZEBRemoveAccentMarks('x'), 'x');
    // The cast is needed where char is signed: 0xD7 would come back as -41 and not equal 215.
    EXPECT_EQ(static_cast<unsigned char>(ZEBRemoveAccentMarks(0xD7)), 0xD7);  // the multiplication sign
}
