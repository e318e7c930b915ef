// CasinoRoom: the table-game tournament: standings, hand counting, the
// start and the end.
//
// Casino seats keep their gaps (an empty seat between two players stays
// where it is), so the standings walk every seat and skip the empty ones.

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "engine/core/zebEntry.h"

namespace {

constexpr int kTourneyHintMenuItem = 5009;
constexpr int kTourneyTutorialMenuItem = 5019;
constexpr int kTourneyPlayersTab = 4;

// Zero without a shell, so the seat loops below make no pass and each function falls back to its
// empty answer.
int TournamentSeatCount() {
    Shell* s = TheShell();
    return s ? s->GetMaxPlayersInAnyGame() : 0;
}

// Null without a shell. The pointer leads into the shell's own state, so a write through it is
// seen at once by the getters below.
CasinoStateWords* TournamentWords() { return epoProductShell ? &epoProductShell->state : nullptr; }

}  // namespace

// The flag alone is not enough: the shell must also report a game room.
bool CasinoRoom::InATournament() {
    return epoProductShell && epoProductShell->InAGameRoom(-1) && epoProductShell->state.bInTournament != 0;
}

bool CasinoRoom::EnteringATournament() { return epoProductShell && epoProductShell->state.bEnteringTournament != 0; }

bool CasinoRoom::InOrEnteringATournament() { return InATournament() || EnteringATournament(); }

int CasinoRoom::GetTournamentBuyIn() { return epoProductShell ? epoProductShell->state.tournamentBuyIn : 0; }

int CasinoRoom::GetTournamentLength() { return epoProductShell ? epoProductShell->state.tournamentLength : 0; }

int CasinoRoom::GetTournamentHand() { return epoProductShell ? epoProductShell->state.tournamentHand : 0; }

// The hand number can run past the length because a tie plays on: length 10 and hand 12 give 0,
// not -2.
int CasinoRoom::GetTournamentRoundsLeft() {
    const int left = GetTournamentLength() - GetTournamentHand();
    return left < 0 ? 0 : left;
}

Money CasinoRoom::GetHighestScoreInTournament() {
    Money best{0, 0};
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (p && p->GetBank() > best) best = p->GetBank();
    }
    return best;
}

// An empty seat counts as a bank of zero, so it is behind by the whole top score.
Money CasinoRoom::GetAmountBehindTournamentLeader(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    return GetHighestScoreInTournament() - (p ? p->GetBank() : Money{0, 0});
}

// Measures the gap between the top bank and the closest rival who can still place the minimum bet.
// Banks of 500, 300 and 450 give 50.
Money CasinoRoom::GetAmountLeadingTournamentBy() {
    const Money top = GetHighestScoreInTournament();
    int leading = -1;
    // Only the first seat holding the top bank is left out below. A second seat with the same bank
    // stays in as a rival and brings the margin down to 0.
    for (int i = 0; i < TournamentSeatCount() && leading == -1; ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (p && p->GetBank() == top) leading = i;
    }
    // Starts at the whole top bank, which is also the answer when no rival can place the minimum
    // bet.
    Money margin = top;
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (!p || i == leading || !p->CanPlaceMinBet()) continue;
        const Money gap = top - p->GetBank();
        if (gap < margin) margin = gap;
    }
    return margin;
}

int CasinoRoom::GetNumPlayersLeftInTournament() {
    const int min = GetMinDollarBet();
    int left = 0;
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (!p) continue;
        const int dollars = p->GetBankDollars();
        // The test against zero keeps a broke player out even if the minimum bet is 0.
        if (dollars > 0 && dollars >= min) ++left;
    }
    return left;
}

// Gives -1 both when nobody can cover the minimum and when several can. The loop repeats the test
// of GetNumPlayersLeftInTournament, so the two must change together.
int CasinoRoom::GetOnlyPlayerLeftInTournament() {
    if (GetNumPlayersLeftInTournament() != 1) return -1;
    const int min = GetMinDollarBet();
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (p && p->GetBankDollars() > 0 && p->GetBankDollars() >= min) return i;
    }
    return -1;
}

int CasinoRoom::GetTournamentLeaderID() {
    // A sole survivor leads outright, without comparing banks.
    const int only = GetOnlyPlayerLeftInTournament();
    if (only != -1) return only;
    Money best{0, 0};
    int leader = -1;
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (!p) continue;
        const Money bank = p->GetBank();
        if (bank > best) {
            best = bank;
            leader = i;
        } else if (bank == best) {
            // A tie clears the leader but keeps the best bank, so a later, richer seat can still
            // take the lead: 300, 300, 500 names seat 2, while 500, 300, 500 names nobody.
            leader = -1;
        }
    }
    return leader;
}

int CasinoRoom::GetTournamentLastPlaceID() {
    // Starting from the top score means that only a seat strictly below it can be last. When all
    // banks are equal the answer is -1.
    Money low = GetHighestScoreInTournament();
    if (GetOnlyPlayerLeftInTournament() != -1) return -1;
    const int min = GetMinDollarBet();
    int last = -1;
    for (int i = 0; i < TournamentSeatCount(); ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (!p) continue;
        // Nobody is named last while a seat has dropped below the minimum.
        if (p->GetBankDollars() < min) return -1;
        const Money bank = p->GetBank();
        // The strict comparison leaves a shared lowest bank with the first seat that holds it.
        if (bank < low && p->GetBankDollars() > min) {
            low = bank;
            last = i;
        }
    }
    return last;
}

bool CasinoRoom::IAmAhead(int seat) { return GetTournamentLeaderID() == seat; }

bool CasinoRoom::IAmBehind(int seat) { return GetTournamentLastPlaceID() == seat; }

bool CasinoRoom::IsTournamentOver() {
    if (!InATournament()) return true;
    // A tie for the lead after the last hand plays on until it is broken.
    if (GetTournamentHand() > GetTournamentLength() && GetTournamentLeaderID() != -1) return true;
    // A sole survivor ends the tournament at any hand, however many are left.
    return GetOnlyPlayerLeftInTournament() != -1;
}

// Asks what IsTournamentOver would say one hand later. With no tournament, or nobody able to bet,
// the answer is yes.
bool CasinoRoom::WillTournamentBeOver() {
    CasinoStateWords* words = TournamentWords();
    if (!words || !InATournament() || GetNumPlayersLeftInTournament() == 0) return true;
    // IsTournamentOver reads the hand number from these same words, so it is raised for the
    // question and put back right after. An exit between the two steps would leave a hand counted
    // that was not played.
    ++words->tournamentHand;
    const bool over = IsTournamentOver();
    --words->tournamentHand;
    return over;
}

// Counts the hand and returns true while play goes on, which includes being outside a tournament.
// False means the tournament has ended, with or without a winner.
bool CasinoRoom::AdvanceTournamentHand() {
    CasinoStateWords* words = TournamentWords();
    if (!words || !InATournament()) return true;
    ++words->tournamentHand;
    if (GetNumPlayersLeftInTournament() > 0) {
        if (!IsTournamentOver()) return true;
        // Being over inside a tournament means one clear leader or one survivor, and the leader
        // lookup covers both.
        const int leader = GetTournamentLeaderID();
        CasinoPlayer* winner = GetPlayer(leader);
        const int prize = GetTournamentBuyIn();
        if (winner) {
            winner->AddToBank(Money{prize, 0});
            // The prize is in the file before the dialog that tells it holds
            // the pass.
            if (epoProductShell) epoProductShell->KeepStakesNow();
            ShowTournamentWinnerDialog(winner->GetName(), prize);
        }
        return false;
    }
    // Nobody can cover the minimum bet, so no prize is paid and the next room is the shell's main
    // screen.
    ZEBMessageBox(GSS("SID_CASINO_NOWINNER"), GSS("SID_CASINO_TOURNAMENTOVER"), 0);
    if (Shell* s = TheShell()) s->SetNextRoom(s->GetMainScreenRoomNumber());
    return false;
}

void CasinoRoom::PossiblyStartTournament() {
    CasinoStateWords* words = TournamentWords();
    if (!words || !words->bEnteringTournament) return;
    RoomDisableMenuItem(kTourneyHintMenuItem);
    RoomDisableMenuItem(kTourneyTutorialMenuItem);
    ShowTournamentStatusDialog();
    if (words->bNewTournamentOpponents) {
        // Cleared before the dialog opens, so one request shows the players tab once.
        words->bNewTournamentOpponents = 0;
        ShowSettingsDialog(kTourneyPlayersTab);
    }
    // The entering flag stands until the dialogs above have returned, so EnteringATournament still
    // answers true while they are up.
    words->bEnteringTournament = 0;
    words->bInTournament = 1;
}

// Hides chips only before the game starts in a tournament: a computer player's without condition,
// a human's only when another human is in the game.
bool CasinoRoom::TimeToHideChips(int seat) {
    if (!InATournament() || !PreGame()) return false;
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return false;
    if (!p->IsHuman()) return true;
    Shell* s = TheShell();
    return s && s->NumHumansInGame() > 1;
}

Money CasinoRoom::GetTournamentDialogBank(CasinoPlayer* player) {
    if (!player) return Money{0, 0};
    Money bank = player->GetBank();
    // Money set aside for the tournament is added to the result only; the player's bank is not
    // changed.
    if (InATournament()) bank = bank + player->tournamentSetAside;
    return bank;
}
