/*
 * Owns a block of pixel rows, draws points, lines and filled rectangles into it, and hands the
 * picture on as scaled or raw copies. The constructor fixes the address of row 0 and a signed row
 * step; pixels are reached through these two, so drawing works the same whichever way the rows are
 * stored. Drawing calls clip first, then change pixels through ApplyTransferMode, or FillPixels
 * where a plain overwrite gives the same result. CopyPixelsWithScaling leads to RectStretch, which
 * picks source rows and calls Stretch for the columns.
 */
#include "platform/pixels/FrameBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Blend.h"
#include "platform/base/DebugLog.h"

namespace {

bool IsDrawingMode(int mode) {
    return mode == kModeCopy || mode == kModeAlpha || mode == kModeAdd || mode == kModeMultiply;
}

// True when a mode and colour would change nothing whatever the pixel.
bool DrawsNothing(RGBA colour, int mode) {
    return !IsDrawingMode(mode) || (mode == kModeAlpha && colour.alpha == 0);
}

using Wide = __int128;

// C++ division drops the fraction toward zero, so a negative quotient with a remainder needs one
// less: -7 / 2 gives -3, but the floor is -4. The type is 128 bits wide because in DrawLine a
// far-off coordinate times the line's length can pass 64 bits.
Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

}  // namespace

void ApplyTransferMode(TEX_PIXEL& d, RGBA colour, int mode) {
    TEX_PIXEL c = RGBAtoTEX_PIXEL(colour);
    switch (mode) {
        case kModeCopy:
            d = c;
            break;
        case kModeAlpha:
            // Copying at full alpha gives the exact colour, where AlphaBlend can fall just short:
            // 0 over 100 at 255 leaves 100 - (25500 >> 8) = 1. The copy also replaces the
            // destination's alpha byte, which the blends leave alone.
            if (colour.alpha == 255)
                d = c;
            else if (colour.alpha != 0)
                AlphaBlend(d, c, colour.alpha);
            break;
        case kModeAdd:
            AdobeAdd(d, c, colour.alpha);
            break;
        case kModeMultiply:
            AdobeMultiply(d, c, colour.alpha);
            break;
        default:
            break;
    }
}

FrameBuffer::FrameBuffer(int width, int height, int bytesPerPixel, bool topDown)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bytesPerPixel_(std::max(bytesPerPixel, 0)) {
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 3 bytes take (9 + 3) & ~3 = 12.
    stride_ = (width_ * bytesPerPixel_ + 3) & ~3;
    size_t total = static_cast<size_t>(stride_) * static_cast<size_t>(height_);
    pixels_ = std::make_unique<uint8_t[]>(total > 0 ? total : 1);  // zero-filled
    if (topDown || height_ == 0) {
        rowStep_ = stride_;
        row0_ = pixels_.get();
    } else {
        // Row 0 is the last one in memory and the step is negative, so GetRow's formula holds for
        // both layouts.
        rowStep_ = -stride_;
        row0_ = pixels_.get() + static_cast<size_t>(stride_) * (height_ - 1);
    }
}

FrameBuffer::~FrameBuffer() = default;

void FrameBuffer::DrawPixel(int x, int y, RGBA colour, int mode) {
    if (!CanDraw() || x < 0 || x >= width_ || y < 0 || y >= height_) return;
    ApplyTransferMode(*PixelAt(x, y), colour, mode);
}

namespace {

// Four pixels to a 16-byte store: a frame's background fill is one of the
// larger parts of a repaint.
void FillPixels(TEX_PIXEL* p, int n, TEX_PIXEL pixel) {
    typedef uint32_t Quad __attribute__((vector_size(16)));
    uint32_t w;
    std::memcpy(&w, &pixel, 4);
    const Quad q = {w, w, w, w};
    uint8_t* out = reinterpret_cast<uint8_t*>(p);
    int i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(out + 4 * i, &q, 16);
    for (; i < n; ++i) p[i] = pixel;
}

}  // namespace

void FrameBuffer::DrawHLine(int x1, int x2, int y, RGBA colour, int mode) {
    if (!CanDraw() || y < 0 || y >= height_ || DrawsNothing(colour, mode)) return;
    x1 = std::clamp(x1, 0, width_ - 1);
    x2 = std::clamp(x2, 0, width_ - 1);
    if (x1 > x2) std::swap(x1, x2);
    TEX_PIXEL* p = PixelAt(x1, y);
    if (mode == kModeCopy || (mode == kModeAlpha && colour.alpha == 255)) {
        FillPixels(p, x2 - x1 + 1, RGBAtoTEX_PIXEL(colour));
        return;
    }
    for (int x = x1; x <= x2; ++x, ++p) ApplyTransferMode(*p, colour, mode);
}

void FrameBuffer::DrawVLine(int x, int y1, int y2, RGBA colour, int mode) {
    if (!CanDraw() || x < 0 || x >= width_ || DrawsNothing(colour, mode)) return;
    y1 = std::clamp(y1, 0, height_ - 1);
    y2 = std::clamp(y2, 0, height_ - 1);
    if (y1 > y2) std::swap(y1, y2);
    uint8_t* p = reinterpret_cast<uint8_t*>(PixelAt(x, y1));
    for (int y = y1; y <= y2; ++y, p += rowStep_) ApplyTransferMode(*reinterpret_cast<TEX_PIXEL*>(p), colour, mode);
}

void FrameBuffer::DrawClosedRect(int x1, int y1, int x2, int y2, RGBA colour, int mode) {
    if (!CanDraw()) return;
    // Rows outside the buffer draw nothing, so only the visible ones are walked.
    int top = std::max(y1, 0);
    int bottom = std::min(y2, height_ - 1);
    // DrawHLine takes the columns in either order, but the rows need y1 <= y2, or the loop does
    // not run.
    for (int y = top; y <= bottom; ++y) DrawHLine(x1, x2, y, colour, mode);
}

void FrameBuffer::DrawLine(int x1, int y1, int x2, int y2, RGBA colour, int mode) {
    if (x1 == x2) {
        if (y1 == y2)
            DrawPixel(x1, y1, colour, mode);
        else
            DrawVLine(x1, y1, y2, colour, mode);
        return;
    }
    if (y1 == y2) {
        DrawHLine(x1, x2, y1, colour, mode);
        return;
    }
    if (!CanDraw() || DrawsNothing(colour, mode)) return;

    // Step k of the walk (0 .. major) is at major coordinate a1 + k*sa and
    // minor coordinate b1 + sb * floor((half + k*minor) / major). Clipping
    // solves for the k that stay inside the buffer on both axes.
    const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
    const int64_t dy = std::llabs(static_cast<int64_t>(y2) - y1);
    const bool xMajor = dx > dy;
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    // Starting at half rounds the minor coordinate to the nearest pixel. From (0, 0) to (5, 2),
    // half is 2 and y is floor((2 + 2k) / 5), that is 0, 0, 1, 1, 2, 2.
    const int64_t half = major / 2;
    const int sx = x2 > x1 ? 1 : -1;
    const int sy = y2 > y1 ? 1 : -1;
    const int64_t a1 = xMajor ? x1 : y1;
    const int64_t b1 = xMajor ? y1 : x1;
    const int sa = xMajor ? sx : sy;
    const int sb = xMajor ? sy : sx;
    const int64_t aLimit = xMajor ? width_ : height_;
    const int64_t bLimit = xMajor ? height_ : width_;

    Wide kLo = sa > 0 ? -a1 : a1 - (aLimit - 1);
    Wide kHi = sa > 0 ? aLimit - 1 - a1 : a1;
    kLo = std::max<Wide>(kLo, 0);
    kHi = std::min<Wide>(kHi, major);
    const Wide mLo = sb > 0 ? -b1 : b1 - (bLimit - 1);
    const Wide mHi = sb > 0 ? bLimit - 1 - b1 : b1;
    // The minor offset stays within mLo..mHi while half + k * minor lies between mLo * major and
    // mHi * major + major - 1. Solving for k rounds the lower bound up and the upper one down. If
    // the buffer in that example has two rows, mHi is 1 and k ends at (5 + 4 - 2) / 2 = 3, the
    // last pixel with y = 1.
    kLo = std::max(kLo, CeilDiv(mLo * major - half, minor));
    kHi = std::min(kHi, FloorDiv(mHi * major + major - 1 - half, minor));
    if (kLo > kHi) return;

    // The error term is set to what a walk from the line's real start would hold here, so clipping
    // does not shift the slope. For kLo = 2 on the same line the term is 6, giving m = 1 and err =
    // 1.
    const Wide startTerm = half + kLo * minor;
    const int64_t m = static_cast<int64_t>(startTerm / major);
    int64_t err = static_cast<int64_t>(startTerm - static_cast<Wide>(m) * major);
    const int a = static_cast<int>(a1 + static_cast<int64_t>(kLo) * sa);
    const int b = static_cast<int>(b1 + m * sb);
    const int x = xMajor ? a : b;
    const int y = xMajor ? b : a;
    const intptr_t columnStep = sx * 4;
    const intptr_t rowStep = static_cast<intptr_t>(sy) * rowStep_;
    const intptr_t majorStep = xMajor ? columnStep : rowStep;
    const intptr_t minorStep = xMajor ? rowStep : columnStep;

    uint8_t* p = reinterpret_cast<uint8_t*>(PixelAt(x, y));
    for (int64_t k = static_cast<int64_t>(kLo); k <= static_cast<int64_t>(kHi); ++k) {
        ApplyTransferMode(*reinterpret_cast<TEX_PIXEL*>(p), colour, mode);
        if (k == static_cast<int64_t>(kHi)) break;  // never step past the last pixel drawn
        p += majorStep;
        err += minor;
        // minor is never more than major, so one subtraction brings err back below major.
        if (err >= major) {
            err -= major;
            p += minorStep;
        }
    }
}

void FrameBuffer::ZeroAlphaValues(const sRECT& r) {
    if (!CanDraw()) return;
    sRECT bounds{0, 0, width_, height_};
    sRECT clipped;
    if (!sIntersectRect(&clipped, &r, &bounds)) return;
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        TEX_PIXEL* p = PixelAt(clipped.left, y);
        for (int x = clipped.left; x < clipped.right; ++x, ++p) p->alpha = 0;
    }
}

void FrameBuffer::CopyPixelsWithScaling(Bitmap* dst, double scaleX, double scaleY) {
    if (!dst) return;
    // The scale applies to the bitmap's size, not the buffer's, and 1 is taken off because corners
    // are inclusive: a width of 100 at 0.5 ends at column 49.
    long xd2 = static_cast<long>(dst->Width() * scaleX - 1.0);
    long yd2 = static_cast<long>(dst->Height() * scaleY - 1.0);
    RectStretch(dst, 0, 0, width_ - 1, height_ - 1, 0, 0, xd2, yd2);
}

void FrameBuffer::RectStretch(Bitmap* dst, long xs1, long ys1, long xs2, long ys2, long xd1, long yd1, long xd2,
                              long yd2) {
    auto inside = [](long v, long limit) { return v >= 0 && v < limit; };
    if (!dst || !CanDraw() || dst->GetBytesPerPixel() != 4 || !inside(xs1, width_) || !inside(xs2, width_) ||
        !inside(ys1, height_) || !inside(ys2, height_) || !inside(xd1, dst->Width()) ||
        !inside(xd2, dst->Width()) || !inside(yd1, dst->Height()) || !inside(yd2, dst->Height())) {
        OSAssertNamed("stretch corners inside both surfaces");
        return;
    }
    const long dys = std::labs(ys2 - ys1);
    const long dyd = std::labs(yd2 - yd1);
    const long stepS = ys2 > ys1 ? 1 : -1;
    const long stepD = yd2 > yd1 ? 1 : -1;
    // An integer error term spreads the source rows over the target so that first meets first and
    // last meets last. Source rows 0..4 onto 0..2 start with e = 6 and pick 0, 2, 4; rows 0..1
    // onto 0..3 pick 0, 0, 1, 1. The test on ys2 stops the source from running past its last row.
    long e = 2 * dys - dyd;
    long ys = ys1;
    long yd = yd1;
    for (long i = 0; i <= dyd; ++i) {
        Stretch(dst, xd1, xd2, xs1, xs2, ys, yd);
        // A one-row destination takes the first source row only.
        while (e >= 0 && dyd > 0 && ys != ys2) {
            ys += stepS;
            e -= 2 * dyd;
        }
        e += 2 * dys;
        yd += stepD;
    }
}

// Copies one row, using the error walk of RectStretch on columns. The checks are repeated because
// the method can be called directly; here a refusal is silent.
void FrameBuffer::Stretch(Bitmap* dst, long xd1, long xd2, long xs1, long xs2, long sourceRow, long destRow) {
    auto inside = [](long v, long limit) { return v >= 0 && v < limit; };
    if (!dst || !CanDraw() || dst->GetBytesPerPixel() != 4 || !inside(xs1, width_) || !inside(xs2, width_) ||
        !inside(sourceRow, height_) || !inside(xd1, dst->Width()) || !inside(xd2, dst->Width()) ||
        !inside(destRow, dst->Height()))
        return;
    const long dxs = std::labs(xs2 - xs1);
    const long dxd = std::labs(xd2 - xd1);
    const long stepS = xs2 > xs1 ? 1 : -1;
    const long stepD = xd2 > xd1 ? 1 : -1;
    const TEX_PIXEL* src = PixelAt(0, static_cast<int>(sourceRow));
    TEX_PIXEL* out = reinterpret_cast<TEX_PIXEL*>(dst->GetPixels() + destRow * dst->GetWidthInBytes());
    long e = 2 * dxs - dxd;
    long xs = xs1;
    long xd = xd1;
    for (long i = 0; i <= dxd; ++i) {
        out[xd] = src[xs];
        while (e >= 0 && dxd > 0 && xs != xs2) {
            xs += stepS;
            e -= 2 * dxd;
        }
        xd += stepD;
        e += 2 * dxs;
    }
}

bool FrameBuffer::CopyRectToRGBABuffer(const sRECT& r, unsigned char* out) {
    // A rectangle reaching outside is refused, not clipped, so the layout of out is fixed by r
    // alone: packed rows without padding, width * height * 4 bytes in all.
    if (!out || !CanDraw() || r.IsEmpty() || r.left < 0 || r.top < 0 || r.right > width_ || r.bottom > height_)
        return false;
    const size_t rowBytes = static_cast<size_t>(r.Width()) * 4;
    for (int y = r.top; y < r.bottom; ++y, out += rowBytes) std::memcpy(out, PixelAt(r.left, y), rowBytes);
    return true;
}
