// The tutorial player's look: a spot-lit felt, the tray along the bottom
// with its ivory topic well and the control plate above its right end, the
// four control buttons (Back, Pause, Next, End) with their glowing flash
// halos, and three pulsing rings that point at places on the table.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

// Named, not anonymous: the file shares a unity unit with other art files.
namespace tutorial_player_art {

using namespace theme;

constexpr int kW = 640, kH = 480;
constexpr int kBackgroundView = 2300700;
constexpr int kFrameView = 2300701;
constexpr int kControlViews = 2300710;
constexpr int kFlashViews = 2300720;
constexpr int kRingViews = 3400020;
constexpr int kRingCels = 12;
constexpr int kRingWidth = 100, kRingHeight = 84;

// The tray under the topic bar (the player puts the bar at y 455, 21 high)
// and the plate of the controls above its right end.
constexpr int kTrayTop = 449;
constexpr double kWellX = 3, kWellY = 453, kWellW = 634, kWellH = 25;
constexpr int kControlTop = 421, kControlW = 60, kControlH = 24, kControlLeft = 378, kControlPitch = 64;
constexpr double kPlateX = 370, kPlateY = 413, kPlateW = 266, kPlateH = 40;

const Colour kTrayTopColour{40, 44, 74}, kTrayBottom{14, 16, 34};
const Colour kFeltMid{24, 118, 96}, kFeltEdge{6, 44, 40};

void FillPath(Canvas& c, const Colour& colour) {
    c.SetColour(colour);
    c.Fill();
}

Image DrawBackground(FontLibrary& fonts) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // A spot-lit teal felt that darkens toward the corners.
    cairo_pattern_t* felt = cairo_pattern_create_radial(320, 210, 0, 320, 240, 430);
    cairo_pattern_add_color_stop_rgb(felt, 0, 38 / 255.0, 150 / 255.0, 122 / 255.0);
    cairo_pattern_add_color_stop_rgb(felt, 0.55, kFeltMid.r / 255.0, kFeltMid.g / 255.0, kFeltMid.b / 255.0);
    cairo_pattern_add_color_stop_rgb(felt, 1, kFeltEdge.r / 255.0, kFeltEdge.g / 255.0, kFeltEdge.b / 255.0);
    cairo_set_source(cr, felt);
    cairo_paint(cr);
    cairo_pattern_destroy(felt);
    // A gold pinstripe oval, the table's playing line.
    EllipsePath(cr, 320, 236, 286, 170);
    c.SetColour(kGold.WithAlpha(90));
    c.Stroke(2);
    EllipsePath(cr, 320, 236, 278, 162);
    c.SetColour(kGoldLight.WithAlpha(40));
    c.Stroke(1);
    // The school's name printed into the cloth.
    FontFace& face = fonts.Face(kSerifBold);
    face.SetPixelSize(30);
    const TextMask title = RenderLine(face, U"LEARN TO PLAY");
    const double tx = (kW - title.width) / 2.0, ty = 96;
    c.DrawMask(title.coverage, title.width, title.height, tx + 1, ty + 2, kBlack.WithAlpha(70));
    c.DrawMask(title.coverage, title.width, title.height, tx, ty, kGoldLight.WithAlpha(80));
    face.SetPixelSize(13);
    const TextMask sub = RenderLine(face, U"\u2660  \u2665  A GUIDED TOUR OF THE TABLE  \u2666  \u2663");
    c.DrawMask(sub.coverage, sub.width, sub.height, (kW - sub.width) / 2.0, ty + title.height + 6,
               kCream.WithAlpha(70));
    Image cloth = c.ToImage();
    AddClothNap(cloth, 20261217);
    return cloth;
}

Image DrawFrame() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The tray: dark lacquer under a gold rule, a shadow cast on the felt.
    c.SetVerticalGradient(kTrayTop - 8, kTrayTop, {kBlack.WithAlpha(0), kBlack.WithAlpha(90)});
    cairo_rectangle(cr, 0, kTrayTop - 8, kW, 8);
    c.Fill();
    c.SetVerticalGradient(kTrayTop, kH, {kTrayTopColour, kTrayBottom});
    cairo_rectangle(cr, 0, kTrayTop, kW, kH - kTrayTop);
    c.Fill();
    c.SetHorizontalGradient(0, kW, {kGoldDeep, kGoldLight, kGold, kGoldLight, kGoldDeep});
    cairo_rectangle(cr, 0, kTrayTop, kW, 2);
    c.Fill();
    // The ivory well the topics and the progress bar lie in.
    c.RoundedRect(kWellX - 0.5, kWellY - 0.5, kWellW + 1, kWellH + 1, 5);
    FillPath(c, kBlack.WithAlpha(150));
    c.RoundedRect(kWellX + 0.5, kWellY + 0.5, kWellW - 1, kWellH - 1, 4);
    c.SetVerticalGradient(kWellY, kWellY + kWellH, {kIvoryShade, kIvory, kCream});
    c.Fill();
    // The control plate, lacquer edged in gold, its corners rounded.
    c.RoundedRect(kPlateX + 2, kPlateY + 3, kPlateW, kPlateH, 9);
    FillPath(c, kBlack.WithAlpha(90));
    c.RoundedRect(kPlateX, kPlateY, kPlateW, kPlateH, 9);
    c.SetVerticalGradient(kPlateY, kPlateY + kPlateH, {kTrayTopColour.Lighter(0.15), kTrayTopColour, kTrayBottom});
    cairo_fill_preserve(cr);
    c.SetVerticalGradient(kPlateY, kPlateY + kPlateH, {kGoldLight, kGoldDeep});
    c.Stroke(1.5);
    return c.ToImage();
}

struct ControlLook {
    Colour top, bottom;
    const char32_t* label;
    int icon;  // 0 back, 1 pause, 2 next, 3 end
};

const ControlLook kControls[4] = {
    {{70, 104, 186}, {24, 40, 96}, U"Back", 0},
    {{232, 170, 52}, {150, 92, 14}, U"Pause", 1},
    {{54, 178, 108}, {12, 92, 50}, U"Next", 2},
    {{206, 58, 66}, {110, 16, 28}, U"End", 3},
};

void DrawIcon(cairo_t* cr, int icon, double x, double y) {
    switch (icon) {
    case 0:
        cairo_move_to(cr, x + 7, y);
        cairo_line_to(cr, x, y + 4.5);
        cairo_line_to(cr, x + 7, y + 9);
        cairo_close_path(cr);
        break;
    case 1:
        cairo_rectangle(cr, x, y, 2.6, 9);
        cairo_rectangle(cr, x + 4.4, y, 2.6, 9);
        break;
    case 2:
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 7, y + 4.5);
        cairo_line_to(cr, x, y + 9);
        cairo_close_path(cr);
        break;
    default:
        cairo_rectangle(cr, x + 0.5, y + 1, 7, 7);
        break;
    }
}

enum ControlState { kNormal, kPressed, kDisabled, kLit };

Image DrawControl(FontLibrary& fonts, int k, int state) {
    const ControlLook& look = kControls[k];
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    const double x = kControlLeft + k * kControlPitch, y = kControlTop;
    Colour top = look.top, bottom = look.bottom, ink = kWhite, rim = kGoldLight;
    if (state == kPressed) std::swap(top, bottom);
    if (state == kLit) top = top.Lighter(0.25), bottom = bottom.Lighter(0.15), rim = kCream;
    if (state == kDisabled) top = kGrey, bottom = Colour{90, 92, 104}, ink = kGreyLight, rim = kGrey;
    const double sink = state == kPressed ? 1 : 0;
    c.RoundedRect(x, y + 1, kControlW, kControlH, kControlH / 2.0);
    FillPath(c, kBlack.WithAlpha(120));
    c.RoundedRect(x, y + sink, kControlW, kControlH - 1, (kControlH - 1) / 2.0);
    c.SetVerticalGradient(y, y + kControlH, {top, bottom});
    cairo_fill_preserve(cr);
    c.SetColour(rim);
    c.Stroke(1);
    if (state != kPressed && state != kDisabled) {
        c.RoundedRect(x + 4, y + 2, kControlW - 8, kControlH / 2.0 - 2, 5);
        c.SetVerticalGradient(y + 2, y + kControlH / 2.0, {kWhite.WithAlpha(90), kWhite.WithAlpha(10)});
        c.Fill();
    }
    FontFace& face = fonts.Face(kSansBold);
    face.SetPixelSize(11);
    const TextMask text = RenderLine(face, look.label);
    const double gap = 4, iconW = 7;
    const double total = iconW + gap + text.width;
    const double left = std::round(x + (kControlW - total) / 2.0);
    const double mid = y + sink + (kControlH - 1) / 2.0;
    const bool iconFirst = look.icon == 0 || look.icon == 1;
    const double iconX = iconFirst ? left : left + text.width + gap;
    const double textX = iconFirst ? left + iconW + gap : left;
    DrawIcon(cr, look.icon, iconX, mid - 4.5);
    FillPath(c, ink);
    c.DrawMask(text.coverage, text.width, text.height, textX + 1, std::round(mid - text.height / 2.0) + 1,
               kBlack.WithAlpha(110));
    c.DrawMask(text.coverage, text.width, text.height, textX, std::round(mid - text.height / 2.0), ink);
    return c.ToImage();
}

// A soft gold halo around control k, drawn outside its edge so the label
// stays clear.
Image DrawFlash(int k) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    const double x = kControlLeft + k * kControlPitch, y = kControlTop;
    for (int ring = 4; ring >= 1; --ring) {
        c.RoundedRect(x - ring, y - ring, kControlW + 2 * ring, kControlH + 2 * ring, kControlH / 2.0 + ring);
        c.SetColour(kGoldLight.WithAlpha(40 + 40 * (4 - ring)));
        c.Stroke(1.2);
    }
    c.RoundedRect(x - 1, y - 1, kControlW + 2, kControlH + 2, kControlH / 2.0 + 1);
    c.SetColour(kWhite.WithAlpha(220));
    c.Stroke(1.4);
    (void)cr;
    return c.ToImage();
}

// A ring that swells and fades, then starts again, centred on (50, 42).
std::vector<Image> DrawRing(const Colour& colour) {
    std::vector<Image> cels;
    for (int cel = 0; cel < kRingCels; ++cel) {
        const double t = static_cast<double>(cel) / kRingCels;
        Canvas c(kRingWidth, kRingHeight);
        cairo_t* cr = c.cr();
        const double cx = kRingWidth / 2.0, cy = kRingHeight / 2.0;
        // The steady ring with a dark edge so it reads on any cloth.
        EllipsePath(cr, cx, cy, 34, 26);
        c.SetColour(kBlack.WithAlpha(110));
        c.Stroke(5);
        EllipsePath(cr, cx, cy, 34, 26);
        c.SetColour(colour);
        c.Stroke(3);
        EllipsePath(cr, cx, cy, 34, 26);
        c.SetColour(kWhite.WithAlpha(150));
        c.Stroke(1);
        // The pulse running outward.
        const double grow = 4 + 12 * t;
        EllipsePath(cr, cx, cy, 34 + grow, 26 + grow * 0.8);
        c.SetColour(colour.WithAlpha(static_cast<int>(200 * (1 - t))));
        c.Stroke(2.5 * (1 - t) + 0.5);
        // Four sparkles turning round the ring.
        for (int s = 0; s < 4; ++s) {
            const double a = 2 * M_PI * (s / 4.0 + t / 4.0);
            const double sx = cx + 34 * std::cos(a), sy = cy + 26 * std::sin(a);
            cairo_arc(cr, sx, sy, 2.4, 0, 2 * M_PI);
            c.SetColour(kWhite.WithAlpha(230));
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

void AddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

}  // namespace tutorial_player_art

void AddTutorialPlayerViews(Pack& pack, FontLibrary& fonts) {
    using namespace tutorial_player_art;
    AddKitSprite(pack, kBackgroundView, OneCel(DrawBackground(fonts)));
    AddPlaced(pack, kFrameView, OneCel(DrawFrame()));
    for (int k = 0; k < 4; ++k) {
        std::vector<Image> cels;
        for (int state = 0; state < 4; ++state) cels.push_back(DrawControl(fonts, k, state));
        AddPlaced(pack, kControlViews + k, std::move(cels));
        AddPlaced(pack, kFlashViews + k, OneCel(DrawFlash(k)));
    }
    const Colour rings[3] = {kGoldLight, Colour{110, 230, 255}, Colour{255, 120, 170}};
    for (int kind = 0; kind < 3; ++kind) AddKitSprite(pack, kRingViews + kind, DrawRing(rings[kind]));
}
