#pragma once
// The reel strips and stop weights of the reel slot themes: per reel the
// symbols of the even cells 0, 2, ..., 20 (the odd cells are blank) and the
// weight of each strip index 0..21 (its entries among the 64 of the stop
// mapping). Designed with SlotStripSearch against the return calculator.

#include <cstdint>

struct SlotStrips {
    int8_t symbols[3][11];
    uint8_t weights[3][22];
};

// The strips of a machine ID (1 to 29; 25 shares 23's, 29 shares 27's).
// Another ID gives machine 8's.
const SlotStrips& SlotThemeStrips(int machineId);
// The symbols a reel of a machine may carry, ending with -1.
const int8_t* SlotThemeSymbolSet(int machineId, int reel);
