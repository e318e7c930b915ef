// Seeded stud positions of every stud rule set: whatever the cards, the
// personality, the thresholds, the betting so far and the plan a seat
// brings from earlier decisions, a decision is legal at the pot, sizes every
// bet and raise, never folds when checking is free and keeps its expectation
// between 0 and 100. And raise wars between computer seats end.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "StudAITestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"

using namespace pokertest;

namespace {
using StudState = PokerStudDecisionState;

// Both ends are included. The standard leaves the distribution's method open, so a seed gives the
// same position again only with the same library.
int StudPick(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// The numbers are the POKER_ actions: 0 fold, 1 check, 2 bet, 3 call, 4 raise. A possible call
// replaces check and bet, and a raise is added to whichever pair stands. The list is empty when
// the pot allows nothing, and the caller must check for that before picking.
std::vector<int> StudLegalActions(const PokerPot& pot) {
    std::vector<int> legal;
    if (pot.IsCheckOrBetPossible()) legal = {1, 2};
    if (pot.IsCallPossible()) legal = {0, 3};
    if (pot.IsRaisePossible()) legal.push_back(4);
    return legal;
}

int StudActiveSeats(StudTable& t) {
    int n = 0;
    for (int s = 0; s < t.scenario.GetNumberOfPlayersAtTable(); ++s)
        n += t.Seat(s).GetPlayerStatus() == PokerSeatView::ACTIVE ? 1 : 0;
    return n;
}

// Undoes the card's packing into the text that StudTable takes. The suit sits in the high four
// bits as 1 to 4, so 0x30 becomes 3, then index 2, which is h. Neither index is checked, so the
// card must be one of the standard fifty-two.
std::string CardText(PokerCard c) {
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    return std::string(1, kRanks[c.GetRank().ucRank]) + kSuits[(c.GetSuit().ucSuit >> 4) - 1];
}

// Cards dealt from a shuffled deck: two down, then up cards, the seventh down.
std::vector<StudSeatCards> DealStud(std::mt19937& rng, int players, int cards) {
    // All seats are dealt from one draw, so that no card turns up twice. Each seat takes a run of
    // its own: with five cards each, seat 2 gets cards 10 to 14.
    const PokerHand deck = RandomCards(rng, players * cards);
    std::vector<StudSeatCards> seats(static_cast<size_t>(players));
    for (int p = 0; p < players; ++p)
        for (int k = 0; k < cards; ++k) {
            // The trailing space keeps the cards apart once they are joined into one string.
            const std::string card = CardText(deck.GetCard(static_cast<short>(p * cards + k))) + " ";
            (k < 2 || k == 6 ? seats[static_cast<size_t>(p)].down : seats[static_cast<size_t>(p)].up) += card;
        }
    return seats;
}
}  // namespace

TEST(StudAIPropertySlow, EveryDecisionIsLegalAndSized) {
    // The first three are played high only and the other five high-low. The hiLo test further down
    // must be kept in step with this list.
    static const int kRuleSets[] = {3, 10, 16, 4, 11, 17, 18, 19};
    static const int kStrategies[] = {1, 2, 4, 5, 6, 7, 9, 10};
    int decided = 0;
    const int positions = 700;
    for (int seed = 1; seed <= positions; ++seed) {
        // There are two generators: this one shapes the position and the other feeds the
        // decisions. Both start from the seed, so the seed in a failure message is enough to bring
        // the case back.
        std::mt19937 rng(static_cast<unsigned>(seed));
        TheRandomGenerator().Seed(seed);
        const int ruleSet = kRuleSets[StudPick(rng, 0, 7)];
        // Third street's enumerations are the costly ones: fewer of them.
        const int cards = StudPick(rng, 0, 9) == 0 ? 3 : StudPick(rng, 4, 7);
        // Seven players with seven cards need 49, which still fits one deck.
        const int players = StudPick(rng, 2, cards == 3 ? 4 : 7);
        StudTable t(ruleSet, DealStud(rng, players, cards));
        for (int s = 0; s < players; ++s) {
            PokerPersonality& p = t.Personality(s);
            p.SetPrimaryStrategy(kStrategies[StudPick(rng, 0, 7)]);
            p.SetMood(static_cast<short>(StudPick(rng, 0, 3)));
            p.SetSecondaryStrategy(StudPick(rng, 0, 3));
            p.SetPreFlopCallThreshold(StudPick(rng, 0, 620));
            p.SetCallThreshold(StudPick(rng, 0, 620));
            p.SetRaiseThreshold(StudPick(rng, 0, 620));
            p.SetBluffThreshold(StudPick(rng, 0, 620));
            p.SetRaiseStrength(StudPick(rng, -50, 50));
            p.SetBluffStrength(StudPick(rng, -50, 50));
        }
        t.scenario.SetTournament(StudPick(rng, 0, 1) == 0 ? -1 : 7);
        t.StartRound(StudPick(rng, 0, players - 1), static_cast<short>(StudPick(rng, 1, 4)));
        bool open = true;
        // Plays up to two laps of random legal actions, so that decisions are met at many stages
        // of a round. It stops once the round is over or nothing is legal.
        for (int steps = StudPick(rng, 0, 2 * players); steps > 0 && open; --steps) {
            const std::vector<int> legal = StudLegalActions(t.scenario.GetPot());
            if (legal.empty() || !t.scenario.GetPot().IsBettingRoundInProgress()) open = false;
            else t.Act(legal[static_cast<size_t>(StudPick(rng, 0, static_cast<int>(legal.size()) - 1))], StudPick(rng, 1, 50));
        }
        // No decision can be asked for once the round has ended or fewer than two seats are
        // active. Such a seed is skipped and adds nothing to decided.
        if (!open || !t.scenario.GetPot().IsBettingRoundInProgress() || StudActiveSeats(t) < 2) continue;
        if (t.Seat(t.Current()).GetPlayerStatus() != PokerSeatView::ACTIVE) continue;
        // One position in three gives the seat a plan from an earlier decision, which may not suit
        // its cards at all. The decision must stay legal even then.
        if (StudPick(rng, 0, 2) == 0) {
            StudState::Seat& s = t.State(t.Current());
            // Murder's ace of spades plan belongs to murder only.
            short strategy = static_cast<short>(StudPick(rng, 1, 13));
            if (strategy == StudState::SHOWS_THE_ACE_OF_SPADES && ruleSet != 18) strategy = StudState::DECIDE_AFRESH;
            t.Evaluated(t.Current(), static_cast<short>(cards), static_cast<short>(StudPick(rng, 1, players)), strategy);
            // Set after Evaluated, so that nothing it writes can replace these two values.
            s.bluffIndex = static_cast<short>(StudPick(rng, -30, 30));
            s.scareCardIndex = static_cast<short>(StudPick(rng, 0, 10));
        }
        if (ruleSet == 17) CalculateHighSpadeOutstanding(t.scenario);
        const bool hiLo = ruleSet != 3 && ruleSet != 10 && ruleSet != 16;
        const std::string where = "rule set " + std::to_string(ruleSet) + " seed " + std::to_string(seed);
        // Up to three seats decide in turn, each answering what the one before really did.
        for (int turn = 0; turn < 3 && t.scenario.GetPot().IsBettingRoundInProgress(); ++turn) {
            const int seat = t.Current();
            PokerPersonality& p = t.Personality(seat);
            // Cleared before each decision, or a size left from an earlier one could pass the
            // check for at least 1.
            p.SetLimitBetOrRaiseAggressiveness(0);
            // A reference to the live pot, so the legality checks below must come before the
            // action is played.
            const PokerPot& pot = t.scenario.GetPot();
            const int action = hiLo ? Use7StudHiLoAI(t.scenario, cards, players, StudActiveSeats(t), 5)
                                    : Use7StudAI(t.scenario, cards, players, StudActiveSeats(t), 5);
            switch (action) {
                case POKER_FOLD: EXPECT_FALSE(pot.IsCheckOrBetPossible()) << "folds when checking is free " << where; break;
                case POKER_CHECK: case POKER_BET: EXPECT_TRUE(pot.IsCheckOrBetPossible()) << where; break;
                case POKER_CALL: EXPECT_TRUE(pot.IsCallPossible()) << where; break;
                case POKER_RAISE: EXPECT_TRUE(pot.IsRaisePossible()) << where; break;
                default: ADD_FAILURE() << "action " << action << " " << where; break;
            }
            if (action == POKER_BET || action == POKER_RAISE) {
                const short size = p.GetLimitBetOrRaiseAggressiveness();
                EXPECT_GE(size, 1) << where;
                // Size 4 is allowed only in rule set 18, where the ace of spades showing bets at
                // it.
                EXPECT_LE(size, ruleSet == 18 ? 4 : 3) << where;
            }
            const double e = t.State(seat).expectationOfWinning;
            EXPECT_GE(e, 0.0) << where;  // NaN fails both
            EXPECT_LE(e, 100.0) << where;
            // Leaves the whole test at the first failure, since playing on after a bad action
            // would only bury it under others.
            if (HasFailure()) return;
            ++decided;
            t.Act(action, 10);
        }
    }
    // Guards against a test that passes because nearly every seed was skipped. The count is of
    // decisions, up to three a position, and has to pass 350.
    EXPECT_GT(decided, positions / 2);
}

// Two computer seats that each hold a hand the other cannot beat raise
// each other until the raise war turns a raise into a call.
TEST(StudAIPropertyTest, RaiseWarsBetweenComputerSeatsEndInACall) {
    const struct {
        const char* name;
        int ruleSet;
        short strategy;
    } cases[] = {{"stud, unbeatable", 3, StudState::UNBEATABLE},
                 {"stud, nearly unbeatable", 3, StudState::ALMOST_UNBEATABLE},
                 {"high-low, unbeatable", 4, StudState::UNBEATABLE},
                 {"high-low, the pot split", 4, StudState::SPLITS_THE_POT},
                 {"murder, the ace of spades", 18, StudState::SHOWS_THE_ACE_OF_SPADES}};
    for (const auto& c : cases) {
        TheRandomGenerator().Seed(9);
        // Both seats hold a royal flush, one in spades and one in hearts, so neither can beat the
        // other and neither has a reason to give way.
        StudTable t(c.ruleSet, {{"As Ks 2d", "Qs Js Ts 3c"}, {"Ah Kh 2c", "Qh Jh Th 4c"}});
        // A raise cap of 50 is far above the 20 actions allowed below, so the cap cannot be what
        // ends the raising.
        t.StartRound(0, 50);
        // Both seats start with the plan already made for seventh street, so the case tests how
        // that plan is played.
        for (int s = 0; s < 2; ++s) t.Evaluated(s, 7, 2, c.strategy);
        int last = -1, actions = 0, raises = 0;
        const bool hiLo = c.ruleSet != 3;
        // The limit of 60 keeps an endless raise war from hanging the test. Reaching it fails the
        // check for fewer than 20 actions.
        while (t.scenario.GetPot().IsBettingRoundInProgress() && ++actions < 60) {
            last = hiLo ? Use7StudHiLoAI(t.scenario, 7, 2, 2, 5) : Use7StudAI(t.scenario, 7, 2, 2, 5);
            ASSERT_NE(last, POKER_FOLD) << c.name;
            raises += last == POKER_RAISE ? 1 : 0;
            t.Act(last, 10);
        }
        EXPECT_EQ(last, POKER_CALL) << c.name;
        EXPECT_LT(actions, 20) << c.name;
        // Without this, a bet that was called at once would pass although no raise war took place.
        EXPECT_GE(raises, 2) << c.name;
    }
}
