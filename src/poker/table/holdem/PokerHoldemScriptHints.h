#pragma once
// The human's hold'em hint: what the shared cards make possible, as the
// tutorial panel shows it on each of the human's turns. Texas hold'em and
// Omaha each read the board through its class (0 empty to 70) and whether a
// straight flush is possible; Omaha high-low adds a line on the low.

#include <string>

#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"

enum class PokerHoldemGame : int { kTexas = 0, kOmaha = 1, kOmahaHighLow = 2 };

// The two lines' string keys ("" for an empty line), before the low line.
struct PokerHoldemHintKeys {
    std::string line1, line2;
};

// Lines 1 and 2 for the widow. Rows that do not depend on the straight-flush
// test still ask it, and log when it disagrees with the board's class.
PokerHoldemHintKeys HoldemHintKeys(PokerHoldemGame game, const PokerHand& widow);

// Omaha high-low's second line for the widow: the best possible low printed
// into the format text, or the key of how many low cards are still wanted.
std::string HoldemLowHandLine(const PokerHand& widow, const char* (*lookup)(const char* key));

// The whole tutorial text: the pre-flop text with an empty board, else the
// shared-cards heading, line 1, a newline and line 2. `lookup` gives a key's text.
std::string HoldemHintText(PokerHoldemGame game, const PokerHand& widow, const char* (*lookup)(const char* key));
