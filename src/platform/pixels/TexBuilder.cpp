/*
 * Turns RGBA images into palette indices or direct colours, packs each row into runs, and
 * serialises the loops of cels as TEX data. Two routes fill the last loop: AddCel encodes at once
 * with the palette of that moment, while AddFrame queues pixels until CompressFrames derives a
 * palette and encodes them together. Palette-mode cels hold indices, not colours, so the palette
 * must be settled before they are added. One buffer, histogram_, serves as colour counts and later
 * as the dithering cache, so counting and SetPaletteFromStored must be finished before a dithered
 * cel is encoded.
 */
#include "platform/pixels/TexBuilder.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/Palette.h"
#include "platform/pixels/Tex.h"

bool IsTexBlendMode(int mode) {
    return mode == kOpOverlay || mode == kOpScreen || mode == kOpAdd || mode == kOpMultiply ||
           mode == kOpMultiplyAdd;
}

// 128 passes although it is not a TexOp: the row encoder never writes a direct mode's own number,
// but picks 130, 132 or 136 for each run from its pixels.
bool IsTexDirectMode(int mode) { return mode == 128 || mode == 130 || mode == 132 || mode == 136; }

namespace {

// Direct pixels are 4 bytes apart but only red, green and blue are compared; callers test alpha
// separately.
bool SameValue(const uint8_t* pixels, int i, int j, bool direct) {
    if (!direct) return pixels[i] == pixels[j];
    return std::memcmp(pixels + 4 * i, pixels + 4 * j, 3) == 0;
}

// Appends a run, split into pieces when longer than a 16-bit length holds.
void EmitRun(std::vector<uint8_t>& out, int op, const uint8_t* pixels, const uint8_t* alphas, int start, int length,
             bool direct) {
    while (length > 0) {
        // A run of 70000 pixels goes out as 65535 + 4465, each piece with its own 3-byte header.
        const int n = std::min(length, 65535);
        out.push_back(static_cast<uint8_t>(op));
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        auto value = [&](int i) {
            if (direct)
                out.insert(out.end(), pixels + 4 * i, pixels + 4 * i + 3);
            else
                out.push_back(pixels[i]);
        };
        switch (op) {
            case kOpTransparent:
                break;
            case kOpPaletteSolid:
            case kOpDirectSolid:
                // All pixels of a solid run are equal, so its first one stands for the rest; after
                // a split each piece stores the value again.
                value(start);
                break;
            case kOpPaletteAlpha:
            case kOpDirectAlpha:
                // Value and alpha are interleaved: 2 bytes per pixel for palette runs, 4 for
                // direct ones, matching the sizes in Tex.h's op table.
                for (int i = start; i < start + n; ++i) {
                    value(i);
                    out.push_back(alphas[i]);
                }
                break;
            default:
                for (int i = start; i < start + n; ++i) value(i);
                break;
        }
        start += n;
        length -= n;
    }
}

// Needs pure white on even pixels and pure black on odd ones. Alpha is ignored, so it makes no
// difference that PrepareAlpha has already changed it.
bool IsCelMarkerRow(const RGBA* row, int width) {
    for (int x = 0; x < width; ++x) {
        const uint8_t want = (x % 2 == 0) ? 255 : 0;
        if (row[x].red != want || row[x].green != want || row[x].blue != want) return false;
    }
    return width > 0;
}

// More tolerant than the cel marker: even pixels need every channel at 230 or more, odd ones at 25
// or less.
bool IsFrameMarkerRow(const RGBA* row, int width) {
    for (int x = 0; x < width; ++x) {
        const RGBA& p = row[x];
        if (x % 2 == 0 ? (p.red <= 229 || p.green <= 229 || p.blue <= 229) : (p.red >= 26 || p.green >= 26 || p.blue >= 26))
            return false;
    }
    return width > 0;
}

// The alpha an image brings into a cel or frame. keepAlpha: palette-like
// modes, where an image without any alpha counts as opaque.
void PrepareAlpha(RGBA* pixels, size_t n, int mode, bool keepAlpha) {
    if (IsTexBlendMode(mode)) {
        // In blend modes the image's own alpha is discarded: pixels of exactly the key colour (mid
        // grey for overlay, white for multiply, black for the others) become transparent,
        // everything else opaque.
        const uint8_t key = mode == kOpOverlay ? 128 : mode == kOpMultiply ? 255 : 0;
        for (size_t i = 0; i < n; ++i) {
            RGBA& p = pixels[i];
            p.alpha = (p.red == key && p.green == key && p.blue == key) ? 0 : 255;
        }
    } else if (keepAlpha) {
        bool anyAlpha = false, anyColour = false;
        for (size_t i = 0; i < n; ++i) {
            anyAlpha |= pixels[i].alpha != 0;
            anyColour |= pixels[i].red != 0 || pixels[i].green != 0 || pixels[i].blue != 0;
        }
        // An image that is zero in colour as well as alpha stays transparent. AddPaletteImage
        // repeats this test, so the two must change together.
        if (!anyAlpha && anyColour)
            for (size_t i = 0; i < n; ++i) pixels[i].alpha = 255;
    } else {
        for (size_t i = 0; i < n; ++i) pixels[i].alpha = 255;
    }
}

// Keeps sizes, and the trim offsets taken from them, within the signed 16-bit fields that Write
// casts to.
bool TooLarge(int width, int height) { return width > TEX::kMaxDimension || height > TEX::kMaxDimension; }

}  // namespace

bool IsRLE(const uint8_t* pixels, const uint8_t* alphas, int i, int width, bool direct) {
    // Ten pixels are needed: in a row of 20, i = 10 is the last start that can qualify.
    if (i + 9 >= width) return false;
    for (int j = i; j <= i + 9; ++j)
        if (!IsOpaque(alphas[j]) || !SameValue(pixels, i, j, direct)) return false;
    return true;
}

// Each pass classifies pixel i, extends j over its like and emits one run. As j starts at i + 1,
// every pass advances and the runs cover the width exactly. Indices 1, 2, 3 and then twelve 7s
// give a palette run of 3 (6 bytes) and a solid run of 12 (4 bytes), against 18 bytes as a single
// palette run.
std::vector<uint8_t> TextureCompressRow(const uint8_t* pixels, int width, const uint8_t* alphas, int mode) {
    const bool direct = IsTexDirectMode(mode);
    const bool blended = IsTexBlendMode(mode);
    std::vector<uint8_t> out;
    int i = 0;
    while (i < width) {
        int j = i + 1;
        int op;
        if (IsTransparent(alphas[i])) {
            while (j < width && IsTransparent(alphas[j])) ++j;
            op = kOpTransparent;
        } else if (!IsOpaque(alphas[i])) {
            while (j < width && !IsTransparent(alphas[j]) && !IsOpaque(alphas[j])) ++j;
            // Partly transparent pixels get an alpha run even in blend modes; the blend op is only
            // used for opaque ones.
            op = direct ? kOpDirectAlpha : kOpPaletteAlpha;
        } else if (blended) {
            while (j < width && IsOpaque(alphas[j])) ++j;
            // Tested before IsRLE, so blend modes never produce solid runs, which would lose the
            // blend op.
            op = mode;
        } else if (IsRLE(pixels, alphas, i, width, direct)) {
            while (j < width && IsOpaque(alphas[j]) && SameValue(pixels, i, j, direct)) ++j;
            op = direct ? kOpDirectSolid : kOpPaletteSolid;
        } else {
            while (j < width && IsOpaque(alphas[j]) && !IsRLE(pixels, alphas, j, width, direct)) ++j;
            // The literal run ends as soon as a solid run could start, leaving those pixels to the
            // next pass.
            op = direct ? kOpDirect : kOpPalette;
        }
        EmitRun(out, op, pixels, alphas, i, j - i, direct);
        i = j;
    }
    return out;
}

// Starts with one loop and none is ever removed, so loops_.back() is valid throughout.
TEX::TEX() : loops_(1) { CreateGenericPalette(); }

TEX::~TEX() = default;

// Eight levels of red and green by four of blue fill all 256 entries. For example r = 7, g = 3, b
// = 2 is entry 238 with colour 255, 109, 170. Because the palette is not marked exact, palette
// cels made with it are dithered.
void TEX::CreateGenericPalette() {
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 4; ++b)
                palette_[r * 32 + g * 4 + b] =
                    RGB{static_cast<uint8_t>(r * 255 / 7), static_cast<uint8_t>(g * 255 / 7), static_cast<uint8_t>(b * 85)};
    colourCount_ = 256;
    exactPalette_ = false;
}

bool TEX::AddLoop() {
    if (static_cast<int>(loops_.size()) >= kMaxCount) {
        DebugString("TEX builder: more than %d loops refused\n", kMaxCount);
        return false;
    }
    loops_.emplace_back();
    return true;
}

// Allocated on first use. AddPaletteImage and SetPaletteFromStored also take its existence as the
// sign that counting has begun.
uint32_t* TEX::Histogram() {
    if (!histogram_) histogram_ = std::make_unique<uint32_t[]>(kHistogramCells);  // zeroed
    return histogram_.get();
}

// Keeps two records: the histogram, which sees every counted colour, and an exact list built
// directly in palette_. The 257th distinct colour ends the list, but the histogram goes on, since
// the median cut needs the complete counts.
void TEX::CountColour(const RGBA& p) {
    uint32_t& cell = Histogram()[HistogramCell(p.red, p.green, p.blue)];
    // Saturates, as wrapping to 0 would make the commonest colour look absent.
    if (cell != UINT32_MAX) ++cell;
    if (colourOverflow_) return;
    auto same = [&](int k) { return palette_[k].red == p.red && palette_[k].green == p.green && palette_[k].blue == p.blue; };
    if (lastColour_ >= 0 && same(lastColour_)) return;
    for (int k = 0; k < colourCount_; ++k)
        if (same(k)) {
            lastColour_ = k;
            return;
        }
    if (colourCount_ < 256) {
        palette_[colourCount_] = RGB{p.red, p.green, p.blue};
        lastColour_ = colourCount_++;
    } else {
        colourOverflow_ = true;
    }
}

void TEX::AddPaletteImage(const RGBA* pixels, int width, int height) {
    // The first call discards the current palette's count, even if its image turns out to be
    // empty.
    if (!histogram_) {
        Histogram();
        colourCount_ = 0;
        colourOverflow_ = false;
        lastColour_ = -1;
    }
    if (!pixels || width <= 0 || height <= 0) return;
    const size_t n = size_t(width) * height;
    // An image without any alpha becomes opaque when its cel is made, so its
    // colours must be in the palette too.
    bool anyAlpha = false, anyColour = false;
    for (size_t i = 0; i < n; ++i) {
        anyAlpha |= pixels[i].alpha != 0;
        anyColour |= pixels[i].red != 0 || pixels[i].green != 0 || pixels[i].blue != 0;
    }
    const bool allOpaque = !anyAlpha && anyColour;
    for (size_t i = 0; i < n; ++i)
        if (allOpaque || pixels[i].alpha != 0) CountColour(pixels[i]);
}

void TEX::SetPaletteFromStored() {
    // Without any counted image the current palette stays in force.
    if (!histogram_) return;
    if (colourOverflow_) {
        select_colors_rgb(palette_, histogram_.get());
        colourCount_ = 256;
        exactPalette_ = false;
    } else {
        // CountColour has already put the colours in palette_, so only the flag is needed to
        // select exact mapping.
        exactPalette_ = true;
    }
}

// The count is at most 255 and the palette is marked exact, so cels made with it are never
// dithered. Entries from count upwards keep their old colours and are still written out.
void TEX::SetPalette(const RGB* palette, unsigned char count) {
    std::copy(palette, palette + count, palette_);
    colourCount_ = count;
    exactPalette_ = true;
}

// Yields margin widths, not coordinates: with opaque pixels only in columns 3 to 5 of 10, left is
// 3 and right is 4, leaving 10 - 3 - 4 = 3 columns.
void TEX::FigureTrim(const RGBA* pixels, int width, int height, int& left, int& top, int& right, int& bottom) {
    auto clearColumn = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (pixels[size_t(y) * width + x].alpha != 0) return false;
        return true;
    };
    auto clearRow = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * width + x].alpha != 0) return false;
        return true;
    };
    left = 0;
    while (left < width && clearColumn(left)) ++left;
    // Once this is ruled out some pixel has alpha, so the later scans stop at it and the margins
    // cannot overlap.
    if (left == width) {
        right = width;
        top = bottom = height;
        return;
    }
    right = 0;
    while (right < width && clearColumn(width - 1 - right)) ++right;
    top = 0;
    while (top < height && clearRow(top)) ++top;
    bottom = 0;
    while (bottom < height && clearRow(height - 1 - bottom)) ++bottom;
}

TEX::Cel& TEX::NewCel() { return loops_.back().cels.emplace_back(); }

bool TEX::AddCel(RGBA* pixels, int width, int height, int mode, bool trim) {
    // Still adds an empty cel, so the cels that follow keep their expected numbers.
    if (!pixels || width <= 0 || height <= 0) return AddOneCel(nullptr, 0, 0, mode, trim);
    if (TooLarge(width, height)) {
        DebugString("TEX builder: image %d x %d is beyond the format's limits\n", width, height);
        AddOneCel(nullptr, 0, 0, mode, trim);
        return false;
    }
    const bool paletteLike = !IsTexBlendMode(mode) && (!IsTexDirectMode(mode) || mode == 128);
    // Must come before any trimming, which looks at alpha alone.
    PrepareAlpha(pixels, size_t(width) * height, mode, paletteLike);
    int marker = -1;
    for (int y = 0; y < height && marker < 0; ++y)
        if (IsCelMarkerRow(pixels + size_t(y) * width, width)) marker = y;
    if (marker < 0) return AddOneCel(pixels, width, height, mode, trim);
    // Cels of `marker` rows, each followed by a marker row; the last is cut
    // at the image's bottom.
    bool ok = true;
    // Only the first marker's position counts; later separators are assumed at the same spacing.
    // With 32 rows and a marker at row 10, cels start at rows 0, 11 and 22, each 10 rows high. A
    // failed cel does not stop the rest.
    for (int start = 0; start < height; start += marker + 1)
        ok &= AddOneCel(pixels + size_t(start) * width, width, std::min(marker, height - start), mode, trim);
    return ok;
}

bool TEX::AddOneCel(const RGBA* pixels, int width, int height, int mode, bool trim) {
    if (static_cast<int>(loops_.back().cels.size()) >= kMaxCount) {
        DebugString("TEX builder: more than %d cels in a loop refused\n", kMaxCount);
        return false;
    }
    Cel& cel = NewCel();
    if (!pixels || width <= 0 || height <= 0) return true;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (trim) FigureTrim(pixels, width, height, left, top, right, bottom);
    if (left == width || top == height) return true;  // fully transparent: empty cel
    const int w = width - left - right;
    const int h = height - top - bottom;
    // EncodeCel expects rows packed without gaps, so the trimmed area is copied out of the wider
    // image.
    std::vector<RGBA> part(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + size_t(top + y) * width + left, w, part.begin() + size_t(y) * w);
    cel.x = left;
    cel.y = top;
    if (EncodeCel(cel, part.data(), w, h, mode)) return true;
    // Clears the offsets as well, leaving a plain empty cel in its place.
    cel = Cel{};
    return false;
}

bool TEX::EncodeCel(Cel& cel, const RGBA* pixels, int width, int height, int mode) {
    const size_t n = size_t(width) * height;
    std::vector<uint8_t> indices(n), alphas(n);
    const bool direct = IsTexDirectMode(mode);
    if (direct) {
        for (size_t i = 0; i < n; ++i) alphas[i] = pixels[i].alpha;
    } else if (DithersToPalette()) {
        uint32_t* cache = Histogram();
        // The buffer may still hold colour counts or an earlier cel's cache entries, so it is
        // handed over zeroed.
        std::fill(cache, cache + kHistogramCells, 0u);
        ConvertToPaletteWithDither(palette_, colourCount_, cache, pixels, indices.data(), alphas.data(), width,
                                   height);
    } else {
        ConvertToExactPalette(palette_, colourCount_, pixels, indices.data(), alphas.data(), width, height);
    }
    std::vector<std::vector<uint8_t>> rows(height);
    for (int y = 0; y < height; ++y) {
        const size_t at = size_t(y) * width;
        const uint8_t* source = direct ? reinterpret_cast<const uint8_t*>(pixels + at) : indices.data() + at;
        rows[y] = TextureCompressRow(source, width, alphas.data() + at, mode);
        // The row's byte count is a 16-bit field. A literal direct run fits up to 21844 pixels: 3
        // + 3 * 21844 = 65535.
        if (rows[y].size() > size_t(kMaxRowBytes)) {
            DebugString("TEX builder: a row of %d pixels encodes to %zu bytes, beyond the format's limit\n", width,
                        rows[y].size());
            return false;
        }
    }
    // The cel is only touched once every row has been encoded, so a failure leaves no half-filled
    // cel.
    cel.width = width;
    cel.height = height;
    cel.rows = std::move(rows);
    return true;
}

bool TEX::AddFrame(RGBA* pixels, int width, int height, int mode, bool trim, bool keepOffsets) {
    if (!pixels || width <= 0 || height <= 0) {
        AddOneFrame(nullptr, 0, 0, trim, keepOffsets);
        return true;
    }
    if (TooLarge(width, height)) {
        DebugString("TEX builder: image %d x %d is beyond the format's limits\n", width, height);
        AddOneFrame(nullptr, 0, 0, trim, keepOffsets);
        return false;
    }
    // The mode matters only for alpha here; the encoding mode is the one given to CompressFrames.
    PrepareAlpha(pixels, size_t(width) * height, mode, !IsTexDirectMode(mode));
    std::vector<int> separators;
    for (int y = 0; y < height; ++y)
        if (IsFrameMarkerRow(pixels + size_t(y) * width, width)) separators.push_back(y);
    if (separators.empty()) {
        AddOneFrame(pixels, width, height, trim, keepOffsets);
        return true;
    }
    int start = 0;
    // Unlike AddCel, every marker row is honoured, so strips may differ in height: markers at 10
    // and 21 in 30 rows give 10, 10 and 8 rows. Strips are always trimmed and keep their offsets,
    // whatever the arguments say. Offsets count from the strip's own top.
    for (int s : separators) {
        AddOneFrame(pixels + size_t(start) * width, width, s - start, true, true);
        start = s + 1;
    }
    AddOneFrame(pixels + size_t(start) * width, width, height - start, true, true);
    return true;
}

void TEX::AddOneFrame(const RGBA* pixels, int width, int height, bool trim, bool keepOffsets) {
    // Added before any check, so empty and fully transparent images still take up a frame and
    // later become empty cels.
    Frame& f = frames_.emplace_back();
    if (!pixels || width <= 0 || height <= 0) return;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (trim) FigureTrim(pixels, width, height, left, top, right, bottom);
    if (left == width || top == height) return;
    f.width = width - left - right;
    f.height = height - top - bottom;
    if (keepOffsets) {
        f.x = left;
        f.y = top;
    }
    f.pixels.resize(size_t(f.width) * f.height);
    for (int y = 0; y < f.height; ++y)
        std::copy_n(pixels + size_t(top + y) * width + left, f.width, f.pixels.begin() + size_t(y) * f.width);
}

// Replaces the palette and the last loop's cels, and drops the pending frames even when some fail.
// Without pending frames the loop ends up empty and the colour count 0.
bool TEX::CompressFrames(int mode, int /*unused*/) {
    // A fresh count of the frames' opaque colours; the exact list stops
    // growing once it knows there are more than fit.
    histogram_.reset();
    uint32_t* histogram = Histogram();
    colourCount_ = 0;
    colourOverflow_ = false;
    lastColour_ = -1;
    for (const Frame& f : frames_)
        for (const RGBA& p : f.pixels)
            if (p.alpha != 0) CountColour(p);
    if (colourOverflow_) {
        // Has to precede the encoding below, since EncodeCel wipes this same buffer when it
        // dithers.
        select_colors_rgb(palette_, histogram);
        colourCount_ = 256;
        exactPalette_ = false;
    } else {
        exactPalette_ = true;
    }

    bool ok = true;
    Loop& loop = loops_.back();
    loop.cels.clear();
    // Frames beyond the limit are dropped, though their colours have already been counted into the
    // palette.
    const size_t count = std::min(frames_.size(), size_t(kMaxCount));
    if (count < frames_.size()) {
        DebugString("TEX builder: more than %d cels in a loop refused\n", kMaxCount);
        ok = false;
    }
    for (size_t i = 0; i < count; ++i) {
        const Frame& f = frames_[i];
        Cel& cel = loop.cels.emplace_back();
        cel.x = f.x;
        cel.y = f.y;
        if (f.width == 0 || f.height == 0) continue;
        if (!EncodeCel(cel, f.pixels.data(), f.width, f.height, mode)) {
            cel = Cel{};
            ok = false;
        }
    }
    frames_.clear();
    return ok;
}

// Overrides the offsets that trimming gave the newest cel; does nothing if the last loop has none.
// Values are clamped, so 40000 becomes 32767 rather than wrapping in Write's cast.
void TEX::SetLastCelOffsets(int x, int y) {
    if (loops_.back().cels.empty()) return;
    auto fit = [](int v) { return std::clamp(v, -32768, 32767); };
    if (fit(x) != x || fit(y) != y) DebugString("TEX builder: cel offsets %d, %d cut to 16 bits\n", x, y);
    Cel& cel = loops_.back().cels.back();
    cel.x = fit(x);
    cel.y = fit(y);
}

// Has to mirror Write field by field, as callers size their buffer by it. One loop with one cel of
// two 4-byte rows takes 778 + 2 + 12 + 2 * (2 + 4) = 804 bytes.
size_t TEX::GetSize() const {
    size_t size = kTexHeaderSize;
    for (const Loop& l : loops_) {
        size += 2;
        for (const Cel& c : l.cels) {
            size += 12;
            for (const auto& row : c.rows) size += 2 + row.size();
        }
    }
    return size;
}

std::vector<uint8_t> TEX::Write() const {
    ByteWriter out(ByteOrder::Little);
    out.Bytes("tex ", 4);
    out.Bytes("1001", 4);
    // All 256 entries are written whatever the colour count, because the loop count has a fixed
    // offset after them.
    for (const RGB& c : palette_) {
        out.U8(c.red);
        out.U8(c.green);
        out.U8(c.blue);
    }
    // The 16-bit casts here and below lose nothing, because counts, sizes, offsets and row lengths
    // were limited when the cels were added.
    out.U16(static_cast<uint16_t>(loops_.size()));
    for (const Loop& l : loops_) {
        out.U16(static_cast<uint16_t>(l.cels.size()));
        for (const Cel& c : l.cels) {
            out.I16(static_cast<int16_t>(c.width));
            out.I16(static_cast<int16_t>(c.height));
            out.I16(0);
            out.I16(0);
            out.I16(static_cast<int16_t>(c.x));
            out.I16(static_cast<int16_t>(c.y));
            for (const auto& row : c.rows) {
                out.U16(static_cast<uint16_t>(row.size()));
                out.Bytes(row.data(), row.size());
            }
        }
    }
    return out.Take();
}

// The buffer must have room for GetSize() bytes; no length is passed in to check against.
size_t TEX::Write(uint8_t* buffer) const {
    std::vector<uint8_t> bytes = Write();
    std::memcpy(buffer, bytes.data(), bytes.size());
    return bytes.size();
}
