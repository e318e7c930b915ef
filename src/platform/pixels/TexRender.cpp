// The three row renderers and the alpha tables. Rows come from indexed
// (checked) TEX data, so run headers and data are trusted here; an unknown
// op still ends the row rather than being read through.

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/pixels/Blend.h"
#include "platform/pixels/Tex.h"

namespace {

// Four pixels moved as one 16-byte store (SSE2 on x86-64; plain code elsewhere).
typedef uint32_t Quad __attribute__((vector_size(16)));

// Copies the pixel's bytes in memory order, so storing the word again gives the same pixel; memcpy
// avoids an aliasing cast.
inline uint32_t Word(const TEX_PIXEL& p) {
    uint32_t w;
    std::memcpy(&w, &p, 4);
    return w;
}

// An alpha of -1 matches no clamped level, so the first request fills a table, and a last-filled
// slot of 1 sends that fill to slot 0.
AlphaTableState alphaTables = {{}, {-1, -1}, 1, -1};

// Expects alpha already clamped to 0..255. The pointer leads into the shared tables, so later
// fills for other levels can overwrite what it shows.
const int* CurrentAlphaTable(int alpha) {
    if (alphaTables.current < 0 || alphaTables.alphaOf[alphaTables.current] != alpha) SetupAlphaArray(alpha);
    return alphaTables.tables[alphaTables.current];
}

// Plain writes at normal size and uses the row's alpha just for the blend ops. Alpha applies the
// row's alpha to whatever it draws. Marker does too, but paints per-pixel-alpha and blend-op runs
// in fixed colours, so they stand out.
enum class Kind { Plain, Alpha, Marker };

constexpr TEX_PIXEL kMarkerAlpha{255, 248, 39, 242};
constexpr TEX_PIXEL kMarkerAdd{255, 247, 66, 40};
constexpr TEX_PIXEL kMarkerMultiply{255, 238, 243, 44};
constexpr TEX_PIXEL kMarkerOverlay{255, 138, 243, 44};
constexpr TEX_PIXEL kMarkerScreen{255, 45, 242, 242};
constexpr TEX_PIXEL kMarkerMultiplyAdd{255, 48, 43, 244};

// The length follows the op byte, low byte first: 0x2C, 0x01 is a run of 300 pixels.
inline int RowRunLength(const uint8_t* run) { return run[1] | (run[2] << 8); }
inline TEX_PIXEL Direct(const uint8_t* p) { return TEX_PIXEL{255, p[0], p[1], p[2]}; }

// Settings that stay the same for a whole row. The table is null for Plain rows, which must not
// read it.
struct Row {
    const TEX_PIXEL* colours;
    int alpha;
    int mag;
    const int* table;
};

// Alpha-blends one source pixel into mag destination pixels.
inline void MixInto(TEX_PIXEL* d, TEX_PIXEL s, int a, int mag) {
    if (mag == 1) {
        AlphaBlend(*d, s, a);
        return;
    }
    for (int m = 0; m < mag; ++m) AlphaBlend(d[m], s, a);
}

template <Kind K>
void CopyIndexed(TEX_PIXEL* d, const uint8_t* src, int n, const Row& r) {
    if constexpr (K == Kind::Plain) {
        // Eight indices per load, four pixels per store: the lookups are
        // what limits this loop.
        const TEX_PIXEL* c = r.colours;
        uint8_t* out = reinterpret_cast<uint8_t*>(d);
        int i = 0;
        // The shifts below take src[i] from the low byte of k, which holds on little-endian
        // machines; elsewhere the single-pixel loop does the whole run.
        if constexpr (std::endian::native == std::endian::little) {
            // The bound keeps both the load and the stores inside the run: with n = 19, two rounds
            // cover 16 pixels and the tail loop does 3.
            for (; i + 8 <= n; i += 8) {
                uint64_t k;
                std::memcpy(&k, src + i, 8);
                const Quad a = {Word(c[k & 255]), Word(c[(k >> 8) & 255]), Word(c[(k >> 16) & 255]),
                                Word(c[(k >> 24) & 255])};
                const Quad b = {Word(c[(k >> 32) & 255]), Word(c[(k >> 40) & 255]), Word(c[(k >> 48) & 255]),
                                Word(c[k >> 56])};
                std::memcpy(out + 4 * i, &a, 16);
                std::memcpy(out + 4 * i + 16, &b, 16);
            }
        }
        for (; i < n; ++i) d[i] = c[src[i]];
    } else {
        // Source pixel i starts at destination i * mag, so at magnification 3 pixel 2 fills places
        // 6 to 8.
        for (int i = 0; i < n; ++i) MixInto(d + i * r.mag, r.colours[src[i]], r.alpha, r.mag);
    }
}

template <Kind K>
void Solid(TEX_PIXEL* d, TEX_PIXEL s, int n, const Row& r) {
    if constexpr (K == Kind::Plain) {
        const uint32_t w = Word(s);
        const Quad q = {w, w, w, w};
        uint8_t* out = reinterpret_cast<uint8_t*>(d);
        int i = 0;
        for (; i + 4 <= n; i += 4) std::memcpy(out + 4 * i, &q, 16);
        for (; i < n; ++i) d[i] = s;
    } else {
        for (int i = 0; i < n; ++i) MixInto(d + i * r.mag, s, r.alpha, r.mag);
    }
}

template <Kind K>
void CopyDirect(TEX_PIXEL* d, const uint8_t* src, int n, const Row& r) {
    for (int i = 0; i < n; ++i, src += 3) {
        if constexpr (K == Kind::Plain)
            d[i] = Direct(src);
        else
            MixInto(d + i * r.mag, Direct(src), r.alpha, r.mag);
    }
}

// Per-pixel alpha runs: items of `stride` bytes, alpha in the last.
template <Kind K, bool Indexed>
void PixelAlpha(TEX_PIXEL* d, const uint8_t* src, int n, const Row& r) {
    constexpr int stride = Indexed ? 2 : 4;
    for (int i = 0; i < n; ++i, src += stride) {
        TEX_PIXEL s;
        if constexpr (K == Kind::Marker)
            s = kMarkerAlpha;
        else if constexpr (Indexed)
            s = r.colours[src[0]];
        else
            s = Direct(src);
        // Marker replaces the colour but keeps the pixel's own alpha, so the shape of the run
        // still shows.
        const int a = src[stride - 1];
        if constexpr (K == Kind::Plain)
            AlphaBlend(d[i], s, a);
        else
            MixInto(d + i * r.mag, s, r.table[a], r.mag);
    }
}

// The blend function is a template argument, so one loop serves the five blend ops without a call
// through a pointer variable. Unlike the other Plain paths, this one passes on the row's alpha.
template <Kind K, void (*Fn)(TEX_PIXEL&, TEX_PIXEL, int)>
void Blended(TEX_PIXEL* d, const uint8_t* src, int n, const Row& r, TEX_PIXEL marker) {
    if (r.mag == 1) {
        for (int i = 0; i < n; ++i) Fn(d[i], K == Kind::Marker ? marker : r.colours[src[i]], r.alpha);
        return;
    }
    for (int i = 0; i < n; ++i) {
        TEX_PIXEL s = K == Kind::Marker ? marker : r.colours[src[i]];
        for (int m = 0; m < r.mag; ++m) Fn(d[i * r.mag + m], s, r.alpha);
    }
}

// Draws n pixels of one run, starting skip pixels into it. The skip is scaled by the size of an
// item: 1 byte for an index, 2 with alpha, 3 for a direct colour, 4 with alpha. Solid runs hold a
// single item, so skip does not move their data pointer.
template <Kind K>
void DrawRun(int op, TEX_PIXEL* d, const uint8_t* data, int skip, int n, const Row& r) {
    switch (op) {
        case kOpPalette:
            CopyIndexed<K>(d, data + skip, n, r);
            break;
        case kOpPaletteSolid:
            Solid<K>(d, r.colours[data[0]], n, r);
            break;
        case kOpPaletteAlpha:
            PixelAlpha<K, true>(d, data + 2 * skip, n, r);
            break;
        case kOpOverlay:
            Blended<K, AdobeOverlay>(d, data + skip, n, r, kMarkerOverlay);
            break;
        case kOpScreen:
            Blended<K, AdobeScreen>(d, data + skip, n, r, kMarkerScreen);
            break;
        case kOpAdd:
            Blended<K, AdobeAdd>(d, data + skip, n, r, kMarkerAdd);
            break;
        case kOpMultiply:
            Blended<K, AdobeMultiply>(d, data + skip, n, r, kMarkerMultiply);
            break;
        case kOpMultiplyAdd:
            Blended<K, OverlayBlend>(d, data + skip, n, r, kMarkerMultiplyAdd);
            break;
        case kOpDirect:
            CopyDirect<K>(d, data + 3 * skip, n, r);
            break;
        case kOpDirectAlpha:
            PixelAlpha<K, false>(d, data + 4 * skip, n, r);
            break;
        case kOpDirectSolid:
            Solid<K>(d, Direct(data), n, r);
            break;
        default:  // transparent
            break;
    }
}

// Walks the runs of a row in two stages: whole runs left of skip are stepped over, then runs are
// drawn until count pixels are done or a run of length 0 ends the row.
template <Kind K>
void RenderRow(uint8_t* dst, const uint8_t* row, int skip, int count, const TEX_PIXEL* colours, int alpha,
               int magnification) {
    alpha = std::clamp(alpha, 0, 255);
    // Plain fixes the magnification at 1 because its copy loops write pixels side by side.
    Row r{colours, alpha, K == Kind::Plain ? 1 : std::max(magnification, 1), nullptr};
    if constexpr (K != Kind::Plain) r.table = CurrentAlphaTable(alpha);
    TEX_PIXEL* d = reinterpret_cast<TEX_PIXEL*>(dst);
    const uint8_t* run = row;
    int op = run[0];
    int length = RowRunLength(run);
    skip = std::max(skip, 0);
    // With skip 25 and runs of 10, 10 and 20, this drops two runs and leaves skip at 5 inside the
    // third.
    while (length != 0 && skip >= length) {
        // The op decides how many data bytes lie before the next header, so an unknown one leaves
        // no way to go on.
        if (!IsTexOp(op)) return;
        skip -= length;
        run += kTexRunHeaderSize + TexRunDataSize(op, length);
        op = run[0];
        length = RowRunLength(run);
    }
    while (count > 0 && length != 0) {
        if (!IsTexOp(op)) return;
        const int remaining = length - skip;
        const int n = count <= remaining ? count : remaining;
        const uint8_t* data = run + kTexRunHeaderSize;
        DrawRun<K>(op, d, data, skip, n, r);
        // Takes off the whole rest of the run, not n, so count drops to 0 or below once this run
        // reaches the end: 8 wanted from 12 leaves -4.
        count -= remaining;
        // Reading on past the last run wanted could leave the row.
        if (count <= 0) return;
        d += n * r.mag;
        // The skip applies to the first drawn run; later ones start at their beginning.
        skip = 0;
        run = data + TexRunDataSize(op, length);
        op = run[0];
        length = RowRunLength(run);
    }
}

}  // namespace

// Makes the table for alpha current, keeping two levels so that switching between a pair does not
// refill. A new level replaces the slot that was not filled last.
void SetupAlphaArray(int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    if (alphaTables.alphaOf[0] == alpha) {
        alphaTables.current = 0;
    } else if (alphaTables.alphaOf[1] == alpha) {
        alphaTables.current = 1;
    } else {
        int t = alphaTables.lastFilled ^ 1;
        // Integer division rounds down; at alpha 255 the table maps k to itself, and at 0 it is
        // all zeros.
        for (int k = 0; k < 256; ++k) alphaTables.tables[t][k] = k * alpha / 255;
        alphaTables.alphaOf[t] = alpha;
        alphaTables.lastFilled = t;
        alphaTables.current = t;
    }
}

const AlphaTableState& GetAlphaTableState() { return alphaTables; }

void ResetAlphaTablesForTests() { alphaTables = AlphaTableState{{}, {-1, -1}, 1, -1}; }

void TextureRenderRow(uint8_t* dst, const uint8_t* row, int skip, int count, const TEX_PIXEL* colours, int alpha,
                      int magnification) {
    RenderRow<Kind::Plain>(dst, row, skip, count, colours, alpha, magnification);
}

void TextureRenderRowWithAlpha(uint8_t* dst, const uint8_t* row, int skip, int count, const TEX_PIXEL* colours,
                               int alpha, int magnification) {
    RenderRow<Kind::Alpha>(dst, row, skip, count, colours, alpha, magnification);
}

void TextureRenderRowWithColoredAlpha(uint8_t* dst, const uint8_t* row, int skip, int count,
                                      const TEX_PIXEL* colours, int alpha, int magnification) {
    RenderRow<Kind::Marker>(dst, row, skip, count, colours, alpha, magnification);
}
