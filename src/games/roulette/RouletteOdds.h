#pragma once
// Roulette's returns for the odds program and its checks: each kind of bet
// over the 38 pockets by the model's own winning test and payout, and a
// simulated table of four computer players run through the sequencer.

#include <string>
#include <vector>

struct RouletteOddsLine {
    std::string kind;
    // Percent of the stake (negative: the house's edge).
    double returnPercent = 0;
};

// Every bet of each kind alone, $10 over every pocket.
std::vector<RouletteOddsLine> ComputeRouletteExactReturns();

struct RouletteTableSim {
    long rounds = 0;
    double staked = 0;
    // Return per dollar staked in percent, its standard error, and the
    // exact edge weighted by the stakes laid.
    double returnPercent = 0;
    double standardErrorPercent = 0;
    double expectedPercent = 0;
};

// Attract-mode rounds of four computer seats at a $5 table.
RouletteTableSim SimulateRouletteTable(long rounds, int seed);
