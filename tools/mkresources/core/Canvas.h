#pragma once
// Cairo drawing for the generator (the program itself links no drawing
// library): a transparent ARGB surface, the shapes the kit's sprites are
// made of, and the way back to straight-alpha pixels for the TEX builder.

#include <cairo.h>

#include <cstdint>

#include "mkresources/core/Image.h"

// A colour with components 0..255 and alpha 0..255.
struct Colour {
    int r = 0, g = 0, b = 0, a = 255;
    Colour WithAlpha(int alpha) const { return Colour{r, g, b, alpha}; }
    // Moves toward white (amount > 0) or black (amount < 0), amount in -1..1.
    Colour Lighter(double amount) const;
};
Colour Mix(const Colour& a, const Colour& b, double t);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetColour(const Colour& c);
    // A vertical gradient between y0 and y1 through evenly spaced stops.
    void SetVerticalGradient(double y0, double y1, std::initializer_list<Colour> stops);
    void SetHorizontalGradient(double x0, double x1, std::initializer_list<Colour> stops);
    void RoundedRect(double x, double y, double w, double h, double radius);
    // Fills the current path with the current source and clears the path.
    void Fill() { cairo_fill(cr_); }
    void Stroke(double width) {
        cairo_set_line_width(cr_, width);
        cairo_stroke(cr_);
    }
    // Draws straight-alpha pixels at (x, y).
    void DrawImage(const Image& image, double x, double y);
    // Fills with `colour` where `mask` (one alpha byte a pixel) is set.
    void DrawMask(const std::vector<uint8_t>& mask, int maskWidth, int maskHeight, double x, double y,
                  const Colour& colour);

    Image ToImage();

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Adds an ellipse centred on (cx, cy) with radii rx, ry to the current path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Diagonals both ways across the w x h box from the origin, `step` apart
// along its top edge: the path of a lattice of diamonds, to be stroked.
void LatticePath(cairo_t* cr, double w, double h, double step);

// A shadow of `shape`'s alpha: moved by (dx, dy), blurred by `radius`
// (three box passes) and scaled to `strength` (0..255). Same size as shape.
Image DropShadow(const Image& shape, int dx, int dy, int radius, int strength);
