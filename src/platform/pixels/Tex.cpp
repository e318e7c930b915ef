/*
 * Checks TEX data and indexes it, reads pixels out of its run-length coded rows, matches colours
 * to a palette, and offers small file helpers. TextureUnFlatten is the gate: it verifies every run
 * once, and the row readers then walk the runs without bounds checks of their own. The index
 * points into the caller's buffer, which must outlive it. InitInverseColorTable fills a table
 * shared by the whole program, which InverseColorLookup reads, so it has to run first.
 */
#include "platform/pixels/Tex.h"

#include <glob.h>

#include <cstring>
#include <string>

#include "platform/base/AtomicFile.h"
#include "platform/base/ByteReader.h"
#include "platform/base/DebugLog.h"

// Tests the four-byte magic only; null or short data simply gives false.
bool IsTexData(const uint8_t* data, size_t size) { return data && size >= 4 && std::memcmp(data, "tex ", 4) == 0; }

namespace {

// Null when the row is sound, else why not.
const char* CheckRow(const uint8_t* row, size_t bytes, int width) {
    // A run is an op byte, a 16-bit length with the low byte first, and data whose size depends on
    // both. A row is sound if its runs cover the width exactly, or if it stops early with a run of
    // length 0 as its last bytes. For width 10, runs of 4 and 6 pass, runs of 4 and 7 fail, and a
    // run of 4 followed by an end run passes.
    size_t pos = 0;
    int covered = 0;
    while (pos < bytes) {
        if (bytes - pos < kTexRunHeaderSize) return "run header cut short";
        int op = row[pos];
        int length = row[pos + 1] | (row[pos + 2] << 8);
        if (!IsTexOp(op)) return "unknown run op";
        pos += kTexRunHeaderSize;
        size_t data = TexRunDataSize(op, length);
        // Compares with what is left instead of adding to pos, so the test cannot overflow.
        if (data > bytes - pos) return "run data past the row's end";
        pos += data;
        if (length == 0) return pos == bytes ? nullptr : "bytes after the row's end run";
        covered += length;
        if (covered > width) return "runs wider than the cel";
    }
    return covered == width ? nullptr : "runs do not cover the row";
}

}  // namespace

// On failure the outputs are an empty list and a null palette, and the reason is logged with its
// position. On success both the rows and the palette point into data; nothing is copied.
bool TextureUnFlatten(const uint8_t* data, size_t size, std::vector<LOOP>* loops, const uint8_t** palette,
                      const char* what) {
    loops->clear();
    *palette = nullptr;
    // Declared outside the loops so that refuse can report how far parsing got; -1 means that
    // level was not reached.
    int loop = -1, cel = -1, rowIndex = -1;
    auto refuse = [&](const char* why) {
        DebugString("%s refused: %s (loop %d, cel %d, row %d)\n", what ? what : "TEX data", why, loop, cel,
                    rowIndex);
        loops->clear();
        return false;
    };
    if (!IsTexData(data, size)) return refuse("no TEX magic");
    ByteReader in(data, size, ByteOrder::Little);
    in.Seek(kTexLoopsOffset);
    const unsigned loopCount = in.U16();
    if (!in.ok()) return refuse("header cut short");
    if (loopCount > 32767) return refuse("too many loops");
    // Each loop needs at least the two bytes of its cel count, so a count the data cannot hold is
    // refused before memory is allocated for it. The cel and row counts below get the same test,
    // with 12 bytes per cel header and 2 per row length.
    if (loopCount * 2u > in.Remaining()) return refuse("loops past the end");

    std::vector<LOOP> result(loopCount);
    for (loop = 0; loop < static_cast<int>(loopCount); ++loop) {
        cel = -1;
        rowIndex = -1;
        const unsigned celCount = in.U16();
        if (!in.ok()) return refuse("cel count past the end");
        if (celCount > 32767) return refuse("too many cels");
        if (celCount * 12u > in.Remaining()) return refuse("cels past the end");
        LOOP& l = result[loop];
        // The limit of 32767 above keeps this conversion from turning negative.
        l.celCount = static_cast<int16_t>(celCount);
        l.cels.resize(celCount);
        for (cel = 0; cel < static_cast<int>(celCount); ++cel) {
            rowIndex = -1;
            CEL& c = l.cels[cel];
            c.width = in.I16();
            c.height = in.I16();
            c.reserved0 = in.I16();
            c.reserved1 = in.I16();
            c.x = in.I16();
            c.y = in.I16();
            if (!in.ok()) return refuse("cel header past the end");
            if (c.width < 0 || c.height < 0) return refuse("negative cel size");
            if (c.height * 2u > in.Remaining()) return refuse("rows past the end");
            c.rows.reserve(c.height);
            for (rowIndex = 0; rowIndex < c.height; ++rowIndex) {
                const uint16_t bytes = in.U16();
                // The view moves past the row by its stored byte count, so the next row is found
                // without decoding this one.
                const uint8_t* row = in.View(bytes);
                if (!row) return refuse("row past the end");
                if (const char* why = CheckRow(row, bytes, c.width)) return refuse(why);
                c.rows.push_back(row);
            }
        }
    }
    *loops = std::move(result);
    *palette = data + kTexPaletteOffset;
    return true;
}

namespace {

const CEL* FindCel(const std::vector<LOOP>& loops, int loop, int cel) {
    if (loop < 0 || loop >= static_cast<int>(loops.size())) return nullptr;
    const LOOP& l = loops[loop];
    if (cel < 0 || cel >= static_cast<int>(l.cels.size())) return nullptr;
    return &l.cels[cel];
}

// Joins the two length bytes, low byte first: 44 and 1 give 300.
int RunLength(const uint8_t* run) { return run[1] | (run[2] << 8); }

}  // namespace

// Walks the row from its left end, since runs vary in size. The outputs are set first, so every
// early return reports a transparent pixel. Runs that hold direct colours report their op but
// leave index and alpha at 0.
void TextureGetPixel(int loop, int cel, const std::vector<LOOP>& loops, int x, int y, unsigned char& index,
                     unsigned char& alpha, unsigned char& op) {
    index = 0;
    alpha = 0;
    op = kOpTransparent;
    const CEL* c = FindCel(loops, loop, cel);
    if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height) return;
    const uint8_t* run = c->rows[y];
    int start = 0;
    int length = RunLength(run);
    // start is the first pixel of the current run. With runs of 4 and 6 and x = 7, the first is
    // skipped, start becomes 4, and the pixel is number 3 of the second run. An end run stops the
    // walk; the pixels after it are transparent.
    while (length != 0 && x >= start + length) {
        start += length;
        run += kTexRunHeaderSize + TexRunDataSize(run[0], length);
        length = RunLength(run);
    }
    if (length == 0) return;
    const int runOp = run[0];
    const uint8_t* data = run + kTexRunHeaderSize;
    const int at = x - start;
    op = static_cast<unsigned char>(runOp);
    switch (runOp) {
        case kOpPalette:
        case kOpOverlay:
        case kOpScreen:
        case kOpAdd:
        case kOpMultiply:
        case kOpMultiplyAdd:
            index = data[at];
            break;
        case kOpPaletteAlpha:
            // These runs store pairs, index then alpha, so pixel 3 sits at bytes 6 and 7.
            index = data[2 * at];
            alpha = data[2 * at + 1];
            break;
        case kOpPaletteSolid:
            index = data[0];
            break;
        default:
            break;
    }
}

bool TextureIsPointOpaque(int loop, int cel, const std::vector<LOOP>& loops, int x, int y,
                          unsigned char threshold) {
    unsigned char index, alpha, op;
    TextureGetPixel(loop, cel, loops, x, y, index, alpha, op);
    // The threshold is inclusive and matters only for runs with alpha per pixel. Blend and
    // direct-colour runs never count as opaque here.
    return op == kOpPalette || op == kOpPaletteSolid || (op == kOpPaletteAlpha && alpha >= threshold);
}

// True only for partial alpha, 1 to 254; fully transparent and fully opaque pixels both give
// false.
bool IsAlpha(const uint8_t* pixel, int bytesPerPixel) {
    return pixel && bytesPerPixel == 4 && pixel[3] != 0 && pixel[3] != 255;
}

// Writes exactly width pixels. The row must have passed TextureUnFlatten, and colours needs 256
// entries because any byte can be an index.
void TextureExtractRowWithAlpha(RGBA* out, const uint8_t* row, int width, const TEX_PIXEL* colours) {
    int x = 0;
    const uint8_t* run = row;
    while (x < width) {
        const int op = run[0];
        const int length = RunLength(run);
        if (length == 0 || !IsTexOp(op)) break;
        const uint8_t* data = run + kTexRunHeaderSize;
        // Crops the last run when the caller asks for fewer pixels than the row holds.
        const int n = std::min(length, width - x);
        for (int i = 0; i < n; ++i) {
            RGBA& p = out[x + i];
            switch (op) {
                case kOpTransparent:
                    p = RGBA{};
                    break;
                case kOpPaletteAlpha:
                    p = TEX_PIXELtoRGBA(colours[data[2 * i]]);
                    p.alpha = data[2 * i + 1];
                    break;
                case kOpPaletteSolid:
                    p = TEX_PIXELtoRGBA(colours[data[0]]);
                    p.alpha = 255;
                    break;
                case kOpDirect:
                    p = RGBA{data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
                    break;
                case kOpDirectAlpha:
                    p = RGBA{data[4 * i], data[4 * i + 1], data[4 * i + 2], data[4 * i + 3]};
                    break;
                case kOpDirectSolid:
                    p = RGBA{data[0], data[1], data[2], 255};
                    break;
                default:  // palette and blend runs
                    p = TEX_PIXELtoRGBA(colours[data[i]]);
                    p.alpha = 255;
                    break;
            }
        }
        x += n;
        // Advances by the run's full length, not the cropped n, because the data size follows the
        // stored length.
        run = data + TexRunDataSize(op, length);
    }
    // Pixels after an end run or an unknown op become transparent, so out holds no stale values.
    for (; x < width; ++x) out[x] = RGBA{};
}

// Reads all 256 entries. The distance is the sum of squared channel differences, and the lowest
// index wins a tie.
int PaletteFindNearest(const RGB* palette, int r, int g, int b) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        int dr = palette[i].red - r, dg = palette[i].green - g, db = palette[i].blue - b;
        // Entries more than 100 away in any channel are not considered. If that rules out every
        // entry, the result is index 0.
        if (dr < -100 || dr > 100 || dg < -100 || dg > 100 || db < -100 || db > 100) continue;
        int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

namespace {
uint8_t inverseColourTable[32 * 32 * 32];
}

// Each cell gets the match for its lowest corner, with channel values 0, 8, up to 248. A later
// call replaces the table for every user of InverseColorLookup.
void InitInverseColorTable(const RGB* palette) {
    for (int r = 0; r < 32; ++r)
        for (int g = 0; g < 32; ++g)
            for (int b = 0; b < 32; ++b)
                inverseColourTable[(r << 10) | (g << 5) | b] =
                    static_cast<uint8_t>(PaletteFindNearest(palette, r * 8, g * 8, b * 8));
}

int InverseColorLookup(int r, int g, int b) {
    // Keeps the top five bits of each channel: (200, 100, 50) becomes 25, 12, 6 and so cell 25990.
    // The masks keep the cell inside the table even for values outside 0..255, which wrap around.
    return inverseColourTable[((r >> 3 & 31) << 10) | ((g >> 3 & 31) << 5) | (b >> 3 & 31)];
}

// Changes op bytes in place, so both ops must use the same data layout. Returns how many files
// were rewritten; files that cannot be opened or parsed are skipped.
int MapTextureFlags(const char* folder, int from, int to) {
    // Two lengths are compared because one is not enough: a run with a single index for all pixels
    // and a run with one index per pixel match at length 1 but differ at length 2.
    if (!folder || !IsTexOp(from) || !IsTexOp(to) || TexRunDataSize(from, 1) != TexRunDataSize(to, 1) ||
        TexRunDataSize(from, 2) != TexRunDataSize(to, 2)) {
        DebugString("MapTextureFlags: ops %d and %d do not share a layout\n", from, to);
        return 0;
    }
    std::string pattern = std::string(folder) + "*.tex";
    glob_t found{};
    if (glob(pattern.c_str(), 0, nullptr, &found) != 0) {
        globfree(&found);
        return 0;
    }
    int rewritten = 0;
    for (size_t i = 0; i < found.gl_pathc; ++i) {
        const char* path = found.gl_pathv[i];
        DebugString("%s\n", path);
        FILE* f = fopen(path, "rb");
        if (!f) continue;
        std::vector<uint8_t> bytes;
        uint8_t chunk[65536];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
        fclose(f);
        std::vector<LOOP> loops;
        const uint8_t* palette;
        // Also guarantees that the run walk below stays inside bytes.
        if (!TextureUnFlatten(bytes.data(), bytes.size(), &loops, &palette, path)) continue;
        bool changed = false;
        for (const LOOP& l : loops)
            for (const CEL& c : l.cels)
                for (const uint8_t* row : c.rows) {
                    // Rows are read-only pointers into bytes; the offset gives write access to the
                    // same place.
                    size_t pos = static_cast<size_t>(row - bytes.data());
                    for (int x = 0; x < c.width;) {
                        int length = bytes[pos + 1] | (bytes[pos + 2] << 8);
                        if (length == 0) break;
                        int op = bytes[pos];
                        if (op == from) {
                            bytes[pos] = static_cast<uint8_t>(to);
                            changed = true;
                        }
                        pos += kTexRunHeaderSize + TexRunDataSize(op, length);
                        x += length;
                    }
                }
        // Files without a matching run are left untouched, and a failed write is not counted.
        if (changed && WriteFileAtomically(path, bytes.data(), bytes.size())) ++rewritten;
    }
    globfree(&found);
    return rewritten;
}

// For one byte per pixel and rows without padding. The cast comes before the multiplication so
// that large sizes do not overflow int.
void BitmapCopyPixels(uint8_t* dst, const uint8_t* src, int width, int height) {
    if (width > 0 && height > 0) std::memcpy(dst, src, static_cast<size_t>(width) * height);
}

size_t FileReadBytes(FILE* f, uint8_t* out, size_t n) { return fread(out, 1, n, f); }
size_t FileWriteBytes(FILE* f, const uint8_t* in, size_t n) { return fwrite(in, 1, n, f); }

// Words are stored low byte first whatever the host's byte order: bytes 0x34, 0x12 give 0x1234.
// The result counts whole words; a single byte left at the end is consumed but not returned.
size_t FileReadWords(FILE* f, uint16_t* out, size_t n) {
    size_t i = 0;
    for (uint8_t b[2]; i < n && fread(b, 1, 2, f) == 2; ++i) out[i] = static_cast<uint16_t>(b[0] | b[1] << 8);
    return i;
}

size_t FileWriteWords(FILE* f, const uint16_t* in, size_t n) {
    size_t i = 0;
    for (; i < n; ++i) {
        uint8_t b[2] = {static_cast<uint8_t>(in[i]), static_cast<uint8_t>(in[i] >> 8)};
        // Stops at the first failed write, so the result counts only words written in full.
        if (fwrite(b, 1, 2, f) != 2) break;
    }
    return i;
}

size_t FileReadDWords(FILE* f, uint32_t* out, size_t n) {
    size_t i = 0;
    // Each byte is widened to unsigned before shifting, since a top byte of 128 or more shifted by
    // 24 would not fit a signed int.
    for (uint8_t b[4]; i < n && fread(b, 1, 4, f) == 4; ++i)
        out[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return i;
}

size_t FileWriteDWords(FILE* f, const uint32_t* in, size_t n) {
    size_t i = 0;
    for (; i < n; ++i) {
        // The mirror of FileReadDWords: 0x12345678 goes out as 0x78, 0x56, 0x34, 0x12.
        uint8_t b[4] = {static_cast<uint8_t>(in[i]), static_cast<uint8_t>(in[i] >> 8),
                        static_cast<uint8_t>(in[i] >> 16), static_cast<uint8_t>(in[i] >> 24)};
        if (fwrite(b, 1, 4, f) != 4) break;
    }
    return i;
}
