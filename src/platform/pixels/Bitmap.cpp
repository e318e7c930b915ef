/*
 * Holds a zero-filled block of 4-byte pixels and copies, rescales, fills and decodes pixel data.
 * Construction and Resize both go through Allocate, which sets size, row length and memory
 * together, so a null pixel pointer marks an empty bitmap, and the copies and Erase test for it
 * first. CopyPixels clips its rectangles and passes them to CopyRectangle, which checks them again
 * and moves whole rows. Two free functions work on the caller's memory, converting RGB triplets
 * and expanding run-length data.
 */
#include "platform/pixels/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/pixels/FrameBuffer.h"

Bitmap::Bitmap(int width, int height) { Allocate(width, height); }

Bitmap::~Bitmap() = default;

void Bitmap::Allocate(int width, int height) {
    if (width <= 0 || height <= 0) {
        pixels_.reset();
        width_ = height_ = rowBytes_ = bytesPerPixel_ = 0;
        return;
    }
    width_ = width;
    height_ = height;
    bytesPerPixel_ = 4;
    rowBytes_ = width * 4;
    pixels_ = std::make_unique<uint8_t[]>(static_cast<size_t>(rowBytes_) * height);
}

int Bitmap::ColorOfPoint(int x, int y) {
    if (!pixels_ || x < 0 || y < 0 || y >= height_ || x >= rowBytes_) return 0;
    return pixels_[static_cast<size_t>(y) * rowBytes_ + x];
}

void Bitmap::CopyRectangle(FrameBuffer* dst, unsigned short dstX, unsigned short dstY, unsigned short srcX,
                           unsigned short srcY, unsigned short width, unsigned short height,
                           unsigned short /*dstRowStep*/, unsigned short srcRowBytes) {
    // The frame buffer's rows are reached through GetRow, so its step is not needed.
    if (!dst || !pixels_ || dst->GetBytesPerPixel() != 4) return;
    // The unsigned shorts are promoted to int before adding, so the sums cannot wrap: 65000 + 1000
    // is compared as 66000. A rectangle that does not fit is dropped whole, not clipped.
    if (dstX + width > dst->GetWidth() || dstY + height > dst->GetHeight() || srcX + width > width_ ||
        srcY + height > height_)
        return;
    const uint8_t* src = pixels_.get() + static_cast<size_t>(srcY) * srcRowBytes + srcX * 4;
    for (int i = 0; i < height; ++i, src += srcRowBytes)
        std::memcpy(dst->PixelAt(dstX, dstY + i), src, static_cast<size_t>(width) * 4);
}

void Bitmap::CopyPixels(FrameBuffer* dst, sRECT dstRect, sRECT srcRect) {
    if (!dst || !pixels_) return;
    sRECT frameBounds{0, 0, dst->GetWidth(), dst->GetHeight()};
    sRECT ownBounds{0, 0, width_, height_};
    if (!sClipSomeRects(dstRect, frameBounds, srcRect, ownBounds)) return;
    // The clipped pair can differ in size only if the caller passed unequal
    // rectangles; copy what both hold.
    int w = std::min(dstRect.Width(), srcRect.Width());
    int h = std::min(dstRect.Height(), srcRect.Height());
    CopyRectangle(dst, static_cast<unsigned short>(dstRect.left), static_cast<unsigned short>(dstRect.top),
                  static_cast<unsigned short>(srcRect.left), static_cast<unsigned short>(srcRect.top),
                  static_cast<unsigned short>(w), static_cast<unsigned short>(h),
                  static_cast<unsigned short>(dst->GetStride()), static_cast<unsigned short>(rowBytes_));
}

void Bitmap::Resize(int width, int height) {
    Bitmap old(0, 0);
    // The old pixels move into a temporary that frees them on return, so they stay readable after
    // Allocate. The old measurements need their own copies because Allocate overwrites them.
    std::swap(old.pixels_, pixels_);
    int oldWidth = width_, oldHeight = height_, oldRowBytes = rowBytes_;
    Allocate(width, height);
    if (!pixels_ || !old.pixels_) return;
    for (int y = 0; y < height_; ++y) {
        // The 64-bit product cannot overflow, and y below height_ keeps sy below oldHeight.
        // Enlarging 2 rows to 4 reads rows 0, 0, 1, 1.
        int sy = static_cast<int>(static_cast<int64_t>(y) * oldHeight / height_);
        const TEX_PIXEL* src = reinterpret_cast<const TEX_PIXEL*>(old.pixels_.get() + static_cast<size_t>(sy) * oldRowBytes);
        TEX_PIXEL* out = PixelAt(0, y);
        for (int x = 0; x < width_; ++x) out[x] = src[static_cast<int64_t>(x) * oldWidth / width_];
    }
}

void Bitmap::CopyPixelsWithScaling(Bitmap* dst, double scaleX, double scaleY) {
    if (!dst || !pixels_ || !dst->pixels_) return;
    int w = std::min(dst->width_, static_cast<int>(width_ * scaleX));
    int h = std::min(dst->height_, static_cast<int>(height_ * scaleY));
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y) {
        // Each target row is mapped back by dividing by the scale: at 0.5, rows 0, 1, 2 read 0, 2,
        // 4. The min keeps rounding from passing the last row.
        int sy = std::min(height_ - 1, static_cast<int>(y / scaleY));
        const TEX_PIXEL* src = PixelAt(0, sy);
        TEX_PIXEL* out = dst->PixelAt(0, y);
        for (int x = 0; x < w; ++x) out[x] = src[std::min(width_ - 1, static_cast<int>(x / scaleX))];
    }
}

void Bitmap::Erase(sRECT r, RGBA colour) {
    if (!pixels_) return;
    sRECT bounds{0, 0, width_, height_};
    if (!sIntersectRect(&r, &r, &bounds)) return;
    TEX_PIXEL p = RGBAtoTEX_PIXEL(colour);
    for (int y = r.top; y < r.bottom; ++y) std::fill(PixelAt(r.left, y), PixelAt(r.right, y), p);
}

void Bitmap::CopyRow(uint32_t* dst, const uint32_t* src, int count) {
    if (count > 0) std::memcpy(dst, src, static_cast<size_t>(count) * 4);
}

void VBitmapCopyPixels(TEX_PIXEL* dst, const RGB* src, int count) {
    for (int i = 0; i < count; ++i) dst[i] = RGBtoTEX_PIXEL(src[i]);
}

bool VBitmapCopyRLEPixels(uint8_t* dst, int width, int height, const uint8_t* src, size_t srcSize) {
    if (!dst || width <= 0 || height <= 0) return false;
    size_t pos = 0;
    int x = 0, y = 0;
    // x advances even when the pixel is dropped, so a run that is too long is cut at the row's end
    // and does not spill into the next. Upper bounds are enough because x and y start at 0 and
    // deltas only add.
    auto put = [&](uint8_t v) {
        if (x < width && y < height) dst[static_cast<size_t>(y) * width + x] = v;
        ++x;
    };
    while (pos + 2 <= srcSize) {
        uint8_t count = src[pos], value = src[pos + 1];
        pos += 2;
        // A nonzero count repeats the value: the pair 3, 7 writes 7 three times. A zero count
        // turns the second byte into a command.
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(value);
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of picture
                return true;
            case 2:  // delta
                if (pos + 2 > srcSize) return false;
                x += src[pos];
                y += src[pos + 1];
                pos += 2;
                break;
            default: {  // absolute run, padded to an even length
                size_t n = value;
                if (pos + n > srcSize) return false;
                for (size_t i = 0; i < n; ++i) put(src[pos + i]);
                // The pad byte is skipped, not stored: a run of 3 moves pos by 4.
                pos += n + (n & 1);
                break;
            }
        }
        // Passing the last row counts as success even without an end-of-picture code.
        if (y >= height) return true;
    }
    return false;
}
