// `odds slots`: every theme's exact return inside the band at every coin
// count, machine 1 as given, the played lines within four standard errors
// of the exact ones, the accept loop's keep rates, and the progressives'
// returns at every coin.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "casino/shell/ProgressivePools.h"
#include "support/odds_run.h"

namespace {

const OddsRun& SlotsRun() {
    static const OddsRun run = RunOddsProgram(ODDS, "slots 2>/dev/null");
    return run;
}

TEST(SlotsOddsSlow, EveryThemeReturnsInsideTheBand) {
    const OddsRun& run = SlotsRun();
    ASSERT_EQ(run.status, 0);
    int exact = 0;
    for (const OddsLine& line : run.lines) {
        if (line.kind != "exact" || line.bet.find("-at-") != std::string::npos) continue;
        ++exact;
        const double ret = run.bets.at(line.bet).first;
        EXPECT_GE(ret, -10.0) << line.bet;
        EXPECT_LE(ret, -4.0) << line.bet;
        EXPECT_EQ(line.errorText, "0.0000") << line.bet;
        ASSERT_TRUE(run.hits.count(line.bet)) << line.bet;
        EXPECT_GT(run.hits.at(line.bet), 0.0) << line.bet;
        EXPECT_LT(run.hits.at(line.bet), 100.0) << line.bet;
    }
    EXPECT_EQ(exact, 3 * 20 + 5 * 7 + 2);  // every machine, every coin count
    for (const char* bet : {"machine-1-1", "machine-1-2", "machine-1-3"}) EXPECT_EQ(run.returnTexts.at(bet), "-7.4745");
}

TEST(SlotsOddsSlow, PlayedSpinsMatchTheExactReturns) {
    const OddsRun& run = SlotsRun();
    for (const OddsLine& line : run.lines) {
        if (line.kind != "sim") continue;
        const std::string exact = line.bet.substr(0, line.bet.size() - 5);  // less "-play"
        ASSERT_TRUE(run.bets.count(exact)) << line.bet;
        const auto [ret, se] = run.bets.at(line.bet);
        EXPECT_GT(se, 0.0) << line.bet;
        EXPECT_NEAR(ret, run.bets.at(exact).first, 4 * se) << line.bet;
    }
}

TEST(SlotsOddsSlow, TheAcceptLoopKeepsItsRates) {
    const OddsRun& run = SlotsRun();
    std::map<std::string, std::pair<double, double>> rates;
    std::istringstream comments(run.comments);
    std::string text;
    while (std::getline(comments, text)) {
        char machine[32], kind[16];
        double rate, se;
        if (std::sscanf(text.c_str(), "# accept %31s %15s %lf %lf", machine, kind, &rate, &se) == 4)
            rates[std::string(machine) + " " + kind] = {rate, se};
    }
    const std::map<std::string, double> expected = {
        {"machine-23 lose", 0.96}, {"machine-25 lose", 0.96}, {"machine-19 lose", 0.76}, {"machine-21 lose", 0.76},
        {"machine-20 lose", 0.61}, {"machine-24 lose", 0.31}, {"machine-27 lose", 0.31}, {"machine-29 lose", 0.31},
        {"machine-28 lose", 0.21}, {"machine-23 one", 0.51},  {"machine-25 one", 0.51},  {"machine-19 one", 0.21},
        {"machine-21 one", 0.21},  {"machine-27 one", 0.31},  {"machine-29 one", 0.31},  {"machine-20 one", 0.61},
        {"machine-28 one", 0.61},  {"machine-24 one", 0.41},
    };
    for (const auto& [key, rate] : expected) {
        ASSERT_TRUE(rates.count(key)) << key;
        EXPECT_NEAR(rates[key].first, rate, 4 * rates[key].second) << key;
    }
    EXPECT_NE(run.comments.find("# jackpot machine-21-3 "), std::string::npos);
    EXPECT_NE(run.comments.find("# jackpot machine-9-1 "), std::string::npos);
}

// A pool pays in credits of the coin played and its top's odds do not
// depend on the coin. A large progressive pays the pool only on the third
// line with three credits, so its return at a coin differs from the one at
// $1 by the jackpot's chance times the difference in pool credits, over
// the three credits bet (pools at their start; coins to $50, which carry no
// extra). The classic pays on any line: more at 5 and 10 cents, the same at
// 25 cents as at $1 (10,000 credits both).
TEST(SlotsOddsSlow, ProgressivesReturnByTheirCoin) {
    const OddsRun& run = SlotsRun();
    constexpr int kCents[8] = {5, 10, 25, 100, 500, 1000, 2500, 5000};
    constexpr int kPoolOfCoin[8] = {0, 0, 0, 1, 2, 2, 3, 3};
    auto credits = [&](int coin) { return ProgressivePoolStart(kPoolOfCoin[coin]) * 100.0 / kCents[coin]; };
    for (int id : {21, 25, 29}) {
        const std::string base = "machine-" + std::to_string(id) + "-3";
        double chance = -1;
        std::istringstream comments(run.comments);
        std::string text;
        while (std::getline(comments, text))
            if (text.rfind("# jackpot " + base + " ", 0) == 0) chance = std::stod(text.substr(text.rfind(' ') + 1));
        ASSERT_GT(chance, 0.0) << base;
        for (int coin = 0; coin < 8; ++coin) {
            if (kCents[coin] == 100) continue;
            const std::string bet = base + "-at-" + std::to_string(kCents[coin]) + "c";
            ASSERT_TRUE(run.bets.count(bet)) << bet;
            const double expected = run.bets.at(base).first + chance * (credits(coin) - credits(3)) / 3 * 100;
            EXPECT_NEAR(run.bets.at(bet).first, expected, 0.001) << bet;
        }
    }
    const auto at = [&](const char* bet) { return run.bets.at(bet).first; };
    EXPECT_GT(at("machine-9-3-at-5c"), at("machine-9-3-at-10c"));
    EXPECT_GT(at("machine-9-3-at-10c"), at("machine-9-3-at-25c"));
    EXPECT_NEAR(at("machine-9-3-at-25c"), at("machine-9-3"), 0.0001);
    EXPECT_GT(at("machine-9-3-at-5c"), 0.0);  // the player gains there
}

}  // namespace
