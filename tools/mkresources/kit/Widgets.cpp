// Push buttons, dialog backgrounds, odometer wheels and the felt backdrop.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

// Paints buttons, dialogs, odometer wheels and the backdrop, and in AddViews gathers them with the
// menu views into the pack. The painters that return several images do so in cel order, so moving
// one changes what its number shows. ButtonCel is the base of the push buttons, and the plain
// button's set is extended with a small OK held to the same colours. AddViews pairs the numbers in
// Kit.h with sizes and words by index.
constexpr int kButtonShadow = 2;

struct ButtonLook {
    Colour top, bottom, edge;
};

// `width` and `height` include the shadow, so an 86 x 28 button has an 84 x 26 body. A gold rim
// replaces the look's own edge colour and is drawn thicker.
Image ButtonCel(int width, int height, const ButtonLook& look, bool gloss, bool goldRim) {
    const int w = width - kButtonShadow, h = height - kButtonShadow;
    Canvas c(width, height);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 6);
    c.SetVerticalGradient(0, h, {look.top, look.bottom});
    cairo_fill_preserve(c.cr());
    c.SetColour(goldRim ? kGold : look.edge);
    c.Stroke(goldRim ? 1.6 : 1);
    if (gloss) {
        // Light from above: a soft sheen over the upper half.
        c.RoundedRect(2, 2, w - 4, h / 2 - 1, 4);
        // On a body 26 pixels high the sheen covers y 2 to 14, and its gradient spans the same
        // rows.
        c.SetVerticalGradient(2, h / 2 + 1, {kWhite.WithAlpha(90), kWhite.WithAlpha(12)});
        c.Fill();
    }
    Image body = c.ToImage();
    Image out = DropShadow(body, 1, 2, 1, 120);
    CompositeOver(out, body);
    return out;
}

// A wheel face: dark, lit across its middle like a drum.
Image WheelFace(int w, int h) {
    Canvas c(w, h);
    c.SetVerticalGradient(0, h, {Colour{8, 8, 12}, Colour{58, 60, 70}, Colour{70, 72, 82}, Colour{58, 60, 70},
                                  Colour{8, 8, 12}});
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.Fill();
    c.SetColour(kBlack);
    cairo_rectangle(c.cr(), 0, 0, 1, h);
    cairo_rectangle(c.cr(), w - 1, 0, 1, h);
    c.Fill();
    return c.ToImage();
}

}  // namespace

std::vector<Image> DrawPushButton(int width, int height, bool primary) {
    const ButtonLook normal = primary ? ButtonLook{kNavyLight, kNavy, kNavyDark}
                                      : ButtonLook{Colour{128, 140, 170}, Colour{82, 92, 122}, Colour{50, 56, 80}};
    const ButtonLook lit = primary ? ButtonLook{kNavyLight.Lighter(0.2), kNavyLight.Lighter(-0.1), kNavyDark}
                                   : ButtonLook{Colour{150, 162, 192}, Colour{100, 112, 144}, Colour{50, 56, 80}};
    // Pressed turns the normal gradient over, with the dark end on top, and darkens both colours,
    // so the button reads as pushed in. It also goes without the sheen.
    const ButtonLook pressed{normal.bottom.Lighter(-0.35), normal.top.Lighter(-0.15), normal.edge};
    const ButtonLook disabled{Colour{218, 220, 226}, Colour{194, 197, 206}, Colour{160, 164, 176}};
    return {ButtonCel(width, height, normal, true, false), ButtonCel(width, height, pressed, false, false),
            ButtonCel(width, height, disabled, false, false), ButtonCel(width, height, lit, true, true)};
}

namespace {

// The plain push button, cels 0-3, and after them the small OK of the
// grouped panels' button rows, cels 4-7: the same button, narrower, with
// its word printed on each state. All cels share one palette, so the small
// OK is painted only in colours that cels 0-3 already hold (after the same
// colour limit the encoder would give them alone): the palette and cels
// 0-3 encode exactly as they do without it.
std::vector<Image> DrawPlainButtonWithSmallOK(FontLibrary& fonts) {
    constexpr int kSmallOKWidth = 56, kSmallOKHeight = 28;
    std::vector<Image> cels = DrawPushButton(86, 28, false);
    // A fully transparent pixel can still carry a colour; clearing it keeps that colour out of the
    // limit below.
    for (Image& cel : cels)
        for (RGBA& p : cel.pixels)
            if (p.alpha == 0) p = RGBA{};
    // The limit has to come before the inks are gathered, or the list could hold shades that cels
    // 0-3 no longer use.
    LimitColours(cels);
    std::vector<RGBA> inks;
    std::unordered_set<uint32_t> seen;
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels) {
            const uint32_t key = (uint32_t(p.red) << 16) | (uint32_t(p.green) << 8) | p.blue;
            if (p.alpha != 0 && seen.insert(key).second) inks.push_back(p);
        }
    // Picks the ink at the smallest weighted squared distance, green counting most: a difference
    // of 10 costs 300 in red, 400 in green and 200 in blue. The first of equals wins, and the
    // pixel keeps its own alpha, so soft edges stay soft. `inks` must not be empty, which the
    // painted button bodies ensure.
    auto nearestInk = [&inks](const RGBA& p) {
        const RGBA* best = &inks.front();
        long bestDistance = -1;
        for (const RGBA& q : inks) {
            const long dr = p.red - q.red, dg = p.green - q.green, db = p.blue - q.blue;
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) best = &q, bestDistance = d;
        }
        return RGBA{best->red, best->green, best->blue, p.alpha};
    };

    const std::vector<Image> small = DrawPushButton(kSmallOKWidth, kSmallOKHeight, false);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(12);
    // The word is centred on the body, not on the cel with its shadow: (56 - 2) / 2 = 27.
    const double middle = (kSmallOKWidth - kButtonShadow) / 2.0;
    for (size_t i = 0; i < small.size(); ++i) {
        Canvas c(kSmallOKWidth, kSmallOKHeight);
        c.DrawImage(small[i], 0, 0);
        const Colour ink = i == 2 ? Colour{150, 154, 166} : kWhite;
        const int down = i == 1 ? 1 : 0;
        lobbypaint::TextCentred(c, bold, "OK", middle + down, 6 + down, ink, kBlack.WithAlpha(i == 2 ? 0 : 140));
        Image cel = c.ToImage();
        // The word's smoothed edges and the narrower button's shading can bring in new colours, so
        // the whole cel is mapped to the inks after the word is drawn.
        for (RGBA& p : cel.pixels) p = p.alpha == 0 ? RGBA{} : nearestInk(p);
        cels.push_back(std::move(cel));
    }
    return cels;
}

}  // namespace

// Paints from the bottom layer up: ivory body, title band, the two gold lines at its foot, then
// the frame, which comes after the band so that the band cannot cover it.
Image DrawDialogBackground(int width, int height) {
    constexpr int kBand = 30;
    Canvas c(width, height);
    c.RoundedRect(0, 0, width, height, 7);
    c.SetVerticalGradient(kBand, height, {kIvory, kIvoryShade});
    c.Fill();
    // The title band, cut to the dialog's rounded top.
    cairo_save(c.cr());
    c.RoundedRect(0, 0, width, height, 7);
    // Without the clip the band's square corners would stick out past the rounded top. Cairo can
    // only narrow a clip, so the save and restore around this part are what end it.
    cairo_clip(c.cr());
    cairo_rectangle(c.cr(), 0, 0, width, kBand);
    c.SetVerticalGradient(0, kBand, {kNavyLight, kNavy, kNavyDark});
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(c.cr(), 0, kBand, width, 1);
    c.Fill();
    c.SetColour(kGoldDeep.Lighter(-0.2));
    cairo_rectangle(c.cr(), 0, kBand + 1, width, 1);
    c.Fill();
    cairo_restore(c.cr());
    // Frame: a dark edge with a gold line inside it.
    c.RoundedRect(0.5, 0.5, width - 1, height - 1, 7);
    c.SetColour(kNavyDark);
    c.Stroke(1);
    c.RoundedRect(1.5, 1.5, width - 3, height - 3, 6);
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1);
    // The shadow lies only outside the body: the body stays fully opaque.
    return furniture::WithDropShadow(c.ToImage(), kit::kDialogShadow, 130);
}

// Cel 2d shows digit d at rest and cel 2d + 1 the half turn towards the next digit; cel 20 is the
// wheel with no digit.
std::vector<Image> DrawOdometerDigits(FontLibrary& fonts) {
    constexpr int w = 16, h = 24;
    FontFace& face = fonts.Face(kSansMonoBold);
    face.SetPixelSize(18);
    const Image wheel = WheelFace(w, h);
    std::vector<TextMask> digits;
    for (char32_t d = U'0'; d <= U'9'; ++d) digits.push_back(RenderLine(face, std::u32string(1, d)));

    // Digit d sits centred; `shift` moves it up, as the wheel turns forward.
    auto place = [&](Canvas& c, int d, int shift) {
        const TextMask& m = digits[static_cast<size_t>(d)];
        const int x = (w - m.width) / 2;
        const int y = (h - m.height) / 2 - shift;
        c.DrawMask(m.coverage, m.width, m.height, x, y, kCream);
    };
    std::vector<Image> cels;
    for (int cel = 0; cel < kit::kOdometerCels; ++cel) {
        Canvas c(w, h);
        c.DrawImage(wheel, 0, 0);
        if (cel < 20) {
            const int d = cel / 2;
            if (cel % 2 == 0) {
                place(c, d, 0);
            } else {
                // A half turn shows the foot of one digit above the head of the next. In cel 7, d
                // is 3: the 3 moves up 12 rows, and the 4 gets a shift of 12 - 24 = -12, which
                // moves it down 12. In cel 19 the modulo brings 0 in after 9.
                place(c, d, h / 2);
                place(c, (d + 1) % 10, h / 2 - h);
            }
        }
        // Shade the rim so the figures roll over the drum's edge.
        c.SetVerticalGradient(0, h, {kBlack.WithAlpha(150), kBlack.WithAlpha(0), kBlack.WithAlpha(0),
                                      kBlack.WithAlpha(0), kBlack.WithAlpha(150)});
        cairo_rectangle(c.cr(), 0, 0, w, h);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawBackdrop(FontLibrary& fonts) {
    constexpr int w = 640, h = 480;
    Canvas c(w, h);
    // The centre lies a little above the middle, at y 216. The farthest corners are about 415
    // pixels away, short of the outer radius of 460, so the cloth nears its darkest colour there
    // without reaching it.
    const double cx = w / 2.0, cy = h * 0.45;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 40, cx, cy, 460);
    cairo_pattern_add_color_stop_rgb(p, 0, kFelt.r / 255.0, kFelt.g / 255.0, kFelt.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, kFeltDark.r / 255.0, kFeltDark.g / 255.0, kFeltDark.b / 255.0);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    // A faint lattice of diamonds pressed into the cloth.
    c.SetColour(kBlack.WithAlpha(18));
    LatticePath(c.cr(), w, h, 48);
    c.Stroke(2);
    // The house emblem: a gilt ring, plain cloth inside, the four suits
    // pressed into it.
    cairo_arc(c.cr(), cx, cy, 118, 0, 2 * M_PI);
    // The gradient is fixed to the canvas and not to the shape being filled, so this disc matches
    // the cloth around it while covering the lattice inside the ring.
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    cairo_arc(c.cr(), cx, cy, 118, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(70));
    c.Stroke(3);
    cairo_arc(c.cr(), cx, cy, 110, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(40));
    c.Stroke(1);
    FontFace& face = fonts.Face(kSans);
    face.SetPixelSize(44);
    // Spade, heart, club and diamond, set clockwise from the top; the offsets in `at` go with them
    // by index.
    const char32_t suits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    const double at[4][2] = {{0, -62}, {62, 0}, {0, 62}, {-62, 0}};
    for (int i = 0; i < 4; ++i) {
        const TextMask m = RenderLine(face, std::u32string(1, suits[i]));
        const double x = cx + at[i][0] - m.width / 2.0, y = cy + at[i][1] - m.height / 2.0;
        c.DrawMask(m.coverage, m.width, m.height, std::round(x) + 1, std::round(y) + 1, kBlack.WithAlpha(40));
        c.DrawMask(m.coverage, m.width, m.height, std::round(x), std::round(y), kWhite.WithAlpha(34));
    }
    Image felt = c.ToImage();
    AddClothNap(felt, 20240601);
    return felt;
}

void AddViews(Pack& pack, FontLibrary& fonts) {
    // Matched by index to the view numbers in Kit.h. A number added there needs a width here too,
    // or the loop would read past the end of this array.
    const int itemWidths[] = {112, 150, 190, 240, 300};
    for (size_t i = 0; i < kit::kMenuItemViews.size(); ++i)
        AddKitSprite(pack, kit::kMenuItemViews[i], DrawMenuItemView(itemWidths[i], StandardMenuLook()));
    const int frontWidths[] = {160, 230};
    for (size_t i = 0; i < kit::kFrontMenuItemViews.size(); ++i)
        AddKitSprite(pack, kit::kFrontMenuItemViews[i], DrawMenuItemView(frontWidths[i], FrontMenuLook()));
    AddKitSprite(pack, kit::kSubMenuArrow, DrawSubMenuArrow());
    AddKitSprite(pack, kit::kMenuCheckmark, DrawMenuCheckmark());

    // Words, widths and view numbers share one index: "Games" goes on view 3200001, 46 pixels
    // wide.
    const char* words[] = {"File", "Games", "Options", "Actions", "Help"};
    for (size_t i = 0; i < kit::kMenuBarButtons.size(); ++i)
        AddKitSprite(pack, kit::kMenuBarButtons[i], DrawMenuBarButton(fonts, words[i], kit::kMenuBarButtonWidths[i]));
    AddKitSprite(pack, kit::kMenuBarStrip, OneCel(DrawMenuBarStrip()));

    AddKitSprite(pack, kit::kOkButton, DrawPushButton(86, 28, true));
    AddKitSprite(pack, kit::kCancelButton, DrawPlainButtonWithSmallOK(fonts));
    AddKitSprite(pack, kit::kWideButton, DrawPushButton(130, 28, false));
    std::vector<Image> messageBoxes;
    // Cel i has a body 170 + 30 * i pixels high, from 170 up to 440, shortest first.
    for (int i = 0; i < kit::kMessageBoxHeights; ++i)
        messageBoxes.push_back(
            DrawDialogBackground(kit::kMessageBoxWidth, kit::kMessageBoxHeight + i * kit::kMessageBoxHeightStep));
    AddKitSprite(pack, kit::kMessageBoxBackground, messageBoxes);
    AddKitSprite(pack, kit::kSmallDialogBackground, OneCel(DrawDialogBackground(256, 165)));
    AddKitSprite(pack, kit::kOdometerDigits, DrawOdometerDigits(fonts));
    // Unlike the views above, the backdrop is a loose file, so it is encoded here and added to the
    // pack directly.
    pack.Add(Pack::Kind::Loose, "", kResTEX, kit::kBackdrop, EncodeSprite(OneCel(DrawBackdrop(fonts))));
}
