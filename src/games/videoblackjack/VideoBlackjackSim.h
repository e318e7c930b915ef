#pragma once
// Seeded games of video blackjack through the machine's own rules and
// settlement, 5 credits a game at $1 a credit, insurance never taken: the
// return of the machine's advice and of single-deck basic strategy on the
// Classic and the Super machine. The odds tool and the slow tests print and
// check these.

#include <string>

enum class VBSimPolicy {
    Chart,  // the machine's advice
    Basic,  // single-deck basic strategy (Super: no split, pairs by totals)
};

struct VBSimResult {
    long games = 0;
    double returnPercent = 0;  // the player's net per initial stake
    double standardErrorPercent = 0;
};

class VideoBlackjackState;

// The play basic strategy makes with the machine's current hand.
int VBBasicStrategyAction(VideoBlackjackState& machine);

// Plays `games` games on machine type 0 or 1 from the seed.
VBSimResult SimulateVideoBlackjack(int machineType, VBSimPolicy policy, long games, int seed);

// Classic minus Super, both playing the same cards game by game (each game
// from a fresh deck shuffled from the seed and the game's number): the
// difference of their returns, far closer than either return alone.
struct VBSimDifference {
    long games = 0;
    double differencePercent = 0;
    double standardErrorPercent = 0;
};
VBSimDifference SimulateVideoBlackjackDifference(VBSimPolicy policy, long games, int seed);
// The sim lines: "classic-chart", "super-chart", "classic-basic", "super-basic".
bool VBSimLine(const std::string& name, int* machineType, VBSimPolicy* policy);
