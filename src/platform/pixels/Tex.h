#pragma once
// TEX sprite data: a 256-colour palette and loops of cels, each cel rows of
// run-length-coded pixels whose runs carry their own blend op. The data is
// indexed in place (never copied) after it has been checked end to end, so
// the renderers and queries below can trust every row they are given.
//
// Layout (16-bit numbers little-endian): "tex ", version "1001", 768 palette
// bytes, loop count; per loop a cel count; per cel width, height, 0, 0, x,
// y, then height rows of {byte count N, N bytes of runs}. A run is {op,
// 16-bit length, data sized by op}.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/base/Geometry.h"

enum TexOp : uint8_t {
    kOpTransparent = 1,
    kOpPalette = 2,
    kOpPaletteAlpha = 4,
    kOpPaletteSolid = 8,
    kOpOverlay = 14,
    kOpScreen = 15,
    kOpAdd = 16,
    kOpMultiply = 32,
    kOpMultiplyAdd = 64,
    kOpDirect = 130,
    kOpDirectAlpha = 132,
    kOpDirectSolid = 136,
};

constexpr size_t kTexPaletteOffset = 8;
constexpr size_t kTexLoopsOffset = 776;
constexpr size_t kTexHeaderSize = 778;
constexpr size_t kTexRunHeaderSize = 3;

namespace tex_detail {
// Per op byte: 0 not an op, else 1 + the bytes of data per pixel. A table,
// inline, because the renderers look it up for every run they pass over.
struct OpTable {
    uint8_t entry[256] = {};
    constexpr OpTable() {
        entry[kOpTransparent] = 1;
        for (TexOp op : {kOpPalette, kOpPaletteSolid, kOpOverlay, kOpScreen, kOpAdd, kOpMultiply, kOpMultiplyAdd})
            entry[op] = 2;
        entry[kOpPaletteAlpha] = 3;
        entry[kOpDirect] = entry[kOpDirectSolid] = 4;
        entry[kOpDirectAlpha] = 5;
    }
};
inline constexpr OpTable kOps{};
}  // namespace tex_detail

inline bool IsTexOp(int op) { return op >= 0 && op < 256 && tex_detail::kOps.entry[op] != 0; }
// Bytes of data per pixel of a per-pixel run (the single value of a solid run).
inline size_t TexItemSize(int op) { return IsTexOp(op) ? tex_detail::kOps.entry[op] - 1u : 0; }
// Bytes of run data for a run of `length` pixels (0 for unknown ops).
inline size_t TexRunDataSize(int op, int length) {
    if (op == kOpPaletteSolid || op == kOpDirectSolid) return TexItemSize(op);
    return TexItemSize(op) * static_cast<size_t>(length);
}

struct CEL {
    int16_t width = 0;
    int16_t height = 0;
    int16_t reserved0 = 0;
    int16_t reserved1 = 0;
    int16_t x = 0;
    int16_t y = 0;
    std::vector<const uint8_t*> rows;  // each at the row's first run
};

struct LOOP {
    int16_t celCount = 0;
    std::vector<CEL> cels;
};

// True when data starts with "tex ".
bool IsTexData(const uint8_t* data, size_t size);

// Checks the whole of data and indexes it: every header, row byte count and
// run lies inside the data, each row's runs take exactly its byte count and
// cover its width (or stop at a zero-length run), and every op is known. On
// any fault logs one line naming `what` and returns false with loops empty
// and palette null. palette points at the 768 palette bytes (red, green,
// blue per entry) inside data.
bool TextureUnFlatten(const uint8_t* data, size_t size, std::vector<LOOP>* loops, const uint8_t** palette,
                      const char* what = "TEX data");

// Row renderers. dst is the first destination pixel, row the row's first
// run; skip source pixels are passed over and count drawn, each covering
// magnification destination pixels (TextureRenderRow: always 1). The
// caller keeps skip + count within the cel's width.
void TextureRenderRow(uint8_t* dst, const uint8_t* row, int skip, int count, const TEX_PIXEL* colours, int alpha,
                      int magnification);
void TextureRenderRowWithAlpha(uint8_t* dst, const uint8_t* row, int skip, int count, const TEX_PIXEL* colours,
                               int alpha, int magnification);
// As the alpha renderer, with marker colours in place of blended runs' own.
void TextureRenderRowWithColoredAlpha(uint8_t* dst, const uint8_t* row, int skip, int count,
                                      const TEX_PIXEL* colours, int alpha, int magnification);

// Two cached tables of (k * alpha) / 255; the two most recent alphas keep
// theirs.
void SetupAlphaArray(int alpha);
struct AlphaTableState {
    int tables[2][256];
    int alphaOf[2];
    int lastFilled;
    int current;
};
const AlphaTableState& GetAlphaTableState();
void ResetAlphaTablesForTests();

// Index, alpha and op at (x, y) of a cel; op 1 and index 0 outside it and
// for an unknown loop or cel.
void TextureGetPixel(int loop, int cel, const std::vector<LOOP>& loops, int x, int y, unsigned char& index,
                     unsigned char& alpha, unsigned char& op);
// Solid for clicking: opaque palette pixels, and alpha pixels at or above
// the threshold.
bool TextureIsPointOpaque(int loop, int cel, const std::vector<LOOP>& loops, int x, int y,
                          unsigned char threshold);

// True when a 4-byte pixel's alpha lies strictly between 0 and 255.
bool IsAlpha(const uint8_t* pixel, int bytesPerPixel);
// Decodes a whole row of `width` pixels: transparent ones {0,0,0,0}, alpha
// runs with their own alpha, everything else alpha 255.
void TextureExtractRowWithAlpha(RGBA* out, const uint8_t* row, int width, const TEX_PIXEL* colours);

// Nearest palette index among colours within +-100 on every channel (first
// wins a tie, exact match ends the search); 0 when none is that near.
int PaletteFindNearest(const RGB* palette, int r, int g, int b);
// A 32 x 32 x 32 table by the top five bits of each channel.
void InitInverseColorTable(const RGB* palette);
int InverseColorLookup(int r, int g, int b);

// Rewrites, in every file matching "<folder>*.tex", each run of op `from`
// into op `to` and writes the file back atomically. Both ops must have the
// same data layout. Returns the number of files rewritten.
int MapTextureFlags(const char* folder, int from, int to);

void BitmapCopyPixels(uint8_t* dst, const uint8_t* src, int width, int height);

// Reads or writes n items, 16- and 32-bit ones little-endian; the count
// actually transferred is returned.
size_t FileReadBytes(FILE* f, uint8_t* out, size_t n);
size_t FileWriteBytes(FILE* f, const uint8_t* in, size_t n);
size_t FileReadWords(FILE* f, uint16_t* out, size_t n);
size_t FileWriteWords(FILE* f, const uint16_t* in, size_t n);
size_t FileReadDWords(FILE* f, uint32_t* out, size_t n);
size_t FileWriteDWords(FILE* f, const uint32_t* in, size_t n);
