// Baccarat: every coup of a full eight-deck shoe, dealt and settled by the
// game's own rules and payouts. --rules takes a deck count ("1d" to "8d").

#include <cstdio>
#include <string>

#include "OddsGame.h"
#include "games/baccarat/BaccaratOdds.h"

namespace {

int RunBaccarat(const OddsOptions& options) {
    int decks = 8;
    if (!options.rules.empty()) {
        if (options.rules.size() != 2 || options.rules[1] != 'd' || options.rules[0] < '1' || options.rules[0] > '8') {
            std::fprintf(stderr, "baccarat: unknown rules \"%s\" (1d to 8d)\n", options.rules.c_str());
            return 2;
        }
        decks = options.rules[0] - '0';
    }
    const BaccaratOddsResult r = EnumerateBaccaratShoe(decks);
    PrintOddsLine("banker", r.bankerReturn, 0.0, true);
    PrintOddsLine("player", r.playerReturn, 0.0, true);
    PrintOddsLine("tie", r.tieReturn, 0.0, true);
    std::printf("# %d decks: banker wins %.6f, player wins %.6f, tie %.6f\n", decks, r.banker, r.player, r.tie);
    return 0;
}

const OddsGameRegistration baccaratRegistration("baccarat", RunBaccarat);

}  // namespace
