// The keno ticket window, drawn as an ivory ticket on navy lacquer: a gold
// title band, the 8 x 10 board of numbered cells on the left (split after
// its fourth row, as a real keno ticket is), and the commands on the right.

#include "mkresources/lounges/KenoArt.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kKenoArtWidth = 566;
constexpr int kKenoArtHeight = 408;
constexpr int kKenoArtCell = 25;
constexpr int kKenoArtColumnX[10] = {3, 29, 55, 81, 107, 132, 158, 182, 208, 234};

int KenoArtCellY(int row) { return row < 4 ? 103 + 26 * row : 223 + 26 * (row - 4); }

// A small caption whose right end sits at `right`.
void KenoArtCaptionRight(Canvas& c, FontFace& face, const std::string& text, double right, double y,
                         const Colour& ink) {
    const TextMask m = RenderLine(face, lobbypaint::Wide(text));
    lobbypaint::TextAt(c, face, text, right - m.width, y, ink, kWhite.WithAlpha(0));
}

void KenoArtCellPath(Canvas& c, int n) {
    const int row = (n - 1) / 10, column = (n - 1) % 10;
    c.RoundedRect(kKenoArtColumnX[column] + 0.5, KenoArtCellY(row) + 0.5, kKenoArtCell, kKenoArtCell, 4);
}

Image DrawKenoTicketBackground(FontLibrary& fonts) {
    const int w = kKenoArtWidth, h = kKenoArtHeight;
    const Image base = DrawDialogBackground(w, h);
    Canvas c(base.width, base.height);
    c.DrawImage(base, 0, 0);
    cairo_t* cr = c.cr();
    // The title band.
    furniture::LacquerPlate(c, 4, 3, w - 8, 30, 8);
    // The ticket card behind the board and the bet fields.
    furniture::IvoryCard(c, 0, 36, 300, 362, 10);
    // Player and bet wells.
    furniture::CreamWell(c, 54, 41, 88, 28, 5);
    furniture::CreamWell(c, 166, 41, 76, 28, 5);
    furniture::CreamWell(c, 64, 74, 88, 28, 5);
    furniture::CreamWell(c, 166, 74, 92, 28, 5);
    // The count of marked numbers sits in a badge of its own, the special
    // switch under it; the wells name what they hold at their right ends.
    furniture::CreamWell(c, 5, 41, 44, 44, 6);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(8);
    const Colour caption = kNavy.WithAlpha(170);
    lobbypaint::TextCentred(c, bold, "PICKS", 27, 44, caption, kWhite.WithAlpha(0));
    bold.SetPixelSize(7);
    lobbypaint::TextAt(c, bold, "SPECIAL", 25, 92, kNavy, kWhite.WithAlpha(0));
    bold.SetPixelSize(8);
    KenoArtCaptionRight(c, bold, "GAMES", 148, 84, caption);
    KenoArtCaptionRight(c, bold, "PER GAME", 238, 51, caption);
    KenoArtCaptionRight(c, bold, "TOTAL", 254, 84, caption);
    // The board, with a gold rule between its halves.
    for (int n = 1; n <= 80; ++n) {
        KenoArtCellPath(c, n);
        const int row = (n - 1) / 10;
        c.SetVerticalGradient(KenoArtCellY(row), KenoArtCellY(row) + kKenoArtCell, {kWhite, kIvoryShade});
        cairo_fill_preserve(cr);
        c.SetColour(kRed.WithAlpha(150));
        c.Stroke(1);
    }
    // Between the halves, a gold rule and the strip that holds the ticket's
    // games and the results viewer's game number.
    cairo_rectangle(cr, 6, 209, 74, 2);
    c.SetColour(kGoldDeep);
    c.Fill();
    furniture::CreamWell(c, 83, 205, 176, 18, 5);
    bold.SetPixelSize(12);
    for (int n = 1; n <= 80; ++n) {
        const int row = (n - 1) / 10, column = (n - 1) % 10;
        lobbypaint::TextCentred(c, bold, std::to_string(n), kKenoArtColumnX[column] + 13, KenoArtCellY(row) + 6,
                                kRed.Lighter(-0.25), kWhite.WithAlpha(0));
    }
    // The scroller's groove beside the board.
    c.RoundedRect(279, 47, 17, 258, 6);
    c.SetColour(kIvoryShade.Lighter(-0.1));
    c.Fill();
    // The right panel: the ticket's result well.
    furniture::CreamWell(c, 330, 37, 196, 52, 6);
    return c.ToImage();
}

// Each cel covers one number's cell and is placed there.
std::vector<Image> DrawKenoNumberCels() {
    std::vector<Image> cels;
    for (int n = 1; n <= 80; ++n) {
        Canvas c(kKenoArtWidth, kKenoArtHeight);
        KenoArtCellPath(c, n);
        c.SetColour(kWhite.WithAlpha(40));
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawKenoArrow(bool up) {
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(15, 14);
        cairo_t* cr = c.cr();
        c.RoundedRect(0.5, 0.5, 14, 13, 3);
        c.SetVerticalGradient(0, 14, {state == 1 ? kNavyDark : kNavyLight, kNavy});
        cairo_fill_preserve(cr);
        c.SetColour(kGold);
        c.Stroke(1);
        cairo_move_to(cr, 7.5, up ? 3.5 : 10.5);
        cairo_line_to(cr, 11.5, up ? 9.5 : 4.5);
        cairo_line_to(cr, 3.5, up ? 9.5 : 4.5);
        cairo_close_path(cr);
        c.SetColour(state == 2 ? kGrey : kGoldLight);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawKenoPopup(int height) {
    Canvas c(250, height);
    furniture::LacquerPlate(c, 0, 0, 250, height, 10);
    furniture::CreamWell(c, 8, 40, 234, height - 48, 6);
    return c.ToImage();
}

Image DrawKenoPopupFrame() {
    Canvas c(250, 36);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 8, 33, 234, 1.5);
    c.SetColour(kGold);
    c.Fill();
    return c.ToImage();
}

std::vector<Image> DrawKenoPatterns() {
    std::vector<Image> cels;
    for (int pattern = 0; pattern < 3; ++pattern) {
        Canvas c(kKenoArtWidth, kKenoArtHeight);
        for (int n = 1; n <= 80; ++n) {
            const int row = (n - 1) / 10, column = (n - 1) % 10;
            bool lit = false;
            if (pattern == 0) lit = row < 4;
            if (pattern == 1) lit = column < 5;
            if (pattern == 2) lit = row == 0 || row == 7 || column == 0 || column == 9;
            if (!lit) continue;
            KenoArtCellPath(c, n);
            c.SetColour(kGold.WithAlpha(110));
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawKenoStamp(FontLibrary& fonts, const char* word, const Colour& ink) {
    Canvas c(230, 90);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 115, 45);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -115, -45);
    c.RoundedRect(12, 18, 206, 54, 10);
    c.SetColour(ink.WithAlpha(200));
    c.Stroke(4);
    c.RoundedRect(19, 25, 192, 40, 6);
    c.SetColour(ink.WithAlpha(150));
    c.Stroke(1.5);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(30);
    lobbypaint::TextCentred(c, bold, word, 115, 29, ink.WithAlpha(220), kWhite.WithAlpha(0));
    return c.ToImage();
}

std::vector<Image> DrawKenoSpecialBox() {
    std::vector<Image> cels;
    for (int selected = 0; selected < 2; ++selected)
        for (int state = 0; state < 4; ++state) {
            Canvas c(16, 16);
            cairo_t* cr = c.cr();
            c.RoundedRect(1.5, 1.5, 13, 13, 3);
            c.SetColour(state == 2 ? kIvoryShade : kWhite);
            cairo_fill_preserve(cr);
            c.SetColour(state == 2 ? kGrey : kNavy);
            c.Stroke(1.5);
            if (selected) {
                cairo_move_to(cr, 4, 8);
                cairo_line_to(cr, 7, 11.5);
                cairo_line_to(cr, 12.5, 4);
                c.SetColour(state == 2 ? kGrey : kRed);
                c.Stroke(2.2);
            }
            cels.push_back(c.ToImage());
        }
    return cels;
}

Image DrawKenoPayButton(FontLibrary& fonts) {
    Canvas c(34, 34);
    cairo_t* cr = c.cr();
    EllipsePath(cr, 17, 17, 15, 15);
    c.SetVerticalGradient(2, 32, {kGoldLight, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kNavyDark);
    c.Stroke(1.5);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(18);
    lobbypaint::Glyph(c, bold, U'$', 17, 17, kNavyDark);
    return c.ToImage();
}

// The results viewer's arrows: a gold chevron on a navy key, four states.
std::vector<Image> DrawKenoGameArrow(bool forward) {
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(10, 14);
        cairo_t* cr = c.cr();
        c.RoundedRect(0.5, 0.5, 9, 13, 3);
        c.SetVerticalGradient(0, 14, {state == 1 ? kNavyDark : state == 3 ? kNavyLight.Lighter(0.2) : kNavyLight, kNavy});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(1);
        const double tip = forward ? 7.5 : 2.5, base = forward ? 3 : 7;
        cairo_move_to(cr, tip, 7);
        cairo_line_to(cr, base, 3.5);
        cairo_line_to(cr, base, 10.5);
        cairo_close_path(cr);
        c.SetColour(state == 2 ? kGrey : kGoldLight);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A drawn number: a gold ring with a soft glow, open in the middle so the
// number under it still reads.
Image DrawKenoDrawnCircle() {
    Canvas c(kKenoArtCell, kKenoArtCell);
    cairo_t* cr = c.cr();
    const double mid = kKenoArtCell / 2.0;
    EllipsePath(cr, mid, mid, mid - 1, mid - 1);
    c.SetColour(kGold.WithAlpha(60));
    c.Fill();
    EllipsePath(cr, mid, mid, mid - 2, mid - 2);
    c.SetColour(kGoldDeep.Lighter(-0.15).WithAlpha(235));
    c.Stroke(2.4);
    EllipsePath(cr, mid, mid, mid - 0.8, mid - 0.8);
    c.SetColour(kGoldLight.WithAlpha(150));
    c.Stroke(0.9);
    return c.ToImage();
}

// The quick play box: a small dialog with a counter well for "n/m" and the
// groove the progress bar runs along.
Image DrawKenoQuickPlayBox() {
    const Image base = DrawDialogBackground(176, 78);
    Canvas c(base.width, base.height);
    c.DrawImage(base, 0, 0);
    furniture::DarkWell(c, 104, 38, 60, 17, 5);
    furniture::DarkWell(c, 13, 53, 149, 16, 5);
    return c.ToImage();
}

}  // namespace

void AddKenoTicketViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, 3203000, OneCel(DrawKenoTicketBackground(fonts)));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, 3203001, EncodePlacedSprite(DrawKenoNumberCels()));
    AddKitSprite(pack, 3203002, OneCel(DrawKenoPopup(47 + 21 * 15 + 10)));
    AddKitSprite(pack, 3203003, OneCel(DrawKenoPopup(47 + 9 * 15 + 10)));
    AddKitSprite(pack, 3203004, OneCel(DrawKenoPopup(47 + 6 * 15 + 10)));
    AddKitSprite(pack, 3203005, DrawKenoArrow(true));
    AddKitSprite(pack, 3203006, DrawKenoArrow(false));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, 3203007, EncodePlacedSprite(DrawKenoPatterns()));
    AddKitSprite(pack, 3203008, OneCel(DrawKenoPopupFrame()));
    AddKitSprite(pack, 3203009, OneCel(DrawKenoStamp(fonts, "LOST", kNavy)));
    AddKitSprite(pack, 3203010, OneCel(DrawKenoStamp(fonts, "WINNER", kRed)));
    AddKitSprite(pack, 3203011, DrawKenoSpecialBox());
    AddKitSprite(pack, 3203051, DrawKenoGameArrow(false));
    AddKitSprite(pack, 3203052, DrawKenoGameArrow(true));
    AddKitSprite(pack, 3203053, OneCel(DrawKenoDrawnCircle()));
    AddKitSprite(pack, 3203056, OneCel(DrawKenoPayButton(fonts)));
    AddKitSprite(pack, 1253, OneCel(DrawKenoQuickPlayBox()));
}
