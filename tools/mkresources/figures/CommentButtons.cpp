// The small round buttons on a seat's plate: the user's own mood (a smile
// and a frown) and a good or bad word about a computer player (up and down
// marks), plus the revenge button with its cream pie. Enamel gems in a brass
// rim, like the plates they sit on; four cels each: normal, pressed,
// disabled, highlighted.

#include <cairo.h>

#include <cmath>
#include <functional>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kCommentButtonSize = 15;
constexpr int kRevengeButtonSize = 24;

constexpr Colour kCommentGood{46, 160, 86};
constexpr Colour kCommentBad{196, 46, 50};
constexpr Colour kRevengeEnamel{42, 64, 132};

enum class CommentCel { Normal, Pressed, Disabled, Highlighted };

// Draws the mark of a button in white (greyed when disabled) centred
// at (x, y).
using CommentMark = std::function<void(Canvas&, double x, double y, const Colour& ink)>;

Colour Greyed(const Colour& c) {
    const int v = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    return Mix(Colour{v, v, v}, kGreyLight, 0.35);
}

Image DrawCommentGem(int size, const Colour& enamel, CommentCel cel, const CommentMark& mark) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double centre = size / 2.0;
    const double rim = size / 2.0 - 0.6;
    const bool pressed = cel == CommentCel::Pressed;
    const bool disabled = cel == CommentCel::Disabled;
    const bool lit = cel == CommentCel::Highlighted;
    Colour body = disabled ? Greyed(enamel) : lit ? enamel.Lighter(0.22) : pressed ? enamel.Lighter(-0.25) : enamel;

    // Brass rim.
    cairo_arc(cr, centre, centre, rim, 0, 2 * M_PI);
    if (disabled)
        c.SetVerticalGradient(0, size, {kGreyLight, kGrey});
    else if (lit)
        c.SetVerticalGradient(0, size, {kWhite, kGoldLight, kGold});
    else
        c.SetVerticalGradient(0, size, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    // Enamel dome, lit from the top left; pressed, the light comes from below.
    const double inner = rim - 1.6;
    cairo_arc(cr, centre, centre, inner, 0, 2 * M_PI);
    cairo_pattern_t* dome = cairo_pattern_create_radial(centre - inner * 0.35, centre - inner * (pressed ? -0.2 : 0.45),
                                                        inner * 0.1, centre, centre, inner * 1.05);
    const Colour top = body.Lighter(pressed ? 0.05 : 0.35);
    const Colour bottom = body.Lighter(-0.3);
    cairo_pattern_add_color_stop_rgba(dome, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, 1);
    cairo_pattern_add_color_stop_rgba(dome, 0.55, body.r / 255.0, body.g / 255.0, body.b / 255.0, 1);
    cairo_pattern_add_color_stop_rgba(dome, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, 1);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    // Fine dark line between rim and enamel.
    cairo_arc(cr, centre, centre, inner, 0, 2 * M_PI);
    c.SetColour(kInk.WithAlpha(disabled ? 60 : 110));
    c.Stroke(0.6);

    // Glass highlight at the top.
    if (!pressed) {
        cairo_save(cr);
        cairo_translate(cr, centre - inner * 0.12, centre - inner * 0.52);
        cairo_scale(cr, inner * 0.62, inner * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.SetColour(kWhite.WithAlpha(disabled ? 30 : lit ? 90 : 60));
        c.Fill();
    }
    // The mark last, so the glass never washes it out.
    const Colour ink = disabled ? kWhite.WithAlpha(170) : kWhite;
    mark(c, centre + (pressed ? 0.5 : 0), centre + (pressed ? 0.7 : 0), ink);
    return c.ToImage();
}

void CommentFaceMark(Canvas& c, double cx, double cy, const Colour& ink, bool smile) {
    cairo_t* cr = c.cr();
    c.SetColour(ink);
    cairo_arc(cr, cx - 2.0, cy - 1.5, 1.05, 0, 2 * M_PI);
    c.Fill();
    cairo_arc(cr, cx + 2.0, cy - 1.5, 1.05, 0, 2 * M_PI);
    c.Fill();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (smile)
        cairo_arc(cr, cx, cy + 0.2, 2.9, M_PI * 0.18, M_PI * 0.82);
    else
        cairo_arc_negative(cr, cx, cy + 4.1, 2.7, -M_PI * 0.2, -M_PI * 0.8);
    c.Stroke(1.4);
}

void CommentArrowMark(Canvas& c, double cx, double cy, const Colour& ink, bool up) {
    cairo_t* cr = c.cr();
    const double s = up ? -1 : 1;
    // A rounded triangle pointing up (or down), its weight low.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx, cy + s * 3.4);
    cairo_line_to(cr, cx + 3.3, cy - s * 1.9);
    cairo_line_to(cr, cx - 3.3, cy - s * 1.9);
    cairo_close_path(cr);
    c.SetColour(ink);
    cairo_fill_preserve(cr);
    c.Stroke(0.9);
}

void RevengePieMark(Canvas& c, double cx, double cy, const Colour& ink) {
    cairo_t* cr = c.cr();
    const bool grey = ink.a < 255;
    // Tin plate and crust.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 2.4);
    cairo_scale(cr, 6.6, 2.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetVerticalGradient(cy, cy + 5, {grey ? kGreyLight : Colour{214, 160, 92}, grey ? kGrey : Colour{150, 96, 44}});
    c.Fill();
    // Cream in three dollops and a cherry.
    c.SetColour(grey ? kWhite.WithAlpha(200) : kCream);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, cx + i * 3.0, cy + 0.6 - (i == 0 ? 1.2 : 0), 2.6, 0, 2 * M_PI);
        c.Fill();
    }
    cairo_arc(cr, cx + 0.4, cy - 2.6, 1.3, 0, 2 * M_PI);
    c.SetColour(grey ? kGrey : kRed);
    c.Fill();
}

std::vector<Image> CommentButtonCels(int size, const Colour& enamel, const CommentMark& mark) {
    std::vector<Image> cels;
    for (CommentCel cel : {CommentCel::Normal, CommentCel::Pressed, CommentCel::Disabled, CommentCel::Highlighted})
        cels.push_back(DrawCommentGem(size, enamel, cel, mark));
    return cels;
}

}  // namespace

void AddCommentButtonViews(Pack& pack) {
    const int n = kCommentButtonSize;
    AddKitSprite(pack, kit::kHumanCommentButtons[0],
        CommentButtonCels(n, kCommentGood, [](Canvas& c, double x, double y, const Colour& ink) {
            CommentFaceMark(c, x, y, ink, true);
        }));
    AddKitSprite(pack, kit::kHumanCommentButtons[1],
        CommentButtonCels(n, kCommentBad, [](Canvas& c, double x, double y, const Colour& ink) {
            CommentFaceMark(c, x, y, ink, false);
        }));
    AddKitSprite(pack, kit::kAICommentButtons[0],
        CommentButtonCels(n, kCommentGood, [](Canvas& c, double x, double y, const Colour& ink) {
            CommentArrowMark(c, x, y, ink, true);
        }));
    AddKitSprite(pack, kit::kAICommentButtons[1],
        CommentButtonCels(n, kCommentBad, [](Canvas& c, double x, double y, const Colour& ink) {
            CommentArrowMark(c, x, y, ink, false);
        }));
    AddKitSprite(pack, kit::kRevengeButton, CommentButtonCels(kRevengeButtonSize, kRevengeEnamel, RevengePieMark));
}
