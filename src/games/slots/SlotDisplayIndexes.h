#pragma once
// The pay-table rows the multi-line themes light for each combination (1000
// the top combination), and the five-line ruby river's multipliers. The
// machine and the pack generator both read them.

#include <cstdint>

extern const int32_t kDisplayFruit[7];
extern const int32_t kDisplayEmerald3[23];
extern const int32_t kDisplayEmerald5[23];
extern const int32_t kDisplayEmeraldProg[23];
extern const int32_t kDisplayRuby3[22];
extern const int32_t kDisplayRuby5[22];
extern const int32_t kDisplayMargarita[15];
extern const int32_t kMultipliersRuby5[22];
