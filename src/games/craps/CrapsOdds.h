#pragma once
// The exact return of each craps bet, worked out on the real table: from
// every point state each of the 36 rolls is fixed through the dice hook,
// settled by the table's own decisions and payouts, and the point moved as
// the game moves it; the chain over the seven point states is then solved.

#include <string>
#include <vector>

struct CrapsOddsLine {
    std::string bet;
    double returnPercent;  // (amount back - amount staked) / amount staked
};

// Every bet's line on a one-seat $5 table, in a fixed order.
std::vector<CrapsOddsLine> ComputeCrapsOdds();
