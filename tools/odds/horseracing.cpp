// Horse racing: seeded races through the game's own odds draw, race
// stepper and payouts, $10 a horse. Only the payout comes back.

#include <cstdio>

#include "OddsGame.h"
#include "games/horseracing/HorseRacingOdds.h"

namespace {

int RunHorseRacing(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "horseracing: unknown rules \"%s\" (none)\n", options.rules.c_str());
        return 2;
    }
    const long races = options.rounds > 0 ? options.rounds : 1000000;
    for (const HorseRacingOddsLine& line : SimulateHorseRacing(races, options.seed))
        PrintOddsLine(line.bet, line.returnPercent, line.standardErrorPercent, false);
    std::printf("# %ld races, $10 a horse; a bet pays odds times the stake, the stake is not returned\n", races);
    return 0;
}

const OddsGameRegistration horseRacingRegistration("horseracing", RunHorseRacing);

}  // namespace
