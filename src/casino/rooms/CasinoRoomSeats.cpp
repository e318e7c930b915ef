// CasinoRoom: who sits at the table. Bets go back when the line-up
// changes, newcomers get their starting bank, a tournament freezes the
// line-up, and leaving a game under way is asked first.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "casino/dialogs/CasinoLoginDialog.h"
#include "casino/money/CasinoBet.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/rooms/TableTournamentLeaving.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kSeatsWithBets = 4;
constexpr int kSeatsPokerTable = 11;
constexpr int kSeatsSettingsPlayersTab = 4;
constexpr int kSeatsMaxPlayerFiles = 100;
constexpr int kSeatsYes = 6;
constexpr int kSeatsYesNo = 4;

// The same person in the same kind of seat: both seats taken or both
// empty, the same name, and both human or both computer players.
bool SeatsHoldSamePerson(const Player& a, const Player& b) {
    const bool aTaken = a.GetCommonSettings().type != PLAYER_EMPTY;
    const bool bTaken = b.GetCommonSettings().type != PLAYER_EMPTY;
    return aTaken == bTaken && std::strcmp(a.GetCommonSettings().name, b.GetCommonSettings().name) == 0 &&
           a.IsHuman() == b.IsHuman();
}

}  // namespace

bool CasinoRoom::HandlePrePlayerChange(int seat, Player* player, bool) {
    Shell* s = TheShell();
    Player* current = s ? s->GetPlayer(seat) : nullptr;
    if (player && current && SeatsHoldSamePerson(*current, *player)) return true;
    bPlayersChanged = 1;
    for (int i = 0; i < kSeatsWithBets; ++i) ReturnBetsToPlayer(i);
    // A human brought in from the settings dialog during a tournament keeps
    // the bank he has.
    if (SettingsDialogOpen() && player && player->IsHuman() && InOrEnteringATournament()) return true;
    if (auto* newcomer = dynamic_cast<CasinoPlayer*>(player)) SetInitialBankForPlayer(newcomer);
    return true;
}

void CasinoRoom::SetProductPlayer(int seat, Player* source) {
    Shell* s = TheShell();
    Player* target = s ? s->GetPlayer(seat) : nullptr;
    if (target) SetProductPlayer(target, source);
}

// Values and copies of the blocks only: each player keeps what it owns, so
// a working copy of a seat never shares (and never frees) the seat's
// figure, plaque or chips.
Player* CasinoRoom::SetProductPlayer(Player* target, Player* source) {
    if (!target || !source || target == source) return target;
    auto* to = dynamic_cast<CasinoPlayer*>(target);
    auto* from = dynamic_cast<CasinoPlayer*>(source);
    if (to && from)
        to->CopyValuesFrom(*from);
    else
        Room::SetProductPlayer(target, source);
    ClearProductPlayer(source);
    return target;
}

// The chip stacks belong to the table's drawing and the net plaque to the
// seat, never to a copy, so a source gives nothing up.
void CasinoRoom::ClearProductPlayer(Player*) {}

bool CasinoRoom::DontAllowPlayerChangesInSettingsDialog() { return !PreGame(); }

bool CasinoRoom::DontAllowPlayerClearingInSettingsDialog() { return InOrEnteringATournament(); }

bool CasinoRoom::DisablePlayersTab() { return InATournament(); }

bool CasinoRoom::ShouldShowPlayerChangePopupMenu(Character*) {
    return PreGame() && !InATournament() && !EnteringATournament();
}

void CasinoRoom::HandleMouseUpOnPlaque(zebEvent& event, Player* player) {
    Shell* s = TheShell();
    if (!SettingsDialogOpen() && player && s && player != s->GetHost() &&
        ShouldShowPlayerChangePopupMenu(player->GetCharacter())) {
        ShowPlayerChangePopupMenu(event.x, event.y, player);
    } else if (InATournament()) {
        ZEBMessageBox(GSS("SID_CASINO_TOURNAMENT_CANTCHANGEPLAYERS"), GSS("SID_CASINO_TOURNAMENTPLAY"), 0);
    } else {
        ShowSettingsDialog(kSeatsSettingsPlayersTab);
    }
}

void CasinoRoom::ShowLoginDialog(bool atStartup, bool signInHost, int game, int variant, bool changeSeat) {
    Shell* s = TheShell();
    if (s && InOrEnteringATournament()) {
        // Someone not at the table must be able to pay the buy-in. The files
        // are only read: a scan never repairs or rewrites a profile.
        const int buyIn = GetTournamentBuyIn();
        std::unique_ptr<Player> scratch(s->MakeProductPlayer());
        auto* candidate = dynamic_cast<CasinoPlayer*>(scratch.get());
        bool someone = false;
        for (int n = 0; candidate && n < kSeatsMaxPlayerFiles && !someone; ++n) {
            char file[32];
            std::snprintf(file, sizeof file, "user%d.log", n);
            if (!candidate->LoadSettingsFromFile(file, PlayerLoadMode::InMemoryOnly)) continue;
            someone = !s->IsHumanSignedIn(candidate->GetName()) && candidate->GetBankDollars() >= buyIn;
        }
        if (!someone) {
            ZEBMessageBox(GSS("SID_CASINO_TOURNAMENT_OTHERS_NOTENOUGHMONEY"), GSS("SID_CASINO_TOURNAMENTPLAY"), 0);
            return;
        }
    }
    // The casino's dialog goes into the slot before it is built, as the
    // room's own would; the room then finds it open and shows it.
    if (!loginDialog) {
        loginDialog = new CasinoLoginDialog(atStartup, signInHost, game, variant, changeSeat);
        loginDialog->Init();
        loginDialog->Center(0, 0);
    }
    Room::ShowLoginDialog(atStartup, signInHost, game, variant, changeSeat);
}

bool CasinoRoom::OKToLeaveGame() {
    if (PreGame() || EnteringATournament()) return true;
    Shell* s = TheShell();
    const int current = s ? s->GetCurrentRoomNum() : -1;
    if (InATournament() && current != kSeatsPokerTable)
        return ZEBMessageBox(TableTournamentLeaveQuestion(*this, false).c_str(), GSS("SID_CASINO_LEAVING"),
                             kSeatsYesNo) == kSeatsYes;
    // Asked only while something is at stake, naming what leaving does to it.
    const std::string text = LeaveQuestion(false);
    if (text.empty()) return true;
    return ZEBMessageBox(text.c_str(), GSS("SID_CASINO_LEAVING"), kSeatsYesNo) == kSeatsYes;
}

Money CasinoRoom::ReturnBetsOnTable(CasinoBet& bets, int seat, CasinoPlayer* owner) {
    Money returned{0, 0};
    if (seat < 0 || seat >= kBetSeats) return returned;
    if (!owner) owner = GetPlayer(seat);
    for (int spot = 0; spot < kBetSpots; ++spot) {
        const Money amount = bets.GetBet(seat, spot);
        if (amount == Money{0, 0} || !MayTakeBetBack(bets, seat, spot)) continue;
        if (!owner) {
            // Staked money is never dropped: it stays until someone settles it.
            DebugString("Bet of seat %d spot %d stays on the table: nobody to return it to\n", seat, spot);
            continue;
        }
        // Cleared before it is paid, so nothing the payment sets off can pay
        // the same spot again.
        bets.ClearBet(seat, spot);
        returned = returned + owner->AddToBank(amount);
    }
    return returned;
}
