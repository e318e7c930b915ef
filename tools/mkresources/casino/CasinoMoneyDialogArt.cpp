// The dialogs of a player's money: out of money (an empty chip tray beside
// the choices), the cashier's loan offer (the cage with bills, chips, a
// contract and a pen), the repayment notice (the note stamped "PAID") and
// the credit card award (a spotlight the card lies in). All of them wear
// the kit's dialog: a navy title band with gold trim over ivory.

#include <cairo.h>

#include <cmath>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/casino/CasinoLobbyKit.h"
#include "mkresources/kit/DialogPieces.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;
using namespace casinodialogs;

constexpr Colour kCageWine{96, 22, 38};
constexpr Colour kCageWineDeep{34, 6, 16};
constexpr Colour kBillGreen{112, 150, 104};
constexpr Colour kBillInk{40, 78, 50};
constexpr Colour kStampRed{196, 36, 40};

// A canvas holding the kit's dialog of w x h (with its shadow).
struct MoneyDialogCanvas {
    MoneyDialogCanvas(int w, int h) : canvas(w + kit::kDialogShadow, h + kit::kDialogShadow) {
        canvas.DrawImage(DrawDialogBackground(w, h), 0, 0);
    }
    Canvas canvas;
};

// An engraved double rule, dark then light.
void MoneyRule(Canvas& c, double x, double y, double w) {
    c.SetColour(kEngraveDark.WithAlpha(150));
    cairo_rectangle(c.cr(), x, y, w, 1);
    c.Fill();
    c.SetColour(kEngraveLight);
    cairo_rectangle(c.cr(), x + 1, y + 1, w, 1);
    c.Fill();
}

// A banknote seen from above, w x h, centred on (cx, cy), turned by angle.
void Banknote(Canvas& c, double cx, double cy, double w, double h, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -w / 2 + 1, -h / 2 + 1.5, w, h);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    c.SetVerticalGradient(-h / 2, h / 2, {kBillGreen.Lighter(0.35), kBillGreen});
    c.Fill();
    cairo_rectangle(cr, -w / 2 + 2.5, -h / 2 + 2.5, w - 5, h - 5);
    c.SetColour(kBillInk.WithAlpha(170));
    c.Stroke(0.8);
    EllipsePath(cr, 0, 0, h * 0.32, h * 0.32);
    c.SetColour(kBillInk.WithAlpha(120));
    cairo_fill_preserve(cr);
    c.SetColour(kBillInk);
    c.Stroke(0.7);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, side * w * 0.36, 0, h * 0.14, h * 0.14);
        c.SetColour(kBillInk.WithAlpha(150));
        c.Stroke(0.7);
    }
    cairo_restore(cr);
}

// A bundle of notes with a paper band, seen from the side and above.
void BillBundle(Canvas& c, double cx, double bottom, double w, int notes) {
    cairo_t* cr = c.cr();
    const double h = w * 0.46;
    for (int k = 0; k < notes; ++k) {
        const double y = bottom - k * 2.2;
        cairo_rectangle(cr, cx - w / 2, y - 2.2, w, 2.2);
        c.SetColour(k % 2 ? kBillGreen.Lighter(0.2) : kBillGreen.Lighter(-0.15));
        c.Fill();
    }
    const double top = bottom - notes * 2.2;
    // The top note as a flattened face.
    cairo_save(cr);
    cairo_translate(cr, cx, top - h * 0.2);
    cairo_scale(cr, 1, 0.4);
    cairo_translate(cr, -cx, -(top - h * 0.2));
    Banknote(c, cx, top - h * 0.2, w, h, 0);
    cairo_restore(cr);
    // The band.
    cairo_rectangle(cr, cx - 6, top - h * 0.42, 12, h * 0.42 + notes * 2.2);
    c.SetVerticalGradient(top - h * 0.42, bottom, {Colour{250, 240, 214}, Colour{214, 196, 150}});
    c.Fill();
}

// A fountain pen lying from (x0, y0) to its nib at (x1, y1).
void FountainPen(Canvas& c, double x0, double y0, double x1, double y1) {
    cairo_t* cr = c.cr();
    const double len = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    // Shadow, barrel, cap band, grip and nib.
    c.RoundedRect(2, 2, len * 0.78, 7, 3.5);
    c.SetColour(kBlack.WithAlpha(80));
    c.Fill();
    c.RoundedRect(0, -3.5, len * 0.78, 7, 3.5);
    c.SetVerticalGradient(-3.5, 3.5, {Colour{70, 80, 130}, Colour{18, 20, 44}, Colour{6, 6, 16}});
    c.Fill();
    cairo_rectangle(cr, len * 0.26, -3.5, 3, 7);
    c.SetVerticalGradient(-3.5, 3.5, {kGoldLight, kGoldDeep});
    c.Fill();
    cairo_rectangle(cr, 6, -4.2, len * 0.2, 1.4);
    c.SetColour(kGold);
    c.Fill();
    cairo_move_to(cr, len * 0.78, -3);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len * 0.78, 3);
    cairo_close_path(cr);
    c.SetVerticalGradient(-3, 3, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    cairo_move_to(cr, len * 0.8, 0);
    cairo_line_to(cr, len - 1, 0);
    c.SetColour(Colour{90, 60, 10});
    c.Stroke(0.6);
    cairo_restore(cr);
}

// A sheet of paper, w x h, with its top-left corner at (x, y), turned by
// angle; `lines` rows of print and a signature line at the foot.
void Contract(Canvas& c, FontLibrary& fonts, double x, double y, double w, double h, double angle,
              const char* heading) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, 2, 3, w, h);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    cairo_rectangle(cr, 0, 0, w, h);
    c.SetVerticalGradient(0, h, {Colour{255, 252, 240}, Colour{236, 228, 206}});
    c.Fill();
    cairo_rectangle(cr, 3.5, 3.5, w - 7, h - 7);
    c.SetColour(kGoldDeep.WithAlpha(160));
    c.Stroke(0.8);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(8);
    lobbypaint::TextCentred(c, serif, heading, w / 2, 6, Colour{60, 40, 30}, Colour{0, 0, 0, 0});
    for (int row = 0; row < 6; ++row) {
        const double ly = 21 + row * 5.5;
        if (ly > h - 16) break;
        cairo_rectangle(cr, 8, ly, (row % 3 == 2 ? 0.6 : 1.0) * (w - 16), 1.2);
    }
    c.SetColour(Colour{120, 110, 100, 160});
    c.Fill();
    cairo_rectangle(cr, w * 0.45, h - 10, w * 0.45, 0.8);
    c.SetColour(Colour{80, 70, 60});
    c.Fill();
    cairo_restore(cr);
}

// The cashier's cage: a lamplit window behind brass bars, a sign over it,
// and a lacquered counter in front; returns the counter top's y.
double CashierCage(Canvas& c, FontLibrary& fonts, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    c.RoundedRect(x, y, w, h, 5);
    cairo_clip(cr);
    c.SetVerticalGradient(y, y + h, {kCageWine, kCageWineDeep});
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    casinolobbykit::DecoWall(c, y, y + h, 40);
    cairo_restore(cr);

    // The window: a warm room behind it, an arch on top.
    const double wx = x + 16, ww = w - 32, wy = y + 44, wh = 118;
    auto windowPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, wx, wy + wh);
        cairo_line_to(cr, wx, wy + ww / 2);
        cairo_arc(cr, wx + ww / 2, wy + ww / 2, ww / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, wx + ww, wy + wh);
        cairo_close_path(cr);
    };
    windowPath();
    c.SetVerticalGradient(wy, wy + wh, {Colour{120, 76, 40}, Colour{60, 30, 18}});
    c.Fill();
    cairo_save(cr);
    windowPath();
    cairo_clip(cr);
    lobbypaint::Glow(c, wx + ww / 2, wy + 40, 90, Colour{255, 210, 140}, 0.55);
    // Pigeonholes on the back wall.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            cairo_rectangle(cr, wx + 10 + col * (ww - 20) / 5.0, wy + 46 + row * 16, (ww - 20) / 5.0 - 3, 12);
            c.SetColour(Colour{40, 20, 10, 150});
            c.Fill();
        }
    // The bars.
    for (double bx = wx + 8; bx < wx + ww; bx += 12) {
        cairo_rectangle(cr, bx - 1.5, wy, 3, wh);
        c.SetHorizontalGradient(bx - 1.5, bx + 1.5, {kGoldDeep, kGoldLight, kGoldDeep.Lighter(-0.3)});
        c.Fill();
    }
    for (double by : {wy + 40, wy + wh - 26}) {
        cairo_rectangle(cr, wx, by, ww, 3);
        c.SetVerticalGradient(by, by + 3, {kGoldLight, kGoldDeep});
        c.Fill();
    }
    cairo_restore(cr);
    // The window's gilt frame.
    windowPath();
    c.SetColour(kGoldDeep.Lighter(-0.4));
    c.Stroke(5);
    windowPath();
    c.SetVerticalGradient(wy, wy + wh, {kGoldLight, kGold, kGoldDeep});
    c.Stroke(3);
    // The pay slot under the bars.
    c.RoundedRect(wx + ww / 2 - 26, wy + wh - 16, 52, 16, 6);
    c.SetColour(Colour{20, 10, 6});
    c.Fill();

    // The sign over the window.
    const double sy = y + 10;
    furniture::LacquerPlate(c, x + w / 2 - 52, sy, 104, 24, 7);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(11);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("CASHIER"), x + w / 2, sy + 5, kGoldLight,
                            kBlack.WithAlpha(160));

    // The counter: a marble top seen from above, a lacquer front with gilt
    // panels.
    const double top = wy + wh;
    const double depth = 58;
    cairo_move_to(cr, x + 6, top);
    cairo_line_to(cr, x + w - 6, top);
    cairo_line_to(cr, x + w, top + depth);
    cairo_line_to(cr, x, top + depth);
    cairo_close_path(cr);
    c.SetVerticalGradient(top, top + depth, {Colour{70, 54, 52}, Colour{40, 28, 30}});
    c.Fill();
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, x + 20 + k * 34, top + 4);
        cairo_curve_to(cr, x + 40 + k * 30, top + 20, x + 10 + k * 36, top + 36, x + 30 + k * 33, top + depth - 4);
    }
    c.SetColour(kWhite.WithAlpha(14));
    c.Stroke(1);
    cairo_rectangle(cr, x, top + depth, w, 3);
    c.SetVerticalGradient(top + depth, top + depth + 3, {kGoldLight, kGoldDeep});
    c.Fill();
    cairo_rectangle(cr, x, top + depth + 3, w, h);
    c.SetVerticalGradient(top + depth + 3, y + h, {Colour{40, 48, 96}, Colour{8, 12, 32}});
    c.Fill();
    for (int k = 0; k < 3; ++k) {
        const double px = x + 10 + k * (w - 20) / 3.0;
        c.RoundedRect(px + 3.5, top + depth + 9.5, (w - 20) / 3.0 - 7, y + h - top - depth - 18, 3);
        c.SetColour(kGold.WithAlpha(120));
        c.Stroke(1);
        furniture::GoldDiamond(c, px + (w - 20) / 6.0, (top + depth + y + h) / 2.0 + 1, 3, 4);
    }
    cairo_restore(cr);
    // The panel's own gilt edge.
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 5);
    c.SetColour(kGoldDeep);
    c.Stroke(1);
    c.RoundedRect(x - 0.5, y - 0.5, w + 1, h + 1, 5.5);
    c.SetColour(kNavyDark.WithAlpha(160));
    c.Stroke(1);
    return top;
}

// The title plate on the right: navy, gold-rimmed, under the whole width
// of the title.
void TitlePlate(Canvas& c, double top, double bottom) {
    DrawNavyPlate(c, 195.5, top + 0.5, 249, bottom - top - 1, 6);
}

Image DrawLoanOffer(FontLibrary& fonts) {
    MoneyDialogCanvas d(kLoanWidth, kLoanHeight);
    Canvas& c = d.canvas;
    const double counter = CashierCage(c, fonts, 6, 38, kPictureRight - 10, kLoanHeight - 44);
    // On the counter: a bundle of notes, two stacks of chips, the contract
    // and the pen.
    BillBundle(c, 40, counter + 22, 44, 6);
    lobbypaint::ChipStack(c, 150, counter + 24, 13, 6, Colour{196, 30, 52});
    lobbypaint::ChipStack(c, 124, counter + 18, 12, 4, Colour{24, 24, 30});
    Contract(c, fonts, 58, counter + 14, 62, 44, -0.08, "LOAN");
    FountainPen(c, 150, counter + 60, 94, counter + 38);
    TitlePlate(c, 44, kLoanTitleBottom);
    MoneyRule(c, 199, 276, 242);
    return c.ToImage();
}

// A round rubber stamp's print, "PAID", at (cx, cy) turned by angle.
void PaidStamp(Canvas& c, FontLibrary& fonts, double cx, double cy, double angle) {
    cairo_t* cr = c.cr();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(17);
    Canvas stamp(c.Width(), c.Height());
    cairo_t* sr = stamp.cr();
    cairo_translate(sr, cx, cy);
    cairo_rotate(sr, angle);
    stamp.RoundedRect(-36, -15, 72, 30, 5);
    stamp.SetColour(kStampRed);
    stamp.Stroke(2.5);
    stamp.RoundedRect(-32, -11, 64, 22, 3);
    stamp.Stroke(1);
    lobbypaint::TextCentred(stamp, serif, "PAID", 0, -10, kStampRed, Colour{0, 0, 0, 0});
    Image print = stamp.ToImage();
    // Worn ink: every few pixels lighter.
    for (int y = 0; y < print.height; ++y)
        for (int x = 0; x < print.width; ++x) {
            RGBA& p = print.At(x, y);
            if ((x * 7 + y * 13) % 11 == 0) p.alpha = static_cast<uint8_t>(p.alpha / 3);
        }
    (void)cr;
    c.DrawImage(print, 0, 0);
}

Image DrawRepayment(FontLibrary& fonts) {
    MoneyDialogCanvas d(kLoanWidth, kLoanHeight);
    Canvas& c = d.canvas;
    const double counter = CashierCage(c, fonts, 6, 38, kPictureRight - 10, kLoanHeight - 44);
    // The settled note, stamped, with the notes paid back beside it.
    Banknote(c, 144, counter + 30, 54, 25, 0.12);
    Banknote(c, 150, counter + 24, 54, 25, -0.1);
    lobbypaint::ChipStack(c, 34, counter + 34, 13, 5, Colour{30, 90, 190});
    Contract(c, fonts, 44, counter + 4, 76, 54, -0.05, "NOTE");
    PaidStamp(c, fonts, 82, counter + 32, -0.28);
    TitlePlate(c, 44, kRepayTitleBottom);
    MoneyRule(c, 199, 276, 242);
    return c.ToImage();
}

// Out of money: the choices on the left; on the right, in a lacquered
// inset, an empty chip tray with one last chip under a lamp.
Image DrawOutOfMoney() {
    MoneyDialogCanvas d(kOutOfMoneyWidth, kOutOfMoneyHeight);
    Canvas& c = d.canvas;
    cairo_t* cr = c.cr();
    const double ix = kOutOfMoneyPictureX, iy = 44, iw = 94, ih = 94, cx = ix + iw / 2;
    c.RoundedRect(ix - 1, iy - 1, iw + 2, ih + 2, 7);
    c.SetVerticalGradient(iy, iy + ih, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    cairo_save(cr);
    c.RoundedRect(ix + 1.5, iy + 1.5, iw - 3, ih - 3, 6);
    cairo_clip(cr);
    c.SetVerticalGradient(iy, iy + ih, {kCageWine, kCageWineDeep});
    cairo_paint(cr);
    lobbypaint::Glow(c, cx, iy + 20, 70, Colour{255, 214, 160}, 0.45);
    // The tray: a lacquer block with five empty grooves, seen from above.
    const double tw = 72, th = 30, tray = iy + 50;
    c.RoundedRect(cx - tw / 2 + 2, tray + 3, tw, th, 5);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    c.RoundedRect(cx - tw / 2, tray, tw, th, 5);
    c.SetVerticalGradient(tray, tray + th, {Colour{40, 52, 110}, Colour{10, 14, 40}});
    c.Fill();
    c.RoundedRect(cx - tw / 2 + 0.5, tray + 0.5, tw - 1, th - 1, 5);
    c.SetColour(kGold);
    c.Stroke(1);
    for (int k = 0; k < 5; ++k) {
        const double gx = cx - tw / 2 + 5 + k * (tw - 10) / 5.0, gw = (tw - 10) / 5.0 - 2;
        c.RoundedRect(gx, tray + 4, gw, th - 8, gw / 2);
        c.SetHorizontalGradient(gx, gx + gw, {Colour{2, 4, 14}, Colour{26, 34, 70}, Colour{6, 8, 22}});
        c.Fill();
    }
    // The last chip, lying on the tray's lip.
    lobbypaint::Chip(c, cx + tw / 2 - 8, tray - 4, 9, Colour{196, 30, 52});
    cairo_restore(cr);
    return c.ToImage();
}

// The card award: a gold spotlight behind the card and a few sparkles on
// the ivory round it.
Image DrawCardAward() {
    MoneyDialogCanvas d(kCreditCardDialogWidth, kCreditCardDialogHeight);
    Canvas& c = d.canvas;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 2, kTitleBand + 2, kCreditCardDialogWidth - 4, 118);
    cairo_clip(cr);
    lobbypaint::EvenGlow(c, kCreditCardDialogWidth / 2.0, kCardY + kCardHeight / 2.0, 120, kGold, 0.55);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        cairo_move_to(cr, kCreditCardDialogWidth / 2.0, kCardY + kCardHeight / 2.0);
        cairo_arc(cr, kCreditCardDialogWidth / 2.0, kCardY + kCardHeight / 2.0, 160, a, a + M_PI / 20);
        cairo_close_path(cr);
    }
    c.SetColour(kGoldLight.WithAlpha(40));
    c.Fill();
    cairo_restore(cr);
    return c.ToImage();
}

}  // namespace

void AddCasinoMoneyDialogViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kOutOfMoney, OneCel(DrawOutOfMoney()));
    AddKitSprite(pack, kLoan, OneCel(DrawLoanOffer(fonts)));
    AddKitSprite(pack, kRepay, OneCel(DrawRepayment(fonts)));
    AddKitSprite(pack, kCreditCardDialog, OneCel(DrawCardAward()));
    AddCreditCardViews(pack, fonts);
}
