/*
 * Keeps a tournament's running state: the hand and round counters, the stakes, the order in which
 * seats go out, and the copying of it all to and from a saved record. PokerTournament_CountHand
 * moves the counters on, and PokerTournament_MinimumBet reads them and remembers the last bet and
 * rise. The standings rest on the win order, a list filled from last place up to the winner
 * through AddToWinOrder, with -1 for a free entry. Fields read back from a save are brought into
 * range on the way in.
 */
#include "poker/tournament/PokerTournamentProgress.h"

#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerTournamentTables.h"

namespace {

using WinOrder = int32_t[POKERTOURN_NUM_SEATS];

int FilledEntries(const WinOrder& winOrder) {
    int filled = 0;
    for (int32_t seat : winOrder) filled += seat >= 0 ? 1 : 0;
    return filled;
}

bool IsListed(const WinOrder& winOrder, int seat) {
    for (int32_t listed : winOrder) {
        if (listed == seat) return true;
    }
    return false;
}

int FirstFreeEntry(const WinOrder& winOrder) {
    for (int k = 0; k < POKERTOURN_NUM_SEATS; ++k) {
        if (winOrder[k] < 0) return k;
    }
    return -1;
}

int UnlistedSeat(const WinOrder& winOrder) {
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        if (!IsListed(winOrder, seat)) return seat;
    }
    return -1;
}

bool IsRound(int round) { return PokerCheck(1 <= round && round <= 3, "(1<=currentRound) && (currentRound<=3)"); }

int32_t ClampRound(int32_t round) { return round < 1 ? 1 : (round > 3 ? 3 : round); }

// A field read back from a saved game: outside [low, high] it is logged and
// takes the fallback.
int32_t Checked(int32_t value, int32_t low, int32_t high, int32_t fallback, const char* what) {
    if (low <= value && value <= high) return value;
    PokerCheck(false, what);
    return fallback;
}

}  // namespace

// ---- Schedule -------------------------------------------------------------

int32_t PokerTournament_BuyIn(int buyInIndex) {
    if (!PokerCheck(0 <= buyInIndex && buyInIndex <= 4, "(0<=x) && (x<=4)")) return 0;
    return PokerTournament_GetEntryFee(buyInIndex);
}

int32_t PokerTournament_CurrentHand(const PokerTournamentProgress& progress) {
    if (!IsRound(progress.currentRound)) return progress.handInRound[ClampRound(progress.currentRound) - 1];
    return progress.handInRound[progress.currentRound - 1];
}

// Adds each rise to the last minimum, so it must be called on every rise hand: one that is missed
// is not made up later. A rise hand follows each full stretch of POKERTOURN_RISE_EVERY hands
// within the round.
int32_t PokerTournament_MinimumBet(PokerTournamentProgress& progress, bool* stakesRaised) {
    const int round = ClampRound(progress.currentRound);
    const PokerTournamentRound schedule = PokerTournament_GetRound(progress.tournament, progress.buyInIndex, round);
    const int32_t hand = PokerTournament_CurrentHand(progress);
    bool raised = false;
    int32_t result;
    if (hand <= POKERTOURN_RISE_EVERY) {
        // Hand numbers start again in each round. -1 matches no hand, so a rise in the round
        // before cannot block one at the same hand of this round.
        progress.lastRiseHand = -1;
        result = schedule.startingMinimumBet;
    } else if (progress.lastMinimumBet == 0) {
        // A saved game without its minimum: work it out from the schedule.
        PokerCheck(false, "lastMin!=0");
        // Whole-number division counts the rises due so far. If stakes rose every 5 hands from 20
        // by 10, hand 12 would give 20 + 10 * 2 = 40.
        result = schedule.startingMinimumBet + schedule.rise * ((hand - 1) / POKERTOURN_RISE_EVERY);
        raised = (hand - 1) % POKERTOURN_RISE_EVERY == 0;
        if (raised) progress.lastRiseHand = hand;
    } else if ((hand - 1) % POKERTOURN_RISE_EVERY == 0) {
        raised = true;
        // A second call on the same hand, as after a restored save, must not add the rise again;
        // it still reports the stakes as raised.
        if (hand != progress.lastRiseHand) {
            progress.lastRiseHand = hand;
            result = progress.lastMinimumBet + schedule.rise;
        } else {
            result = progress.lastMinimumBet;
        }
    } else {
        result = progress.lastMinimumBet;
    }
    progress.lastMinimumBet = result;
    if (stakesRaised) *stakesRaised = raised;
    return result;
}

// handsPlayed counts finished hands, while handInRound is the hand now due, from 1. The 14th
// finished hand opens round 2 at hand 1 and the 42nd opens round 3; the old round's counter stays
// where it was.
void PokerTournament_CountHand(PokerTournamentProgress& progress) {
    ++progress.handsPlayed;
    if (progress.handsPlayed == POKERTOURN_ROUND1_HANDS) {
        progress.currentRound = 2;
        progress.handInRound[1] = 1;
    } else if (progress.handsPlayed == POKERTOURN_ROUND2_HANDS) {
        progress.currentRound = 3;
        progress.handInRound[2] = 1;
    } else {
        progress.handInRound[ClampRound(progress.currentRound) - 1] += 1;
    }
}

// Stays true until the next hand is counted, so it also holds while the first hand of the new
// round is being played.
bool PokerTournament_RoundJustEnded(const PokerTournamentProgress& progress) {
    return progress.handsPlayed == POKERTOURN_ROUND1_HANDS || progress.handsPlayed == POKERTOURN_ROUND2_HANDS;
}

int PokerTournament_Situation(const PokerTournamentProgress& progress, bool tournamentOver) {
    if (PokerTournament_RoundJustEnded(progress)) return 1;
    return tournamentOver ? 4 : 3;
}

int32_t PokerTournament_TournamentHand(int round, int handInRound) {
    switch (round) {
        case 2: return POKERTOURN_ROUND1_HANDS + handInRound;
        case 3: return POKERTOURN_ROUND2_HANDS + handInRound;
        default: return handInRound;
    }
}

// ---- Standings --------------------------------------------------------------

void SortWinRecords(TournamentWinRecord* records, int count) {
    for (int pass = 0; pass < count; ++pass) {
        for (int i = 0; i + 1 < count; ++i) {
            if (records[i].bank < records[i + 1].bank) {
                const TournamentWinRecord swap = records[i];
                records[i] = records[i + 1];
                records[i + 1] = swap;
            }
        }
    }
}

// Entry 0 is seventh place and entry 6 the winner, so seats have to be added in the order they go
// out. A seat already listed keeps its entry, and the call still answers true.
bool AddToWinOrder(WinOrder& winOrder, int seat) {
    if (!PokerCheck(0 <= seat && seat < POKERTOURN_NUM_SEATS, "(0<=seat) && (seat<7)")) return false;
    if (IsListed(winOrder, seat)) return true;
    const int entry = FirstFreeEntry(winOrder);
    if (entry < 0) return PokerCheck(false, "AddToWinOrder: the win order is full");
    winOrder[entry] = seat;
    if (FilledEntries(winOrder) == POKERTOURN_NUM_SEATS - 1) {
        const int free = FirstFreeEntry(winOrder);
        winOrder[free] = UnlistedSeat(winOrder);
    }
    return true;
}

// Seats that go broke in the same hand are added from seat 0 up: if 1 and 4 are the first out,
// together, seat 1 is placed seventh and seat 4 sixth.
void PokerTournament_ListBrokeSeats(WinOrder& winOrder, const int32_t (&banks)[POKERTOURN_NUM_SEATS]) {
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        if (banks[seat] < 1 && !IsListed(winOrder, seat)) AddToWinOrder(winOrder, seat);
    }
}

int PokerTournament_GetNextWinPosition(const WinOrder& winOrder) {
    const int entry = FirstFreeEntry(winOrder);
    if (entry < 0) PokerCheck(false, "PokerTournament_GetNextWinPosition: the win order is full");
    return entry;
}

int PokerTournament_GetNextWinPlacement(const WinOrder& winOrder) {
    const int entry = FirstFreeEntry(winOrder);
    if (entry < 0) return POKERTOURN_NUM_SEATS;
    return POKERTOURN_NUM_SEATS - entry;
}

bool PokerTournament_IsWinOrderFull(const WinOrder& winOrder) {
    return FilledEntries(winOrder) == POKERTOURN_NUM_SEATS;
}

int PokerTournament_WinnerSeat(const WinOrder& winOrder) {
    const int filled = FilledEntries(winOrder);
    if (filled == POKERTOURN_NUM_SEATS - 1) return UnlistedSeat(winOrder);
    // Six out complete the order at once, so the winner is usually listed.
    if (filled == POKERTOURN_NUM_SEATS) return winOrder[POKERTOURN_NUM_SEATS - 1];
    return -1;
}

// Seats already out keep their places; the rest are added from the poorest up. The sort leaves
// equal banks in seat order, so of two equal seats the higher number is added first and takes the
// lower place.
void TournamentDetermineWinOrder(WinOrder& winOrder, const int32_t (&banks)[POKERTOURN_NUM_SEATS]) {
    TournamentWinRecord records[POKERTOURN_NUM_SEATS];
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) records[seat] = {banks[seat], seat};
    SortWinRecords(records, POKERTOURN_NUM_SEATS);
    for (int i = POKERTOURN_NUM_SEATS - 1; i >= 0; --i) {
        if (!IsListed(winOrder, records[i].seat)) AddToWinOrder(winOrder, records[i].seat);
    }
}

// Completes the win order as a side effect, so a call before the round is over would fix places
// too early.
bool PokerTournament_PlayerAdvances(WinOrder& winOrder, const int32_t (&banks)[POKERTOURN_NUM_SEATS], int seat,
                                    bool seatIsHuman, bool afterRound1) {
    TournamentDetermineWinOrder(winOrder, banks);
    const int advancing = afterRound1 ? 3 : 2;
    for (int k = 0; k < advancing; ++k) {
        if (winOrder[POKERTOURN_NUM_SEATS - 1 - k] == seat) return true;
    }
    // After round 1 a human level with third place also goes on. If seat 1 and the human in seat 4
    // both hold 1500 behind two richer seats, the order puts seat 1 third and the human fourth,
    // yet he advances.
    if (!afterRound1 || !seatIsHuman) return false;
    const int third = winOrder[POKERTOURN_NUM_SEATS - 3];
    return 0 <= seat && seat < POKERTOURN_NUM_SEATS && third >= 0 && banks[seat] == banks[third];
}

// Uses the same cut as PokerTournament_PlayerAdvances, three for round 2 and two for round 3, but
// needs no win order. Only strictly larger banks count, so a tie helps the human.
bool PokerTournament_DidHumanMakeIt(int round, int32_t humanBank, const int32_t* otherBanks, int otherCount) {
    if (humanBank <= 0) return false;
    if (round <= 1) return true;
    int larger = 0;
    for (int i = 0; i < otherCount; ++i) larger += otherBanks[i] > humanBank ? 1 : 0;
    return round == 2 ? larger <= 2 : larger <= 1;
}

// Equal banks share a position. trail is the gap to the richest other seat and goes negative for
// the leader: 1500 against 1200 gives position 1 and trail -300. `seat` is not checked and must be
// 0 to 6.
void PokerTournament_Position(const int32_t (&banks)[POKERTOURN_NUM_SEATS], const bool (&seated)[POKERTOURN_NUM_SEATS],
                              int seat, short& position, long& trail) {
    position = 1;
    long best = 0;
    for (int other = 0; other < POKERTOURN_NUM_SEATS; ++other) {
        if (other == seat || !seated[other]) continue;
        if (banks[other] > banks[seat]) ++position;
        if (banks[other] > best) best = banks[other];
    }
    trail = best - banks[seat];
}

// Answers -1 with nobody seated and -2 for a shared lead, with the shared amount in `bank`. A
// later, larger bank ends a tie: 500, 500, 700 answers the third seat, 700, 700, 500 answers -2.
int PokerTournament_BankLeader(const int32_t (&banks)[POKERTOURN_NUM_SEATS], const bool (&seated)[POKERTOURN_NUM_SEATS],
                               int32_t& bank) {
    int leader = -1;
    bank = 0;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        if (!seated[seat]) continue;
        if (leader == -1 || banks[seat] > bank) {
            leader = seat;
            bank = banks[seat];
        } else if (banks[seat] == bank) {
            leader = -2;
        }
    }
    return leader;
}

// ---- Prizes ------------------------------------------------------------------

int32_t PokerTournament_Prize(int tournament, int buyInIndex, int place) {
    if (!PokerCheck(1 <= place && place <= POKERTOURN_NUM_PLACES, "(1<=place) && (place<=7)")) return 0;
    int32_t prizes[POKERTOURN_NUM_PLACES] = {};
    PokerTournament_GetPrizeAmounts(tournament, buyInIndex, prizes);
    return prizes[place - 1];
}

// Answers 0 for a seat not listed. Free entries hold -1, so a seat of -1 would match one of them
// and get a place.
int PokerTournament_PlaceOfSeat(const WinOrder& winOrder, int seat) {
    for (int k = 0; k < POKERTOURN_NUM_SEATS; ++k) {
        if (winOrder[k] == seat) return POKERTOURN_NUM_SEATS - k;
    }
    return 0;
}

// ---- Saved game ----------------------------------------------------------------

void PokerTournament_StoreProgress(const PokerTournamentProgress& progress, PokerTournamentDetails& details) {
    // Only the progress's own fields are written. The game-in-progress word, the rules, the
    // human's bank, the dealer and the seats are the caller's to fill, and the tournament number
    // is not stored.
    details.buyInLevel = progress.buyInIndex;
    details.minimumBet = progress.lastMinimumBet;
    details.minimumRoseAtHand = progress.lastRiseHand;
    details.currentRound = progress.currentRound;
    details.roundEnded = progress.newRoundPending;
    details.tournamentHand = progress.handsPlayed;
    details.humanOutAtHand = progress.eliminationHand;
    for (int r = 0; r < 3; ++r) {
        details.roundPrepared[r] = progress.roundSetUp[r];
        details.roundHand[r] = progress.handInRound[r];
    }
    for (int s = 0; s < POKERTOURN_NUM_SEATS; ++s) {
        details.seatCharacterRow[s] = progress.seatRecord[s];
        details.winOrder[s] = progress.winOrder[s];
    }
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) details.aiPlayers[i] = progress.records[i];
}

void PokerTournament_RestoreProgress(const PokerTournamentDetails& details, PokerTournamentProgress& progress) {
    progress.buyInIndex = Checked(details.buyInLevel, 0, 4, 0, "saved tournament: buy-in level");
    // A fallback of 0 makes PokerTournament_MinimumBet work the bet out from the schedule once the
    // round's first stretch is past.
    progress.lastMinimumBet = Checked(details.minimumBet, 0, 1 << 30, 0, "saved tournament: minimum bet");
    progress.lastRiseHand = Checked(details.minimumRoseAtHand, -1, 1 << 20, -1, "saved tournament: rise hand");
    progress.currentRound = Checked(details.currentRound, 1, 3, 1, "saved tournament: round");
    progress.newRoundPending = details.roundEnded != 0 ? 1 : 0;
    progress.handsPlayed = Checked(details.tournamentHand, 0, 1 << 20, 0, "saved tournament: hands played");
    progress.eliminationHand = Checked(details.humanOutAtHand, -1, 1 << 20, -1, "saved tournament: elimination");
    for (int r = 0; r < 3; ++r) {
        progress.roundSetUp[r] = details.roundPrepared[r] != 0 ? 1 : 0;
        progress.handInRound[r] = Checked(details.roundHand[r], 1, 1 << 20, 1, "saved tournament: hand in round");
    }
    for (int s = 0; s < POKERTOURN_NUM_SEATS; ++s) {
        progress.seatRecord[s] =
            Checked(details.seatCharacterRow[s], -1, POKERTOURN_NUM_RECORDS - 1, -1, "saved tournament: seat row");
        progress.winOrder[s] = -1;
    }
    // A win order that lists a seat twice or a seat off the table loses
    // that entry: each seat is placed once.
    for (int s = 0; s < POKERTOURN_NUM_SEATS; ++s) {
        const int32_t seat = details.winOrder[s];
        if (seat == -1) continue;
        // A dropped entry leaves its place free instead of moving the others: 3, 3, 5 comes back
        // as 3, -1, 5, and seat 5 keeps fifth place.
        if (seat < 0 || seat >= POKERTOURN_NUM_SEATS || IsListed(progress.winOrder, seat)) {
            PokerCheck(false, "saved tournament: win order");
            continue;
        }
        progress.winOrder[s] = seat;
    }
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
        const AITournamentPlayerRecord& in = details.aiPlayers[i];
        AITournamentPlayerRecord& out = progress.records[i];
        out.bank = Checked(in.bank, -1, 1 << 30, -1, "saved tournament: character bank");
        out.lastRound = Checked(in.lastRound, 0, 3, 0, "saved tournament: character round");
        out.eliminated = in.eliminated != 0 ? 1 : 0;
        out.primaryStrategy = Checked(in.primaryStrategy, -1, 7, -1, "saved tournament: strategy slot");
        out.level = PokerTournament_GetCharacter(i).level;
    }
}
