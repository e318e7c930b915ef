// The pick-one-of-nine bonus draw and what leaving does at each stage of a
// spin and a bonus: the bet goes back or the play is finished, the picks are
// credited once, and nothing is lost.

#include <gtest/gtest.h>

#include <vector>

#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/OneOfNinePicks.h"
#include "support/scripted_random.h"
#include "test_videoslot_model_support.h"

namespace {

// A model of the machine whose last spin won the bonus, with 100 credits
// left on the meter after a 1-credit bet. The bonus's prizes are drawn as it
// is won: `prizes` gives those draws (remaining, index), pick by pick.
void WinBonus(MLVSlotState& model, int machineId, const std::vector<std::pair<int, int>>& prizes = {}) {
    model.Init(machineId);
    model.setTraceWins(false);
    model.SetCredits(101);
    ASSERT_TRUE(model.reelSpinningStarted());
    const std::vector<int> stops = BonusStops(machineId);
    if (prizes.empty()) {
        model.reelNeedAnswers(stops.data());
    } else {
        CheckedScriptedRandom draws;
        for (const auto& d : prizes) draws.Expect(d.first, d.second);
        model.reelNeedAnswers(stops.data());
    }
    ASSERT_TRUE(model.bonusOwed());
    // Five of a kind with the bonus in front pays nothing; the screen may pay other lines.
    model.SetCredits(100);
}

TEST(VideoSlotBonusDraw, ExpectedCreditsByExactRecursion) {
    struct Case {
        int machineId;
        double expected;
    };
    const Case cases[] = {{3234001, 85.5},     {3234002, 165.0833}, {3234003, 165.0833},
                          {3234004, 204.2667}, {3234005, 165.0833}};
    for (const Case& c : cases)
        EXPECT_NEAR(OneOfNineExpectedCredits(OneOfNineBoardFor(c.machineId).prizes), c.expected, 5e-5) << c.machineId;
}

TEST(VideoSlotBonusDraw, PrizeListsAndBoardsAsWritten) {
    struct Case {
        int machineId;
        std::vector<int> values;
        int view, revealTicks, pickSound;
    };
    const Case cases[] = {
        {3234001, {1, 5, 10, 25, 50, 75, 100, -2, -1}, 3234511, 60, 3234020},
        {3234002, {1, 5, 10, 25, 50, 75, 100, 300, -1}, 3234410, 180, 3234020},
        {3234003, {1, 5, 10, 25, 50, 75, 100, 300, -1}, 3234315, 180, 3234020},
        {3234004, {1, 5, 10, 25, 50, 75, 100, 200, 300, -1}, 3234211, 180, 3234220},
        {3234005, {1, 5, 10, 25, 50, 75, 100, 300, -1}, 3234111, 180, 3234020},
    };
    for (const Case& c : cases) {
        const OneOfNineBoardSpec& board = OneOfNineBoardFor(c.machineId);
        EXPECT_EQ(board.machineId, c.machineId);
        EXPECT_EQ(board.revealTicks, c.revealTicks);
        EXPECT_EQ(board.pickSound, c.pickSound);
        EXPECT_EQ(board.endSound, 3234021);
        ASSERT_EQ(OneOfNinePrizeCount(board.prizes), static_cast<int>(c.values.size()));
        for (size_t k = 0; k < c.values.size(); ++k) {
            EXPECT_EQ(board.prizes[k].value, c.values[k]);
            EXPECT_EQ(board.prizes[k].view, c.view);
            EXPECT_EQ(board.prizes[k].loop, static_cast<int>(k));
        }
    }
    // Any other machine gets the first board.
    EXPECT_EQ(OneOfNineBoardFor(42).machineId, 3234001);
}

TEST(VideoSlotBonusDraw, ThreePrizesAreCreditedAndTheBonusEnds360TicksLater) {
    MLVSlotState model;
    // 5 (index 1 of 9), then 100 (index 5 of 8), then 300 (index 5 of 7).
    WinBonus(model, 3234002, {{9, 1}, {8, 5}, {7, 5}});
    OneOfNinePicks& picks = *model.startBonus();
    EXPECT_EQ(picks.totalCredits(), 405);
    CheckedScriptedRandom draws;  // the picks draw nothing more
    std::vector<const OneOfNineWinEntry*> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(picks.pick());
    EXPECT_EQ(drawn[0]->value, 5);
    EXPECT_EQ(drawn[1]->value, 100);
    EXPECT_EQ(drawn[2]->value, 300);
    EXPECT_EQ(picks.pick(), nullptr);  // no pick left
    EXPECT_EQ(model.creditsInMachine(), 100);  // nothing until the reveals have played
    picks.handleWin(drawn[0], model, 10);
    picks.handleWin(drawn[1], model, 20);
    EXPECT_EQ(picks.gameOverTime(), 0);
    picks.handleWin(drawn[2], model, 500);
    picks.handleWin(drawn[2], model, 510);  // a second cue credits nothing
    EXPECT_EQ(model.creditsInMachine(), 505);
    EXPECT_EQ(model.lastWin(), 405);
    EXPECT_EQ(picks.gameOverTime(), 860);
    EXPECT_FALSE(picks.isOver(860));
    EXPECT_TRUE(picks.isOver(861));
}

TEST(VideoSlotBonusDraw, ExtraPickAndEndTile) {
    struct Case {
        int machineId;
        std::vector<std::pair<int, int>> draws;  // (remaining, index)
        std::vector<int> values;
        std::vector<int> picksLeftAfter;
        int credits;
    };
    const Case cases[] = {
        // Couch Potato: the extra pick keeps three picks and credits nothing.
        {3234001, {{9, 7}, {8, 6}, {7, 0}, {6, 0}}, {-2, 100, 1, 5}, {3, 2, 1, 0}, 106},
        // The end tile: no pick left, no credit.
        {3234003, {{9, 2}, {8, 7}}, {10, -1}, {2, 0}, 10},
        {3234004, {{10, 9}}, {-1}, {0}, 0},
    };
    for (const Case& c : cases) {
        MLVSlotState model;
        WinBonus(model, c.machineId, c.draws);
        OneOfNinePicks& picks = *model.startBonus();
        EXPECT_EQ(picks.totalCredits(), c.credits) << c.machineId;
        CheckedScriptedRandom draws;  // the picks draw nothing more
        for (size_t i = 0; i < c.values.size(); ++i) {
            const OneOfNineWinEntry* entry = picks.pick();
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->value, c.values[i]) << c.machineId;
            EXPECT_EQ(picks.picksLeft(), c.picksLeftAfter[i]) << c.machineId << " pick " << i;
            picks.handleWin(entry, model, 100);
        }
        EXPECT_FALSE(picks.canPick());
        EXPECT_EQ(picks.pick(), nullptr);
        EXPECT_EQ(model.creditsInMachine(), 100 + c.credits) << c.machineId;
        EXPECT_EQ(picks.gameOverTime(), 460);
    }
}

TEST(VideoSlotBonusDraw, OneBonusIn4913SpinsOnEveryMachine) {
    // Reels 1, 3 and 5 over all their stops (17 each); the bonus shows on
    // 3 of 17 stops of each: 27 of 4913.
    for (int machineId = 3234001; machineId <= 3234005; ++machineId) {
        MLVSlotState model;
        model.Init(machineId);
        model.setTraceWins(false);
        int bonuses = 0;
        for (int a = 0; a < 17; ++a)
            for (int b = 0; b < 17; ++b)
                for (int c = 0; c < 17; ++c) {
                    model.SetCredits(1);
                    ASSERT_TRUE(model.reelSpinningStarted());
                    const int stops[kMLVMaxReels] = {a, 0, b, 0, c};
                    model.reelNeedAnswers(stops);
                    bonuses += model.bonusOwed() ? 1 : 0;
                    model.endBonus();
                }
        EXPECT_EQ(bonuses, 27) << machineId;
    }
}

// ---- Leaving at each stage ------------------------------------------------------------------------------

// A charged spin is decided as it starts: leaving plays it out. At every
// stage the record a kill leaves (the credits no play decides and the
// decided play's credits) is what leaving leaves in the machine.
TEST(VideoSlotLeaving, EachStageOfASpin) {
    struct Case {
        const char* stage;
        void (*reach)(MLVSlotState&);
        MachineRoundPhase phase;
        bool betReturned;
    };
    const Case cases[] = {
        {"idle", [](MLVSlotState&) {}, MachineRoundPhase::NothingBet, false},
        {"reels spinning", [](MLVSlotState& m) { m.reelSpinningStarted(); }, MachineRoundPhase::OutcomeDecided,
         false},
        {"grid falling",
         [](MLVSlotState& m) {
             m.reelSpinningStarted();
             m.reelMakeFakeResult();
         },
         MachineRoundPhase::OutcomeDecided, false},
        {"one reel clicked",
         [](MLVSlotState& m) {
             m.reelSpinningStarted();
             m.reelPressedWhileSpinning(1, 2.0f);
         },
         MachineRoundPhase::OutcomeDecided, false},
        {"answered",
         [](MLVSlotState& m) {
             m.reelSpinningStarted();
             const int stops[kMLVMaxReels] = {};  // no bonus in sight
             m.reelNeedAnswers(stops);
         },
         MachineRoundPhase::NothingBet, false},
    };
    for (const Case& c : cases) {
        MLVSlotState model;
        model.Init(3234002);
        model.setTraceWins(false);
        model.setPaylineBet(15, true);
        model.setCreditsBetPerLine(3);
        model.SetCredits(200);
        c.reach(model);
        EXPECT_EQ(model.GetRoundPhase(), c.phase) << c.stage;
        const int64_t before = model.GetTotalMoneyInMachine().Cents();
        const int64_t recorded =
            model.GetMoneyWithoutOutcome().Cents() + model.GetMoneyFromCredits(model.DecidedCredits()).Cents();
        model.SettleRoundForLeaving();
        EXPECT_EQ(model.GetTotalMoneyInMachine().Cents(), recorded) << c.stage;
        EXPECT_EQ(model.GetCreditsBet(), 0) << c.stage;
        EXPECT_FALSE(model.bonusOwed()) << c.stage;
        EXPECT_EQ(model.GetRoundPhase(), MachineRoundPhase::NothingBet) << c.stage;
        if (c.betReturned) {
            EXPECT_EQ(model.creditsInMachine(), 200) << c.stage;
        } else if (c.phase == MachineRoundPhase::NothingBet) {
            EXPECT_EQ(model.GetTotalMoneyInMachine().Cents(), before) << c.stage;
        } else {
            // Finished and paid: the bet is spent, the win (if any) credited.
            EXPECT_EQ(model.creditsInMachine(), 155 + model.lastWin()) << c.stage;
        }
    }
}

TEST(VideoSlotLeaving, AnOwedBonusIsPickedOutAndCreditedOnce) {
    struct Case {
        const char* stage;
        int revealedBeforeLeaving;  // picks drawn (not yet credited) before the player leaves
        bool firstCredited;
    };
    const Case cases[] = {{"bonus won, board not shown", 0, false},
                          {"one tile open, reveal running", 1, false},
                          {"one tile credited", 1, true}};
    for (const Case& c : cases) {
        MLVSlotState model;
        // 25, then 50, then 75: 150 in all, whichever tiles are clicked.
        WinBonus(model, 3234002, {{9, 3}, {8, 3}, {7, 3}});
        OneOfNinePicks* board = nullptr;  // what a board on screen holds
        const OneOfNineWinEntry* first = nullptr;
        if (c.revealedBeforeLeaving) {
            board = model.startBonus();
            first = board->pick();
            if (c.firstCredited) board->handleWin(first, model, 5);
        }
        EXPECT_EQ(model.GetRoundPhase(), MachineRoundPhase::OutcomeDecided) << c.stage;
        // The record a kill leaves holds the whole bonus still to credit.
        EXPECT_EQ(model.creditsInMachine() + model.DecidedCredits(), 250) << c.stage;
        model.SettleRoundForLeaving();
        EXPECT_EQ(model.creditsInMachine(), 250) << c.stage;
        EXPECT_EQ(model.DecidedCredits(), 0) << c.stage;
        EXPECT_FALSE(model.bonusOwed());
        EXPECT_EQ(model.bonusPicks(), nullptr);
        // Settling again changes nothing.
        model.SettleRoundForLeaving();
        EXPECT_EQ(model.creditsInMachine(), 250) << c.stage;
        // A board still showing finishes its reveal on the played-out picks: nothing more.
        if (board) {
            board->handleWin(first, model, 50);
            EXPECT_EQ(board->pick(), nullptr);
            EXPECT_EQ(model.creditsInMachine(), 250) << c.stage;
            EXPECT_EQ(board->gameOverTime(), 50 + kOneOfNineGameOverTicks);
        }
    }
}

}  // namespace
