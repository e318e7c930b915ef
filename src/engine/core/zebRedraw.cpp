/*
 * Divides a dirty window rectangle among overlapping planes and paints each part from the lowest
 * plane needed upward. The front-to-back walk and zebPlane::RenderFrontToBack call each other: a
 * plane that takes a rectangle sends the parts outside its opaque area to lower planes, paints
 * itself, then has the planes above it painted. The above and stop arguments mark where a nested
 * pass ends, so that the outer call can paint that plane itself.
 */
#include "engine/core/zebRedraw.h"

#include "engine/core/zebFeature.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/SysInfo.h"
#include "platform/app/VWindow.h"

namespace {

sRECT Offset(const sRECT& r, int dx, int dy) { return sRECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

void ZEBHandleOffscreenUpdate(VWindow* window, sRECT& r) {
    if (ZEBshell) ZEBHandleOffscreenUpdateFrontToBack(window, r, nullptr);
}

void ZEBHandleOffscreenUpdateFrontToBack(VWindow* window, sRECT& r, zebPlane* above) {
    if (!ZEBshell) return;
    zebList& planes = ZEBshell->planes;
    int start = planes.Size() - 1;
    if (above) {
        for (int i = planes.Size() - 1; i >= 0; --i) {
            if (planes.At(i) == above) {
                start = i - 1;
                break;
            }
        }
    }
    for (int i = start; i >= 0; --i) {
        auto* plane = static_cast<zebPlane*>(planes.At(i));
        if (!plane || plane->GetWindow() != window) continue;
        sRECT local = Offset(r, -plane->GetX(), -plane->GetY());
        // A plane that returns false has drawn nothing. If a lower plane takes r, its
        // back-to-front pass still visits the ones skipped here. A window rectangle {120, 60, 140,
        // 80} over a plane at (100, 50) arrives as {20, 10, 40, 30}.
        if (plane->RenderFrontToBack(local, above)) return;
    }
}

void ZEBHandleOffscreenUpdateBackToFront(VWindow* window, sRECT& r, zebPlane* from, zebPlane* stop) {
    if (!ZEBshell) return;
    zebList& planes = ZEBshell->planes;
    int start = 0;
    if (from) {
        int index = planes.IndexOf(from);
        // A plane that is no longer in the list gives Size(), so the loop paints nothing.
        start = index >= 0 ? index + 1 : planes.Size();
    }
    for (int i = start; i < planes.Size(); ++i) {
        auto* plane = static_cast<zebPlane*>(planes.At(i));
        if (plane == stop) break;
        if (!plane || plane->GetWindow() != window) continue;
        sRECT local = Offset(r, -plane->GetX(), -plane->GetY());
        plane->RenderBackToFront(local, true);
    }
}

bool zebPlane::RenderFrontToBack(sRECT& r, zebPlane* above) {
    if (IsHidden()) return false;
    sRECT inside;
    if (!sIntersectRect(&inside, &r, &opaque_)) return false;

    // The parts outside the opaque rectangle belong to the planes below.
    sRECT pieces[4];
    // Lower planes must paint these pieces first, because this plane then draws over all of r,
    // pieces included. Passing this as their limit keeps them from painting this plane too early.
    int n = sRemoveRect(r, opaque_, pieces);
    for (int i = 0; i < n; ++i) {
        sRECT piece = Offset(pieces[i], left_, top_);
        ZEBHandleOffscreenUpdateFrontToBack(window_, piece, this);
    }

    if (!background_ && !useBackgroundColor_) {
        OSAssertNamed("m_poBackground || useBackgroundColor");
        backgroundColor_ = RGBA{0, 0, 0, 255};
        useBackgroundColor_ = 1;
        opaque_ = sRECT{0, 0, GetWidth(), GetHeight()};
    }
    if (useBackgroundColor_) DrawBackground(r);
    if (background_) background_->Render(r);
    if (sysInfo.showColoredAlpha && window_ && window_->GetFrameBuffer())
        window_->GetFrameBuffer()->ZeroAlphaValues(Offset(r, left_, top_));
    RenderBackToFront(r, false);
    // Planes above have their own origins, so r goes back to window coordinates before it is
    // handed on.
    sRECT windowRect = Offset(r, left_, top_);
    ZEBHandleOffscreenUpdateBackToFront(window_, windowRect, this, above);
    return true;
}

bool zebPlane::RenderBackToFront(sRECT& r, bool withBackground) {
    if (IsHidden()) return false;
    if (withBackground) {
        if (useBackgroundColor_) DrawBackground(r);
        if (background_) background_->Render(r);
    }
    // Walking from the last entry to the first leaves cast entry 0 on top.
    for (int i = cast_.Size() - 1; i >= 0; --i) {
        auto* f = static_cast<zebFeature*>(cast_.At(i));
        if (f && f->IsNotHidden()) f->Render(r);
    }
    return true;
}
