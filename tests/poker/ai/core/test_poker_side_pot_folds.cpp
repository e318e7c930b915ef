// A seat that has chips in a main pot an all-in player has closed weighs a
// side-pot bet against that main pot, in every family's decision: a call
// risks none of the main pot, a fold gives up the seat's share of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "StudHomeRuleSets.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/PokerPot.h"
#include "poker/ai/home/PokerCincinnatiAI.h"
#include "poker/ai/home/PokerCrissCrossAI.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/ai/equity/PokerScenario.h"
#include "poker/ai/stud/PokerStudAI.h"

namespace {

using pokertest::Hand;

struct Family {
    const char* name;
    int ruleSet;
    // Seats 0-3: down cards (all of a draw hand) and up cards.
    std::vector<std::pair<std::string, std::string>> cards;
    std::string widow;
    int (*decide)(PokerTableView& table);
    // Other fair hands for seat 1, down and up cards.
    std::vector<std::pair<std::string, std::string>> alsoFair = {};
};

// Four seats and no more in every decision below.
constexpr int kSeats = 4;

const Family kFamilies[] = {
    {"Texas hold'em", 0, {{"As Kd", ""}, {"Ac 3h", ""}, {"8s 8h", ""}, {"Jc Tc", ""}}, "Ks 8d 2c",
     [](PokerTableView& t) { return UseTexasHoldemAI(t, 3, kSeats, kSeats); }},
    {"Omaha", 1, {{"As Kd Qh 3c", ""}, {"9h 9c Td 4s", ""}, {"8s 8h 5c 6d", ""}, {"Jc Tc 7h 6s", ""}}, "Ks 8d 2c",
     [](PokerTableView& t) { return UseOmahaHoldemAI(t, 3, kSeats, kSeats); }},
    {"Omaha high-low", 2, {{"As Kd Qh 3c", ""}, {"Kh Qc 3d 4s", ""}, {"8s 8h 5c 6d", ""}, {"Jc Tc 7h 6s", ""}},
     "Ks 8d 2c", [](PokerTableView& t) { return UseOmahaHoldemHiLoAI(t, 3, kSeats, kSeats); }},
    {"seven-card stud", 3,
     {{"Ah Ad", "As 9c 3d"}, {"Th 4d", "Tc 6s 2h"}, {"Jh 8s", "Js 5c 3c"}, {"Qs Qc", "8h 6d 4c"}}, "",
     [](PokerTableView& t) { return Use7StudAI(t, 5, kSeats, kSeats, 5); },
     {{"Kh 4d", "Tc 6s 2h"}, {"9h 5d", "Kd 7s 2h"}}},
    {"seven-card stud high-low", 4,
     {{"Ah Ad", "As 9c 3d"}, {"Th 4d", "Tc 6s 2h"}, {"Jh 8s", "Js 5c 3c"}, {"Qs Qc", "8h 6d 4c"}}, "",
     [](PokerTableView& t) { return Use7StudHiLoAI(t, 5, kSeats, kSeats, 5); },
     {{"Kh 4d", "Tc 6s 2h"}, {"9h 5d", "Kd 7s 2h"}}},
    {"five-card stud", studhomerules::kFiveCardStud,
     {{"Ah", "Ad 9c 3d"}, {"Th", "Tc 6s 2h"}, {"Jh", "Js 5c 3c"}, {"Qs", "Qc 6d 4c"}}, "",
     [](PokerTableView& t) { return Use5StudAI(t, 4, kSeats, kSeats, 5); }},
    {"five-card draw", 5,
     {{"As Ad Kc Qh 3s", ""}, {"Th Ts Kd 7c 2s", ""}, {"Jh Jc 9d 5c 3h", ""}, {"Qs Qc 8h 6d 4c", ""}}, "",
     [](PokerTableView& t) { return UseDrawAI(t, kSeats, kSeats, 0); },
     {{"7h 7s Kd 9c 2s", ""}}},
    {"lowball", 6,
     {{"7c 5h 4s 3d Ah", ""}, {"8h 6s 5d 3c 2h", ""}, {"9d 7h 6c 4h 2c", ""}, {"Ks Kd 3s 4c 6h", ""}}, "",
     [](PokerTableView& t) { return UseLowballAI(t, kSeats, kSeats); },
     {{"9h 8s 5d 3c 2h", ""}, {"Th 8s 5d 3c 2h", ""}}},
    {"Cincinnati", 20,
     {{"As Kd Qh 3c", ""}, {"Ah 2h 3d Kc", ""}, {"8s 8h 5c 6d", ""}, {"Jc Tc 7h 6s", ""}}, "Ks 2c",
     [](PokerTableView& t) { return UseCincinnatiAI(t, 2, kSeats, kSeats); }},
    {"criss-cross", 21,
     {{"As Kd Qh 3c", ""}, {"9h 9c Td 4s", ""}, {"8s 8h 5c 6d", ""}, {"Jc Tc 7h 6s", ""}}, "Ks 2c",
     [](PokerTableView& t) { return UseCrissCrossAI(t, 2, kSeats, kSeats); }},
};

// Seat 0 (the player) is all in for $5,250 and the other three have called
// him: a $21,000 main pot no one can bet into any more. In the next round
// seats 1 and 2 check, seat 3 bets $1,000 into a side pot, and seat 1,
// holding a fair hand, must answer. Folding gives up his share of the main
// pot for nothing the call would risk: he calls, or at the most rarely folds.
TEST(SidePotFoldTest, ASidePotBetIsWeighedAgainstTheMainPotAFoldGivesUp) {
    constexpr int kDeals = 60, kMostFolds = 6;
    for (const Family& f : kFamilies) {
        std::vector<std::pair<std::string, std::string>> fair = {f.cards[1]};
        fair.insert(fair.end(), f.alsoFair.begin(), f.alsoFair.end());
        for (const auto& hand : fair) {
            SCOPED_TRACE(std::string(f.name) + ": " + hand.first + " " + hand.second);
            int folds = 0;
            for (int seed = 0; seed < kDeals; ++seed) {
                TheRandomGenerator().Seed(static_cast<uint32_t>(seed));
                PokerScenario t(kSeats);
                t.Play(f.ruleSet);
                t.SetDealer(kSeats - 1);
                t.StartHand({0, 1, 2, 3});
                for (int seat = 0; seat < kSeats; ++seat) {
                    t.Seat(seat).SetBank(20000);
                    const auto& [down, up] = seat == 1 ? hand : f.cards[static_cast<size_t>(seat)];
                    t.GiveCards(seat, Hand(down), false);
                    if (!up.empty()) t.GiveCards(seat, Hand(up), true);
                }
                if (!f.widow.empty()) t.GiveCards(-1, Hand(f.widow), true);

                t.StartBettingRound(0);
                const int next = t.GetPot().BetAllIn(5250);
                t.Seat(0).SetPlayerStatus(PokerSeatView::ALLIN);
                t.SetCurrentPlayer(t.GetPlayerWithPotIndex(next));
                for (int call = 0; call < 3; ++call) t.Act(POKER_CALL);
                ASSERT_EQ(t.GetPot().GetTotalChipsInPot(), 21000);

                t.GetDrawHandState().bDoneDrawYet = true;
                t.StartBettingRound(1);
                t.Act(POKER_CHECK);
                t.Act(POKER_CHECK);
                t.Act(POKER_BET, 1000);
                ASSERT_EQ(t.GetCurrentPlayer(), 1);
                folds += f.decide(t) == POKER_FOLD;
            }
            EXPECT_LE(folds, kMostFolds);
        }
    }
}

}  // namespace
