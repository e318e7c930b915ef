// The video blackjack screen's smaller pieces: the cards of each hand,
// upright and sideways; the amber seven-segment digits of the totals and
// meters; captions, meter labels, the insurance question and the game-over
// sign; the result tags; the nine glass touch buttons and the hint ring; the
// split arrow.

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "mkresources/videomachines/VideoBlackjackArt.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"

namespace {

using namespace theme;
using namespace vb_layout;
using vpart::Align;

// ---- Cards ----------------------------------------------------------------------------------------------------

// A card with a soft shadow on the felt, drawn at (x, y) of a canvas.
void CardWithShadow(Canvas& c, const Image& card, double x, double y) {
    // The shadow goes down before the card, which then covers all but the strip sticking out 1.5
    // pixels to the right and 2 below. In the other order the translucent black would darken the
    // card's face.
    c.RoundedRect(x + 1.5, y + 2, kCardW, kCardH, 5);
    c.SetColour(Colour{0, 0, 0, 70});
    c.Fill();
    c.DrawImage(card, x, y);
}

// Builds two cel lists for one hand, both in the order of the cards passed in, so the same cel
// number picks the same card upright and sideways. The hand number selects the position as well as
// the two views.
void AddHandCards(Pack& pack, const std::vector<Image>& cards, int hand) {
    const int x = kHandX[hand], y = kHandY[hand];
    std::vector<Image> upright, sideways;
    for (const Image& card : cards) {
        // The canvas begins at the screen's origin and reaches just past the card's far corner, so
        // the card's place on the canvas is its place on the screen. The 4 spare pixels leave room
        // for the shadow.
        Canvas c(x + kCardW + 4, y + kCardH + 4);
        CardWithShadow(c, card, x, y);
        upright.push_back(c.ToImage());
        // Turned a quarter to the right, across the hand's first cards.
        const double sx = x + kSidewaysDX, sy = y + kSidewaysDY;
        // Width and height change places because the card lies on its side. The casts drop less
        // than a pixel, which the spare 4 absorb along with the shadow's 1.5 and 2.
        Canvas s(static_cast<int>(sx) + kCardH + 4, static_cast<int>(sy) + kCardW + 4);
        cairo_t* cr = s.cr();
        s.RoundedRect(sx + 1.5, sy + 2, kCardH, kCardW, 5);
        s.SetColour(Colour{0, 0, 0, 80});
        s.Fill();
        cairo_save(cr);
        // A quarter turn swings the card's height out to the left of the origin, so the origin
        // first moves right by kCardH. The card's bottom left corner then lands on (sx, sy) and
        // its top left corner on (sx + kCardH, sy), filling the same rectangle as the shadow.
        cairo_translate(cr, sx + kCardH, sy);
        cairo_rotate(cr, M_PI / 2);
        s.DrawImage(card, 0, 0);
        cairo_restore(cr);
        sideways.push_back(s.ToImage());
    }
    vbart::AddPlaced(pack, kDeckViews[hand], std::move(upright));
    vbart::AddPlaced(pack, kSidewaysDeckViews[hand], std::move(sideways));
}

// ---- Digits ---------------------------------------------------------------------------------------------------

// Bold amber figures in a dark rim, so they read on the felt as well as in
// the black meter wells.
Image Digit(FontLibrary& fonts, int digit) {
    Canvas c(kDigitW, kDigitH);
    FontFace& bold = fonts.Face(kSansBold);
    const std::string text = std::to_string(digit);
    const double cx = kDigitW / 2.0, cy = kDigitH / 2.0;
    // The rim is the figure itself drawn at the eight neighbouring pixel offsets. The amber figure
    // has to come last, or the dark copies would cover its edges.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) vpart::Text(c, bold, 14, text, cx + dx, cy + dy, Colour{30, 10, 0, 220}, Align::Centre);
    vpart::Text(c, bold, 14, text, cx, cy, Colour{255, 204, 64}, Align::Centre);
    return c.ToImage();
}

// Cels run 1 to 9 and then 0, so figure 7 is at index 6 and 0 is at index 9. Whatever shows these
// digits has to count in the same order.
std::vector<Image> Digits(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int d = 1; d <= 9; ++d) cels.push_back(Digit(fonts, d));
    cels.push_back(Digit(fonts, 0));
    return cels;
}

// ---- Captions, labels, the insurance question and game over ---------------------------------------------------

Image Caption(FontLibrary& fonts, const char* text, double x, double y) {
    Canvas c(kScreenW, kScreenH);
    // A radius of half the 17-pixel height rounds the ends fully; the text is centred at half the
    // width and height, 33 and 8.5.
    c.RoundedRect(x, y, 66, 17, 8.5);
    c.SetVerticalGradient(y, y + 17, {Colour{10, 40, 24, 220}, Colour{2, 20, 10, 220}});
    // Keeps the path after filling so that the stroke below can outline the same shape; a plain
    // fill would clear it and leave nothing to stroke.
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{240, 210, 120, 200});
    c.Stroke(1);
    FontFace& bold = fonts.Face(kSansBold);
    vpart::Text(c, bold, 10, text, x + 33, y + 8.5, kGoldLight, Align::Centre);
    return c.ToImage();
}

Image MeterLabel(FontLibrary& fonts, const char* text, double x) {
    Canvas c(kScreenW, kScreenH);
    FontFace& bold = fonts.Face(kSansBold);
    vpart::Text(c, bold, 9, text, x, kWellY + kWellH / 2.0, Colour{255, 110, 80}, Align::Left);
    return c.ToImage();
}

// The insurance band above the meter wells: a gold bar with a bold head
// and, when it has one, a line of text.
Image InsuranceBand(FontLibrary& fonts, double w, const char* head, double textX, const char* text) {
    Canvas c(kScreenW, kScreenH);
    // The band starts 2 pixels left of the bet well and is 4 taller than a well. Callers work out
    // w from this left edge, so a change to x here must be carried into their widths.
    const double x = kBetWellX - 2, y = kInsuranceBandY, h = kWellH + 4;
    c.RoundedRect(x, y, w, h, 8);
    c.SetVerticalGradient(y, y + h, {Colour{255, 226, 110}, Colour{214, 150, 20}, Colour{170, 100, 10}});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{90, 40, 0});
    c.Stroke(1.5);
    FontFace& bold = fonts.Face(kSansBold);
    FontFace& sans = fonts.Face(kSans);
    vpart::Text(c, bold, 14, head, x + 12, y + h / 2, Colour{120, 10, 20}, Align::Left);
    // textX counts from the band's left edge, not the screen's. With a null text only the head is
    // drawn and textX has no effect.
    if (text) vpart::Text(c, sans, 10, text, x + textX, y + h / 2, Colour{40, 16, 0}, Align::Left);
    return c.ToImage();
}

Image InsuranceQuestion(FontLibrary& fonts) {
    // With the band starting at kBetWellX - 2, this width puts its right edge 2 pixels beyond the
    // credits well, matching the overhang on the left.
    return InsuranceBand(fonts, kCreditsWellX + kCreditsWellW + 4 - kBetWellX, "INSURANCE?", 118,
                         "The dealer shows an ace. Insure for half your bet?");
}

// Beside the GAME OVER sign, which flashes at the same height.
Image InsurancePaid(FontLibrary& fonts) {
    // Subtracting the band's own left edge makes it end at kGameOverX - 6, a 6-pixel gap before
    // the sign.
    return InsuranceBand(fonts, kGameOverX - 6 - (kBetWellX - 2), "INSURANCE PAID 2 TO 1", 0, nullptr);
}

Image GameOver(FontLibrary& fonts) {
    Canvas c(kGameOverW, kGameOverH);
    // The 2-pixel inset keeps the outline, which reaches 1 pixel outside its path, within the
    // sign's canvas.
    c.RoundedRect(2, 2, kGameOverW - 4, kGameOverH - 4, 10);
    c.SetColour(Colour{0, 0, 0, 150});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{255, 80, 80, 220});
    c.Stroke(2);
    FontFace& serif = fonts.Face(kSerifBold);
    vpart::Text(c, serif, 22, "GAME OVER", kGameOverW / 2.0 + 1, kGameOverH / 2.0 + 1, Colour{120, 0, 0, 200},
                Align::Centre);
    vpart::Text(c, serif, 22, "GAME OVER", kGameOverW / 2.0, kGameOverH / 2.0, Colour{255, 120, 110}, Align::Centre);
    return c.ToImage();
}

// ---- Result tags ---------------------------------------------------------------------------------------------

struct TagLook {
    // Index into kTagViews, so the table's order doesn't matter. Tag also tests it, for 1 and 6,
    // to pick width and type size.
    int result;
    const char* text;
    Colour fill;
    Colour ink;
};

const TagLook kTags[] = {
    {1, "BLACKJACK", Colour{236, 180, 40}, Colour{110, 10, 20}}, {2, "WIN", Colour{40, 170, 80}, kWhite},
    {3, "LOSE", Colour{96, 100, 116}, Colour{235, 235, 240}},    {4, "PUSH", Colour{50, 110, 200}, kWhite},
    {5, "BUST", Colour{200, 36, 40}, kWhite},                    {6, "SUPER 21", Colour{140, 50, 200}, Colour{255, 236, 140}},
};

std::vector<Image> Tag(FontLibrary& fonts, const TagLook& look) {
    // BLACKJACK gets a wider tag as well as the smaller type; SUPER 21 keeps the common width and
    // relies on the smaller type alone.
    const int w = look.result == 1 ? kBlackjackTagW : kTagW;
    FontFace& bold = fonts.Face(kSansBold);
    std::vector<Image> cels;
    for (int cel = 0; cel < kTagCels; ++cel) {
        // At rest, then lit, then a little dimmer: the flash runs 0, 1, 2.
        const double light = cel == 1 ? 0.35 : cel == 2 ? -0.12 : 0.0;
        Canvas c(w, kTagH);
        const Colour fill = look.fill.Lighter(light);
        c.RoundedRect(1, 1, w - 2, kTagH - 2, 7);
        c.SetVerticalGradient(1, kTagH - 1, {fill.Lighter(0.4), fill, fill.Lighter(-0.35)});
        cairo_fill_preserve(c.cr());
        c.SetColour(cel == 1 ? kWhite : fill.Lighter(-0.6));
        c.Stroke(1.5);
        // The gloss starts at 3 and is kTagH / 2 - 3 high, so it stops exactly at the tag's
        // middle.
        c.RoundedRect(4, 3, w - 8, kTagH / 2.0 - 3, 4);
        c.SetColour(Colour{255, 255, 255, 60});
        c.Fill();
        const int px = look.result == 1 || look.result == 6 ? 11 : 14;
        vpart::ShadowText(c, bold, px, look.text, w / 2.0, kTagH / 2.0, look.ink, Align::Centre);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- Touch buttons and the hint ring -------------------------------------------------------------------------

struct TouchLook {
    const char* label;
    Colour colour;
    bool hiddenWhenOff;  // shares its place and gives way when not usable
};

// By identifier: yes, no, rules, split, double down, stand, deal, hit, back.
const TouchLook kTouch[kTouchButtons] = {
    {"YES", Colour{40, 170, 80}, true},     {"NO", Colour{200, 40, 44}, true},
    {"RULES", Colour{70, 90, 130}, false},  {"SPLIT", Colour{140, 60, 200}, false},
    {"DOUBLE", Colour{30, 110, 220}, false}, {"STAND", Colour{210, 50, 40}, false},
    {"DEAL", Colour{230, 170, 30}, true},   {"HIT", Colour{30, 160, 70}, false},
    {"BACK", Colour{70, 90, 130}, true},
};

// Returns four cels in a fixed order: 0 at rest, 1 pressed, 2 disabled, 3 lit.
std::vector<Image> TouchButton(FontLibrary& fonts, const TouchLook& look) {
    FontFace& bold = fonts.Face(kSansBold);
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(kTouchW, kTouchH);
        const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
        if (disabled && look.hiddenWhenOff) {
            // An untouched canvas still takes its turn in the list; skipping it would move the lit
            // cel from index 3 to 2.
            cels.push_back(c.ToImage());
            continue;
        }
        Colour base = look.colour;
        // The colour is settled before anything is painted, since the body gradient and, on usable
        // buttons, the rim are derived from it. At most one of these three adjustments applies to
        // a state.
        if (disabled) base = Mix(base, Colour{24, 30, 36}, 0.78);
        if (lit) base = base.Lighter(0.25);
        if (pressed) base = base.Lighter(-0.25);
        // Glass: a bright rim, a deep body and a gloss on top.
        c.RoundedRect(1, 1, kTouchW - 2, kTouchH - 2, 8);
        c.SetVerticalGradient(0, kTouchH, {base.Lighter(0.5), base, base.Lighter(-0.45)});
        cairo_fill_preserve(c.cr());
        c.SetColour(disabled ? Colour{70, 80, 86} : base.Lighter(0.6));
        c.Stroke(1.2);
        // A disabled button has no gloss, and a pressed one has it at half strength, 40 against
        // 80, with its label a pixel lower.
        if (!disabled) {
            c.RoundedRect(5, 3, kTouchW - 10, kTouchH * 0.42, 6);
            c.SetColour(Colour{255, 255, 255, pressed ? 40 : 80});
            c.Fill();
        }
        const Colour ink = disabled ? Colour{110, 118, 124} : kWhite;
        vpart::ShadowText(c, bold, 13, look.label, kTouchW / 2.0, kTouchH / 2.0 + (pressed ? 1 : 0), ink,
                          Align::Centre);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Drawn on a canvas the size of a touch button, with the outer ring on the button's own outline,
// so the two line up when laid over each other.
Image HintRing() {
    Canvas c(kTouchW, kTouchH);
    for (int ring = 0; ring < 3; ++ring) {
        // Each ring moves in by 1 pixel, losing 2 in width and height and 1 in radius, which keeps
        // the corners concentric. The inner two fade, with alpha 140 and then 80.
        c.RoundedRect(1 + ring, 1 + ring, kTouchW - 2 - 2 * ring, kTouchH - 2 - 2 * ring, 8 - ring);
        c.SetColour(ring == 0 ? Colour{255, 250, 200} : Colour{255, 210, 60, 200 - ring * 60});
        c.Stroke(ring == 0 ? 2 : 1.5);
    }
    // A spark in the top right corner.
    cairo_t* cr = c.cr();
    // Two crossing strokes, each 10 pixels long, meet at (kTouchW - 9, 6).
    cairo_move_to(cr, kTouchW - 9, 1);
    cairo_line_to(cr, kTouchW - 9, 11);
    cairo_move_to(cr, kTouchW - 14, 6);
    cairo_line_to(cr, kTouchW - 4, 6);
    c.SetColour(kWhite);
    c.Stroke(1.5);
    return c.ToImage();
}

// ---- The split arrow -------------------------------------------------------------------------------------------

Image SplitArrow(double x, double y) {
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    // Traces a right-pointing arrow 24 wide and 22 high, with (x, y) the top left of its bounds.
    // For (74, 96) the tip is at (98, 107) and the shaft runs from y 102 to 112.
    cairo_move_to(cr, x, y + 6);
    cairo_line_to(cr, x + 12, y + 6);
    cairo_line_to(cr, x + 12, y);
    cairo_line_to(cr, x + 24, y + 11);
    cairo_line_to(cr, x + 12, y + 22);
    cairo_line_to(cr, x + 12, y + 16);
    cairo_line_to(cr, x, y + 16);
    cairo_close_path(cr);
    c.SetHorizontalGradient(x, x + 24, {Colour{255, 240, 150}, Colour{240, 170, 20}});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{90, 40, 0});
    c.Stroke(1.2);
    return c.ToImage();
}

}  // namespace

void AddVideoBlackjackPieces(Pack& pack, FontLibrary& fonts) {
    std::vector<Image> cards = vpart::DrawMachineCards(fonts, kCardW, kCardH);
    // A red back stands out on the green felt.
    Canvas back(kCardW, kCardH);
    vpart::DrawScaled(back, DrawPokerCardBack(1, 72, 100), 0, 0, kCardW, kCardH);
    // Replaces the back before the hands are built, because AddHandCards paints every card into
    // new cels and a later change would not reach them.
    cards[kBackCel] = back.ToImage();
    for (int hand = 0; hand < 3; ++hand) AddHandCards(pack, cards, hand);
    AddKitSprite(pack, kDigitsView, Digits(fonts));
    // Hand 1's column heads the player and hand 0's the dealer; both captions share the same
    // height.
    vbart::AddPlaced(pack, kPlayerCaption, OneCel(Caption(fonts, "PLAYER", kHandX[1], 34)));
    vbart::AddPlaced(pack, kDealerCaption, OneCel(Caption(fonts, "DEALER", kHandX[0], 34)));
    vbart::AddPlaced(pack, kBetLabel, OneCel(MeterLabel(fonts, "BET", kBetWellX + 6)));
    vbart::AddPlaced(pack, kCreditsLabel, OneCel(MeterLabel(fonts, "CREDITS", kCreditsWellX + 8)));
    vbart::AddPlaced(pack, kInsuranceQuestion, OneCel(InsuranceQuestion(fonts)));
    vbart::AddPlaced(pack, kInsurancePaid, OneCel(InsurancePaid(fonts)));
    AddKitSprite(pack, kGameOver, OneCel(GameOver(fonts)));
    for (const TagLook& look : kTags) AddKitSprite(pack, kTagViews[look.result], Tag(fonts, look));
    // The identifier indexes both the looks and the views, so the two tables must keep the same
    // order.
    for (int id = 0; id < kTouchButtons; ++id) AddKitSprite(pack, kTouchViews[id], TouchButton(fonts, kTouch[id]));
    for (int view : {kHintDouble, kHintSplit, kHintHit, kHintStand}) AddKitSprite(pack, view, OneCel(HintRing()));
    std::vector<Image> arrows;
    // The cel number chooses the arrow's place: 0 is the upper one at y 96, 1 the lower at y 244.
    arrows.push_back(SplitArrow(74, 96));
    arrows.push_back(SplitArrow(70, 244));
    vbart::AddPlaced(pack, kSplitIndicator, std::move(arrows));
}
