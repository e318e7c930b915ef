// Pay lines on forced pictures: which row wins, what it pays on which
// line and coin count, the progressives, moving symbols and the records
// the display reads.

#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "games/slots/SlotComboMatch.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/SlotPayTables.h"
#include "support/log_capture.h"

namespace {

class SlotEvaluationTest : public SlotFixture {
protected:
    // Evaluates a theme on custom strips: stops per reel, coins, jackpot.
    static SlotSpinResult On(SlotMachineUnit& t, const int stops[3], int coins, SlotProgressiveOffer jackpot = {}) {
        t.coinsBet = coins;
        t.Reset();
        SetSlotMoveDirections(t, stops);
        return EvaluateSlotSpin(t, stops, coins, jackpot);
    }
};

// One-line themes, centre line on the real strips.
TEST_F(SlotEvaluationTest, OneLineWinsByTheFirstMatchingRow) {
    struct Case { int id; int symbols[3]; int coins; int win; int lineCombo; bool special; };
    const Case table[] = {
        {1, {6, 6, 6}, 1, 1000, 6, false},  {1, {6, 6, 6}, 3, 3000, 6, false},  {1, {1, 1, 3}, 2, 10, 1, false},
        {1, {1, 0, 3}, 3, 6, 0, false},     {1, {0, 1, 3}, 3, 0, -1, false},
        // 12: three 1s paid at credits bet x 6, one 1 by the table (row 30).
        {12, {1, 1, 1}, 1, 6, 0, true},     {12, {1, 1, 1}, 2, 12, 0, true},    {12, {1, 1, 1}, 3, 18, 0, true},
        {12, {1, 3, 4}, 1, 2, 0, false},    {12, {1, 3, 4}, 2, 4, 0, false},    {12, {1, 3, 4}, 3, 6, 0, false},
        // 12: 5(6, 6, 0) stands twice; the first row (pay index 4) wins.
        {12, {6, 6, 0}, 1, 20, 4, false},
        // 13: one credit plays its own table.
        {13, {2, 2, 2}, 1, 60, 4, false},   {13, {0, 0, 0}, 1, 0, -1, false},   {13, {0, 0, 0}, 2, 500, 7, false},
        {13, {0, 0, 0}, 3, 1000, 7, false},
        // 16: a blank line pays its smallest amount.
        {16, {-1, -1, -1}, 2, 2, 0, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "machine " << c.id << " coins " << c.coins);
        auto theme = MakeSlotTheme(c.id);
        int stops[3];
        ASSERT_TRUE(StopsShowing(*theme, 1, c.symbols, stops));
        const SlotSpinResult r = On(*theme, stops, c.coins);
        EXPECT_EQ(r.win, c.win);
        EXPECT_EQ(r.lineCombo[0], c.lineCombo);
        EXPECT_EQ(r.specialWin, c.special);
        EXPECT_EQ(r.jackpotHit, c.lineCombo == theme->GetNumPayouts() - 1 && c.win > 0);
    }
}

// Emerald oasis 3-line on strips whose only zeros stand on cell 0: the top
// on position k pays the (k + 1)-coin amount; one credit plays line 1 only.
TEST_F(SlotEvaluationTest, TheTopPaysByItsPosition) {
    SlotStrips strips = PlainStrips(1, 2, 3);
    for (auto& reel : strips.symbols) reel[0] = 0;
    SlotMachineEmeraldOasis_3Line theme(&strips);
    struct Case { int line, coins, position; int64_t win; };
    const Case table[] = {{1, 1, 0, 1000}, {1, 3, 0, 1000}, {0, 2, 1, 2000}, {2, 3, 2, 5000}, {0, 1, 1, 0}, {2, 2, 2, 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " coins " << c.coins);
        const int row = c.line == 1 ? 2 : c.line == 0 ? 1 : 3;
        const int stop = (2 - row + 22) % 22;  // cell 0 on that row
        const int stops[3] = {stop, stop, stop};
        const SlotSpinResult r = On(theme, stops, c.coins);
        EXPECT_EQ(r.win, c.win);
        EXPECT_EQ(r.lineCombo[c.position], c.win ? 1000 : -1);
        EXPECT_EQ(r.LinesHit(), c.win ? 1 : 0);
    }
}

TEST_F(SlotEvaluationTest, NewProgressivesPayThePoolOnTheThirdLineWithThreeCredits) {
    SlotStrips strips = PlainStrips(1, 2, 3);
    for (auto& reel : strips.symbols) reel[0] = 0;
    SlotMachineEmeraldOasis_Prog theme(&strips);
    const SlotProgressiveOffer jackpot{12345, 10000};
    const int onLine2[3] = {21, 21, 21}, onLine0[3] = {1, 1, 1}, onLine1[3] = {0, 0, 0};
    SlotSpinResult r = On(theme, onLine2, 3, jackpot);
    EXPECT_EQ(r.win, 12345);
    EXPECT_TRUE(r.progressivePaid);
    EXPECT_EQ(On(theme, onLine0, 3, jackpot).win, 2000);
    EXPECT_EQ(On(theme, onLine1, 3, jackpot).win, 1000);
    EXPECT_FALSE(On(theme, onLine1, 3, jackpot).progressivePaid);
}

// Machine 9 plays lines 1, 3 and 4: a top on any of them pays the pool less
// 100; a second top in the same spin is paid from the restarted pool.
TEST_F(SlotEvaluationTest, TheClassicProgressivePaysThePoolLessAHundredPerTopLine) {
    SlotStrips strips = PlainStrips(2, 3, 4);
    strips.symbols[0][0] = strips.symbols[0][1] = 6;  // cells 0 and 2
    strips.symbols[1][0] = 6;
    strips.symbols[2][0] = strips.symbols[2][1] = 6;
    SlotMachineProgressiveFruit theme(&strips);
    const SlotProgressiveOffer jackpot{20000, 10000};
    const int bothDiagonals[3] = {1, 0, 1};
    const SlotSpinResult both = On(theme, bothDiagonals, 3, jackpot);
    EXPECT_EQ(both.win, 19900 + 9900);
    EXPECT_TRUE(both.progressivePaid);
    EXPECT_EQ(both.lineCombo[1], 0);
    EXPECT_EQ(both.lineCombo[2], 0);
    EXPECT_EQ(On(theme, bothDiagonals, 2, jackpot).win, 19900);
    const int centre[3] = {0, 0, 0};
    EXPECT_EQ(On(theme, centre, 1, jackpot).win, 19900);
    EXPECT_EQ(On(theme, centre, 1, SlotProgressiveOffer{50, 10}).win, 0);  // never below nothing
}

// Moving symbols take the centre line's place.
TEST_F(SlotEvaluationTest, MovingSymbolsSlideOntoTheCentreLine) {
    {   // 15: a 3 just below the centre slides up on every reel: three 3s.
        SlotStrips strips = PlainStrips(1, 2, 4);
        for (auto& reel : strips.symbols) reel[1] = 3;  // cell 2
        SlotMachineWildWheel theme(&strips);
        const int stops[3] = {1, 1, 1};
        const SlotSpinResult r = On(theme, stops, 1, {});
        EXPECT_EQ(theme.moveDirection[0], -1);
        EXPECT_EQ(r.win, 25);
    }
    {   // 11: 8 above the centre on reel 0 slides down and counts as 4.
        SlotStrips strips = PlainStrips(4, 4, 4);
        strips.symbols[0][0] = 8;
        SlotMachineSapphireSea theme(&strips);
        const int stops[3] = {1, 2, 2};
        const SlotSpinResult r = On(theme, stops, 1, {});
        EXPECT_EQ(theme.moveDirection[0], 1);
        EXPECT_EQ(r.win, 10);  // three 4s: pay index 5
    }
    {   // 17: 11 above the centre on reel 2 slides down and counts as 2.
        SlotStrips strips = PlainStrips(2, 2, 1);
        strips.symbols[2][0] = 11;
        SlotMachineSugarDaddy theme(&strips);
        const int stops[3] = {2, 2, 1};
        EXPECT_EQ(On(theme, stops, 1, {}).win, 40);  // three 2s
        EXPECT_EQ(theme.moveDirection[2], 1);
    }
}

TEST_F(SlotEvaluationTest, InternalErrorsAreLoggedAndWinNothing) {
    LogCapture log;
    EXPECT_EQ(SlotLineRow(5, 0), -1);
    EXPECT_EQ(SlotLineRow(-1, 0), -1);
    const int n = kSlotNoSymbol;
    SlotCombo twoOfThree{{0, 1, n, n, n, n}, 6, 1, 1, 0};
    const int line[3] = {0, 1, 1};
    EXPECT_FALSE(SlotComboMatches(twoOfThree, line));
    EXPECT_NE(log.text.find("Assert: 0"), std::string::npos);

    SlotThemeData data = SlotThemeDataFor(18);
    data.lines = 2;
    class TwoLines : public LargeFormatSlotMachineUnit {
    public:
        using LargeFormatSlotMachineUnit::LargeFormatSlotMachineUnit;
    } theme(data);
    const int stops[3] = {0, 0, 0};
    EXPECT_EQ(EvaluateSlotSpin(theme, stops, 3, {}).win, 0);
    EXPECT_EQ(SlotFindCombo(theme, stops, 9), -1);
    EXPECT_GE(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("Assert: false") != std::string::npos; }),
              4);
}

// The machine's records of a win, as the display reads them.
TEST_F(SlotEvaluationTest, TheMachineRecordsTheWinForTheDisplay) {
    SlotMachineState& m = Machine(1);
    int stops[3];
    const int tops[3] = {6, 6, 6};
    ASSERT_TRUE(StopsShowing(m.Theme(), 1, tops, stops));
    ForceStops(stops);
    m.BetOne();
    m.PickFinalSymbols();
    EXPECT_EQ(m.lineCombo[0], 6);
    EXPECT_TRUE(m.JustWonSomething());
    EXPECT_EQ(m.GetHighestCoinPayoutIndex(), 6);
    EXPECT_EQ(m.jackpotHit, 1);
    EXPECT_EQ(m.amountWon, 1000);
    EXPECT_EQ(m.GetVisiblePayoutLineReelValue(0, 1), 6);
    EXPECT_EQ(m.GetReelIndexFromVisibleReel(0, 2), stops[0]);
    m.DoPayout();
    EXPECT_EQ(m.GetCredits(), 1000);

    SlotMachineState& multi = Machine(23);
    const int top3[3] = {0, 0, 0};
    ASSERT_TRUE(StopsShowing(multi.Theme(), 1, top3, stops));
    ForceStops(stops);
    multi.BetOne();
    multi.PickFinalSymbols();
    EXPECT_EQ(multi.lineCombo[0], 1000);
    EXPECT_EQ(multi.GetHighestCoinPayoutIndex(), 6);
}

// The printed pay table of a one-line machine shows, in the column of each
// bet, what a line of three alike pays with that bet (Cold Cash pays one
// credit from its own table: three 2s pay 60 there, 10 in the 2-coin
// rows' first column).
TEST_F(SlotEvaluationTest, PrintedPayTablesShowWhatEachBetPays) {
    int checked = 0, coldCashOne = 0;
    for (int id = 1; id <= 29; ++id) {
        auto theme = MakeSlotTheme(id);
        if (id == 10 || theme->GetNumLines() != 1) continue;
        const SlotThemeData& data = theme->Data();
        for (int coins = 1; coins <= data.payRows; ++coins) {
            for (int k = 0; k < data.numCombos; ++k) {
                const SlotCombo& row = data.combos[k];
                if (row.type != 1 || (id == 12 && k >= 28)) continue;  // three alike; 12's badges pay by the bet
                SCOPED_TRACE(testing::Message() << "machine " << id << " coins " << coins << " row " << k);
                const int symbols[3] = {row.s[0], row.s[0], row.s[0]};
                int stops[3];
                if (!StopsShowing(*theme, 1, symbols, stops)) continue;
                theme->coinsBet = 2;  // the rows as printed
                theme->Reset();
                SetSlotMoveDirections(*theme, stops);
                if (SlotFindCombo(*theme, stops, 1) != k) continue;  // an earlier row takes the line
                const SlotSpinResult r = On(*theme, stops, coins);
                EXPECT_EQ(r.win, SlotPrintedPay(id, data.payTable, data.numPayouts, data.payRows, coins, row));
                ++checked;
                coldCashOne += id == 13 && coins == 1 && r.win > 0;
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(coldCashOne, 4);  // its own 1-coin rows: three 2s, 3s, 4s and blanks
}

}  // namespace
