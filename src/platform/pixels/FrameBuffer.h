#pragma once
// The software picture the whole scene is drawn into: rows of 32-bit pixels,
// top-down or bottom-up. Drawing takes a transfer mode: 2 copy, 4 alpha
// blend, 16 add, 32 multiply; any other mode draws nothing.

#include <cstdint>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class Bitmap;

enum TransferMode { kModeCopy = 2, kModeAlpha = 4, kModeAdd = 16, kModeMultiply = 32 };

class FrameBuffer : public Object {
public:
    FrameBuffer(int width, int height, int bytesPerPixel, bool topDown);
    ~FrameBuffer() override;
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetBytesPerPixel() const { return bytesPerPixel_; }
    // Signed distance from one row to the next (negative when bottom-up).
    int GetStride() const { return rowStep_; }
    // Bytes per row, always positive.
    int GetRowBytes() const { return stride_; }
    // Address of row y; no bounds check.
    uint8_t* GetRow(int y) const { return row0_ + static_cast<intptr_t>(y) * rowStep_; }
    TEX_PIXEL* PixelAt(int x, int y) const { return reinterpret_cast<TEX_PIXEL*>(GetRow(y)) + x; }

    // Line and rectangle end points are inclusive.
    void DrawPixel(int x, int y, RGBA colour, int mode);
    void DrawHLine(int x1, int x2, int y, RGBA colour, int mode);
    void DrawVLine(int x, int y1, int y2, RGBA colour, int mode);
    void DrawClosedRect(int x1, int y1, int x2, int y2, RGBA colour, int mode);
    // Sloped lines are clipped to the buffer; the pixels inside are those of
    // the whole line's walk.
    void DrawLine(int x1, int y1, int x2, int y2, RGBA colour, int mode);

    // Alpha byte of every pixel of r (clipped to the buffer) becomes 0.
    void ZeroAlphaValues(const sRECT& r);

    // Nearest-neighbour scaled copy of the whole buffer into the bitmap's
    // top-left corner.
    void CopyPixelsWithScaling(Bitmap* dst, double scaleX, double scaleY);
    // Corners inclusive; refused (logged) unless every corner lies inside
    // its surface.
    void RectStretch(Bitmap* dst, long xs1, long ys1, long xs2, long ys2, long xd1, long yd1, long xd2,
                     long yd2);
    void Stretch(Bitmap* dst, long xd1, long xd2, long xs1, long xs2, long sourceRow, long destRow);

    // Copies r's rows, as stored, into out (r width x 4 bytes a row); false
    // (nothing copied) unless r lies inside the buffer.
    bool CopyRectToRGBABuffer(const sRECT& r, unsigned char* out);

private:
    bool CanDraw() const { return bytesPerPixel_ == 4 && width_ > 0 && height_ > 0; }

    int width_;
    int height_;
    int stride_;
    int rowStep_;
    int bytesPerPixel_;
    std::unique_ptr<uint8_t[]> pixels_;
    uint8_t* row0_;
};

// Applies a transfer mode to one pixel; colour carries the alpha.
void ApplyTransferMode(TEX_PIXEL& d, RGBA colour, int mode);
