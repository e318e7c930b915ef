#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/zebCycle.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "engine_support.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"

namespace {

constexpr ResourceType kCDS = MakeResourceType('C', 'D', 'S', ' ');

class CueCounter : public zebScript {
public:
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

class CycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EnterRoom();
        std::vector<TestImage> cels;
        for (int i = 0; i < 4; ++i) cels.push_back(SolidImage(8, 8, RGBA{static_cast<uint8_t>(40 * i), 0, 0, 255}));
        AddTestSprite(200, {cels});
        // The script lives on the shell so that its cues arrive every pass.
        script = new CueCounter;
        engine.shell->SetScript(script);
        engine.RunTicks(1);  // state 0
        script->cues = 0;
    }

    // A prop of four cels, one cel per tick.
    zebProp* MakeProp(zebCycle* cycle, int cel = 0, int speed = 1) {
        zebProp* prop = engine.MainPlane()->AddViewAsProp(nullptr, 1, 200, 0, 0, 1, nullptr, nullptr, cel, 255, false);
        prop->cycleSpeed = speed;
        prop->SetCycle(cycle);
        return prop;
    }

    // The prop's cel after each of `ticks` passes.
    std::vector<int> Cels(zebProp* prop, int ticks) {
        std::vector<int> cels;
        for (int i = 0; i < ticks; ++i) {
            engine.RunTicks(1);
            cels.push_back(prop->GetCel());
        }
        return cels;
    }

    void AddCelSync(int number, std::vector<uint8_t> bytes) {
        ResourceManager* manager = DefaultResourceManager();
        manager->AddResource(new Resource(kCDS, number, bytes.data(), static_cast<int>(bytes.size()), manager));
    }

    EngineHarness engine;
    CueCounter* script = nullptr;
};

// Touches its own fields after its end, as game cycles do.
class TallyingCycle : public zebCycleForwardToEnd {
public:
    TallyingCycle(zebScript* s, int* ends) : zebCycleForwardToEnd(s), ends_(ends) {}
    void CycleDone() override {
        zebCycleForwardToEnd::CycleDone();  // the prop deletes this cycle here
        ++doneCalls_;
        *ends_ = doneCalls_;
    }

private:
    int* ends_;
    int doneCalls_ = 0;
};

}  // namespace

TEST_F(CycleTest, ForwardAndReverseLoopForEver) {
    zebProp* forward = MakeProp(new zebCycleForward(script));
    EXPECT_EQ(Cels(forward, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    zebProp* reverse = MakeProp(new zebCycleReverse(script), 1);
    EXPECT_EQ(Cels(reverse, 4), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(script->cues, 0);
    EXPECT_NE(forward->GetCycle(), nullptr);
}

TEST_F(CycleTest, WithCueVariantsCueAtEveryWrap) {
    zebProp* prop = MakeProp(new zebCycleForwardWithCue(script));
    Cels(prop, 8);  // wraps at passes 4 and 8
    engine.RunTicks(1);
    EXPECT_EQ(script->cues, 2);
    prop->SetCycle(nullptr);
    zebProp* reverse = MakeProp(new zebCycleReverseWithCue(script), 3);
    script->cues = 0;
    EXPECT_EQ(Cels(reverse, 4), (std::vector<int>{2, 1, 0, 3}));
    engine.RunTicks(1);
    EXPECT_EQ(script->cues, 1);
}

TEST_F(CycleTest, ForwardCountStopsInPlaceAfterItsCount) {
    auto* cycle = new zebCycleForwardCount(2, script);
    zebProp* prop = MakeProp(cycle);
    EXPECT_EQ(Cels(prop, 10), (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(prop->GetCycle(), cycle);
    EXPECT_FALSE(cycle->IsActive());
}

TEST_F(CycleTest, ToCyclesEndOnTheirTargetAndCueOnce) {
    zebProp* prop = MakeProp(new zebCycleForwardToEnd(script));
    EXPECT_EQ(Cels(prop, 4), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(script->cues, 1);

    script->cues = 0;
    zebProp* down = MakeProp(new zebCycleReverseToZero(script), 2);
    EXPECT_EQ(Cels(down, 3), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(down->GetCycle(), nullptr);
    EXPECT_EQ(script->cues, 1);

    script->cues = 0;
    zebProp* to = MakeProp(new zebCycleForwardTo(2, script));
    EXPECT_EQ(Cels(to, 3), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(script->cues, 1);
}

TEST_F(CycleTest, ToCyclesThatCannotReachTheirTargetNeverEnd) {
    struct Case {
        std::function<zebCycle*(zebScript*)> make;
        int startCel;
    };
    const Case cases[] = {
        {[](zebScript* s) { return new zebCycleForwardToEnd(s); }, 3},  // already at the last cel
        {[](zebScript* s) { return new zebCycleReverseToZero(s); }, 0},
        {[](zebScript* s) { return new zebCycleForwardTo(1, s); }, 2},  // behind the current cel
        {[](zebScript* s) { return new zebCycleForwardTo(9, s); }, 0},  // past the last cel
    };
    for (const Case& c : cases) {
        script->cues = 0;
        zebCycle* cycle = c.make(script);
        zebProp* prop = MakeProp(cycle, c.startCel);
        Cels(prop, 8);
        EXPECT_EQ(prop->GetCycle(), cycle);
        EXPECT_EQ(script->cues, 0);
        prop->SetCycle(nullptr);
    }
}

TEST_F(CycleTest, ATargetOfMinusOneEndsAtTheFirstChangeOnCelZero) {
    auto* cycle = new zebCycleForwardTo(-1, script);
    zebProp* prop = MakeProp(cycle, 2);
    engine.RunTicks(2);
    EXPECT_EQ(prop->GetCel(), 0);
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(script->cues, 1);
}

TEST_F(CycleTest, ACycleSpeedOfZeroChangesEveryPass) {
    zebProp* prop = MakeProp(new zebCycleForward(nullptr), 0, 0);
    EXPECT_EQ(Cels(prop, 3), (std::vector<int>{1, 2, 3}));
    zebProp* slow = MakeProp(new zebCycleForward(nullptr), 0, 3);
    EXPECT_EQ(Cels(slow, 6), (std::vector<int>{0, 0, 1, 1, 1, 2}));
}

TEST_F(CycleTest, FlashEndsShownOrHiddenAsAsked) {
    zebProp* noCount = MakeProp(new zebCycleFlash(0, true, false, script, 0));
    engine.RunTicks(1);
    EXPECT_EQ(noCount->GetCycle(), nullptr);
    EXPECT_TRUE(noCount->IsNotHidden());

    zebProp* hidden = MakeProp(new zebCycleFlash(2, false, false, script, 0));
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        engine.RunTicks(1);
        shown.push_back(hidden->IsNotHidden());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));  // off, on, off, then done: hidden
    EXPECT_EQ(hidden->GetCycle(), nullptr);

    zebProp* alpha = MakeProp(new zebCycleFlash(1, true, false, nullptr, 60));
    engine.RunTicks(1);
    EXPECT_EQ(alpha->GetAlpha(), 60);
    engine.RunTicks(1);
    EXPECT_EQ(alpha->GetAlpha(), 255);
    EXPECT_EQ(alpha->GetCycle(), nullptr);
    engine.RunTicks(1);
    EXPECT_EQ(script->cues, 2);
}

TEST_F(CycleTest, OscillateHoldsEachEndForTwoIntervals) {
    zebProp* prop = MakeProp(new zebCycleOscillate);
    EXPECT_EQ(Cels(prop, 10), (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0, 1, 2}));
    zebProp* once = MakeProp(new zebCycleOscillateOnce);
    EXPECT_EQ(Cels(once, 8), (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0}));
    EXPECT_EQ(once->GetCycle(), nullptr);
}

TEST_F(CycleTest, ToggleAndRandomNeverEnd) {
    zebProp* toggle = MakeProp(new zebCycleToggle(1, 3));
    EXPECT_EQ(Cels(toggle, 4), (std::vector<int>{1, 3, 1, 3}));
    zebProp* random = MakeProp(new zebCycleRandom);
    for (int cel : Cels(random, 30)) {
        EXPECT_GE(cel, 0);
        EXPECT_LE(cel, 3);
    }
    EXPECT_NE(random->GetCycle(), nullptr);
}

TEST_F(CycleTest, FadeEndsBeforeReachingTheEndValue) {
    zebProp* prop = MakeProp(new zebCycleFade(script, 100, true, -1));
    std::vector<int> alphas;
    for (int i = 0; i < 3; ++i) {
        engine.RunTicks(1);
        alphas.push_back(prop->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{155, 55, 55}));  // 0 is not set: the fade ends at 55
    EXPECT_TRUE(prop->IsHidden());
    EXPECT_EQ(prop->GetCycle(), nullptr);
    engine.RunTicks(1);
    EXPECT_EQ(script->cues, 1);
}

TEST_F(CycleTest, CelSyncListsShowEachEntryForItsTicks) {
    AddCelSync(300, {0, 2, 3, 1, 1, 2});  // entry 0's cel is not shown
    zebProp* prop = MakeProp(new zebCycleSync(300, script), 2);
    EXPECT_EQ(Cels(prop, 6), (std::vector<int>{2, 3, 1, 1, 1, 1}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(script->cues, 1);

    AddCelSync(301, {2, 3});
    script->cues = 0;
    zebProp* single = MakeProp(new zebCycleSync(301, script), 1);
    EXPECT_EQ(Cels(single, 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(single->GetCycle(), nullptr);

    AddCelSync(302, {1, 1, 2, 1});
    zebProp* loop = MakeProp(new zebCycleSyncLoop(302, script));
    EXPECT_EQ(Cels(loop, 4), (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(CycleTest, AMissingOrTruncatedCelSyncListNeverRuns) {
    AddCelSync(303, {5});  // half an entry
    for (int number : {303, 304}) {
        auto* cycle = new zebCycleSync(number, script);
        zebProp* prop = MakeProp(cycle, 1);
        EXPECT_EQ(Cels(prop, 3), (std::vector<int>{1, 1, 1}));
        EXPECT_FALSE(cycle->IsActive());
        EXPECT_EQ(script->cues, 0);
    }
}

TEST_F(CycleTest, ACycleThatEndsInsideItsOwnCallIsFreedAfterIt) {
    int ends = 0;
    zebProp* prop = MakeProp(new TallyingCycle(script, &ends), 2);
    engine.RunTicks(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prop->GetCycle(), nullptr);
}
