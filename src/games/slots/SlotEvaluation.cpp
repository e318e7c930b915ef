#include "games/slots/SlotEvaluation.h"

#include <algorithm>

#include "platform/base/DebugLog.h"

namespace {
constexpr int kLineRows[kSlotMaxLines][kSlotReels] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}};
constexpr int kSixShooter = 12;
constexpr int kSixShooterFixedRate = 6;

int RowSymbol(const SlotMachineUnit& theme, const int stops[3], int reel, int row) {
    return theme.GetReelValue(reel, SlotReelIndex(stops[reel], row));
}

bool IsOldProgressive(const SlotMachineUnit& theme) { return theme.IsProgressive() && theme.GetType() != 1; }

SlotSpinResult EvaluateOneLine(const SlotMachineUnit& theme, const int stops[3], int coins) {
    SlotSpinResult result;
    const int c = SlotFindCombo(theme, stops, 1);
    if (c < 0) return result;
    const SlotCombo combo = theme.GetCombo(c);
    if (combo.payIndex == 0) result.jackpotHit = true;
    result.lineCombo[0] = theme.GetNumPayouts() - combo.payIndex - 1;
    if (theme.MachineId() == kSixShooter && (c == 28 || c == 29)) {
        result.specialWin = true;
        result.win = static_cast<int64_t>(coins) * kSixShooterFixedRate * theme.GetWildMultiplier(c);
    } else {
        result.win = static_cast<int64_t>(theme.GetCoinPayout(coins, combo.payIndex)) * theme.GetWildMultiplier(c);
    }
    return result;
}

SlotSpinResult EvaluateLines(const SlotMachineUnit& theme, const int stops[3], int coins, const int* order, int count,
                             const SlotProgressiveOffer& jackpot) {
    SlotSpinResult result;
    const bool oldProgressive = IsOldProgressive(theme);
    const bool newProgressive = theme.IsProgressive() && !oldProgressive && count == 3;
    for (int k = 0; k < count && k < coins; ++k) {
        const int c = SlotFindCombo(theme, stops, order[k]);
        if (c < 0) continue;
        const SlotCombo combo = theme.GetCombo(c);
        result.paylineHit[k] = 1;
        result.lineCombo[k] = combo.displayIndex;
        const bool top = combo.payIndex == 0;
        if (top) result.jackpotHit = true;
        if (top && oldProgressive) {
            // A second top line is paid from the pool the first one emptied.
            const int64_t pool = result.progressivePaid ? jackpot.amountAfterReset : jackpot.amount;
            result.win += std::max<int64_t>(0, pool - 100);
            result.progressivePaid = true;
        } else if (top && newProgressive && k == 2 && coins == 3 && !result.progressivePaid) {
            result.win += jackpot.amount;
            result.progressivePaid = true;
        } else {
            const int lineCoins = top ? k + 1 : coins;
            result.win +=
                static_cast<int64_t>(theme.GetCoinPayout(lineCoins, combo.payIndex)) * theme.GetWildMultiplier(c);
        }
    }
    return result;
}
}  // namespace

int SlotSpinResult::LinesHit() const {
    int h = 0;
    for (int flag : paylineHit) h += flag != 0;
    return h;
}

int SlotReelIndex(int stop, int row) {
    const int i = (stop + row - 2) % kSlotStripCells;
    return i < 0 ? i + kSlotStripCells : i;
}

int SlotLineRow(int line, int reel) {
    if (line < 0 || line >= kSlotMaxLines || reel < 0 || reel >= kSlotReels) {
        OSAssertNamed("false");
        return -1;
    }
    return kLineRows[line][reel];
}

int SlotLineSymbol(const SlotMachineUnit& theme, const int stops[3], int reel, int line) {
    const int row = SlotLineRow(line, reel);
    if (row < 0) return kSlotNoSymbol;
    if (!theme.HasMovingSymbols()) return RowSymbol(theme, stops, reel, row);
    int shownRow = row;
    if (line == 1 && theme.moveDirection[reel] == 1) shownRow = 1;
    if (line == 1 && theme.moveDirection[reel] == -1) shownRow = 3;
    const int symbol = RowSymbol(theme, stops, reel, shownRow);
    return symbol == kSlotBlank ? symbol : theme.ConvertMovingSymbol(symbol);
}

int SlotLineOrder(const SlotMachineUnit& theme, int order[kSlotMaxLines]) {
    static constexpr int kThree[3] = {1, 0, 2};
    static constexpr int kThreeClassic[3] = {1, 3, 4};
    static constexpr int kFive[5] = {1, 0, 2, 3, 4};
    switch (theme.GetNumLines()) {
    case 1: order[0] = 1; return 1;
    case 3: std::copy_n(IsOldProgressive(theme) ? kThreeClassic : kThree, 3, order); return 3;
    case 5: std::copy_n(kFive, 5, order); return 5;
    default: OSAssertNamed("false"); return 0;
    }
}

int SlotFindCombo(const SlotMachineUnit& theme, const int stops[3], int line) {
    if (line < 0 || line >= kSlotMaxLines) {
        OSAssertNamed("false");
        return -1;
    }
    const int a = SlotLineSymbol(theme, stops, 0, line);
    const int b = SlotLineSymbol(theme, stops, 1, line);
    const int c = SlotLineSymbol(theme, stops, 2, line);
    return theme.FirstMatchingCombo(a, b, c);
}

SlotSpinResult EvaluateSlotSpin(const SlotMachineUnit& theme, const int stops[3], int coins,
                                const SlotProgressiveOffer& jackpot) {
    int order[kSlotMaxLines];
    const int count = SlotLineOrder(theme, order);
    if (count == 0) return SlotSpinResult{};
    if (count == 1) return EvaluateOneLine(theme, stops, coins);
    return EvaluateLines(theme, stops, coins, order, count, jackpot);
}

void SetSlotMoveDirections(SlotMachineUnit& theme, const int stops[3]) {
    if (!theme.HasMovingSymbols()) return;
    for (int reel = 0; reel < kSlotReels; ++reel) {
        if (theme.GetDirectionToMove(RowSymbol(theme, stops, reel, 1)) == 1)
            theme.moveDirection[reel] = 1;
        else if (theme.GetDirectionToMove(RowSymbol(theme, stops, reel, 3)) == -1)
            theme.moveDirection[reel] = -1;
    }
}
