/*
 * Keeps a saved game's picture as raw pixels and draws it pixel by pixel onto its plane. The
 * pixels come either from a window's current frame, shrunk to 213 x 160, or from a saved game;
 * both ways leave a buffer of the full size, which Render requires before it draws.
 */
#include "shell/saves/ThumbnailFeature.h"

#include <algorithm>
#include <cstring>

#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "platform/app/VWindow.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/saves/SavedGameFile.h"

std::vector<uint8_t> TakeSnapshotPixels(const FrameBuffer& frame) {
    std::vector<uint8_t> out(kSnapshotBytes, 0);
    const int w = frame.GetWidth(), h = frame.GetHeight();
    // An empty frame, or one without 4-byte pixels, gives an all-zero picture of the full size.
    if (w <= 0 || h <= 0 || frame.GetBytesPerPixel() != 4) return out;
    int columns[kSnapshotWidth];
    // Worked out once for all rows. At width 640, x = 212 gives 135,680 / 213 = 636, that is 3 x
    // 212.
    for (int x = 0; x < kSnapshotWidth; ++x) columns[x] = std::min(w - 1, x * w / kSnapshotWidth);
    uint8_t* dst = out.data();
    for (int y = 0; y < kSnapshotHeight; ++y) {
        const TEX_PIXEL* row = frame.PixelAt(0, std::min(h - 1, y * h / kSnapshotHeight));
        // A pixel in memory is {alpha, red, green, blue}, the file's order.
        for (int x = 0; x < kSnapshotWidth; ++x, dst += 4) std::memcpy(dst, &row[columns[x]], 4);
    }
    return out;
}

ThumbnailFeature* ThumbnailFeature::AddTo(zebPlane& plane, int x, int y, int priority) {
    auto* f = new ThumbnailFeature;
    f->pixels_.assign(kSnapshotBytes, 0);
    plane.views.AddToBack(f);
    f->SetPlane(&plane);
    f->SetWidth(kSnapshotWidth);
    f->SetHeight(kSnapshotHeight);
    f->ParamInit(x, y, priority, -1);
    f->hidden_ = 1;
    return f;
}

void ThumbnailFeature::TakeSnapShot() {
    VWindow* window = plane_ ? plane_->GetWindow() : nullptr;
    // With no plane, or a plane with no window, the main plane's window is used. If no frame is
    // found, the old pixels stay.
    if (!window && ZEBshell && ZEBshell->GetMainPlane()) window = ZEBshell->GetMainPlane()->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (frame) pixels_ = TakeSnapshotPixels(*frame);
}

void ThumbnailFeature::LoadPixels(const std::vector<uint8_t>& pixels) {
    pixels_ = pixels;
    pixels_.resize(kSnapshotBytes, 0);
    MarkAsUpdated();
}

void ThumbnailFeature::Show() {
    if (!IsHidden()) return;
    zebFeature::Show();
    MarkAsUpdated();
}

void ThumbnailFeature::Hide() {
    if (IsHidden()) return;
    zebFeature::Hide();
    MarkAsUpdated();
}

void ThumbnailFeature::Render(sRECT& dirty) {
    if (IsHidden() || !plane_ || pixels_.size() < kSnapshotBytes) return;
    // rect_ ends before its right and bottom, while dirty includes its own, hence the + 1 there.
    const int left = std::max(rect_.left, dirty.left), right = std::min(rect_.right, dirty.right + 1);
    const int top = std::max(rect_.top, dirty.top), bottom = std::min(rect_.bottom, dirty.bottom + 1);
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = pixels_.data() + static_cast<size_t>(y - rect_.top) * kSnapshotRowBytes;
        for (int x = left; x < right; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x - rect_.left) * 4;
            plane_->DrawPixel(x, y, RGBA{p[1], p[2], p[3], 255}, 2);
        }
    }
}
