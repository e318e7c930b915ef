// The poker tournament lobby at 640x480. Every sprite but the room is drawn
// on a full-screen canvas and placed at (0, 0) by its own offsets, so the
// room can put them all at the origin; the chips and the exit button take
// clicks only on their opaque pixels.
//
// Views: 3205000 the room; 3205006-3205013 the gold chips, 3205014-3205021
// the silver ones (cel 0 normal, 1 pressed); 3205116 the exit button;
// 3205024 the highlight (cel t: the ring round chip t and its name on the
// plaque); 3205022 the saved-game line (cel = buy-in level 0-4, 5 none);
// 3205023 the line about the $50,000 table; 3205026 + 4t + level the gold
// trophies and 3205058 + 4t + level the silver ones (levels 0-3, under chip
// t); 3205001-3205005 the award medals of the five levels, each a loop.

#include "mkresources/poker/PokerTournamentLobbyArt.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/TextRaster.h"

namespace {

using namespace theme;
using namespace lobbypaint;

// Layout numbers in this file are absolute screen pixels, because each sprite canvas has the size
// of the whole screen and nothing is shifted when it is placed.
constexpr int kW = 640, kH = 480;
constexpr int kRoom = 3205000;
constexpr int kGoldChips = 3205006;
constexpr int kSilverChips = 3205014;
constexpr int kExitButton = 3205116;
constexpr int kHighlight = 3205024;
constexpr int kSavedText = 3205022;
constexpr int kSmallTrophyText = 3205023;
// Ids are packed without gaps. Tournament t and level give 4 * t + level, so the gold trophies end
// at 3205026 + 31 = 3205057 and the silver ones start on the next id. A fifth trophy level would
// run into the next tournament's ids.
constexpr int kGoldTrophies = 3205026;
constexpr int kSilverTrophies = 3205058;
constexpr int kAwards = 3205001;
constexpr int kChipRolloverSound = 3205114;
// The chip ids leave room for exactly this many: gold 3205006 to 3205013, then silver up to
// 3205021, with the saved-game line right behind at 3205022. A ninth tournament would need new id
// ranges, and a new row in both name tables.
constexpr int kTournaments = 8;
constexpr int kLevels = 5;
constexpr int kAwardCels = 8;

// The sockets, highlight rings, stands and trophies are all placed from this radius. The gradient
// of the chip's ivory face is not, see DrawChip.
constexpr double kChipR = 50;
// Chip t's centre: two rows of four.
double ChipX(int t) { return 112 + 138 * (t % 4); }
// Chips 0 to 3 stand in the upper row and 4 to 7 in the lower one. Chip 5, for example, has its
// centre at x 112 + 138 * 1 = 250 and y 268.
double ChipY(int t) { return t < 4 ? 134 : 268; }
// The plaque under the chips.
// It ends above the menu bar, which covers the screen's foot on the left.
constexpr double kPlaqueX = 24, kPlaqueY = 366, kPlaqueW = 592, kPlaqueH = 76;

// The upper and lower line of the name on each chip, in chip order. The row number is the t used
// for positions and sprite ids, so kLongNames must keep the same order.
const char* const kChipNames[kTournaments][2] = {
    {"TEXAS", "HOLD'EM"}, {"7-CARD STUD", "HI-LO"}, {"OMAHA", "HI-LO"}, {"5-CARD", "LOWBALL"},
    {"TRIPLE", "CROWN"},  {"5-CARD", "DRAW"},       {"OMAHA", "HOLD'EM"}, {"7-CARD", "STUD"},
};
const char* const kLongNames[kTournaments] = {
    "Texas Hold'em Tournament",       "Seven-Card Stud High-Low Tournament", "Omaha Hold'em High-Low Tournament",
    "Five-Card Lowball Tournament",   "Triple Crown Tournament",             "Five-Card Draw Tournament",
    "Omaha Hold'em Tournament",       "Seven-Card Stud Tournament",
};
const char* const kLevelNames[kLevels] = {"$1K", "$5K", "$10K", "$25K", "$50K"};
// A line's place here becomes its cel number, so the line for no saved game has to stay last,
// after the five levels.
const char* const kSavedLines[kLevels + 1] = {
    "Game in progress at the $1,000 table: click the chip to resume it",
    "Game in progress at the $5,000 table: click the chip to resume it",
    "Game in progress at the $10,000 table: click the chip to resume it",
    "Game in progress at the $25,000 table: click the chip to resume it",
    "Game in progress at the $50,000 table: click the chip to resume it",
    "No game in progress: click the chip to choose your entry fee",
};
// Shared by the bands on the trophies, which use the first four, and by the award medals, which
// use all five.
const Colour kLevelColours[kLevels] = {
    Colour{196, 120, 64}, Colour{200, 206, 220}, Colour{240, 200, 90}, Colour{150, 220, 236}, Colour{236, 110, 170},
};
constexpr Colour kGoldChip{226, 178, 58};
constexpr Colour kSilverChip{168, 176, 192};
constexpr Colour kWine{92, 18, 34};

// Adds a circle to the path and leaves filling or stroking to the caller. The new sub-path
// matters: without it cairo_arc would draw a line from the current point to the start of the
// circle.
void CircleAt(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Paints from back to front: walls, felt, glow, sockets and stands, title, plaque. The grain goes
// on last, over the finished picture, so that it covers all of them alike.
Image DrawRoom(FontLibrary& fonts) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // A dark wine room with a pool of green felt light over the chips.
    cairo_rectangle(cr, 0, 0, kW, kH);
    c.SetVerticalGradient(0, kH, {Colour{54, 10, 22}, Colour{30, 6, 16}, Colour{14, 4, 10}});
    c.Fill();
    Felt(c, 26, 60, kW - 52, 300, kFelt);
    EvenGlow(c, kW / 2.0, 205, 300, Colour{255, 236, 180}, 0.10);
    // Sockets under the chips and faint places for their trophies.
    for (int t = 0; t < kTournaments; ++t) {
        // Six pixels wider than the chip, so a dark ring stays visible round it when the chip
        // sprite lies on top.
        CircleAt(cr, ChipX(t), ChipY(t), kChipR + 6);
        c.SetColour(kFeltDark.WithAlpha(170));
        // The fill keeps the path so that the stroke below can outline the same circle; a plain
        // cairo_fill would discard it.
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep.WithAlpha(160));
        c.Stroke(1.5);
        // A small round stand for each trophy still to win.
        for (int level = 0; level < 4; ++level) {
            // Uses the same x formula as DrawTrophy, so cup and stand line up. For chip 0 the
            // stands are at x 79, 101, 123 and 145, even about the chip's centre at 112. The cup's
            // foot ends at ChipY + 82, within the stand centred at ChipY + 80. Change both places
            // together.
            const double x = ChipX(t) - 33 + 22 * level, y = ChipY(t) + kChipR + 30;
            EllipsePath(cr, x, y, 8, 3);
            c.SetColour(kFeltDark.WithAlpha(150));
            cairo_fill_preserve(cr);
            c.SetColour(kGoldDeep.WithAlpha(110));
            c.Stroke(1);
        }
    }
    // The title.
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(30);
    TextCentred(c, serif, "Poker Tournaments", kW / 2.0, 10, kGoldLight, kBlack.WithAlpha(200));
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(12);
    TextCentred(c, sans, "Three rounds, last player standing wins. Win all five entry levels to turn a chip gold.",
                kW / 2.0, 44, kCream.WithAlpha(220), kBlack.WithAlpha(180));
    // The plaque where the chip under the pointer is described.
    PayPlaque(c, kPlaqueX, kPlaqueY, kPlaqueW, kPlaqueH, Colour{40, 20, 30}, Colour{20, 8, 14}, 140);
    return Grained(c.ToImage(), 3205, 3);
}

Image DrawChip(FontLibrary& fonts, int t, bool gold, bool pressed) {
    Canvas c(kW, kH);
    // A pressed chip sinks by two pixels. The shift is added to the body, the ivory face and both
    // lines of text, so they move as one piece.
    const double dy = pressed ? 2 : 0;
    const Colour body = gold ? kGoldChip : kSilverChip;
    Chip(c, ChipX(t), ChipY(t) + dy, kChipR, pressed ? body.Lighter(-0.12) : body);
    cairo_t* cr = c.cr();
    CircleAt(cr, ChipX(t), ChipY(t) + dy, kChipR * 0.56);
    // The 28 is the face's radius, 50 * 0.56. It is written out here, so a new kChipR or face
    // ratio needs a new number too.
    c.SetVerticalGradient(ChipY(t) - 28, ChipY(t) + 28, {kIvory, kIvoryShade});
    c.Fill();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(kChipNames[t][0][6] ? 9 : 11);
    const Colour ink = gold ? Colour{110, 70, 10} : Colour{40, 48, 72};
    // The shade colour is fully transparent, which leaves the small lettering without a drop.
    TextCentred(c, serif, kChipNames[t][0], ChipX(t), ChipY(t) + dy - 13, ink, kWhite.WithAlpha(0));
    serif.SetPixelSize(kChipNames[t][1][7] ? 9 : 11);
    TextCentred(c, serif, kChipNames[t][1], ChipX(t), ChipY(t) + dy + 2, ink, kWhite.WithAlpha(0));
    return c.ToImage();
}

Image DrawExit(FontLibrary& fonts, bool pressed) {
    Canvas c(kW, kH);
    // The pressed shift goes into y itself, so the shadow, the plate and the word all follow it.
    const double x = 548, y = 14 + (pressed ? 2 : 0), w = 74, h = 30;
    c.RoundedRect(x + 2, y + 3, w, h, 8);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    c.RoundedRect(x, y, w, h, 8);
    // The lists carry their type because a bare braced list cannot be an operand of the
    // conditional operator.
    c.SetVerticalGradient(y, y + h, pressed ? std::initializer_list<Colour>{Colour{120, 24, 40}, Colour{70, 10, 24}}
                                            : std::initializer_list<Colour>{Colour{176, 40, 60}, Colour{96, 14, 32}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(1.6);
    FontFace& sans = fonts.Face(kSansBold);
    sans.SetPixelSize(14);
    TextCentred(c, sans, "EXIT", x + w / 2, y + 7, kCream, kBlack.WithAlpha(160));
    return c.ToImage();
}

Image DrawHighlight(FontLibrary& fonts, int t) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // Three rings with radii 54, 56 and 58 and alphas 200, 140 and 80, so the light fades outwards
    // from the chip.
    for (int k = 0; k < 3; ++k) {
        CircleAt(cr, ChipX(t), ChipY(t), kChipR + 4 + 2 * k);
        c.SetColour(kGoldLight.WithAlpha(200 - 60 * k));
        c.Stroke(1.6);
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(17);
    // The long name is the plaque's top line, at y 373. The texts made by DrawLine start at the
    // same x, 42, and stand below it at y 397 and 416, so the separate sprites read as one block.
    TextAt(c, serif, kLongNames[t], kPlaqueX + 18, kPlaqueY + 7, kGoldLight, kBlack.WithAlpha(200));
    return c.ToImage();
}

// Draws one line on the plaque as a full-screen cel. The caller picks the y and must keep clear of
// the highlight's name and of the other line, since they can share the plaque.
Image DrawLine(FontLibrary& fonts, const std::string& text, double y, const Colour& ink) {
    Canvas c(kW, kH);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(12);
    TextAt(c, sans, text, kPlaqueX + 18, y, ink, kBlack.WithAlpha(180));
    return c.ToImage();
}

// Draws a cup centred on cx with its rim at top. At scale s it is 20 * s tall and, with the
// handles, 20 * s wide, so at scale 1 neighbours 22 pixels apart do not touch. The outline widths
// do not follow s.
void Cup(Canvas& c, double cx, double top, double s, const Colour& metal) {
    cairo_t* cr = c.cr();
    // Bowl, handles, stem and base.
    cairo_move_to(cr, cx - 7 * s, top);
    cairo_line_to(cr, cx + 7 * s, top);
    cairo_curve_to(cr, cx + 7 * s, top + 9 * s, cx + 3 * s, top + 11 * s, cx + 1.5 * s, top + 12 * s);
    cairo_line_to(cr, cx + 1.5 * s, top + 16 * s);
    cairo_line_to(cr, cx + 5 * s, top + 18 * s);
    cairo_line_to(cr, cx + 5 * s, top + 20 * s);
    cairo_line_to(cr, cx - 5 * s, top + 20 * s);
    cairo_line_to(cr, cx - 5 * s, top + 18 * s);
    cairo_line_to(cr, cx - 1.5 * s, top + 16 * s);
    cairo_line_to(cr, cx - 1.5 * s, top + 12 * s);
    cairo_curve_to(cr, cx - 3 * s, top + 11 * s, cx - 7 * s, top + 9 * s, cx - 7 * s, top);
    cairo_close_path(cr);
    c.SetHorizontalGradient(cx - 7 * s, cx + 7 * s, {metal.Lighter(-0.3), metal.Lighter(0.45), metal, metal.Lighter(-0.4)});
    cairo_fill_preserve(cr);
    c.SetColour(metal.Lighter(-0.6));
    c.Stroke(0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        // Cairo's angles grow clockwise on the screen. The left handle runs from a half to one and
        // a half pi, through the left side, and the right one through angle 0, so both bulge away
        // from the bowl.
        cairo_arc(cr, cx + side * 7 * s, top + 4 * s, 3 * s, side < 0 ? M_PI / 2 : -M_PI / 2,
                  side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        c.SetColour(metal.Lighter(-0.2));
        c.Stroke(1.2);
    }
}

Image DrawTrophy(int t, int level, bool gold) {
    Canvas c(kW, kH);
    // Twelve pixels below the chip's edge. See the stands in DrawRoom, which share this x.
    const double cx = ChipX(t) - 33 + 22 * level, top = ChipY(t) + kChipR + 12;
    Cup(c, cx, top, 1.0, gold ? kGold : kGreyLight);
    // The level's colour on a band across the bowl.
    cairo_rectangle(c.cr(), cx - 5, top + 4, 10, 2.5);
    c.SetColour(kLevelColours[level]);
    c.Fill();
    return c.ToImage();
}

// Award medal of a level on the plaque's right, a shine sweeping across it.
std::vector<Image> DrawAward(FontLibrary& fonts, int level) {
    std::vector<Image> cels;
    // Medals stand 30 apart with radius 13, so four pixels remain between them. The fifth is
    // centred at 598 and ends at 611, still inside the plaque, whose right edge is 616.
    const double cx = 478 + 30 * level, cy = kPlaqueY + 46, r = 13;
    for (int k = 0; k < kAwardCels; ++k) {
        Canvas c(kW, kH);
        cairo_t* cr = c.cr();
        // Ribbon tails, then the medal.
        for (int side = -1; side <= 1; side += 2) {
            // Each tail leans inwards and ends four pixels below the medal's top. The medal is
            // painted afterwards and hides the ends, so the ribbon seems to hang from behind it.
            cairo_move_to(cr, cx + side * 4, cy - r - 12);
            cairo_line_to(cr, cx + side * 12, cy - r - 12);
            cairo_line_to(cr, cx + side * 6, cy - r + 4);
            cairo_line_to(cr, cx - side * 2, cy - r + 4);
            cairo_close_path(cr);
            c.SetColour(side < 0 ? kWine.Lighter(0.3) : Colour{24, 54, 120});
            c.Fill();
        }
        CircleAt(cr, cx, cy, r);
        const Colour m = kLevelColours[level];
        c.SetVerticalGradient(cy - r, cy + r, {m.Lighter(0.5), m, m.Lighter(-0.35)});
        cairo_fill_preserve(cr);
        c.SetColour(m.Lighter(-0.6));
        c.Stroke(1.2);
        // The shine: a bright band crossing the face, one step a cel.
        cairo_save(cr);
        CircleAt(cr, cx, cy, r - 1);
        // The clip keeps the shine one pixel inside the rim. It has to be undone before the
        // lettering, which is why the save and restore enclose just this part.
        cairo_clip(cr);
        // The band's middle goes from cx - 21 in cel 0 to cx + 21 in cel 7, six pixels a cel. At
        // both ends the slanted band lies outside the clipped face, so the loop restarts without a
        // visible jump.
        const double sx = cx - r - 8 + (2 * r + 16) * k / (kAwardCels - 1.0);
        cairo_move_to(cr, sx - 4, cy - r);
        cairo_line_to(cr, sx + 4, cy - r);
        cairo_line_to(cr, sx - 4, cy + r);
        cairo_line_to(cr, sx - 12, cy + r);
        cairo_close_path(cr);
        c.SetColour(kWhite.WithAlpha(120));
        c.Fill();
        cairo_restore(cr);
        FontFace& sans = fonts.Face(kSansBold);
        sans.SetPixelSize(9);
        // Written after the shine, so the band passes beneath the letters and the amount stays
        // readable in each cel.
        TextCentred(c, sans, kLevelNames[level], cx, cy - 5, Colour{40, 24, 10}, kWhite.WithAlpha(90));
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

// Draws and adds every picture of the lobby. The order of cels inside a sprite is its meaning: the
// chip or level index for the highlight and saved lines, and unpressed before pressed for chips
// and the exit button.
void AddPokerTournamentLobbyViews(Pack& pack, FontLibrary& fonts) {
    AddPicture(pack, kRoom, DrawRoom(fonts));
    for (int t = 0; t < kTournaments; ++t) {
        for (int gold = 0; gold <= 1; ++gold) {
            std::vector<Image> cels{DrawChip(fonts, t, gold != 0, false), DrawChip(fonts, t, gold != 0, true)};
            AddLoopSprite(pack, (gold ? kGoldChips : kSilverChips) + t, {std::move(cels)}, true);
        }
        for (int level = 0; level < 4; ++level) {
            AddLoopSprite(pack, kGoldTrophies + 4 * t + level, {{DrawTrophy(t, level, true)}}, true);
            AddLoopSprite(pack, kSilverTrophies + 4 * t + level, {{DrawTrophy(t, level, false)}}, true);
        }
    }
    AddLoopSprite(pack, kExitButton, {{DrawExit(fonts, false), DrawExit(fonts, true)}}, true);
    std::vector<Image> highlight;
    // One cel per chip in chip order, so the cel number is the chip's t.
    for (int t = 0; t < kTournaments; ++t) highlight.push_back(DrawHighlight(fonts, t));
    AddLoopSprite(pack, kHighlight, {std::move(highlight)}, true);
    std::vector<Image> saved;
    for (const char* line : kSavedLines) saved.push_back(DrawLine(fonts, line, kPlaqueY + 31, kCream));
    AddLoopSprite(pack, kSavedText, {std::move(saved)}, true);
    AddLoopSprite(pack, kSmallTrophyText,
                  {{DrawLine(fonts, "Win this tournament at a lower entry fee to open its $50,000 table",
                             kPlaqueY + 50, kGoldLight.Lighter(-0.1))}},
                  true);
    // A medal's eight cels form a single loop, and each level gets its own sprite, so the shines
    // can run independently.
    for (int level = 0; level < kLevels; ++level) AddLoopSprite(pack, kAwards + level, {DrawAward(fonts, level)}, true);
}

void AddPokerTournamentLobbySounds(Pack& pack) {
    // A light chip clack: two short resonant knocks.
    constexpr long kRate = 22050;
    // 0.12 seconds at 22050 samples a second gives 2646 samples, long enough for the ringing after
    // the second knock.
    std::vector<float> out(static_cast<size_t>(0.12 * kRate), 0.0f);
    SoundResonator low(1900, 6.0, kRate), high(3300, 5.0, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The input is two short pulses: samples 0 to 44 at full strength and samples 772 to 815
        // at 0.6. Between and after them the input is zero, and what is heard there is the
        // resonators dying away.
        const double knock = (t < 0.002 ? 1.0 : 0.0) + (t > 0.035 && t < 0.037 ? 0.6 : 0.0);
        out[i] = static_cast<float>(low.Step(knock) + 0.7 * high.Step(knock));
    }
    // The sum of the two resonators has no fixed peak, so the level is set here, before encoding.
    NormaliseSound(out, 0.5f);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kChipRolloverSound, EncodeVorbis(out, 1, kRate, 0.5f));
}
