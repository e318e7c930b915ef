#pragma once
// What a personality needs to know of its seat and table but cannot see
// itself. The seat supplies it; a personality without one plays as a computer
// seat outside tournaments with no tournament level.

#include "poker/ai/personality/PokerTournamentStrategyInfo.h"

struct PokerMoodStanding {
    bool inTournament = false;
    int place = 1;
    long gap = 0;  // how far the seat trails the largest other bank (negative when it leads)
    long bigBet = 0;
    int handsLeft = 0;
};

class PokerPersonalityContext {
public:
    virtual ~PokerPersonalityContext() = default;
    virtual bool IsHumanSeat() const = 0;               // stored player type is 2
    virtual int CharacterTournamentLevel() const = 0;  // GetSecondaryStrategyOnlyForNonShadowAI()
    // Row of the running tournament (or the variant's) for level 1..3; false when there is none.
    virtual bool TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const = 0;
    virtual PokerMoodStanding MoodStanding() const = 0;
};

class PokerTableView;

// What every seat answers alike from its table: the running tournament's
// row (or, outside one, the row of the tournament that plays the table's
// variant), and the seat's standing in a tournament.
bool TableTournamentStrategy(const PokerTableView& table, int level, PokerTournamentStrategyInfo& info);
PokerMoodStanding TableMoodStanding(PokerTableView& table, int seat);
