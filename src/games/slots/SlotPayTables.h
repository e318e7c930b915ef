#pragma once
// Credits per line win of the reel slot themes: one row per coin count,
// one entry per pay index. Themes that share a table name the same one.

#include <cstdint>

#include "games/slots/SlotCombo.h"

extern const int32_t kSlotPayBugOut[3 * 7];  // 1 and 6
extern const int32_t kSlotPayShoes[3 * 7];   // 2 and 3
extern const int32_t kSlotPaySweet[3 * 8];   // 4 and 7
extern const int32_t kSlotPayMonster[5 * 9];  // 5 and 8
extern const int32_t kSlotPayProgressiveFruit[7];
extern const int32_t kSlotPaySapphire[5 * 9];
extern const int32_t kSlotPaySixShooter[3 * 9];
extern const int32_t kSlotPayColdCash[3 * 8];
extern const int32_t kSlotPayShootingStars[3 * 7];
extern const int32_t kSlotPayWildWheel[5 * 8];
extern const int32_t kSlotPayPinata[3 * 12];
extern const int32_t kSlotPaySugarDaddy[3 * 7];
extern const int32_t kSlotPayEmerald[3 * 7];
extern const int32_t kSlotPayEmerald3Line[3 * 7];  // 19 and 21
extern const int32_t kSlotPayEmerald5Line[5 * 7];
extern const int32_t kSlotPayRuby[3 * 7];
extern const int32_t kSlotPayRuby3Line[3 * 7];  // 23 and 25
extern const int32_t kSlotPayRuby5Line[5 * 7];
extern const int32_t kSlotPayMargarita[2 * 13];
extern const int32_t kSlotPayMargarita3Line[3 * 13];  // 27 and 29
extern const int32_t kSlotPayMargarita5Line[5 * 13];

// The amount a pay table prints for a combination with `coins` credits bet:
// the one the machine pays a line showing it from, in the table of that
// bet (Cold Cash plays one credit on its own combinations; a table of one
// row holds whatever the bet). 0 where that bet does not pay it.
int SlotPrintedPay(int machineId, const int32_t* pay, int numPayouts, int payRows, int coins, const SlotCombo& combo);
