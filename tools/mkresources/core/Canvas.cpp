/*
 * Draws shapes, pictures and masks onto a cairo surface and converts the result to straight-alpha
 * pixels. The colour and gradient setters choose the context's current source, the path functions
 * add outlines, and a fill or stroke then uses both. DrawImage and DrawMask replace that source,
 * so a caller picks its colour again afterwards. ToImage undoes the premultiplication cairo
 * stores. DropShadow needs no canvas: it blurs an alpha plane directly.
 */
#include "mkresources/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

double Unit(int v) { return std::clamp(v, 0, 255) / 255.0; }

void AddStops(cairo_pattern_t* p, std::initializer_list<Colour> stops) {
    const size_t n = stops.size();
    size_t i = 0;
    for (const Colour& c : stops) {
        // Three stops land at 0, 0.5 and 1; a lone stop is put at 0 to avoid dividing by zero.
        const double at = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        cairo_pattern_add_color_stop_rgba(p, at, Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a));
        ++i;
    }
}

// One horizontal and one vertical box pass over an alpha plane; outside
// the plane counts as transparent.
void BoxBlur(std::vector<int>& a, int w, int h, int r) {
    if (r <= 0) return;
    std::vector<int> tmp(a.size());
    // The window sum slides along the row, gaining the entering pixel and losing the leaving one,
    // so the cost doesn't grow with r. With r = 1, a row of 0, 90, 0 becomes 30, 30, 30.
    const int span = 2 * r + 1;
    auto at = [&](const std::vector<int>& v, int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : v[static_cast<size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y) {
        int sum = 0;
        for (int x = -r; x <= r; ++x) sum += at(a, x, y);
        for (int x = 0; x < w; ++x) {
            tmp[static_cast<size_t>(y) * w + x] = sum / span;
            sum += at(a, x + r + 1, y) - at(a, x - r, y);
        }
    }
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = -r; y <= r; ++y) sum += at(tmp, x, y);
        for (int y = 0; y < h; ++y) {
            a[static_cast<size_t>(y) * w + x] = sum / span;
            sum += at(tmp, x, y + r + 1) - at(tmp, x, y - r);
        }
    }
}

}  // namespace

Colour Colour::Lighter(double amount) const {
    auto move = [&](int v) {
        // At 0.5 a component of 100 becomes 178 (177.5 rounded); at -0.5 it becomes 50. Alpha is
        // left alone.
        const double t = amount >= 0 ? v + (255 - v) * amount : v * (1.0 + amount);
        return static_cast<int>(std::lround(t));
    };
    return Colour{move(r), move(g), move(b), a};
}

Colour Mix(const Colour& a, const Colour& b, double t) {
    auto mix = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return Colour{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: no surface");
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::SetColour(const Colour& c) { cairo_set_source_rgba(cr_, Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)); }

void Canvas::SetVerticalGradient(double y0, double y1, std::initializer_list<Colour> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStops(p, stops);
    cairo_set_source(cr_, p);
    // The context took its own reference in cairo_set_source, so this drops only the local one.
    cairo_pattern_destroy(p);
}

void Canvas::SetHorizontalGradient(double x0, double x1, std::initializer_list<Colour> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStops(p, stops);
    cairo_set_source(cr_, p);
    cairo_pattern_destroy(p);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so that opposite corners can't overlap: a 10 by 4 box asked
    // for radius 5 gets 2.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, cairo would join the current point to the first arc with a stray
    // line.
    cairo_new_sub_path(cr_);
    if (r <= 0) {
        cairo_rectangle(cr_, x, y, w, h);
        return;
    }
    // The corners run clockwise from the top right; cairo joins one arc to the next with a
    // straight line, which forms the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::DrawImage(const Image& image, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Direct pixel access has to sit between this flush and the mark_dirty below, or cairo may
    // work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < image.height; ++j) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + j * stride);
        for (int i = 0; i < image.width; ++i) {
            const RGBA& p = image.At(i, j);
            const uint32_t a = p.alpha;
            // ARGB32 holds premultiplied colour, rounded here: 128 at alpha 128 is stored as 64.
            auto pre = [&](uint32_t c) { return (c * a + 127) / 255; };
            row[i] = (a << 24) | (pre(p.red) << 16) | (pre(p.green) << 8) | pre(p.blue);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr_, s, x, y);
    cairo_paint(cr_);
    cairo_surface_destroy(s);
}

void Canvas::DrawMask(const std::vector<uint8_t>& mask, int maskWidth, int maskHeight, double x, double y,
                      const Colour& colour) {
    if (maskWidth <= 0 || maskHeight <= 0) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, maskWidth, maskHeight);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // The mask's rows are packed while cairo pads its own to the stride, so they are copied one at
    // a time.
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < maskHeight; ++j)
        std::memcpy(data + j * stride, mask.data() + static_cast<size_t>(j) * maskWidth, maskWidth);
    cairo_surface_mark_dirty(s);
    SetColour(colour);
    cairo_mask_surface(cr_, s, x, y);
    cairo_surface_destroy(s);
}

Image Canvas::ToImage() {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    Image out(width_, height_);
    for (int j = 0; j < height_; ++j) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + j * stride);
        for (int i = 0; i < width_; ++i) {
            const uint32_t v = row[i];
            const uint32_t a = v >> 24;
            if (a == 0) continue;
            // Reverses the rounding of DrawImage: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
            // 128. Pixels of alpha 0 were skipped above, which keeps the divisor above zero.
            auto un = [&](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
            out.At(i, j) = RGBA{un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255), static_cast<uint8_t>(a)};
        }
    }
    return out;
}

Image DropShadow(const Image& shape, int dx, int dy, int radius, int strength) {
    const int w = shape.width, h = shape.height;
    std::vector<int> a(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reads backwards from the target pixel. What moves past the edge is lost, so the
            // shape needs a margin for the offset plus up to 3 * radius of blur.
            const int sx = x - dx, sy = y - dy;
            if (shape.Contains(sx, sy)) a[y * w + x] = shape.At(sx, sy).alpha;
        }
    for (int pass = 0; pass < 3; ++pass) BoxBlur(a, w, h, radius);
    Image out(w, h);
    for (size_t i = 0; i < a.size(); ++i)
        out.pixels[i] = RGBA{0, 0, 0, static_cast<uint8_t>(std::clamp(a[i] * strength / 255, 0, 255))};
    return out;
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its points once the matrix is restored, so a later stroke has an even width
    // instead of one stretched by rx and ry. Neither radius may be 0, since cairo rejects a scale
    // it can't invert.
    cairo_restore(cr);
}

void LatticePath(cairo_t* cr, double w, double h, double step) {
    // Starts at -h because that diagonal still reaches the box's left corners. With w = 20, h = 10
    // and step 10, k takes -10, 0, 10 and 20. The step must be positive for the loop to end, and
    // lines overshoot the sides, so clip to the box.
    for (double k = -h; k < w + h; k += step) {
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + h, h);
        cairo_move_to(cr, k, h);
        cairo_line_to(cr, k + h, 0);
    }
}
