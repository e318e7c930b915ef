// Poker: one hand's equity (--equity), or the arena, where the computer
// players play whole hands against simple bots.

#include <cstdio>
#include <string>
#include <vector>

#include "OddsGame.h"
#include "PokerArena.h"
#include "poker/PokerCardText.h"
#include "poker/ai/PokerEquity.h"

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

int RunPoker(const OddsOptions& options) {
    // The draw games play only in the arena.
    if (options.rules == "draw" || options.rules == "lowball") {
        if (!options.equity.empty() || !options.board.empty()) {
            std::fprintf(stderr, "poker: --equity is for the hold'em games\n");
            return 2;
        }
        return RunPokerDrawArena(options, options.rules == "lowball");
    }
    if (options.seats != 0) {
        std::fprintf(stderr, "poker: --seats is for the draw games\n");
        return 2;
    }
    PokerEquityRules rules = PokerEquityRules::Texas;
    if (!options.rules.empty() && !ParsePokerEquityRules(options.rules, rules)) {
        std::fprintf(stderr, "poker: unknown rules \"%s\" (texas, omaha, omahahilo, draw, lowball)\n", options.rules.c_str());
        return 2;
    }
    if (!options.equity.empty()) return RunEquity(options, rules);
    if (!options.board.empty()) {
        std::fprintf(stderr, "poker: --board needs --equity\n");
        return 2;
    }
    return RunPokerArena(options, rules);
}

const OddsGameRegistration pokerRegistration("poker", RunPoker);

}  // namespace
