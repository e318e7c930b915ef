// Caribbean Stud's table: blackjack's room, dealer, shoe and tray round the
// stud tables' deeper felt. Each seat has an ante ring and a call ring
// beside its brass jackpot slot; the call's pays stand in a gilt frame
// between the front seats, the jackpot's prizes at the right of the
// dealer, and the meter glows at the top left in amber lights.

#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/tables/CaribbeanStudArt.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "games/caribbeanstud/CaribbeanStudFelt.h"

namespace {

using namespace theme;
using caribbeanstud_felt::kCallPays;
using caribbeanstud_felt::kJackpotPays;

// CsPaintRing picks between the first two tints: even bets take the ante's green, odd ones the
// call's blue.
constexpr Colour kCsAnteTint{6, 60, 34};
constexpr Colour kCsCallTint{24, 52, 130};
constexpr Colour kCsCream{238, 228, 198};
constexpr Colour kCsBrass{196, 152, 62};
constexpr Colour kCsAmber{255, 176, 40};
// Rings a size up from the kit's, with a deeper shade.
constexpr StudRingStyle kCsRing{caribbeanstud_felt::kRingHalfWidth, caribbeanstud_felt::kRingHalfHeight, 1.5, 55, 0.3, 0.85, 110};

// Both the painted ring and the bet's shape in CsBetShape take their centre from here, so moving a
// ring in the felt's header moves the two together.
std::pair<double, double> CsChipCentre(int bet) {
    const caribbeanstud_felt::Point at = caribbeanstud_felt::RingCentre(bet);
    return {at.x, at.y};
}

void CsPaintRing(Canvas& c, FontLibrary& fonts, int bet) {
    const auto [cx, cy] = CsChipCentre(bet);
    // Bets run in pairs, ante first: bet 0 is an ante, bet 1 a call, bet 2 the next ante. Any
    // renumbering has to keep that parity, or the tints and names change places.
    const bool call = bet % 2 == 1;
    PaintStudRing(c, cx, cy, call ? kCsCallTint : kCsAnteTint, kCsRing);
    FontFace& bold = fonts.Face(kSansBold);
    // The size is set again before each use because the pay tables draw with this same face. Text
    // drawn without it would come out at whatever size was set last.
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, call ? "CALL" : "ANTE", cx, cy + caribbeanstud_felt::kNameBelowCentre, call ? kGoldLight : kCsCream,
                            kBlack.WithAlpha(170));
}

// A gilt frame: its title, then a line per hand with its pay flush right.
void CsPaintPayTable(Canvas& c, FontLibrary& fonts, const char* title,
                     const std::vector<std::pair<const char*, const char*>>& rows, double left, double top,
                     double width) {
    cairo_t* cr = c.cr();
    // 16 for the title and its rule, 9.5 a line, and 5 of margin at the foot. The call's ten lines
    // give 16 + 95 + 5 = 116, the jackpot's five give 68.5.
    const double height = 16 + 9.5 * static_cast<double>(rows.size()) + 5;
    lobbypaint::PayPlaque(c, left, top, width, height, Colour{6, 52, 30, 160}, Colour{3, 34, 20, 200}, 60);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(9);
    lobbypaint::TextCentred(c, serif, title, left + width / 2, top + 3, kGoldLight, kBlack.WithAlpha(170));
    // The path is laid straight on the cairo context, which the canvas then colours and fills.
    // Nothing shows until the Fill.
    cairo_rectangle(cr, left + 10, top + 14, width - 20, 0.8);
    c.SetColour(kGold.WithAlpha(150));
    c.Fill();
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first line starts 17 down, just under the gilt rule at 14. The tenth starts at 17 +
        // 85.5 = 102.5, inside the 116 high frame.
        const double y = top + 17 + 9.5 * static_cast<double>(i);
        const auto& [hand, pays] = rows[i];
        // A line without a pay is the house's rule, across the frame.
        if (pays[0] == '\0') {
            // An empty pay string picks this branch. The pay itself must never be null, since its
            // first character is read before anything else.
            lobbypaint::TextCentred(c, bold, hand, left + width / 2, y + 1, kGoldLight, kBlack.WithAlpha(150));
            continue;
        }
        lobbypaint::TextAt(c, bold, hand, left + 8, y, kCsCream, kBlack.WithAlpha(150));
        // The pay's width is measured with the face and size it is drawn in, then taken off the
        // right margin, so pays of any length end 8 short of the frame's edge.
        const double w = RenderLine(bold, lobbypaint::Wide(pays)).width;
        lobbypaint::TextAt(c, bold, pays, left + width - 8 - w, y, kGoldLight, kBlack.WithAlpha(150));
    }
}

void CsPaintCloth(Canvas& c, FontLibrary& fonts) {
    for (int bet = 0; bet < csart::kBets; ++bet) CsPaintRing(c, fonts, bet);
    // These lines are plain text and are not worked out from the game's rules, so a changed pay
    // has to be typed here as well. The last row leaves its pay empty to be centred as a rule. A
    // further row makes the frame 9.5 taller, downwards from its fixed top.
    CsPaintPayTable(c, fonts, "CALL PAYS",
                    {{"ROYAL FLUSH", "100 TO 1"},
                     {"STRAIGHT FLUSH", "50 TO 1"},
                     {"FOUR OF A KIND", "20 TO 1"},
                     {"FULL HOUSE", "7 TO 1"},
                     {"FLUSH", "5 TO 1"},
                     {"STRAIGHT", "4 TO 1"},
                     {"THREE OF A KIND", "3 TO 1"},
                     {"TWO PAIR", "2 TO 1"},
                     {"PAIR OR A-K", "1 TO 1"},
                     {"DEALER QUALIFIES: A-K", ""}},
                    kCallPays.left, kCallPays.top, kCallPays.width);
    CsPaintPayTable(c, fonts, "JACKPOT COIN",
                    {{"ROYAL FLUSH", "METER"},
                     {"STRAIGHT FLUSH", "$20,000"},
                     {"FOUR OF A KIND", "$500"},
                     {"FULL HOUSE", "$100"},
                     {"FLUSH", "$50"}},
                    kJackpotPays.left, kJackpotPays.top, kJackpotPays.width);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(12);
    lobbypaint::TextCentred(c, serif, "CARIBBEAN STUD", 306, 430, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
}

bjart::TableLayout CsTableLayout() {
    // Starting from the plain cloth keeps every setting not named below as it stands there.
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.rail = {320, -8, 430, 452};
    // The painter is only handed over here, to be run by the table's drawing code.
    layout.paintCloth = CsPaintCloth;
    layout.grainSeed = csart::kTable;
    // The jackpot meter stands where the other tables keep their discards.
    layout.discardTray = false;
    return layout;
}

Image CsBetShape(int bet) {
    // The canvas is as large as the whole table, so the ellipse lies at the ring's own table
    // coordinates and needs no offset.
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    // Without smoothing, each pixel is either wholly in the shape or wholly out of it, with no
    // half transparent rim. It must be set before the fill.
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    const auto [cx, cy] = CsChipCentre(bet);
    // These radii are written out, not taken from the felt's ring size, so a change to the ring's
    // size has to be followed here by hand.
    EllipsePath(c.cr(), cx, cy, 23, 16.5);
    c.SetColour(Colour{40, 160, 90});
    c.Fill();
    return c.ToImage();
}

// ---- The coin and its slots ------------------------------------------------------------------------

constexpr int kCsSlotW = 44, kCsSlotH = 18, kCsCoinW = 16, kCsCoinH = 34;
// A coin 13 across leaves 1.5 free on either side of its 16 wide cel.
constexpr double kCsCoinR = 6.5;

// Only the height is squashed: 1 gives a full round, 0.25 a thin edge. The gradient keeps its full
// span, so the light falls from the same corner at every stage.
void CsPaintCoin(Canvas& c, double cx, double cy, double squash) {
    cairo_t* cr = c.cr();
    EllipsePath(cr, cx, cy, kCsCoinR, kCsCoinR * squash);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - kCsCoinR, cy - kCsCoinR, cx + kCsCoinR, cy + kCsCoinR);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.86, 0.66, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.38, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours is dropped here. Without this
    // each coin drawn would leak one.
    cairo_pattern_destroy(p);
    EllipsePath(cr, cx, cy, kCsCoinR - 1.6, (kCsCoinR - 1.6) * squash);
    c.SetColour(Colour{120, 80, 20, 200});
    c.Stroke(0.8);
}

// The brass plate, its slot under where the seat's coin falls.
Image CsSlot(int seat, bool coinIn) {
    Canvas c(kCsSlotW, kCsSlotH);
    cairo_t* cr = c.cr();
    const sPOINT slot = csart::kSlotAt[static_cast<size_t>(seat)];
    const sPOINT coin = csart::kCoinAt[static_cast<size_t>(seat)];
    // The coin is drawn in the middle of its own cel, so its centre in the plate's coordinates is
    // the distance between the two views plus half the coin's width. A coin placed 5 right of the
    // plate gives 5 + 8 = 13.
    const double hole = coin.x - slot.x + kCsCoinW / 2.0;
    // The shadow is the plate's own size, set 0.5 right and 1.5 down, and goes first so that only
    // its lower right edge shows.
    c.RoundedRect(1, 2, kCsSlotW - 2, kCsSlotH - 3, 5);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    c.RoundedRect(0.5, 0.5, kCsSlotW - 2, kCsSlotH - 3, 5);
    c.SetVerticalGradient(0, kCsSlotH, {kCsBrass.Lighter(0.45), kCsBrass, kCsBrass.Lighter(-0.4)});
    c.Fill();
    c.RoundedRect(0.5, 0.5, kCsSlotW - 2, kCsSlotH - 3, 5);
    c.SetColour(Colour{90, 60, 20});
    c.Stroke(0.8);
    // The slot, lit red once the coin is in.
    const Colour lamp = coinIn ? Colour{255, 60, 40} : Colour{90, 30, 20};
    // The glow goes down before the slot, so the dark mouth stays crisp on top of it.
    lobbypaint::Glow(c, hole, 7.5, coinIn ? 9 : 5, lamp, coinIn ? 0.7 : 0.3);
    c.RoundedRect(hole - 7, 5.5, 14, 4, 2);
    c.SetColour(Colour{20, 12, 6});
    c.Fill();
    if (coinIn) {
        // The coin's edge spans 4.2 to 6.6 while the mouth begins at 5.5, so it seems to stand
        // half out of the slot.
        cairo_rectangle(cr, hole - 5.5, 4.2, 11, 2.4);
        c.SetColour(Colour{250, 214, 120});
        c.Fill();
    }
    // A small "$1" beside the slot.
    for (int i = 0; i < 3; ++i) {
        // Three dots, 4 apart, go to whichever side of the slot has more room. A hole at 13 puts
        // them at 24, 28 and 32; one at 31 puts them at 12, 16 and 20.
        const double x = hole < kCsSlotW / 2 ? hole + 11 + 4 * i : hole - 19 + 4 * i;
        EllipsePath(cr, x, 7.5, 1.2, 1.2);
        c.SetColour(coinIn ? Colour{255, 120, 60} : Colour{70, 40, 20});
        c.Fill();
    }
    return c.ToImage();
}

std::vector<Image> CsCoinCels() {
    std::vector<Image> cels;
    for (int i = 0; i < csart::kCoinCels; ++i) {
        Canvas c(kCsCoinW, kCsCoinH);
        // Turning edge-on as it drops into the slot below.
        const double cy = 7 + 7.5 * i;
        // The centre drops 7.5 a cel while the coin flattens by a quarter: 1, 0.75, 0.5, 0.25. A
        // fifth cel would have no height left, so more cels need a smaller step.
        CsPaintCoin(c, kCsCoinW / 2.0, cy, 1.0 - 0.25 * i);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- The meter ------------------------------------------------------------------------------------------

// The housing frames the running light at its left end (x 22 to 30) and
// the amount right aligned up to x 166, so it reaches left of the meter's
// own position.
constexpr int kCsMeterW = 152, kCsMeterH = 24, kCsDigitW = 10, kCsDigitH = 15, kCsMeterShiftX = -61;

Image CsMeterHousing(int flicker) {
    Canvas c(kCsMeterW, kCsMeterH);
    c.RoundedRect(0.5, 0.5, kCsMeterW - 1, kCsMeterH - 1, 4);
    c.SetVerticalGradient(0, kCsMeterH, {Colour{70, 56, 30}, Colour{28, 20, 10}});
    c.Fill();
    c.RoundedRect(3, 3, kCsMeterW - 6, kCsMeterH - 6, 2);
    c.SetColour(Colour{12, 6, 4});
    c.Fill();
    // Flicker 0, 1 and 2 give strengths of 0.08, 0.12 and 0.16. The gold outline comes after, so
    // the glow doesn't wash over it.
    lobbypaint::EvenGlow(c, kCsMeterW / 2.0, kCsMeterH / 2.0, 66, kCsAmber, 0.08 + 0.04 * flicker);
    c.RoundedRect(0.5, 0.5, kCsMeterW - 1, kCsMeterH - 1, 4);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    return c.ToImage();
}

// Seven segments: a b c d e f g.
void CsPaintDigit(Canvas& c, int digit, const Colour& lit) {
    // The entry at each index names the segments lit for that digit: 1 lights b and c, 7 lights a,
    // b and c.
    static const char* const kOn[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                                        "abcdfg"};
    struct Seg {
        char name;
        double x, y, w, h;
    };
    // a, g and d are the bars from top to bottom; f and e run down the left side, b and c down the
    // right. The sizes are fixed for the 10 by 15 digit cel.
    const Seg segs[7] = {{'a', 2, 0.5, 6, 1.8}, {'b', 7.8, 1.5, 1.8, 5.6}, {'c', 7.8, 8, 1.8, 5.6},
                         {'d', 2, 12.7, 6, 1.8}, {'e', 0.4, 8, 1.8, 5.6}, {'f', 0.4, 1.5, 1.8, 5.6},
                         {'g', 2, 6.6, 6, 1.8}};
    // The digit indexes the table unchecked, so callers must keep it from 0 to 9.
    const std::string on = kOn[digit];
    for (const Seg& s : segs) {
        const bool lights = on.find(s.name) != std::string::npos;
        c.RoundedRect(s.x, s.y, s.w, s.h, 0.8);
        // Unlit segments are painted too, in a dim brown, so a 1 still shows five dark bars like a
        // real display.
        c.SetColour(lights ? lit : Colour{60, 26, 8, 160});
        c.Fill();
    }
}

// The dollar sign: the lit segments of an S with a bar through it, the
// dark segments left out so it reads as a sign, not a digit.
void CsPaintDollar(Canvas& c, const Colour& lit) {
    // In order: top bar, upper left, middle, lower right, bottom bar.
    const double segs[5][4] = {{2, 1.6, 6, 1.6}, {0.9, 2.4, 1.6, 4.6}, {2, 6.7, 6, 1.6}, {7.5, 7.6, 1.6, 4.6},
                               {2, 11.8, 6, 1.6}};
    for (const auto& s : segs) {
        c.RoundedRect(s[0], s[1], s[2], s[3], 0.8);
        c.SetColour(lit);
        c.Fill();
    }
    // The bar is centred on x 5, the middle of the cel, and runs its full height to stick out
    // above and below the S.
    c.RoundedRect(4.3, 0, 1.4, kCsDigitH, 0.6);
    c.SetColour(lit);
    c.Fill();
}

std::vector<Image> CsDigitCels(int variant) {
    // Variants 0, 1 and 2 mix in 0, 0.25 and 0.5 of the paler colour. CsSeparatorCels uses the
    // same steps, so the commas match the digits in brightness.
    const Colour lit = Mix(kCsAmber, Colour{255, 236, 170}, 0.25 * variant);
    std::vector<Image> cels;
    for (int d = 0; d < 10; ++d) {
        Canvas c(kCsDigitW, kCsDigitH);
        CsPaintDigit(c, d, lit);
        cels.push_back(c.ToImage());
    }
    Canvas dollar(kCsDigitW, kCsDigitH);
    CsPaintDollar(dollar, lit);
    // The sign goes last, as cel 10, which keeps the number of each earlier cel equal to its
    // digit.
    cels.push_back(dollar.ToImage());
    return cels;
}

// A comma: a lit dot on the digits' baseline with a tail below it, so the
// thousands read apart from any decimal point.
std::vector<Image> CsSeparatorCels() {
    // The three brightness steps are cels of one sprite here, whereas the digits get a sprite for
    // each step.
    std::vector<Image> cels;
    for (int i = 0; i < 3; ++i) {
        Canvas c(4, 15);
        cairo_t* cr = c.cr();
        // One colour serves both the dot and the tail, as it stays set across the first fill.
        c.SetColour(Mix(kCsAmber, Colour{255, 236, 170}, 0.25 * i));
        cairo_arc(cr, 2.2, 11.0, 1.4, 0, 2 * M_PI);
        c.Fill();
        cairo_move_to(cr, 3.5, 11.2);
        cairo_curve_to(cr, 3.5, 12.8, 2.6, 14.0, 1.0, 14.6);
        cairo_line_to(cr, 0.7, 14.0);
        cairo_curve_to(cr, 1.8, 13.2, 2.2, 12.4, 2.0, 11.6);
        cairo_close_path(cr);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A running light: one lit bar of four, back and forth.
std::vector<Image> CsMiniDigitCels(int variant) {
    std::vector<Image> cels;
    // Each entry is the bar lit in that cel. Both ends appear twice, 3 and 3 in the middle and 0
    // at either end of the list, so in a loop the light rests a moment before turning back.
    const int order[csart::kMiniDigitCels] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (int i = 0; i < csart::kMiniDigitCels; ++i) {
        Canvas c(8, 12);
        for (int bar = 0; bar < 4; ++bar) {
            // Bars count from the bottom: bar 0 lies at y 9.5 and bar 3 at 0.5, so the light
            // climbs first.
            c.RoundedRect(0.5, 0.5 + 3 * (3 - bar), 7, 2, 0.6);
            const bool lit = bar == order[i];
            c.SetColour(lit ? Mix(Colour{255, 90, 40}, kCsAmber, 0.4 * variant) : Colour{60, 24, 8, 180});
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- Sounds -----------------------------------------------------------------------------------------------

constexpr long kCsRate = 22050;

// A bright metal coin: a few inharmonic rings and a rattle in the slot.
std::vector<float> CsCoinDrop(long rate) {
    const size_t n = static_cast<size_t>(0.45 * rate);
    std::vector<float> out(n);
    // All three pitches lie below half the sample rate, 11025, above which a tone would fold back
    // as a false lower one.
    constexpr double kModes[3] = {3100, 4750, 6900};
    // Each strike is added to what is already in the buffer, so later ones sound over the tail of
    // the earlier ones. Time is counted from the strike's own start.
    auto hit = [&](double start, double level) {
        for (size_t i = static_cast<size_t>(start * rate); i < n; ++i) {
            const double t = static_cast<double>(i) / rate - start;
            double ring = 0;
            // The higher a ring, the sooner it fades: 0.05, 0.038 and 0.026 seconds. A fifth ring
            // or more would bring this time down to almost nothing and then below zero, where the
            // sound would grow.
            for (int m = 0; m < 3; ++m) ring += std::sin(2 * M_PI * kModes[m] * t) * std::exp(-t / (0.05 - 0.012 * m));
            out[i] += static_cast<float>(level * ring / 3);
        }
    };
    // The gaps shrink, 0.09, 0.06 and 0.04 seconds, as the level drops, like a coin settling.
    hit(0.0, 0.8);
    hit(0.09, 0.45);
    hit(0.15, 0.3);
    hit(0.19, 0.18);
    return out;
}

// A bell arpeggio for a jackpot prize.
std::vector<float> CsBells(long rate, const std::vector<double>& notes, double step) {
    // The last note begins one step before the 0.8 second tail, so it has time to fade. Four notes
    // at 0.12 make 0.48 + 0.8 = 1.28 seconds.
    const double length = step * static_cast<double>(notes.size()) + 0.8;
    const size_t n = static_cast<size_t>(length * rate);
    std::vector<float> out(n);
    for (size_t k = 0; k < notes.size(); ++k) {
        const double start = step * static_cast<double>(k);
        for (size_t i = static_cast<size_t>(start * rate); i < n; ++i) {
            const double t = static_cast<double>(i) / rate - start;
            const double f = notes[k];
            // The overtone at 2.76 times the pitch is off the harmonic series, which gives the
            // metallic strike. It dies far sooner than the note, leaving a plain tone to ring on.
            const double v = std::sin(2 * M_PI * f * t) + 0.4 * std::sin(2 * M_PI * 2.76 * f * t) * std::exp(-t / 0.1);
            // One note peaks at no more than 0.28 * 1.4, about 0.39, which leaves room for the
            // notes that overlap it.
            out[i] += static_cast<float>(0.28 * v * std::exp(-t / 0.35));
        }
    }
    return out;
}

void CsAddSound(Pack& pack, int number, const std::vector<float>& samples) {
    // The encoder is told kCsRate whatever the samples were made at, so callers must synthesise at
    // that rate or the sound will play at the wrong pitch and speed.
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kCsRate, 0.5f));
}

}  // namespace

void AddCaribbeanStudViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, csart::kTable, DrawBlackjackFamilyTable(fonts, CsTableLayout()));

    std::vector<Image> shapes(csart::kBets);
    // The shapes are stored in the order of kShapeCel, not of the bets. Each bet needs a cel of
    // its own below kBets: a repeat would overwrite one shape and leave another cel blank.
    for (int bet = 0; bet < csart::kBets; ++bet)
        shapes[static_cast<size_t>(csart::kShapeCel[static_cast<size_t>(bet)])] = CsBetShape(bet);
    lobbypaint::AddLoopSprite(pack, csart::kBetShapes, {std::move(shapes)}, true);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, csart::kChips, EncodeSprite(chipart::DrawFeltChips(fonts)));

    for (int seat = 0; seat < 4; ++seat) {
        const Image empty = CsSlot(seat, false);
        const Image full = CsSlot(seat, true);
        // Cels 0 and 1 say whether a coin is in; the button's other states
        // show it empty.
        lobbypaint::AddLoopSprite(pack, csart::kSlotViews[static_cast<size_t>(seat)], {{empty, full, empty, empty}},
                                  false);
    }
    lobbypaint::AddLoopSprite(pack, csart::kCoin, {CsCoinCels()}, false);

    lobbypaint::AddLoopSprite(pack, csart::kMeter, {{CsMeterHousing(0), CsMeterHousing(1), CsMeterHousing(2)}}, false,
                              kCsMeterShiftX);
    lobbypaint::AddLoopSprite(pack, csart::kSeparator, {CsSeparatorCels()}, false);
    for (int v = 0; v < 3; ++v) {
        // Each brightness step takes the next resource number, so three in a row must be kept free
        // from kDigits, and likewise from kMiniDigits.
        lobbypaint::AddLoopSprite(pack, csart::kDigits + v, {CsDigitCels(v)}, false);
        lobbypaint::AddLoopSprite(pack, csart::kMiniDigits + v, {CsMiniDigitCels(v)}, false);
    }
}

void AddCaribbeanStudSounds(Pack& pack) {
    CsAddSound(pack, csart::kCoinSound, CsCoinDrop(kCsRate));
    std::vector<float> collect = CsCoinDrop(kCsRate);
    const std::vector<float> second = SynthesiseChipClack(kCsRate);
    // The chips' clack is mixed in 2000 samples late, about 0.09 seconds, which falls on the
    // coin's second strike. The loop stops at the end of either sound, so the result keeps the
    // coin's length.
    for (size_t i = 0; i < second.size() && i + 2000 < collect.size(); ++i) collect[i + 2000] += second[i];
    CsAddSound(pack, csart::kCollectSound, collect);
    // The three prizes take consecutive numbers. Each has one note more than the last and a
    // shorter step, so they grow richer while staying close in length: 1.28, 1.3 and 1.34 seconds.
    CsAddSound(pack, csart::kJackpotSound, CsBells(kCsRate, {784, 988, 1175, 1568}, 0.12));
    CsAddSound(pack, csart::kJackpotSound + 1, CsBells(kCsRate, {659, 784, 988, 1319, 1568}, 0.1));
    CsAddSound(pack, csart::kJackpotSound + 2, CsBells(kCsRate, {523, 659, 784, 1047, 1319, 1568}, 0.09));
}
