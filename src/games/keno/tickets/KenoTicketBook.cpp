// The keno ticket window's tickets: new, duplicate, delete and submit, and
// the copies kept in step with the players' casino settings.

#include "games/keno/tickets/KenoTicketBook.h"

#include <cstdio>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/keno/draws/KenoEngine.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kKenoBookAnswerYes = 6;
constexpr int kKenoBookYesNo = 4;

bool KenoBookSubmitted(const keno::KenoTicketInfo& t) { return t.firstGame != 0; }

// Something the player chose: a number, or a pattern ticket.
bool KenoBookHasPicks(const keno::KenoTicketInfo& t) {
    if (t.IsUnused() || KenoBookSubmitted(t)) return false;
    if (t.type >= keno::KENO_EDGE && t.type <= keno::KENO_LEFT_RIGHT) return true;
    for (uint8_t pick : t.picks)
        if (pick != 0) return true;
    return false;
}

}  // namespace

KenoTicketBook::KenoTicketBook(Ask ask)
    : handle_([](int n) { return random(n); }, [this] { Redraw(); }), ask_(std::move(ask)) {}

int KenoTicketBook::AskUser(const std::string& text, const char* title, int flags) {
    if (ask_) return ask_(text.c_str(), title, flags);
    return ZEBMessageBox(text.c_str(), title, flags);
}

void KenoTicketBook::InitPlayers() {
    curPlayer_ = 0;
    players_ = 0;
    std::memset(names_, 0, sizeof names_);
    for (int p = 0; p < kMaxPlayers; ++p) curTicket_[p] = 0, numTickets_[p] = 1;
    CasinoShell* shell = epoProductShell;
    if (!shell) return;
    // Only four fit; a name is kept whole or not at all.
    for (int seat = 0; seat < shell->GetMaxPlayersInAnyGame() && players_ < kMaxPlayers; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        const char* name = p->GetName();
        const size_t length = name ? std::strlen(name) : 0;
        if (length == 0 || length >= size_t(kNameBytes)) continue;
        std::memcpy(names_[players_++], name, length + 1);
    }
    for (int p = 0; p < players_; ++p) {
        if (!Keno().GetKenoInfo(names_[p], tickets_[p], -1))
            for (keno::KenoTicketInfo& t : tickets_[p]) t = keno::KenoTicketInfo{};
        int count = 0;
        while (count < kTickets && KenoBookSubmitted(tickets_[p][count])) ++count;
        numTickets_[p] = count ? count : 1;
        curTicket_[p] = count ? count - 1 : 0;
        auto kept = Keno().unsubmittedTickets.find(names_[p]);
        if (kept == Keno().unsubmittedTickets.end()) continue;
        if (count < kTickets && KenoBookHasPicks(kept->second)) {
            tickets_[p][count] = kept->second;
            numTickets_[p] = count + 1;
            curTicket_[p] = count;
        }
        Keno().unsubmittedTickets.erase(kept);
    }
    if (players_) handle_.SetKenoTicket(&Shown());
}

void KenoTicketBook::KeepUnsubmittedTickets() {
    if (!epoProductShell) return;
    for (int p = 0; p < players_; ++p) {
        // Only the last ticket can be unsubmitted.
        const keno::KenoTicketInfo& last = tickets_[p][numTickets_[p] - 1];
        if (KenoBookHasPicks(last))
            Keno().unsubmittedTickets[names_[p]] = last;
        else
            Keno().unsubmittedTickets.erase(names_[p]);
    }
}

void KenoTicketBook::SetCurPlayer(int player) {
    if (player < 0 || player >= players_ || player == curPlayer_) return;
    curPlayer_ = player;
    ShowThisTicket(curTicket_[player]);
}

void KenoTicketBook::ShowThisTicket(int index) {
    if (!players_ || index < 0 || index >= numTickets_[curPlayer_]) return;
    curTicket_[curPlayer_] = index;
    handle_.SetKenoTicket(&Shown());
}

void KenoTicketBook::NewTicket() {
    if (!players_) return;
    int& count = numTickets_[curPlayer_];
    if (count > kTickets - 1) {
        AskUser(FormatString("SID_KENO_MAXTICKETS_MESSAGE", kTickets), GSS("SID_KENO_MAXTICKETS_TITLE"), 0);
        return;
    }
    if (!KenoBookSubmitted(Shown())) {
        handle_.Clear();
        return;
    }
    if (!KenoBookSubmitted(tickets_[curPlayer_][count - 1])) {
        ShowThisTicket(count - 1);
        handle_.Clear();
        return;
    }
    tickets_[curPlayer_][count] = keno::KenoTicketInfo{};  // type 255: made blank when shown
    ++count;
    ShowThisTicket(count - 1);
}

void KenoTicketBook::DuplicateTicket() {
    if (!players_ || !KenoBookSubmitted(Shown())) return;
    const keno::KenoTicketInfo from = Shown();
    NewTicket();
    keno::KenoTicketInfo& to = Shown();
    if (KenoBookSubmitted(to)) return;  // refused: the copy would fall on the original
    to.type = from.type;
    to.bet = from.bet;
    to.games = from.games;
    to.special = from.special;
    std::memcpy(to.picks, from.picks, sizeof to.picks);
    Redraw();
}

void KenoTicketBook::DeleteTicket() {
    if (!players_) return;
    if (!KenoBookSubmitted(Shown())) {
        handle_.Clear();
        return;
    }
    // Its price is lost: only an explicit Yes deletes it, Enter answers No.
    if (AskUser(GSS("SID_KENO_DELETETICKET_MESSAGE"), GSS("SID_KENO_DELETETICKET_TITLE"),
                kKenoBookYesNo | zebMessageBox::kFlagDefaultNo) != kKenoBookAnswerYes)
        return;
    keno::KenoTicketInfo* list = tickets_[curPlayer_];
    const int index = curTicket_[curPlayer_];
    for (int i = index; i < kTickets - 1; ++i) list[i] = list[i + 1];
    list[kTickets - 1] = keno::KenoTicketInfo{};
    keno::KenoTicket::MakeBlank(list[kTickets - 1]);
    if (epoProductShell) Keno().DeleteKenoInfo(names_[curPlayer_], index);
    curTicket_[curPlayer_] = index > 0 ? index - 1 : 0;
    if (numTickets_[curPlayer_] > 1) --numTickets_[curPlayer_];
    ShowThisTicket(curTicket_[curPlayer_]);
}

void KenoTicketBook::SubmitTicket() {
    CasinoShell* shell = epoProductShell;
    if (!players_ || !shell) return;
    keno::KenoTicketInfo& t = Shown();
    if (KenoBookSubmitted(t)) return;
    // The buttons follow this too; a ticket no table prices never goes in.
    if (!keno::KenoTicketIsSubmittable(t)) return;
    Money bank{};
    if (!shell->GetBankForThisHumanPlayer(names_[curPlayer_], bank)) return;
    if (t.games == 0) {
        t.games = 1;
        Redraw();
    }
    const int price = int(t.bet) * int(t.games);
    if (bank.dollars < price) {
        AskUser(GSS("SID_KENO_NOTENOUGHMONEY"), GSS("SID_KENO_CANTSUBMITTICKET"), 0);
        return;
    }
    bank.dollars -= price;
    const keno::KenoTicketInfo unsubmitted = t;
    t.firstGame = Keno().kenoHistory.currentGame;
    t.net = -price;
    // The ticket goes into the profile first, so the one write that takes
    // its price from the bank holds the ticket too: a kill between two
    // writes would lose the price.
    if (!Keno().StageKenoInfo(names_[curPlayer_], t, curTicket_[curPlayer_])) {
        t = unsubmitted;
        return;
    }
    if (!shell->SaveHumanBank(names_[curPlayer_], bank))
        DebugString("keno: %s's bank and ticket wait in memory for the next save\n", names_[curPlayer_]);
    Redraw();
}

void KenoTicketBook::SynchronizeTickets() {
    CasinoShell* shell = epoProductShell;
    if (!shell) return;
    for (int p = 0; p < players_; ++p)
        for (int i = 0; i < numTickets_[p]; ++i)
            if (KenoBookSubmitted(tickets_[p][i])) Keno().GetKenoInfo(names_[p], &tickets_[p][i], i);
    if (players_ && KenoBookSubmitted(Shown())) Redraw();
}

int KenoTicketBook::GetMaxGamesToResolveAllTickets() const {
    CasinoShell* shell = epoProductShell;
    if (!shell) return 0;
    int most = 0;
    for (int p = 0; p < players_; ++p) {
        const int n = keno::KenoGamesToResolveAllTickets(tickets_[p], kTickets, Keno().kenoHistory.currentGame);
        if (n > most) most = n;
    }
    DebugString("Games to play to resolve all open tickets:%d \n", most);
    return most;
}

std::string KenoGameRangeText(const keno::KenoTicketInfo& ticket) {
    if (ticket.firstGame == 0) return {};
    char text[32];
    if (ticket.games > 1)
        std::snprintf(text, sizeof text, "%04d-%04d", int(ticket.firstGame), ticket.LastGame());
    else
        std::snprintf(text, sizeof text, "%04d", int(ticket.firstGame));
    return text;
}
