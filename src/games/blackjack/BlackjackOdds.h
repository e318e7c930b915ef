#pragma once
// Blackjack's returns, for the odds program and its checks: the main bet
// played by one computer seat through the real state, bet and player
// classes, and the insurance bet worked out exactly.

#include <cstdint>
#include <string>

#include "games/blackjack/BlackjackOptions.h"

// The rules a name gives: a preset or the tournament's, then "+" modifiers.
struct BlackjackOddsRules {
    BlackjackOptions options;
    bool tournament = false;
    int tournamentDecks = 2;
    int Decks() const { return tournament ? tournamentDecks : BlackjackDecksForIndex(options.deckIndex); }
};

// "strip" (also the empty name), "downtown", "atlantic-city", "reno" or
// "tournament", then any of "+1d" "+2d" "+4d" "+6d" "+h17" "+no-das"
// "+no-surrender" "+rsa" "+double-10-11" "+no-split" (tournaments take only
// the deck counts). False, with the reason, for anything else.
bool ParseBlackjackRules(const std::string& name, BlackjackOddsRules& rules, std::string& error);

struct BlackjackMainBetResult {
    long rounds = 0;
    double returnPercent = 0;
    double standardErrorPercent = 0;
    long playerBlackjacks = 0;  // paid 3:2
    long dealerBlackjacks = 0;
};

// Flat $10 bets from one computer seat; no insurance.
BlackjackMainBetResult SimulateBlackjackMainBet(const BlackjackOddsRules& rules, long rounds, int seed);

// Insurance with an ace up and nothing else known: paid 2:1 when the hole
// card, drawn from the shoe less that ace, is a ten.
double BlackjackInsuranceReturnPercent(int decks);
