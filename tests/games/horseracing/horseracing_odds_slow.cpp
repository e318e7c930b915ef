// `odds horseracing`: a million seeded races against an independent
// simulation of ten million; the stake never comes back.

#include <gtest/gtest.h>

#include "support/odds_run.h"

namespace {

TEST(HorseRacingOddsSlow, EveryLineAgreesWithTheIndependentFigures) {
    const OddsRun run = RunOddsProgram(ODDS, "horseracing");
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
