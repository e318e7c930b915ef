#pragma once
// A plain 32-bit picture, rows top-down. It receives a scaled copy of the
// frame buffer (a saved game's snapshot) and can be drawn back into one.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class FrameBuffer;

class Bitmap : public Object {
public:
    // Either dimension 0 (or negative) gives an empty bitmap.
    Bitmap(int width, int height);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // The byte at pixels + y * row bytes + x (an 8-bit reading); 0 outside.
    virtual int ColorOfPoint(int x, int y);
    virtual int GetX() { return 0; }
    virtual int GetY() { return 0; }
    // Row copier behind CopyPixels; the rectangles are already clipped.
    virtual void CopyRectangle(FrameBuffer* dst, unsigned short dstX, unsigned short dstY, unsigned short srcX,
                               unsigned short srcY, unsigned short width, unsigned short height,
                               unsigned short dstRowStep, unsigned short srcRowBytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int GetWidthInBytes() const { return rowBytes_; }
    uint8_t* GetPixels() const { return pixels_.get(); }
    int GetBytesPerPixel() const { return bytesPerPixel_; }
    TEX_PIXEL* PixelAt(int x, int y) const {
        return reinterpret_cast<TEX_PIXEL*>(pixels_.get() + static_cast<size_t>(y) * rowBytes_) + x;
    }

    // Unscaled copy of srcRect of this bitmap to dstRect of the frame buffer.
    void CopyPixels(FrameBuffer* dst, sRECT dstRect, sRECT srcRect);
    // Replaces the pixels by a nearest-neighbour resample.
    void Resize(int width, int height);
    // Nearest-neighbour scaled copy into another bitmap's top-left corner.
    void CopyPixelsWithScaling(Bitmap* dst, double scaleX, double scaleY);
    // Fills r, clipped to the bitmap, with the colour.
    void Erase(sRECT r, RGBA colour);

    static void CopyRow(uint32_t* dst, const uint32_t* src, int count);

private:
    void Allocate(int width, int height);

    uint32_t colourTable_[256] = {};  // kept for layout; nothing fills or reads it
    std::unique_ptr<uint8_t[]> pixels_;
    int width_ = 0;
    int height_ = 0;
    int rowBytes_ = 0;
    int bytesPerPixel_ = 0;
};

// Rows of RGB triplets into pixels with alpha 255 (count pixels).
void VBitmapCopyPixels(TEX_PIXEL* dst, const RGB* src, int count);
// Expands BMP RLE8 data into width x height 8-bit pixels, rows in the order
// they are coded. Reads stay inside src and writes inside dst; pixels the
// data does not reach stay as they were. False when the data is cut short
// or malformed.
bool VBitmapCopyRLEPixels(uint8_t* dst, int width, int height, const uint8_t* src, size_t srcSize);
