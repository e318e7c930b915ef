#pragma once
// The 28 reel slot themes (machine IDs 1 to 9 and 11 to 29) and the factory
// the room and the tools build them with.

#include <memory>

#include "games/slots/SlotMachineUnit.h"
#include "games/slots/SlotThemeStrips.h"

// The table data of a machine ID, on the given strips (null: its own).
SlotThemeData SlotThemeDataFor(int machineId, const SlotStrips* strips = nullptr);

#define SLOT_THEME(Name, Family, id)                                                                 \
    class Name : public Family {                                                                     \
    public:                                                                                          \
        explicit Name(const SlotStrips* strips = nullptr) : Family(SlotThemeDataFor(id, strips)) {} \
    };

SLOT_THEME(SlotMachineBugOut, ClassicSlotMachineUnit, 1)
SLOT_THEME(SlotMachineShoes, ClassicSlotMachineUnit, 2)
SLOT_THEME(SlotMachineCoverTheSpread, ClassicSlotMachineUnit, 3)
SLOT_THEME(SlotMachineSweetSuccess, ClassicSlotMachineUnit, 4)
SLOT_THEME(SlotMachineMonster, ClassicSlotMachineUnit, 5)
SLOT_THEME(SlotMachineFunnyMoney, ClassicSlotMachineUnit, 6)
SLOT_THEME(SlotMachineFlyingHigh, ClassicSlotMachineUnit, 7)
SLOT_THEME(SlotMachineAlienInvasion, ClassicSlotMachineUnit, 8)
SLOT_THEME(SlotMachineProgressiveFruit, ClassicSlotMachineUnit, 9)
SLOT_THEME(SlotMachineSixShooter, LargeFormatSlotMachineUnit, 12)
SLOT_THEME(SlotMachineShootingStars, LargeFormatSlotMachineUnit, 14)
SLOT_THEME(SlotMachinePinataPayout, LargeFormatSlotMachineUnit, 16)
SLOT_THEME(SlotMachineEmeraldOasis, LargeFormatSlotMachineUnit, 18)
SLOT_THEME(SlotMachineEmeraldOasis_3Line, LargeFormatSlotMachineUnit, 19)
SLOT_THEME(SlotMachineEmeraldOasis_5Line, LargeFormatSlotMachineUnit, 20)
SLOT_THEME(SlotMachineEmeraldOasis_Prog, LargeFormatSlotMachineUnit, 21)
SLOT_THEME(SlotMachineRubyRiver, LargeFormatSlotMachineUnit, 22)
SLOT_THEME(SlotMachineRubyRiver_3Line, LargeFormatSlotMachineUnit, 23)
SLOT_THEME(SlotMachineRubyRiver_5Line, LargeFormatSlotMachineUnit, 24)
SLOT_THEME(SlotMachineRubyRiver_Prog, LargeFormatSlotMachineUnit, 25)
SLOT_THEME(SlotMachineMargaritaMadness, LargeFormatSlotMachineUnit, 26)
SLOT_THEME(SlotMachineMargaritaMadness_3Line, LargeFormatSlotMachineUnit, 27)
SLOT_THEME(SlotMachineMargaritaMadness_5Line, LargeFormatSlotMachineUnit, 28)
SLOT_THEME(SlotMachineMargaritaMadness_Prog, LargeFormatSlotMachineUnit, 29)
#undef SLOT_THEME

// Symbols 6 to 8 slide down onto the centre line, 9 to 11 up; each stands
// for one of 2, 3 and 4.
class SlotMachineSapphireSea : public LargeFormatSlotMachineUnit {
public:
    explicit SlotMachineSapphireSea(const SlotStrips* strips = nullptr)
        : LargeFormatSlotMachineUnit(SlotThemeDataFor(11, strips)) {}
    bool HasMovingSymbols() const override { return true; }
    int GetDirectionToMove(int symbol) const override;
    int ConvertMovingSymbol(int symbol) const override;
};

// One credit plays a table of its own.
class SlotMachineColdCash : public LargeFormatSlotMachineUnit {
public:
    explicit SlotMachineColdCash(const SlotStrips* strips = nullptr)
        : LargeFormatSlotMachineUnit(SlotThemeDataFor(13, strips)) {}
    int GetNumPayouts() const override { return coinsBet == 1 ? 5 : 8; }
    int GetNumCombos() const override { return coinsBet == 1 ? 5 : 8; }
    SlotCombo GetCombo(int i) const override;

protected:
    int ComboTableKey() const override { return coinsBet == 1 ? 1 : 0; }
};

// Symbol 3 slides up onto the centre line.
class SlotMachineWildWheel : public LargeFormatSlotMachineUnit {
public:
    explicit SlotMachineWildWheel(const SlotStrips* strips = nullptr)
        : LargeFormatSlotMachineUnit(SlotThemeDataFor(15, strips)) {}
    bool HasMovingSymbols() const override { return true; }
    int GetDirectionToMove(int symbol) const override { return symbol == 3 ? -1 : 0; }
};

// Symbols 6 to 8 slide up onto the centre line, 9 to 11 down; each stands
// for one of 4, 3 and 2.
class SlotMachineSugarDaddy : public LargeFormatSlotMachineUnit {
public:
    explicit SlotMachineSugarDaddy(const SlotStrips* strips = nullptr)
        : LargeFormatSlotMachineUnit(SlotThemeDataFor(17, strips)) {}
    bool HasMovingSymbols() const override { return true; }
    int GetDirectionToMove(int symbol) const override;
    int ConvertMovingSymbol(int symbol) const override;
};

// The theme of a machine ID; 10 and IDs outside 1..29 get machine 8's.
std::unique_ptr<SlotMachineUnit> MakeSlotTheme(int machineId, const SlotStrips* strips = nullptr);
// Machine IDs that have a theme, in order.
constexpr int kSlotMachineIds[28] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
