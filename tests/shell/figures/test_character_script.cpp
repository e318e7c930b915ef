// A seat figure's life: idle, blinks and idle habits on the engine's clock,
// and the cel lists they load.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/CharacterResources.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/CharacterScript.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// Runs a seat figure through harness passes and checks the states, cels and cues its script
// produces. Tests put made-up cel lists into the application's resource manager, build a player
// and figure at the party table, start a blink or a spoken line, and then read the script after
// the passes. Where a caller waits on the figure, a small script counts its cues, and the test
// steps that script itself with Doit after each pass. The harness comes first in each test,
// because the lists and the figure rely on the application and room it sets up.
constexpr ResourceType kScriptTestCDS = MakeResourceType('C', 'D', 'S', ' ');

// A list is byte pairs, a cel and then its ticks: {3, 10, 4, 10, 5, 10} shows cels 3, 4 and 5 for
// 10 ticks each, 30 in all.
void AddCelListForScriptTest(int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* rm = pApp->mainResourceManager;
    auto* r = new Resource(kScriptTestCDS, number, bytes.data(), static_cast<int>(bytes.size()), rm);
    rm->AddResource(r);
    rm->FreeResource(r);
}

// The states the script entered while `ticks` passes ran.
std::set<int> StatesEntered(ShellHarness& h, Character& c, int ticks, std::vector<int>* order = nullptr) {
    // The state is sampled after each pass, so one entered and left within a single pass goes
    // unseen. The order list grows only on a change: a step state held for 12 passes appears there
    // once.
    std::set<int> seen;
    int last = -1;
    for (int i = 0; i < ticks; ++i) {
        h.RunTicks(1);
        int state = c.GetScript()->GetState();
        seen.insert(state);
        if (order && state != last) order->push_back(state);
        last = state;
    }
    return seen;
}

// A computer character at the party table, seen and ready.
struct ScriptTestSeat {
    // Sound off: lines keep time by the millisecond clock.
    explicit ScriptTestSeat(ShellHarness& h, int attitude) {
        sysInfo.soundDisabled = 1;
        SeatHuman(h, 0, "Ann");
        // Set before the figure exists. This setting decides whether idle habits run: the habit
        // test sees none at 0 and some at 5.
        h.Shell().GetHost()->GetCommonSettings().attitude = attitude;
        h.EnterRoom(kPartyGame);
        player.Init(1, PLAYER_AI);
        player.SetAIID(VINCENT);
        figure.Init(&player, nullptr, true, false, false);
        figure.Show(true, 0);
        figure.Posn(100, 200);
    }
    // Declared before the figure, so it is destroyed after it; the figure was initialised with
    // this player's address.
    Player player;
    Character figure;
};

}  // namespace

TEST(CharacterScript, AComputerCharacterIdlesBlinksAndIdlesAgain) {
    ShellHarness h({kSkipIntro, 3});
    ScriptTestSeat seat(h, 0);
    const int blink = GetAIBodyViewNum(VINCENT, true);
    // Cels 1, 2 and 1 for 4 ticks each make a 12-tick blink, short enough for 800 passes to hold a
    // whole blink and the start of the next.
    AddCelListForScriptTest(blink, {1, 4, 2, 4, 1, 4});
    std::vector<int> order;
    StatesEntered(h, seat.figure, 800, &order);
    // idle, then the blink's choice and steps, then idle again.
    ASSERT_GE(order.size(), 5u);
    // The size check above keeps begin() + 5 inside the vector.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5),
              (std::vector<int>{CharacterScript::kIdle, CharacterScript::kBlink, CharacterScript::kBlinkStep,
                                CharacterScript::kIdle, CharacterScript::kBlink}));
    // Idle again after whatever blink is under way, the eyes open.
    for (int i = 0; i < 100 && seat.figure.GetScript()->GetState() != CharacterScript::kIdle; ++i) h.RunTicks(1);
    // The loop above can also end at its limit of 100 passes, so the state is checked before the
    // cels are judged.
    ASSERT_EQ(seat.figure.GetScript()->GetState(), CharacterScript::kIdle);
    EXPECT_EQ(seat.figure.GetHead()->GetCel(), 0);
    EXPECT_TRUE(seat.figure.GetHead()->IsVisible());
}

TEST(CharacterScript, IdleHabitsOnlyWithAnAttitude) {
    // Without any habits in the character's data, the first half below would pass and prove
    // nothing.
    ASSERT_GT(GetNumHabits(VINCENT), 0);
    {
        ShellHarness h({kSkipIntro, 11});
        ScriptTestSeat seat(h, 0);
        std::set<int> seen = StatesEntered(h, seat.figure, 20000);
        EXPECT_EQ(seen.count(CharacterScript::kHabitChoice), 0u);
        EXPECT_EQ(seen.count(CharacterScript::kHabitStep), 0u);
        // Shows that the script was running its idle cycle, so the missing habit states are down
        // to the attitude.
        EXPECT_EQ(seen.count(CharacterScript::kBlinkStep), 1u);
    }
    {
        // Same harness arguments as the first half, leaving the attitude as the one difference
        // between the two runs.
        ShellHarness h({kSkipIntro, 11});
        ScriptTestSeat seat(h, 5);
        std::set<int> seen = StatesEntered(h, seat.figure, 20000);
        EXPECT_EQ(seen.count(CharacterScript::kHabitChoice), 1u);
        EXPECT_EQ(seen.count(CharacterScript::kHabitStep), 1u);
    }
}

TEST(CharacterScript, StoppingCuesTheWaitingScriptOnce) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    // This blink lasts 60 ticks, so it is still under way when Stop comes after 5.
    AddCelListForScriptTest(GetAIBodyViewNum(VINCENT, true), {1, 30, 2, 30});
    struct Waiter : zebScript {
        void HandleStateChange() override { ++cues; }
        int cues = 0;
    };
    Waiter waiter;
    waiter.SetState(0);
    seat.figure.DoBlinkSpecific(0, &waiter);
    EXPECT_TRUE(seat.figure.IsBlinking());
    h.RunTicks(5);
    seat.figure.Stop(true);
    // Three passes, not one, so that a second cue would show up in the count.
    for (int i = 0; i < 3; ++i) {
        h.RunTicks(1);
        waiter.Doit();
    }
    EXPECT_EQ(waiter.cues, 1);
    EXPECT_FALSE(seat.figure.IsBlinking());
}

TEST(CharacterScript, CelListsOfAnySizeLoadSafely) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    // The number given to DoBlinkSpecific is added to this base, so the three lists below are
    // blinks 1, 2 and 3.
    const int base = GetAIBodyViewNum(VINCENT, true);
    AddCelListForScriptTest(base + 1, {});
    AddCelListForScriptTest(base + 2, std::vector<uint8_t>(2000, 3));
    AddCelListForScriptTest(base + 3, {4, 5, 6});
    CelList list;
    EXPECT_TRUE(LoadCelListResource(base + 1, list));
    EXPECT_TRUE(list.Empty());
    // Emptied so that the single message counted next belongs to the refused 2000-byte list.
    h.debugLog.clear();
    EXPECT_FALSE(LoadCelListResource(base + 2, list));
    EXPECT_EQ(h.debugLog.size(), 1u);
    // Three bytes hold one whole pair, cel 4 for 5 ticks; the odd last byte does not count as an
    // entry.
    EXPECT_TRUE(LoadCelListResource(base + 3, list));
    EXPECT_EQ(list.Count(), 1);
    // A refused list starts nothing; the figure goes on idling.
    seat.figure.DoBlinkSpecific(2, nullptr);
    EXPECT_FALSE(seat.figure.IsBlinking());
    // The empty list loads without error, so this blink may start, but it must be over within
    // three passes.
    seat.figure.DoBlinkSpecific(1, nullptr);
    h.RunTicks(3);
    EXPECT_FALSE(seat.figure.IsBlinking());
    seat.figure.DoBlinkSpecific(3, nullptr);
    h.RunTicks(30);
}

TEST(CharacterScript, ASilhouetteBlinksFromItsOwnList) {
    ShellHarness h({kSkipIntro, 5});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    Player human;
    human.Init(2, PLAYER_HUMAN_SHADOW);
    human.SetName("Bea");
    Character c;
    c.Init(&human, nullptr, true, false, false);
    c.Show(true, 0);
    c.Posn(300, 200);
    EXPECT_EQ(c.GetHead()->GetView(), h.Shell().GetShadowViewNum(human.GetCommonSettings().shadow, true));
    std::vector<int> order;
    StatesEntered(h, c, 1000, &order);
    ASSERT_GE(order.size(), 5u);
    // A silhouette leaves kBlink for its own idle and blink states, where a computer character
    // goes to kBlinkStep.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5),
              (std::vector<int>{CharacterScript::kIdle, CharacterScript::kBlink, CharacterScript::kSilhouetteIdle,
                                CharacterScript::kSilhouetteBlink, CharacterScript::kIdle}));
}

namespace {

// Works out to 19102600: millions for the voice, hundreds for the situation, and the last two
// digits for the line within it.
constexpr int kScriptTestLine = 19 * 1000000 + 1026 * 100;

struct ScriptTestWaiter : zebScript {
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

// Runs passes, stepping the waiter too, until the figure stops talking.
int TalkFor(ShellHarness& h, Character& c, ScriptTestWaiter& waiter, int limit) {
    // The limit turns a line that never ends into a failed range check instead of a hang.
    int ticks = 0;
    while (c.IsTalkingOrWaitingToTalk() && ticks < limit) {
        h.RunTicks(1);
        waiter.Doit();
        ++ticks;
    }
    // One more pair of steps, left out of the result, lets a cue sent at the very end reach the
    // waiter.
    h.RunTicks(1);
    waiter.Doit();
    return ticks;
}

}  // namespace

TEST(CharacterScript, ALineIsSpokenInStepAndItsCallerGoesOnOnce) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    h.Shell().GetHost()->GetCommonSettings().speech = 1;
    AddCelListForScriptTest(kScriptTestLine, {3, 10, 4, 10, 5, 10});
    ScriptTestWaiter waiter;
    seat.figure.DoLipSyncSpecific(kScriptTestLine, 1026, &waiter, 0, true);
    EXPECT_TRUE(seat.figure.IsTalkingOrWaitingToTalk());
    // These passes come before TalkFor starts counting, so they are not part of the ticks checked
    // below.
    h.RunTicks(3);
    EXPECT_TRUE(seat.figure.IsTalking());
    const int ticks = TalkFor(h, seat.figure, waiter, 200);
    // Timed by the millisecond clock: about the list's 30 ticks.
    EXPECT_GE(ticks, 28);
    EXPECT_LE(ticks, 40);
    EXPECT_EQ(waiter.cues, 1);
    EXPECT_FALSE(seat.figure.IsTalking());
}

TEST(CharacterScript, AClickOnATalkerEndsTheLineUnlessAButtonTookIt) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    h.Shell().GetHost()->GetCommonSettings().speech = 1;
    // 180 ticks of speech, so the line cannot run out by itself during the few passes of this
    // test.
    AddCelListForScriptTest(kScriptTestLine, {3, 60, 4, 60, 5, 60});
    ScriptTestWaiter waiter;
    seat.figure.DoLipSyncSpecific(kScriptTestLine, 1026, &waiter, 0, true);
    h.RunTicks(5);
    ASSERT_TRUE(seat.figure.IsTalking());

    zebEvent taken;
    taken.type = kEventMouseDown;
    taken.modifiers = kModLeftButton;
    taken.keyCode = 'r';
    // A claimed event counts as already handled, so the body must leave the line alone even though
    // the press reaches it.
    taken.Claim();
    seat.figure.GetBody()->HandleEvent(taken);
    EXPECT_TRUE(seat.figure.IsTalking());

    zebEvent press;
    press.type = kEventMouseDown;
    press.modifiers = kModLeftButton;
    seat.figure.GetBody()->HandleEvent(press);
    // No pass runs between the press and this check: the line ends inside HandleEvent.
    EXPECT_FALSE(seat.figure.IsTalking());
    for (int i = 0; i < 5; ++i) {
        h.RunTicks(1);
        waiter.Doit();
    }
    EXPECT_EQ(waiter.cues, 1);
}

TEST(CharacterScript, SpeechOffSaysNothingButTheVoiceSample) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    h.Shell().GetHost()->GetCommonSettings().speech = 0;
    AddCelListForScriptTest(kScriptTestLine, {3, 10});
    ScriptTestWaiter waiter;
    // With speech off the figure never becomes busy, but the caller is still cued after the delay
    // of 20: not by pass 19, and once by pass 22.
    seat.figure.DoLipSyncSpecific(kScriptTestLine, 1026, &waiter, 20, true);
    EXPECT_FALSE(seat.figure.IsTalkingOrWaitingToTalk());
    for (int i = 0; i < 19; ++i) {
        h.RunTicks(1);
        waiter.Doit();
    }
    EXPECT_EQ(waiter.cues, 0);
    for (int i = 0; i < 3; ++i) {
        h.RunTicks(1);
        waiter.Doit();
    }
    EXPECT_EQ(waiter.cues, 1);
    // Same resource number and speech still off; the situation 6000 alone lets this line through.
    seat.figure.DoLipSyncSpecific(kScriptTestLine, 6000, nullptr, 0, true);
    EXPECT_TRUE(seat.figure.IsTalkingOrWaitingToTalk());
}

TEST(CharacterScript, AFigureDeletedWhileTalkingLetsGoCleanly) {
    ShellHarness h({kSkipIntro});
    sysInfo.soundDisabled = 1;
    SeatHuman(h, 0, "Ann");
    h.Shell().GetHost()->GetCommonSettings().speech = 1;
    h.EnterRoom(kPartyGame);
    AddCelListForScriptTest(kScriptTestLine, {3, 60, 4, 60});
    Player player;
    player.Init(1, PLAYER_AI);
    player.SetAIID(VINCENT);
    // On the heap, so that it can be deleted in the middle of a line while the player and the
    // waiter live on.
    auto* figure = new Character;
    figure->Init(&player, nullptr, true, false, false);
    figure->Show(true, 0);
    ScriptTestWaiter waiter;
    figure->DoLipSyncSpecific(kScriptTestLine, 1026, &waiter, 0, true);
    h.RunTicks(5);
    ASSERT_TRUE(figure->IsTalking());
    delete figure;
    h.RunTicks(3);
    waiter.Doit();
    // Deletion does not cue the caller, unlike Stop(true) or a click, which each cue it once.
    EXPECT_EQ(waiter.cues, 0);
}

TEST(CharacterScript, ThePacksCharactersBlinkWithTheirOwnLists) {
    ShellHarness h({kSkipIntro});
    ScriptTestSeat seat(h, 0);
    CharacterPart& head = *seat.figure.GetHead();
    CharacterPart& body = *seat.figure.GetBody();
    EXPECT_EQ(head.GetView(), GetAIHeadViewNum(VINCENT, true));
    EXPECT_GT(body.LastCel(), 0);
    // With both parts at rest, the body stays on its last cel and the head on cel 0.
    EXPECT_EQ(body.GetCel(), body.LastCel());
    EXPECT_EQ(head.GetCel(), 0);
    seat.figure.DoBlinkSpecific(0, nullptr);
    std::set<int> cels;
    // No list is added in this test, so the blink plays from data already loaded; 12 passes must
    // cover all of it.
    for (int i = 0; i < 12; ++i) {
        h.RunTicks(1);
        cels.insert(head.GetCel());
    }
    EXPECT_EQ(cels, (std::set<int>{0, 1, 2}));
    EXPECT_FALSE(seat.figure.IsBlinking());
}
