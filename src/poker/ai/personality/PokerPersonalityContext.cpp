/*
 * Answers what a seat's personality asks of its table: the thresholds for a tournament level and
 * the seat's standing.
 */
#include "poker/ai/personality/PokerPersonalityContext.h"

#include "poker/PokerVariantTable.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/ai/personality/PokerTournamentTables.h"

bool TableTournamentStrategy(const PokerTableView& table, int level, PokerTournamentStrategyInfo& info) {
    const int tournament = table.InATournament() ? table.GetCurrentTournament()
                                                 : ConvertNormalGameTypeToTournamentGameType(table.GetGameRules());
    // The level is passed on unchanged; PokerPersonality asks only for 1 to 3.
    GetTournamentStrategyInfo(tournament, level, info, table.GetTournamentRound());
    return true;
}

PokerMoodStanding TableMoodStanding(PokerTableView& table, int seat) {
    PokerMoodStanding standing;
    standing.inTournament = table.InATournament();
    // Outside a tournament the default standing goes back and the position is not asked for;
    // EstablishMoodForHand takes that as mood 0.
    if (!standing.inTournament) return standing;
    short place = 1;
    long trail = 0;
    table.GetCasinoTournamentPosition(static_cast<short>(seat), place, trail);
    standing.place = place;
    standing.gap = trail;
    standing.bigBet = static_cast<long>(table.GetCasinoSecondChipAmount());
    standing.handsLeft = table.GetTournamentHandsLeft();
    return standing;
}
