#pragma once
// The rules of Let It Ride as pure functions: three equal bets placed by one
// click, the first two taken back or left to ride, and every bet still on
// the table paid on the seat's five cards by one pay table. The table, the
// odds program and the computer players all call these; nothing here keeps
// state.

#include "cards/Card.h"
#include "shell/Money.h"

constexpr int kLetItRideSeats = 4;
constexpr int kLetItRideBetsPerSeat = 3;
constexpr int kLetItRideOwnCards = 3;
constexpr int kLetItRideCommunityCards = 2;
constexpr int kLetItRideHandSize = kLetItRideOwnCards + kLetItRideCommunityCards;
// Decision rounds 0 and 1 may take a bet back; round 2 is past the decisions.
constexpr int kLetItRideDecisionRounds = 2;

// A seat's bets, numbered seat * 3 + kind.
enum LetItRideBetKind : int {
    kLetItRideFirstBet = 0,   // may come back at the first decision
    kLetItRideSecondBet = 1,  // may come back at the second decision
    kLetItRideLastBet = 2,    // always stays
};

int LetItRideBetNumber(int seat, int kind);
int LetItRideBetSeat(int betNumber);
int LetItRideBetKindOf(int betNumber);
// The kind of bet the decision round may take back, -1 past the decisions.
int LetItRideBetForDecisionRound(int decisionRound);

// ---- Hands and the pay table -------------------------------------------------------

// The value a five-card hand is paid by: the ranking's value, except that
// a pair of nines or lower counts as a high card (1), which loses.
int LetItRideHandValue(const CardValue* hand);
bool LetItRideHandPays(int handValue);
// To one, by value: royal flush 1,000, straight flush 200, four of a kind
// 50, full house 11, flush 8, straight 5, three of a kind 3, two pair 2, a
// pair of tens or better 1; 0 for a losing hand.
int LetItRidePayOdds(int handValue);
// The value a seat's hand label shows for the n cards it holds: partial
// hands of three or four cards are never straights or flushes.
int LetItRideHandLabelValue(const CardValue* hand, int n);

// ---- Stakes --------------------------------------------------------------------------

// The stakes of one seat's three bets by kind; a bet taken back is zero.
struct LetItRideSeatStakes {
    Money bet[kLetItRideBetsPerSeat] = {{0, 0}, {0, 0}, {0, 0}};

    bool Has(int kind) const;
    Money Total() const;
};

// What one click on any of a seat's bet areas asks for.
struct LetItRideClick {
    Money requested{0, 0};  // the chip clicked with; zero dollars: none
    Money chosen{0, 0};     // the bet the player has chosen to place
    int minBet = 0;
    int maxBet = 0;
    Money bank{0, 0};
};

struct LetItRideClickVerdict {
    bool accepted = false;
    Money perBet{0, 0};  // what goes on each of the three bets
    // A refused click: the message and its title.
    const char* refusalKey = nullptr;
    const char* refusalTitle = nullptr;
};

// The amount of each bet: the chip, else the chosen bet, else the table
// minimum, kept within the table's limits. The bank must cover three times
// it, or nothing is placed.
LetItRideClickVerdict JudgeLetItRideClick(const LetItRideClick& click);
// Places an accepted click: the same amount on all three bets, three times
// it out of the bank. A refused click moves nothing. Returns the verdict.
LetItRideClickVerdict PlaceLetItRideClick(const LetItRideClick& click, LetItRideSeatStakes& stakes, Money& bank);

// Takes the decision round's bet back: its stake is returned and the bet
// cleared. The last bet never comes back (zero is returned). The net is
// not touched: nothing was won or lost.
Money TakeBackLetItRideBet(LetItRideSeatStakes& stakes, int kind);

// The last round's stakes of a seat: worth repeating when some bet has at
// least a dollar; the amount to repeat is the first of those (each click
// puts it on all three again).
bool LetItRideLastBetValid(const LetItRideSeatStakes& last);
Money LetItRideLastBetAmount(const LetItRideSeatStakes& last);

// ---- The streak ------------------------------------------------------------------------

// A winning hand that ends a streak below this sets the seat's
// streak-broken flag (a losing run of four or more bets).
constexpr int kLetItRideStreakBrokenBelow = -3;
