#pragma once
// The best-hand evaluator written rule by rule: every flag, bugs, wild cards,
// duplicate cards. It defines what a hand is worth; the table-driven paths in
// PokerFastEvaluator must give the same value for every hand they accept.

#include <cstdint>

#include "poker/PokerCard.h"
#include "poker/PokerHandValue.h"

struct PokerEvalFlags {
    bool high = true;                 // false: the smaller value is the better low
    bool aceHigh = true;              // an ace may rank above the king
    bool aceLow = true;               // an ace may rank below the two
    bool straightsAndFlushes = true;  // straights, flushes and the suited shapes count
    bool fourFlush = false;           // four cards of one suit count
    bool tigers = false;              // K..8 or 8..3 without a pair
    bool dogs = false;                // A..9 or 7..2 without a pair

    static constexpr unsigned High = 1, AceHigh = 2, AceLow = 4, StraightsAndFlushes = 8, FourFlush = 16,
                              Tigers = 32, Dogs = 64;
    static constexpr unsigned kUsualHigh = High | AceHigh | AceLow | StraightsAndFlushes;

    constexpr unsigned Bits() const {
        return (high ? High : 0u) | (aceHigh ? AceHigh : 0u) | (aceLow ? AceLow : 0u) |
               (straightsAndFlushes ? StraightsAndFlushes : 0u) | (fourFlush ? FourFlush : 0u) |
               (tigers ? Tigers : 0u) | (dogs ? Dogs : 0u);
    }
    static constexpr PokerEvalFlags FromBits(unsigned b) {
        return PokerEvalFlags{(b & High) != 0,       (b & AceHigh) != 0, (b & AceLow) != 0,
                              (b & StraightsAndFlushes) != 0, (b & FourFlush) != 0, (b & Tigers) != 0,
                              (b & Dogs) != 0};
    }
};

// The whole evaluation: an empty hand, a low of more than five cards as the
// best of its five-card lows, a low under both ace rules as the better of
// the two readings, and everything else evaluated directly.
PokerHandValue EvaluateByRules(const PokerCard* cards, int count, const PokerEvalFlags& flags);

// One direct evaluation of all the cards at once.
PokerHandValue EvaluateDirectly(const PokerCard* cards, int count, const PokerEvalFlags& flags);
