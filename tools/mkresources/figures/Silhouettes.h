#pragma once
// The shadow figures that stand for human players without a face. Each
// view is one 100 x 84 figure: the head cels first (cel 0 at rest, then
// the cels its blink lists show) and the body on the last cel, both drawn
// over the whole area so head and body line up at the same position. The
// people come from one parametrised figure; a few playful figures
// (vegetables, octopus, chili, cat, corn) have cels of their own.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

namespace silhouettes {

inline constexpr int kWidth = 100;
inline constexpr int kHeight = 84;

// The colours one figure is painted with: a vertical gradient from top to
// bottom, a light rim along the edges the light falls on, and an accent
// for small details (hat bands, ties, earrings).
struct Ink {
    Colour top, bottom, rim, accent;
};

// Fills the path that `shape` builds (in the current user space) with the
// ink's gradient between y0 and y1, a rim of light along its upper left
// edges and a soft sheen near `sheenX`, `sheenY`.
void FillShape(Canvas& c, const std::function<void()>& shape, const Ink& ink, double y0, double y1,
               double sheenX, double sheenY, double sheenRadius);

enum class Eyes { Open, Half, Closed, Happy };
struct EyeLook {
    Eyes state = Eyes::Open;
    double lookX = 0;  // pupils' shift, -1 (west) .. 1 (east)
    double lookY = 0;
    bool lashes = false;
};
// A pair of eyes centred on (cx, cy), `gap` apart, `size` the eye's half
// width; light eyes that read on a dark figure.
void DrawEyes(Canvas& c, double cx, double cy, double gap, double size, const EyeLook& look,
              const Colour& white = Colour{246, 244, 236}, const Colour& pupil = Colour{20, 22, 36});
// A friendly closed smile, `width` wide.
void DrawSmile(Canvas& c, double cx, double cy, double width, const Colour& colour, double lift = 2);

// The playful figures: every cel of the view, body last; empty for a view
// that is not one of them.
std::vector<Image> DrawCritterCels(int view);
// The people: the head cels and the body of a shadow person.
std::vector<Image> DrawPersonCels(int view, int headCels);

// Every view the shell's shadow tables name, the playful figures' own
// views, each with whether it is the mirror of the view before it.
struct SilhouetteView {
    int view;
    bool mirrorOfPrevious;
};
std::vector<SilhouetteView> SilhouetteViews();
// How many head cels a person's view holds (the body follows them).
inline constexpr int kPersonHeadCels = 4;

}  // namespace silhouettes

void AddSilhouetteViews(Pack& pack);
// A contact sheet of the figures, as the engine reads them from the pack.
void WriteSilhouetteSheet(const Pack& pack, const std::string& folder);
