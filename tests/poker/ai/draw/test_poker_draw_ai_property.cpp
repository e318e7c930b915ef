// Seeded positions of five-card draw and lowball: whatever the cards, the
// personality, the mood, the thresholds, the betting and draws so far and
// the state a seat brings from earlier decisions, a decision is legal at the
// pot, sizes every bet and raise, never folds when checking is free, and a
// discard throws no card twice in a row of five. And raise wars between
// computer seats holding equal monsters end.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DrawAITestSupport.h"
#include "PokerAIPropertySupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"

using namespace pokertest;

namespace {
using DrawState = PokerDrawDecisionState;

struct DrawFamilyCase {
    const char* name;
    bool lowball;
    std::vector<int> ruleSets;
    int positions;
};

int DrawActiveSeats(PokerScenario& t) {
    int n = 0;
    for (int s = 0; s < t.GetNumberOfPlayersAtTable(); ++s)
        n += t.Seat(s).GetPlayerStatus() == PokerSeatView::ACTIVE ? 1 : 0;
    return n;
}

// One seeded position: a deal, personalities, the betting so far (maybe a
// draw between rounds), what the seat to act remembers. Null when the round
// ended before a decision.
std::unique_ptr<DrawTable> MakeDrawPosition(std::mt19937& rng, const DrawFamilyCase& f) {
    const int players = PickBetween(rng, 2, 8);
    const PokerHand deck = RandomCards(rng, players * 5);
    const int ruleSet = f.ruleSets[static_cast<size_t>(PickBetween(rng, 0, static_cast<int>(f.ruleSets.size()) - 1))];
    auto t = std::make_unique<DrawTable>(ruleSet, std::vector<std::string>(static_cast<size_t>(players)));
    PokerScenario& table = t->table;
    for (int s = 0; s < players; ++s) {
        PokerHand h;
        for (short i = 0; i < 5; ++i) h.AddCard(deck.GetCard(static_cast<short>(s * 5 + i)));
        table.GiveCards(s, h);
    }
    if (PickBetween(rng, 0, 3) == 0) table.SetTournament(PickBetween(rng, 0, 7));
    for (int s = 0; s < players; ++s) PickPersonality(rng, t->Personality(s));
    table.StartBettingRound(PickBetween(rng, 0, players - 1), static_cast<short>(PickBetween(rng, 1, 4)));
    const auto play = [&](int steps) {
        for (; steps > 0 && table.GetPot().IsBettingRoundInProgress(); --steps) {
            const std::vector<int> legal = LegalPotActions(table.GetPot());
            if (legal.empty()) return;
            table.Act(legal[static_cast<size_t>(PickBetween(rng, 0, static_cast<int>(legal.size()) - 1))],
                      PickBetween(rng, 1, 50));
        }
    };
    const bool afterDraw = PickBetween(rng, 0, 1) == 1;
    // The round before the draw is played out when the draw comes.
    play(afterDraw ? 8 * players : PickBetween(rng, 0, 2 * players));
    if (afterDraw) {
        if (table.GetPot().IsBettingRoundInProgress()) return nullptr;
        // The draw: every seat drew something, openers under jacks or better.
        for (int s = 0; s < players; ++s) {
            t->Seat(s).SetCardsDrawn(PickBetween(rng, -1, 5));
            t->Seat(s).SetOpenedPot(PickBetween(rng, 0, 5) == 0);
        }
        const int first = table.NextSeatWithStatus(players - 1, PokerSeatView::ACTIVE);
        if (first < 0 || DrawActiveSeats(table) < 2) return nullptr;
        t->AfterTheDraw(first, static_cast<short>(PickBetween(rng, 1, 4)));
        play(PickBetween(rng, 0, 2 * players));
    }
    if (!table.GetPot().IsBettingRoundInProgress() || DrawActiveSeats(table) < 2) return nullptr;
    const int me = table.GetCurrentPlayer();
    if (table.Seat(me).GetPlayerStatus() != PokerSeatView::ACTIVE) return nullptr;
    if (PickBetween(rng, 0, 2) == 0) {
        DrawState::Seat& s = t->State(me);
        s.drawRoundEvaluated = static_cast<short>(PickBetween(rng, 0, 2));
        s.roundStrategy = static_cast<short>(PickBetween(rng, 0, 11));
        s.handStrength = static_cast<short>(PickBetween(rng, -2, 70));
        s.drawingHand = PickBetween(rng, 0, 1) == 1;
        s.evaluationBasedOnPlayersLeft = static_cast<short>(PickBetween(rng, 1, players));
        s.bluffIndex = static_cast<short>(PickBetween(rng, -30, 30));
        s.snowBluff = PickBetween(rng, 0, 1) == 1;
        s.partialSnowBluff = PickBetween(rng, 0, 1) == 1;
    }
    return t;
}

int DrawDecide(const DrawFamilyCase& f, PokerScenario& table, int players) {
    const int left = DrawActiveSeats(table);
    return f.lowball ? UseLowballAI(table, players, left) : UseDrawAI(table, players, left, 1 + (players % 3));
}
}  // namespace

TEST(DrawAIPropertyTest, EveryDecisionIsLegalAndSized) {
    const DrawFamilyCase families[] = {
        {"five-card draw", false, {kFiveCardDraw, kHomeFiveCardDraw, kJacksOrBetter}, 1500},
        {"lowball", true, {kLowball, 13}, 1500},
    };
    for (const DrawFamilyCase& f : families) {
        int decided = 0;
        for (int seed = 1; seed <= f.positions; ++seed) {
            std::mt19937 rng(static_cast<unsigned>(seed));
            TheRandomGenerator().Seed(seed);
            AssertLog log;
            std::unique_ptr<DrawTable> t = MakeDrawPosition(rng, f);
            if (!t) continue;
            PokerScenario& table = t->table;
            const int players = table.GetPot().GetTotalPlayers();
            const std::string where = std::string(f.name) + " seed " + std::to_string(seed);
            for (int turn = 0; turn < 3 && table.GetPot().IsBettingRoundInProgress(); ++turn) {
                const int me = table.GetCurrentPlayer();
                PokerPersonality& p = t->Personality(me);
                p.SetLimitBetOrRaiseAggressiveness(0);
                const int action = DrawDecide(f, table, players);
                ExpectLegalAndSized(table.GetPot(), action, p.GetLimitBetOrRaiseAggressiveness(), where);
                const double e = t->State(me).expectationOfWinning;
                EXPECT_GE(e, 0.0) << where;
                EXPECT_LE(e, 100.0) << where;
                if (HasFailure()) return;
                ++decided;
                table.Act(action, 10);
            }
            // Every seat still in may discard, whatever its state.
            for (int s = 0; s < table.GetNumberOfPlayersAtTable(); ++s) {
                if (t->Seat(s).GetPlayerStatus() == PokerSeatView::NOTPLAYING) continue;
                table.SetCurrentPlayer(s);
                bool discards[5] = {};
                if (f.lowball)
                    UseLowballDiscardAI(table, discards, DrawActiveSeats(table));
                else
                    UseDrawDiscardAI(table, discards, DrawActiveSeats(table));
                int thrown = 0;
                for (const bool d : discards) thrown += d ? 1 : 0;
                EXPECT_LE(thrown, f.lowball ? 3 : 5) << where << " seat " << s;
            }
        }
        EXPECT_GT(decided, f.positions / 2) << f.name;
    }
}

// Both seats hold the best hand of their game and raise whenever they may,
// from the first bet after a check.
TEST(DrawAIPropertyTest, RaiseWarsBetweenComputerSeatsEndInACall) {
    const struct {
        const char* name;
        bool lowball;
        bool tournament;
        short cap;
        int raises;  // raises before the call
        int raisesLeft;
    } cases[] = {
        {"five-card draw heads-up past the cap", false, false, 3, 5, -2},
        {"two wheels heads-up past the cap", true, false, 3, 5, -2},
        {"two wheels, the cap holds in tournaments", true, true, 3, 3, 0},
        {"two wheels in a round with no cap", true, false, 50, 3, 47},
    };
    for (const auto& c : cases) {
        DrawTable t(c.lowball ? kLowball : kFiveCardDraw,
                    c.lowball ? std::vector<std::string>{"As 2d 3c 4h 5s", "Ac 2h 3d 4s 5c"}
                              : std::vector<std::string>{"Ts Js Qs Ks As", "Th Jh Qh Kh Ah"});
        if (c.tournament) t.table.SetTournament(0);
        t.AfterTheDraw(1, c.cap);
        t.table.Act(POKER_CHECK);
        int raises = 0, last = -1, actions = 0;
        while (t.table.GetPot().IsBettingRoundInProgress() && ++actions < 40) {
            last = c.lowball ? UseLowballAI(t.table, 2, 2) : UseDrawAI(t.table, 2, 2, 1);
            if (last == POKER_RAISE) ++raises;
            const int left = t.table.GetPot().GetRaisesLeft();
            t.table.Act(last, 10);
            if (last == POKER_CALL) {
                EXPECT_EQ(left, c.raisesLeft) << c.name;
            }
        }
        EXPECT_EQ(last, POKER_CALL) << c.name;
        EXPECT_EQ(raises, c.raises) << c.name;
    }
}
