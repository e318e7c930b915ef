// Three Card Poker: every seat hand against every dealer hand of one deck,
// settled by the game's own rules, the seat playing by the queen-6-4 advice.

#include <cstdio>

#include "OddsGame.h"
#include "games/threecardpoker/ThreeCardPokerOdds.h"

namespace {

int RunThreeCardPoker(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "threecardpoker: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    const ThreeCardPokerOddsResult r = EnumerateThreeCardPoker();
    PrintOddsLine("ante-play", r.antePlayReturn, 0.0, true);
    PrintOddsLine("pair-plus", r.pairPlusReturn, 0.0, true);
    std::printf("# %lld deals of %lld seat hands\n", static_cast<long long>(r.deals),
                static_cast<long long>(r.seatHands));
    std::printf("# queen-6-4 is the better choice for %lld of %lld hands\n",
                static_cast<long long>(r.adviceBestHands), static_cast<long long>(r.seatHands));
    return 0;
}

const OddsGameRegistration threeCardPokerRegistration("threecardpoker", RunThreeCardPoker);

}  // namespace
