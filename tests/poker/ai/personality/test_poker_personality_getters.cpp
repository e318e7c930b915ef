/*
 * Checks the getters that derive a parameter from a stored profile field and the current mood. Two
 * tests run tables of cases through one helper, which loads the strategies, sets the mood, scripts
 * the draws and compares result and assertions. A third calls the getters in the declaration list
 * at mood 0 and requires that nothing is drawn. The last walks the parameter table itself and ties
 * each entry's name, family and field together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PersonalityTestSupport.h"
#include "poker/ai/personality/PokerDerivedParameters.h"

using namespace pokertest;

namespace {

using Script = std::vector<std::pair<int, int>>;
using Getter = std::function<double(const PokerPersonality&)>;

struct GetterCase {
    const char* name;
    // Returns double so that whole numbers and fractions fit in one table. The personality is
    // passed as const, so only const getters can be used.
    Getter get;
    int strategy;
    short mood;
    // Pairs of the count asked for and the value served, in the order the getter draws. An empty
    // script means that the rule shifts by a fixed step or not at all.
    Script script;
    double expected;
    // Text that must be found in the assertion log, or null when the log must stay empty.
    const char* assertion;
};

void RunGetterCases(const std::vector<GetterCase>& cases, CheckedScriptedRandom& draws, AssertLog& asserts) {
    for (const GetterCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of strategy " + std::to_string(c.strategy) + " at mood " +
                     std::to_string(c.mood));
        asserts.Clear();
        PokerPersonality p;
        // Cases with strategy 3 or 8 load strategy 1 as the primary one. They may therefore only
        // use getters of Tx, Om, Lowball and CrissCross, whose own setters follow; the other
        // families get nothing but the primary strategy here.
        p.SetPrimaryStrategy(c.strategy == 3 || c.strategy == 8 ? 1 : c.strategy);
        // Comes after the primary strategy, so that the case's own choice is the last one made for
        // this family.
        p.SetTxStrategy(short(c.strategy));
        p.SetOmStrategy(short(c.strategy));
        p.SetLowballStrategy(short(c.strategy));
        p.SetCrissCrossStrategy(short(c.strategy));
        p.SetMood(c.mood);
        // Cleared a second time, so that whatever the setup logs is dropped and the check below
        // sees only what the getter reports.
        asserts.Clear();
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        // Compares with a small rounding tolerance, which fractions such as 50.0 / 1400 need;
        // whole results are compared as doubles too.
        EXPECT_DOUBLE_EQ(c.get(p), c.expected);
        draws.ExpectAllDrawn();
        if (c.assertion) {
            EXPECT_TRUE(asserts.Contains(c.assertion));
        } else {
            EXPECT_TRUE(asserts.Lines().empty());
        }
    }
}

// The short name a getter's family puts in its name.
const char* const kFamilyNames[kPokerVariantFamilyCount] = {"Tx",    "Om",      "OmHiLo", "7Stud",      "7StudHiLo",
                                                            "Draw",  "Lowball", "5Stud",  "Cincinnati", "CrissCross"};

}  // namespace

TEST_F(PersonalityTest, DerivedParametersShiftWithTheMood) {
    // Rows for one getter bracket its limits. Tx betting chance 90 plus a draw of 39 stops at 96,
    // and mood 1 halves it to 45. Bet level 6 of strategy 3 less 2 and 2 gives 2, less 2 and 3
    // gives 1, and less 9 and 9 still gives 1; mood 1 adds instead, 6 + 14 + 1 = 21. Halving drops
    // the fraction: 15 becomes 7. Respects become smaller as the divisor grows: 20 / 100 at mood 0
    // but 20 / 120 at mood 2.
    RunGetterCases(
        {
            {"TxBettingChance(3)", [](auto& p) { return p.GetTxBettingChance(3); }, 2, 3, {{40, 0}}, 90, nullptr},
            {"TxBettingChance(3)", [](auto& p) { return p.GetTxBettingChance(3); }, 2, 3, {{40, 39}}, 96, nullptr},
            {"TxBettingChance(3)", [](auto& p) { return p.GetTxBettingChance(3); }, 2, 2, {{20, 19}}, 96, nullptr},
            {"TxBettingChance(3)", [](auto& p) { return p.GetTxBettingChance(3); }, 2, 1, {}, 45, nullptr},
            {"TxBettingChance(1)", [](auto& p) { return p.GetTxBettingChance(1); }, 2, 0, {}, 30, nullptr},
            {"TxBettingChance(2)", [](auto& p) { return p.GetTxBettingChance(2); }, 2, 0, {}, 50, nullptr},
            {"TxBettingChance(0)", [](auto& p) { return p.GetTxBettingChance(0); }, 2, 0, {}, 90, "shMagnitude>=1"},
            {"TxBettingChance(4)", [](auto& p) { return p.GetTxBettingChance(4); }, 2, 0, {}, 90, "shMagnitude<=3"},
            {"TxBetLevel(1)", [](auto& p) { return p.GetTxBetLevel(1); }, 3, 3, {{10, 2}, {10, 3}}, 1, nullptr},
            {"TxBetLevel(1)", [](auto& p) { return p.GetTxBetLevel(1); }, 3, 3, {{10, 9}, {10, 9}}, 1, nullptr},
            {"TxBetLevel(1)", [](auto& p) { return p.GetTxBetLevel(1); }, 3, 3, {{10, 2}, {10, 2}}, 2, nullptr},
            {"TxBetLevel(1)", [](auto& p) { return p.GetTxBetLevel(1); }, 3, 2, {{5, 4}, {5, 0}}, 2, nullptr},
            {"TxBetLevel(1)", [](auto& p) { return p.GetTxBetLevel(1); }, 3, 1, {{15, 14}, {15, 1}}, 21, nullptr},
            {"OmBetLevel(3)", [](auto& p) { return p.GetOmBetLevel(3); }, 1, 1, {{8, 7}, {8, 7}}, 49, nullptr},
            {"OmCurrentRoundRaiseRespect", [](auto& p) { return p.GetOmCurrentRoundRaiseRespect(); }, 1, 0, {}, 0.15,
             nullptr},
            {"OmCurrentRoundRaiseRespect", [](auto& p) { return p.GetOmCurrentRoundRaiseRespect(); }, 1, 1, {}, 0.1875,
             nullptr},
            {"OmPreviousRoundRaiseRespect", [](auto& p) { return p.GetOmPreviousRoundRaiseRespect(); }, 1, 3, {},
             50.0 / 1400, nullptr},
            {"TxCurrentRoundRaiseRespect", [](auto& p) { return p.GetTxCurrentRoundRaiseRespect(); }, 1, 0, {}, 0.2,
             nullptr},
            {"TxCurrentRoundRaiseRespect", [](auto& p) { return p.GetTxCurrentRoundRaiseRespect(); }, 1, 2, {},
             20.0 / 120, nullptr},
            {"LowballPreviousRoundRaiseRespect", [](auto& p) { return p.GetLowballPreviousRoundRaiseRespect(); }, 1, 0,
             {}, 0.525, nullptr},
            {"LowballGeneralBluffLevel", [](auto& p) { return p.GetLowballGeneralBluffLevel(); }, 1, 0, {}, 15, nullptr},
            {"LowballGeneralBluffLevel", [](auto& p) { return p.GetLowballGeneralBluffLevel(); }, 1, 1, {}, 7, nullptr},
            {"TxGeneralBluffLevel", [](auto& p) { return p.GetTxGeneralBluffLevel(); }, 1, 1, {}, 30, nullptr},
            {"TxCallCaution", [](auto& p) { return p.GetTxCallCaution(); }, 3, 1, {}, 4, nullptr},
            {"TxCallCaution", [](auto& p) { return p.GetTxCallCaution(); }, 3, 3, {}, 0, nullptr},
            {"TxCallCaution", [](auto& p) { return p.GetTxCallCaution(); }, 4, 2, {}, 2, nullptr},
            {"TxPreFlopAggressiveness", [](auto& p) { return p.GetTxPreFlopAggressiveness(); }, 6, 0, {}, 0, nullptr},
            {"TxPreFlopAggressiveness", [](auto& p) { return p.GetTxPreFlopAggressiveness(); }, 6, 1, {{5, 4}}, 0,
             nullptr},
            {"TxPreFlopAggressiveness", [](auto& p) { return p.GetTxPreFlopAggressiveness(); }, 4, 1, {{5, 4}}, 6,
             nullptr},
            {"TxPreFlopAggressiveness", [](auto& p) { return p.GetTxPreFlopAggressiveness(); }, 4, 3, {{6, 5}}, 15,
             nullptr},
            {"CrissCrossDrawingHandAggressiveness", [](auto& p) { return p.GetCrissCrossDrawingHandAggressiveness(); },
             6, 1, {}, 30, nullptr},
            {"CrissCrossDrawingHandAggressiveness", [](auto& p) { return p.GetCrissCrossDrawingHandAggressiveness(); },
             6, 2, {}, 65, nullptr},
            {"CrissCrossDrawingHandAggressiveness", [](auto& p) { return p.GetCrissCrossDrawingHandAggressiveness(); },
             6, 3, {}, 80, nullptr},
            {"CrissCrossBothWaysAggressiveness", [](auto& p) { return p.GetCrissCrossBothWaysAggressiveness(); }, 6, 2,
             {}, 70, nullptr},
            {"DrawProgressiveAggression", [](auto& p) { return p.GetDrawProgressiveAggression(); }, 2, 2, {{30, 29}},
             59, nullptr},
            {"TxBluffAgainstCheck", [](auto& p) { return p.GetTxBluffAgainstCheck(); }, 3, 2, {{2, 1}}, 7, nullptr},
            {"TxBluffAgainstCheck", [](auto& p) { return p.GetTxBluffAgainstCheck(); }, 3, 1, {}, 3, nullptr},
            {"TxBluffAgainstBetCaution", [](auto& p) { return p.GetTxBluffAgainstBetCaution(); }, 2, 1, {}, 16,
             nullptr},
            {"TxNoShowdownWinSuspicionLevel", [](auto& p) { return p.GetTxNoShowdownWinSuspicionLevel(); }, 2, 3, {},
             0.7, nullptr},
            {"TxStraightFlushDrawEagerness", [](auto& p) { return p.GetTxStraightFlushDrawEagerness(); }, 6, 0, {},
             0.03, nullptr},
            {"5StudFirstRoundRaiseCaution", [](auto& p) { return p.Get5StudFirstRoundRaiseCaution(); }, 6, 1, {}, 16,
             nullptr},
            {"OmNutsFear", [](auto& p) { return p.GetOmNutsFear(); }, 6, 3, {}, 16, nullptr},
        },
        draws, asserts);
}

TEST_F(PersonalityTest, AMoodNoRuleKnowsGivesEachRulesFallback) {
    // The fallbacks differ by rule, and not all are reported. A bet level gives 100 and a call
    // caution 20, both with an assertion, while a betting chance gives 0 silently. The plain,
    // bluff-against-bet and general bluff rows return a value with no assertion; for Lowball it is
    // the same 15 as at mood 0. The expected text "0" is the logged condition, not a result.
    RunGetterCases(
        {
            {"opening", [](auto& p) { return p.GetTxPreFlopAggressiveness(); }, 1, 4, {}, 0, "0"},
            {"respect", [](auto& p) { return p.GetTxPreviousRoundRaiseRespect(); }, 1, 4, {}, 0.0, "0"},
            {"bet level", [](auto& p) { return p.GetTxBetLevel(2); }, 1, -1, {}, 100, "0"},
            {"call caution", [](auto& p) { return p.GetTxCallCaution(); }, 1, 4, {}, 20, "0"},
            {"first-round caution", [](auto& p) { return p.Get7StudFirstRoundRaiseCaution(); }, 1, 4, {}, 10, "0"},
            {"bluff against check", [](auto& p) { return p.GetTxBluffAgainstCheck(); }, 1, 4, {}, 0, "0"},
            {"fixed shift", [](auto& p) { return p.GetCincinnatiDrawingHandAggressiveness(); }, 1, 4, {}, 0, "0"},
            {"betting chance", [](auto& p) { return p.GetTxBettingChance(3); }, 1, 4, {}, 0, nullptr},
            {"plain", [](auto& p) { return p.GetTxDowngradeChance(); }, 1, 4, {}, 50, nullptr},
            {"bluff against bet", [](auto& p) { return p.GetTxBluffAgainstBetCaution(); }, 1, 4, {}, 3, nullptr},
            {"general bluff", [](auto& p) { return p.GetTxGeneralBluffLevel(); }, 1, 4, {}, 60, nullptr},
            {"lowball general bluff", [](auto& p) { return p.GetLowballGeneralBluffLevel(); }, 1, 4, {}, 15, nullptr},
        },
        draws, asserts);
}

TEST_F(PersonalityTest, OutsideTournamentsNoGetterDraws) {
    // Every getter, through the same list that declares them, at mood 0: the script stays empty.
    for (int s = 1; s <= 10; ++s) {
        PokerPersonality p;
        // The third argument is the mood. At 0 the getters have nothing to shift, so a draw here
        // would mean that a personality plays differently outside tournaments.
        Load(p, s, 0);
        double total = 0;
#define POKER_CALL_Whole(name) total += p.name();
#define POKER_CALL_Fraction(name) total += p.name();
// Getters of this shape take a magnitude, and 1 to 3 are the values they accept without an
// assertion.
#define POKER_CALL_Magnitude(name) total += p.name(1) + p.name(2) + p.name(3);
// The list has one POKER_DERIVED entry per getter. Pasting the shape onto POKER_CALL_ picks the
// matching call, so a new getter is covered as soon as it is listed, and a new shape does not
// compile until it has a macro here.
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_CALL_##shape(name)
#include "poker/ai/personality/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_CALL_Whole
#undef POKER_CALL_Fraction
#undef POKER_CALL_Magnitude
        // Takes a class and a player count, which none of the three shapes can pass, so its 6 x 7
        // = 42 combinations are called by hand.
        for (short k = 1; k <= 6; ++k)
            for (short n = 2; n <= 8; ++n) total += p.GetTxOwnUse(k, n);
        EXPECT_GT(total, 0) << s;
    }
    // Checked after the loop, so the count covers all ten strategies.
    EXPECT_EQ(draws.Served(), 0);
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, EachGetterReadsTheFamilyAndFieldItIsNamedFor) {
    for (int i = 0; i < kPokerDerivedParameterCount; ++i) {
        // An entry of the table, not a personality, despite the name p used for those in the other
        // tests.
        const PokerDerivedParameter& p = kPokerDerivedParameters[i];
        // One field changed in one family's set must show in exactly this getter's answer.
        PokerVariantStrategyInfo info;
        // Mood 0 keeps the draws out of the result. Magnitude 3 is used because the entries for
        // bet levels and betting chances carry the level 3 field; with 1 or 2 the change made
        // below would go unnoticed.
        const double before = PokerDeriveParameter(p, info, 0, 3);
        // The set starts with its default values, so this is the only difference between the two
        // results.
        info.Set(p.field, 40);
        EXPECT_NE(PokerDeriveParameter(p, info, 0, 3), before) << p.name;
        // The name is "Get", the family's short name and the field's name.
        static const char* const kFieldNames[] = {
            "ExpectedUseBias", "PreFlopAggressiveness", "PreDrawAggressiveness", "PreSplitAggressiveness",
            "NoShowdownWinPercent", "NoShowdownWinSuspicionLevel", "ShowdownMemoryWeight",
            "NoShowdownWinMemoryWeight", "StraightFlushDrawEagerness", "PreviousRoundRaiseRespect",
            "PreviousRoundCallRespect", "CurrentRoundRaiseRespect", "CurrentRoundCallRespect", "StandPatRespect",
            "Draw1Respect", "Draw2Respect", "Draw3Respect", "CallingStationTendency", "BetLevel", "BetLevel2",
            "BetLevel1", "BetVariation", "CallCaution", "BettingChance", "BettingChance2", "BettingChance1",
            "DowngradeChance", "ReevalChance", "BluffAgainstCheck", "BluffAgainstBetCaution", "GeneralBluffLevel",
            "ThreeFlushRespect", "FourFlushRespect", "PreFlopStraightCaution", "PreFlopPairAggression",
            "PreFlopFlushAggression", "PreFlopHighCardAggression", "PreFlopLowAggression", "NutsFear",
            "SecondBestBravado", "ScrewTheNutsBravado", "FirstRoundRaiseCaution", "WillingnessToDraw2",
            "ProgressiveAggression", "DrawingHandAggressiveness", "BothWaysAggressiveness"};
        // The array takes its length from the names, so a missing name, or a missing comma that
        // joins two, stops the build. The order is not covered here and must follow the enum.
        static_assert(sizeof kFieldNames / sizeof kFieldNames[0] == kPokerStrategyFieldCount);
        // Example: family SevenStud with field BetLevel3 gives "Get7StudBetLevel". The level 3
        // fields are listed without their digit because one getter serves all three magnitudes.
        const std::string expected =
            std::string("Get") + kFamilyNames[static_cast<int>(p.family)] + kFieldNames[static_cast<int>(p.field)];
        EXPECT_EQ(p.name, expected);
        // A family's getter reads a field the family's profile fills.
        PokerPersonality loaded;
        Load(loaded, 1);
        // Strategy 1 stands for all profiles here, so each of its fields that has a getter must be
        // other than 0. Setting one of them to 0 on purpose would fail this check.
        EXPECT_NE(loaded.GetVariantStrategyInfo(p.family).Get(p.field), 0) << p.name;
    }
}
