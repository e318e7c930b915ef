// Let It Ride: every deal of one deck, the three bets settled by the
// game's own rules, the seat deciding by the advice and, apart, by each
// decision's exact expectation.

#include <cstdio>

#include "OddsGame.h"
#include "games/letitride/LetItRideOdds.h"

namespace {

int RunLetItRide(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "letitride: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    const LetItRideOddsResult r = EnumerateLetItRide();
    // Per initial stake, the three bets together.
    PrintOddsLine("three-bets", r.threeBetsReturn, 0.0, true);
    PrintOddsLine("three-bets-best", r.threeBetsBestReturn, 0.0, true);
    std::printf("# %lld deals of %lld three-card hands\n", static_cast<long long>(r.deals),
                static_cast<long long>(r.threeCardHands));
    std::printf("# %.4f of the three bets at risk on average with the advice, %.4f by expectation\n", r.betsAtRisk,
                r.betsAtRiskBest);
    std::printf("# the advice is the better choice for %lld of %lld three-card and %lld of %lld four-card decisions\n",
                static_cast<long long>(r.firstDecisionsAdviceBest), static_cast<long long>(r.firstDecisions),
                static_cast<long long>(r.secondDecisionsAdviceBest), static_cast<long long>(r.secondDecisions));
    return 0;
}

const OddsGameRegistration letItRideRegistration("letitride", RunLetItRide);

}  // namespace
