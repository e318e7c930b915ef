#pragma once
// The winning combinations of the reel slot themes, one table per family
// of machines that share them.

#include "games/slots/SlotCombo.h"

extern const SlotCombo kSlotCombosFruit7[7];     // machines 1, 2, 3, 6 and 9
extern const SlotCombo kSlotCombosSweet8[8];     // 4, 7
extern const SlotCombo kSlotCombosMonster9[9];   // 5, 8
extern const SlotCombo kSlotCombosSapphire[23];  // 11
extern const SlotCombo kSlotCombosSixShooter[32];
extern const SlotCombo kSlotCombosColdCashOne[5];
extern const SlotCombo kSlotCombosColdCash[8];
extern const SlotCombo kSlotCombosShootingStars[19];
extern const SlotCombo kSlotCombosWildWheel[30];
extern const SlotCombo kSlotCombosPinata[59];
extern const SlotCombo kSlotCombosSugarDaddy[23];
extern const SlotCombo kSlotCombosEmerald[23];    // 18 to 21
extern const SlotCombo kSlotCombosRuby[22];       // 22 to 25
extern const SlotCombo kSlotCombosMargarita[15];  // 26 to 29
