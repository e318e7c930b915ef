/*
 * Turns a stored strategy field into the number a computer player acts on, bent by its mood. One
 * list of rows is expanded three times: into the parameter table, into an enum of row numbers and
 * into the getters of PokerPersonality. A getter finds its row by that number, takes the strategy
 * set of the row's family and hands both, with the mood, to PokerDeriveParameter, which applies
 * the row's rule. Rules that draw at random can answer differently from call to call.
 */
#include "poker/ai/PokerDerivedParameters.h"

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/PokerPersonality.h"
#include "poker/ai/PokerRandomSum.h"

// Pasted onto a row's shape word to fill takesMagnitude, so these must stay defined until the list
// below has been expanded.
#define POKER_TAKES_Whole false
#define POKER_TAKES_Fraction false
#define POKER_TAKES_Magnitude true
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c)                                          \
    {#name, PokerVariantFamily::family, PokerStrategyField::field, PokerDeriveRule::rule, a, b, c, POKER_TAKES_##shape},

const PokerDerivedParameter kPokerDerivedParameters[] = {
#include "poker/ai/PokerDerivedParameterList.h"
};
#undef POKER_DERIVED
#undef POKER_TAKES_Whole
#undef POKER_TAKES_Fraction
#undef POKER_TAKES_Magnitude

const int kPokerDerivedParameterCount = sizeof kPokerDerivedParameters / sizeof kPokerDerivedParameters[0];

namespace {

// Relies on a parameter's three fields lying side by side in the enum, magnitude 3 first:
// magnitude 2 reads one place after it, magnitude 1 two places after.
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

// Narrows to 16 bits before widening, so a result must lie within -32768 to 32767 to come through
// unchanged.
double Whole(int value) { return static_cast<int16_t>(value); }

}  // namespace

// Mood 0 gives the field unchanged except under Hundredths, Respect and LowballGeneralBluff.
// Halves and quarters are whole-number divisions: a betting chance of 45 becomes 22 in mood 1.
double PokerDeriveParameter(const PokerDerivedParameter& p, const PokerVariantStrategyInfo& info, int mood,
                            short magnitude) {
    const PokerStrategyField field = p.takesMagnitude ? ForMagnitude(p.field, magnitude) : p.field;
    const int f = info.Get(field);
    const bool known = mood >= 0 && mood <= 3;
    switch (p.rule) {
        case PokerDeriveRule::Plain:
            return f;
        case PokerDeriveRule::Hundredths:
            return f / 100.0;
        case PokerDeriveRule::Opening:
            if (!known) return UnknownMood(0);
            if (mood == 1) return Whole(std::max(f - random(p.a), 0));
            if (mood == 2) return Whole(f + random(p.b));
            if (mood == 3) return Whole(f + random(p.c));
            return f;
        case PokerDeriveRule::Respect: {
            if (!known) return UnknownMood(0.0);
            static const int kTenths[4] = {10, 8, 12, 14};
            // The divisor is a whole number: with a at 25, mood 1 gives 25 * 8 / 10 = 20 and mood
            // 3 gives 35, so a field of 70 with b at 1000 yields 3.5 or 2. b counts in
            // thousandths; 500 halves the field.
            const int divisor = p.a * kTenths[mood] / 10;
            const double scaled = p.b == 1000 ? f : f * (p.b / 1000.0);
            return scaled / divisor;
        }
        case PokerDeriveRule::BettingChance:
            // Unlike the other rules that test for a known mood, this one answers 0 without
            // reporting it.
            if (!known) return 0;
            if (mood == 1) return f / 2;
            // A field of 90 and a draw of 15 would make 105 and is held to 96. Moods 0 and 1 have
            // no such cap.
            if (mood == 2) return Whole(std::min(f + random(20), 96));
            if (mood == 3) return Whole(std::min(f + random(40), 96));
            return f;
        case PokerDeriveRule::BetLevel:
            if (!known) return UnknownMood(100);
            if (mood == 1) return Whole(f + PokerRandomSum(p.a, p.a));
            // The floor keeps a large draw from taking the level to 0 or below: 4 less 6 gives 1.
            if (mood == 2) return Whole(std::max(f - PokerRandomSum(p.b, p.b), 1));
            if (mood == 3) return Whole(std::max(f - PokerRandomSum(p.c, p.c), 1));
            return f;
        case PokerDeriveRule::Caution:
            if (!known) return UnknownMood(p.a);
            if (mood == 1) return Whole(2 * f);
            if (mood == 2) return f / 2;
            if (mood == 3) return f / 4;
            return f;
        case PokerDeriveRule::BluffAgainstCheck:
            if (!known) return UnknownMood(0);
            if (mood == 1) return f / 2;
            if (mood == 2) return Whole(f + random(2));
            if (mood == 3) return Whole(f + random(3));
            return f;
        case PokerDeriveRule::BluffAgainstBetCaution:
            return mood == 1 ? Whole(2 * f) : f;
        case PokerDeriveRule::GeneralBluff:
            return mood == 1 ? f / 2 : f;
        case PokerDeriveRule::LowballGeneralBluff:
            // A field of 9 gives 2 in mood 1 and 4 in any other, an unknown one included.
            return mood == 1 ? f / 4 : f / 2;
        case PokerDeriveRule::FixedShift:
            if (!known) return UnknownMood(0);
            // No floor applies here: a field of 3 with a at 5 gives -2.
            if (mood == 1) return Whole(f - p.a);
            if (mood == 2) return Whole(f + p.b);
            if (mood == 3) return Whole(f + p.c);
            return f;
    }
    return 0;
}

// Each getter reads its own row of the table above.
#define POKER_DEFINE_Whole(name, index)                                                                         \
    short PokerPersonality::name() const {                                                                      \
        const PokerDerivedParameter& p = kPokerDerivedParameters[index];                                        \
        return static_cast<short>(PokerDeriveParameter(p, sets_[static_cast<int>(p.family)], mood_, 3));       \
    }
// Keeps the double, which the cast in a Whole getter would cut from 0.45 to 0. The 3 goes unread,
// since rows of this shape take no magnitude.
#define POKER_DEFINE_Fraction(name, index)                                                                      \
    double PokerPersonality::name() const {                                                                     \
        const PokerDerivedParameter& p = kPokerDerivedParameters[index];                                        \
        return PokerDeriveParameter(p, sets_[static_cast<int>(p.family)], mood_, 3);                            \
    }
#define POKER_DEFINE_Magnitude(name, index)                                                                     \
    short PokerPersonality::name(short shMagnitude) const {                                                     \
        const PokerDerivedParameter& p = kPokerDerivedParameters[index];                                        \
        return static_cast<short>(PokerDeriveParameter(p, sets_[static_cast<int>(p.family)], mood_, shMagnitude)); \
    }

namespace {
// Row numbers of the getters, in list order.
enum PokerDerivedRow {
// Expands the same list in the same order as the table, which is what makes each enumerator its
// row's index.
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) k##name,
#include "poker/ai/PokerDerivedParameterList.h"
#undef POKER_DERIVED
};
}  // namespace

#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_DEFINE_##shape(name, k##name)
#include "poker/ai/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_DEFINE_Whole
#undef POKER_DEFINE_Fraction
#undef POKER_DEFINE_Magnitude
