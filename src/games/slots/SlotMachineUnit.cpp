/*
 * Lays a theme's compact tables out as full strips and stop mappings, then answers range-checked
 * lookups on them. The constructor fills strip_ and mapping_ once, while the table of matching
 * combinations is built on first use. That build goes through the virtual GetNumCombos and
 * GetCombo, so a theme with two combination tables must tell them apart through ComboTableKey.
 */
#include "games/slots/SlotMachineUnit.h"

#include "casino/money/CasinoSeam.h"
#include "games/slots/SlotComboMatch.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kIconX[kSlotReels] = {199, 278, 356};
// Symbols -1..11 on each of three reels.
constexpr int kSymbolSpan = 13;
constexpr int kClassicValuePlates[12] = {90207, 90208, 90056, 90052, 90053, 90211,
                                         90054, 90212, 90055, 3207301, 90125, 90209};

bool ValidReel(int reel) { return reel >= 0 && reel < kSlotReels; }
}  // namespace

SlotMachineUnit::SlotMachineUnit(const SlotThemeData& data) : data_(data) {
    for (int reel = 0; reel < kSlotReels; ++reel) {
        int entry = 0;
        for (int cell = 0; cell < kSlotStripCells; ++cell) {
            // Even cells take the 11 listed symbols in order and odd cells are blank, so cell 6
            // holds symbols[reel][3].
            strip_[reel][cell] = static_cast<int8_t>(cell % 2 ? kSlotBlank : data.symbols[reel][cell / 2]);
            // Each cell index is repeated as often as its weight: weights 2, 1, 3 give 0, 0, 1, 2,
            // 2, 2. An even pick among the 64 entries therefore follows the weights. The bound on
            // entry keeps a table with too large a sum from writing past the mapping.
            for (int w = 0; w < data.weights[reel][cell] && entry < kSlotMappingEntries; ++w)
                mapping_[reel][entry++] = static_cast<int8_t>(cell);
        }
        // A table short of 64 entries would leave the rest on cell 0.
        if (entry != kSlotMappingEntries) OSAssertNamed("weights sum to 64");
        while (entry < kSlotMappingEntries) mapping_[reel][entry++] = 0;
    }
}

int SlotMachineUnit::GetIconX(int reel) const { return ValidReel(reel) ? kIconX[reel] : 0; }

int SlotMachineUnit::GetLightStart(int credits) const {
    const SlotThemePictures& p = data_.pictures;
    if (p.lightStartCount <= 0) return 0;
    // Credits outside the list, 0 included, use the last entry: with three starts, 5 credits read
    // index 2.
    const int i = credits >= 1 && credits <= p.lightStartCount ? credits - 1 : p.lightStartCount - 1;
    return p.lightStart[i];
}

int SlotMachineUnit::GetMapping(int reel, int i) const {
    if (!ValidReel(reel) || i < 0 || i >= kSlotMappingEntries) return 0;
    return mapping_[reel][i];
}

int SlotMachineUnit::GetReelValue(int reel, int i) const {
    if (!ValidReel(reel) || i < 0 || i >= kSlotStripCells) return kSlotBlank;
    return strip_[reel][i];
}

int SlotMachineUnit::Weight(int reel, int cell) const {
    if (!ValidReel(reel) || cell < 0 || cell >= kSlotStripCells) return 0;
    return data_.weights[reel][cell];
}

int SlotMachineUnit::GetCoinPayout(int coins, int payIndex) const {
    if (payIndex < 0 || payIndex >= data_.numPayouts) return 0;
    // A one-row table serves any bet; otherwise 1 coin reads row 0. With 7 payouts, 2 coins and
    // pay index 3 read entry 1 * 7 + 3 = 10.
    const int row = data_.payRows == 1 ? 0 : coins - 1;
    if (row < 0 || row >= data_.payRows) return 0;
    return data_.payTable[row * data_.numPayouts + payIndex];
}

int SlotMachineUnit::GetWildMultiplier(int combo) const {
    // A multiplier of 1 leaves a win unchanged.
    if (combo < 0 || combo >= GetNumCombos()) return 1;
    return GetCombo(combo).multiplier;
}

SlotCombo SlotMachineUnit::GetCombo(int i) const {
    if (i < 0 || i >= data_.numCombos) return SlotCombo{};
    SlotCombo combo = data_.combos[i];
    // The overrides go into a copy, so themes can share one combination table and still differ in
    // display index and multiplier.
    if (data_.displayIndexes) combo.displayIndex = data_.displayIndexes[i];
    if (data_.multipliers) combo.multiplier = data_.multipliers[i];
    return combo;
}

int SlotMachineUnit::FirstMatchingCombo(int a, int b, int c) const {
    if (a < -1 || b < -1 || c < -1 || a >= kSymbolSpan - 1 || b >= kSymbolSpan - 1 || c >= kSymbolSpan - 1) return -1;
    const int key = ComboTableKey() ? 1 : 0;
    std::vector<int16_t>& cache = matchCache_[key];
    // Filled once per key and not rebuilt, so the combinations behind a key must stay the same
    // afterwards.
    if (cache.empty()) {
        cache.assign(kSymbolSpan * kSymbolSpan * kSymbolSpan, -1);
        const int count = GetNumCombos();
        for (int i = 0; i < static_cast<int>(cache.size()); ++i) {
            const int line[3] = {i / (kSymbolSpan * kSymbolSpan) - 1, i / kSymbolSpan % kSymbolSpan - 1,
                                 i % kSymbolSpan - 1};
            // The first match wins, which makes the order of the combination table its priority.
            for (int c2 = 0; c2 < count; ++c2) {
                if (SlotComboMatches(GetCombo(c2), line)) {
                    cache[i] = static_cast<int16_t>(c2);
                    break;
                }
            }
        }
    }
    // The symbols, each raised by 1, are the digits of a base-13 number, the reverse of the split
    // above. Symbols -1, 0, 2 give (0 * 13 + 1) * 13 + 3 = 16.
    return cache[((a + 1) * kSymbolSpan + b + 1) * kSymbolSpan + c + 1];
}

int ClassicSlotMachineUnit::GetSlotValueView() const {
    const int index = TheCasinoSeam().GetMachineValue();
    // An index outside 0..11 falls back to the first plate.
    return index >= 0 && index < 12 ? kClassicValuePlates[index] : kClassicValuePlates[0];
}
