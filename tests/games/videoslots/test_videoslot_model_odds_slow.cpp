// `odds videoslots`: every machine's exact return at 15 lines x 3, 15 x 1
// and 1 x 1 with its bonus, checked against a second enumeration written
// here from the strips, lines and pay tables alone: every screen, each line
// paid by its run from the left (wilds standing in), the bonus when every
// reel that carries it shows it, and the bonus's mean over every order of
// its tiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "support/guide_text.h"
#include "support/odds_run.h"

namespace {

struct Machine {
    int id;
    std::vector<std::vector<int>> strips;
    int bonus, wild;
    std::vector<std::array<int, 4>> pays;  // symbol, then three, four and five of it
    std::vector<int> tiles;                // prizes; -1 ends the bonus, -2 one more pick
};

const std::vector<Machine>& Machines() {
    static const std::vector<Machine> machines = {
        {3234001,
         {{6, 7, 5, 7, 7, 8, 6, 8, 2, 8, 1, 4, 6, 8, 7, 3, 9}, {1, 2, 6, 6, 7, 3, 6, 8, 7, 7, 5, 8, 7, 8, 4, 8},
          {4, 8, 6, 6, 3, 8, 8, 2, 7, 9, 7, 7, 5, 6, 7, 8, 1}, {5, 7, 3, 8, 2, 6, 7, 7, 8, 4, 8, 8, 7, 1, 6, 6},
          {7, 2, 8, 9, 4, 7, 1, 8, 7, 6, 6, 5, 8, 6, 3, 7, 8}},
         9, 1,
         {{1, 80, 500, 5000}, {2, 50, 200, 800}, {3, 30, 150, 500}, {4, 25, 80, 400}, {5, 25, 75, 300},
          {6, 20, 60, 250}, {7, 20, 50, 200}, {8, 10, 40, 150}},
         {1, 5, 10, 25, 50, 75, 100, -2, -1}},
        {3234002,
         {{2, 7, 7, 3, 8, 1, 5, 6, 8, 7, 6, 9, 6, 4, 7, 8, 8}, {6, 1, 8, 6, 7, 8, 2, 8, 5, 7, 7, 3, 8, 4, 7, 6},
          {3, 9, 7, 7, 8, 4, 8, 8, 1, 7, 6, 8, 6, 2, 7, 5, 6}, {1, 8, 5, 6, 7, 7, 2, 7, 7, 8, 8, 6, 8, 4, 6, 3},
          {7, 8, 8, 6, 3, 7, 7, 1, 5, 6, 7, 2, 8, 6, 9, 4, 8}},
         9, 1,
         {{1, 100, 500, 3000}, {6, 100, 350, 1000}, {5, 75, 250, 750}, {4, 50, 100, 500}, {3, 25, 100, 250},
          {2, 10, 75, 200}, {7, 10, 50, 100}, {8, 5, 25, 100}},
         {1, 5, 10, 25, 50, 75, 100, 300, -1}},
        {3234003,
         {{1, 3, 2, 7, 7, 6, 5, 7, 8, 6, 8, 4, 7, 9, 8, 8, 6}, {6, 1, 7, 6, 8, 8, 7, 3, 6, 7, 7, 2, 8, 5, 8, 4},
          {9, 6, 8, 6, 1, 3, 7, 8, 5, 7, 6, 4, 8, 7, 8, 7, 2}, {8, 6, 3, 5, 1, 8, 6, 7, 8, 6, 7, 4, 7, 7, 2, 8},
          {5, 6, 6, 1, 8, 7, 2, 3, 7, 8, 8, 7, 9, 7, 6, 4, 8}},
         9, 1,
         {{1, 200, 1000, 3500}, {2, 100, 400, 1000}, {3, 100, 400, 1000}, {4, 50, 100, 500}, {5, 25, 75, 250},
          {6, 20, 50, 200}, {7, 15, 40, 150}, {8, 5, 25, 100}},
         {1, 5, 10, 25, 50, 75, 100, 300, -1}},
        {3234004,
         {{4, 8, 9, 6, 8, 7, 3, 9, 2, 9, 5, 8, 7, 9, 10, 8, 7}, {8, 2, 9, 4, 5, 8, 3, 6, 7, 9, 7, 8, 7, 9, 8, 9},
          {8, 4, 9, 5, 9, 8, 2, 9, 8, 7, 9, 6, 8, 3, 10, 7, 7}, {2, 7, 6, 8, 9, 3, 9, 7, 5, 9, 8, 8, 4, 7, 9, 8},
          {9, 7, 9, 7, 8, 8, 6, 9, 9, 10, 8, 8, 7, 3, 5, 2, 4}},
         10, 2,
         {{2, 100, 1000, 3000}, {3, 50, 250, 800}, {4, 40, 150, 500}, {5, 30, 100, 250}, {6, 20, 75, 250},
          {7, 10, 50, 200}, {8, 5, 40, 150}, {9, 5, 25, 100}},
         {1, 5, 10, 25, 50, 75, 100, 200, 300, -1}},
        {3234005,
         {{7, 4, 8, 9, 8, 3, 7, 9, 6, 10, 8, 9, 2, 9, 5, 8, 7}, {7, 2, 8, 7, 5, 9, 4, 9, 6, 8, 8, 9, 7, 9, 8, 3},
          {5, 7, 6, 3, 9, 10, 8, 8, 9, 2, 9, 7, 4, 7, 3, 8, 8}, {6, 8, 9, 7, 8, 4, 9, 7, 8, 8, 3, 5, 9, 2, 7, 9},
          {9, 7, 8, 7, 2, 5, 6, 3, 8, 8, 9, 4, 8, 9, 9, 7, 10}},
         10, 2,
         {{2, 75, 500, 3000}, {3, 50, 200, 1500}, {4, 50, 150, 500}, {5, 25, 75, 400}, {6, 20, 50, 200},
          {7, 15, 25, 100}, {8, 10, 25, 100}, {9, 5, 20, 75}},
         {1, 5, 10, 25, 50, 75, 100, 300, -1}},
    };
    return machines;
}

// Row offsets of lines 1 to 15 on reels 1 to 5.
constexpr int kLines[15][5] = {{0, 0, 0, 0, 0},    {-1, -1, -1, -1, -1}, {1, 1, 1, 1, 1},    {1, 0, -1, 0, 1},
                               {-1, 0, 1, 0, -1},  {1, 1, 0, -1, -1},    {-1, -1, 0, 1, 1},  {0, 1, 0, -1, 0},
                               {0, -1, 0, 1, 0},   {-1, -1, 0, -1, -1},  {1, 1, 0, 1, 1},    {-1, 0, 0, 0, -1},
                               {1, 0, 0, 0, 1},    {0, -1, -1, -1, 0},   {0, 1, 1, 1, 0}};

// Credits per credit bet of one line: the run from reel 1 of the first
// symbol that is not wild, wilds counting for it.
int LinePay(const Machine& m, const int (&symbols)[5]) {
    int n = 0;
    while (n < 5 && symbols[n] == m.wild) ++n;
    const int symbol = n < 5 ? symbols[n] : m.wild;
    while (n < 5 && (symbols[n] == symbol || symbols[n] == m.wild)) ++n;
    if (n < 3) return 0;
    for (const auto& row : m.pays)
        if (row[0] == symbol) return row[n - 2];
    return 0;
}

struct Screens {
    double line1 = 0, lines15 = 0;  // line credits summed over every screen at 1 credit a line
    long bonuses = 0, screens = 0;
};

// Every screen: each reel stops on every index (but its last with skipLast).
Screens EnumerateScreens(const Machine& m, bool skipLast) {
    Screens out;
    int stops[5] = {};
    for (;;) {
        int shown[5][3];
        bool bonus = true;
        for (int r = 0; r < 5; ++r) {
            const std::vector<int>& strip = m.strips[r];
            const int length = static_cast<int>(strip.size());
            bool sees = false;
            for (int row = 0; row < 3; ++row) {
                shown[r][row] = strip[(stops[r] + row - 1 + length) % length];
                sees = sees || shown[r][row] == m.bonus;
            }
            if (std::count(strip.begin(), strip.end(), m.bonus) && !sees) bonus = false;
        }
        for (int line = 0; line < 15; ++line) {
            int symbols[5];
            for (int r = 0; r < 5; ++r) symbols[r] = shown[r][kLines[line][r] + 1];
            const int pay = LinePay(m, symbols);
            out.lines15 += pay;
            if (line == 0) out.line1 += pay;
        }
        out.bonuses += bonus ? 1 : 0;
        ++out.screens;
        int r = 0;
        while (r < 5 && ++stops[r] == static_cast<int>(m.strips[r].size()) - (skipLast ? 1 : 0)) stops[r++] = 0;
        if (r == 5) return out;
    }
}

// The bonus's mean over every order of its tiles: three picks, an extra
// pick keeps them, the end tile stops.
double BonusMean(const Machine& m) {
    std::vector<int> order(m.tiles.size());
    std::iota(order.begin(), order.end(), 0);
    double total = 0;
    long orders = 0;
    do {
        int picks = 3;
        for (size_t k = 0; k < order.size() && picks > 0; ++k) {
            const int tile = m.tiles[static_cast<size_t>(order[k])];
            if (tile == -1) break;
            if (tile == -2) continue;
            total += tile;
            --picks;
        }
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    return total / static_cast<double>(orders);
}

// "bonuses/screens" and mean of each machine's `#` line.
std::map<int, std::pair<std::string, double>> BonusLines(const OddsRun& run) {
    std::map<int, std::pair<std::string, double>> out;
    std::istringstream comments(run.comments);
    std::string text;
    while (std::getline(comments, text)) {
        int machine = 0;
        long bonuses = 0, screens = 0;
        double chance = 0, mean = 0;
        if (std::sscanf(text.c_str(), "# %d bonus %lf (%ld of %ld) mean %lf", &machine, &chance, &bonuses, &screens,
                        &mean) == 5)
            out[machine] = {std::to_string(bonuses) + "/" + std::to_string(screens), mean};
    }
    return out;
}

// Every machine's lines of the run against the enumeration here.
void ExpectAgreement(const OddsRun& run, bool skipLast, bool allBets) {
    ASSERT_EQ(run.status, 0) << run.output;
    const auto bonus = BonusLines(run);
    for (const Machine& m : Machines()) {
        SCOPED_TRACE(m.id);
        const Screens s = EnumerateScreens(m, skipLast);
        const double mean = BonusMean(m);
        const double screens = static_cast<double>(s.screens);
        const double bonusPay = s.bonuses / screens * mean;
        struct Bet {
            const char* name;
            double lineCredits;
            int stake;
        };
        const Bet bets[] = {{"15x3", 3 * s.lines15, 45}, {"15x1", s.lines15, 15}, {"1x1", s.line1, 1}};
        for (const Bet& bet : bets) {
            const std::string name = std::to_string(m.id) + "-" + bet.name;
            if (!allBets && bet.stake != 45) continue;
            ASSERT_TRUE(run.bets.count(name)) << name;
            EXPECT_NEAR(run.bets.at(name).first, 100 * ((bet.lineCredits / screens + bonusPay) / bet.stake - 1),
                        0.00006)
                << name;
            EXPECT_EQ(run.kinds.at(name), "exact") << name;
        }
        ASSERT_TRUE(bonus.count(m.id));
        EXPECT_EQ(bonus.at(m.id).first, std::to_string(s.bonuses) + "/" + std::to_string(s.screens));
        EXPECT_NEAR(bonus.at(m.id).second, mean, 0.00006);
    }
}

TEST(VideoSlotOddsSlow, EveryMachineAtEveryBetWithTheBonus) {
    const OddsRun run = RunOddsProgram(ODDS, "videoslots 2>/dev/null");
    ExpectAgreement(run, false, true);
    EXPECT_EQ(run.lines.size(), 15u);
    // The bonus symbol once on each of reels 1, 3 and 5 of 17 stops.
    EXPECT_EQ(BonusLines(run).at(3234001).first, "6912/1257728");
}

TEST(VideoSlotOddsSlow, TheOldStopsReadAsBefore) {
    const OddsRun run = RunOddsProgram(
        ODDS, "videoslots --rules stops-skip-last --bet 3234001-15x3 --bet 3234002-15x3 --bet 3234003-15x3 "
              "--bet 3234004-15x3 --bet 3234005-15x3 2>/dev/null");
    ExpectAgreement(run, true, false);
    EXPECT_EQ(BonusLines(run).at(3234002).first, "6075/921600");
}

TEST(VideoSlotOddsSlow, UnknownRulesAreRefused) {
    const OddsRun run = RunOddsProgram(ODDS, "videoslots --rules nonsense 2>/dev/null");
    EXPECT_EQ(run.status, 2);
}

// The players' guide's table of what the machines return: every machine,
// every column (lines played and credits a line) to the printed digits.
TEST(VideoSlotOddsSlow, TheGuidePrintsEveryMachinesReturn) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Multi-line video slots");
    ASSERT_FALSE(guide.empty());
    // The lobby's names (another test holds them against the menus).
    const std::map<std::string, int> ids = {{"Couch Potato", 3234001}, {"Blue Plate Special", 3234002},
                                            {"Midnight Ninjas", 3234003}, {"Jewel Box", 3234004},
                                            {"Cherry Blossom", 3234005}};
    const OddsRun run = RunOddsProgram(ODDS, "videoslots 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> columns;
    std::map<std::string, int> rows;
    for (const std::vector<std::string>& row : guide_text::TableRows(guide)) {
        if (row.empty()) continue;
        if (row[0] == "machine") {
            for (size_t c = 1; c < row.size(); ++c) {
                const std::vector<std::string> sizes =
                    guide_text::Captures(row[c], R"(^(\d+) lines?, (\d+) credits?$)");
                ASSERT_EQ(2u, sizes.size()) << row[c];
                columns.push_back(sizes[0] + "x" + sizes[1]);
            }
            continue;
        }
        ASSERT_TRUE(ids.count(row[0])) << row[0];
        ASSERT_EQ(row.size(), columns.size() + 1) << row[0];
        ++rows[row[0]];
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string bet = std::to_string(ids.at(row[0])) + "-" + columns[c];
            ASSERT_TRUE(run.bets.count(bet)) << bet;
            EXPECT_TRUE(guide_text::AgreesToPrintedDigits(row[c + 1], run.bets.at(bet).first))
                << bet << ": the guide " << row[c + 1] << ", odds " << run.returnTexts.at(bet);
        }
    }
    EXPECT_EQ(rows.size(), ids.size());
    for (const auto& [name, count] : rows) EXPECT_EQ(count, 1) << name;
}

}  // namespace
