// Poker: one hand's equity (--equity), or the arena, where the computer
// players play whole hands against simple bots.

#include <cstdio>
#include <string>
#include <vector>

#include "OddsGame.h"
#include "PokerArena.h"
#include "poker/PokerCardText.h"
#include "poker/ai/equity/PokerEquity.h"

namespace {

constexpr long kTexasTrials = 200000;
constexpr long kOmahaTrials = 40000;

int RunEquity(const OddsOptions& options, PokerEquityRules rules) {
    PokerEquityQuery query;
    std::string error;
    if (!ParsePokerCards(options.equity, query.hole, error) || !ParsePokerCards(options.board, query.board, error)) {
        std::fprintf(stderr, "poker: %s\n", error.c_str());
        return 2;
    }
    query.rules = rules;
    query.opponents = options.opponents;
    query.seed = static_cast<uint32_t>(options.seed);
    query.trials = options.rounds > 0 ? options.rounds : rules == PokerEquityRules::Texas ? kTexasTrials : kOmahaTrials;
    const PokerEquityResult result = HandEquity(query);
    if (!result.valid) {
        std::fprintf(stderr, "poker: %s\n", result.error.c_str());
        return 2;
    }
    PrintOddsLine("equity", result.equity * 100, result.standardError * 100, result.exact);
    if (result.exact)
        std::printf("# wins %ld ties %ld losses %ld of %ld\n", result.wins, result.ties, result.losses,
                    result.showdowns);
    return 0;
}

// The stud and draw games play in the arena only: the table's variant for
// each, -1 for the hold'em games.
int ArenaOnlyMaster(const std::string& rules) {
    if (rules == "stud") return 3;
    if (rules == "studhilo") return 4;
    if (rules == "draw") return 5;
    if (rules == "lowball") return 6;
    return -1;
}

// The stud home games: their rule sets, played on the stud table.
int StudHomeRuleSet(const std::string& rules) {
    static const struct {
        const char* name;
        int ruleSet;
    } kHome[] = {{"studhome", 10},     {"studhilohome", 11}, {"fivecardstud", 15}, {"baseball", 16},
                 {"highchicago", 17},  {"murder", 18},       {"thebitch", 19},     {"passthetrash", 22}};
    for (const auto& home : kHome)
        if (rules == home.name) return home.ruleSet;
    return -1;
}

int RunPoker(const OddsOptions& options) {
    if (options.rules == "cincinnati" || options.rules == "crisscross") {
        std::fprintf(stderr, "poker: \"%s\" is not served at the table\n", options.rules.c_str());
        return 2;
    }
    if (const int home = StudHomeRuleSet(options.rules); home >= 0) {
        if (!options.equity.empty() || !options.board.empty() || options.seats > 7) {
            std::fprintf(stderr, "poker: the stud home games play in the arena, 2 to 7 seats\n");
            return 2;
        }
        return RunPokerArena(options, home == 11 ? 4 : 3, home);
    }
    const int arenaOnly = ArenaOnlyMaster(options.rules);
    PokerEquityRules rules = PokerEquityRules::Texas;
    if (arenaOnly < 0 && !options.rules.empty() && !ParsePokerEquityRules(options.rules, rules)) {
        std::fprintf(stderr, "poker: unknown rules \"%s\" (texas, omaha, omahahilo, stud, studhilo, draw, lowball, studhome, studhilohome, fivecardstud, baseball, highchicago, murder, thebitch, passthetrash)\n",
                     options.rules.c_str());
        return 2;
    }
    if (arenaOnly >= 0) {
        if (!options.equity.empty() || !options.board.empty()) {
            std::fprintf(stderr, "poker: --equity is for the hold'em games\n");
            return 2;
        }
        const bool stud = arenaOnly == 3 || arenaOnly == 4;
        if (stud && options.seats > 7) {
            std::fprintf(stderr, "poker: stud seats 2 to 7\n");
            return 2;
        }
        return RunPokerArena(options, arenaOnly);
    }
    if (options.seats != 0) {
        std::fprintf(stderr, "poker: --seats is for the stud and draw games\n");
        return 2;
    }
    if (!options.equity.empty()) return RunEquity(options, rules);
    if (!options.board.empty()) {
        std::fprintf(stderr, "poker: --board needs --equity\n");
        return 2;
    }
    return RunPokerArena(options, rules == PokerEquityRules::Texas ? 0 : rules == PokerEquityRules::Omaha ? 1 : 2);
}

const OddsGameRegistration pokerRegistration("poker", RunPoker);

}  // namespace
