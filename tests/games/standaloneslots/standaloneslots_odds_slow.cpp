// `odds threewishes` and `odds roadpizza` play every draw through the
// machines; each line is checked against a closed form or a chain worked
// out here from the pay tables and the timings alone.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "support/guide_text.h"
#include "support/odds_run.h"

namespace {

// The tool prints four decimals.
constexpr double kPrinted = 0.00006;

void ExpectExactReturns(const OddsRun& run, const std::vector<std::pair<std::string, double>>& lines) {
    ASSERT_EQ(run.status, 0) << run.output;
    for (const auto& [bet, expected] : lines) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        EXPECT_NEAR(run.bets.at(bet).first, expected, kPrinted) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
}

// Three of a symbol in 100,000 draws, the pay by bet 1 to 3, and the
// multipliers three 7s draw for the next spin.
constexpr std::array<int, 7> kWishCounts = {10, 20, 100, 500, 1000, 3500, 8500};
constexpr int kWishLamps = 20000;
constexpr int kWishPay[7][3] = {{200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54},
                                {14, 28, 42},     {5, 10, 15},     {2, 4, 6}};
constexpr std::array<double, 6> kMultiplierChances = {0.52, 0.3, 0.1, 0.05, 0.02, 0.01};
constexpr std::array<int, 6> kMultipliers = {2, 3, 5, 7, 10, 25};

TEST(StandaloneSlotsOddsSlow, ThreeWishesAgreesWithTheClosedForm) {
    std::array<double, 4> pay{};  // by bet, no multiplier
    for (int bet = 1; bet <= 3; ++bet)
        for (int s = 0; s < 7; ++s) pay[bet] += kWishCounts[s] / 100000.0 * kWishPay[s][bet - 1];
    double factor = 0;
    for (int i = 0; i < 6; ++i) factor += kMultiplierChances[i] * kMultipliers[i];
    // A spin follows three 7s (and plays its multiplier) a fifth of the time.
    const double lamps = kWishLamps / 100000.0;
    std::vector<std::pair<std::string, double>> expected;
    for (int bet = 1; bet <= 3; ++bet) expected.push_back({"base-" + std::to_string(bet), 100 * (pay[bet] / bet - 1)});
    for (int bet = 1; bet <= 3; ++bet)
        expected.push_back({"bet-" + std::to_string(bet), 100 * ((1 - lamps + lamps * factor) * pay[bet] / bet - 1)});
    const double raisedPay = (1 - lamps) * pay[1] + lamps * factor * pay[3];
    expected.push_back({"raise-under-multiplier", 100 * (raisedPay / (1 - lamps + 3 * lamps) - 1)});

    const OddsRun run = RunOddsProgram(ODDS, "threewishes 2>/dev/null");
    ExpectExactReturns(run, expected);
    EXPECT_NE(run.comments.find("66.37% of spins lose; three lamps on 20.00%"), std::string::npos) << run.comments;
    EXPECT_EQ(RunOddsProgram(ODDS, "threewishes --seed 7 2>/dev/null").output, run.output);
}

// Four of each symbol in 1,000,000 draws and its pay per credit; 8 starts
// the countdown, 9 throws the pizza away, 1 is wild.
constexpr std::array<int, 10> kPizzaCounts = {20, 10, 50, 300, 1500, 4000, 10000, 50000, 25000, 30000};
constexpr std::array<int, 10> kPizzaPay = {2500, 5000, 1000, 250, 50, 25, 10, 6, 0, 0};

// Spins started before the clock shows 0:00: it counts down 7,260 ticks in
// steps of 5 and stops when less than a second (60 ticks) is left; a spin
// lasts 280 ticks and the next starts `pause` ticks after its payout.
int CountdownSpins(int pause) {
    int end = 5;
    while ((7260 - end) / 60 > 0) end += 5;
    int spins = 0;
    for (int start = pause; start < end; start += 280 + pause) ++spins;
    return spins;
}

// The pizza's mean pay after that many countdown spins: slices are the
// distinct symbols 0 and 2 to 7; 1 for 10 credits, 2 for 50, 3 to 6 for
// 100 and all 7 for 500.
double MeanPizza(int spins) {
    constexpr int kSlice[7] = {0, 2, 3, 4, 5, 6, 7};
    std::array<double, 128> chance{};
    chance[0] = 1;
    for (int spin = 0; spin < spins; ++spin) {
        std::array<double, 128> next{};
        for (int set = 0; set < 128; ++set) {
            double stays = 1;
            for (int i = 0; i < 7; ++i) {
                const double p = kPizzaCounts[kSlice[i]] / 1e6;
                next[set | (1 << i)] += chance[set] * p;
                stays -= p;
            }
            next[0] += chance[set] * kPizzaCounts[9] / 1e6;
            stays -= kPizzaCounts[9] / 1e6;
            next[set] += chance[set] * stays;
        }
        chance = next;
    }
    constexpr int kPays[8] = {0, 10, 50, 100, 100, 100, 100, 500};
    double pay = 0;
    for (int set = 0; set < 128; ++set) pay += chance[set] * kPays[__builtin_popcount(set)];
    return pay;
}

TEST(StandaloneSlotsOddsSlow, RoadPizzaAgreesWithTheChainOverTheTimedCountdown) {
    double perCredit = 0;
    for (int s = 0; s < 10; ++s) perCredit += kPizzaCounts[s] / 1e6 * kPizzaPay[s];
    const double before = 1e6 / kPizzaCounts[8];
    struct Case {
        const char* arguments;
        int pause, spins;
    };
    const Case table[] = {{"", 0, 26}, {"--rules pause-60", 60, 22}, {"--rules pause-3600", 3600, 1}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.arguments);
        ASSERT_EQ(CountdownSpins(c.pause), c.spins);
        const double pizza = MeanPizza(c.spins);
        const double cycle = before + c.spins;
        std::vector<std::pair<std::string, double>> expected = {{"base-1", 100 * (perCredit - 1)},
                                                                {"base-2", 100 * (perCredit - 1)}};
        for (int bet = 1; bet <= 2; ++bet)
            expected.push_back(
                {"bet-" + std::to_string(bet), 100 * ((perCredit * bet * cycle + pizza) / (bet * cycle) - 1)});
        const OddsRun run = RunOddsProgram(ODDS, std::string("roadpizza ") + c.arguments + " 2>/dev/null");
        ExpectExactReturns(run, expected);
        EXPECT_NE(run.comments.find("plus " + std::to_string(c.spins) + " countdown spins"), std::string::npos)
            << run.comments;
    }
    for (const char* rules : {"pause-3601", "pause--1", "pause-"})
        EXPECT_EQ(RunOddsProgram(ODDS, std::string("roadpizza --rules ") + rules + " 2>/dev/null").status, 2) << rules;
}

// The players' guide gives both machines' returns as the tool prints them,
// to its printed digits, and Road Pizza's countdown spins.
TEST(StandaloneSlotsOddsSlow, TheGuidePrintsTheirReturns) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Road Pizza and Three Wishes");
    ASSERT_FALSE(guide.empty());
    const struct {
        const char* game;
        const char* bet;
        const char* printed;
    } figures[] = {
        {"roadpizza", "base-1", R"(\(what comes back less what is bet, per 100 bet, as `odds roadpizza` prints it\): )"
                                R"(([-+][\d.]+) % without the pizza)"},
        {"roadpizza", "base-2", R"(([-+][\d.]+) % without the pizza)"},
        {"roadpizza", "bet-1", R"(two minutes\) ([-+][\d.]+) % at bet 1)"},
        {"roadpizza", "bet-2", R"(% at bet 1 and ([-+][\d.]+) % at bet 2)"},
        {"threewishes", "bet-1", R"(The same bet every spin returns ([-+][\d.]+) % at bet 1)"},
        {"threewishes", "bet-2", R"(% at bet 1, ([-+][\d.]+) % at bet 2)"},
        {"threewishes", "bet-3", R"(% at bet 2 and ([-+][\d.]+) % at bet 3)"},
        {"threewishes", "raise-under-multiplier",
         R"(betting 1, and 3 only under a multiplier, returns ([-+][\d.]+) %)"},
    };
    std::map<std::string, OddsRun> runs;
    for (const char* game : {"roadpizza", "threewishes"})
        runs[game] = RunOddsProgram(ODDS, std::string(game) + " 2>/dev/null");
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.printed);
        const OddsRun& run = runs.at(figure.game);
        ASSERT_TRUE(run.bets.count(figure.bet)) << figure.bet;
        const std::string printed = guide_text::Capture(guide, figure.printed);
        ASSERT_FALSE(printed.empty());
        EXPECT_TRUE(guide_text::AgreesToPrintedDigits(printed, run.bets.at(figure.bet).first))
            << figure.bet << ": the guide " << printed << ", odds " << run.returnTexts.at(figure.bet);
    }
    const std::string spins =
        guide_text::Capture(guide, R"(played at full pace \((\d+) spins fit in its two minutes\))");
    EXPECT_NE(runs.at("roadpizza").comments.find("plus " + spins + " countdown spins"), std::string::npos) << spins;
}

}  // namespace
