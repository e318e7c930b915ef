#pragma once
// How a stored profile field becomes the value a decision reads this hand:
// scaled, and for most fields shifted by the seat's mood (0 normal,
// 1 leading a tournament, 2 trailing, 3 trailing far behind), often with a
// fresh draw from random().

#include <cstdint>

#include "poker/ai/personality/PokerVariantStrategyInfo.h"

enum class PokerDeriveRule : uint8_t {
    Plain,                   // the field
    Hundredths,              // field / 100
    Opening,                 // leading: less by random(a) (not below 0); trailing: more by random(b), random(c)
    Respect,                 // field x b / 1000 over a divisor that grows with the mood
    BettingChance,           // leading: halved; trailing: more by random(20), random(40), at most 96
    BetLevel,                // leading: two draws of random(a) added; trailing: two of b or c taken off, at least 1
    Caution,                 // leading: doubled; trailing: halved, quartered
    BluffAgainstCheck,       // leading: halved; trailing: more by random(2), random(3)
    BluffAgainstBetCaution,  // leading: doubled
    GeneralBluff,            // leading: halved
    LowballGeneralBluff,     // leading: quartered, else halved
    FixedShift,              // leading: less by a; trailing: more by b, c
};

struct PokerDerivedParameter {
    const char* name;
    PokerVariantFamily family;
    PokerStrategyField field;  // magnitude 3 for the magnitude-taking rules
    PokerDeriveRule rule;
    int16_t a, b, c;
    bool takesMagnitude;
};

// Every getter's row, in declaration order.
extern const PokerDerivedParameter kPokerDerivedParameters[];
extern const int kPokerDerivedParameterCount;

// The value of `p` for a seat with this set and mood. Whole-number rules give
// a whole number (a 16-bit value); magnitude is read only by the magnitude
// rules (outside 1..3 it is reported and read as 3).
double PokerDeriveParameter(const PokerDerivedParameter& p, const PokerVariantStrategyInfo& info, int mood,
                            short magnitude);
