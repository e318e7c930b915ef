#pragma once
// The odds program's games. Each game registers itself from its own file
// in this folder with a static OddsGameRegistration; main finds it by name.

#include <cstdio>
#include <string>

struct OddsOptions {
    long rounds = -1;  // -1: the game's own default
    int seed = 1;
    std::string rules;  // empty: the default rules
};

// Prints the game's lines; returns the exit status (2 for unknown rules).
using OddsFunction = int (*)(const OddsOptions& options);

struct OddsGameRegistration {
    OddsGameRegistration(const char* name, OddsFunction run);
};

// One line per bet: name, return in percent, its standard error, and
// whether it was enumerated (exact) or simulated (sim).
void PrintOddsLine(const char* bet, double returnPercent, double standardErrorPercent, bool exact);
