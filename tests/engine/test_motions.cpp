#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "engine_support.h"

namespace {

class CueCounter : public zebScript {
public:
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EnterRoom();
        AddTestSprite(400, {{SolidImage(4, 4, RGBA{0, 255, 0, 255})}});
        script = new CueCounter;
        engine.shell->SetScript(script);
        engine.RunTicks(1);
        script->cues = 0;
    }

    zebActor* MakeActor(int x, int y, int ticksPerStep = 1) {
        zebActor* actor =
            engine.MainPlane()->AddViewAsActor(nullptr, 1, 400, x, y, 1, nullptr, nullptr, nullptr, 0, 255, false);
        actor->moveSpeed = ticksPerStep;
        return actor;
    }

    std::vector<sPOINT> Path(zebActor* actor, int ticks) {
        std::vector<sPOINT> points;
        for (int i = 0; i < ticks; ++i) {
            engine.RunTicks(1);
            points.push_back(sPOINT{actor->GetX(), actor->GetY()});
        }
        return points;
    }

    EngineHarness engine;
    CueCounter* script = nullptr;
};

}  // namespace

TEST_F(MotionTest, AStraightMoveStepsAndSnapsToItsTarget) {
    zebActor* actor = MakeActor(0, 0);
    actor->SetMotion(new zebMotionTo(script, 100, 50, false));
    // 100 px at 25 a step: four steps of (25, 12.5); the last one is within a step.
    EXPECT_EQ(Path(actor, 5), (std::vector<sPOINT>{{25, 12}, {50, 25}, {75, 37}, {100, 50}, {100, 50}}));
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(script->cues, 1);
}

TEST_F(MotionTest, ShortAndZeroMovesEndAtTheFirstStep) {
    struct Case {
        int targetX, targetY, ticksPerStep;
    };
    const Case cases[] = {
        {10, 0, 1},   // 10 px with step 25: one step of the full distance
        {0, 0, 1},    // already there
        {300, 200, 0},  // no waiting between steps: one step reaches the target
    };
    for (const Case& c : cases) {
        script->cues = 0;
        zebActor* actor = MakeActor(0, 0, c.ticksPerStep);
        actor->SetMotion(new zebMotionTo(script, c.targetX, c.targetY, true));
        engine.RunTicks(1);
        EXPECT_EQ(actor->GetX(), c.targetX);
        EXPECT_EQ(actor->GetY(), c.targetY);
        EXPECT_EQ(actor->GetMotion(), nullptr);
        EXPECT_TRUE(actor->IsHidden());  // hide when done
        engine.RunTicks(1);
        EXPECT_EQ(script->cues, 1);
    }
}

TEST_F(MotionTest, AMoveWithoutAPositiveStepSizeNeverEnds) {
    zebActor* actor = MakeActor(0, 0);
    actor->stepSize = 0;  // planned as 25, but the end test needs a positive size
    auto* motion = new zebMotionTo(script, 50, 0, false);
    actor->SetMotion(motion);
    Path(actor, 6);
    EXPECT_EQ(actor->GetMotion(), motion);
    EXPECT_EQ(script->cues, 0);
}

TEST_F(MotionTest, ASpiralWindsIntoItsCentre) {
    zebActor* actor = MakeActor(0, 0);
    actor->SetMotion(new zebMotionOrbital(script, 200, 200, 100));
    std::vector<sPOINT> path = Path(actor, 12);
    // t = 0.1: radius 99 at 0.628 rad.
    EXPECT_EQ(path[0].x, static_cast<int>(200.0f + 99.0f * std::cos(0.628f)));
    EXPECT_EQ(path[0].y, static_cast<int>(200.0f + 99.0f * std::sin(0.628f)));
    EXPECT_EQ(path.back(), (sPOINT{200, 200}));
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(script->cues, 1);

    zebActor* fast = MakeActor(0, 0, 0);
    fast->SetMotion(new zebMotionOrbital(nullptr, 50, 60, 100));
    engine.RunTicks(1);
    EXPECT_EQ(fast->GetMotion(), nullptr);
    EXPECT_EQ(fast->GetX(), 50);
}

TEST_F(MotionTest, AHermitePathWalksEachSegmentInTenSteps) {
    // Two straight segments: (0,0) -> (100,0) -> (100,100), tangents along them.
    const sPOINT path[8] = {{0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}};
    zebActor* actor = MakeActor(0, 0);
    actor->SetMotion(new zebMotionHermite(script, path, 2));
    std::vector<sPOINT> points = Path(actor, 21);
    EXPECT_EQ(points[0].y, 0);
    EXPECT_GT(points[0].x, 0);
    EXPECT_LT(points[0].x, 20);
    EXPECT_EQ(points[9], (sPOINT{100, 0}));  // about t = 0 of the second segment
    EXPECT_EQ(points[20], (sPOINT{100, 100}));
    EXPECT_EQ(actor->GetMotion(), nullptr);

    zebActor* fast = MakeActor(0, 0, 0);
    fast->SetMotion(new zebMotionHermite(nullptr, path, 2));
    engine.RunTicks(1);
    EXPECT_EQ(fast->GetMotion(), nullptr);
    EXPECT_EQ(fast->GetY(), 100);
}

TEST_F(MotionTest, AHermiteSegmentTakesItsStepCountWhateverTheTStep) {
    // A half-second slide: thirty steps of 1/30 from the right edge home.
    const sPOINT slide[4] = {{580, 0}, {0, 0}, {380, 0}, {300, 0}};
    zebActor* actor = MakeActor(580, 0);
    auto* motion = new zebMotionHermite(script, slide, 1);
    motion->stepsPerSegment = 30;
    motion->tStep = 1.0f / 30.0f;
    actor->SetMotion(motion);
    std::vector<sPOINT> points = Path(actor, 29);
    EXPECT_EQ(actor->GetMotion(), motion);
    // The end tangent against the travel makes it settle from just past 0.
    EXPECT_NE(points[28].x, 0);
    EXPECT_LT(std::abs(points[28].x), 30);
    EXPECT_GT(points[0].x, 500);
    engine.RunTicks(1);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(actor->GetX(), 0);
    engine.RunTicks(1);
    EXPECT_EQ(script->cues, 1);

    // A step count below 1/tStep cuts each segment short; the path still
    // ends on its last point.
    const sPOINT line[4] = {{0, 0}, {90, 0}, {90, 0}, {90, 0}};
    zebActor* shortened = MakeActor(0, 0);
    auto* cut = new zebMotionHermite(nullptr, line, 1);
    cut->stepsPerSegment = 3;
    shortened->SetMotion(cut);
    points = Path(shortened, 3);
    EXPECT_GT(points[1].x, 0);
    EXPECT_LT(points[1].x, 90);
    EXPECT_EQ(points[2], (sPOINT{90, 0}));
    EXPECT_EQ(shortened->GetMotion(), nullptr);
}

TEST_F(MotionTest, FadesStepTheAlphaAndEndWhenNearWithTheAlphaAtItsEnd) {
    zebActor* still = MakeActor(10, 10);
    still->SetMotion(new zebFadeMotion(0, -100));
    EXPECT_EQ(still->GetAlpha(), 254);  // nudged at the start
    std::vector<int> alphas;
    for (int i = 0; i < 4; ++i) {
        engine.RunTicks(1);
        alphas.push_back(still->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{154, 54, 0, 0}));
    EXPECT_EQ(still->GetMotion(), nullptr);

    zebActor* zero = MakeActor(10, 10);
    auto* endless = new zebFadeMotion(0, 0);
    zero->SetMotion(endless);
    engine.RunTicks(10);
    EXPECT_EQ(zero->GetMotion(), endless);

    // The alpha ends long before the actor arrives: it keeps moving at 0.
    zebActor* mover = MakeActor(0, 0);
    auto* fade = new zebFadeMotion(2, -200);
    fade->SetTarget(200, 0);  // before Init: only stored
    mover->SetMotion(fade);
    std::vector<sPOINT> points = Path(mover, 10);
    EXPECT_EQ(points[0].x, 0);  // the start delay
    EXPECT_EQ(points[1].x, 0);
    EXPECT_EQ(points[2].x, 25);
    EXPECT_EQ(mover->GetAlpha(), 0);
    EXPECT_EQ(points.back().x, 200);
    EXPECT_EQ(mover->GetMotion(), nullptr);
}

TEST_F(MotionTest, ATimedMoveTakesItsDuration) {
    zebActor* actor = MakeActor(0, 0);
    actor->SetMotion(new zebMotionToTimed(script, 90, 0, 3, false));
    EXPECT_EQ(actor->moveSpeed, 1);
    EXPECT_EQ(actor->stepSize, 31);
    // Within one (rewritten) step size after two steps: snapped to the target.
    EXPECT_EQ(Path(actor, 3), (std::vector<sPOINT>{{30, 0}, {90, 0}, {90, 0}}));
    EXPECT_EQ(actor->GetMotion(), nullptr);
}
