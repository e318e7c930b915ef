/*
 * Gathers live values from the casino seam, the room and the player into plain structs and
 * numbers, so that the betting and tournament rules can work without touching those objects.
 */
#include "games/studtable/strategy/StudAIBetting.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "games/studtable/strategy/StudTournament.h"

StudSeatBetting StudReadSeatBetting(CasinoPlayer& player) {
    CasinoSeam& seam = TheCasinoSeam();
    StudSeatBetting betting;
    betting.minBet = seam.GetMinDollarBet();
    betting.maxBet = seam.GetMaxDollarBet();
    betting.bankDollars = player.GetBankDollars();
    betting.charMultiplier = player.GetCharMultiplier();
    betting.winStreak = player.streak;
    return betting;
}

// Returns either null, with standing left untouched, or the address of the caller's own standing,
// which must outlive the use of the pointer.
const StudTournamentStanding* StudReadTournamentStanding(CasinoPlayer& player, StudTournamentStanding& standing) {
    if (!TheCasinoSeam().InATournament() || !epoProductRoom) return nullptr;
    standing.length = epoProductRoom->GetTournamentLength();
    standing.hand = epoProductRoom->GetTournamentHand();
    standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
    standing.needComeback = StudSeatNeedsComeback(&player);
    return &standing;
}

bool StudSeatNeedsComeback(CasinoPlayer* player) {
    // Tested here as well because this is also called directly, not only from the reader above,
    // which has already checked the room.
    if (!player || !epoProductRoom) return false;
    return StudNeedsComeback(epoProductRoom->GetHighestScoreInTournament().dollars, player->GetBankDollars());
}

bool StudSeatExtendsLead(CasinoPlayer* player) {
    // Does not ask whether a tournament is running; that is left to the caller.
    if (!player || !epoProductRoom) return false;
    return StudExtendsLead(epoProductRoom->GetHighestScoreInTournament().dollars, player->GetBankDollars(),
                           epoProductRoom->GetAmountLeadingTournamentBy().dollars);
}

int StudAIRandom(int n) { return random(n); }
