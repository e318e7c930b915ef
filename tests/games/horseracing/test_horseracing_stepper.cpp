#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "platform/base/OSRandom.h"

namespace {

// A new card's horses at the gate, drawn from the seeded generator.
struct GateRace {
    HorseRacingState state;
    HorseRaceStepper stepper{state};
    GateRace() {
        state.NewCard();
        state.SetupForRace();
        stepper.Start(0);
    }
};

class HorseRaceStepperTest : public ::testing::Test {
protected:
    void SetUp() override {
        TheRandomGenerator().Seed(17);
        state.NewCard();
        state.SetupForRace();
        stepper.Start(0);
    }
    // Runs ticks until the predicate holds; false after a long race.
    template <typename Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < 20000; ++i) {
            last = stepper.Tick(++now);
            if (done()) return true;
        }
        return false;
    }
    HorseRacingState state;
    HorseRaceStepper stepper{state};
    HorseRaceTick last;
    int now = 0;
};

TEST_F(HorseRaceStepperTest, ViewsChangeAtTheLeadersCelAndPlaceHorsesByProgress) {
    EXPECT_EQ(0, stepper.View());
    ASSERT_TRUE(RunUntil([&] { return last.viewChanged; }));
    ASSERT_EQ(1, stepper.View());
    for (int h = 0; h < kHorseCount; ++h) {
        EXPECT_EQ(state.Horse(h).steps - 45, stepper.Cel(h)) << h;
        EXPECT_TRUE(stepper.HasCycle(h));
    }
    // The leader made a step at every cel of the first view but none at
    // the start: 80 steps reach cel 35 of the second.
    EXPECT_EQ(35, stepper.Cel(state.GetLeader()));

    ASSERT_TRUE(RunUntil([&] { return last.viewChanged; }));
    ASSERT_EQ(2, stepper.View());
    for (int h = 0; h < kHorseCount; ++h) EXPECT_EQ(state.Horse(h).steps - 105, stepper.Cel(h)) << h;
}

TEST_F(HorseRaceStepperTest, AHorseBehindTheViewKeepsCountingUnclamped) {
    ASSERT_TRUE(RunUntil([&] {
        for (int h = 0; h < kHorseCount; ++h)
            if (stepper.Cel(h) == kHorseViewChangeCel[0]) return true;
        return false;
    }));
    state.MutableHorse(4).steps = 10;  // far behind as the view changes
    last = stepper.Tick(++now);
    ASSERT_TRUE(last.viewChanged);
    ASSERT_EQ(-35, stepper.Cel(4));
    ASSERT_TRUE(RunUntil([&] { return state.Horse(4).steps > 10; }));
    EXPECT_EQ(-34, stepper.Cel(4));
    EXPECT_EQ(-34, state.runningCel[4]);
}

TEST_F(HorseRaceStepperTest, PositionsEveryTenthTick) {
    for (int tick = 1; tick <= 40; ++tick) EXPECT_EQ(tick % 10 == 0, stepper.Tick(++now).showPositions) << tick;
}

TEST_F(HorseRaceStepperTest, EveryHorseFinishesOnceAndTheRaceEndsAtTheLastCel) {
    ASSERT_TRUE(RunUntil([&] { return last.raceOver; }));
    bool placeSeen[kHorseCount] = {};
    for (int h = 0; h < kHorseCount; ++h) {
        const int place = state.Horse(h).place;
        ASSERT_GE(place, 0);
        ASSERT_LT(place, kHorseCount);
        EXPECT_FALSE(placeSeen[place]);
        placeSeen[place] = true;
        EXPECT_EQ(45, stepper.Cel(h));
        EXPECT_GE(state.Horse(h).lengthsBehind, 0);
    }
    EXPECT_EQ(4, state.finishCount);
    int order[kHorseCount];
    stepper.PositionOrder(order);
    for (int i = 0; i < kHorseCount; ++i) EXPECT_EQ(i, state.Horse(order[i]).place);
    int winner = order[0];
    EXPECT_EQ(0, state.Horse(winner).lengthsBehind);
}

// Two horses on the line at the same tick flag a photo and record every
// horse's progress; a lone first finisher never does.
TEST(HorseRacePhoto, OnlyWhenTwoCrossTogether) {
    // Photos are rare (about one race in 200): one seeded stream of races
    // until one has come.
    int photos = 0, races = 0;
    TheRandomGenerator().Seed(1);
    for (; races < 3000 && (photos < 1 || races - photos < 3); ++races) {
        GateRace race;
        HorseRacingState& state = race.state;
        HorseRaceStepper& stepper = race.stepper;
        int now = 0;
        bool together = false, checked = false;
        for (;;) {
            if (stepper.View() == 2 && !checked) {
                int onLine = 0;
                for (int h = 0; h < kHorseCount; ++h) onLine += stepper.Cel(h) == kHorseFinishCel;
                if (onLine > 0) {
                    together = onLine > 1;
                    checked = true;
                }
            }
            if (stepper.Tick(++now).raceOver) break;
            ASSERT_LT(now, 20000);
        }
        ASSERT_TRUE(checked);
        EXPECT_EQ(together ? 1 : 0, state.photoFinish) << races;
        for (int h = 0; h < kHorseCount; ++h)
            if (together)
                EXPECT_GE(state.photoPosition[h], 0);
            else
                EXPECT_EQ(-1, state.photoPosition[h]);
        photos += together;
    }
    EXPECT_GE(photos, 1);
    EXPECT_GE(races - photos, 1);
}

// The odds program skips ticks where nothing moves: the same race either way.
TEST(HorseRaceSkipping, SkippedTicksRunTheSameRace) {
    for (int seed : {2, 9, 31}) {
        int places[2][kHorseCount], steps[2][kHorseCount];
        for (int skip = 0; skip < 2; ++skip) {
            TheRandomGenerator().Seed(seed);
            GateRace race;
            HorseRacingState& state = race.state;
            HorseRaceStepper& stepper = race.stepper;
            int now = 0;
            for (;;) {
                now = skip ? stepper.NextEventTick(now) : now + 1;
                if (stepper.Tick(now).raceOver) break;
            }
            for (int h = 0; h < kHorseCount; ++h) {
                places[skip][h] = state.Horse(h).place;
                steps[skip][h] = state.Horse(h).steps;
            }
        }
        for (int h = 0; h < kHorseCount; ++h) {
            EXPECT_EQ(places[0][h], places[1][h]) << seed;
            EXPECT_EQ(steps[0][h], steps[1][h]) << seed;
        }
    }
}

// A horse may pass another after the winner is in: the standings still
// never show a horse closer than the one placed ahead of it, and one that
// crossed the line later stands at least a length further back.
TEST(HorseRaceLengths, HorsesThatFinishApartAreShownApart) {
    int passedAfterTheWinner = 0, levelAtTheWinner = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        TheRandomGenerator().Seed(seed);
        GateRace race;
        int atWinner[kHorseCount] = {}, crossedAt[kHorseCount] = {};
        bool winnerIn = false;
        for (int now = 0;;) {
            now = race.stepper.NextEventTick(now);
            const bool over = race.stepper.Tick(now).raceOver;
            if (!winnerIn && race.state.finishCount >= 0) {
                winnerIn = true;
                for (int h = 0; h < kHorseCount; ++h) atWinner[h] = race.state.Horse(h).lengthsBehind;
            }
            for (int h = 0; h < kHorseCount; ++h)
                if (race.state.Horse(h).place >= 0 && crossedAt[h] == 0) crossedAt[h] = now;
            if (over) break;
        }
        int byPlace[kHorseCount], gapAtWinner[kHorseCount], tickByPlace[kHorseCount];
        for (int h = 0; h < kHorseCount; ++h) {
            const int place = race.state.Horse(h).place;
            byPlace[place] = race.state.Horse(h).lengthsBehind;
            gapAtWinner[place] = atWinner[h];
            tickByPlace[place] = crossedAt[h];
        }
        EXPECT_EQ(byPlace[0], 0) << seed;
        for (int p = 1; p < kHorseCount; ++p) {
            const bool together = tickByPlace[p] == tickByPlace[p - 1];
            if (together)
                EXPECT_GE(byPlace[p], byPlace[p - 1]) << "seed " << seed << ", place " << p;
            else
                EXPECT_GT(byPlace[p], byPlace[p - 1]) << "seed " << seed << ", place " << p;
            // A gap taken at the winner's finish stays where the order allows it.
            EXPECT_EQ(byPlace[p], std::max(gapAtWinner[p], byPlace[p - 1] + (together ? 0 : 1))) << seed;
            if (gapAtWinner[p] < gapAtWinner[p - 1]) ++passedAfterTheWinner;
            if (!together && gapAtWinner[p] == gapAtWinner[p - 1]) ++levelAtTheWinner;
        }
    }
    // The seeds hold races where a horse came past another after the
    // winner, and where two were level as the winner crossed but not at
    // the line (the old standings showed them at the same lengths).
    EXPECT_GT(passedAfterTheWinner, 0);
    EXPECT_GT(levelAtTheWinner, 0);
}

}  // namespace
