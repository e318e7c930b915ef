// `odds craps`: every bet's exact return, fixed to its quoted digits.

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/odds_run.h"

namespace {

// Runs the odds program for craps and compares its lines, as text and in order, with the table
// below. The figures are percentages of the money staked. For pass-odds-3x, two thirds of pass
// bets reach a point, so the odds add 2 units on average to the line's 1, and the same loss is
// spread over 3: 1.4141 / 3 = 0.4714.
TEST(CrapsOddsSlow, EveryBetToItsDigits) {
    const std::vector<std::pair<std::string, std::string>> want = {
        {"pass", "-1.4141"},         {"dont-pass", "-1.3636"},     {"pass-odds-1x", "-0.8485"},
        {"pass-odds-2x", "-0.5720"}, {"pass-odds-3x", "-0.4714"},  {"pass-odds-5x", "-0.3263"},
        {"pass-odds-10x", "-0.1845"}, {"come", "-1.4141"},         {"dont-come", "-1.3636"},
        {"come-odds-1x", "-0.8485"}, {"come-odds-2x", "-0.5720"},  {"come-odds-3x", "-0.4714"},
        {"come-odds-5x", "-0.3263"}, {"come-odds-10x", "-0.1845"}, {"place-4", "-6.6667"},      {"place-5", "-4.0000"},
        {"place-6", "-1.5152"},      {"place-8", "-1.5152"},       {"place-9", "-4.0000"},
        {"place-10", "-6.6667"},     {"place-6-at-5", "-1.4545"},  {"buy-4", "-4.7619"},
        {"buy-5", "-4.7619"},        {"buy-6", "-4.7619"},         {"buy-8", "-4.7619"},
        {"buy-9", "-4.7619"},        {"buy-10", "-4.7619"},        {"lay-4", "-2.4390"},
        {"lay-5", "-3.2258"},        {"lay-6", "-4.0000"},         {"lay-8", "-4.0000"},
        {"lay-9", "-3.2258"},        {"lay-10", "-2.4390"},        {"field", "-5.5556"},
        {"big-6", "-9.0909"},        {"big-8", "-9.0909"},         {"hard-4", "-11.1111"},
        {"hard-6", "-9.0909"},       {"hard-8", "-9.0909"},        {"hard-10", "-11.1111"},
        {"two", "-13.8889"},         {"three", "-11.1111"},        {"eleven", "-11.1111"},
        {"twelve", "-13.8889"},      {"any-seven", "-16.6667"},    {"any-craps", "-11.1111"},
        {"horn", "-12.5000"},
    };
    const OddsRun run = RunOddsProgram(ODDS, "craps");
    EXPECT_EQ(0, run.status);
    const std::vector<OddsLine>& lines = run.lines;
    // Stops the test on a differing count, since the loop would otherwise index past the end of
    // the shorter list.
    ASSERT_EQ(want.size(), lines.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(want[i].first, lines[i].bet);
        EXPECT_EQ(want[i].second, lines[i].returnText) << want[i].first;
        // A zero error and the kind "exact" rule out a sampled estimate that merely happens to
        // round to the right digits.
        EXPECT_EQ("0.0000", lines[i].errorText) << want[i].first;
        EXPECT_EQ("exact", lines[i].kind) << want[i].first;
    }
}

}  // namespace
