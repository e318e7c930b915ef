// The stud home games' panels in the discard panel's look: the wide panel
// for seven cards (a well under each card and its label, a cream strip
// for the instructions), the small panel of a two-way question, the band
// laid over a card to be passed and the gold turn numbers 1 to 5 of the
// cards kept.

#include <cairo.h>

#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/kit/DialogPieces.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kHomeCardPanel = 100016;
constexpr int kHomeChoicePanel = 100017;
constexpr int kHomePassMark = 100018;
constexpr int kHomeTurnBadges = 100019;

// The seven-card panel, narrow enough to sit between the side seats'
// plates: cards 52 apart from x 11, y 36, on one felt tray; labels on a
// rail at y 120; the instructions at y 142 and OK at y 175.
constexpr int kCardPanelWidth = 390, kCardPanelHeight = 208;
constexpr int kCardW = 55, kCardH = 77;
constexpr int kCardX = 11, kCardStep = 52, kCardY = 36;
constexpr int kLabelY = 120, kLabelH = 19;
constexpr int kMessageY = 142, kMessageH = 28;
// The question panel: the question on a cream well, two buttons at y 106
// (x 12 and 114).
constexpr int kChoicePanelWidth = 212, kChoicePanelHeight = 148;
constexpr int kMarkW = 45;
constexpr int kBadge = 24;

// A cream strip with a soft inner shade, where a line of print sits.
void CreamStrip(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 5);
    c.SetVerticalGradient(y, y + h, {kCream.Lighter(-0.06), kCream, kCream.Lighter(0.3)});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldDeep.WithAlpha(170));
    c.Stroke(1);
}

// A gold rule fading out at both ends, with a lozenge in the middle.
void GoldRule(Canvas& c, double x, double y, double w) {
    c.SetHorizontalGradient(x, x + w, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(210), kGoldDeep.WithAlpha(0)});
    cairo_rectangle(c.cr(), x, y, w, 1);
    c.Fill();
    cairo_t* cr = c.cr();
    const double cx = x + w / 2;
    cairo_move_to(cr, cx, y - 3.5);
    cairo_line_to(cr, cx + 4, y + 0.5);
    cairo_line_to(cr, cx, y + 4.5);
    cairo_line_to(cr, cx - 4, y + 0.5);
    cairo_close_path(cr);
    c.SetColour(kGold);
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(1);
}

// The tray the seven cards lie on: green felt sunk in a gold rim.
void FeltTray(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 6);
    c.SetVerticalGradient(y, y + h, {kGoldLight, kGoldDeep});
    c.Fill();
    c.RoundedRect(x + 2, y + 2, w - 4, h - 4, 5);
    c.SetVerticalGradient(y, y + h, {Colour{14, 70, 40}, Colour{24, 104, 60}, Colour{16, 80, 46}});
    c.Fill();
    c.SetVerticalGradient(y + 2, y + 8, {kBlack.WithAlpha(90), kBlack.WithAlpha(0)});
    cairo_rectangle(c.cr(), x + 2, y + 2, w - 4, 6);
    c.Fill();
}

Image HomeCardPanel() {
    const Image back = DrawDialogBackground(kCardPanelWidth, kCardPanelHeight);
    Canvas c(back.width, back.height);
    c.DrawImage(back, 0, 0);
    const double span = kCardStep * 6 + kCardW;
    FeltTray(c, kCardX - 4, kCardY - 3, span + 8, kCardH + 6);
    // One rail of labels, a fine rule between neighbours.
    DrawRecessedWell(c, kCardX - 4, kLabelY, span + 8, kLabelH, 4, false);
    for (int i = 1; i < 7; ++i) {
        cairo_rectangle(c.cr(), kCardX + kCardStep * i + 0.5, kLabelY + 4, 1, kLabelH - 8);
        c.SetColour(kGoldDeep.WithAlpha(140));
        c.Fill();
    }
    CreamStrip(c, kCardX - 4, kMessageY, span + 8, kMessageH);
    return c.ToImage();
}

Image HomeChoicePanel() {
    const Image back = DrawDialogBackground(kChoicePanelWidth, kChoicePanelHeight);
    Canvas c(back.width, back.height);
    c.DrawImage(back, 0, 0);
    CreamStrip(c, 10, 38, kChoicePanelWidth - 20, 62);
    // A lozenge between the two buttons.
    GoldRule(c, 99, 120, 14);
    return c.ToImage();
}

// The pass mark: a veil over the card and a navy band with an arrow
// pointing on round the table.
Image HomePassMark(FontLibrary& fonts) {
    Canvas c(kMarkW, kCardH);
    cairo_t* cr = c.cr();
    c.RoundedRect(0, 0, kMarkW, kCardH, 4);
    c.SetColour(Colour{10, 16, 40, 80});
    c.Fill();
    cairo_save(cr);
    cairo_translate(cr, kMarkW / 2.0, kCardH / 2.0);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, -40, -8, 80, 16);
    c.SetVerticalGradient(-8, 8, {kNavyLight, kNavy, kNavyDark});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(1);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    lobbypaint::TextCentred(c, bold, "PASS", -3, -5.5, kWhite, kBlack.WithAlpha(160));
    // The arrow after the word.
    cairo_move_to(cr, 14, -3);
    cairo_line_to(cr, 19, 0);
    cairo_line_to(cr, 14, 3);
    cairo_close_path(cr);
    c.SetColour(kGoldLight);
    c.Fill();
    cairo_restore(cr);
    return c.ToImage();
}

// The turn numbers: a gold coin with a navy figure, 1 to 5.
std::vector<Image> HomeTurnBadges(FontLibrary& fonts) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(14);
    for (int n = 1; n <= 5; ++n) {
        Canvas c(kBadge, kBadge);
        cairo_t* cr = c.cr();
        const double r = kBadge / 2.0;
        cairo_arc(cr, r, r + 0.5, r - 1, 0, 6.2832);
        c.SetColour(kBlack.WithAlpha(90));
        c.Fill();
        cairo_arc(cr, r, r, r - 1.5, 0, 6.2832);
        c.SetVerticalGradient(1, kBadge - 1, {kGoldLight.Lighter(0.3), kGold, kGoldDeep});
        cairo_fill_preserve(cr);
        c.SetColour(kNavyDark);
        c.Stroke(1);
        cairo_arc(cr, r, r, r - 4, 0, 6.2832);
        c.SetColour(kGoldDeep.WithAlpha(200));
        c.Stroke(1);
        lobbypaint::TextCentred(c, bold, std::to_string(n), r, r - 8.5, kNavyDark, kWhite.WithAlpha(90));
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddPokerHomePanelViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kHomeCardPanel, OneCel(HomeCardPanel()));
    AddKitSprite(pack, kHomeChoicePanel, OneCel(HomeChoicePanel()));
    AddKitSprite(pack, kHomePassMark, OneCel(HomePassMark(fonts)));
    AddKitSprite(pack, kHomeTurnBadges, HomeTurnBadges(fonts));
}
