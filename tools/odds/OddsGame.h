#pragma once
// The odds program's games. Each game registers itself from its own file
// in this folder with a static OddsGameRegistration; main finds it by name.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

struct OddsOptions {
    long rounds = -1;  // -1: the game's own default
    int seed = 1;
    std::string rules;  // empty: the default rules
    std::vector<std::string> bets;  // --bet: only these lines; empty: all
    // Poker: --equity HAND [--board CARDS] [--opponents N] asks for one
    // hand's equity; --trace prints the arena's hands.
    std::string equity;
    std::string board;
    int opponents = 1;
    bool trace = false;
    // Poker's stud and draw games: --seats N at the arena's table; 0 the default.
    int seats = 0;

    // Whether the bet's line is asked for: a game may skip working it out.
    bool Wants(const std::string& bet) const {
        return bets.empty() || std::find(bets.begin(), bets.end(), bet) != bets.end();
    }
};

// Prints the game's lines; returns the exit status (2 for unknown rules).
using OddsFunction = int (*)(const OddsOptions& options);

struct OddsGameRegistration {
    OddsGameRegistration(const char* name, OddsFunction run);
};

// One line per bet: name, return in percent, its standard error, and
// whether it was enumerated (exact) or simulated (sim). Lines that --bet
// did not ask for are left out.
void PrintOddsLine(const char* bet, double returnPercent, double standardErrorPercent, bool exact);
// The same with a fifth field: the share of rounds paying anything, in percent.
void PrintOddsLineWithHits(const char* bet, double returnPercent, double standardErrorPercent, bool exact,
                           double hitPercent);
