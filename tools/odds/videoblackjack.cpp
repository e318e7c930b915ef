// Video blackjack: seeded games through the machine's own rules and
// settlement at 5 credits, insurance never taken, per initial stake: the
// machine's advice on the Classic and Super machines (classic-chart,
// super-chart) and single-deck basic strategy (classic-basic, super-basic).

#include <cstdio>
#include <string>

#include "OddsGame.h"
#include "games/videoblackjack/VideoBlackjackSim.h"

namespace {

constexpr long kDefaultGames = 10000000;

int RunVideoBlackjack(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "videoblackjack: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    const long games = options.rounds > 0 ? options.rounds : kDefaultGames;
    for (const char* line : {"classic-chart", "super-chart", "classic-basic", "super-basic"}) {
        if (!options.Wants(line)) continue;
        int type = 0;
        VBSimPolicy policy = VBSimPolicy::Chart;
        VBSimLine(line, &type, &policy);
        const VBSimResult r = SimulateVideoBlackjack(type, policy, games, options.seed);
        PrintOddsLine(line, r.returnPercent, r.standardErrorPercent, false);
    }
    return 0;
}

const OddsGameRegistration videoBlackjackRegistration("videoblackjack", RunVideoBlackjack);

}  // namespace
