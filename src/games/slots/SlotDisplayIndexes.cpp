#include "games/slots/SlotDisplayIndexes.h"

const int32_t kDisplayFruit[7] = {0, 1, 2, 3, 4, 5, 6};
const int32_t kDisplayEmerald3[23] = {1000, 0, 1, 2, 4, 3, 5, 3, 0, 1, 2, 4, 3, 5, 5, 5, 6, 0, 1, 2, 4, 6, 7};
const int32_t kDisplayEmerald5[23] = {1000, 0, 1, 2, 3, 4, 5, 4, 0, 1, 2, 3, 4, 5, 5, 5, 7, 0, 1, 2, 3, 7, 8};
const int32_t kDisplayEmeraldProg[23] = {1000, 0, 1, 2, 3, 4, 5, 4, 0, 1, 2, 3, 4, 5, 5, 5, 6, 0, 1, 2, 3, 6, 7};
const int32_t kDisplayRuby3[22] = {1000, 0, 1, 2, 4, 3, 5, 0, 1, 2, 4, 3, 0, 1, 2, 4, 5, 6, 6, 7, 7, 8};
const int32_t kDisplayRuby5[22] = {1000, 0, 1, 2, 3, 3, 4, 0, 1, 2, 3, 3, 0, 1, 2, 3, 4, 4, 4, 4, 4, 5};
const int32_t kDisplayMargarita[15] = {1000, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 11};
// The five-line ruby river pays its wild rows at x9 and x3.
const int32_t kMultipliersRuby5[22] = {1, 1, 1, 1, 1, 1, 1, 9, 9, 9, 9, 9, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1};
