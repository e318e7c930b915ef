/*
 * Draws one cel of a sprite and keeps the feature's rectangle in step with the loop, cel and
 * magnification. Before initialisation the setters only record values; LoadSprite later turns the
 * number or name into a sprite and clamps the loop and cel to it. Later changes of cel or loop go
 * through Posn, which works out the rectangle again, between two calls of MarkAsUpdated so that
 * both the old and the new area are repainted. Render clips that rectangle to the repaint area and
 * passes the pixels on, while the opaque-area functions read the current cel pixel by pixel.
 */
#include "engine/core/zebView.h"

#include <cstring>

#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/app/VWindow.h"

#include "platform/pixels/Sprite.h"

namespace {

int Clamp(int v, int low, int high) {
    // Upper bound first, then the lower: an empty range gives `low`.
    if (v > high) v = high;
    // A sprite without cels has a last cel of -1, and Clamp(3, 0, -1) goes to -1 and then to 0, so
    // a stored index does not turn negative.
    if (v < low) v = low;
    return v;
}

}  // namespace

zebView::zebView() : resourceManager_(DefaultResourceManager()) {}

zebView::~zebView() {
    // In a destructor this call reaches zebView's own version, not an override in a derived class.
    // It has to come while rect_ still exists, before the base is destroyed.
    if (initialised_ && IsNotHidden()) MarkAsUpdated();
    if (sprite_) {
        ResourceManager* manager = resourceManager_ ? resourceManager_ : DefaultResourceManager();
        if (manager) manager->FreeResource(sprite_);
        sprite_ = nullptr;
    }
}

void zebView::ParamInit(int view, int x, int y, int priority, int id) {
    SetView(view);
    zebFeature::ParamInit(x, y, priority, id);
}

void zebView::ParamInit(const char* name, int x, int y, int priority, int id) {
    SetView(name);
    zebFeature::ParamInit(x, y, priority, id);
}

void zebView::Init() {
    zebFeature::Init();
    // Uses whatever the setters recorded so far; a loop or cel stored unclamped before this point
    // is brought into range here.
    LoadSprite();
}

void zebView::SetView(int view) {
    viewName_[0] = '\0';
    if (view == view_) return;
    view_ = view;
    if (!initialised_) return;
    if (view < 0) OSAssertNamed("newView >= 0");
    LoadSprite();
}

void zebView::SetView(const char* name) {
    view_ = 0;
    if (!name) name = "";
    // Only the 259 characters that can be stored are compared. Choosing a view by number empties
    // the stored name, so going back to a non-empty name counts as a change and reloads.
    if (std::strncmp(name, viewName_, kNameSize - 1) == 0) return;
    std::strncpy(viewName_, name, kNameSize - 1);
    viewName_[kNameSize - 1] = '\0';
    if (initialised_) LoadSprite();
}

void zebView::LoadSprite() {
    // The member can be null when no default manager existed at construction, so the default is
    // asked for again.
    ResourceManager* manager = resourceManager_ ? resourceManager_ : DefaultResourceManager();
    if (sprite_) {
        if (manager) manager->FreeResource(sprite_);
        sprite_ = nullptr;
    }
    // Without a manager the view is left with no sprite, and its rectangle is not placed again.
    if (!manager) return;
    Resource* loaded = nullptr;
    if (view_ != 0)
        loaded = manager->LoadResource(kResTEX, view_, false);
    else if (viewName_[0] != '\0')
        loaded = manager->LoadResource(kResTEX, viewName_);
    else
        return;
    if (loaded) {
        // A resource of another class is handed back at once, leaving the view without a sprite.
        sprite_ = dynamic_cast<TSprite*>(loaded);
        if (!sprite_) manager->FreeResource(loaded);
    }
    if (sprite_) {
        // The loop must be settled before the cel, because the number of cels depends on the loop.
        // Loop 5 on a sprite with three loops becomes 2, and the cel is then limited by loop 2.
        lastLoop_ = sprite_->GetNumLoops() - 1;
        loop_ = Clamp(loop_, 0, lastLoop_);
        lastCel_ = sprite_->GetNumCels(loop_) - 1;
        cel_ = Clamp(cel_, 0, lastCel_);
    }
    Replace();
}

// Posn gets its own anchor back, sees no move and marks nothing, so the marks around it are
// needed: the first covers the old rectangle, the second the new one.
void zebView::Replace() {
    MarkAsUpdated();
    Posn(GetX(), GetY());
    MarkAsUpdated();
}

// Keeps the anchor apart from the drawn corner. With x 100, a cel offset of -8 and magnification
// 2, the anchor stays 100 and the rectangle starts at 84. GetX returns the anchor, so placing the
// view again does not add the offset twice.
void zebView::Posn(int x, int y) {
    bool moved = x != anchorX_ || y != anchorY_;
    if (moved) MarkAsUpdated();
    anchorX_ = x;
    anchorY_ = y;
    if (sprite_) {
        SetSize(sprite_->GetWidth(loop_, cel_), sprite_->GetHeight(loop_, cel_));
        zebFeature::Posn(x + sprite_->GetX(loop_, cel_) * magnification_, y + sprite_->GetY(loop_, cel_) * magnification_);
    } else {
        zebFeature::Posn(x, y);
    }
    if (moved) MarkAsUpdated();
}

void zebView::Show() {
    if (!IsHidden()) return;
    hidden_ = 0;
    MarkAsUpdated();
}

void zebView::Hide() {
    if (IsHidden()) return;
    // Marked before the flag is set, since MarkAsUpdated ignores a hidden view; Show clears the
    // flag first for the same reason.
    MarkAsUpdated();
    hidden_ = 1;
}

void zebView::MarkAsUpdated() {
    if (initialised_ && IsNotHidden()) zebFeature::MarkAsUpdated(rect_);
}

void zebView::SetMagnification(int m) {
    zebFeature::SetMagnification(m);
    // The cel's offset is scaled by the magnification, so the corner has to be worked out again.
    Posn(GetX(), GetY());
    MarkAsUpdated();
}

void zebView::SetCel(int cel) {
    if (cel == cel_) return;
    if (!initialised_) {
        cel_ = cel;
        return;
    }
    cel = Clamp(cel, 0, lastCel_);
    // Tested again after clamping: asking for cel 9 while already on the last cel, 4, causes no
    // repaint.
    if (cel == cel_) return;
    MarkAsUpdated();
    cel_ = cel;
    Posn(GetX(), GetY());
    MarkAsUpdated();
}

void zebView::SetLoop(int loop) {
    if (loop == loop_) return;
    if (!initialised_) {
        loop_ = loop;
        return;
    }
    loop = Clamp(loop, 0, lastLoop_);
    if (loop == loop_) return;
    MarkAsUpdated();
    loop_ = loop;
    if (sprite_) {
        lastCel_ = sprite_->GetNumCels(loop_) - 1;
        // A cel beyond the new loop's end is pulled back: cel 7 becomes 3 in a loop of four. The
        // field is written directly, so an overridden SetCel does not run.
        cel_ = Clamp(cel_, 0, lastCel_);
    }
    Posn(GetX(), GetY());
    MarkAsUpdated();
}

void zebView::SetAlpha(unsigned char alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    MarkAsUpdated();
}

void zebView::SetShowAlphaOutline(bool on) {
    showAlphaOutline_ = on;
    MarkAsUpdated();
}

int zebView::GetBitmapX() const { return sprite_ ? sprite_->GetX(loop_, cel_) : 0; }
int zebView::GetBitmapY() const { return sprite_ ? sprite_->GetY(loop_, cel_) : 0; }

// The table must have room for 256 entries. Without a sprite it is left untouched.
void zebView::GetColors(RGB* table) const {
    if (!sprite_ || !table) return;
    for (int i = 0; i < 256; ++i) table[i] = TEX_PIXELtoRGB(sprite_->GetColor(i));
}

bool zebView::OnMeXY(int x, int y) {
    if (!zebFeature::OnMeXY(x, y)) return false;
    if (!sprite_ || !clickSolidOnly_) return true;
    return sprite_->ClickSolidOnly(loop_, cel_, x - rect_.left, y - rect_.top, clickAlphaLimit_);
}

void zebView::Render(sRECT& clip) {
    if (!sprite_ || !plane_ || IsHidden() || alpha_ == 0) return;
    VWindow* window = plane_->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame) return;

    sRECT dest;
    sRECT source;
    int m = magnification_;
    if (m > 1) {
        // The covered area grows from the same top left corner: a width of 20 at magnification 3
        // covers 60 pixels.
        sRECT blown{rect_.left, rect_.top, rect_.left + m * GetWidth(), rect_.top + m * GetHeight()};
        if (!sIntersectRect(&dest, &blown, &clip)) return;
        source = dest;
        sContractRect(&dest, rect_, m, false);
        sContractRect(&source, rect_, m, true);
    } else {
        // The repaint rectangle is taken to include its right and bottom edges.
        sRECT wide{clip.left, clip.top, clip.right + 1, clip.bottom + 1};
        if (!sIntersectRect(&dest, &rect_, &wide)) return;
        source = dest;
    }
    // Source becomes relative to the cel: with rect_.left at 40 and a clipped left of 55, copying
    // starts at column 15. Dest is then moved by the plane's position, which must not affect
    // source.
    source.left -= rect_.left;
    source.right -= rect_.left;
    source.top -= rect_.top;
    source.bottom -= rect_.top;
    dest.left += plane_->GetX();
    dest.right += plane_->GetX();
    dest.top += plane_->GetY();
    dest.bottom += plane_->GetY();
    sprite_->CopyPixels(loop_, cel_, frame, dest, source, alpha_, m, showAlphaOutline_ != 0, nullptr);
}

// The sprite must exist; both callers check that before they read pixels. An alpha of 254 already
// counts as not opaque.
bool zebView::PixelOpaque(int x, int y) {
    RGBA colour;
    unsigned char op = 0;
    sprite_->GetPixel(loop_, cel_, x, y, colour, op);
    return colour.alpha == 255;
}

// Gives the number of rows and columns to cut from each side, not coordinates. In a cel 10 wide
// with opaque pixels in columns 2 to 6, left is 2 and right is 3. A translucent shadow counts as
// empty.
void zebView::FigureTrim(int& left, int& top, int& right, int& bottom) {
    int w = GetWidth();
    int h = GetHeight();
    left = top = right = bottom = 0;
    if (!sprite_) return;
    auto rowEmpty = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (PixelOpaque(x, y)) return false;
        return true;
    };
    auto columnEmpty = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (PixelOpaque(x, y)) return false;
        return true;
    };
    while (top < h && rowEmpty(top)) ++top;
    while (bottom < h && rowEmpty(h - 1 - bottom)) ++bottom;
    while (left < w && columnEmpty(left)) ++left;
    while (right < w && columnEmpty(w - 1 - right)) ++right;
}

sRECT zebView::GetMaximalOpaqueRect() {
    int left = 0, top = 0, right = 0, bottom = 0;
    FigureTrim(left, top, right, bottom);
    return sRECT{left, top, GetWidth() - right, GetHeight() - bottom};
}

// Coordinates are relative to the cel, with right and bottom taken as exclusive. Only lines along
// the edges are tested, not the pixels inside. Any search that fails gives the all-zero rectangle.
sRECT zebView::GetRectNoAlpha() {
    const sRECT none{};
    int w = GetWidth();
    int h = GetHeight();
    if (!sprite_ || w == 0 || h == 0) return none;

    auto rowOpaque = [&](int y, int from, int to) {
        for (int x = from; x < to; ++x)
            if (!PixelOpaque(x, y)) return false;
        return true;
    };
    auto columnOpaque = [&](int x, int from, int to) {
        for (int y = from; y < to; ++y)
            if (!PixelOpaque(x, y)) return false;
        return true;
    };

    // Top: the first row that is opaque between its own inset corners.
    int top = -1;
    for (int y = 0; y < h / 2; ++y) {
        // The inset grows with the row: at width 100, row 3 is tested over columns 3 to 96, which
        // lets a rounded corner be transparent.
        if (rowOpaque(y, y, w - y)) {
            top = y;
            break;
        }
    }
    if (top < 0) {
        OSAssertNamed("y < iHeight / 2");
        return none;
    }

    // Bottom: walk up, narrowing the span as a rounded corner would.
    int spanStart = top;
    int spanEnd = w - top;
    int counter = 1;
    int bottom = -1;
    for (int y = h - 1;; --y) {
        if (y < h / 2) {
            OSAssertNamed("y >= iHeight / 2");
            return none;
        }
        if (spanStart >= spanEnd) return none;
        if (rowOpaque(y, spanStart, spanEnd)) {
            bottom = y + 1;
            break;
        }
        // With top at 3 the first two failed rows keep the span; from the third on, each failed
        // row takes one column off both ends.
        if (spanStart <= counter) {
            ++spanStart;
            --spanEnd;
        }
        ++counter;
    }

    // Left: the first fully opaque column of the vertical range, left of the middle.
    int rangeTop = top;
    int rangeBottom = bottom;
    int left = -1;
    while (true) {
        int x = spanStart;
        while (x < w && !columnOpaque(x, rangeTop, rangeBottom)) ++x;
        if (x >= w) return none;
        if (x < w / 2) {
            left = x;
            break;
        }
        if (rangeTop >= rangeBottom) {
            OSAssertNamed("iLeft < iWidth / 2");
            return none;
        }
        // The column found lies in the right half, so the range gives up one row at each end, as
        // 10 to 90 becomes 11 to 89, and the search starts over.
        ++rangeTop;
        --rangeBottom;
    }

    // Right: from the span's end leftward, at or right of the middle.
    while (true) {
        int x = spanEnd;
        while (x >= 0 && !columnOpaque(x, rangeTop, rangeBottom)) --x;
        if (x < 0) return none;
        // The range can only have shrunk since the left column was found, so that column is still
        // opaque over the rows returned.
        if (x >= w / 2) return sRECT{left, rangeTop, x, rangeBottom};
        if (rangeTop >= rangeBottom) {
            OSAssertNamed("iRight >= iWidth / 2");
            return none;
        }
        ++rangeTop;
        --rangeBottom;
    }
}
