#pragma once
// The background keno games: the numbered draws kept in "c99kn.hst", the
// settlement of every player file's tickets after each draw, and the
// winnings that wait in a profile until the keno lounge pays them. The
// casino shell's schedule reaches it through the hook InstallKenoEngine
// puts in.

#include <cstdint>
#include <map>
#include <string>

#include "casino/money/CasinoSettings.h"
#include "games/keno/rules/KenoHistory.h"
#include "games/keno/rules/KenoTicket.h"

class KenoEngine {
public:
    void InitKenoHistory();
    void SaveKenoHistory();
    // Draws the current game and settles it at once; the lounge then shows
    // it ball by ball and pays the winnings at the last ball.
    void PlayNextKenoGame();
    // The game drawn most recently: one before the next, 1000 before 1.
    int GetLastKenoGameNumber();
    // Advances the game number, saves the history and settles every
    // player file's tickets against the game just drawn.
    void FinishKenoGame();
    void UpdateKenoInfoForPlayers();
    // Settles 100 tickets against the last game; `seat` gets the hall of
    // fame record (-1: nobody). True when any ticket or winning changed.
    bool UpdateKenoTickets(CasinoSettings settings, int seat);
    int GetAmountWonForThisTicket(const keno::KenoTicketInfo& ticket, int seat = -1);
    int GetPayout(int type, int picks, int hits, bool special, int bet);
    // Stores ticket `index` of the seated person `name` and adds `won` to
    // his winnings to collect; saves his file. False when he is not seated.
    bool SaveKenoInfo(const char* name, const keno::KenoTicketInfo& ticket, int index, int won);
    // Puts the ticket into the seated owner's profile in memory, for the next write to carry.
    bool StageKenoInfo(const char* name, const keno::KenoTicketInfo& ticket, int index);
    // Ticket `index` (or all 100 at -1) of the seated person `name`.
    bool GetKenoInfo(const char* name, keno::KenoTicketInfo* out, int index);
    bool DeleteKenoInfo(const char* name, int index);
    // Moves the winnings of a seated human into his bank, up to its ceiling.
    void PayoutKenoWinnings(int seat);

    // The current game (1 to 1,000) and the 1,001 draws.
    keno::KenoDrawHistory kenoHistory;
    // The history file is there but cannot be read: it is never written
    // over in this run.
    bool historyLeftAlone = false;
    // Tickets written in the ticket window but not submitted, by owner's
    // name: the window closed on them, the next opening shows them again.
    // Kept while this casino runs; never written to a file.
    std::map<std::string, keno::KenoTicketInfo> unsubmittedTickets;
};

// The one keno engine of the run; each casino shell reloads its draws.
KenoEngine& Keno();
// Puts the engine behind the casino shell's keno hook (once is enough).
void InstallKenoEngine();
