// `odds slots`: every theme's exact return inside the band at every coin
// count, machine 1 as given, the played lines within four standard errors
// of the exact ones, the accept loop's keep rates, and the progressives'
// returns at every coin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asset_string_texts.h"
#include "casino/shell/ProgressivePools.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotThemes.h"
#include "support/guide_text.h"
#include "support/menu_tables.h"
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

// ---- The players' guide ------------------------------------------------------------------------

// The exact lines only (they do not depend on the rounds played).
const OddsRun& ExactSlotsRun() {
    static const OddsRun run = RunOddsProgram(ODDS, "slots --rounds 1 2>/dev/null");
    return run;
}

double JackpotChance(const OddsRun& run, const std::string& bet) {
    std::istringstream comments(run.comments);
    std::string text;
    while (std::getline(comments, text))
        if (text.rfind("# jackpot " + bet + " ", 0) == 0) return std::stod(text.substr(text.rfind(' ') + 1));
    return -1;
}

// The lobby's reel machines by their names: the machine groups of the
// slot page in order, each with its machines.
struct LobbyMachines {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::map<std::string, int> idOfName;
};

LobbyMachines ReadLobbyMachines() {
    SlotMachineRoomInterface entry;
    const MenuTablesView tables{entry.GetGameMenus(), entry.GetGameMenuItems()};
    const std::map<std::string, std::string> texts = AssetStringTexts();
    auto text = [&](int item) {
        const zebMenuItemInfo* info = tables.Item(item);
        return info && texts.count(info->text) ? texts.at(info->text) : std::string("?");
    };
    LobbyMachines lobby;
    for (int group : tables.Items(SlotMachineRoomInterface::kGotoItem)) {
        if (!tables.HasMenu(group)) continue;  // the video slots: another game's list
        std::vector<std::string> names;
        for (int machine : tables.Items(group)) {
            names.push_back(text(machine));
            lobby.idOfName[text(machine)] = SlotMachineRoomInterface::GetMachine(machine);
        }
        lobby.groups.emplace_back(text(group), names);
    }
    return lobby;
}

std::string Signed(const OddsRun& run, const std::string& bet) { return run.returnTexts.at(bet); }

// The guide's table of every reel machine: each machine once, under its
// lobby group, with its lines; each return to its printed digits, and a
// blank exactly where the machine takes fewer credits.
TEST(SlotsOddsSlow, TheGuidePrintsEveryReelMachinesReturn) {
    const OddsRun& run = ExactSlotsRun();
    ASSERT_EQ(run.status, 0);
    const std::string section = guide_text::GuideSection(guide_text::PlayersGuide(), "What the reel machines return");
    ASSERT_FALSE(section.empty());
    const LobbyMachines lobby = ReadLobbyMachines();
    ASSERT_EQ(lobby.idOfName.size(), 28u);
    std::vector<std::pair<std::string, std::vector<std::string>>> printedGroups;
    std::set<std::string> seen;
    for (const std::vector<std::string>& row : guide_text::TableRows(section)) {
        if (row.size() != 7 || row[0] == "machine") continue;  // the coin table, the header
        if (row[0].rfind("**", 0) == 0) {
            printedGroups.emplace_back(row[0].substr(2, row[0].size() - 4), std::vector<std::string>{});
            continue;
        }
        SCOPED_TRACE(row[0]);
        ASSERT_TRUE(lobby.idOfName.count(row[0]));
        ASSERT_FALSE(printedGroups.empty());
        printedGroups.back().second.push_back(row[0]);
        EXPECT_TRUE(seen.insert(row[0]).second);
        const int id = lobby.idOfName.at(row[0]);
        const auto theme = MakeSlotTheme(id);
        EXPECT_EQ(row[1], std::to_string(theme->GetNumLines()));
        for (int coins = 1; coins <= 5; ++coins) {
            const std::string& cell = row[static_cast<size_t>(coins) + 1];
            if (coins > theme->GetMaxCreditsCanBet()) {
                EXPECT_EQ(cell, "") << coins;
                continue;
            }
            const std::string bet = "machine-" + std::to_string(id) + "-" + std::to_string(coins);
            ASSERT_TRUE(run.bets.count(bet)) << bet;
            EXPECT_TRUE(guide_text::AgreesToPrintedDigits(cell, run.bets.at(bet).first))
                << bet << ": the guide " << cell << ", odds " << Signed(run, bet);
        }
    }
    EXPECT_EQ(printedGroups, lobby.groups);

    // The range of the machines without a pool.
    double low = 1e9, high = -1e9;
    for (const OddsLine& line : run.lines) {
        if (line.kind != "exact" || line.bet.find("-at-") != std::string::npos) continue;
        const int id = std::stoi(line.bet.substr(8));
        if (MakeSlotTheme(id)->IsProgressive()) continue;
        low = std::min(low, run.bets.at(line.bet).first);
        high = std::max(high, run.bets.at(line.bet).first);
    }
    const std::vector<std::string> range =
        guide_text::Captures(section, R"(every coin, and between (-[\d.]+) and (-[\d.]+) at every bet)");
    ASSERT_EQ(range.size(), 2u);
    EXPECT_TRUE(guide_text::AgreesToPrintedDigits(range[0], low)) << low;
    EXPECT_TRUE(guide_text::AgreesToPrintedDigits(range[1], high)) << high;
}

// The progressives by their coin: a row for each bet that can win the pool
// and no other, every coin's return to its printed digits, and what the
// sentences after the table say of them.
TEST(SlotsOddsSlow, TheGuidePrintsTheProgressivesReturnAtEveryCoin) {
    const OddsRun& run = ExactSlotsRun();
    const std::string section = guide_text::GuideSection(guide_text::PlayersGuide(), "What the reel machines return");
    const LobbyMachines lobby = ReadLobbyMachines();
    std::vector<std::string> coins;
    std::set<std::string> rows, pays;
    for (const std::vector<std::string>& row : guide_text::TableRows(section)) {
        if (row.size() != 14) continue;
        if (row[0] == "machine") {
            coins.assign(row.begin() + 2, row.end());
            continue;
        }
        SCOPED_TRACE(row[0] + " " + row[1]);
        ASSERT_TRUE(lobby.idOfName.count(row[0]));
        ASSERT_EQ(coins.size(), 12u);
        const std::string base = "machine-" + std::to_string(lobby.idOfName.at(row[0])) + "-" + row[1];
        rows.insert(base);
        for (size_t c = 0; c < 12; ++c) {
            const long cents = coins[c].find("Cents") != std::string::npos
                                   ? std::stol(coins[c])
                                   : std::lround(guide_text::Number(coins[c].substr(1)) * 100);
            const std::string bet = cents == 100 ? base : base + "-at-" + std::to_string(cents) + "c";
            ASSERT_TRUE(run.bets.count(bet)) << bet;
            EXPECT_TRUE(guide_text::AgreesToPrintedDigits(row[c + 2], run.bets.at(bet).first))
                << bet << ": the guide " << row[c + 2] << ", odds " << Signed(run, bet);
        }
    }
    for (const OddsLine& line : run.lines)
        if (line.bet.size() > 6 && line.bet.compare(line.bet.size() - 6, 6, "-at-5c") == 0)
            pays.insert(line.bet.substr(0, line.bet.size() - 6));
    EXPECT_EQ(rows, pays);

    // Progressive Fruit pays its pool (less 100 credits) on any line bet,
    // the large ones only with three credits.
    const std::string rules =
        guide_text::Flat(guide_text::GuideSection(guide_text::PlayersGuide(), "Reel slot machines"));
    EXPECT_NE(rules.find("Progressive Fruit pays its pool less 100 credits for its top symbols on any line bet; the "
                         "other three progressives pay theirs only on the third line with three credits"),
              std::string::npos);
    for (int coins = 1; coins <= 3; ++coins) EXPECT_GT(JackpotChance(run, "machine-9-" + std::to_string(coins)), 0);
    for (int id : {21, 25, 29}) {
        for (int coins = 1; coins <= 2; ++coins)
            EXPECT_EQ(JackpotChance(run, "machine-" + std::to_string(id) + "-" + std::to_string(coins)), 0) << id;
        EXPECT_GT(JackpotChance(run, "machine-" + std::to_string(id) + "-3"), 0) << id;
    }

    // Far more back at 5 and 10 cents on Progressive Fruit, a little more at
    // 5 cents on the others; less than at $1 at $10 to $50 on every one, and
    // on Progressive Fruit from $250 up, where it keeps the printed share.
    double keepsLeast = 1e9, keepsMost = -1e9;
    for (const std::string& base : rows) {
        const double dollar = run.bets.at(base).first;
        const bool fruit = base.rfind("machine-9-", 0) == 0;
        EXPECT_GT(run.bets.at(base + "-at-5c").first, fruit ? 50.0 : 0.0) << base;
        if (fruit) {
            EXPECT_GT(run.bets.at(base + "-at-10c").first, 50.0) << base;
        }
        for (int cents : {1000, 2500, 5000, 25000, 50000, 100000}) {
            if (!fruit && cents > 5000) continue;
            const double ret = run.bets.at(base + "-at-" + std::to_string(cents) + "c").first;
            EXPECT_LT(ret, dollar) << base << " at " << cents;
            if (!fruit) continue;
            keepsLeast = std::min(keepsLeast, -ret);
            keepsMost = std::max(keepsMost, -ret);
        }
    }
    const std::string least = guide_text::Capture(section, R"(it keeps ([\d.]+) to [\d.]+ % of what is bet)");
    const std::string most = guide_text::Capture(section, R"(it keeps [\d.]+ to ([\d.]+) % of what is bet)");
    ASSERT_FALSE(least.empty());
    EXPECT_TRUE(guide_text::AgreesToPrintedDigits(least, keepsLeast)) << keepsLeast;
    EXPECT_TRUE(guide_text::AgreesToPrintedDigits(most, keepsMost)) << keepsMost;
}

}  // namespace
