#pragma once
// The numbers that make one dealer-against-player stud table what it is:
// its registry numbers, its deck and hand sizes, its bets, the seat orders
// of each step of a round, its settings block and its menus. Every stud
// table game fills one of these once; the shared table code reads nothing
// else about the game except through the virtual hooks of its classes.
//
// Seats 0 to 3 are the players; 4 is the dealer in every per-seat table.

#include <cstdint>

#include "platform/base/Geometry.h"

constexpr int kStudSeats = 4;
constexpr int kStudDealerSeat = 4;
constexpr int kStudHands = 5;
// Enough for every stud table's hand (Pai Gow deals seven).
constexpr int kStudMaxCards = 7;
constexpr int kStudMaxBetsPerSeat = 3;
constexpr int kStudMaxBets = kStudSeats * kStudMaxBetsPerSeat;
constexpr int kStudMaxOptionWords = 5;
constexpr int kStudMaxDecisions = 3;
constexpr int kStudContinueTicks = 50;
constexpr int kStudTournamentHands = 25;

struct StudTableSetup {
    // ---- Registry -------------------------------------------------------------------
    int game = 0;         // room number (Shell::GoToGame, player file block)
    int helpId = 0;
    int texBase = 0;      // the table picture, also the game's tex base
    const char* nameKey = "";
    const char* saveName = "";
    int statisticsMenuIndex = 0;
    int winnerDialogCel = 0;
    // The room's table picture when it is not the tex base; 0: the tex base.
    int backgroundView = 0;

    // ---- Cards ------------------------------------------------------------------------
    int deckType = 0;
    // "%sHand%d" preference keys that stack the deck for testing.
    const char* debugPrefix = "";
    int debugHands = 5;
    int debugCards = 3;
    // The stacked hands are dealt a card a round rather than hand by hand.
    bool debugRoundByRound = false;
    int seatCards = 3;
    int dealerCards = 3;
    int communityCards = 0;

    // ---- Bets -----------------------------------------------------------------------------
    int betsPerSeat = 3;       // bet index = seat * betsPerSeat + kind
    int decisionBet = -1;      // the kind whose stake buys a decision; -1: none asked
    int selfPlacedBet = -1;    // the kind the game places itself; -1: none
    int decisionCount = 2;     // choices of the action dialog (0 .. count - 1)
    // false: no finished-betting button; a human's first chip ends his betting.
    bool finishedBettingDialog = true;
    // Table minimums a bank must cover for its seat to bet.
    int bankMinimums = 1;
    // A win after a losing streak below this marks the comeback.
    int comebackBelow = -4;
    // true: a computer seat announces its decision (its line) before acting.
    bool announceDecision = false;

    // ---- Seat orders -------------------------------------------------------------------------
    int bettingOrder[kStudSeats] = {2, 0, 1, 3};
    int decisionOrder[kStudSeats] = {2, 0, 1, 3};
    int dealingOrder[kStudHands] = {2, 0, 1, 3, kStudDealerSeat};
    int settlementOrder[kStudSeats] = {3, 1, 0, 2};

    // ---- Settings block: option words, then the regular and the tournament net -----------
    int optionWords = 2;
    int32_t optionDefaults[kStudMaxOptionWords] = {1, 1, 0, 0, 0};

    // ---- Menus ----------------------------------------------------------------------------------
    int gameMenu = 0;              // main screen menu and go-to item
    int actionMenu = 0;            // the room's action menu button
    int placeLastBetItem = 0;
    int decisionItems[kStudMaxDecisions] = {0, 0, 0};  // by choice
    int payoffsItem = 0;

    // ---- Room layout --------------------------------------------------------------------------
    int characterX[kStudSeats] = {};
    int characterY[kStudSeats] = {};
    sPOINT statsPosition[kStudSeats] = {};

    int Background() const { return backgroundView ? backgroundView : texBase; }
    int BlockSize() const { return 4 * optionWords + 16; }
    int NumBets() const { return kStudSeats * betsPerSeat; }
};
