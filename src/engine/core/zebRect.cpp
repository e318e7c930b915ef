/*
 * Draws rectangles, straight lines, four-coloured frames and banded strokes through the plane's
 * drawing calls. Setters store a value and request a repaint of the area affected; Render later
 * draws the part that meets the dirty rectangle. Two conventions meet here: a rectangle's right
 * and bottom edges are exclusive, while a line's end points and the dirty rectangle's edges are
 * inclusive, which explains the ones added and subtracted throughout. A frame owns four thin
 * rectangles and watches them, since they can be deleted from elsewhere.
 */
#include "engine/core/zebRect.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/zebPlane.h"

// ---- zebRect -----------------------------------------------------------------------

zebRect::~zebRect() {
    // A hidden rectangle has nothing on screen to clear, so no repaint is asked for.
    if (initialised_ && IsNotHidden()) ExtendedMarkAsUpdated();
}

void zebRect::ParamInit(int width, int height, int x, int y, int priority, int id) {
    zebFeature::ParamInit(x, y, priority, id);
    SetSize(width, height);
}

sRECT zebRect::ExtendedRect() const {
    sRECT r = rect_;
    // A diagonal runs to the right and bottom coordinates themselves, which a plain rectangle
    // leaves out, so the area grows by one all round: 10,10 to 20,20 becomes 9,9 to 21,21.
    if (diagonal_) {
        r.left -= 1;
        r.top -= 1;
        r.right += 1;
        r.bottom += 1;
    }
    return r;
}

void zebRect::ExtendedMarkAsUpdated() { zebFeature::MarkAsUpdated(ExtendedRect()); }

void zebRect::SetInnerColor(RGB colour) {
    if (colour == inner_) return;
    inner_ = colour;
    // Black stands for "no fill": {0, 0, 0} turns filling off, while {1, 0, 0} turns it on.
    fill_ = !(colour == RGB{0, 0, 0});
    ExtendedMarkAsUpdated();
}

bool zebRect::GetInnerColor(RGB* out) const {
    // The caller's colour is left untouched when there is no fill, so test the result before using
    // it.
    if (fill_ && out) *out = inner_;
    return fill_ != 0;
}

void zebRect::SetOutlineColor(RGB colour) {
    // The flag is tested too, so a first call with the colour already stored still switches the
    // outline on.
    if (outline_ && colour == outlineColour_) return;
    outline_ = 1;
    outlineColour_ = colour;
    ExtendedMarkAsUpdated();
}

bool zebRect::GetOutlineColor(RGB* out) const {
    if (outline_ && out) *out = outlineColour_;
    return outline_ != 0;
}

void zebRect::SetAlpha(unsigned char alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    if (initialised_ && IsNotHidden()) ExtendedMarkAsUpdated();
}

void zebRect::SetDiagonalLineMode(bool on) {
    if ((diagonal_ != 0) == on) return;
    // The mode changes the extent, so the area is requested both before and after the switch; one
    // request alone could miss the outer pixels.
    ExtendedMarkAsUpdated();
    diagonal_ = on;
    ExtendedMarkAsUpdated();
}

void zebRect::SetDiagonalLineModeAlt(bool on) {
    if ((alternateDiagonal_ != 0) == on) return;
    ExtendedMarkAsUpdated();
    alternateDiagonal_ = on;
    ExtendedMarkAsUpdated();
}

void zebRect::Posn(int x, int y) {
    // Once for the place being left and once for the new one, or the old image would stay on
    // screen.
    ExtendedMarkAsUpdated();
    zebFeature::Posn(x, y);
    ExtendedMarkAsUpdated();
}

void zebRect::SetSize(int width, int height) {
    ExtendedMarkAsUpdated();
    zebFeature::SetSize(width, height);
    ExtendedMarkAsUpdated();
}

void zebRect::Show() {
    if (IsNotHidden()) return;
    zebFeature::Show();
    if (initialised_) ExtendedMarkAsUpdated();
}

void zebRect::Hide() {
    if (IsHidden()) return;
    zebFeature::Hide();
    if (initialised_) ExtendedMarkAsUpdated();
}

void zebRect::Render(sRECT& dirty) {
    if (IsHidden() || !plane_) return;
    sRECT area = ExtendedRect();
    // Makes the inclusive dirty edges exclusive to match area. With dirty columns 15 to 19 and a
    // rectangle from 10 to 20, c spans 15 to 20 and columns 15 to 19 are drawn.
    sRECT wide{dirty.left, dirty.top, dirty.right + 1, dirty.bottom + 1};
    sRECT c;
    if (!sIntersectRect(&c, &area, &wide)) return;
    if (diagonal_) {
        if (outline_) DrawDiagonalLine();
        return;
    }
    if (fill_) {
        RGBA colour{inner_.red, inner_.green, inner_.blue, alpha_};
        for (int y = c.top; y < c.bottom; ++y) plane_->DrawHLine(c.left, c.right - 1, y, colour, transferMode_);
    }
    if (outline_) {
        RGBA colour{outlineColour_.red, outlineColour_.green, outlineColour_.blue, alpha_};
        // An edge is drawn only where the clipped area still reaches the rectangle's own side. If
        // the top is 10 and the dirty area starts at 12, c.top is 12 and the top edge is skipped.
        if (c.top == area.top) plane_->DrawHLine(c.left, c.right - 1, c.top, colour, transferMode_);
        if (c.bottom == area.bottom) plane_->DrawHLine(c.left, c.right - 1, c.bottom - 1, colour, transferMode_);
        if (c.left == area.left) plane_->DrawVLine(c.left, c.top, c.bottom - 1, colour, transferMode_);
        if (c.right == area.right) plane_->DrawVLine(c.right - 1, c.top, c.bottom - 1, colour, transferMode_);
    }
}

void zebRect::DrawDiagonalLine() {
    if (!plane_) return;
    int x0 = rect_.left, y0 = rect_.top, x1 = rect_.right, y1 = rect_.bottom;
    if (alternateDiagonal_) {
        // Swapping the x ends makes the line run from top right to bottom left.
        x0 = rect_.right;
        x1 = rect_.left;
    }
    RGBA colour{outlineColour_.red, outlineColour_.green, outlineColour_.blue, alpha_};
    int dx = std::abs(x1 - x0);
    int dy = std::abs(y1 - y0);
    int sx = x1 - x0 < 0 ? -1 : 1;
    int sy = y1 - y0 < 0 ? -1 : 1;
    int x = x0, y = y0;
    plane_->DrawPixel(x, y, colour, transferMode_);
    if (2 * dy < 2 * dx) {
        // Integer line stepping: x moves every time, y only when the error reaches 0. From 0,0 to
        // 4,2 the error starts at -4 and the pixels are 0,0, 1,1, 2,1, 3,2 and 4,2. Testing x
        // before stepping draws the end point once.
        int error = -dx;
        while (true) {
            error += 2 * dy;
            if (x == x1) break;
            if (error >= 0) {
                y += sy;
                error -= 2 * dx;
            }
            x += sx;
            plane_->DrawPixel(x, y, colour, transferMode_);
        }
    } else {
        // The same with the axes exchanged, for steep lines and exact 45 degrees. A rectangle of
        // zero size also lands here and stops after its single pixel.
        int error = -dy;
        while (true) {
            error += 2 * dx;
            if (y == y1) break;
            if (error >= 0) {
                x += sx;
                error -= 2 * dy;
            }
            y += sy;
            plane_->DrawPixel(x, y, colour, transferMode_);
        }
    }
}

// ---- zebLine -----------------------------------------------------------------------

zebLine::~zebLine() { MarkAsUpdated(); }

void zebLine::ParamInit(int x0, int y0, int x1, int y1, int priority, int id) {
    // The end points come first because they set the bounding box, and GetX and GetY below must
    // return its top left corner, not the start point.
    SetEndPoints(x0, y0, x1, y1);
    zebFeature::ParamInit(GetX(), GetY(), priority, id);
}

bool zebLine::SetEndPoints(int x0, int y0, int x1, int y1) {
    x0_ = x0;
    y0_ = y0;
    ConfigureSize();
    x1_ = x1;
    y1_ = y1;
    ConfigureSize();
    return true;
}

sPOINT zebLine::SetStartPoint(int x, int y) {
    x0_ = x;
    y0_ = y;
    ConfigureSize();
    return sPOINT{x, y};
}

sPOINT zebLine::SetEndPoint(int x, int y) {
    x1_ = x;
    y1_ = y;
    ConfigureSize();
    return sPOINT{x, y};
}

sPOINT zebLine::GetStartPoint(int* x, int* y) const {
    if (x) *x = x0_;
    if (y) *y = y0_;
    return sPOINT{x0_, y0_};
}

sPOINT zebLine::GetEndPoint(int* x, int* y) const {
    if (x) *x = x1_;
    if (y) *y = y1_;
    return sPOINT{x1_, y1_};
}

bool zebLine::ConfigureSize() {
    // The box is the same whichever end comes first. From 30,10 to 10,10 it starts at 10,10 with
    // width 20 and height 0; a height of 0 is normal for a horizontal line.
    int left = std::min(x0_, x1_);
    int top = std::min(y0_, y1_);
    zebFeature::Posn(left, top);
    SetWidth(std::max(x0_, x1_) - left);
    SetHeight(std::max(y0_, y1_) - top);
    MarkAsUpdated();
    return true;
}

void zebLine::MarkAsUpdated() {
    sRECT r = rect_;
    // The end points lie on the box edges, so one is added to take them in. Without it a
    // horizontal line would request an area of no height.
    r.right += 1;
    r.bottom += 1;
    zebFeature::MarkAsUpdated(r);
}

RGB zebLine::SetColor(unsigned char r, unsigned char g, unsigned char b) {
    bool changed = colour_.red != r || colour_.green != g || colour_.blue != b;
    colour_ = RGB{r, g, b};
    if (changed) MarkAsUpdated();
    return colour_;
}

RGB zebLine::GetColor(unsigned char* r, unsigned char* g, unsigned char* b) const {
    if (r) *r = colour_.red;
    if (g) *g = colour_.green;
    if (b) *b = colour_.blue;
    return colour_;
}

unsigned char zebLine::SetAlpha(unsigned char alpha) {
    if (alpha != alpha_) {
        alpha_ = alpha;
        MarkAsUpdated();
    }
    return alpha_;
}

int zebLine::SetTransferMode(int mode) {
    if (mode != transferMode_) {
        transferMode_ = mode;
        MarkAsUpdated();
    }
    return transferMode_;
}

void zebLine::Show() {
    if (IsNotHidden()) return;
    zebFeature::Show();
    if (initialised_) MarkAsUpdated();
}

void zebLine::Hide() {
    if (IsHidden()) return;
    zebFeature::Hide();
    if (initialised_) MarkAsUpdated();
}

void zebLine::Render(sRECT& dirty) {
    if (IsHidden() || !plane_) return;
    sPOINT a, b;
    if (GetClippedLine(dirty, &a, &b)) plane_->DrawLine(a.x, a.y, b.x, b.y, DrawColour(), transferMode_);
}

bool zebLine::GetClippedLine(const sRECT& clip, sPOINT* start, sPOINT* end) const {
    if (!start || !end) return false;
    sRECT r;
    sIntersectLine(&r, &rect_, &clip);
    sPOINT points[2] = {sPOINT{x0_, y0_}, sPOINT{x1_, y1_}};
    // A vertical line has no slope; keeping it apart avoids a division by zero.
    bool vertical = rect_.right == rect_.left;
    double m = 0.0, b = 0.0;
    if (!vertical) {
        m = static_cast<double>(y1_ - y0_) / static_cast<double>(x1_ - x0_);
        b = y0_ - m * x0_;
    }
    for (sPOINT& p : points) {
        if (p.x < r.left || p.x > r.right) {
            if (vertical) return false;
            // Moves the point to the edge of the visible range and finds y from the line's own
            // equation, so the slope is kept. For 0,0 to 10,20, m is 2 and b is 0; a left limit of
            // 4 moves the start to 4,8.
            p.x = p.x < r.left ? r.left : r.right;
            p.y = static_cast<int>(b + m * p.x);
        }
        if (p.y < r.top || p.y > r.bottom) {
            p.y = p.y < r.top ? r.top : r.bottom;
            if (!vertical) {
                // A horizontal line never leaves its row, so m is not 0 here.
                p.x = static_cast<int>((p.y - b) / m);
                // If the x that belongs to the clamped row is still outside, the line passes by
                // the corner and misses the area.
                if (p.x < r.left || p.x > r.right) return false;
            }
        }
    }
    if (points[0] == sPOINT{} && points[1] == sPOINT{}) return false;
    *start = points[0];
    *end = points[1];
    return true;
}

// ---- FourSidedRect -------------------------------------------------------------------

FourSidedRect::~FourSidedRect() {
    for (int i = 0; i < 4; ++i) {
        // Fetched before the watch is dropped, since Side relies on it. A side that is already
        // gone comes back as null, and deleting null does nothing.
        zebRect* side = Side(i);
        watches_[i].reset();
        delete side;
        sides_[i] = nullptr;
    }
}

zebRect* FourSidedRect::Side(int i) const {
    // The watch is asked before the pointer is used, because a side may have been deleted
    // elsewhere and sides_ would not show it.
    if (i < 0 || i >= 4 || !watches_[i] || !watches_[i]->Alive()) return nullptr;
    return sides_[i];
}

void FourSidedRect::Init() {
    zebFeature::Init();
    for (int i = 0; i < 4; ++i) {
        // Living sides are kept, so a repeated Init replaces only those that are gone.
        if (Side(i)) continue;
        sides_[i] = new zebRect;
        watches_[i] = std::make_unique<zebWatch>(sides_[i]->Lifetime());
        sides_[i]->SetPlane(plane_);
        sides_[i]->ParamInit(0, 0, 0, 0, priority_, id_);
        sides_[i]->SetInnerColor(colours_[i]);
        sides_[i]->ShowHide(IsNotHidden());
    }
    PlaceSides();
}

void FourSidedRect::PlaceSides() {
    int x = rect_.left, y = rect_.top, w = GetWidth(), h = GetHeight();
    // Order is top, right, bottom, left, as in SetSideColors. A frame of 100 by 50 at 10,20 has
    // its right side at 109,20 to 110,70 and its bottom at 10,69 to 110,70, both one pixel thick
    // and inside the frame.
    const sRECT places[4] = {{x, y, x + w, y + 1}, {x + w - 1, y, x + w, y + h}, {x, y + h - 1, x + w, y + h},
                             {x, y, x + 1, y + h}};
    for (int i = 0; i < 4; ++i) {
        if (!Side(i)) continue;
        sides_[i]->Posn(places[i].left, places[i].top);
        sides_[i]->SetSize(places[i].right - places[i].left, places[i].bottom - places[i].top);
    }
}

void FourSidedRect::Posn(int x, int y) {
    zebFeature::Posn(x, y);
    PlaceSides();
}

void FourSidedRect::SetSize(int width, int height) {
    zebFeature::SetSize(width, height);
    PlaceSides();
}

void FourSidedRect::SetPri(int priority) {
    zebFeature::SetPri(priority);
    for (int i = 0; i < 4; ++i)
        if (zebRect* side = Side(i)) side->SetPri(priority);
}

void FourSidedRect::Show() {
    zebFeature::Show();
    for (int i = 0; i < 4; ++i)
        if (zebRect* side = Side(i)) side->Show();
}

void FourSidedRect::Hide() {
    zebFeature::Hide();
    for (int i = 0; i < 4; ++i)
        if (zebRect* side = Side(i)) side->Hide();
}

void FourSidedRect::SetSideColors(RGB top, RGB right, RGB bottom, RGB left) {
    const RGB colours[4] = {top, right, bottom, left};
    for (int i = 0; i < 4; ++i) {
        // Stored even when the side does not exist yet, so that Init can colour it later.
        colours_[i] = colours[i];
        if (zebRect* side = Side(i)) side->SetInnerColor(colours[i]);
    }
}

// ---- zebStroke -----------------------------------------------------------------------

void zebStroke::ParamInit(const RGBA* colours, int count, int x0, int y0, int x1, int y1, int priority, int id) {
    // The colours are copied, so the caller's array need not outlive the call. They are set before
    // the base call because the repaint area depends on their number.
    band_.clear();
    if (colours && count > 0) band_.assign(colours, colours + count);
    zebLine::ParamInit(x0, y0, x1, y1, priority, id);
}

void zebStroke::MarkAsUpdated() {
    sRECT r = rect_;
    // The first colour lies on the line itself, so three colours add two rows below a horizontal
    // line or two columns to the right of a vertical one.
    int extra = band_.empty() ? 0 : static_cast<int>(band_.size()) - 1;
    r.right += 1;
    r.bottom += 1;
    if (IsHorizontal()) r.bottom += extra;
    if (IsVertical()) r.right += extra;
    zebFeature::MarkAsUpdated(r);
}

void zebStroke::Render(sRECT& dirty) {
    if (IsHidden() || !plane_) return;
    // Without colours, or on a slant, the stroke is drawn as an ordinary line.
    if (band_.empty() || !(IsHorizontal() || IsVertical())) {
        zebLine::Render(dirty);
        return;
    }
    for (size_t i = 0; i < band_.size(); ++i) {
        int offset = static_cast<int>(i);
        if (IsHorizontal()) {
            // Colour i is drawn i rows below the line. The dirty edges are inclusive, so a row
            // equal to dirty.bottom is still drawn.
            int y = y0_ + offset;
            if (y < dirty.top || y > dirty.bottom) continue;
            int left = std::max(rect_.left, dirty.left);
            int right = std::min(rect_.right, dirty.right);
            if (left <= right) plane_->DrawHLine(left, right, y, band_[i], transferMode_);
        } else {
            int x = x0_ + offset;
            if (x < dirty.left || x > dirty.right) continue;
            int top = std::max(rect_.top, dirty.top);
            int bottom = std::min(rect_.bottom, dirty.bottom);
            if (top <= bottom) plane_->DrawVLine(x, top, bottom, band_[i], transferMode_);
        }
    }
}
