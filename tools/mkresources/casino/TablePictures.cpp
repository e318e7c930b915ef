// Hover pictures of the table games, the face maker and help, and the
// step that turns every painter into its picture at the size its screen
// shows.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/casino/LobbyKit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace lobbypaint;
// The painters below place everything in this fixed design space, never in output pixels. Paint,
// and FramedPicture in the tournament art, set the transform that maps it to a real size, so a
// painter must not use the canvas's own width or height.
constexpr double kTW = kPictureDesignWidth, kTH = kPictureDesignHeight;
// Fully transparent, passed as TextCentred's last colour where a label should show in its ink
// alone.
constexpr Colour kTableNone{0, 0, 0, 0};
constexpr Colour kChipRed{196, 30, 52}, kChipBlue{30, 90, 190}, kChipGreen{20, 140, 80}, kChipBlack{24, 24, 30};

// A room in shadow with a felt table filling most of the picture.
void Table(Canvas& c, const Colour& felt) {
    // The gradient is defined over the design height, but cairo_paint fills the whole current clip
    // whatever the transform, so no margin is left bare. When the champion's panel reuses a
    // painter, its clip is what holds this backdrop inside the frame.
    c.SetVerticalGradient(0, kTH, {Colour{30, 14, 26}, Colour{8, 4, 10}});
    cairo_paint(c.cr());
    Glow(c, kTW / 2, 20, 220, Colour{255, 214, 160}, 0.32);
    // The felt starts 40 units left of the design area, is 80 wider than it and runs past the
    // bottom, so its side and bottom edges fall outside the picture and only the top edge shows.
    Felt(c, -40, 10, kTW + 80, kTH + 50, felt);
}

// Words printed on the felt in an arc, as on a real layout.
void FeltWords(Canvas& c, FontLibrary& fonts, const std::string& text, double cy, const Colour& ink) {
    // The text is set as a single straight line centred on the picture's width, with cy as its
    // vertical position. The size is set on each call because the face comes from the library by
    // reference, and a painter may have left it at another size.
    FontFace& face = fonts.Face(kSerifBold);
    face.SetPixelSize(11);
    TextCentred(c, face, text, kTW / 2, cy, ink, kTableNone);
}

// Strokes a betting ring and, unless mark is null or empty, prints mark inside it. The lettering
// scales with the ring: for r = 24 the size is 21.6 cut to 21, and the text is placed 13.2 above
// the centre so that it sits about the middle.
void BetCircle(Canvas& c, FontLibrary& fonts, double cx, double cy, double r, const char* mark) {
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    c.SetColour(Colour{250, 240, 200, 200});
    c.Stroke(1.5);
    if (mark && *mark) {
        FontFace& face = fonts.Face(kSansBold);
        face.SetPixelSize(static_cast<int>(r * 0.9));
        TextCentred(c, face, mark, cx, cy - r * 0.55, Colour{250, 240, 200, 220}, kTableNone);
    }
}

void Blackjack(Canvas& c, FontLibrary& f) {
    Table(c, Colour{20, 110, 64});
    FeltWords(c, f, "BLACKJACK PAYS 3 TO 2", 92, kGoldLight.WithAlpha(200));
    Card(c, f, 112, 18, 36, 0, 0, -0.05);
    Card(c, f, 142, 18, 36, 10, 2, 0.05);
    // The lower hand is a 1 and a 13, an ace and a king, which is the blackjack that the words on
    // the felt pay for. Keep the two in agreement if the cards change.
    Card(c, f, 104, 116, 40, 1, 0, -0.12);
    Card(c, f, 136, 112, 40, 13, 1, 0.1);
    ChipStack(c, 210, 176, 14, 5, kChipGreen);
    ChipStack(c, 236, 182, 14, 3, kChipBlack);
    Chip(c, 70, 160, 14, kChipRed);
}

void Craps(Canvas& c, FontLibrary& f) {
    Table(c, Colour{24, 100, 60});
    cairo_t* cr = c.cr();
    c.RoundedRect(30, 40, 230, 40, 6);
    c.SetColour(Colour{250, 240, 200, 180});
    c.Stroke(1.5);
    FontFace& face = f.Face(kSerifBold);
    face.SetPixelSize(20);
    TextCentred(c, face, "PASS LINE", kTW / 2, 48, Colour{250, 240, 200, 220}, kTableNone);
    // The six boxes are gathered into one path and outlined by a single Stroke. Box k spans 38 +
    // 36k to 70 + 36k, so the last ends at 250, inside the pass line's right edge at 260. The
    // labels below use 54 + 36k, the middle of each box.
    for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, 38 + k * 36, 88, 32, 22);
    }
    c.SetColour(Colour{250, 240, 200, 160});
    c.Stroke(1);
    // This is the same face object that drew PASS LINE at 20, so it must be made smaller before
    // the point numbers are drawn.
    face.SetPixelSize(13);
    const char* points[6] = {"4", "5", "SIX", "8", "NINE", "10"};
    for (int k = 0; k < 6; ++k) TextCentred(c, face, points[k], 54 + k * 36, 92, Colour{250, 240, 200, 200}, kTableNone);
    Die(c, 118, 150, 36, 5, -0.35, Colour{210, 20, 36});
    Die(c, 166, 158, 36, 2, 0.3, Colour{210, 20, 36});
    ChipStack(c, 238, 182, 13, 4, kChipRed);
    Chip(c, 50, 170, 13, kChipBlue);
}

void Keno(Canvas& c, FontLibrary& f) {
    c.SetVerticalGradient(0, kTH, {Colour{60, 20, 90}, Colour{16, 6, 30}});
    cairo_paint(c.cr());
    Glow(c, kTW / 2, 60, 200, Colour{200, 120, 255}, 0.3);
    FontFace& face = f.Face(kSansBold);
    face.SetPixelSize(9);
    // A board of 40 numbers, some drawn.
    const int drawn[] = {3, 7, 12, 18, 21, 26, 33, 38};
    // Lays the numbers out ten to a row: k % 10 picks the column and k / 10 the row. For k = 18
    // that is column 8, row 1, so the square stands at (224, 36).
    for (int k = 0; k < 40; ++k) {
        const double x = 24 + (k % 10) * 25, y = 14 + (k / 10) * 22;
        // The drawn list holds zero-based positions while the square prints k + 1, so the entry 18
        // lights the square marked 19.
        const bool hit = std::find(std::begin(drawn), std::end(drawn), k) != std::end(drawn);
        c.RoundedRect(x, y, 22, 19, 3);
        c.SetColour(hit ? Colour{250, 200, 50} : Colour{255, 255, 255, 40});
        c.Fill();
        TextCentred(c, face, std::to_string(k + 1), x + 11, y + 4, hit ? kInk : kCream.WithAlpha(200), kTableNone);
    }
    // Balls rolling out in front.
    const Colour balls[4] = {Colour{230, 40, 50}, Colour{40, 120, 230}, Colour{250, 200, 40}, Colour{40, 180, 90}};
    // These are printed numbers, not positions. Each is one of the lit squares above: 19, 4, 34
    // and 8 come from the entries 18, 3, 33 and 7. Change both lists together, or a ball will show
    // a number the board has not lit.
    const int numbers[4] = {19, 4, 34, 8};
    face.SetPixelSize(13);
    for (int k = 0; k < 4; ++k) {
        // Balls stand 56 apart, and k % 2 drops every second one by 10 so the row looks loose.
        // Each is built from back to front: offset shadow, shaded ball, white disc, number.
        const double x = 60 + k * 56, y = 150 + (k % 2) * 10, r = 22;
        cairo_arc(c.cr(), x + 2, y + 3, r, 0, 2 * M_PI);
        c.SetColour(kBlack.WithAlpha(100));
        c.Fill();
        cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
        c.SetVerticalGradient(y - r, y + r, {balls[k].Lighter(0.4), balls[k], balls[k].Lighter(-0.4)});
        c.Fill();
        cairo_arc(c.cr(), x, y, r * 0.55, 0, 2 * M_PI);
        c.SetColour(kWhite);
        c.Fill();
        TextCentred(c, face, std::to_string(numbers[k]), x, y - 8, kInk, kTableNone);
    }
}

void PaiGow(Canvas& c, FontLibrary& f) {
    Table(c, Colour{120, 24, 36});
    // The \xB7 escape is one byte, the middle dot in Latin-1. The space after it also ends the
    // escape, since a hex escape takes in any hex digits that follow it directly.
    FeltWords(c, f, "HIGH HAND  \xB7  LOW HAND", 18, kGoldLight.WithAlpha(210));
    const int high[5][2] = {{1, 0}, {1, 2}, {9, 1}, {9, 3}, {14, 0}};
    // The tilt (k - 2) * 0.06 runs from -0.12 to 0.12 and is zero for the middle card, which fans
    // the five evenly about their centre.
    for (int k = 0; k < 5; ++k) Card(c, f, 24 + k * 32, 46, 36, high[k][0], high[k][1], (k - 2) * 0.06);
    Card(c, f, 202, 44, 36, 13, 1, -0.06);
    Card(c, f, 230, 48, 36, 12, 3, 0.08);
    Die(c, 96, 160, 26, 3, -0.2, kIvory);
    Die(c, 126, 166, 26, 6, 0.2, kIvory);
    Die(c, 156, 158, 26, 4, 0.4, kIvory);
    ChipStack(c, 226, 180, 13, 4, kChipBlue);
}

// Builds the wheel from the outside in, each layer covering the middle of the one before: shadow,
// wooden rim, pocket wedges, gold rings, inner cone, turret and ball. The order matters, because
// the wedges run all the way to the centre and rely on the cone to hide their points.
void Roulette(Canvas& c, FontLibrary& f) {
    c.SetVerticalGradient(0, kTH, {Colour{20, 60, 40}, Colour{4, 20, 12}});
    cairo_paint(c.cr());
    Glow(c, kTW / 2, kTH / 2, 180, Colour{255, 220, 150}, 0.3);
    cairo_t* cr = c.cr();
    const double cx = kTW / 2, cy = kTH / 2 + 2, r = 92;
    cairo_arc(cr, cx + 3, cy + 5, r, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {Colour{140, 80, 40}, Colour{70, 34, 14}});
    c.Fill();
    const int pockets = 37;
    FontFace& face = f.Face(kSansBold);
    face.SetPixelSize(7);
    for (int k = 0; k < pockets; ++k) {
        // Each pocket is an equal wedge of 1/37 of the circle, going from angle a0 to a1. Cairo's
        // angles start at three o'clock and grow clockwise here, because y points down.
        const double a0 = k * 2 * M_PI / pockets, a1 = (k + 1) * 2 * M_PI / pockets;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r * 0.86, a0, a1);
        cairo_close_path(cr);
        // Pocket 0 is green and the other 36 alternate, odd red and even black. As 36 is an even
        // count, pocket 1 is red and pocket 36 black, so no two neighbours share a colour, even
        // where the circle closes. The pockets carry no numbers.
        c.SetColour(k == 0 ? Colour{20, 140, 60} : k % 2 ? Colour{200, 20, 30} : Colour{20, 20, 24});
        c.Fill();
    }
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    c.SetColour(kGold);
    c.Stroke(1.5);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r * 0.6, cy + r * 0.6, {Colour{150, 90, 40}, Colour{80, 40, 16}});
    c.Fill();
    // The turret.
    for (int k = 0; k < 4; ++k) {
        // Four arms a quarter turn apart, turned by 0.3 radians so that they do not lie square to
        // the picture. Each begins with its own move_to, so one Stroke draws them all as separate
        // lines.
        const double a = k * M_PI / 2 + 0.3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
    }
    c.SetColour(kGoldLight);
    c.Stroke(3);
    cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 10, cy + 10, {kGoldLight, kGoldDeep});
    c.Fill();
    // The ball in a pocket.
    const double a = 2.2;
    // The radius 0.74 r is midway between the gold rings at 0.62 r and 0.86 r, which keeps the
    // ball in the visible band of the pockets. An angle of 2.2 radians puts it at the lower left.
    cairo_arc(cr, cx + std::cos(a) * r * 0.74, cy + std::sin(a) * r * 0.74, 5, 0, 2 * M_PI);
    c.SetVerticalGradient(cy, cy + r, {kWhite, kGreyLight});
    c.Fill();
    ChipStack(c, 36, 186, 13, 4, kChipRed);
    ChipStack(c, 254, 186, 13, 6, kChipBlue);
}

void HorseRacing(Canvas& c, FontLibrary& f) {
    cairo_t* cr = c.cr();
    // Sky, stands and a turf track with a white rail.
    c.SetVerticalGradient(0, 80, {Colour{90, 140, 220}, Colour{200, 220, 240}});
    cairo_rectangle(cr, 0, 0, kTW, 80);
    c.Fill();
    c.SetVerticalGradient(40, 80, {Colour{120, 60, 50}, Colour{80, 40, 34}});
    cairo_rectangle(cr, 0, 46, kTW, 34);
    c.Fill();
    for (int k = 0; k < 30; ++k) {
        cairo_arc(cr, 6 + k * 10, 52 + (k % 3) * 8, 2.5, 0, 2 * M_PI);
    }
    c.SetColour(Colour{240, 220, 200, 160});
    c.Fill();
    c.SetVerticalGradient(80, kTH, {Colour{60, 150, 60}, Colour{30, 100, 40}});
    cairo_rectangle(cr, 0, 80, kTW, kTH - 80);
    c.Fill();
    for (double y : {86.0, 190.0}) {
        cairo_rectangle(cr, 0, y, kTW, 3);
        c.SetColour(kWhite);
        c.Fill();
        // Posts every 30 units hang from the rail. They are collected into one path and filled
        // with the white still set from the rail.
        for (double x = 8; x < kTW; x += 30) cairo_rectangle(cr, x, y, 3, 10);
        c.Fill();
    }
    // Three horses at full stretch, each with its jockey's silks.
    const Colour coats[3] = {Colour{110, 60, 30}, Colour{40, 30, 26}, Colour{170, 110, 60}};
    const Colour silks[3] = {Colour{220, 30, 40}, Colour{250, 200, 40}, Colour{40, 110, 220}};
    const double at[3][2] = {{40, 104}, {140, 122}, {84, 140}};
    // The horses are drawn in order of their y offsets, 104, 122 and 140, so the ones nearer the
    // viewer overlap those behind.
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        // From here to the restore, coordinates are the horse's own, with at[k] as the origin. One
        // set of curves therefore serves all three, and parts such as the tail and raised head may
        // use negative values.
        cairo_translate(cr, at[k][0], at[k][1]);
        // Body, neck and head.
        cairo_move_to(cr, 10, 22);
        cairo_curve_to(cr, 12, 10, 40, 8, 62, 12);
        cairo_curve_to(cr, 70, 4, 76, -6, 86, -8);
        cairo_line_to(cr, 96, 0);
        cairo_line_to(cr, 92, 4);
        cairo_curve_to(cr, 84, 4, 80, 12, 74, 24);
        cairo_curve_to(cr, 70, 32, 40, 34, 16, 32);
        cairo_curve_to(cr, 4, 30, 0, 26, 10, 22);
        cairo_close_path(cr);
        c.SetVerticalGradient(-8, 34, {coats[k].Lighter(0.25), coats[k], coats[k].Lighter(-0.3)});
        c.Fill();
        // Legs, reaching out.
        cairo_move_to(cr, 66, 26);
        cairo_line_to(cr, 88, 40);
        cairo_move_to(cr, 60, 28);
        cairo_line_to(cr, 74, 46);
        cairo_move_to(cr, 20, 30);
        cairo_line_to(cr, 0, 44);
        cairo_move_to(cr, 26, 30);
        cairo_line_to(cr, 16, 48);
        // The round cap gives the legs soft hooves and still applies to the tail. It is part of
        // the state that cairo_restore puts back, so it does not reach the finish sign.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.SetColour(coats[k].Lighter(-0.2));
        c.Stroke(4);
        // Tail.
        cairo_move_to(cr, 10, 20);
        cairo_curve_to(cr, 0, 16, -8, 22, -12, 30);
        c.SetColour(coats[k].Lighter(-0.5));
        c.Stroke(3);
        // Jockey.
        EllipsePath(cr, 48, 4, 10, 7);
        c.SetColour(silks[k]);
        c.Fill();
        cairo_arc(cr, 56, -6, 5, 0, 2 * M_PI);
        c.SetColour(silks[k].Lighter(0.3));
        c.Fill();
        cairo_restore(cr);
    }
    FontFace& face = f.Face(kSansBold);
    face.SetPixelSize(12);
    c.RoundedRect(228, 6, 54, 34, 4);
    c.SetColour(kWhite);
    // Filling with preserve keeps the rounded rectangle as the current path, so the red Stroke
    // outlines that same shape without building it again.
    cairo_fill_preserve(cr);
    c.SetColour(kRed);
    c.Stroke(2);
    TextCentred(c, face, "FINISH", 255, 16, kRed, kTableNone);
}

void CaribbeanStud(Canvas& c, FontLibrary& f) {
    Table(c, Colour{20, 96, 110});
    // The jackpot meter above the table.
    c.RoundedRect(70, 8, 150, 26, 5);
    c.SetColour(Colour{20, 4, 6});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(1.5);
    FontFace& mono = f.Face(kSansMonoBold);
    mono.SetPixelSize(16);
    // The last colour is a dark red here, not kTableNone, which gives the jackpot figures a second
    // tone that the other labels in these painters do not have.
    TextCentred(c, mono, "$200,000", kTW / 2, 12, Colour{255, 80, 60}, Colour{120, 0, 0});
    for (int k = 0; k < 5; ++k) Card(c, f, 60 + k * 34, 44, 30, k == 0 ? 13 : 0, 3);
    // Three nines and two fours, a full house. The five pairs of rank and suit are all different,
    // as they must be for cards from one deck.
    const int hand[5][2] = {{9, 1}, {9, 2}, {9, 0}, {4, 3}, {4, 1}};
    for (int k = 0; k < 5; ++k) Card(c, f, 52 + k * 38, 108, 36, hand[k][0], hand[k][1]);
    Chip(c, 250, 150, 14, kChipRed);
    Chip(c, 36, 150, 12, kGold);
}

void LetItRide(Canvas& c, FontLibrary& f) {
    Table(c, Colour{26, 80, 150});
    // The ranks come out as 11, 11 and 1, with the second card in suit 1 and the others in suit 0:
    // a pair of jacks beside an ace.
    for (int k = 0; k < 3; ++k) Card(c, f, 92 + k * 38, 22, 34, k == 0 ? 11 : k == 1 ? 11 : 1, k == 1 ? 1 : 0);
    const char* marks[3] = {"$", "2", "1"};
    for (int k = 0; k < 3; ++k) {
        BetCircle(c, f, 82 + k * 64, 140, 24, marks[k]);
        // The stacks are 3 - k chips high, so 3, 2 and 1 from left to right. They are drawn after
        // the ring and its mark, and so lie on top of them.
        ChipStack(c, 82 + k * 64, 156, 13, 3 - k, k == 0 ? kChipGreen : kChipRed);
    }
    FeltWords(c, f, "LET IT RIDE OR PULL IT BACK", 96, kGoldLight.WithAlpha(200));
}

void ThreeCardPoker(Canvas& c, FontLibrary& f) {
    Table(c, Colour{110, 30, 60});
    Card(c, f, 90, 22, 38, 1, 2, -0.12);
    Card(c, f, 126, 18, 38, 13, 2, 0);
    Card(c, f, 162, 22, 38, 12, 2, 0.12);
    const char* marks[3] = {"PAIR+", "ANTE", "PLAY"};
    FontFace& face = f.Face(kSansBold);
    face.SetPixelSize(9);
    for (int k = 0; k < 3; ++k) {
        const double x = 78 + k * 68, y = 136;
        cairo_arc(c.cr(), x, y, 22, 0, 2 * M_PI);
        c.SetColour(Colour{250, 240, 200, 200});
        c.Stroke(1.5);
        // The label goes at y + 24, just below a ring of radius 22, so that the chip in the middle
        // does not cover it.
        TextCentred(c, face, marks[k], x, y + 24, Colour{250, 240, 200, 220}, kTableNone);
        Chip(c, x, y - 2, 13, k == 0 ? kChipGreen : kChipBlue);
    }
}

void Baccarat(Canvas& c, FontLibrary& f) {
    Table(c, Colour{130, 30, 40});
    FontFace& face = f.Face(kSerifBold);
    face.SetPixelSize(12);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 30 : 156;
        c.RoundedRect(x, 30, 104, 100, 10);
        c.SetColour(Colour{250, 240, 200, 190});
        c.Stroke(1.5);
        TextCentred(c, face, side == 0 ? "PLAYER" : "BANKER", x + 52, 112, Colour{250, 240, 200, 230}, kTableNone);
        // The hands agree with the words 9 WINS below. Tens and face cards count nothing in
        // baccarat, so the player's 9 and 10 make 9, and the banker's 12 and 8 make 8.
        Card(c, f, x + 12, 40, 38, side == 0 ? 9 : 12, side == 0 ? 1 : 0, -0.06);
        Card(c, f, x + 52, 40, 38, side == 0 ? 10 : 8, side == 0 ? 3 : 2, 0.06);
    }
    ChipStack(c, 82, 182, 13, 4, kChipBlack);
    ChipStack(c, 208, 182, 13, 3, kGold);
    FeltWords(c, f, "9 WINS", 150, kGoldLight.WithAlpha(220));
}

void FourCardPoker(Canvas& c, FontLibrary& f) {
    Table(c, Colour{30, 100, 90});
    const int hand[4][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}};
    // Subtracting 1.5 centres the fan between the second and third of four cards, giving tilts of
    // -0.075, -0.025, 0.025 and 0.075.
    for (int k = 0; k < 4; ++k) Card(c, f, 66 + k * 42, 30, 38, hand[k][0], hand[k][1], (k - 1.5) * 0.05);
    const char* marks[2] = {"ACES UP", "ANTE"};
    FontFace& face = f.Face(kSansBold);
    face.SetPixelSize(9);
    for (int k = 0; k < 2; ++k) {
        const double x = 104 + k * 84, y = 146;
        cairo_arc(c.cr(), x, y, 22, 0, 2 * M_PI);
        c.SetColour(Colour{250, 240, 200, 200});
        c.Stroke(1.5);
        TextCentred(c, face, marks[k], x, y + 24, Colour{250, 240, 200, 220}, kTableNone);
        Chip(c, x, y - 2, 13, k == 0 ? kChipRed : kChipBlue);
    }
}

void BigRaise(Canvas& c, FontLibrary& f) {
    Table(c, Colour{70, 40, 120});
    for (int k = 0; k < 3; ++k) Card(c, f, 40 + k * 36, 34, 34, 10 + k, 1);
    // Stacks rising left to right: the raise.
    for (int k = 0; k < 4; ++k) ChipStack(c, 176 + k * 26, 150, 11, 2 + 2 * k, k % 2 ? kChipRed : kGold);
    cairo_move_to(c.cr(), 160, 118);
    cairo_line_to(c.cr(), 262, 40);
    c.SetColour(kGoldLight.WithAlpha(200));
    c.Stroke(3);
    // The arrow's head is an open line of three points around the shaft's end at (262, 40). It is
    // stroked in the colour set for the shaft.
    cairo_move_to(c.cr(), 248, 40);
    cairo_line_to(c.cr(), 264, 38);
    cairo_line_to(c.cr(), 260, 54);
    c.Stroke(3);
}

void RoyalMatch(Canvas& c, FontLibrary& f) {
    Table(c, Colour{20, 110, 64});
    FeltWords(c, f, "ROYAL MATCH PAYS 25 TO 1", 100, kGoldLight.WithAlpha(210));
    // Ranks 13 and 12 in the same suit, a king and queen, are the royal match that the felt
    // advertises. Giving the two cards different suits would break the picture's meaning.
    Card(c, f, 100, 26, 42, 13, 1, -0.1);
    Card(c, f, 140, 24, 42, 12, 1, 0.1);
    BetCircle(c, f, 145, 150, 22, "");
    ChipStack(c, 145, 160, 13, 3, kChipRed);
    ChipStack(c, 236, 184, 13, 4, kChipGreen);
}

// Draws no text, but takes the font library like the other painters so that it can stand in the
// same table of painters.
void FaceMaker(Canvas& c, FontLibrary& f) {
    c.SetVerticalGradient(0, kTH, {Colour{60, 36, 90}, Colour{20, 12, 36}});
    cairo_paint(c.cr());
    Glow(c, 100, 90, 140, Colour{255, 220, 190}, 0.3);
    cairo_t* cr = c.cr();
    const double cx = 106, cy = 98;
    EllipsePath(cr, cx, cy, 48, 60);
    c.SetVerticalGradient(cy - 60, cy + 60, {Colour{246, 214, 180}, Colour{220, 180, 146}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(2);
    const double dashes[2] = {4, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, cx, cy - 60);
    cairo_line_to(cr, cx, cy + 60);
    // The horizontal guide lies at cy - 6, the same height as the eyes drawn below.
    cairo_move_to(cr, cx - 48, cy - 6);
    cairo_line_to(cr, cx + 48, cy - 6);
    c.SetColour(Colour{120, 90, 150, 180});
    c.Stroke(1);
    // Returns to solid lines. Without this the mouth, the tile borders and the sample pieces would
    // all be stroked with dashes.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double ex : {cx - 18, cx + 18}) {
        EllipsePath(cr, ex, cy - 6, 8, 5);
        c.SetColour(kWhite);
        c.Fill();
        cairo_arc(cr, ex, cy - 6, 3.5, 0, 2 * M_PI);
        c.SetColour(Colour{60, 100, 60});
        c.Fill();
    }
    cairo_move_to(cr, cx - 16, cy + 30);
    cairo_curve_to(cr, cx - 6, cy + 40, cx + 6, cy + 40, cx + 16, cy + 30);
    c.SetColour(Colour{170, 50, 60});
    c.Stroke(3);
    // Pieces waiting on the right: hair, glasses, a moustache.
    const double px = 194;
    // Three tiles 50 high and 58 apart, with tops at 16, 74 and 132. The pieces drawn afterwards
    // use fixed heights chosen to fall inside them and are centred on px + 38, half the tile's
    // width, so moving a tile means moving its piece too.
    for (int k = 0; k < 3; ++k) {
        c.RoundedRect(px, 16 + k * 58, 76, 50, 6);
        c.SetColour(kWhite.WithAlpha(30));
        cairo_fill_preserve(cr);
        c.SetColour(kGold.WithAlpha(170));
        c.Stroke(1);
    }
    cairo_arc(cr, px + 38, 52, 24, M_PI * 1.05, M_PI * 1.95);
    c.SetColour(Colour{92, 52, 24});
    c.Stroke(9);
    for (double ex : {px + 24, px + 52}) {
        c.RoundedRect(ex - 10, 93, 20, 14, 4);
        c.SetColour(Colour{30, 30, 36});
        c.Stroke(2.2);
    }
    cairo_move_to(cr, px + 20, 164);
    cairo_curve_to(cr, px + 30, 150, px + 46, 150, px + 56, 164);
    c.SetColour(Colour{60, 40, 20});
    c.Stroke(6);
}

void Help(Canvas& c, FontLibrary& f) {
    c.SetVerticalGradient(0, kTH, {Colour{20, 40, 90}, Colour{6, 10, 30}});
    cairo_paint(c.cr());
    Glow(c, kTW / 2, 90, 160, Colour{200, 220, 255}, 0.3);
    cairo_t* cr = c.cr();
    // An open book.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kTW / 2, 150);
        cairo_curve_to(cr, kTW / 2 + side * 40, 136, kTW / 2 + side * 80, 140, kTW / 2 + side * 100, 150);
        cairo_line_to(cr, kTW / 2 + side * 100, 76);
        cairo_curve_to(cr, kTW / 2 + side * 80, 66, kTW / 2 + side * 40, 62, kTW / 2, 76);
        cairo_close_path(cr);
        c.SetVerticalGradient(62, 150, {kIvory, kIvoryShade});
        cairo_fill_preserve(cr);
        c.SetColour(Colour{120, 110, 90});
        c.Stroke(1.2);
        for (int line = 0; line < 5; ++line) {
            const double y = 86 + line * 11;
            cairo_move_to(cr, kTW / 2 + side * 14, y);
            cairo_line_to(cr, kTW / 2 + side * 86, y + 2);
        }
        c.SetColour(Colour{150, 150, 170});
        c.Stroke(1);
    }
    // A question mark on a gold medallion above.
    cairo_arc(cr, kTW / 2, 50, 30, 0, 2 * M_PI);
    c.SetVerticalGradient(20, 80, {kGoldLight, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{120, 80, 10});
    c.Stroke(1.5);
    FontFace& face = f.Face(kSerifBold);
    face.SetPixelSize(40);
    Glyph(c, face, U'?', kTW / 2, 50, Colour{70, 30, 10});
    Card(c, f, 30, 130, 30, 1, 0, -0.3);
    Chip(c, 252, 160, 16, kChipRed);
}

// Paints in the design space, then scales to the picture's size, keeping
// the middle when the shapes differ.
Image Paint(PicturePainter paint, FontLibrary& fonts, int width, int height) {
    // A new canvas for every picture means that a painter's leftover line, dash or transform
    // settings cannot affect the next one.
    Canvas c(width, height);
    // Taking the larger ratio makes the art cover the whole picture, and the surplus in the other
    // direction is cut equally from both sides. For instance, a 300 by 200 design in a 300 by 300
    // picture would scale by 1.5 to 450 wide, with an x offset of -75.
    const double scale = std::max(width / kTW, height / kTH);
    // Translate comes before scale, so the offset is measured in output pixels. In the other order
    // it would be multiplied by the scale as well.
    cairo_translate(c.cr(), (width - kTW * scale) / 2, (height - kTH * scale) / 2);
    cairo_scale(c.cr(), scale, scale);
    paint(c, fonts);
    Image out = c.ToImage();
    // Makes the picture opaque throughout. Scaling can put an edge inside a row of pixels, as
    // where HorseRacing's sky and turf meet at y 80, and smoothing would then leave that row
    // partly transparent.
    for (RGBA& p : out.pixels) p.alpha = 255;
    return out;
}

}  // namespace

// Ties each picture number to its painter. The champion's panel looks painters up by the same
// numbers, so a change here must be matched in kWinnerGames; a number it finds in neither painter
// list gets the casino's emblem. One painter may serve two games there, as 3200604 does for both
// pai gow names.
std::vector<NumberedPainter> TablePicturePainters() {
    return {
        {3200601, Blackjack},   {3200602, Craps},         {3200603, Keno},           {3200604, PaiGow},
        {3200606, Roulette},    {3200609, HorseRacing},   {3200613, CaribbeanStud},  {3200614, LetItRide},
        {3200615, ThreeCardPoker}, {3200616, Baccarat},   {3200631, FourCardPoker},  {3200632, BigRaise},
        {3200633, RoyalMatch},  {lobbykit::kFaceMakerPicture, FaceMaker}, {lobbykit::kHelpPicture, Help},
    };
}

// Joins the table painters and the machine painters into one list, renders each at its final size
// and adds it to the pack under its number. Duplicate numbers are not looked for here.
void AddCasinoLobbyPictures(Pack& pack, FontLibrary& fonts) {
    std::vector<NumberedPainter> all = TablePicturePainters();
    for (const NumberedPainter& p : MachinePicturePainters()) all.push_back(p);
    for (const NumberedPainter& p : all) {
        // The size depends on the number alone, not on which list the painter came from. A new
        // table picture numbered at or above kFirstMachinePicture would therefore be rendered at
        // the overlay size.
        const bool overlay = p.number >= lobbykit::kFirstMachinePicture;
        const int w = overlay ? lobbykit::kOverlayPictureWidth : lobbykit::kMainPictureWidth;
        const int h = overlay ? lobbykit::kOverlayPictureHeight : lobbykit::kMainPictureHeight;
        AddPicture(pack, p.number, Paint(p.paint, fonts, w, h));
    }
}
