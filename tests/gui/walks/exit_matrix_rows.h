#pragma once
// The exit matrix's rows: one scripted round of each game from the lobby,
// after a first run's sign-in (ticks 10-18), and the moments at which the
// matrix ends it. A moment is decided once the round's result is known to
// the player's eye (the ball at rest, the dice shown, the last card out);
// before it, `stakeCents` is what the leave question names and a confirmed
// leave loses.

#include <cstdint>
#include <string>
#include <vector>

#include "program_support.h"

struct ExitStep {
    int tick;
    std::string what;
};

struct ExitMoment {
    const char* name;
    int tick;
    bool decided;
    int64_t stakeCents;
};

struct ExitRow {
    const char* game;  // a test name: letters and digits
    int seed;
    std::string casinoIni;  // lines for [Settings]
    std::vector<ExitStep> round;
    int watchedTick;        // the round is over and paid: the watched run quits here
    std::vector<ExitMoment> moments;
    size_t testedMoments;   // how many of them the test set runs
    int fileExitY = 412;    // the File menu's Exit at a table
    int64_t bankBeforeCents = 500000;
};

inline std::string ExitAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Blackjack's $5 table, $25 on seat 0's circle; the human's soft 18 stands
// against the dealer's six up, who draws to seventeen: the hand wins $25.
inline ExitRow BlackjackRow() {
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    ExitRow row{"Blackjack", 7, kBlackjackDealIni,
                {{20, "move 630 470"},
                 {60, "click " + ExitAt(blackjack)},
                 {70, "click " + ExitAt(sPOINT{blackjack.x - 40, blackjack.y + 29})},
                 {400, "click " + ExitAt(RackChipCentre(3))},
                 {410, "move 378 316"},
                 {420, "click 378 316"},
                 {430, "move 630 300"},
                 {1420, "click 275 394"},
                 {1430, "move 630 300"}},
                2600,
                {{"the choice pending", 1300, false, 2500},
                 {"the dealer's hand complete", 1960, true, 0},
                 {"the bet down before the deal", 425, false, 0},
                 {"the payout shown", 2100, true, 0}},
                2};
    return row;
}

inline std::vector<ExitRow> ExitMatrixRows() { return {BlackjackRow()}; }
