#pragma once
// Choosing a palette of at most 256 colours for images that may hold more
// (median cut over a colour histogram) and mapping pixels to it, exactly or
// with Floyd-Steinberg error diffusion.
//
// Histogram: 131,072 counters, cell (red >> 2) * 2048 + (green >> 2) * 32 +
// (blue >> 3). The dither's inverse colour map cache has the same layout; a
// cell holds 0 (not filled yet) or 1 + a palette index.

#include <cstdint>

#include "platform/base/Geometry.h"

constexpr int kHistogramCells = 64 * 64 * 32;

inline int HistogramCell(int r, int g, int b) { return (r >> 2) * 2048 + (g >> 2) * 32 + (b >> 3); }

// Bounds in cell units, inclusive (red and green 0..63, blue 0..31).
struct box {
    int32_t c0min, c0max;
    int32_t c1min, c1max;
    int32_t c2min, c2max;
    int32_t volume;
    int32_t colorcount;
};

// Shrinks a box to its non-empty cells, then sets its volume and colour count.
void update_box_rgb(const uint32_t* histogram, box* b);
// Fills palette entries 0.. from the histogram, one per box; returns how
// many boxes were made (entries past them keep their values).
int select_colors_rgb(RGB* palette, const uint32_t* histogram);
// The axis a box is cut along: 0 red, 1 green, 2 blue.
int MedianCutAxis(const box& b);

// Each pixel maps to the entry of exactly its colour among the first count;
// alpha 0 gives index 0. A missing colour takes the last matched index and
// logs the assertion once per call.
void ConvertToExactPalette(const RGB* palette, int count, const RGBA* pixels, uint8_t* indices, uint8_t* alphas,
                           int width, int height);
// Error-diffused mapping; cache must be cleared by the caller before the
// first conversion against a palette.
void ConvertToPaletteWithDither(const RGB* palette, int count, uint32_t* cache, const RGBA* pixels,
                                uint8_t* indices, uint8_t* alphas, int width, int height);

// The error limit applied to accumulated errors (-255..255).
int DitherErrorLimit(int error);
// How an error is spread: ahead on this row, behind / below / ahead on the next.
struct DitherSpread {
    int ahead, behindBelow, below, aheadBelow;
};
DitherSpread SpreadDitherError(int error);
