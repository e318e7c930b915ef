#pragma once
// A hand's share of the pot against unknown opponents: every opponent holds
// random cards from those not seen, the board is completed at random, and a
// showdown pays the best hand (ties share; in high-low each half is settled
// on its own, the high hand taking all when no low qualifies). Heads-up from
// the flop on (Omaha: on the river) every case is counted; otherwise a
// seeded simulation estimates the share.

#include <cstdint>
#include <string>
#include <vector>

#include "poker/PokerCard.h"

enum class PokerEquityRules { Texas, Omaha, OmahaHighLow };

// "texas", "omaha", "omahahilo"; false for anything else.
bool ParsePokerEquityRules(const std::string& name, PokerEquityRules& rules);
// Hole cards a seat holds under the rules: 2 or 4.
int PokerEquityHoleCards(PokerEquityRules rules);

struct PokerEquityQuery {
    std::vector<PokerCard> hole;
    std::vector<PokerCard> board;  // 0, 3, 4 or 5 cards
    int opponents = 1;             // 1-9
    PokerEquityRules rules = PokerEquityRules::Texas;
    uint32_t seed = 1;             // for a simulation
    long trials = 20000;           // showdowns a simulation plays
};

struct PokerEquityResult {
    bool valid = false;
    std::string error;            // why the query was refused
    double equity = 0;            // the expected share of the pot, 0-1
    double standardError = 0;     // 0 when exact
    bool exact = false;
    // Showdowns counted: won outright, shared (a split or half of a
    // high-low pot), lost.
    long wins = 0, ties = 0, losses = 0, showdowns = 0;
};

// Refuses (valid false) a hand of the wrong size, a board of another size,
// cards that are not standard or appear twice, and too many opponents for
// the deck.
PokerEquityResult HandEquity(const PokerEquityQuery& query);
