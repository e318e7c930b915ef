/*
 * Turns stored strategy fields into the numbers a decision uses, by one rule per parameter. The
 * parameter list is included twice under different definitions of POKER_DERIVED: first it fills
 * the table of rows, later it defines the PokerPersonality getters. Both routes end in Derive, so
 * a row lookup and a getter apply the same arithmetic; the lookup picks its rule at run time
 * through a switch, the getters at compile time. Rules that use random() may draw again at every
 * call, so a caller that needs one steady value must keep the result.
 */
#include "poker/ai/personality/PokerDerivedParameters.h"

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRandomSum.h"

// These expand to a row's takesMagnitude flag. A new shape in the list needs a line here and a
// POKER_DEFINE_ macro below, or one of the two inclusions fails to compile.
#define POKER_TAKES_Whole false
#define POKER_TAKES_Fraction false
#define POKER_TAKES_Magnitude true
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c)                                          \
    {#name, PokerVariantFamily::family, PokerStrategyField::field, PokerDeriveRule::rule, a, b, c, POKER_TAKES_##shape},

const PokerDerivedParameter kPokerDerivedParameters[] = {
#include "poker/ai/personality/PokerDerivedParameterList.h"
};
#undef POKER_DERIVED
#undef POKER_TAKES_Whole
#undef POKER_TAKES_Fraction
#undef POKER_TAKES_Magnitude

const int kPokerDerivedParameterCount = sizeof kPokerDerivedParameters / sizeof kPokerDerivedParameters[0];

namespace {

// The three magnitude fields must stand side by side in PokerStrategyField, magnitude 3 first,
// then 2, then 1. Counting from the magnitude 3 field, magnitude 2 is therefore one step on and
// magnitude 1 two steps.
PokerStrategyField ForMagnitude(PokerStrategyField magnitude3, short magnitude) {
    PokerCheck(magnitude >= 1, "shMagnitude>=1");
    PokerCheck(magnitude <= 3, "shMagnitude<=3");
    const int offset = magnitude == 1 ? 2 : magnitude == 2 ? 1 : 0;
    return static_cast<PokerStrategyField>(static_cast<int>(magnitude3) + offset);
}

// Rules that have no answer for an unknown mood report it and give their fallback.
double UnknownMood(double fallback) {
    PokerCheck(false, "0");
    return fallback;
}

// Narrows to a signed 16-bit value before widening to double, so a row lookup gives the same
// number as a getter that returns short.
double Whole(int value) { return static_cast<int16_t>(value); }

using R = PokerDeriveRule;

// One rule applied to the stored value f; a, b, c the rule's constants.
template <PokerDeriveRule rule>
double Derive(int f, int mood, int a, int b, int c) {
    const bool known = mood >= 0 && mood <= 3;
    if constexpr (rule == R::Plain) {
        return f;
    } else if constexpr (rule == R::Hundredths) {
        return f / 100.0;
    } else if constexpr (rule == R::Opening) {
        if (!known) return UnknownMood(0);
        if (mood == 1) return Whole(std::max(f - random(a), 0));
        if (mood == 2) return Whole(f + random(b));
        if (mood == 3) return Whole(f + random(c));
        return f;
    } else if constexpr (rule == R::Respect) {
        if (!known) return UnknownMood(0.0);
        // Tenths of a, indexed by mood: leading shrinks the divisor and so raises a positive
        // value, trailing does the reverse. The divisor is cut to a whole number: an a of 47 in
        // mood 3 gives 47 * 14 / 10 = 65. Keep a at 2 or more, since 1 * 8 / 10 is 0.
        static constexpr int kTenths[4] = {10, 8, 12, 14};
        const int divisor = a * kTenths[mood] / 10;
        const double scaled = b == 1000 ? f : f * (b / 1000.0);
        return scaled / divisor;
    } else if constexpr (rule == R::BettingChance) {
        // Gives 0 without a report, unlike the other rules that test for an unknown mood.
        if (!known) return 0;
        if (mood == 1) return f / 2;
        // The cap applies to the sum: 90 plus a draw of 15 gives 96, and a stored 98 also drops to
        // 96 once the seat trails.
        if (mood == 2) return Whole(std::min(f + random(20), 96));
        if (mood == 3) return Whole(std::min(f + random(40), 96));
        return f;
    } else if constexpr (rule == R::BetLevel) {
        if (!known) return UnknownMood(100);
        if (mood == 1) return Whole(f + PokerRandomSum(a, a));
        if (mood == 2) return Whole(std::max(f - PokerRandomSum(b, b), 1));
        if (mood == 3) return Whole(std::max(f - PokerRandomSum(c, c), 1));
        return f;
    } else if constexpr (rule == R::Caution) {
        if (!known) return UnknownMood(a);
        if (mood == 1) return Whole(2 * f);
        // Whole-number division drops the remainder: 25 becomes 12 here and 6 when trailing far
        // behind.
        if (mood == 2) return f / 2;
        if (mood == 3) return f / 4;
        return f;
    } else if constexpr (rule == R::BluffAgainstCheck) {
        if (!known) return UnknownMood(0);
        if (mood == 1) return f / 2;
        if (mood == 2) return Whole(f + random(2));
        if (mood == 3) return Whole(f + random(3));
        return f;
    } else if constexpr (rule == R::BluffAgainstBetCaution) {
        return mood == 1 ? Whole(2 * f) : f;
    } else if constexpr (rule == R::GeneralBluff) {
        return mood == 1 ? f / 2 : f;
    } else if constexpr (rule == R::LowballGeneralBluff) {
        return mood == 1 ? f / 4 : f / 2;
    } else {
        // A rule added to the enum without a branch above lands here and stops the build as soon
        // as it is instantiated.
        static_assert(rule == R::FixedShift);
        if (!known) return UnknownMood(0);
        if (mood == 1) return Whole(f - a);
        if (mood == 2) return Whole(f + b);
        if (mood == 3) return Whole(f + c);
        return f;
    }
}

template <PokerDeriveRule rule>
double DeriveField(const PokerVariantStrategyInfo& info, PokerStrategyField field, bool takesMagnitude, int mood,
                   short magnitude, int a, int b, int c) {
    const PokerStrategyField read = takesMagnitude ? ForMagnitude(field, magnitude) : field;
    return Derive<rule>(info.Get(read), mood, a, b, c);
}

}  // namespace

double PokerDeriveParameter(const PokerDerivedParameter& p, const PokerVariantStrategyInfo& info, int mood,
                            short magnitude) {
    // Derive takes its rule as a template argument, so each case turns the run-time rule into a
    // constant. A new rule needs a case here too, or its rows would yield 0.
    switch (p.rule) {
#define POKER_RULE_CASE(rule) \
    case R::rule:             \
        return DeriveField<R::rule>(info, p.field, p.takesMagnitude, mood, magnitude, p.a, p.b, p.c);
        POKER_RULE_CASE(Plain)
        POKER_RULE_CASE(Hundredths)
        POKER_RULE_CASE(Opening)
        POKER_RULE_CASE(Respect)
        POKER_RULE_CASE(BettingChance)
        POKER_RULE_CASE(BetLevel)
        POKER_RULE_CASE(Caution)
        POKER_RULE_CASE(BluffAgainstCheck)
        POKER_RULE_CASE(BluffAgainstBetCaution)
        POKER_RULE_CASE(GeneralBluff)
        POKER_RULE_CASE(LowballGeneralBluff)
        POKER_RULE_CASE(FixedShift)
#undef POKER_RULE_CASE
    }
    return 0;
}

// Each getter applies its row's rule with the row's constants, known here at compile time.
#define POKER_FAMILY_SET(family) sets_[static_cast<int>(PokerVariantFamily::family)]
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_DEFINE_##shape(name, family, field, rule, a, b, c)
// Only for rules that give whole numbers. A row using Hundredths must take the Fraction shape,
// because the cast to short would cut 55 / 100.0 to 0.
#define POKER_DEFINE_Whole(name, family, field, rule, a, b, c)                                                  \
    short PokerPersonality::name() const {                                                                      \
        return static_cast<short>(                                                                              \
            Derive<R::rule>(POKER_FAMILY_SET(family).Get(PokerStrategyField::field), mood_, a, b, c));          \
    }
#define POKER_DEFINE_Fraction(name, family, field, rule, a, b, c)                                               \
    double PokerPersonality::name() const {                                                                     \
        return Derive<R::rule>(POKER_FAMILY_SET(family).Get(PokerStrategyField::field), mood_, a, b, c);        \
    }
#define POKER_DEFINE_Magnitude(name, family, field, rule, a, b, c)                                              \
    short PokerPersonality::name(short shMagnitude) const {                                                     \
        return static_cast<short>(DeriveField<R::rule>(POKER_FAMILY_SET(family), PokerStrategyField::field, true, \
                                                       mood_, shMagnitude, a, b, c));                            \
    }
#include "poker/ai/personality/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_DEFINE_Whole
#undef POKER_DEFINE_Fraction
#undef POKER_DEFINE_Magnitude
#undef POKER_FAMILY_SET
