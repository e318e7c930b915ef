// Craps: every bet worked out exactly on the game's own table.

#include <cstdio>

#include "OddsGame.h"
#include "games/craps/CrapsOdds.h"

namespace {

int RunCrapsOdds(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "craps: no rules to choose (got \"%s\")\n", options.rules.c_str());
        return 2;
    }
    for (const CrapsOddsLine& line : ComputeCrapsOdds()) PrintOddsLine(line.bet.c_str(), line.returnPercent, 0.0, true);
    return 0;
}

const OddsGameRegistration crapsRegistration("craps", RunCrapsOdds);

}  // namespace
