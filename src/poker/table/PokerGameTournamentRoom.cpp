// PokerRoom: its answers while a tournament runs on its table.

#include "poker/table/PokerGame.h"
#include "poker/table/PokerRoom.h"

namespace {

// Gives the room's table only while its current tournament is 0 or higher, otherwise null; the
// members below then answer with CasinoRoom's own version.
PokerGame* RoomRunningTournament(PokerRoom& room) {
    PokerGame* table = room.GetTable();
    return table && table->GetCurrentTournament() >= 0 ? table : nullptr;
}

}  // namespace

bool PokerRoom::AdvanceTournamentHand() {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::AdvanceTournamentHand();
    PokerTournamentProgress& progress = table->TournamentProgress();
    int32_t banks[POKERTOURN_NUM_SEATS];
    table->GetSeatBanks(banks);
    int withChips = 0;
    for (int32_t bank : banks) withChips += bank > 0 ? 1 : 0;
    // A round with fewer than two players left is over.
    if (withChips < 2 && progress.currentRound < 3) {
        // Only rounds 1 and 2 are cut short. The count is set one below the round's length,
        // leaving the last step to the AdvanceHand call below; round 3 keeps its count.
        progress.handsPlayed = progress.currentRound == 1 ? POKERTOURN_ROUND1_HANDS - 1 : POKERTOURN_ROUND2_HANDS - 1;
    }
    table->AdvanceHand();
    return !IsTournamentOver();
}

bool PokerRoom::IsTournamentOver() {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::IsTournamentOver();
    // Both tests are needed: using up the hands of round 1 or 2 does not end the tournament.
    return table->GetTournamentRound() == 3 && table->GetTournamentHandsLeft() == 0;
}

int PokerRoom::OKToQuitPokerTournament() {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::OKToQuitPokerTournament();
    return table->OKToQuitPokerTournament() ? 1 : 0;
}
