// PokerGame: a tournament's start, its count of hands and rounds, the
// minimum bet, the steps around each hand, the standings, the comments and
// the prize. Exits live in PokerGameTournamentExits.cpp, the opponents of
// each round in PokerGameTournamentRounds.cpp.

#include "poker/table/core/PokerGame.h"

#include <cstring>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/HallOfFame.h"
#include "engine/core/zebScript.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/tournament/PokerGameTournamentSupport.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"

namespace poker_tournament {

// Null until the shell exists. The helpers below then fall back to index 0 or to no session, and
// SetSession writes nothing.
CasinoStateWords* Words() { return epoProductShell ? &epoProductShell->state : nullptr; }

// The result indexes tournament tables, so a stored value out of range is replaced by 0: a -1
// comes back as tournament 0.
int TournamentIndex() {
    CasinoStateWords* words = poker_tournament::Words();
    const int t = words ? words->pokerTournament : 0;
    return PokerCheck(0 <= t && t < POKERTOURN_NUM_TOURNAMENTS, "(0<=tournament) && (tournament<8)") ? t : 0;
}

// Accepts 0 to 4; a stored 5 gives buy-in 0.
int BuyInIndex() {
    CasinoStateWords* words = poker_tournament::Words();
    const int b = words ? words->pokerTournamentBuyInIndex : 0;
    return PokerCheck(0 <= b && b <= 4, "(0<=x) && (x<=4)") ? b : 0;
}

// The flag lives in the shell's state, not in PokerGame, so tournament_ may still hold old values
// when this is false. The getters below ask here before they trust it.
bool SessionRuns() {
    CasinoStateWords* words = poker_tournament::Words();
    return words && words->bPokerTournamentInProgress != 0;
}

void SetSession(bool on) {
    if (CasinoStateWords* words = poker_tournament::Words()) words->bPokerTournamentInProgress = on ? 1 : 0;
}

// The human is player 0 of the casino; DidHumanMakeIt relies on this when it counts opponents from
// 1.
CasinoPlayer* Human() { return TheCasinoSeam().GetPlayer(0); }

// Null for an empty seat or one without a casino player, so callers must test the result.
CasinoPlayer* SeatPlayer(PokerPlayer* seat) {
    return seat && seat->GetPlayerNumber() >= 0 ? TheCasinoSeam().GetPlayer(seat->GetPlayerNumber()) : nullptr;
}

}  // namespace poker_tournament


namespace {

constexpr int kHallOfFameBestPokerTournament = 6;
constexpr int kTournamentForfeitMenuItem = 3205027;

// The hall of fame's seat of shell player 0.
int TournamentHumanRoomSeat() { return 0; }

}  // namespace

// Returns a reference to one static object, so a caller can put other dialogs in place. Either
// pointer may be null: CountTournamentHand and DoTournamentEndOfHand test before calling.
PokerGame::TournamentRoomHooks& PokerGame::TournamentHooks() {
    static TournamentRoomHooks hooks{&ShowPokerTournamentEndRoundDialog, &ShowPokerTournamentWinnerDialog};
    return hooks;
}

// ---- PokerTableView --------------------------------------------------------------------------------------

int PokerGame::GetCurrentTournament() const { return poker_tournament::SessionRuns() ? tournament_.tournament : -1; }

int PokerGame::GetTournamentRound() const { return poker_tournament::SessionRuns() ? tournament_.currentRound : 0; }

// In rounds 1 and 2 the answer never falls below 1: with 3 hands to go it is 3, with 0 it is still
// 1. The last round has no fixed length, so there it is 1 while at least two seats have chips and
// 0 after that.
int PokerGame::GetTournamentHandsLeft() const {
    if (!poker_tournament::SessionRuns()) return 0;
    if (tournament_.currentRound < 3) {
        const int end = tournament_.currentRound == 1 ? POKERTOURN_ROUND1_HANDS : POKERTOURN_ROUND2_HANDS;
        return end - tournament_.handsPlayed > 1 ? end - tournament_.handsPlayed : 1;
    }
    int withChips = 0;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (p && p->IsInTheGame() && p->GetBank() > 0) ++withChips;
    }
    return withChips > 1 ? 1 : 0;
}

// An empty seat and a broke one both read 0, so the callers that rank or count by bank treat them
// alike. GetCasinoTournamentPosition keeps a separate list of seated players to tell them apart.
void PokerGame::GetSeatBanks(int32_t (&banks)[POKERTOURN_NUM_SEATS]) {
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        banks[seat] = p && p->IsInTheGame() ? p->GetBank() : 0;
    }
}

// The outputs are set to first place and no trail before the check, so a caller with a bad seat
// number still gets defined values.
void PokerGame::GetCasinoTournamentPosition(short seat, short& place, long& trail) {
    place = 1;
    trail = 0;
    if (!PokerCheck(seat >= 0 && seat < GetNumberOfPlayersAtTable(), "seat < GetNumberOfPlayersAtTable()")) return;
    int32_t banks[POKERTOURN_NUM_SEATS] = {};
    bool seated[POKERTOURN_NUM_SEATS] = {};
    for (int s = 0; s < POKERTOURN_NUM_SEATS && s < GetNumberOfPlayersAtTable(); ++s) {
        PokerPlayer* p = SeatOrNull(s);
        seated[s] = p && p->IsInTheGame();
        banks[s] = seated[s] ? p->GetBank() : 0;
    }
    PokerTournament_Position(banks, seated, seat, place, trail);
    PokerCheck(place >= 1, "shPosition >= 1");
    PokerCheck(place <= GetNumberOfPlayersAtTable(), "shPosition <= pokerGame->GetNumberOfPlayersAtTable()");
}

// ---- Starting ----------------------------------------------------------------------------------------------

void PokerGame::StartTournamentSession() {
    // The history's half is the one the tournament was entered in, whatever
    // the no-limit flag does meanwhile.
    PokerTournament_FixHalf(epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0);
    // The half must be fixed before this load, and the history loaded before the saved game is
    // looked up below.
    LoadPokerTournamentHistory();
    PokerTournament_SetSessionOpen(true);
    const int t = poker_tournament::TournamentIndex();
    // A negative value means no game is stored for this tournament, so a new entry is made and its
    // fee charged. Otherwise the stored game is resumed if it passes the check.
    if (PokerTournament_GetGameInProgress(t) < 0) {
        SetupNewTournamentDetails();
    } else if (PokerTournament_CheckSavedGame(t)) {
        SetupTournamentInProgressDetails();
    } else {
        // The saved game was damaged and is gone: nothing to resume, and no
        // new entry fee taken without asking. Back to the lobby.
        tournament_.tournament = t;
        DoExitTournament(1);
    }
}

// Enters the human in a new tournament and saves it at once, so it can be resumed even before the
// first hand is counted.
void PokerGame::SetupNewTournamentDetails() {
    tournament_ = PokerTournamentProgress{};
    tournament_.tournament = poker_tournament::TournamentIndex();
    tournament_.buyInIndex = poker_tournament::BuyInIndex();
    // Read only after buyInIndex is set above, since GetTournamentBuyIn looks it up there.
    const int buyIn = GetTournamentBuyIn();
    if (CasinoPlayer* human = poker_tournament::Human()) {
        // The buy-in moves from the money set aside to the table bank. With 5000 set aside and a
        // buy-in of 1000, 4000 stays aside and the bank is 1000.
        const Money setAside = human->tournamentSetAside - Money{buyIn, 0};
        human->tournamentSetAside = setAside;
        human->SetBank(Money{buyIn, 0});
        human->SetSwissBankAccount(setAside);
        human->tournamentNet = Money{0, 0};
    }
    // Only noted here; TakeTournamentNetDue hands it on.
    tournamentFeeDue_ = buyIn;
    PokerTournament_SetGameInProgress(tournament_.tournament, tournament_.buyInIndex);
    poker_tournament::SetSession(true);
    AdvanceTournamentToRound(1);
    SaveTournamentDetails();
}

// Resumes a stored game; StartTournamentSession calls it only after the saved game has passed its
// check. No fee is noted, because that belongs to the entry and not to the resumption.
void PokerGame::SetupTournamentInProgressDetails() {
    tournament_.tournament = poker_tournament::TournamentIndex();
    tournament_.buyInIndex = poker_tournament::BuyInIndex();
    RestoreTournamentDetails();
    // Cleared after the restore, so that no forfeit brought back with the progress, or left in
    // memory, ends the resumed game.
    tournament_.humanForfeited = 0;
    poker_tournament::SetSession(true);
    if (CasinoPlayer* human = poker_tournament::Human()) human->tournamentNet = Money{0, 0};
}

int PokerGame::GetTournamentBuyIn() const { return PokerTournament_BuyIn(tournament_.buyInIndex); }

// Prize less fee since the last call, then both are cleared so nothing is settled twice. With a
// fee of 1000 and a prize of 5000 it returns 4000, and 0 if called again. If it is called between
// the two, it returns -1000 first and 5000 later.
int64_t PokerGame::TakeTournamentNetDue() {
    const int64_t due = tournamentPrizeDue_ - tournamentFeeDue_;
    tournamentFeeDue_ = tournamentPrizeDue_ = 0;
    return due;
}

// ---- Hands and rounds --------------------------------------------------------------------------------------

int PokerGame::GetTournamentMinBet() { return PokerTournament_MinimumBet(tournament_, &stakesRaised_); }

int PokerGame::GetTournamentCurrentHand() const { return PokerTournament_CurrentHand(tournament_); }

// With no room there is nothing to report the tournament over, so it counts as still running.
int PokerGame::GetTournamentSituation() {
    const bool over = epoProductRoom && epoProductRoom->IsTournamentOver();
    return PokerTournament_Situation(tournament_, over);
}

// HumanWasEliminated is called here for its side effect: it notes the hand in which the human went
// broke. It must run before PokerTournament_CountHand changes the count, or the wrong hand would
// be noted. Seats that are broke now are then entered in the win order.
void PokerGame::AdvanceHand() {
    handCounted_ = true;
    HumanWasEliminated();
    PokerTournament_CountHand(tournament_);
    int32_t banks[POKERTOURN_NUM_SEATS];
    GetSeatBanks(banks);
    PokerTournament_ListBrokeSeats(tournament_.winOrder, banks);
}

// Closes a hand: counts it, updates the statistics and saves. Returns false only when the last
// round is down to fewer than two stacks; the hand is then still counted, but the statistics and
// the save here are skipped.
bool PokerGame::CountTournamentHand(bool mayShowWinner) {
    int32_t banks[POKERTOURN_NUM_SEATS];
    GetSeatBanks(banks);
    int withChips = 0;
    for (int32_t bank : banks) withChips += bank > 0 ? 1 : 0;
    if (withChips < 2) {
        // One player left in the final round: the tournament is won.
        if (tournament_.currentRound == 3) {
            AdvanceHand();
            if (mayShowWinner && TournamentHooks().showWinner) TournamentHooks().showWinner(2);
            return false;
        }
        // Earlier, the round's next hand is its last.
        const int last = tournament_.currentRound == 1 ? POKERTOURN_ROUND1_HANDS - 1 : POKERTOURN_ROUND2_HANDS - 1;
        // Moves the count to one hand short of the round's end, so that counting this hand in
        // AdvanceHand can finish the round. A count already there is left alone.
        if (tournament_.handsPlayed < last) tournament_.handsPlayed = last;
    }
    AdvanceHand();
    // Winning under one or several of the three results makes the hand a single win in the
    // statistics.
    const bool won = GetHumanHandResult(0) || GetHumanHandResult(1) || GetHumanHandResult(2);
    PokerTournamentStatistic_IncreaseHandsPlayed(tournament_.tournament, won);
    // Saved after every hand: a run that ends without warning loses at
    // most the hand being played.
    if (GetCurrentTournament() >= 0) SaveTournamentDetails();
    return true;
}

// The round changes here, just before the next deal, while its notice was shown at the end of the
// hand before. The pending flag is also honoured when it was set earlier, and cleared whatever the
// outcome, so the step is tried once.
void PokerGame::DoTournamentPreDeal() {
    ClearHumanHandResults();
    if (PokerTournament_RoundJustEnded(tournament_)) tournament_.newRoundPending = 1;
    if (tournament_.newRoundPending) {
        // The hand count tells which round has ended: the round 1 total leads to round 2, another
        // total to round 3.
        const int round = tournament_.handsPlayed == POKERTOURN_ROUND1_HANDS ? 2 : 3;
        if (!AdvanceTournamentToRound(round)) {
            tournament_.humanNotAdvanced = 1;
            DoTournamentHumanEliminated();
        }
    }
    tournament_.newRoundPending = 0;
}

// Renames the menu item after each hand, then goes on only if that hand ended a round. It judges
// the human and shows the notice, but does not change the round: DoTournamentPreDeal does that.
void PokerGame::DoTournamentEndOfHand() {
    NameRoomMenuItem(kTournamentForfeitMenuItem, HumanWasEliminated() ? "SID_POKERTOURNAMENT_LEAVE" : "SID_POKERTOURNAMENT_FORFEIT");
    if (!PokerTournament_RoundJustEnded(tournament_)) return;
    const bool afterRound1 = tournament_.handsPlayed == POKERTOURN_ROUND1_HANDS;
    int eliminationHand = -1;
    bool notAdvanced;
    // The call also fills in eliminationHand if it was still unset, so the field is read after it.
    // For a human with chips left, the notice gets -1.
    if (HumanWasEliminated()) {
        notAdvanced = true;
        eliminationHand = tournament_.eliminationHand;
    } else {
        // The argument is the round to be entered, not the one just finished.
        notAdvanced = !DidHumanMakeIt(afterRound1 ? 2 : 3);
    }
    tournament_.humanNotAdvanced = notAdvanced ? 1 : 0;
    // Completes the order from the banks as they stand, so it must run before the places are
    // copied below.
    TournamentDetermineWinOrder();
    // The standings are only for the notice: cleared before it shows, so a
    // save while it is up (a signal's) keeps no finished round's places.
    int32_t order[POKERTOURN_NUM_SEATS];
    for (int k = 0; k < POKERTOURN_NUM_SEATS; ++k) {
        order[k] = tournament_.winOrder[k];
        tournament_.winOrder[k] = -1;
    }
    CasinoPlayer* human = poker_tournament::Human();
    if (TournamentHooks().showEndOfRound) {
        // The places are handed over from the last entry backwards. After round 1 three seats are
        // named; after round 2 two, with -1 for the third.
        TournamentHooks().showEndOfRound(afterRound1 ? 1 : 2, notAdvanced, eliminationHand, human ? human->GetName() : "",
                                         order[6], order[5], afterRound1 ? order[4] : -1);
    } else {
        DebugString("Poker tournament: round %d over (seats %d, %d, %d ahead)\n", afterRound1 ? 1 : 2, order[6],
                    order[5], afterRound1 ? order[4] : -1);
    }
}

// ---- Standings ---------------------------------------------------------------------------------------------

void PokerGame::AddToWinOrder(int seat) { ::AddToWinOrder(tournament_.winOrder, seat); }

void PokerGame::TournamentDetermineWinOrder() {
    int32_t banks[POKERTOURN_NUM_SEATS];
    GetSeatBanks(banks);
    ::TournamentDetermineWinOrder(tournament_.winOrder, banks);
}

// Null while the win order names no winner, and also when the named seat is empty.
PokerPlayer* PokerGame::GetTournamentWinner() {
    const int seat = PokerTournament_WinnerSeat(tournament_.winOrder);
    return seat >= 0 ? SeatOrNull(seat) : nullptr;
}

bool PokerGame::IsWinOrderFull() const { return PokerTournament_IsWinOrderFull(tournament_.winOrder); }

int PokerGame::GetNextWinPlacement() const { return PokerTournament_GetNextWinPlacement(tournament_.winOrder); }

// True with no session or no human seated, as well as for an empty bank. Asking can also change
// state: the first time the bank is found at 0 the hand is noted, and since that happens only
// while eliminationHand is negative, later calls keep the first hand.
bool PokerGame::HumanWasEliminated() {
    if (!poker_tournament::SessionRuns()) return true;
    CasinoPlayer* human = nullptr;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS && !human; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (p && p->IsHuman()) human = poker_tournament::SeatPlayer(p);
    }
    if (!human) return true;
    if (human->GetBank() != Money{0, 0}) return false;
    if (tournament_.eliminationHand < 0) {
        // Turns the round and the current hand into one number for the tournament, which the end
        // of round notice receives later.
        tournament_.eliminationHand =
            PokerTournament_TournamentHand(tournament_.currentRound, GetTournamentCurrentHand());
    }
    return true;
}

bool PokerGame::HumanStillPlaying() { return poker_tournament::SessionRuns() && !HumanWasEliminated() && !tournament_.humanForfeited; }

// Compares the human's bank with those of casino players 1 and up. Missing players are skipped
// without a gap: if one of them is absent, the rest still fill the list from its start and count
// says how many there are.
bool PokerGame::DidHumanMakeIt(int round) {
    CasinoPlayer* human = poker_tournament::Human();
    if (!poker_tournament::SessionRuns() || !human) return false;
    int32_t others[POKERTOURN_NUM_SEATS] = {};
    int count = 0;
    for (int number = 1; number < POKERTOURN_NUM_SEATS; ++number) {
        CasinoPlayer* p = TheCasinoSeam().GetPlayer(number);
        if (p) others[count++] = p->GetBankDollars();
    }
    return PokerTournament_DidHumanMakeIt(round, human->GetBankDollars(), others, count);
}

// Meant for the end of a round: a hand count equal to the round 1 total selects that round's cut,
// anything else the later one.
bool PokerGame::PlayerAdvances(int seat) {
    int32_t banks[POKERTOURN_NUM_SEATS];
    GetSeatBanks(banks);
    PokerPlayer* p = SeatOrNull(seat);
    return PokerTournament_PlayerAdvances(tournament_.winOrder, banks, seat, p && p->IsHuman(),
                                          tournament_.handsPlayed == POKERTOURN_ROUND1_HANDS);
}

// ---- Comments ----------------------------------------------------------------------------------------------

void PokerGame::DoTournamentComment_EndOfRound(zebScript* script, int seat) {
    PokerPlayer* p = SeatOrNull(seat);
    // An empty seat never advances, and it falls through to the silent ending below.
    const bool advances = p && PlayerAdvances(seat);
    if (p && p->GetPlayerType() == PokerSeatView::COMPUTER) {
        advances ? p->SayIAdvance(script) : p->SayIDoNotAdvance(script);
        return;
    }
    // The human has no line of his own; a random computer player speaks to him instead.
    if (p && p->IsHuman()) {
        if (PokerPlayer* talker = GetRandomAITalker()) {
            advances ? talker->SayYouAdvance(script) : talker->SayYouDoNotAdvance(script);
            return;
        }
    }
    // With nobody to speak, the wait is set to zero so the script does not pause for a line that
    // never comes.
    if (script) script->SetTicks(0);
}

// Follows the same pattern as the round's comment: a computer winner speaks for itself, a human
// winner is addressed by a random computer player, and otherwise the script gets zero ticks.
void PokerGame::DoTournamentComment_EndOfTournament(zebScript* script) {
    PokerPlayer* winner = GetTournamentWinner();
    if (winner && winner->GetPlayerType() == PokerSeatView::COMPUTER) {
        winner->SayIWinTournament(script);
        return;
    }
    if (winner && winner->IsHuman()) {
        if (PokerPlayer* talker = GetRandomAITalker()) {
            talker->SayYouWinTournament(script);
            return;
        }
    }
    if (script) script->SetTicks(0);
}

// ---- The prize ---------------------------------------------------------------------------------------------

void PokerGame::TournamentGiveWinnings() {
    const int t = tournament_.tournament;
    int place = 0;
    // Stops as soon as the human's place is known. It stays 0 if he is not seated or not in the
    // win order.
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS && place == 0; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (p && p->IsHuman()) place = PokerTournament_PlaceOfSeat(tournament_.winOrder, seat);
    }
    // Counted before the return below, so a tournament finished without a place still counts as
    // played.
    PokerTournamentStatistic_IncreaseGamesPlayed(t, place == 1);
    if (place == 0) return;
    if (place == 1) PokerTournament_SetWonTrophy(t, tournament_.buyInIndex);
    const int prize = PokerTournament_Prize(t, tournament_.buyInIndex, place);
    PokerCheck(prize >= 1000, "prizeAmount >= 1000");
    CasinoPlayer* human = poker_tournament::Human();
    if (!human) return;
    human->tournamentNet = Money{prize, 0};
    // Added to what is still due, so TakeTournamentNetDue can settle it against a fee not yet
    // taken.
    tournamentPrizeDue_ += prize;
    // The prize joins the money set aside, not the table bank: 4000 aside and a prize of 9000 make
    // 13000. Both copies of the sum, in the casino player and in his Swiss account, must be set
    // together.
    const Money total = human->tournamentSetAside + Money{prize, 0};
    human->tournamentSetAside = total;
    human->SetSwissBankAccount(total);
    PokerTournamentStatistic_IncreasePrizeMoney(t, prize);
    // The best tournament is the prize won, not the bank it was added to.
    if (hallOfFame) hallOfFame->SubmitRecord(TournamentHumanRoomSeat(), kHallOfFameBestPokerTournament, Money{prize, 0});
}

// ---- The saved game ------------------------------------------------------------------------------------------

void PokerGame::SaveTournamentDetails() {
    // Starts from the stored record, so fields not written below keep their values.
    PokerTournamentDetails details = PokerTournament_GetDetails(tournament_.tournament);
    PokerTournament_StoreProgress(tournament_, details);
    details.gameRules = rules_.GetGameRules();
    details.dealerSeat = static_cast<int16_t>(dealerSeat_);
    details.stakesMultiplier = static_cast<int16_t>(stakesMultiplier_);
    CasinoPlayer* human = poker_tournament::Human();
    details.humanBank = human ? human->GetBankDollars() : 0;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        PokerTournamentSeatRecord& out = details.seats[seat];
        // Blanked before the test below, so a seat that is now empty keeps nothing of the player
        // who sat there at the last save.
        out = PokerTournamentSeatRecord{};
        PokerPlayer* p = SeatOrNull(seat);
        CasinoPlayer* cp = poker_tournament::SeatPlayer(p);
        if (!p || !cp || !p->IsInTheGame()) continue;
        // Copies one byte less than the field holds. The record was just cleared, so the last byte
        // stays zero and a long name is cut but still ended.
        std::strncpy(out.name, cp->GetName(), sizeof out.name - 1);
        out.bank = cp->GetBankDollars();
        out.playerType = p->IsHuman() ? POKERTOURN_SEAT_HUMAN : POKERTOURN_SEAT_COMPUTER;
        out.shellPlayer = p->GetPlayerNumber();
        out.characterRow = tournament_.seatRecord[seat];
        out.primaryStrategy = p->GetPrimaryStrategy();
        out.secondaryStrategy = p->GetSecondaryStrategy();
    }
    // The record must be stored first; the settings are written out afterwards.
    PokerTournament_StoreSavedGame(tournament_.tournament, details);
    SavePokerTournamentSettings();
}

// Puts a saved game back on the table. On a refused record it returns false before changing any
// member, bank or seat.
bool PokerGame::RestoreTournamentDetails() {
    const PokerTournamentDetails details = PokerTournament_GetDetails(tournament_.tournament);
    // Every value read here indexes a table or names a seat: a record out of
    // range is no saved game at all.
    std::string why;
    if (!PokerTournament_IsSoundSavedGame(details, &why)) {
        // An empty slot is refused silently; only a record that claims a game in progress is
        // logged.
        if (details.gameInProgress >= 0) DebugString("Saved poker tournament refused: %s\n", why.c_str());
        return false;
    }
    // The caller's index is kept aside and put back, so the saved progress cannot switch the game
    // to another tournament.
    const int tournament = tournament_.tournament;
    PokerTournament_RestoreProgress(details, tournament_);
    tournament_.tournament = tournament;
    dealerSeat_ = details.dealerSeat;
    SetStakesMultiplier(details.stakesMultiplier);
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        const PokerTournamentSeatRecord& in = details.seats[seat];
        PokerPlayer* p = SeatOrNull(seat);
        CasinoPlayer* cp = poker_tournament::SeatPlayer(p);
        if (!p || !cp || in.playerType == POKERTOURN_SEAT_OUT) continue;
        // A negative saved bank becomes 0, so -50 restores a broke seat and not a debt.
        const int32_t bank = in.bank < 0 ? 0 : in.bank;
        cp->SetBank(Money{bank, 0});
        // The bank above is restored for the human too. Name, character and strategies are for
        // computer seats only, and the second test keeps a record marked as computer from renaming
        // the human.
        if (in.playerType != POKERTOURN_SEAT_COMPUTER || cp->IsHuman()) continue;
        char name[sizeof in.name];
        // Copied whole and ended by hand, because the saved bytes need not contain a terminator.
        std::memcpy(name, in.name, sizeof name);
        name[sizeof name - 1] = '\0';
        cp->SetName(name);
        // The row comes from tournament_, so PokerTournament_RestoreProgress must have run. The
        // strategies are set after this call so that the saved ones have the last word.
        PlaceTournamentCharacter(seat, tournament_.seatRecord[seat]);
        p->SetPrimaryStrategy(in.primaryStrategy);
        // A secondary strategy outside 0 to 3 becomes 0: both -1 and 4 do, while 3 is kept.
        p->SetSecondaryStrategy(in.secondaryStrategy < 0 || in.secondaryStrategy > 3 ? 0 : in.secondaryStrategy);
    }
    // The plaques show the saved stacks at once, not the banks they showed
    // before the restore.
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS && epoProductRoom; ++seat)
        if (PokerPlayer* p = SeatOrNull(seat)) epoProductRoom->ShowBankOnPlaque(p->GetPlayerNumber(), true);
    return true;
}
