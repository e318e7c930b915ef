#pragma once
// Small value types every drawing and layout call passes around, the pixel
// conversions, and the rectangle helpers.

#include <cstdint>

// Right and bottom are exclusive; empty when right <= left or bottom <= top.
struct sRECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const sRECT&) const = default;
};

struct sPOINT {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const sPOINT&) const = default;
};

struct RGB {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RGB&) const = default;
};

// Alpha 0 is fully transparent, 255 fully opaque.
struct RGBA {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
    bool operator==(const RGBA&) const = default;
};

// The 32-bit pixel of frame buffers, bitmaps and sprite colour tables. Its
// bytes lie in memory as alpha, red, green, blue (the big-endian word
// 0xAARRGGBB); channels are always read by byte position, never by shifting
// a host word. On a little-endian host a row of these uploads to OpenGL as
// GL_BGRA with GL_UNSIGNED_INT_8_8_8_8 (the packed word read from memory
// is then B, G, R, A from its high byte down).
struct alignas(4) TEX_PIXEL {
    uint8_t alpha = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const TEX_PIXEL&) const = default;
};
static_assert(sizeof(TEX_PIXEL) == 4);
static_assert(sizeof(RGBA) == 4);
static_assert(sizeof(RGB) == 3);

inline TEX_PIXEL RGBtoTEX_PIXEL(int r, int g, int b) {
    return TEX_PIXEL{255, static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
inline TEX_PIXEL RGBtoTEX_PIXEL(RGB c) { return TEX_PIXEL{255, c.red, c.green, c.blue}; }
inline TEX_PIXEL RGBAtoTEX_PIXEL(RGBA c) { return TEX_PIXEL{c.alpha, c.red, c.green, c.blue}; }
inline RGB TEX_PIXELtoRGB(TEX_PIXEL p) { return RGB{p.red, p.green, p.blue}; }
inline RGBA TEX_PIXELtoRGBA(TEX_PIXEL p) { return RGBA{p.red, p.green, p.blue, p.alpha}; }

// Intersection of a and b into out (which may alias either); 1 when it is
// non-empty, else out becomes all zero and the result is 0.
int sIntersectRect(sRECT* out, const sRECT* a, const sRECT* b);
// As sIntersectRect, but a zero width or height still counts (clips a line's
// bounding box).
int sIntersectLine(sRECT* out, const sRECT* a, const sRECT* b);
// Smallest rectangle holding both; an empty operand is ignored.
void sUnionRect(sRECT* out, const sRECT* a, const sRECT* b);
// Parts of a outside b (top, left, right, bottom bands, in that order) into
// pieces[0..3]; returns how many. 0 both when a is fully covered and when the
// two do not meet: the caller tells them apart by its own intersection test.
int sRemoveRect(const sRECT& a, const sRECT& b, sRECT* pieces);
// Clips an equally sized source/destination pair against the bounds of
// their surfaces, moving the same edges of both by the same amounts; 1 when
// something is left, else both are zeroed.
int sClipSomeRects(sRECT& dst, const sRECT& dstBounds, sRECT& src, const sRECT& srcBounds);
// Turns a magnified rectangle back into sprite pixels relative to origin.
void sContractRect(sRECT* r, const sRECT& origin, int factor, bool scalePosition);
