#pragma once
// A reel slot theme: the pictures and geometry of one machine, its number
// of pay lines and largest bet, and its data tables (three 22-cell strips,
// three 64-entry stop mappings, the winning combinations and the pay
// table). Every theme is one of the classes of SlotThemes.h over static
// tables; the machine asks it everything through these operations.

#include <cstdint>
#include <vector>

#include "games/slots/SlotCombo.h"

constexpr int kSlotReels = 3;
constexpr int kSlotStripCells = 22;
constexpr int kSlotMappingEntries = 64;
constexpr int kSlotMaxLines = 5;

// The pictures and places a theme's display uses.
struct SlotThemePictures {
    int background, reelBackground, mask, blur, icons, jackpotLight, sideLight, light;
    int iconStartY, iconSpacing, blurStartY;
    int lightStart[5];  // by credits 1..5; a shorter list repeats its last value
    int lightStartCount;
};

// Everything of a theme that is table data. Strips are written as the
// symbols of the even cells (the odd cells are blank) and the mappings as
// the weight of each strip index; the 22-cell strips and 64-entry mappings
// are laid out from them.
struct SlotThemeData {
    int machineId;
    int lines;          // 1, 3 or 5
    int progressive;    // 0 none, 1 pays a pool
    int maxCredits;
    int numPayouts;     // width of a pay-table row
    const int8_t (*symbols)[11];   // [3][11]
    const uint8_t (*weights)[22];  // [3][22], each reel summing to 64
    const SlotCombo* combos;
    int numCombos;
    const int32_t* payTable;  // rows of numPayouts for 1..payRows coins
    int payRows;
    // Per combination: the display index and the multiplier used in place
    // of the combination table's (null: the table's own).
    const int32_t* displayIndexes;
    const int32_t* multipliers;
    SlotThemePictures pictures;
};

class SlotMachineUnit {
public:
    explicit SlotMachineUnit(const SlotThemeData& data);
    virtual ~SlotMachineUnit() = default;

    void Init() {}
    void Reset() { moveDirection[0] = moveDirection[1] = moveDirection[2] = 0; }

    // ---- Pictures and geometry -----------------------------------------------------
    virtual int GetBackgroundView() const { return data_.pictures.background; }
    virtual int GetReelBackgroundView() const { return data_.pictures.reelBackground; }
    virtual int GetMaskView() const { return data_.pictures.mask; }
    virtual int GetBlurView() const { return data_.pictures.blur; }
    virtual int GetIconView() const { return data_.pictures.icons; }
    virtual int GetIconX(int reel) const;
    virtual int GetIconStartY() const { return data_.pictures.iconStartY; }
    virtual int GetBlurStartY() const { return data_.pictures.blurStartY; }
    virtual int GetJackpotWinLightView() const { return data_.pictures.jackpotLight; }
    virtual int GetDistanceBetweenIcons() const { return data_.pictures.iconSpacing; }
    virtual int GetSideLightView() const { return data_.pictures.sideLight; }
    virtual int GetLightView() const { return data_.pictures.light; }
    virtual int GetLightStart(int credits) const;
    virtual int GetSlotValueView() const = 0;

    // ---- Game -------------------------------------------------------------------------
    virtual int GetType() const = 0;  // 0 classic, 1 large format
    virtual bool IsProgressive() const { return data_.progressive != 0; }
    virtual int GetNumLines() const { return data_.lines; }
    virtual int GetNumPayouts() const { return data_.numPayouts; }
    virtual int GetMaxCreditsCanBet() const { return data_.maxCredits; }
    virtual bool HasMovingSymbols() const { return false; }
    virtual int GetDirectionToMove(int symbol) const { return 0; }
    virtual int GetMapping(int reel, int i) const;
    virtual int GetReelValue(int reel, int i) const;
    virtual int GetCoinPayout(int coins, int payIndex) const;
    virtual int GetWildMultiplier(int combo) const;
    virtual int GetNumCombos() const { return data_.numCombos; }
    virtual SlotCombo GetCombo(int i) const;
    virtual int ConvertMovingSymbol(int symbol) const { return symbol; }

    int MachineId() const { return data_.machineId; }
    const SlotThemeData& Data() const { return data_; }
    // The weight (entries among 64) of a strip index.
    int Weight(int reel, int cell) const;

    // The first combination matching three line symbols (-1..11 each, after
    // moving symbols are resolved), or -1; cached per combination table.
    int FirstMatchingCombo(int a, int b, int c) const;

    int32_t coinsBet = 0;
    int32_t moveDirection[kSlotReels] = {0, 0, 0};

protected:
    // Which of the theme's combination tables is in use (themes with one: 0).
    virtual int ComboTableKey() const { return 0; }

private:
    SlotThemeData data_;
    int8_t strip_[kSlotReels][kSlotStripCells];
    int8_t mapping_[kSlotReels][kSlotMappingEntries];
    mutable std::vector<int16_t> matchCache_[2];
};

class ClassicSlotMachineUnit : public SlotMachineUnit {
public:
    using SlotMachineUnit::SlotMachineUnit;
    int GetType() const override { return 0; }
    int GetSlotValueView() const override;
};

class LargeFormatSlotMachineUnit : public SlotMachineUnit {
public:
    using SlotMachineUnit::SlotMachineUnit;
    int GetType() const override { return 1; }
    int GetSlotValueView() const override { return 3207103; }
};
