// `odds horseracing`: 100,000 seeded races against the figures of an
// independent simulation of ten million; the stake never comes back (a
// longer run is `odds horseracing --rounds N`).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "games/horseracing/HorseRacingState.h"
#include "platform/base/OSRandom.h"
#include "support/odds_run.h"

namespace {

// A second reckoning of the favourite and longshot lines on races of their
// own seed: the card's shortest and longest win prices picked here, each
// bet paid here from its price and the horse's place. No figure exists
// apart from the race itself (no closed form gives a horse's chances: the
// speeds change at every step), so the races are the game's own stepper;
// what this checks is the odds program's choice of horse and its payouts.
struct SecondReckoning {
    double mean[3][2] = {};  // [type][favourite, longshot], per $1 staked
    double error[3][2] = {};
};
SecondReckoning ReckonFavouriteAndLongshot(long races, int seed) {
    TheRandomGenerator().Seed(seed);
    HorseRacingState state;
    HorseRaceStepper stepper(state);
    double sum[3][2] = {}, squares[3][2] = {};
    for (long race = 0; race < races; ++race) {
        state.NewCard();
        int pick[2] = {0, 0};  // shortest, longest price; the lower number among equals
        for (int h = 1; h < kHorseCount; ++h) {
            const double price = double(state.Horse(h).odds[kHorseBetWin].num) / state.Horse(h).odds[kHorseBetWin].den;
            auto priceOf = [&](int o) {
                return double(state.Horse(o).odds[kHorseBetWin].num) / state.Horse(o).odds[kHorseBetWin].den;
            };
            if (price < priceOf(pick[0])) pick[0] = h;
            if (price > priceOf(pick[1])) pick[1] = h;
        }
        state.SetupForRace();
        int now = 0;
        stepper.Start(now);
        do now = stepper.NextEventTick(now);
        while (!stepper.Tick(now).raceOver);
        for (int type = 0; type < 3; ++type)
            for (int k = 0; k < 2; ++k) {
                const HorseRecord& horse = state.Horse(pick[k]);
                // $10 at a-b pays 10 a / b whole dollars when the horse comes in.
                const int paid = horse.place <= type ? 10 * horse.odds[type].num / horse.odds[type].den : 0;
                const double back = (paid - 10) / 10.0;
                sum[type][k] += back;
                squares[type][k] += back * back;
            }
    }
    SecondReckoning r;
    for (int type = 0; type < 3; ++type)
        for (int k = 0; k < 2; ++k) {
            const double m = sum[type][k] / races;
            r.mean[type][k] = 100 * m;
            r.error[type][k] = 100 * std::sqrt(std::fmax(0.0, squares[type][k] / races - m * m) / races);
        }
    return r;
}

TEST(HorseRacingOddsSlow, TheFavouriteAndLongshotLinesAgreeWithASecondReckoning) {
    const OddsRun run = RunOddsProgram(ODDS, "horseracing --rounds 100000 --seed 5");
    ASSERT_EQ(0, run.status) << run.output;
    const SecondReckoning second = ReckonFavouriteAndLongshot(100000, 11);
    const std::pair<const char*, std::pair<int, int>> lines[] = {
        {"win-favourite", {0, 0}},   {"place-favourite", {1, 0}}, {"show-favourite", {2, 0}},
        {"win-longshot", {0, 1}},    {"show-longshot", {2, 1}},
    };
    for (const auto& [bet, at] : lines) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        const auto& printed = run.bets.at(bet);
        const double mine = second.mean[at.first][at.second], mineError = second.error[at.first][at.second];
        EXPECT_NEAR(printed.first, mine, 4 * std::hypot(printed.second, mineError)) << bet;
    }
}

TEST(HorseRacingOddsSlow, EveryLineAgreesWithTheIndependentFigures) {
    // 100,000 races put each line within a few tenths of a percent: far closer
    // than any fault in the odds or the pay would leave it.
    const OddsRun run = RunOddsProgram(ODDS, "horseracing --rounds 100000 --seed 5");
    ASSERT_EQ(0, run.status) << run.output;
    const std::vector<std::string> names = {"win",           "place",        "show",         "win-favourite",
                                            "place-favourite", "show-favourite", "win-longshot", "show-longshot"};
    ASSERT_EQ(names.size(), run.lines.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], run.lines[i].bet);
        EXPECT_EQ("sim", run.lines[i].kind);
    }
    const std::pair<const char*, double> want[] = {
        {"win", 9.28},           {"place", 16.10},         {"show", 12.16},
        {"win-favourite", -2.28}, {"show-favourite", 48.30}, {"win-longshot", 61.0},
    };
    for (const auto& w : want) {
        const auto& got = run.bets.at(w.first);
        EXPECT_GT(got.second, 0.0) << w.first;
        EXPECT_NEAR(w.second, got.first, 4 * got.second) << w.first;
    }
}

}  // namespace
