// Seeded positions of every hold'em family: whatever the cards, the
// personality, the mood, the thresholds, the betting so far and the state a
// seat brings from earlier decisions, a decision is legal at the pot, sizes
// every bet and raise, and never folds when checking is free. And raise wars
// between computer seats end.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "HoldemAITestSupport.h"
#include "PokerAIPropertySupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
using State = PokerHoldemDecisionState;
using Decision = int (*)(PokerTableView&, int, int, int);

struct DecidingFamily {
    const char* name;
    Decision decide;
    int holeCards;
    int positions;
};

int ActiveSeats(HoldemTable& t) {
    int n = 0;
    for (auto& s : t.seats) n += s->status == PokerSeatView::ACTIVE ? 1 : 0;
    return n;
}

// One seeded position: a deal, personalities, the betting so far, what the
// seat to act remembers. False when the round ended before a decision.
bool MakePosition(std::mt19937& rng, const DecidingFamily& f, std::unique_ptr<HoldemTable>& table, int& cards) {
    static const int kWidows[] = {0, 3, 4, 5};
    const int players = PickBetween(rng, 2, f.holeCards == 2 ? 8 : 6);
    cards = kWidows[PickBetween(rng, 0, 3)];
    const PokerHand deck = RandomCards(rng, players * f.holeCards + cards);
    table = std::make_unique<HoldemTable>(std::vector<std::string>(static_cast<size_t>(players)), "");
    HoldemTable& t = *table;
    for (int i = 0; i < deck.GetSize(); ++i) {
        const bool toWidow = i >= players * f.holeCards;
        (toWidow ? t.widow.hand : t.Seat(i / f.holeCards).hand).AddCard(deck.GetCard(static_cast<short>(i)));
    }
    SetBettingRules(t.table, PickBetween(rng, 0, 1));
    t.table.inTournament = PickBetween(rng, 0, 1) == 1;
    for (auto& s : t.seats) PickPersonality(rng, s->personality);
    t.StartRound(static_cast<short>(PickBetween(rng, 0, players - 1)),
                 static_cast<short>(PickBetween(rng, 1, 4)));
    for (int steps = PickBetween(rng, 0, 2 * players); steps > 0; --steps) {
        const std::vector<int> legal = LegalPotActions(t.table.pot);
        if (legal.empty() || !t.table.pot.IsBettingRoundInProgress()) return false;
        t.Act(legal[static_cast<size_t>(PickBetween(rng, 0, static_cast<int>(legal.size()) - 1))],
              PickBetween(rng, 1, 50));
    }
    if (!t.table.pot.IsBettingRoundInProgress() || ActiveSeats(t) < 2) return false;
    if (t.table.currentPlayer < 0 || t.Seat(t.table.currentPlayer).status != PokerSeatView::ACTIVE) return false;
    static const short kStrategiesAfter[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12};
    State::Seat& s = t.State(t.table.currentPlayer);
    if (PickBetween(rng, 0, 2) == 0) {
        s.widowCardsEvaluated = static_cast<short>(cards);
        s.roundStrategy = kStrategiesAfter[PickBetween(rng, 0, 9)];
        s.evaluationBasedOnPlayersLeft = static_cast<short>(PickBetween(rng, 1, players));
        s.bluffIndex = static_cast<short>(PickBetween(rng, -30, 30));
    }
    return true;
}

}  // namespace

TEST(HoldemAIPropertySlow, EveryDecisionIsLegalAndSized) {
    const DecidingFamily families[] = {
        {"Texas", &UseTexasHoldemAI, 2, 3000},
        {"Omaha", &UseOmahaHoldemAI, 4, 1500},
        {"Omaha high-low", &UseOmahaHoldemHiLoAI, 4, 1000},
    };
    for (const DecidingFamily& f : families) {
        int decided = 0;
        for (int seed = 1; seed <= f.positions; ++seed) {
            std::mt19937 rng(static_cast<unsigned>(seed));
            TheRandomGenerator().Seed(seed);
            std::unique_ptr<HoldemTable> t;
            int cards = 0;
            if (!MakePosition(rng, f, t, cards)) continue;
            const std::string where = std::string(f.name) + " seed " + std::to_string(seed);
            // The seat decides, the action is carried out, and the next seat
            // (maybe the same one again later) decides at the same widow.
            for (int turn = 0; turn < 3 && t->table.pot.IsBettingRoundInProgress(); ++turn) {
                PokerPersonality& p = t->Seat(t->table.currentPlayer).personality;
                p.SetLimitBetOrRaiseAggressiveness(0);
                const int players = static_cast<int>(t->seats.size());
                const int action = f.decide(t->table, cards, players, ActiveSeats(*t));
                ExpectLegalAndSized(t->table.pot, action, p.GetLimitBetOrRaiseAggressiveness(), where);
                // A share of an empty count would make it NaN, which fails both.
                const double e = t->State(t->table.currentPlayer).expectationOfWinning;
                EXPECT_GE(e, 0.0) << where;
                EXPECT_LE(e, 100.0) << where;
                if (HasFailure()) return;
                ++decided;
                t->Act(action, 10);
            }
        }
        EXPECT_GT(decided, f.positions) << f.name;
    }
}

namespace {
class TournamentPotTable : public PokerPotTable {
public:
    void OnBettingRoundStarted() override {}
    bool InATournament() const override { return true; }
};
}  // namespace

// Both seats play the royal flush on the board: each holds the nuts and
// raises whenever it may.
TEST(HoldemAIPropertyTest, RaiseWarsBetweenComputerSeatsEndInACall) {
    const struct {
        const char* name;
        bool tournament;
        short cap;
        int seat1Type;
        int raises;        // raises before the call
        int raisesLeft;
    } cases[] = {
        {"heads-up past the cap", false, 3, PokerSeatView::COMPUTER, 5, -2},
        {"the cap holds in tournaments", true, 3, PokerSeatView::COMPUTER, 3, 0},
        {"a round with no cap", false, 50, PokerSeatView::COMPUTER, 3, 47},
    };
    for (const auto& c : cases) {
        HoldemTable t({"2c 3d", "4c 5d"}, "As Ks Qs Js Ts");
        TournamentPotTable tournament;
        if (c.tournament) t.table.pot.SetTable(&tournament);
        t.Seat(1).type = c.seat1Type;
        t.StartRound(1, c.cap);
        t.Act(POKER_CHECK);
        int raises = 0, last = -1, actions = 0;
        while (t.table.pot.IsBettingRoundInProgress() && ++actions < 40) {
            last = UseTexasHoldemAI(t.table, 5, 2, 2);
            if (last == POKER_RAISE) ++raises;
            const int left = t.table.pot.GetRaisesLeft();
            t.Act(last, 10);
            if (last == POKER_CALL) {
                EXPECT_EQ(left, c.raisesLeft) << c.name;
            }
        }
        EXPECT_EQ(last, POKER_CALL) << c.name;
        EXPECT_EQ(raises, c.raises) << c.name;
    }
}

// Humans are never held back, and a computer answering a human's raises keeps raising.
TEST(HoldemAIPropertyTest, AHumanInTheRaiseWarIsNotCapped) {
    HoldemTable t({"2c 3d", "4c 5d"}, "As Ks Qs Js Ts");
    t.Seat(1).type = PokerSeatView::HUMAN;
    t.StartRound(0);
    CheckedScriptedRandom script{{20, 5}};  // the first to act bets rather than checks
    for (int i = 0; i < 12; ++i) {
        const bool computer = t.table.currentPlayer == 0;
        EXPECT_FALSE(PokerRaiseWarForcesCall(t.table)) << i;
        const int action = computer ? UseTexasHoldemAI(t.table, 5, 2, 2) : POKER_RAISE;
        EXPECT_EQ(action, i == 0 ? POKER_BET : POKER_RAISE) << i;
        t.Act(action, 10);
    }
    EXPECT_LT(t.table.pot.GetRaisesLeft(), -2);
}
