// The odds code at the Royal Match table: the rules reach the state through
// the 80-byte block, the side bet's exact return over a full shoe, and the
// side bet with the dealer's bonus as the round flow pays it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "games/royalmatch/RoyalMatchOdds.h"
#include "games/royalmatch/RoyalMatchState.h"
#include "shell/GameSettings.h"

namespace {

BlackjackOddsRules RoyalMatchOddsRulesNamed(const std::string& name) {
    BlackjackOddsRules rules;
    std::string error;
    EXPECT_TRUE(ParseBlackjackRules(name, rules, error)) << name << ": " << error;
    return rules;
}

// The side bet's return from the shoe's make-up alone: suited 5:2, a suited
// king and queen 25:1, anything else loses the dollar.
double RoyalMatchClosedSideReturn(int decks) {
    const double cards = 52.0 * decks;
    const double suited = (13.0 * decks - 1) / (cards - 1);
    const double kingQueen = (8.0 / 52.0) * decks / (cards - 1);
    return 100.0 * (25.0 * kingQueen + 2.5 * (suited - kingQueen) - (1.0 - suited));
}

CardValue RmOddsCard(int rank, int suit) { return MakeCard(rank, suit); }

}  // namespace

TEST(RoyalMatchOddsTest, RulesReachTheStateThroughTheRoyalMatchBlock) {
    const struct {
        const char* name;
        int decks;
        bool hitSoft17, doubleAfterSplit, surrender;
    } cases[] = {
        {"strip", 6, false, true, true},
        {"strip+4d", 4, false, true, true},
        {"strip+1d+h17", 1, true, true, true},
        {"downtown", 1, true, false, false},
        {"atlantic-city+no-das", 6, false, false, false},
    };
    for (const auto& c : cases) {
        BlackjackOddsBench bench(RoyalMatchOddsRulesNamed(c.name), BlackjackOddsGameOfRoyalMatch(), 3, PLAYER_AI);
        ASSERT_NE(dynamic_cast<RoyalMatchState*>(&bench.State()), nullptr) << c.name;
        const BlackjackState& state = bench.State();
        EXPECT_EQ(state.GetNumDecks(), c.decks) << c.name;
        EXPECT_EQ(state.DoesDealerHitOnSoftSeventeen(), c.hitSoft17) << c.name;
        EXPECT_EQ(state.WillAllowDoubleAfterASplit(), c.doubleAfterSplit) << c.name;
        EXPECT_EQ(state.IsSurrenderOptionOn(), c.surrender) << c.name;
    }
}

TEST(RoyalMatchOddsTest, SideBetExactReturnOverAFullShoe) {
    const struct {
        const char* rules;
        int decks;
        double published;  // NaN: only the closed form
    } cases[] = {
        {"strip+1d", 1, -10.8597},
        {"strip+2d", 2, NAN},
        {"strip+4d", 4, -7.0792},
        {"strip", 6, -6.6658},
        {"tournament+1d", 1, -10.8597},
    };
    for (const auto& c : cases) {
        const double exact = RoyalMatchSideBetReturnPercent(RoyalMatchOddsRulesNamed(c.rules));
        EXPECT_NEAR(exact, RoyalMatchClosedSideReturn(c.decks), 1e-9) << c.rules;
        if (!std::isnan(c.published)) { EXPECT_NEAR(exact, c.published, 0.00005) << c.rules; }
    }
}

// Dealt seat, dealer (hole), seat, dealer (up): what one game through the
// flow books for the $1 side bet.
TEST(RoyalMatchOddsTest, SideBonusThroughTheFlowCountsEachSettledHand) {
    const int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, S = SUIT_SPADES;
    const struct {
        const char* what;
        std::vector<CardValue> cards;
        double returnPercent;
        long bonuses;
    } cases[] = {
        {"won side bet, dealer's suited king and queen",
         {RmOddsCard(10, H), RmOddsCard(13, C), RmOddsCard(7, H), RmOddsCard(12, C)}, 100250, 1},
        {"lost side bet: no bonus", {RmOddsCard(10, H), RmOddsCard(13, C), RmOddsCard(7, S), RmOddsCard(12, C)}, -100, 0},
        {"dealer's king and queen of two suits",
         {RmOddsCard(10, H), RmOddsCard(13, C), RmOddsCard(7, H), RmOddsCard(12, D)}, 250, 0},
        {"suited king and queen for the seat too",
         {RmOddsCard(13, S), RmOddsCard(12, C), RmOddsCard(12, S), RmOddsCard(13, C)}, 102500, 1},
        // Eights split three times against a ten, each hand then standing on 18.
        {"four hands, four bonuses",
         {RmOddsCard(8, H), RmOddsCard(13, C), RmOddsCard(8, H), RmOddsCard(12, C), RmOddsCard(8, S), RmOddsCard(8, C),
          RmOddsCard(10, S), RmOddsCard(10, D), RmOddsCard(10, S), RmOddsCard(10, D)},
         400250, 4},
    };
    for (const auto& c : cases) {
        const RoyalMatchSideBonusResult r =
            SimulateRoyalMatchSideBonus(RoyalMatchOddsRulesNamed("strip"), 1, 7, c.cards);
        EXPECT_EQ(r.faults, 0) << c.what;
        EXPECT_EQ(r.rounds, 1) << c.what;
        EXPECT_NEAR(r.returnPercent, c.returnPercent, 1e-6) << c.what;
        EXPECT_EQ(r.bonuses, c.bonuses) << c.what;
        EXPECT_NEAR(r.sidePercent, c.returnPercent - 100.0 * 1000 * c.bonuses, 1e-6) << c.what;
    }
}

TEST(RoyalMatchOddsTest, SideBonusRunPlaysEveryGameAndRepeatsWithItsSeed) {
    const BlackjackOddsRules rules = RoyalMatchOddsRulesNamed("strip+1d");
    const RoyalMatchSideBonusResult r = SimulateRoyalMatchSideBonus(rules, 4000, 5);
    EXPECT_EQ(r.faults, 0);
    EXPECT_EQ(r.rounds, 4000);
    // The side bet alone, as the flow paid it, against the exact figure.
    EXPECT_GT(r.sideStandardErrorPercent, 0.0);
    EXPECT_LE(std::fabs(r.sidePercent - RoyalMatchSideBetReturnPercent(rules)), 4 * r.sideStandardErrorPercent);
    EXPECT_NEAR(r.returnPercent - r.sidePercent, 100.0 * 1000 * r.bonuses / r.rounds, 1e-6);
    const RoyalMatchSideBonusResult again = SimulateRoyalMatchSideBonus(rules, 4000, 5);
    EXPECT_EQ(again.returnPercent, r.returnPercent);
    EXPECT_EQ(again.bonuses, r.bonuses);
}

// The insurance line settles every hole card through the table's own
// insurance code; the shoe's make-up alone gives the same figure: 2:1 on
// the 16 tens a deck among the cards left under the ace.
TEST(RoyalMatchOddsTest, InsuranceSettledByTheTableMatchesTheShoesMakeUp) {
    for (const char* name : {"strip+1d", "strip+2d", "strip+6d", "tournament"}) {
        SCOPED_TRACE(name);
        const BlackjackOddsRules rules = RoyalMatchOddsRulesNamed(name);
        const double tens = 16.0 * rules.Decks(), left = 52.0 * rules.Decks() - 1;
        const double expected = 100.0 * (3.0 * tens / left - 1.0);
        EXPECT_NEAR(BlackjackInsuranceReturnPercent(rules, BlackjackOddsGameOfRoyalMatch()), expected, 1e-9);
        EXPECT_NEAR(BlackjackInsuranceReturnPercent(rules, BlackjackOddsGameOfBlackjack()), expected, 1e-9);
    }
}
