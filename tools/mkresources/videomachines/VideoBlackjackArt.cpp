// The video blackjack cabinet: dark smoked glass in chrome around a green
// felt play field, a lit marquee panel per machine (Classic in ice blue and
// silver, Super in violet and gold), the credit sign, three machine buttons,
// the bill slot and the coin tray. Every place comes from the screen's own
// layout.

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VideoBlackjackArt.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"

namespace {

using namespace theme;
using namespace vb_layout;
using vpart::Align;

// ---- The two machines' looks ------------------------------------------------------------------------------

struct MachineLook {
    // Everything that differs between the two machines is held in this struct; Panel and Rules
    // draw both from the same code.
    const char* name;
    const char* subtitle;
    // deep and mid shade the panel, and deep the rules screen too; bright is for bulbs, name and
    // bullets; trim is for outlines, the subtitle and the "21".
    Colour deep, mid, bright, trim;
    // Panel draws all five lines without checking them, so each machine has to fill them all: an
    // entry left out would be a null pointer.
    const char* lines[5];
    // The resource numbers under which the machine's two pictures are stored.
    int panelView, rulesView;
    // Rules likewise reads exactly nine entries. Each is drawn as one line and is not wrapped, so
    // it has to fit the width of the screen.
    const char* rules[9];
};

// The values follow the order of the struct's members, so moving a member means changing both
// tables.
const MachineLook kClassic = {
    "CLASSIC",
    "BLACKJACK",
    Colour{8, 30, 70},
    Colour{24, 78, 150},
    Colour{120, 200, 255},
    Colour{214, 222, 236},
    {"BLACKJACK 3 TO 2", "INSURANCE 2 TO 1", "DOUBLE ANY 2 CARDS", "SPLIT ONE PAIR", "6 CARDS WIN"},
    kClassicPanel,
    kClassicRules,
    {"Bet 1 to 5 credits, then press DEAL.", "Blackjack pays 3 to 2; other wins pay even money.",
     "The dealer stands on all 17s, soft 17 too.", "Double down on any first two cards.",
     "Split one pair once; split aces take one card each.", "Split hands never make blackjack.",
     "Insurance pays 2 to 1 when the dealer shows an ace.",
     "Six cards without busting win, unless the dealer has 21.", "One deck, shuffled when it runs low."},
};

// The rules text differs from the other machine's where play does, so a change that concerns both
// has to be made twice.
const MachineLook kSuper = {
    "SUPER",
    "BLACKJACK",
    Colour{44, 8, 62},
    Colour{112, 30, 150},
    Colour{255, 214, 90},
    Colour{240, 200, 90},
    {"SUPER 21 PAYS 2 TO 1", "7 - 7 - 7", "6 - 7 - 8 SUITED", "FIVE-CARD 21", "BLACKJACK 3 TO 2"},
    kSuperPanel,
    kSuperRules,
    {"Bet 1 to 5 credits, then press DEAL.", "Blackjack pays 3 to 2; other wins pay even money.",
     "Super 21s pay 2 to 1: 7-7-7, a suited 6-7-8, a five-card 21.",
     "The dealer stands on all 17s, soft 17 too.", "Double down on any first two cards. No splitting.",
     "Insurance pays 2 to 1 when the dealer shows an ace.",
     "Six cards without busting win, unless the dealer has 21.", "A six-card 21 pays even money.",
     "One deck, shuffled when it runs low."},
};

// ---- The background ----------------------------------------------------------------------------------------

void Felt(Canvas& c) {
    cairo_t* cr = c.cr();
    c.RoundedRect(kFieldX, kFieldY, kFieldW, kFieldH, 14);
    // The light is centred a little left of and above the middle, at 45% across and 38% down. Past
    // the radius of 330 cairo carries on with the last colour, so the corners are still filled.
    cairo_pattern_t* felt = cairo_pattern_create_radial(kFieldX + kFieldW * 0.45, kFieldY + kFieldH * 0.38, 20,
                                                        kFieldX + kFieldW * 0.45, kFieldY + kFieldH * 0.38, 330);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.12, 0.56, 0.32);
    cairo_pattern_add_color_stop_rgb(felt, 0.6, 0.06, 0.40, 0.22);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.02, 0.20, 0.11);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    // The context keeps its own reference to the source, so this gives up only the one held here;
    // without it the pattern would leak.
    cairo_pattern_destroy(felt);
    // The printed arc of a blackjack table, behind the cards.
    cairo_save(cr);
    // The arcs belong to circles far larger than the felt, so the felt's outline serves as a clip
    // to keep them off the glass. The save and restore pair confines the clip to this step.
    c.RoundedRect(kFieldX, kFieldY, kFieldW, kFieldH, 14);
    cairo_clip(cr);
    // With y running downwards these angles cover the lower part of the circle. Its centre is 250
    // above the field and its radius 470, so the arc's lowest point is 220 below the field's top;
    // the second line lies 8 further out.
    cairo_arc(cr, kFieldX + kFieldW * 0.5, kFieldY - 250, 470, 0.2 * M_PI, 0.8 * M_PI);
    c.SetColour(Colour{250, 220, 130, 70});
    c.Stroke(2);
    cairo_arc(cr, kFieldX + kFieldW * 0.5, kFieldY - 250, 478, 0.2 * M_PI, 0.8 * M_PI);
    c.SetColour(Colour{250, 220, 130, 40});
    c.Stroke(1);
    cairo_restore(cr);
}

void FeltPrint(Canvas& c, FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSansBold);
    // The print shares the centre line of the game-over box, so the two stay aligned if the layout
    // moves.
    const double cx = kGameOverX + kGameOverW / 2.0;
    // The inks are partly transparent so that the felt shows through and the words look printed on
    // it.
    vpart::Text(c, serif, 15, "BLACKJACK PAYS 3 TO 2", cx, 292, Colour{250, 224, 140, 150}, Align::Centre);
    vpart::Text(c, sans, 10, "DEALER STANDS ON ALL 17s", cx, 308, Colour{240, 240, 220, 120}, Align::Centre);
    vpart::Text(c, sans, 10, "INSURANCE PAYS 2 TO 1", cx, 210, Colour{240, 240, 220, 110}, Align::Centre);
}

void MeterWell(Canvas& c, double x, double w) {
    c.RoundedRect(x, kWellY, w, kWellH, 5);
    c.SetVerticalGradient(kWellY, kWellY + kWellH, {Colour{2, 4, 6}, Colour{14, 16, 22}});
    // Preserving the path lets the same outline be stroked next; a plain fill would clear it.
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{140, 30, 20, 220});
    c.Stroke(1.5);
    // A faint sheen over the upper half, inset by 2 so that it stays clear of the red rim.
    c.RoundedRect(x + 2, kWellY + 2, w - 4, kWellH / 2.0 - 2, 3);
    c.SetColour(Colour{255, 255, 255, 14});
    c.Fill();
}

void Column(Canvas& c) {
    // A brushed steel column beside the glass.
    c.RoundedRect(kColumnX - 4, 6, kColumnW + 8, 446, 10);
    // The gradient spans the column including its margin of 4 on either side, so the light and
    // dark ends meet its edges.
    c.SetHorizontalGradient(kColumnX - 4, kColumnX + kColumnW + 4,
                            {Colour{70, 74, 86}, Colour{34, 36, 46}, Colour{22, 24, 30}, Colour{50, 54, 64}});
    c.Fill();
    // Half a pixel further in than the fill, so that the one-pixel line falls on whole pixels.
    c.RoundedRect(kColumnX - 3.5, 6.5, kColumnW + 7, 445, 10);
    c.SetColour(Colour{140, 146, 160, 120});
    c.Stroke(1);
    // The buttons' chrome plate.
    c.RoundedRect(kColumnX + 2, kMachineButtonY[0] - 8, kColumnW - 4, kMachineButtonY[2] + kMachineButtonH + 8 -
                                                                         (kMachineButtonY[0] - 8), 8);
    // The plate reaches from 8 above the first button to 8 below the third, worked out from the
    // button positions, so it follows them when the layout changes.
    c.SetVerticalGradient(kMachineButtonY[0] - 8, kMachineButtonY[2] + kMachineButtonH,
                          {Colour{30, 32, 42}, Colour{10, 10, 16}});
    c.Fill();
}

void CoinTray(Canvas& c, FontLibrary& fonts) {
    cairo_t* cr = c.cr();
    // The chrome lip is drawn first and larger; the dark opening then covers its middle and leaves
    // a rim of 10 on either side.
    c.RoundedRect(kTrayX - 6, kTrayY - 4, kTrayW + 12, kTrayH + 6, 12);
    c.SetVerticalGradient(kTrayY - 4, kTrayY + kTrayH + 2,
                          {Colour{236, 240, 248}, Colour{120, 126, 140}, Colour{200, 204, 214}, Colour{80, 84, 96}});
    c.Fill();
    c.RoundedRect(kTrayX + 4, kTrayY + 6, kTrayW - 8, kTrayH - 12, 10);
    c.SetVerticalGradient(kTrayY + 6, kTrayY + kTrayH - 6, {Colour{4, 4, 6}, Colour{30, 32, 38}});
    c.Fill();
    // The name plates either side of the tray.
    FontFace& serif = fonts.Face(kSerifBold);
    // The two x positions also choose the wording: the plate at 28 is below 100 and reads VIDEO
    // BLACKJACK, the one at 388 reads 21 PLAY 1-5. A left plate moved to 100 or beyond would
    // change its text.
    for (double x : {28.0, 388.0}) {
        c.RoundedRect(x, kTrayY + 4, 110, kTrayH - 8, 8);
        c.SetVerticalGradient(kTrayY + 4, kTrayY + kTrayH - 4, {Colour{20, 60, 36}, Colour{6, 26, 14}});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(1.5);
        vpart::ShadowText(c, serif, 12, x < 100 ? "VIDEO" : "21", x + 55, kTrayY + 15, kGoldLight, Align::Centre);
        vpart::ShadowText(c, serif, 12, x < 100 ? "BLACKJACK" : "PLAY 1-5", x + 55, kTrayY + 29, kGoldLight,
                          Align::Centre);
    }
}

// Paints everything that doesn't change during play into one picture, from back to front: glass,
// felt and its bezel, print, meter wells, touch strip, column, bill slot and tray. Each step
// covers the ones before it, so the order matters.
Image Background(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    // Dark glass from edge to edge, with a cool sheen.
    c.SetVerticalGradient(0, kScreenH, {Colour{24, 26, 36}, Colour{10, 11, 16}, Colour{18, 20, 28}, Colour{4, 4, 8}});
    // Paint covers the whole canvas and needs no path.
    cairo_paint(cr);
    // A slanting reflection, 260 wide at the top and 60 at the bottom, with an alpha of 8 so that
    // it hardly lightens the glass.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 260, 0);
    cairo_line_to(cr, 60, kScreenH);
    cairo_line_to(cr, 0, kScreenH);
    cairo_close_path(cr);
    c.SetColour(Colour{255, 255, 255, 8});
    c.Fill();
    Felt(c);
    // The bezel follows the felt so that its chrome covers the felt's edge.
    vpart::ChromeBezel(c, kFieldX, kFieldY, kFieldW, kFieldH, 14, 5);
    FeltPrint(c, fonts);
    MeterWell(c, kBetWellX, kBetWellW);
    MeterWell(c, kCreditsWellX, kCreditsWellW);
    // The touch strip: a darker band of glass behind the touch buttons.
    c.RoundedRect(kFieldX + 8, kTouchY - 4, kFieldW - 16, kTouchH + 8, 8);
    c.SetColour(Colour{0, 0, 0, 90});
    c.Fill();
    Column(c);
    // The slot is drawn with its screen position already in it, so the image goes on at 0, 0;
    // adding the position here would shift it twice.
    c.DrawImage(vpart::DrawBillSlot(fonts, kBillX, kBillY, kBillW, kBillH), 0, 0);
    CoinTray(c, fonts);
    return c.ToImage();
}

// ---- The marquee panel and the rules screen ---------------------------------------------------------------------

// The panel's cels: 0 every other bulb lit (at rest), 1 and 2 a chase, 3
// every bulb and the name blazing.
Image Panel(FontLibrary& fonts, const MachineLook& look, int lit) {
    // The canvas is as large as the screen, so the layout's coordinates can be used as they are
    // and the cel carries its own place.
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    const double x = kColumnX + 2, y = kPanelY, w = kColumnW - 4, h = kPanelH;
    c.RoundedRect(x, y, w, h, 10);
    c.SetVerticalGradient(y, y + h, {look.mid.Lighter(0.15), look.deep, look.mid.Lighter(-0.3)});
    cairo_fill_preserve(cr);
    c.SetColour(look.trim);
    c.Stroke(2);
    // Bulbs around the edge.
    int bulb = 0;
    // Captures bulb by reference, so the count runs on over all four edges and the pattern
    // continues round the corners.
    auto bulbAt = [&](double bx, double by) {
        // Bulb 4 as an example: it is lit in cel 0 because 4 is even, dark in cel 1 because 4 % 3
        // is 1 and not 0, lit in cel 2, and lit in cel 3 like every bulb.
        const bool on = lit == 3 || (lit == 0 ? bulb % 2 == 0 : bulb % 3 == lit - 1);
        ++bulb;
        cairo_pattern_t* glow = cairo_pattern_create_radial(bx, by, 0.5, bx, by, on ? 4.5 : 2.5);
        const Colour core = on ? Colour{255, 250, 220} : look.bright.Lighter(-0.45);
        cairo_pattern_add_color_stop_rgba(glow, 0, core.r / 255.0, core.g / 255.0, core.b / 255.0, 1);
        // A lit bulb fades to nothing at its rim and so appears as a halo; a dark one keeps a
        // faint tint in a smaller dot.
        cairo_pattern_add_color_stop_rgba(glow, 1, look.bright.r / 255.0, look.bright.g / 255.0,
                                          look.bright.b / 255.0, on ? 0.0 : 0.2);
        cairo_set_source(cr, glow);
        cairo_arc(cr, bx, by, on ? 4.5 : 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    };
    // The four loops go clockwise from the top left, each in its own direction. Running one of
    // them the other way would turn the chase back on that edge.
    for (double bx = x + 8; bx <= x + w - 8; bx += 10) bulbAt(bx, y + 6);
    for (double by = y + 16; by <= y + h - 8; by += 10) bulbAt(x + w - 6, by);
    for (double bx = x + w - 8; bx >= x + 8; bx -= 10) bulbAt(bx, y + h - 6);
    for (double by = y + h - 16; by >= y + 16; by -= 10) bulbAt(x + 6, by);
    // The name.
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSansBold);
    const double cx = x + w / 2;
    // White is kept for cel 3, where every bulb is lit as well; the other cels keep the machine's
    // own colour.
    const Colour nameInk = lit == 3 ? Colour{255, 255, 255} : look.bright;
    vpart::ShadowText(c, serif, 19, look.name, cx, y + 30, nameInk, Align::Centre);
    vpart::ShadowText(c, serif, 13, look.subtitle, cx, y + 49, look.trim, Align::Centre);
    cairo_move_to(cr, x + 16, y + 60.5);
    cairo_line_to(cr, x + w - 16, y + 60.5);
    c.SetColour(look.trim.WithAlpha(160));
    c.Stroke(1);
    // The pay lines.
    for (int i = 0; i < 5; ++i) {
        const bool head = i == 0;
        // The lines are 18 apart, from y + 74 to y + 146, and the first stands out in the
        // machine's bright colour.
        vpart::ShadowText(c, sans, 8, look.lines[i], cx, y + 74 + i * 18,
                          head ? look.bright : Colour{240, 240, 250}, Align::Centre);
    }
    // A big "21" in the panel's foot.
    vpart::ShadowText(c, serif, 22, "21", cx, y + h - 22, look.trim.WithAlpha(lit == 3 ? 255 : 200), Align::Centre);
    return c.ToImage();
}

Image Rules(FontLibrary& fonts, const MachineLook& look) {
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    // The height is measured so that the lower edge meets the bottom of the meter wells; the rules
    // therefore cover the wells' rows as well as the play field above them.
    const double x = kFieldX + 6, y = kFieldY + 6, w = kFieldW - 12, h = kWellY + kWellH - y;
    c.RoundedRect(x, y, w, h, 10);
    c.SetVerticalGradient(y, y + h, {look.deep.Lighter(0.1), Colour{6, 8, 16}, look.deep});
    cairo_fill_preserve(cr);
    c.SetColour(look.trim);
    c.Stroke(2);
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSans);
    const std::string title = std::string(look.name) + " BLACKJACK RULES";
    vpart::ShadowText(c, serif, 18, title, x + w / 2, y + 24, look.bright, Align::Centre);
    cairo_move_to(cr, x + 30, y + 42.5);
    cairo_line_to(cr, x + w - 30, y + 42.5);
    c.SetColour(look.trim.WithAlpha(150));
    c.Stroke(1);
    for (int i = 0; i < 9; ++i) {
        // Bullet and text share this height. With 27 to a row, the ninth rule sits at y + 280.
        const double ly = y + 64 + i * 27;
        cairo_arc(cr, x + 28, ly, 3, 0, 2 * M_PI);
        c.SetColour(look.bright);
        c.Fill();
        vpart::ShadowText(c, sans, 12, look.rules[i], x + 40, ly, Colour{240, 242, 250}, Align::Left);
    }
    return c.ToImage();
}

// ---- Machine buttons, the credit sign and the money animations ----------------------------------------------

void AddMachineButtons(Pack& pack, FontLibrary& fonts) {
    // The looks, the view numbers and kMachineButtonY are matched by index, so a button has to
    // keep the same place in all three.
    const vpart::ButtonLook looks[3] = {
        {"BET ONE", Colour{236, 128, 24}}, {"BET MAX", Colour{210, 36, 40}}, {"CASH OUT", Colour{200, 160, 30}}};
    const int views[3] = {kBetOneButton, kBetMaxButton, kCashOutButton};
    for (int b = 0; b < 3; ++b)
        vbart::AddPlaced(pack, views[b],
                         vpart::DrawMachineButton(fonts, looks[b], kMachineButtonX, kMachineButtonY[b],
                                                  kMachineButtonW, kMachineButtonH, 12));
    // The slot itself is part of the background, so its button is just a click area over the same
    // rectangle, and the bill feed uses that rectangle too.
    vbart::AddPlaced(pack, kBillSlotButton, OneCel(vpart::DrawClickArea(kBillX, kBillY, kBillW, kBillH)));
    vbart::AddPlaced(pack, kBillAnimation, vpart::DrawBillFeed(kBillX, kBillY, kBillW, kBillH));
}

std::vector<Image> DenominationSign(FontLibrary& fonts) {
    // The cel order is the order of the amounts: cel 2 is the $25 sign. Code that picks a cel
    // relies on it.
    static const char* const kAmounts[4] = {"$1", "$5", "$25", "$100"};
    std::vector<Image> cels;
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSansBold);
    for (const char* amount : kAmounts) {
        Canvas c(kScreenW, kScreenH);
        const double x = kColumnX + 6, y = kDenominationY, w = kColumnW - 12, h = kDenominationH;
        c.RoundedRect(x, y, w, h, h / 2);
        c.SetVerticalGradient(y, y + h, {kGoldLight, kGoldDeep, Colour{150, 100, 20}});
        cairo_fill_preserve(c.cr());
        c.SetColour(Colour{90, 50, 0});
        c.Stroke(1.5);
        // The amount sits 14 left of the middle to make room for the word CREDIT near the right
        // end.
        vpart::ShadowText(c, serif, 17, amount, x + w / 2 - 14, y + h / 2, Colour{120, 10, 20}, Align::Centre);
        vpart::Text(c, sans, 8, "CREDIT", x + w - 24, y + h / 2, Colour{70, 30, 0}, Align::Centre);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Coins spill into the tray: they fall, then settle in a heap.
std::vector<Image> CashOutCoins() {
    std::vector<Image> cels;
    constexpr int kCels = 16;
    constexpr int kCoins = 9;
    const double mouthX = kTrayX + kTrayW / 2.0;
    for (int cel = 0; cel < kCels; ++cel) {
        Canvas c(kScreenW, kScreenH);
        cairo_t* cr = c.cr();
        for (int k = 0; k < kCoins; ++k) {
            // Each coin starts 0.9 cels after the one before and falls for 6 cels; t is 0 at the
            // mouth and 1 on landing. The last coin, k = 8, starts at 7.2 and lands at 13.2, so
            // the heap is at rest in cels 14 and 15.
            const double t = (cel - k * 0.9) / 6.0;
            if (t < 0) continue;
            // The landing place depends only on k, so a coin stays put from cel to cel. Coin 4
            // gives 148 % 120 - 60 = -32, that is 32 left of the mouth.
            const double landX = mouthX + ((k * 37) % 120 - 60);
            // Three heights, 3 apart, make the coins lie as a heap and not in a row.
            const double landY = kTrayY + kTrayH - 14 - (k % 3) * 3;
            const double fx = t >= 1 ? landX : mouthX + (landX - mouthX) * t;
            // The square of t makes the coin speed up as it falls, while its sideways movement
            // stays even. At t = 1 the sum is exactly landY, so there is no jump when it settles.
            const double fy = t >= 1 ? landY : kTrayY - 6 + (landY - kTrayY + 6) * t * t;
            const double squash = t >= 1 ? 0.45 : 0.8;
            cairo_save(cr);
            cairo_translate(cr, fx, fy);
            cairo_scale(cr, 1, squash);
            cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
            // Restoring before the fill and stroke leaves only the path squashed; under the scale
            // the outline would come out thinner at top and bottom.
            cairo_restore(cr);
            c.SetVerticalGradient(fy - 6, fy + 6, {Colour{255, 240, 160}, Colour{230, 170, 40}, Colour{150, 100, 10}});
            cairo_fill_preserve(cr);
            c.SetColour(Colour{110, 70, 0});
            c.Stroke(1);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The bill slot's frame lights up to ask for a bill.
std::vector<Image> BillInsertLights(FontLibrary& fonts) {
    std::vector<Image> cels;
    FontFace& sans = fonts.Face(kSansBold);
    for (int cel = 0; cel < 2; ++cel) {
        Canvas c(kScreenW, kScreenH);
        // Cel 0 is the bright state and cel 1 the dim one; the frame, the plate and the lettering
        // change together.
        const bool bright = cel == 0;
        c.RoundedRect(kBillX - 4, kBillY - 4, kBillW + 8, kBillH + 8, 9);
        c.SetColour(bright ? Colour{90, 255, 140, 230} : Colour{40, 160, 80, 160});
        c.Stroke(bright ? 3 : 2);
        // The plate spans from 16 to 4 above the slot, so the lettering at 10 above it lies on its
        // middle line.
        c.RoundedRect(kBillX + 6, kBillY - 16, kBillW - 12, 12, 4);
        c.SetColour(bright ? Colour{20, 120, 50} : Colour{10, 60, 26});
        c.Fill();
        vpart::Text(c, sans, 8, "INSERT BILL", kBillX + kBillW / 2.0, kBillY - 10,
                    bright ? Colour{230, 255, 230} : Colour{140, 200, 150}, Align::Centre);
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

namespace vbart {

// Stores cels that carry their own screen position, which here is everything but the background.
// The vector is taken by value and moved into the encoder, so callers can pass temporaries or move
// theirs in.
void AddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

}  // namespace vbart

void AddVideoBlackjackViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kBackground, OneCel(Background(fonts)));
    for (const MachineLook* look : {&kClassic, &kSuper}) {
        std::vector<Image> panel;
        // The cels are added in the order of their lit value, so the cel number is the light
        // pattern: 0 at rest, 1 and 2 the chase, 3 all lit.
        for (int lit : {0, 1, 2, 3}) panel.push_back(Panel(fonts, *look, lit));
        vbart::AddPlaced(pack, look->panelView, std::move(panel));
        vbart::AddPlaced(pack, look->rulesView, OneCel(Rules(fonts, *look)));
    }
    AddMachineButtons(pack, fonts);
    vbart::AddPlaced(pack, kDenominationSign, DenominationSign(fonts));
    vbart::AddPlaced(pack, kCashOutAnimation, CashOutCoins());
    vbart::AddPlaced(pack, kBillInsert, BillInsertLights(fonts));
}
