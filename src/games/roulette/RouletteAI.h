#pragma once
// The computer players' bets: ten characters (19 to 28) follow a system of
// their own, every other picks one bet at random. Stakes follow the table
// limits, the bank, the character's multipliers, the win streak and the
// tournament position. The seat betting is the model's current seat.

#include "engine/core/zebObject.h"

class RouletteState;

class RouletteAI : public zebObject {
public:
    explicit RouletteAI(RouletteState& state) : state_(state) {}

    void PlaceBets(int seat);
    void MakeTheBet(int bet, int suggested);
    // Whole dollars for a bet of that number for the current seat.
    int FigureBestBet(int bet);
    static int GetBetClass(int bet);

private:
    void Flag(int seat, int line);
    RouletteState& state_;
};
