#pragma once
// What the keno ticket window edits: the tickets of every signed-in person
// at the table (four at most, 100 tickets each), copied from their casino
// settings, one ticket shown at a time. A ticket reaches the settings only
// when it is submitted or deleted; one left unsubmitted waits in memory for
// the next opening. The window's controls draw from here.

#include <functional>
#include <string>

#include "games/keno/rules/KenoTicket.h"
#include "games/keno/rules/KenoTicketEditor.h"

class KenoTicketBook {
public:
    static constexpr int kMaxPlayers = 4;
    static constexpr int kTickets = 100;
    static constexpr int kNameBytes = 16;

    // A message box: text, title, flags; returns the answer (7: no).
    using Ask = std::function<int(const char* text, const char* title, int flags)>;

    explicit KenoTicketBook(Ask ask = {});

    // Lists the signed-in people of the table and copies their tickets; each
    // opens on the ticket he left unsubmitted, else his last submitted
    // ticket, or a blank one.
    void InitPlayers();
    // The window closes: each person's unsubmitted ticket with numbers on it
    // is kept for the next opening.
    void KeepUnsubmittedTickets();

    int GetNumPlayers() const { return players_; }
    int GetCurPlayer() const { return curPlayer_; }
    const char* GetName(int player) const { return names_[player]; }
    void SetCurPlayer(int player);
    int GetCurNumTickets() const { return players_ ? numTickets_[curPlayer_] : 1; }
    int GetCurTicketNumber() const { return players_ ? curTicket_[curPlayer_] : 0; }
    // Makes ticket `index` of the current player the shown one.
    void ShowThisTicket(int index);
    keno::KenoTicketInfo& Shown() { return tickets_[curPlayer_][GetCurTicketNumber()]; }
    keno::KenoTicketInfo& Ticket(int player, int index) { return tickets_[player][index]; }
    keno::KenoTicket& Handle() { return handle_; }

    void NewTicket();
    void DuplicateTicket();
    void DeleteTicket();
    void SubmitTicket();
    // After a draw: the submitted tickets again from the settings.
    void SynchronizeTickets();
    int GetMaxGamesToResolveAllTickets() const;

    // Called after every change to the shown ticket.
    std::function<void()> onRedraw;

private:
    void Redraw() {
        if (onRedraw) onRedraw();
    }
    int AskUser(const std::string& text, const char* title, int flags);

    keno::KenoTicket handle_;
    Ask ask_;
    keno::KenoTicketInfo tickets_[kMaxPlayers][kTickets];
    char names_[kMaxPlayers][kNameBytes] = {};
    int curTicket_[kMaxPlayers] = {};
    int numTickets_[kMaxPlayers] = {1, 1, 1, 1};
    int players_ = 0;
    int curPlayer_ = 0;
};

// The games a submitted ticket plays, as the window prints them: "0998" for
// one game, "0998-0002" for a run that crosses from 1000 to 1; empty when
// not submitted.
std::string KenoGameRangeText(const keno::KenoTicketInfo& ticket);
