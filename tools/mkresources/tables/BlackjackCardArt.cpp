// The blackjack table's small cards and the seats' chips. A card is 40 x 56
// with a big index in its top-left corner, so it still reads when the next
// card of a fan lies 12 pixels to its right; pips, court panels and the
// ace's large suit fill the rest. Every seat shows the same deck; the
// doubled third card is the same picture turned a quarter to the left.

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace lobbypaint;

constexpr int kCw = bjart::kCardWidth, kCh = bjart::kCardHeight;
constexpr Colour kTableCardInk{22, 22, 30};
constexpr Colour kTableCardRed{204, 22, 38};
constexpr Colour kTableCardStock{254, 253, 248};
// Rows of the cels: spades, clubs, diamonds, hearts.
constexpr char32_t kRowSuits[4] = {0x2660, 0x2663, 0x2666, 0x2665};
const char* const kTableRanks[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void TableCardBlank(Canvas& c) {
    c.RoundedRect(0.5, 0.5, kCw - 1, kCh - 1, 3.5);
    c.SetVerticalGradient(0, kCh, {kTableCardStock, kTableCardStock, Colour{236, 234, 224}});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{112, 112, 124});
    c.Stroke(1);
}

// The rank and suit of the corner, both within the 12 columns a fan leaves.
void TableCardIndex(Canvas& c, FontLibrary& fonts, int rank, int row, const Colour& ink) {
    FontFace& bold = fonts.Face(kSansBold);
    const std::string text = kTableRanks[rank];
    if (text == "10") {
        // Two narrow digits drawn close together.
        bold.SetPixelSize(14);
        const TextMask one = RenderLine(bold, U"1");
        const TextMask zero = RenderLine(bold, U"0");
        Canvas t(24, 20);
        t.DrawMask(one.coverage, one.width, one.height, 0, 0, ink);
        t.DrawMask(zero.coverage, zero.width, zero.height, one.width - 2, 0, ink);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, 0, 1);
        cairo_scale(cr, 0.7, 1.0);
        cairo_set_source_surface(cr, cairo_get_target(t.cr()), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        bold.SetPixelSize(rank == 1 || rank >= 11 ? 15 : 14);
        const TextMask m = RenderLine(bold, Wide(text));
        c.DrawMask(m.coverage, m.width, m.height, std::round(6.5 - m.width / 2.0), 1, ink);
    }
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(12);
    Glyph(c, sans, kRowSuits[row], 6.5, 25, ink);
}

// Pip places of 2 to 10 in the card's middle, x and y from 0 to 1.
std::vector<std::pair<double, double>> TablePips(int rank) {
    std::vector<std::pair<double, double>> p;
    const auto pair = [&](double y) {
        p.push_back({0, y});
        p.push_back({1, y});
    };
    switch (rank) {
        case 2: p = {{0.5, 0}, {0.5, 1}}; break;
        case 3: p = {{0.5, 0}, {0.5, 0.5}, {0.5, 1}}; break;
        case 4: pair(0), pair(1); break;
        case 5: pair(0), pair(1), p.push_back({0.5, 0.5}); break;
        case 6: pair(0), pair(0.5), pair(1); break;
        case 7: pair(0), pair(0.5), pair(1), p.push_back({0.5, 0.25}); break;
        case 8: pair(0), pair(0.5), pair(1), p.push_back({0.5, 0.25}), p.push_back({0.5, 0.75}); break;
        case 9: pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1), p.push_back({0.5, 0.5}); break;
        default:
            pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1), p.push_back({0.5, 1.0 / 6}), p.push_back({0.5, 5.0 / 6});
            break;
    }
    return p;
}

// A court card's framed panel: a tinted ground, the letter large, the
// suit under it and a crown, king or queen's, or a jack's feather.
void TableCourtPanel(Canvas& c, FontLibrary& fonts, int rank, int row, const Colour& ink) {
    cairo_t* cr = c.cr();
    const double x0 = 14, y0 = 4, x1 = 37, y1 = 52;
    c.RoundedRect(x0, y0, x1 - x0, y1 - y0, 2.5);
    const Colour tint = ink.Lighter(0.86);
    c.SetVerticalGradient(y0, y1, {Colour{255, 248, 222}, tint, Colour{244, 222, 168}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(1.1);
    c.RoundedRect(x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4, 1.5);
    c.SetColour(ink.WithAlpha(90));
    c.Stroke(0.6);
    const double cx = (x0 + x1) / 2;
    // The crown or feather above the letter.
    if (rank >= 12) {
        const double ky = 13, s = 6;
        cairo_move_to(cr, cx - s, ky + 3);
        cairo_line_to(cr, cx - s, ky - 2);
        cairo_line_to(cr, cx - s / 2, ky + 1);
        cairo_line_to(cr, cx, ky - 4);
        cairo_line_to(cr, cx + s / 2, ky + 1);
        cairo_line_to(cr, cx + s, ky - 2);
        cairo_line_to(cr, cx + s, ky + 3);
        cairo_close_path(cr);
        c.SetVerticalGradient(ky - 4, ky + 3, {kGoldLight, kGoldDeep});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep.Lighter(-0.4));
        c.Stroke(0.6);
        if (rank == 12) {
            cairo_arc(cr, cx, ky - 4, 1.2, 0, 2 * M_PI);
            c.SetColour(kTableCardRed);
            c.Fill();
        }
    } else {
        cairo_move_to(cr, cx - 5, 15);
        cairo_curve_to(cr, cx - 2, 6, cx + 5, 6, cx + 6, 9);
        cairo_curve_to(cr, cx + 2, 9, cx - 1, 11, cx - 5, 15);
        c.SetVerticalGradient(6, 15, {kTableCardRed.Lighter(0.2), kTableCardRed.Lighter(-0.2)});
        c.Fill();
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(19);
    Glyph(c, serif, static_cast<char32_t>(kTableRanks[rank][0]), cx, 28, ink);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(14);
    Glyph(c, sans, kRowSuits[row], cx, 43, ink);
}

Image DrawTableCardFront(FontLibrary& fonts, int cel) {
    Canvas c(kCw, kCh);
    TableCardBlank(c);
    const int row = cel / 13, rank = cel % 13 + 1;
    const Colour ink = row >= 2 ? kTableCardRed : kTableCardInk;
    TableCardIndex(c, fonts, rank, row, ink);
    FontFace& sans = fonts.Face(kSans);
    if (rank == 1) {
        sans.SetPixelSize(30);
        Glyph(c, sans, kRowSuits[row], 25.5, 30, ink);
        // A fine gold ring round the ace's suit.
        cairo_arc(c.cr(), 25.5, 30, 13, 0, 2 * M_PI);
        c.SetColour(kGoldDeep.WithAlpha(150));
        c.Stroke(0.8);
    } else if (rank >= 11) {
        TableCourtPanel(c, fonts, rank, row, ink);
    } else {
        sans.SetPixelSize(rank >= 9 ? 10 : 11);
        const double left = 19, right = 33, top = 9, bottom = 47;
        for (const auto& [px, py] : TablePips(rank))
            Glyph(c, sans, kRowSuits[row], left + (right - left) * px, top + (bottom - top) * py, ink);
    }
    return c.ToImage();
}

// The joker (Pai Gow's deck): a red star in the corner and, in a gilt
// frame, a jester's cap of three points, each with a gold bell.
Image DrawTableCardJoker(FontLibrary& fonts) {
    Canvas c(kCw, kCh);
    cairo_t* cr = c.cr();
    TableCardBlank(c);
    const Colour ink{176, 24, 40};
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(13);
    Glyph(c, sans, 0x2605, 6.5, 9, ink);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    const char32_t* letters = U"JOKER";
    for (int i = 0; i < 5; ++i) Glyph(c, bold, letters[i], 6.5, 19 + 7 * i, ink);

    const double x0 = 14, y0 = 4, x1 = 37, y1 = 52, cx = (x0 + x1) / 2;
    c.RoundedRect(x0, y0, x1 - x0, y1 - y0, 2.5);
    c.SetVerticalGradient(y0, y1, {Colour{255, 248, 222}, Colour{250, 236, 206}, Colour{244, 222, 168}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(1.1);
    // The cap: three curled points over a band, red, blue and red.
    const Colour points[3] = {ink, Colour{40, 70, 160}, ink};
    const double tips[3][2] = {{x0 + 3, 14}, {cx, 9}, {x1 - 3, 14}};
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx - 7 + 7 * k - 3.5, 31);
        cairo_curve_to(cr, cx - 7 + 7 * k - 3, 24, tips[k][0] - 1, 20, tips[k][0], tips[k][1]);
        cairo_curve_to(cr, tips[k][0] + 2, 20, cx - 7 + 7 * k + 4, 24, cx - 7 + 7 * k + 3.5, 31);
        cairo_close_path(cr);
        c.SetColour(points[k]);
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(0.6);
    }
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, tips[k][0], tips[k][1], 2.2, 0, 2 * M_PI);
        c.SetVerticalGradient(tips[k][1] - 2.2, tips[k][1] + 2.2, {kGoldLight, kGoldDeep});
        cairo_fill(cr);
    }
    c.RoundedRect(cx - 9, 30, 18, 5, 1.5);
    c.SetVerticalGradient(30, 35, {kGoldLight, kGoldDeep});
    cairo_fill(cr);
    // A smiling mask under the cap.
    cairo_arc(cr, cx, 41, 6, 0, 2 * M_PI);
    c.SetColour(Colour{255, 244, 230});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{90, 60, 40});
    c.Stroke(0.7);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 2.2, 40, 0.8, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_arc(cr, cx, 42, 3, 0.2 * M_PI, 0.8 * M_PI);
    c.SetColour(ink);
    c.Stroke(0.8);
    return c.ToImage();
}

// The back: a white border round a deep red ground with a gold lattice
// and a small gold lozenge in the middle.
Image DrawTableCardBack() {
    Canvas c(kCw, kCh);
    cairo_t* cr = c.cr();
    TableCardBlank(c);
    const double inset = 3;
    c.RoundedRect(inset, inset, kCw - 2 * inset, kCh - 2 * inset, 2);
    c.SetVerticalGradient(inset, kCh - inset, {Colour{176, 28, 44}, Colour{132, 14, 30}, Colour{96, 8, 22}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    c.SetColour(kGoldLight.WithAlpha(90));
    LatticePath(cr, kCw, kCh, 6);
    c.Stroke(0.7);
    cairo_restore(cr);
    c.RoundedRect(inset + 1.5, inset + 1.5, kCw - 2 * inset - 3, kCh - 2 * inset - 3, 1.5);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(0.8);
    const double cx = kCw / 2.0, cy = kCh / 2.0;
    cairo_move_to(cr, cx, cy - 9);
    cairo_line_to(cr, cx + 6.5, cy);
    cairo_line_to(cr, cx, cy + 9);
    cairo_line_to(cr, cx - 6.5, cy);
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 9, cy + 9, {kGoldLight, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{90, 10, 20});
    c.Stroke(0.8);
    return c.ToImage();
}

// The card over a soft shadow down and to the right.
Image WithCardShadow(const Image& card) {
    Image out(card.width + bjart::kCardShadow, card.height + bjart::kCardShadow);
    CompositeOver(out, card);
    Image shadow = DropShadow(out, 1, bjart::kCardShadow, 1, 120);
    CompositeOver(shadow, out);
    return shadow;
}

// A quarter turn to the left: the top-left corner goes to the bottom left.
Image TurnedLeft(const Image& in) {
    Image out(in.height, in.width);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) out.At(y, in.width - 1 - x) = in.At(x, y);
    return out;
}

}  // namespace

bjart::TableCardCels bjart::DrawTableCardCels(FontLibrary& fonts) {
    std::vector<Image> faces;
    for (int cel = 0; cel < 52; ++cel) faces.push_back(DrawTableCardFront(fonts, cel));
    faces.push_back(DrawTableCardJoker(fonts));  // 52: only Pai Gow deals it
    faces.push_back(DrawTableCardBack());
    TableCardCels cels;
    for (const Image& face : faces) {
        cels.upright.push_back(WithCardShadow(face));
        cels.sideways.push_back(WithCardShadow(TurnedLeft(face)));
    }
    return cels;
}

void AddBlackjackCardViews(Pack& pack, FontLibrary& fonts) {
    bjart::TableCardCels cels = bjart::DrawTableCardCels(fonts);
    // One encoding serves every seat and the dealer.
    const std::vector<uint8_t> bytes = EncodeSprite(std::move(cels.upright));
    for (int view : bjart::kCardViews) pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, bytes);
    AddKitSprite(pack, bjart::kDoubledCard, std::move(cels.sideways));

    const std::vector<uint8_t> chips = EncodeSprite(chipart::DrawFeltChips(fonts));
    for (int view : bjart::kSeatChipViews) pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, chips);
}
