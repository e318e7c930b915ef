/*
 * Paints the shared dialog pieces with cairo straight onto the caller's canvas, at the caller's
 * coordinates. Wells, strips and plates are each a rounded path filled with a vertical gradient
 * and finished with a thin edge or rule, while the help-tab dialog lays a plate over the finished
 * background and returns a new image.
 */
#include "mkresources/kit/DialogPieces.h"

#include <cairo.h>

#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

using namespace theme;

void DrawRecessedWell(Canvas& c, double x, double y, double w, double h, double radius, bool leftShade) {
    cairo_t* cr = c.cr();
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {kWhite, Colour{246, 247, 252}});
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so it is built again as a clip that keeps the square shade bands
    // inside the round corners.
    c.RoundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    c.SetVerticalGradient(y, y + 5, {kNavyDark.WithAlpha(46), kNavyDark.WithAlpha(0)});
    cairo_rectangle(cr, x, y, w, 5);
    c.Fill();
    if (leftShade) {
        c.SetHorizontalGradient(x, x + 4, {kNavyDark.WithAlpha(30), kNavyDark.WithAlpha(0)});
        cairo_rectangle(cr, x, y, 4, h);
        c.Fill();
    }
    cairo_restore(cr);
    // With whole coordinates, the half-pixel inset centres the one-pixel edge on a pixel row,
    // which keeps it sharp.
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, radius);
    c.SetColour(kPanelEdge);
    c.Stroke(1);
}

void DrawHeaderStrip(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    // Reaches 4 below the header's height, past the gold rule, so whatever covers the foot must be
    // drawn afterwards.
    c.RoundedRect(x, y, w, h + 4, 5);
    c.SetVerticalGradient(y, y + h, {kNavyLight, kNavy, kNavyDark});
    cairo_fill(cr);
    c.SetColour(kGold);
    cairo_rectangle(cr, x + 1, y + h, w - 2, 1);
    c.Fill();
}

void DrawNavyPlate(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y - 0.5, y + h + 0.5, {kNavyLight, kNavy, kNavyDark});
    // Keeps the path, so the gold rim follows the very outline just filled.
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(1);
}

Image DrawDialogWithHelpTab(int width, int height, double tabX, double tabY) {
    Image plain = DrawDialogBackground(width, height);
    Canvas c(plain.width, plain.height);
    c.DrawImage(plain, 0, 0);
    DrawNavyPlate(c, tabX, tabY, 50, 17, 8);
    return c.ToImage();
}
