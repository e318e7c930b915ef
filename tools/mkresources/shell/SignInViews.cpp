// The sign-in dialog's parts: its background, the player list's frame,
// arrows, thumb and selection bar, the picture list's frame and parts, the
// face-type radio button, the name field's frame, the drop-list button and
// the voice controls. Same navy, ivory and gold as the other dialogs.

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "mkresources/kit/DialogPieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

enum class Arrow { Up, Down, Left, Right };
enum ControlState { kStateNormal, kStatePressed, kStateDisabled, kStateLit };

Colour StateTop(int state) {
    switch (state) {
        case kStatePressed: return kNavy.Lighter(-0.25);
        case kStateDisabled: return Colour{214, 217, 226};
        case kStateLit: return kNavyLight.Lighter(0.25);
        default: return kNavyLight;
    }
}

Colour StateBottom(int state) {
    switch (state) {
        case kStatePressed: return kNavyLight.Lighter(-0.2);
        case kStateDisabled: return Colour{190, 194, 206};
        case kStateLit: return kNavyLight;
        default: return kNavy;
    }
}

void DrawTriangle(Canvas& c, double cx, double cy, double size, Arrow arrow, const Colour& colour) {
    cairo_t* cr = c.cr();
    const double s = size / 2;
    switch (arrow) {
        case Arrow::Up:
            cairo_move_to(cr, cx - s, cy + s * 0.6);
            cairo_line_to(cr, cx + s, cy + s * 0.6);
            cairo_line_to(cr, cx, cy - s * 0.7);
            break;
        case Arrow::Down:
            cairo_move_to(cr, cx - s, cy - s * 0.6);
            cairo_line_to(cr, cx + s, cy - s * 0.6);
            cairo_line_to(cr, cx, cy + s * 0.7);
            break;
        case Arrow::Left:
            cairo_move_to(cr, cx + s * 0.6, cy - s);
            cairo_line_to(cr, cx + s * 0.6, cy + s);
            cairo_line_to(cr, cx - s * 0.7, cy);
            break;
        case Arrow::Right:
            cairo_move_to(cr, cx - s * 0.6, cy - s);
            cairo_line_to(cr, cx - s * 0.6, cy + s);
            cairo_line_to(cr, cx + s * 0.7, cy);
            break;
    }
    cairo_close_path(cr);
    c.SetColour(colour);
    c.Fill();
}

// A small rounded key with an arrow on it, in the four button states.
std::vector<Image> DrawArrowButton(int w, int h, Arrow arrow) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(w, h);
        c.RoundedRect(0.5, 0.5, w - 1, h - 1, 3);
        c.SetVerticalGradient(0, h, {StateTop(state), StateBottom(state)});
        cairo_fill_preserve(c.cr());
        c.SetColour(state == kStateLit ? kGold : state == kStateDisabled ? kGrey : kNavyDark);
        c.Stroke(1);
        if (state != kStatePressed && state != kStateDisabled) {
            c.RoundedRect(2, 1.5, w - 4, h / 2.0 - 1, 2);
            c.SetColour(kWhite.WithAlpha(50));
            c.Fill();
        }
        const double shift = state == kStatePressed ? 1 : 0;
        DrawTriangle(c, w / 2.0 + shift, h / 2.0 + shift, std::min(w, h) * 0.5, arrow,
                     state == kStateDisabled ? kGrey : state == kStateLit ? kGoldLight : kCream);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The thumb of a scroll bar: a gold-edged navy slug with grip lines.
Image DrawThumb(int w, int h, bool horizontal) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(1, 1, w - 2, h - 2, 3);
    if (horizontal)
        c.SetVerticalGradient(0, h, {kNavyLight.Lighter(0.15), kNavy});
    else
        c.SetHorizontalGradient(0, w, {kNavyLight.Lighter(0.15), kNavy});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1);
    c.SetColour(kCream.WithAlpha(170));
    for (int i = -1; i <= 1; ++i) {
        if (horizontal)
            cairo_rectangle(cr, w / 2.0 + 3 * i - 0.5, 4, 1, h - 8);
        else
            cairo_rectangle(cr, 4, h / 2.0 + 3 * i - 0.5, w - 8, 1);
    }
    c.Fill();
    return c.ToImage();
}

// The trough a thumb runs in.
void DrawTrough(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 3);
    c.SetColour(Colour{222, 226, 238});
    cairo_fill_preserve(c.cr());
    c.SetColour(kPanelEdge.WithAlpha(140));
    c.Stroke(1);
}

// The player list: a navy header for its "Players:" label, then a white
// well of six rows with the scroll bar down its right side.
Image DrawPlayerListFrame() {
    constexpr int w = 232, h = 132;
    Canvas c(w, h);
    DrawHeaderStrip(c, 1, 0, w - 2, 20);
    DrawRecessedWell(c, 1, 20, w - 2, h - 21, 3, true);
    DrawTrough(c, 210.5, 38.5, 15, 69);
    // Faint rules between the six rows.
    c.SetColour(kNavyLight.WithAlpha(22));
    for (int row = 1; row < 6; ++row) cairo_rectangle(c.cr(), 6, 24 + 16 * row, 200, 1);
    c.Fill();
    return c.ToImage();
}

// The selected row: a navy bar with a gold line along its foot.
Image DrawRowHighlight() {
    constexpr int w = 200, h = 16;
    Canvas c(w, h);
    c.RoundedRect(0, 0, w, h, 3);
    c.SetVerticalGradient(0, h, {kNavyLight, kNavy});
    cairo_fill(c.cr());
    c.SetColour(kGold.WithAlpha(200));
    cairo_rectangle(c.cr(), 3, h - 1, w - 6, 1);
    c.Fill();
    c.SetColour(kWhite.WithAlpha(40));
    cairo_rectangle(c.cr(), 2, 1, w - 4, 6);
    c.Fill();
    return c.ToImage();
}

// The picture list: a name line over a lit stage where the figure stands,
// and a scroll bar along the foot.
Image DrawPictureFrame() {
    constexpr int w = 158, h = 132;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 6);
    c.SetVerticalGradient(0, h, {kNavy, kNavyDark});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1);
    // The name plate.
    c.RoundedRect(3, 4, w - 6, 18, 3);
    c.SetVerticalGradient(4, 22, {kCream, Colour{236, 228, 204}});
    cairo_fill(cr);
    // The stage: a soft spotlight on a curtain of deep blue.
    c.RoundedRect(4, 25, w - 8, 84, 4);
    cairo_pattern_t* light = cairo_pattern_create_radial(w / 2.0, 40, 6, w / 2.0, 70, 90);
    cairo_pattern_add_color_stop_rgb(light, 0, 0.94, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(light, 0.55, 0.62, 0.70, 0.88);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.20, 0.27, 0.50);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // A floor line under the figure's feet.
    c.SetHorizontalGradient(8, w - 8, {kGold.WithAlpha(0), kGold.WithAlpha(160), kGold.WithAlpha(0)});
    cairo_rectangle(cr, 8, 104, w - 16, 1);
    c.Fill();
    DrawTrough(c, 20.5, 112.5, 116, 15);
    return c.ToImage();
}

// Eight cels: unselected normal, pressed, disabled, lit; then the same selected.
std::vector<Image> DrawRadioButton() {
    constexpr int size = 16;
    std::vector<Image> cels;
    for (int selected = 0; selected < 2; ++selected) {
        for (int state = 0; state < 4; ++state) {
            Canvas c(size, size);
            cairo_t* cr = c.cr();
            const double mid = size / 2.0;
            cairo_arc(cr, mid, mid, 6.8, 0, 2 * M_PI);
            const bool off = state == kStateDisabled;
            c.SetVerticalGradient(0, size, {off ? kGreyLight : kWhite, off ? kGreyLight : kIvoryShade});
            cairo_fill_preserve(cr);
            c.SetColour(off ? kGrey : state == kStateLit ? kGoldDeep : kPanelEdge);
            c.Stroke(state == kStateLit ? 1.6 : 1.1);
            if (selected) {
                cairo_arc(cr, mid, mid, 3.8, 0, 2 * M_PI);
                c.SetVerticalGradient(mid - 4, mid + 4, {off ? kGrey : kNavyLight, off ? kGrey : kNavyDark});
                cairo_fill(cr);
                cairo_arc(cr, mid - 1.2, mid - 1.4, 1.2, 0, 2 * M_PI);
                c.SetColour(kWhite.WithAlpha(off ? 60 : 170));
                c.Fill();
            } else if (state == kStatePressed) {
                cairo_arc(cr, mid, mid, 3.4, 0, 2 * M_PI);
                c.SetColour(kNavyLight.WithAlpha(110));
                c.Fill();
            }
            cels.push_back(c.ToImage());
        }
    }
    return cels;
}

// The name field: a header for the "Name:" label over a white well the
// typed text sits in.
Image DrawEditFrame() {
    constexpr int w = 216, h = 48;
    Canvas c(w, h);
    DrawHeaderStrip(c, 1, 0, w - 2, 20);
    DrawRecessedWell(c, 1, 19, w - 2, h - 20, 3, true);
    return c.ToImage();
}

}  // namespace

// A drop-list button: a white field with a navy key and a down arrow.
std::vector<Image> DrawDropListButton(int w, int h) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        const bool off = state == kStateDisabled;
        c.RoundedRect(0.5, 0.5, w - 1, h - 1, 4);
        c.SetVerticalGradient(0, h, {off ? kGreyLight : kWhite, off ? kGreyLight : kIvoryShade});
        cairo_fill_preserve(cr);
        c.SetColour(state == kStateLit ? kGoldDeep : off ? kGrey : kPanelEdge);
        c.Stroke(state == kStateLit ? 1.5 : 1);
        const double key = h - 2;
        c.RoundedRect(w - key - 1, 1, key, h - 2, 3);
        c.SetVerticalGradient(0, h, {StateTop(state), StateBottom(state)});
        c.Fill();
        DrawTriangle(c, w - 1 - key / 2 + (state == kStatePressed ? 1 : 0), h / 2.0 + 1, key * 0.45, Arrow::Down,
                     off ? kGrey : state == kStateLit ? kGoldLight : kCream);
        cels.push_back(c.ToImage());
    }
    return cels;
}

namespace {

// The voice-sample key: a speaker with its sound waves.
std::vector<Image> DrawVoiceSampleButton() {
    constexpr int w = 30, h = 24;
    std::vector<Image> cels(kit::kButtonCels);
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.RoundedRect(0.5, 0.5, w - 1, h - 1, 4);
        c.SetVerticalGradient(0, h, {StateTop(state), StateBottom(state)});
        cairo_fill_preserve(cr);
        c.SetColour(state == kStateLit ? kGold : state == kStateDisabled ? kGrey : kNavyDark);
        c.Stroke(1);
        const Colour ink = state == kStateDisabled ? kGrey : state == kStateLit ? kGoldLight : kCream;
        const double d = state == kStatePressed ? 1 : 0;
        cairo_move_to(cr, 7 + d, 9.5 + d);
        cairo_line_to(cr, 10.5 + d, 9.5 + d);
        cairo_line_to(cr, 15 + d, 5.5 + d);
        cairo_line_to(cr, 15 + d, 18.5 + d);
        cairo_line_to(cr, 10.5 + d, 14.5 + d);
        cairo_line_to(cr, 7 + d, 14.5 + d);
        cairo_close_path(cr);
        c.SetColour(ink);
        c.Fill();
        for (int wave = 0; wave < 2; ++wave) {
            cairo_arc(cr, 15 + d, 12 + d, 4.5 + 3.5 * wave, -M_PI / 3.5, M_PI / 3.5);
            c.SetColour(ink.WithAlpha(wave ? 150 : 230));
            c.Stroke(1.4);
        }
        cels[static_cast<size_t>(state)] = c.ToImage();
    }
    return cels;
}

// The dialog, with a navy tab where the help box's white title sits.
Image DrawSignInBackground() { return DrawDialogWithHelpTab(520, 428, 14.5, 276.5); }

}  // namespace

void AddSignInViews(Pack& pack) {
    AddKitSprite(pack, kit::kSignInBackground, OneCel(DrawSignInBackground()));
    AddKitSprite(pack, kit::kPlayerListFrame, OneCel(DrawPlayerListFrame()));
    AddKitSprite(pack, kit::kPlayerListDown, DrawArrowButton(15, 16, Arrow::Down));
    AddKitSprite(pack, kit::kPlayerListUp, DrawArrowButton(15, 16, Arrow::Up));
    AddKitSprite(pack, kit::kPlayerListThumb, OneCel(DrawThumb(16, 18, false)));
    AddKitSprite(pack, kit::kPlayerListHighlight, OneCel(DrawRowHighlight()));
    AddKitSprite(pack, kit::kPictureListFrame, OneCel(DrawPictureFrame()));
    AddKitSprite(pack, kit::kPictureListNext, DrawArrowButton(16, 15, Arrow::Right));
    AddKitSprite(pack, kit::kPictureListPrevious, DrawArrowButton(16, 15, Arrow::Left));
    AddKitSprite(pack, kit::kPictureListThumb, OneCel(DrawThumb(20, 16, true)));
    AddKitSprite(pack, kit::kRadioButton, DrawRadioButton());
    AddKitSprite(pack, kit::kNameFieldFrame, OneCel(DrawEditFrame()));
    AddKitSprite(pack, kit::kDropListButton, DrawDropListButton(136, 22));
    AddKitSprite(pack, kit::kVoiceSampleButton, DrawVoiceSampleButton());
    AddKitSprite(pack, kit::kVoiceDropList, DrawDropListButton(160, 24));
}
