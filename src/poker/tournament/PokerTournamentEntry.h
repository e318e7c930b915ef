#pragma once
// The seam between the tournament lobby and the entry dialogs. The lobby
// fills a request for the chip the player clicked and runs the entry; the
// dialogs let the player choose a fee (new tournament) or look at the saved
// game (resume), and answer. Starting the table is the lobby's services',
// never the dialogs': they only say what the player chose.

#include <cstdint>

enum class PokerTournamentEntryAnswer {
    Cancelled,  // Cancel, Escape, or the run ended (quit)
    Start,      // OK on the new-tournament dialog
    Resume,     // OK on the in-progress dialog
};

struct PokerTournamentEntryRequest {
    // ---- Filled by the lobby -------------------------------------------------
    int tournament = 0;      // 0-7
    bool noLimit = false;    // which half of the history the trophies and saved game come from
    bool resume = false;     // a saved game exists: the in-progress dialog, else the new one
    int32_t bankDollars = 0; // the host's bank, for the fee check
    bool hasSmallTrophy = false;  // a trophy of levels 0-3 won in this tournament (gates $50,000)
    // The saved game when `resume` is set.
    int savedBuyInLevel = 0;  // 0-4
    int savedRound = 1;       // 1-3
    int savedHand = 1;        // hand of the round
    int32_t savedBank = 0;    // the human's bank in the saved game

    // ---- Filled by the entry ---------------------------------------------------
    int buyInLevel = 0;       // the chosen level 0-4 (resume: the saved level)
    int32_t fee = 0;          // its entry fee in dollars
    int ruleSet = 0;          // poker variant 0-6 of the first table (resume: of the saved round)
    PokerTournamentEntryAnswer answer = PokerTournamentEntryAnswer::Cancelled;
};

// The real entry: the modal dialogs. True when the player chose to start or
// resume (the answer says which), false on Cancel or when the run ended.
bool RunPokerTournamentEntry(PokerTournamentEntryRequest& request);

// What the lobby calls. Tests install a scripted runner; null puts the real
// one back.
using PokerTournamentEntryRunner = bool (*)(PokerTournamentEntryRequest&);
void SetPokerTournamentEntryRunner(PokerTournamentEntryRunner runner);
PokerTournamentEntryRunner GetPokerTournamentEntryRunner();
