#pragma once
// Builds TEX sprite data from 32-bit RGBA images: chooses a palette (the
// exact colours when they fit, else median cut), maps pixels to it (exactly
// or dithered), trims transparent margins and encodes each row into runs.
//
// Modes: blend modes 14, 15, 16, 32, 64 write opaque pixels as runs of that
// op; direct-colour modes 128, 130, 132, 136 write colours instead of
// palette indices; every other mode (normally 4) is a palette mode.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

bool IsTexBlendMode(int mode);
bool IsTexDirectMode(int mode);

// Pixel tests of the row encoder.
inline bool IsTransparent(uint8_t alpha) { return alpha == 0; }
inline bool IsOpaque(uint8_t alpha) { return alpha == 255; }
// True when pixel i and the nine after it lie in the row, are opaque and
// share one value (a solid run starts there). pixels are 1-byte indices, or
// 4-byte RGBA when direct is set.
bool IsRLE(const uint8_t* pixels, const uint8_t* alphas, int i, int width, bool direct);

// Encodes one row into runs ({op, 16-bit length, data}); alpha 0 is
// transparent, 255 opaque, anything else partly transparent.
std::vector<uint8_t> TextureCompressRow(const uint8_t* pixels, int width, const uint8_t* alphas, int mode);

class TEX : public Object {
public:
    // Cel sizes and counts are 16-bit signed in the format.
    static constexpr int kMaxDimension = 32767;
    static constexpr int kMaxCount = 32767;
    static constexpr int kMaxRowBytes = 65535;

    struct Cel {
        int width = 0, height = 0, x = 0, y = 0;
        std::vector<std::vector<uint8_t>> rows;
    };
    struct Loop {
        std::vector<Cel> cels;
    };

    // One empty loop, colour count 256, the generic palette.
    TEX();
    ~TEX() override;
    TEX(const TEX&) = delete;
    TEX& operator=(const TEX&) = delete;

    // Later cels go to the new loop. False (nothing added) past the limit.
    bool AddLoop();
    // Counts the image's colours (pixels with alpha other than 0; every
    // pixel of an image that has no alpha at all, as its cel will be opaque).
    void AddPaletteImage(const RGBA* pixels, int width, int height);
    // Turns the counted colours into the palette: the exact colours when
    // there are at most 256, else median cut.
    void SetPaletteFromStored();
    void SetPalette(const RGB* palette, unsigned char count);
    void CreateGenericPalette();

    // Converts and encodes an image now, as a new cel of the last loop (a
    // white/black marker row splits it into several). Alpha is prepared on
    // the caller's pixels. An image beyond the format's limits, or one whose
    // rows encode too long, logs a line and adds an empty cel instead;
    // the result is then false.
    bool AddCel(RGBA* pixels, int width, int height, int mode, bool trim);
    // Stores an image (or several, split at marker rows) to be encoded by
    // CompressFrames. False when refused as in AddCel (an empty frame is kept).
    bool AddFrame(RGBA* pixels, int width, int height, int mode, bool trim, bool keepOffsets);
    // Makes the palette from all pending frames and replaces the last loop's
    // cels by one cel per frame. Palette and blend modes only.
    bool CompressFrames(int mode, int unused = 0);
    void SetLastCelOffsets(int x, int y);

    // Transparent margins; a fully transparent image gives left = right =
    // width and top = bottom = height.
    static void FigureTrim(const RGBA* pixels, int width, int height, int& left, int& top, int& right,
                           int& bottom);

    size_t GetSize() const;
    // Writes GetSize() bytes; returns the number written.
    size_t Write(uint8_t* buffer) const;
    std::vector<uint8_t> Write() const;

    const RGB* Palette() const { return palette_; }
    int ColourCount() const { return colourCount_; }
    const std::vector<Loop>& Loops() const { return loops_; }
    size_t PendingFrames() const { return frames_.size(); }

private:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<RGBA> pixels;
    };

    bool AddOneCel(const RGBA* pixels, int width, int height, int mode, bool trim);
    void AddOneFrame(const RGBA* pixels, int width, int height, bool trim, bool keepOffsets);
    // Encodes width x height pixels as cel `cel` with the current palette.
    bool EncodeCel(Cel& cel, const RGBA* pixels, int width, int height, int mode);
    bool DithersToPalette() const { return colourCount_ > 255 && !exactPalette_; }
    uint32_t* Histogram();
    void CountColour(const RGBA& p);
    Cel& NewCel();

    RGB palette_[256];
    int colourCount_ = 256;
    bool exactPalette_ = false;    // palette holds the images' exact colours
    bool colourOverflow_ = false;  // more distinct colours than entries were seen
    int lastColour_ = -1;          // last matched exact entry, to skip searches
    std::vector<Loop> loops_;
    std::vector<Frame> frames_;
    std::unique_ptr<uint32_t[]> histogram_;
};
