// The multi-line video slot model without a window: tables as written, the
// line rule, the bet controls, the spin cycle with its draws, and the mended
// faults (provisional stops, clicked reels, the super jackpot, the first screen).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/zebGlue.h"
#include "games/videoslots/MLVSlotState.h"
#include "platform/base/OSRandom.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"
#include "test_videoslot_model_support.h"

namespace {

TEST(VideoSlotTables, StripsAreCountedAsWritten) {
    struct Case {
        int machineId;
        int bonusSymbol, wildSymbol;
        std::vector<int> reel1Start, reel5End;
    };
    const Case cases[] = {
        {3234001, 9, 1, {6, 7, 5}, {3, 7, 8}},   {3234002, 9, 1, {2, 7, 7}, {9, 4, 8}},
        {3234003, 9, 1, {1, 3, 2}, {6, 4, 8}},   {3234004, 10, 2, {4, 8, 9}, {5, 2, 4}},
        {3234005, 10, 2, {7, 4, 8}, {9, 7, 10}},
    };
    for (const Case& c : cases) {
        const MLVSlotMachineSpec* m = FindMLVSlotMachine(c.machineId);
        ASSERT_NE(m, nullptr) << c.machineId;
        EXPECT_EQ(m->reels, 5);
        EXPECT_EQ(m->rows, 3);
        EXPECT_EQ(m->lines, 15);
        EXPECT_EQ(m->maxCreditsPerLine, 3);
        EXPECT_EQ(m->bonusSymbol, c.bonusSymbol);
        EXPECT_EQ(m->wildSymbol, c.wildSymbol);
        const int lengths[5] = {17, 16, 17, 16, 17};
        for (int reel = 0; reel < 5; ++reel) {
            const MLVSlotReelStrip& strip = m->strips[reel];
            EXPECT_EQ(strip.length, lengths[reel]) << c.machineId << " reel " << reel + 1;
            // The bonus stands once on reels 1, 3 and 5, never on 2 and 4.
            const int bonuses = static_cast<int>(std::count(strip.symbols, strip.symbols + strip.length, c.bonusSymbol));
            EXPECT_EQ(bonuses, reel % 2 == 0 ? 1 : 0) << c.machineId << " reel " << reel + 1;
        }
        EXPECT_EQ(std::vector<int>(m->strips[0].symbols, m->strips[0].symbols + 3), c.reel1Start);
        EXPECT_EQ(std::vector<int>(m->strips[4].symbols + 14, m->strips[4].symbols + 17), c.reel5End);
    }
    EXPECT_EQ(FindMLVSlotMachine(3234000), nullptr);
    EXPECT_EQ(FindMLVSlotMachine(3234006), nullptr);
}

TEST(VideoSlotTables, PayTablesAsWritten) {
    struct Case {
        const MLVSlotPayoutEntry* table;
        int symbol, three, four, five;
    };
    const Case cases[] = {
        {gCouchPotatoPayouts, 1, 80, 500, 5000}, {gCouchPotatoPayouts, 8, 10, 40, 150},
        {gBluePlatePayouts, 6, 100, 350, 1000},  {gBluePlatePayouts, 2, 10, 75, 200},
        {gNinjasPayouts, 1, 200, 1000, 3500},    {gNinjasPayouts, 3, 100, 400, 1000},
        {gJewelryPayouts, 2, 100, 1000, 3000},   {gJewelryPayouts, 9, 5, 25, 100},
        {gBlossomPayouts, 3, 50, 200, 1500},     {gBlossomPayouts, 9, 5, 20, 75},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MLVSlotPay(c.table, c.symbol, 2), 0);
        EXPECT_EQ(MLVSlotPay(c.table, c.symbol, 3), c.three);
        EXPECT_EQ(MLVSlotPay(c.table, c.symbol, 4), c.four);
        EXPECT_EQ(MLVSlotPay(c.table, c.symbol, 5), c.five);
    }
    // No row for the bonus symbol.
    EXPECT_EQ(MLVSlotPay(gCouchPotatoPayouts, 9, 5), 0);
    EXPECT_EQ(MLVSlotPay(gJewelryPayouts, 10, 5), 0);
    EXPECT_EQ(MLVSlotTopPay(gCouchPotatoPayouts), 5000);
    EXPECT_EQ(MLVSlotTopPay(gBluePlatePayouts), 3000);
    EXPECT_EQ(MLVSlotTopPay(gBlossomPayouts), 3000);
}

TEST(VideoSlotTables, PaylinesAsWritten) {
    const int expected[15][5] = {
        {0, 0, 0, 0, 0},   {-1, -1, -1, -1, -1}, {1, 1, 1, 1, 1},   {1, 0, -1, 0, 1},   {-1, 0, 1, 0, -1},
        {1, 1, 0, -1, -1}, {-1, -1, 0, 1, 1},    {0, 1, 0, -1, 0},  {0, -1, 0, 1, 0},   {-1, -1, 0, -1, -1},
        {1, 1, 0, 1, 1},   {-1, 0, 0, 0, -1},    {1, 0, 0, 0, 1},   {0, -1, -1, -1, 0}, {0, 1, 1, 1, 0},
    };
    for (int line = 0; line < kMLVMaxLines; ++line)
        for (int reel = 0; reel < kMLVMaxReels; ++reel)
            EXPECT_EQ(g5x3Paylines[line][reel], line < 15 && reel < 5 ? expected[line][reel] : 0)
                << "line " << line + 1 << " reel " << reel + 1;
}

TEST(VideoSlotLineRule, LeftRunsWithWilds) {
    struct Case {
        int machineId;
        int symbols[5];
        int runSymbol, count;
        int flags[5];
        int pay;  // at 1 credit a line
    };
    const Case cases[] = {
        {3234001, {1, 1, 1, 1, 1}, 1, 5, {1, 1, 1, 1, 1}, 5000},
        {3234001, {1, 1, 3, 3, 5}, 3, 4, {1, 1, 1, 1, 0}, 150},
        {3234001, {9, 1, 1, 1, 1}, 9, 5, {1, 1, 1, 1, 1}, 0},  // the bonus pays nothing on a line
        {3234001, {1, 1, 9, 3, 3}, 9, 3, {1, 1, 1, 0, 0}, 0},
        {3234001, {3, 1, 3, 4, 3}, 3, 3, {1, 1, 1, 0, 0}, 30},
        {3234001, {4, 4, 5, 4, 4}, 4, 2, {1, 1, 0, 0, 0}, 0},
        {3234002, {6, 1, 6, 6, 1}, 6, 5, {1, 1, 1, 1, 1}, 1000},
        {3234004, {2, 2, 2, 9, 8}, 9, 4, {1, 1, 1, 1, 0}, 25},  // 9 is ordinary on Jewelry
        {3234005, {8, 2, 8, 7, 8}, 8, 3, {1, 1, 1, 0, 0}, 10},
    };
    for (const Case& c : cases) {
        MLVSlotState model;
        model.Init(c.machineId);
        int symbol = 0, count = 0;
        int flags[kMLVMaxReels] = {};
        model.decideWinners_matchLeft(c.symbols, flags, &symbol, &count);
        EXPECT_EQ(symbol, c.runSymbol) << c.machineId << " " << c.symbols[0];
        EXPECT_EQ(count, c.count) << c.machineId << " " << c.symbols[0];
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(flags[reel], c.flags[reel]) << reel;
        int winFlags[kMLVMaxReels] = {};
        EXPECT_EQ(model.decideWinners(c.symbols, winFlags), c.pay) << c.machineId << " " << c.symbols[0];
        // Outputs are optional.
        model.decideWinners_matchLeft(c.symbols, nullptr, nullptr, nullptr);
    }
}

// What the info pages print is what a line pays: every row's count that
// the pages print pays that row's amount, and the wild's shorter runs,
// which they leave out, are paid for the symbol after them (WILD WILD WILD
// and a moon paid as four moons, not as three wilds).
TEST(VideoSlotLineRule, ThePrintedCountsAreThePaidOnes) {
    for (const MLVSlotMachineSpec& spec : gMLVSlotMachines) {
        MLVSlotState model;
        model.Init(spec.machineId);
        model.setCreditsBetPerLine(1);
        for (const MLVSlotPayoutEntry* row = spec.payTable; row->symbol >= 0; ++row) {
            // Two ordinary symbols of their own to follow the run.
            std::vector<int> others;
            for (const MLVSlotPayoutEntry* o = spec.payTable; o->symbol >= 0 && others.size() < 2; ++o)
                if (o->symbol != row->symbol && o->symbol != spec.wildSymbol) others.push_back(o->symbol);
            ASSERT_EQ(others.size(), 2u);
            for (int count = 3; count <= 5; ++count) {
                SCOPED_TRACE(testing::Message() << spec.machineId << " symbol " << row->symbol << " x" << count);
                int line[kMLVMaxReels] = {};
                for (int reel = 0; reel < 5; ++reel) line[reel] = reel < count ? row->symbol : others[reel % 2];
                int flags[kMLVMaxReels] = {};
                const int paid = model.decideWinners(line, flags);
                const bool printed = MLVSlotRowPaysCount(spec, row->symbol, count);
                EXPECT_EQ(printed, row->symbol != spec.wildSymbol || count == 5);
                if (printed) {
                    EXPECT_EQ(paid, row->pay[count]);
                } else {
                    EXPECT_EQ(paid, MLVSlotPay(spec.payTable, line[count], count + 1));
                }
            }
        }
    }
}

TEST(VideoSlotLineRule, MatchAnywhereCountsTheCommonestSymbol) {
    MLVSlotState model;
    model.Init(3234001);
    struct Case {
        int symbols[5];
        int symbol, count;
    };
    const Case cases[] = {{{3, 5, 3, 5, 7}, 5, 2}, {{4, 8, 4, 4, 8}, 4, 3}, {{2, 6, 7, 8, 9}, 8, 1}, {{2, 6, 7, 8, 2}, 2, 2}};
    for (const Case& c : cases) {
        int symbol = 0, count = 0;
        int flags[kMLVMaxReels] = {};
        EXPECT_EQ(model.decideWinners_matchAnywhere_noWild(c.symbols, flags, &symbol, &count), c.count);
        EXPECT_EQ(symbol, c.symbol);
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(flags[reel], c.symbols[reel] == c.symbol ? 1 : 0);
    }
}

TEST(VideoSlotBet, LinesAndCreditsPerLine) {
    MLVSlotState model;
    model.Init(3234001);
    EXPECT_EQ(model.GetMaxCreditsCanBetForThisMachine(), 45);
    struct Step {
        int startLines;
        void (*act)(MLVSlotState&);
        int lines;
    };
    const Step steps[] = {
        {5, [](MLVSlotState& m) { m.setPaylineBet(3, false); }, 2},
        {5, [](MLVSlotState& m) { m.setPaylineBet(9, true); }, 9},
        {5, [](MLVSlotState& m) { m.setPaylineBet(20, true); }, 15},
        {5, [](MLVSlotState& m) { m.setPaylineBet(4, true); }, 5},
        {5, [](MLVSlotState& m) { m.setPaylineBet(7, false); }, 5},
        {5, [](MLVSlotState& m) { m.setPaylineBet(1, false); }, 1},  // never no line at all
        {15, [](MLVSlotState& m) { m.addPaylineBet(true); }, 1},
        {15, [](MLVSlotState& m) { m.addPaylineBet(false); }, 15},
        {7, [](MLVSlotState& m) { m.addPaylineBet(false); }, 8},
    };
    for (const Step& s : steps) {
        model.setPaylineBet(s.startLines, true);
        model.setPaylineBet(s.startLines + 1, false);
        ASSERT_EQ(model.linesBet(), s.startLines);
        s.act(model);
        EXPECT_EQ(model.linesBet(), s.lines) << "from " << s.startLines;
    }
    // Each line number the display's bar would send sets exactly that many lines.
    for (int k = 1; k <= 15; ++k) {
        model.setPaylineBet(k, true);
        model.setPaylineBet(k + 1, false);
        EXPECT_EQ(model.linesBet(), k);
    }
    model.setCreditsBetPerLine(3);
    model.addCreditBetPerLine(false);
    EXPECT_EQ(model.creditsBetPerLine(), 3);
    model.addCreditBetPerLine(true);
    EXPECT_EQ(model.creditsBetPerLine(), 1);
    model.addCreditBetPerLine(true);
    EXPECT_EQ(model.creditsBetPerLine(), 2);
    EXPECT_EQ(model.totalBet(), 30);
}

TEST(VideoSlotFirstScreen, NoWinNoCreditsSmallestBet) {
    // Mended: the first screen drew a random bet and showed the win of a
    // result nobody paid for.
    for (int machineId = 3234001; machineId <= 3234005; ++machineId) {
        const MLVSlotMachineSpec& spec = *FindMLVSlotMachine(machineId);
        CheckedScriptedRandom draws;
        for (int reel = 0; reel < 5; ++reel) draws.Expect(spec.strips[reel].length, spec.strips[reel].length - 1);
        MLVSlotState model;
        model.Init(machineId);
        draws.ExpectAllDrawn();
        EXPECT_EQ(model.lastWin(), 0);
        EXPECT_EQ(model.linesBet(), 1);
        EXPECT_EQ(model.creditsBetPerLine(), 1);
        EXPECT_EQ(model.creditsInMachine(), 0);
        EXPECT_EQ(model.winningLineCount(), 0);
        EXPECT_EQ(model.GetCreditsBet(), 0);
        // The last strip index is a stop like any other.
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(model.reelStop(reel), spec.strips[reel].length - 1);
    }
}

TEST(VideoSlotFirstScreen, UnknownMachinePlaysCouchPotatoWithALogLine) {
    for (int machineId : {0, 3234000, 3234006, -7}) {
        LogCapture log;
        MLVSlotState model;
        model.Init(machineId);
        EXPECT_EQ(model.machineId(), 3234001);
        EXPECT_EQ(log.lines.size(), 1u) << log.text;
    }
}

TEST(VideoSlotSpin, EvaluatesTheLinesBetAndCreditsOnce) {
    MLVSlotState model;
    model.Init(3234001);
    model.setTraceWins(false);
    model.SetCredits(100);
    // Five wilds across the centre row: line 1 pays 5000 a credit, a super jackpot.
    const std::vector<int> stops = StopsShowing(3234001, 0, {1, 1, 1, 1, 1});
    ASSERT_TRUE(model.reelSpinningStarted());
    EXPECT_EQ(model.creditsInMachine(), 99);
    EXPECT_EQ(model.GetCreditsBet(), 1);
    model.reelNeedAnswers(stops.data());
    EXPECT_EQ(model.lastWin(), 5000);
    EXPECT_EQ(model.creditsInMachine(), 99 + 5000);
    EXPECT_EQ(model.checkForSuperJackpotWin(), 1);
    EXPECT_TRUE(model.lineWon(1));
    EXPECT_EQ(model.GetCreditsBet(), 0);
    // Further reads and answers never credit it again.
    model.reelNeedAnswers();
    EXPECT_EQ(model.creditsInMachine(), 5099);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(model.isReelPositionAWinner(reel, model.reelStop(reel)), 1);
        EXPECT_EQ(model.isReelPositionAWinner(reel, model.reelStop(reel) + 3), 0);
        EXPECT_EQ(model.isReelPositionAWinner(reel, model.reelStop(reel) - 3), 0);
    }
}

TEST(VideoSlotSpin, LowestLineKeepsACellAndOnlyLinesBetPay) {
    MLVSlotState model;
    model.Init(3234001);
    model.setTraceWins(false);
    model.SetCredits(1000);
    model.setPaylineBet(15, true);
    // Wilds across the centre row: line 1 wins, and keeps every centre cell
    // whatever higher line crosses it.
    const MLVSlotMachineSpec& spec = model.machine();
    std::vector<int> stops(5);
    for (int reel = 0; reel < 5; ++reel) stops[reel] = StopShowing(spec, reel, 1);
    ASSERT_TRUE(model.reelSpinningStarted());
    model.reelNeedAnswers(stops.data());
    EXPECT_TRUE(model.lineWon(1));
    for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(model.isReelPositionAWinner(reel, stops[reel]), 1);
    model.setPaylineBet(3, true);
    model.setPaylineBet(4, false);
    EXPECT_EQ(model.linesBet(), 3);
    EXPECT_EQ(model.winningLineCount(), 0);  // a bet change clears the line flags
}

TEST(VideoSlotSpin, SuperJackpotIsTheTablesTopPayAtAnyBet) {
    // Mended: the top pay was compared with the win in credits, so four
    // Jewelry 2s at 3 credits a line counted as a super jackpot.
    struct Case {
        int machineId;
        std::vector<int> symbols;
        int perLine;
        int superJackpot;
    };
    const Case cases[] = {
        {3234002, {6, 6, 6, 6, 6}, 3, 0}, {3234004, {3, 3, 3, 3, 3}, 3, 0}, {3234005, {3, 3, 3, 3, 3}, 2, 0},
        {3234002, {1, 1, 1, 1, 1}, 1, 1}, {3234004, {2, 2, 2, 2, 2}, 1, 1}, {3234005, {2, 2, 2, 2, 2}, 3, 1},
    };
    for (const Case& c : cases) {
        MLVSlotState model;
        model.Init(c.machineId);
        model.setTraceWins(false);
        model.setCreditsBetPerLine(c.perLine);
        model.SetCredits(100);
        const std::vector<int> stops = StopsShowing(c.machineId, 0, c.symbols);
        ASSERT_TRUE(model.reelSpinningStarted());
        model.reelNeedAnswers(stops.data());
        EXPECT_GT(model.lastWin(), 0) << c.machineId;
        EXPECT_EQ(model.checkForSuperJackpotWin(), c.superJackpot) << c.machineId << " x" << c.perLine;
    }
}

TEST(VideoSlotSpin, RefusedWithoutCreditsOrDuringASpin) {
    MLVSlotState model;
    model.Init(3234003);
    model.setPaylineBet(15, true);
    model.setCreditsBetPerLine(3);
    model.SetCredits(44);
    EXPECT_FALSE(model.reelSpinningStarted());
    EXPECT_EQ(model.creditsInMachine(), 44);
    model.SetCredits(90);
    EXPECT_TRUE(model.reelSpinningStarted());
    EXPECT_FALSE(model.reelSpinningStarted());
    EXPECT_EQ(model.creditsInMachine(), 45);
    // The bet of a spin under way stays.
    model.setCreditsBetPerLine(1);
    model.setPaylineBet(1, false);
    EXPECT_EQ(model.totalBet(), 45);
}

TEST(VideoSlotSpin, EveryStopIsDrawnOverTheWholeStrip) {
    // Mended: random(length - 1) never stopped on the last index.
    MLVSlotState model;
    model.Init(3234001);
    model.setTraceWins(false);
    model.SetCredits(10);
    {
        // The spin draws its stops as it starts.
        CheckedScriptedRandom draws{{17, 16}, {16, 15}, {17, 16}, {16, 15}, {17, 16}};
        ASSERT_TRUE(model.reelSpinningStarted());
    }
    model.reelNeedAnswers();
    EXPECT_EQ(model.reelStop(0), 16);
    EXPECT_EQ(model.reelStop(1), 15);
}

TEST(VideoSlotSpin, ProvisionalStopsGiveWayToTheSpinsOwnAndAreNeverCredited) {
    // Mended: a provisional stop of 0 became the final answer, and the
    // falling grid's fake result was credited before the answers.
    MLVSlotState model;
    model.Init(3234004);
    model.setTraceWins(false);
    model.SetCredits(10);
    {
        CheckedScriptedRandom draws{{17, 3}, {16, 4}, {17, 5}, {16, 6}, {17, 7}};
        ASSERT_TRUE(model.reelSpinningStarted());
    }
    // A fake result of five 2s across the centre (a win) ...
    const std::vector<int> fake = StopsShowing(3234004, 0, {2, 2, 2, 2, 2});
    {
        CheckedScriptedRandom draws;
        for (int reel = 0; reel < 5; ++reel) draws.Expect(model.machine().strips[reel].length, fake[reel]);
        model.reelMakeFakeResult();
    }
    for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(model.reelStopState(reel), MLVReelStop::Provisional);
    EXPECT_EQ(model.creditsInMachine(), 9);
    EXPECT_EQ(model.isReelPositionAWinner(0, fake[0]), 0);
    EXPECT_EQ(model.GetRoundPhase(), MachineRoundPhase::OutcomeDecided);
    // ... and a second drop of 0s: the answers put the spin's own stops in their place.
    {
        CheckedScriptedRandom draws{{17, 0}, {16, 0}, {17, 0}, {16, 0}, {17, 0}};
        model.reelMakeFakeResult();
    }
    model.reelNeedAnswers();
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(model.reelStop(reel), reel + 3);
        EXPECT_EQ(model.reelStopState(reel), MLVReelStop::Decided);
    }
}

TEST(VideoSlotSpin, ClickedReelIsDrawnLikeTheOthers) {
    // Mended: a click set the stop to index 1, so clicking every reel fixed the outcome.
    MLVSlotState model;
    model.Init(3234003);
    model.setTraceWins(false);
    model.SetCredits(10);
    EXPECT_FALSE(model.reelPressedWhileSpinning(0, 3.5f));  // no spin
    {
        // Every stop is drawn as the spin starts; a click only shows its own.
        CheckedScriptedRandom draws{{17, 1}, {16, 2}, {17, 12}, {16, 3}, {17, 4}};
        ASSERT_TRUE(model.reelSpinningStarted());
    }
    EXPECT_TRUE(model.reelPressedWhileSpinning(2, 7.25f));
    EXPECT_EQ(model.reelStop(2), 12);
    EXPECT_EQ(model.reelStopState(2), MLVReelStop::Decided);
    EXPECT_TRUE(model.reelPressedWhileSpinning(2, 1.0f));  // decided already: no second draw
    EXPECT_EQ(model.reelStop(2), 12);
    EXPECT_FALSE(model.reelPressedWhileSpinning(5, 1.0f));
    // The answers draw nothing more.
    {
        CheckedScriptedRandom draws;
        model.reelNeedAnswers();
    }
    EXPECT_EQ(model.reelStop(2), 12);
    EXPECT_EQ(model.reelStop(4), 4);
}

TEST(VideoSlotBonusCheck, NeedsTheBonusOnReelsOneThreeAndFive) {
    struct Case {
        int machineId;
        int rowOnReel1, rowOnReel3, rowOnReel5;  // -1..1, or 9: not showing
        bool bonus;
    };
    const Case cases[] = {
        {3234001, 0, 0, 0, true},  {3234001, -1, 1, 0, true}, {3234001, 0, 9, 0, false},
        {3234002, 1, 1, 1, true},  {3234004, -1, -1, -1, true}, {3234005, 1, 9, -1, false},
        {3234003, 9, 0, 0, false},
    };
    for (const Case& c : cases) {
        MLVSlotState model;
        model.Init(c.machineId);
        model.setTraceWins(false);
        model.SetCredits(10);
        const MLVSlotMachineSpec& spec = model.machine();
        std::vector<int> stops(5, 0);
        const int rows[5] = {c.rowOnReel1, 0, c.rowOnReel3, 0, c.rowOnReel5};
        for (int reel = 0; reel < 5; ++reel) {
            const int bonusAt = StopShowing(spec, reel, spec.bonusSymbol);
            if (bonusAt < 0) continue;
            // Row 9: the stop three away from the bonus, out of sight.
            stops[reel] = rows[reel] == 9 ? bonusAt + 3 : bonusAt - rows[reel];
        }
        ASSERT_TRUE(model.reelSpinningStarted());
        model.reelNeedAnswers(stops.data());
        EXPECT_EQ(model.bonusOwed(), c.bonus) << c.machineId;
        EXPECT_EQ(model.checkForBonusWin(), c.bonus) << c.machineId;
        if (!c.bonus) continue;
        for (int reel : {0, 2, 4})
            EXPECT_EQ(model.isReelPositionAWinner(reel, model.reelStop(reel) + rows[reel]), kMLVBonusCell);
        // No new spin while the bonus is owed.
        EXPECT_FALSE(model.reelSpinningStarted());
    }
}

TEST(VideoSlotStops, UniformOverEachStripClickedReelsIncluded) {
    // Chi-square of each reel's stops over 17 or 16 cells; a click draws
    // from the same law. 99.9% critical values: 39.25 (16 df), 37.70 (15 df).
    TheRandomGenerator().Seed(75);
    constexpr int kSpins = 8000;
    for (bool clickReels : {false, true}) {
        MLVSlotState model;
        model.Init(3234001);
        model.setTraceWins(false);
        std::vector<std::vector<int>> counts(5, std::vector<int>(17, 0));
        for (int spin = 0; spin < kSpins; ++spin) {
            model.SetCredits(10);
            ASSERT_TRUE(model.reelSpinningStarted());
            if (clickReels)
                for (int reel = 0; reel < 5; reel += 2) model.reelPressedWhileSpinning(reel, 0.5f);
            model.reelNeedAnswers();
            model.endBonus();
            for (int reel = 0; reel < 5; ++reel) ++counts[reel][model.reelStop(reel)];
        }
        for (int reel = 0; reel < 5; ++reel) {
            const int length = model.machine().strips[reel].length;
            const double expected = static_cast<double>(kSpins) / length;
            double chi = 0;
            for (int i = 0; i < length; ++i) chi += (counts[reel][i] - expected) * (counts[reel][i] - expected) / expected;
            EXPECT_LT(chi, length == 17 ? 39.25 : 37.70) << "reel " << reel + 1 << (clickReels ? " clicked" : "");
            EXPECT_GT(counts[reel][length - 1], 0);
        }
    }
}

}  // namespace
