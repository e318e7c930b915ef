// Hover pictures of the machines and the poker room: reel slots by theme,
// the video slots, video poker and video blackjack screens, and a table
// for each poker variant. Each is painted in the 290 x 200 design space.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace lobbypaint;
// Short names for the design size, which the header of this file gives as 290 x 200. The worked
// numbers in the comments below use those values.
constexpr double kW = kPictureDesignWidth, kH = kPictureDesignHeight;
// Alpha 0, passed as the shade colour for text that should have no shade. The credit meters in
// VideoMachine use it.
constexpr Colour kMachineNone{0, 0, 0, 0};

// A themed room behind the machine: a gradient and a big soft light.
void MachineRoom(Canvas& c, const Colour& top, const Colour& bottom, const Colour& light) {
    // cairo_paint covers the whole clip, not a path, so this has to run before anything else in
    // the picture; whatever was drawn earlier would be painted over.
    c.SetVerticalGradient(0, kH, {top, bottom});
    cairo_paint(c.cr());
    // With the 290 x 200 design size the light sits at (145, 70) with a radius of 203, so it
    // reaches past all four edges and its rim does not show.
    Glow(c, kW / 2, kH * 0.35, kW * 0.7, light, 0.35);
}

// What a slot picture shows.
struct SlotLook {
    // The first two shade the room behind the machine. The third colours the body, and a lighter
    // form of it is also the light in the room.
    Colour top, bottom, cabinet;
    Symbol emblem;          // on the topper
    Colour emblemTint;
    // Sets the cabinet width as well as the number of columns; a count other than 4 or 5 gets the
    // three-reel width.
    int reels;              // 3, 4 or 5
    // Lines are drawn from a fixed list of five in order, so a smaller count shows the first ones:
    // the middle row, then top and bottom, then the two diagonals. More than five would read past
    // the colour table.
    int lines;              // paylines drawn: 1, 3 or 5
    bool progressive;       // a jackpot meter on the topper
    // A shorter list is repeated from its start until every cell is filled. It must not be empty,
    // because its size is used as a divisor.
    std::vector<Symbol> symbols;  // reels x 3, column by column
    // Wraps by cell in the same way, independently of the symbols, so a tint belongs to a position
    // and not to a kind of symbol. Empty means that every cell takes emblemTint.
    std::vector<Colour> tints;    // one per symbol (or one for all)
};

// Paints from back to front: room, cabinet, topper, reels with their symbols, the shade over them,
// paylines, then buttons and arm. Each step relies on covering part of the one before it, so the
// order matters. All positions derive from mx, my and mw, so a wider cabinet moves everything
// along with it.
void SlotMachine(Canvas& c, FontLibrary& fonts, const SlotLook& look) {
    cairo_t* cr = c.cr();
    MachineRoom(c, look.top, look.bottom, look.cabinet.Lighter(0.4));
    const double mw = look.reels == 5 ? 236 : look.reels == 4 ? 204 : 170;
    // Centring leaves room for the arm on the right. With five reels mx is 27 and the cabinet ends
    // at 263; the knob of the arm then reaches 263 + 14 + 7 = 284, just inside the 290 of the
    // design space.
    const double mx = (kW - mw) / 2, my = 8, mh = 188;
    // Cabinet.
    c.RoundedRect(mx + 3, my + 4, mw, mh, 14);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    c.RoundedRect(mx, my, mw, mh, 14);
    // The same dark tone at both sides with a lighter one between them makes the flat front look
    // rounded.
    c.SetHorizontalGradient(mx, mx + mw,
                            {look.cabinet.Lighter(-0.35), look.cabinet.Lighter(0.2), look.cabinet.Lighter(-0.35)});
    // Keeps the path after filling, so that the stroke below follows the same outline. A plain
    // cairo_fill would clear it and leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(2);
    // Topper: the theme's emblem under an arch of lights.
    const double topperH = 56;
    c.RoundedRect(mx + 10, my + 8, mw - 20, topperH, 10);
    c.SetVerticalGradient(my + 8, my + 8 + topperH, {kNavyDark, Colour{8, 8, 20}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(1.5);
    // Bulbs stand 9 apart and the bound keeps them off the rounded right corner. A three-reel
    // cabinet (mx 60, mw 170) gets 16 of them, from x = 78 to x = 213.
    for (double x = mx + 18; x < mx + mw - 14; x += 9) {
        // cairo_arc draws a line from the current point if there is one, so each bulb is filled,
        // and its path finished, before the next begins.
        cairo_arc(cr, x, my + 13, 1.5, 0, 2 * M_PI);
        c.SetColour(Colour{255, 240, 190});
        c.Fill();
    }
    // The meter needs most of the topper's width, so the emblem moves to the left and shrinks from
    // 40 to 36. Without a meter it stands in the centre with a glow of its own.
    if (look.progressive) {
        DrawSymbol(c, fonts, look.emblem, mx + 34, my + 38, 36, look.emblemTint);
        c.RoundedRect(mx + 58, my + 24, mw - 76, 26, 4);
        c.SetColour(Colour{20, 4, 6});
        cairo_fill_preserve(cr);
        c.SetColour(kGold);
        c.Stroke(1);
        FontFace& mono = fonts.Face(kSansMonoBold);
        mono.SetPixelSize(17);
        // The text is centred on the meter box, not on the cabinet: with three reels the box runs
        // from 118 to 212, which puts the centre at 165.
        TextCentred(c, mono, look.reels == 5 ? "$1,250,000" : "$98,765", mx + 58 + (mw - 76) / 2, my + 27,
                    Colour{255, 70, 60}, Colour{120, 0, 0});
    } else {
        // Drawn before the emblem so that the light lies behind it; the other way round it would
        // wash the emblem out.
        Glow(c, kW / 2, my + 38, 50, look.emblemTint, 0.5);
        DrawSymbol(c, fonts, look.emblem, kW / 2, my + 38, 40, look.emblemTint);
    }
    // Reel window.
    const double rx = mx + 12, ry = my + topperH + 16, rw = mw - 24, rh = 96;
    // A solid gold plate 3 larger on each side. The reels are painted over it, and what they leave
    // uncovered becomes the frame.
    c.RoundedRect(rx - 3, ry - 3, rw + 6, rh + 6, 6);
    c.SetVerticalGradient(ry - 3, ry + rh + 3, {kGoldLight, kGoldDeep});
    c.Fill();
    const double cw = rw / look.reels;
    for (int r = 0; r < look.reels; ++r) {
        // Each reel is 2 narrower than its share of the window, so a thin gold strip of the plate
        // shows between neighbours.
        cairo_rectangle(cr, rx + r * cw + 1, ry, cw - 2, rh);
        c.SetVerticalGradient(ry, ry + rh, {Colour{150, 150, 160}, kWhite, kWhite, Colour{150, 150, 160}});
        c.Fill();
        for (int row = 0; row < 3; ++row) {
            // Cells count down each reel before moving right: reel 2, row 1 is cell 7. With a list
            // of four symbols that cell takes entry 7 % 4 = 3.
            const size_t k = static_cast<size_t>(r * 3 + row);
            const Symbol s = look.symbols[k % look.symbols.size()];
            // The cell index is wrapped by the tint list's own size. Symbols and tints stay paired
            // only if the symbol count is a multiple of the tint count; otherwise the same entry
            // changes colour from one round to the next.
            const Colour tint = look.tints.empty() ? look.emblemTint : look.tints[k % look.tints.size()];
            // Rows are centred at y = 96, 128 and 160. The cap of 28 decides the size for three,
            // four and five reels alike, since even the narrowest, 212 / 5 = 42.4, leaves 34.4
            // after the margin; 28 also keeps a symbol within its 32-high row.
            DrawSymbol(c, fonts, s, rx + r * cw + cw / 2, ry + 16 + row * 32, std::min(cw - 8, 28.0), tint);
        }
    }
    // Shade the reels' curve.
    c.SetVerticalGradient(ry, ry + rh, {kBlack.WithAlpha(90), kBlack.WithAlpha(0), kBlack.WithAlpha(0),
                                         kBlack.WithAlpha(90)});
    // Laid over the symbols as well as the strips, so both darken towards the top and bottom
    // edges. The two inner stops have alpha 0 and leave the middle row at full brightness.
    cairo_rectangle(cr, rx, ry, rw, rh);
    c.Fill();
    // Paylines.
    const Colour lineColours[5] = {Colour{240, 40, 40}, Colour{40, 200, 80}, Colour{60, 140, 255},
                                   Colour{250, 200, 40}, Colour{220, 80, 220}};
    for (int l = 0; l < look.lines; ++l) {
        const double y0 = ry + 16 + (l == 0 ? 32 : l == 1 ? 0 : l == 2 ? 64 : l == 3 ? 0 : 64);
        const double y1 = l < 3 ? y0 : ry + 16 + (l == 3 ? 64 : 0);
        // Starting 4 outside the window carries the line across the 3-wide gold frame, so its end
        // shows on the cabinet; the right end does the same.
        cairo_move_to(cr, rx - 4, y0);
        if (l < 3)
            cairo_line_to(cr, rx + rw + 4, y1);
        else {
            cairo_line_to(cr, rx + rw / 2, ry + 16 + 32 + (l == 3 ? 0 : 0));
            cairo_line_to(cr, rx + rw + 4, y1);
        }
        // Slightly transparent, so that the symbols under a line can still be read.
        c.SetColour(lineColours[l].WithAlpha(210));
        c.Stroke(2);
    }
    // Buttons on the deck and the arm.
    for (int b = 0; b < 3; ++b) {
        // The deck inside margins of 24 is split into three equal steps, and each button gives up
        // 8 of its step as a gap. For a 170-wide cabinet the step is about 40.7 and the button
        // about 32.7.
        c.RoundedRect(mx + 24 + b * (mw - 48) / 3.0, my + mh - 18, (mw - 48) / 3.0 - 8, 10, 3);
        c.SetColour(b == 2 ? Colour{230, 40, 40} : Colour{250, 200, 60});
        c.Fill();
    }
    // An open path, out from the cabinet's side and then up, that is only stroked. The knob is
    // filled afterwards so that it covers the arm's upper end.
    cairo_move_to(cr, mx + mw + 4, my + 110);
    cairo_line_to(cr, mx + mw + 14, my + 110);
    cairo_line_to(cr, mx + mw + 14, my + 50);
    c.SetColour(kGreyLight);
    c.Stroke(4);
    cairo_arc(cr, mx + mw + 14, my + 46, 7, 0, 2 * M_PI);
    c.SetColour(Colour{220, 30, 40});
    c.Fill();
}

// Shorthand for a three-reel look. It leaves the tints empty, so the topper's emblem and every
// reel symbol share one colour.
SlotLook Classic(Colour top, Colour bottom, Colour cabinet, Symbol emblem, Colour tint, std::vector<Symbol> symbols,
                 int lines = 1, bool progressive = false) {
    // The values are matched to SlotLook's fields by position, so a change in the order of the
    // fields has to be repeated here and in the looks written out below.
    return SlotLook{top, bottom, cabinet, emblem, tint, 3, lines, progressive, std::move(symbols), {}};
}

// ---- video poker and video blackjack ---------------------------------------------------------

struct ScreenLook {
    // The frame colour also supplies the room: a much darker form of it for the wall and a lighter
    // one for the light.
    Colour frame, screen;
    // For blackjack the first two are the player's cards and the next two the dealer's. Rank 0
    // gives a card lying face down.
    std::vector<std::pair<int, int>> cards;  // rank, suit
    // Matched to the cards by position. It may be empty or short for a single hand and is not read
    // for blackjack, but the layout with several hands reads five entries without checking.
    std::vector<bool> held;
    // Also picks the layout: 0 is blackjack, 1 a single large hand, and a higher number draws that
    // many hands less one as small rows above the main hand.
    int hands;  // 1, or several small hands stacked above
    // Only the pointer is kept, so the text must outlive the look; the callers here pass string
    // literals.
    const char* banner;
    Symbol emblem;
    Colour emblemTint;
};

// Paints room, cabinet, screen and banner, then one of three card layouts chosen by look.hands,
// and last the meters and buttons that all layouts share. The card layouts are placed from sy and
// must stay above the meters, which begin 16 above the bottom of the screen.
void VideoMachine(Canvas& c, FontLibrary& fonts, const ScreenLook& look) {
    cairo_t* cr = c.cr();
    MachineRoom(c, look.frame.Lighter(-0.6), Colour{8, 6, 16}, look.frame.Lighter(0.3));
    const double mx = 16, my = 6, mw = kW - 32, mh = kH - 10;
    c.RoundedRect(mx, my, mw, mh, 12);
    c.SetHorizontalGradient(mx, mx + mw, {look.frame.Lighter(-0.4), look.frame.Lighter(0.15), look.frame.Lighter(-0.4)});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(2);
    // The strip of 26 above the screen holds the banner and the two emblems, and the space below
    // it holds the buttons. The screen runs from (26, 32) to (264, 176).
    const double sx = mx + 10, sy = my + 26, sw = mw - 20, sh = mh - 46;
    c.RoundedRect(sx, sy, sw, sh, 6);
    c.SetVerticalGradient(sy, sy + sh, {look.screen.Lighter(0.15), look.screen.Lighter(-0.35)});
    c.Fill();
    FontFace& bold = fonts.Face(kSansBold);
    // The size stays set on the face, so the banner is drawn at 13 before the layouts below change
    // it to 10.
    bold.SetPixelSize(13);
    DrawSymbol(c, fonts, look.emblem, mx + 22, my + 14, 18, look.emblemTint);
    DrawSymbol(c, fonts, look.emblem, mx + mw - 22, my + 14, 18, look.emblemTint);
    TextCentred(c, bold, look.banner, kW / 2, my + 5, kGoldLight, kBlack.WithAlpha(180));
    const int n = static_cast<int>(look.cards.size());
    if (look.hands == 0) {
        // Blackjack: the dealer's two cards above, the player's below.
        for (int k = 0; k < 2 && k + 2 < n + 2; ++k) {
            // The dealer's cards are entries 2 and 3. The index is held to the last card, so a
            // list of three would show its last card in both places instead of reading past the
            // end.
            const auto& dealer = look.cards[static_cast<size_t>(std::min(n - 1, k + 2))];
            // A card 34 wide is 47.6 high, so the dealer's row spans y = 40 to 87.6 and clears the
            // player's row, which starts at 94.
            Card(c, fonts, kW / 2 - 40 + k * 44, sy + 8, 34, dealer.first, dealer.second);
            const auto& player = look.cards[static_cast<size_t>(k)];
            Card(c, fonts, kW / 2 - 40 + k * 44, sy + 62, 34, player.first, player.second);
        }
        bold.SetPixelSize(10);
        TextAt(c, bold, "DEALER", sx + 10, sy + 12, kGoldLight, kBlack.WithAlpha(160));
        TextAt(c, bold, "PLAYER", sx + 10, sy + 66, kGoldLight, kBlack.WithAlpha(160));
        // Fixed text, not a count of the cards. The first two cards in a blackjack look therefore
        // have to make 21, as an ace with a king, queen or jack does.
        TextAt(c, bold, "21", kW / 2 + 56, sy + 84, Colour{255, 240, 120}, kBlack.WithAlpha(180));
    } else if (look.hands > 1) {
        // Small hands above, the main hand at the bottom.
        for (int h = 0; h < look.hands - 1; ++h)
            for (int k = 0; k < 5; ++k) {
                // Both lists are read at five positions in the small rows, whatever n is, so a
                // look with several hands must supply at least five cards and five held flags.
                const auto& card = look.cards[static_cast<size_t>(k)];
                const bool held = look.held[static_cast<size_t>(k)];
                // Held cards appear face up in every small hand and the others show their backs.
                // Rows are 21 apart but the cards are 30.8 high, so each row covers the foot of
                // the one above. With four hands the three rows start at y = 36, 57 and 78 and end
                // at 108.8, just above the main hand at 110.
                Card(c, fonts, kW / 2 - 76 + k * 31, sy + 4 + h * 21, 22, held ? card.first : 0, card.second);
            }
        for (int k = 0; k < n; ++k) {
            const auto& card = look.cards[static_cast<size_t>(k)];
            // The main hand shows all its faces, held or not. Its cards end at 110 + 44.8 = 154.8,
            // clear of the meters at 160.
            Card(c, fonts, kW / 2 - 88 + k * 36, sy + sh - 66, 32, card.first, card.second);
        }
    } else {
        const double cardW = 40, gap = 46;
        // The row is n steps wide less the one gap after the last card. Five cards take 5 * 46 - 6
        // = 224, so they start at x = 33 and end at 257, inside the screen.
        const double startX = kW / 2 - (n * gap - (gap - cardW)) / 2;
        const double cy = sy + 30;
        for (int k = 0; k < n; ++k) {
            const auto& card = look.cards[static_cast<size_t>(k)];
            Card(c, fonts, startX + k * gap, cy, cardW, card.first, card.second);
            // The size test comes first so that an empty or short list simply means not held.
            if (k < static_cast<int>(look.held.size()) && look.held[static_cast<size_t>(k)]) {
                bold.SetPixelSize(10);
                // The word stands 14 above the card's top edge, in the space that cy leaves below
                // the top of the screen.
                TextCentred(c, bold, "HELD", startX + k * gap + cardW / 2, cy - 14, Colour{255, 240, 120},
                            kBlack.WithAlpha(180));
            }
        }
    }
    // Credit meters along the bottom.
    FontFace& mono = fonts.Face(kSansMonoBold);
    mono.SetPixelSize(11);
    TextAt(c, mono, "CREDITS 250", sx + 8, sy + sh - 16, Colour{255, 90, 70}, kMachineNone);
    TextAt(c, mono, "BET 5", sx + sw - 52, sy + sh - 16, Colour{255, 90, 70}, kMachineNone);
    for (int b = 0; b < 5; ++b) {
        // Five equal steps of 43.6 between margins of 20, each button 8 narrower than its step.
        // The last one is green.
        c.RoundedRect(mx + 20 + b * (mw - 40) / 5.0, my + mh - 15, (mw - 40) / 5.0 - 8, 9, 3);
        c.SetColour(b == 4 ? Colour{80, 220, 90} : Colour{250, 210, 70});
        c.Fill();
    }
}

// Builds a ScreenLook for the video machines, blackjack included: passing 0 for hands selects that
// layout. The parameters come in a different order from the fields, so the banner moves behind the
// hand count in the initialiser.
ScreenLook Poker(Colour frame, Colour screen, const char* banner, std::vector<std::pair<int, int>> cards,
                 std::vector<bool> held, Symbol emblem, Colour tint, int hands = 1) {
    return ScreenLook{frame, screen, std::move(cards), std::move(held), hands, banner, emblem, tint};
}

// ---- poker variants -------------------------------------------------------------------------

void PokerTable(Canvas& c) {
    // Like the room of the machines, this fills everything and has to come first in a picture.
    c.SetVerticalGradient(0, kH, {Colour{26, 12, 30}, Colour{8, 4, 12}});
    cairo_paint(c.cr());
    // Drawn before the felt, so the light belongs to the room behind the table and not to its
    // surface.
    Glow(c, kW / 2, 30, 200, Colour{255, 210, 150}, 0.3);
    // The oval is larger than the picture, from x = -30 to 320 and down to y = 252, so only its
    // upper part is seen and the table seems to run on towards the viewer.
    Felt(c, -30, 12, kW + 60, kH + 40, Colour{24, 120, 70});
}

// Three stacks drawn from the farthest to the nearest. The last has the lowest base and stands
// between the other two, so it must come last to overlap them.
void Pot(Canvas& c, double x, double y) {
    ChipStack(c, x, y, 11, 4, Colour{196, 30, 52});
    ChipStack(c, x + 20, y + 4, 11, 6, Colour{30, 90, 190});
    ChipStack(c, x + 10, y + 12, 11, 3, Colour{20, 20, 24});
}

void Label(Canvas& c, FontLibrary& fonts, const char* text, double cx, double y, const Colour& colour) {
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(11);
    // The width is estimated at 8 per byte plus 12 of padding, not measured, so it suits short
    // plain ASCII text. "HI" gives 28, and the 17 characters of the lowball label give 148.
    const double w = std::string(text).size() * 8 + 12;
    c.RoundedRect(cx - w / 2, y, w, 16, 8);
    c.SetColour(colour);
    c.Fill();
    TextCentred(c, bold, text, cx, y + 1, kWhite, kBlack.WithAlpha(120));
}

void Board(Canvas& c, FontLibrary& fonts, double y, const std::vector<std::pair<int, int>>& cards) {
    const double w = 34, gap = 39;
    // Centres the row by leaving out the gap after the last card: five cards take 5 * 39 - 5 = 190
    // and start at x = 50.
    const double x0 = kW / 2 - (cards.size() * gap - (gap - w)) / 2;
    for (size_t k = 0; k < cards.size(); ++k) Card(c, fonts, x0 + k * gap, y, w, cards[k].first, cards[k].second);
}

// Fans the cards about cx. Each is placed and turned by its distance from the middle of the hand,
// and later cards overlap earlier ones because they are only 0.55 of a width apart.
void Hand(Canvas& c, FontLibrary& fonts, double cx, double y, double w, const std::vector<std::pair<int, int>>& cards,
          double spread) {
    // A double, so that an even number of cards gets half steps and the subtraction below can go
    // negative. Four cards lie at -1.5, -0.5, 0.5 and 1.5.
    const double n = static_cast<double>(cards.size());
    for (size_t k = 0; k < cards.size(); ++k) {
        // With a spread of 0.14, the outer cards of a four-card hand turn by -0.21 and 0.21, and
        // the 30 below then lowers them by 6.3, which gives the fan its arch.
        const double a = (k - (n - 1) / 2) * spread;
        Card(c, fonts, cx - w / 2 + (k - (n - 1) / 2) * w * 0.55, y + std::abs(a) * 30, w, cards[k].first,
             cards[k].second, a);
    }
}

// One board and one pot serve all the games with shared cards; only the number of hole cards and
// the two split-pot labels differ.
void HoldemLike(Canvas& c, FontLibrary& fonts, int holeCards, bool split) {
    PokerTable(c);
    Board(c, fonts, 40, {{1, 0}, {13, 1}, {10, 0}, {7, 2}, {2, 3}});
    std::vector<std::pair<int, int>> hole = {{1, 1}, {12, 0}, {11, 2}, {10, 3}};
    // Cuts the list to the first cards wanted, so two leaves the ace of hearts and the queen of
    // spades. The count must not be negative; beyond four, resize would add {0, 0} pairs, which
    // draw as card backs.
    hole.resize(static_cast<size_t>(holeCards));
    Hand(c, fonts, 150, 112, 34, hole, 0.14);
    Pot(c, 48, 150);
    if (split) {
        Label(c, fonts, "HI", 232, 118, Colour{190, 40, 50});
        Label(c, fonts, "LO", 232, 142, Colour{30, 90, 190});
    }
}

void StudLike(Canvas& c, FontLibrary& fonts, bool split) {
    PokerTable(c);
    // The entries for cards 0 and 6 are never shown, since those two are drawn as backs.
    const int ranks[7] = {9, 9, 4, 13, 9, 2, 6};
    const int suits[7] = {0, 1, 3, 2, 2, 0, 1};
    for (int k = 0; k < 7; ++k) {
        // The first two cards and the last count as dealt face down and sit 10 lower than the four
        // between them.
        const bool down = k < 2 || k == 6;
        // Card 1 keeps the lower place but shows its face, as the player would see it, so its nine
        // of hearts pairs with the nine of diamonds at card 4. The row runs from x = 22 to 272.
        Card(c, fonts, 22 + k * 36, down ? 58 : 48, 34, down && k != 1 ? 0 : ranks[k], suits[k]);
    }
    Pot(c, 120, 170);
    if (split) {
        Label(c, fonts, "HI", 70, 148, Colour{190, 40, 50});
        Label(c, fonts, "LO", 220, 148, Colour{30, 90, 190});
    }
}

void DrawLike(Canvas& c, FontLibrary& fonts, bool lowball) {
    PokerTable(c);
    if (lowball) {
        // Rank 1 is the ace, so the cards read in the same order as the label below them; change
        // the two together.
        Hand(c, fonts, 145, 52, 42, {{5, 1}, {4, 3}, {3, 2}, {2, 0}, {1, 1}}, 0.16);
        Label(c, fonts, "5 - 4 - 3 - 2 - A", 145, 150, Colour{30, 90, 190});
    } else {
        // Three queens and two eights. The hand is centred at 130 instead of 145 to leave room for
        // the two cards at the upper right.
        Hand(c, fonts, 130, 58, 42, {{12, 0}, {12, 1}, {12, 2}, {8, 3}, {8, 1}}, 0.16);
        // Two cards going back for new ones.
        Card(c, fonts, 226, 30, 30, 0, 0, 0.4);
        Card(c, fonts, 246, 44, 30, 0, 0, 0.7);
        Pot(c, 40, 178);
    }
}

std::vector<Symbol> Fruit() {
    // Nine symbols fill three reels exactly. The sevens are entries 1, 4 and 7, the middle cell of
    // each reel, so they line up on the single payline.
    return {Symbol::Cherry, Symbol::Seven, Symbol::Bell, Symbol::Bar, Symbol::Seven, Symbol::Lemon,
            Symbol::Plum, Symbol::Seven, Symbol::Cherry};
}

}  // namespace

// Pairs each picture number with the function that paints it. The unary plus turns a lambda
// without captures into a plain function pointer, so a painter can use only its arguments, what it
// builds itself and static data. Nothing is painted here; the looks written inside a lambda are
// built each time it runs.
std::vector<NumberedPainter> MachinePicturePainters() {
    std::vector<NumberedPainter> out;
    // Video slots of five reels: blue plate (also the group), blossom,
    // couch potato, jewelry, ninjas.
    out.push_back({3200700, +[](Canvas& c, FontLibrary& f) {
        // Fifteen symbols fill five reels of three exactly, so nothing repeats by wrapping. With
        // no tints listed, all of them take the emblem's blue.
        SlotLook look{Colour{20, 40, 90}, Colour{6, 10, 30}, Colour{40, 90, 170}, Symbol::Plate, Colour{40, 90, 200},
                      5, 5, false,
                      {Symbol::Plate, Symbol::Pizza, Symbol::Cherry, Symbol::Seven, Symbol::Plate, Symbol::Bell,
                       Symbol::Lemon, Symbol::Plate, Symbol::Pizza, Symbol::Cherry, Symbol::Seven, Symbol::Plate,
                       Symbol::Bell, Symbol::Plate, Symbol::Lemon},
                      {}};
        SlotMachine(c, f, look);
    }});
    out.push_back({3200701, +[](Canvas& c, FontLibrary& f) {
        // Symbols and tints both have five entries, so they wrap together and each entry keeps its
        // colour through its three appearances.
        SlotLook look{Colour{80, 20, 60}, Colour{20, 6, 20}, Colour{200, 90, 140}, Symbol::Blossom, Colour{255, 170, 200},
                      5, 5, false,
                      {Symbol::Blossom, Symbol::Moon, Symbol::Gem, Symbol::Blossom, Symbol::Star}, {Colour{255, 160, 200},
                      Colour{250, 220, 120}, Colour{200, 60, 160}, Colour{255, 190, 220}, Colour{250, 220, 80}}};
        SlotMachine(c, f, look);
    }});
    out.push_back({3200702, +[](Canvas& c, FontLibrary& f) {
        // The single tint colours every reel cell red, while the emblem on the topper keeps its
        // own blue.
        SlotLook look{Colour{60, 40, 20}, Colour{20, 12, 6}, Colour{150, 100, 50}, Symbol::Tv, Colour{100, 160, 230},
                      5, 5, false, {Symbol::Tv, Symbol::Potato, Symbol::Pizza, Symbol::Potato, Symbol::Tv,
                                    Symbol::Cherry, Symbol::Seven},
                      {Colour{200, 40, 40}}};
        SlotMachine(c, f, look);
    }});
    out.push_back({3200703, +[](Canvas& c, FontLibrary& f) {
        // The list names the gem twice, and since tints go by position one is red and the other
        // violet.
        SlotLook look{Colour{40, 10, 60}, Colour{10, 4, 20}, Colour{120, 60, 160}, Symbol::Ring, Colour{120, 220, 255},
                      5, 5, false, {Symbol::Ring, Symbol::Gem, Symbol::Diamond, Symbol::Gem, Symbol::Ring},
                      {Colour{120, 220, 255}, Colour{220, 30, 60}, Colour{40, 200, 120}, Colour{150, 60, 220},
                       Colour{250, 210, 60}}};
        SlotMachine(c, f, look);
    }});
    out.push_back({3200704, +[](Canvas& c, FontLibrary& f) {
        SlotLook look{Colour{50, 10, 10}, Colour{10, 4, 4}, Colour{40, 40, 48}, Symbol::Shuriken, Colour{200, 200, 210},
                      5, 5, false, {Symbol::Shuriken, Symbol::Moon, Symbol::Blossom, Symbol::Shuriken, Symbol::Flame},
                      {Colour{230, 60, 60}}};
        SlotMachine(c, f, look);
    }});
    // Single-line reel slots (cold cash also stands for the group).
    out.push_back({3200705, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{30, 70, 110}, Colour{6, 14, 30}, Colour{90, 160, 210}, Symbol::Ice,
                                  kWhite, {Symbol::Ice, Symbol::Dollar, Symbol::Bar, Symbol::Dollar, Symbol::Ice,
                                           Symbol::Seven, Symbol::Bar, Symbol::Ice, Symbol::Dollar}));
    }});
    out.push_back({3200706, +[](Canvas& c, FontLibrary& f) {
        // Four symbols over nine cells start each reel one entry earlier than the last. Entry 0
        // therefore falls on the diagonal from top left to bottom right, and the gems, entries 1
        // and 3, fill the four cells beside the centre.
        SlotMachine(c, f, Classic(Colour{20, 80, 50}, Colour{4, 20, 12}, Colour{30, 130, 80}, Symbol::Palm,
                                  Colour{40, 200, 110}, {Symbol::Palm, Symbol::Gem, Symbol::Seven, Symbol::Gem}));
    }});
    out.push_back({3200707, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{120, 40, 90}, Colour{30, 6, 24}, Colour{240, 110, 40}, Symbol::Pinata,
                                  Colour{250, 120, 180}, {Symbol::Pinata, Symbol::Candy, Symbol::Seven, Symbol::Lollipop}));
    }});
    out.push_back({3200708, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{30, 90, 70}, Colour{6, 24, 20}, Colour{60, 170, 120}, Symbol::Cocktail,
                                  Colour{200, 40, 40}, {Symbol::Cocktail, Symbol::Lemon, Symbol::Seven, Symbol::Cactus}));
    }});
    out.push_back({3200709, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{90, 16, 30}, Colour{24, 4, 10}, Colour{170, 30, 50}, Symbol::Gem,
                                  Colour{230, 30, 60}, {Symbol::Gem, Symbol::Wave, Symbol::Seven, Symbol::Bar}));
    }});
    out.push_back({3200710, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{16, 40, 110}, Colour{4, 8, 30}, Colour{30, 80, 180}, Symbol::Gem,
                                  Colour{60, 120, 255}, {Symbol::Gem, Symbol::Wave, Symbol::Seven, Symbol::Bar}));
    }});
    out.push_back({3200711, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{16, 16, 60}, Colour{2, 2, 14}, Colour{60, 50, 140}, Symbol::Star,
                                  Colour{255, 220, 80}, {Symbol::Star, Symbol::Moon, Symbol::Seven, Symbol::Star}));
    }});
    out.push_back({3200712, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{120, 70, 30}, Colour{40, 20, 8}, Colour{150, 90, 40}, Symbol::Badge,
                                  kGold, {Symbol::Badge, Symbol::Cactus, Symbol::Hat, Symbol::Bar}));
    }});
    out.push_back({3200713, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{120, 30, 80}, Colour{30, 6, 20}, Colour{220, 120, 170}, Symbol::Lollipop,
                                  Colour{250, 90, 150}, {Symbol::Lollipop, Symbol::Candy, Symbol::Dollar, Symbol::Seven}));
    }});
    out.push_back({3200714, +[](Canvas& c, FontLibrary& f) {
        // The emblem need not come first in the list; here it is the last entry and appears at the
        // top of reel 1 and in the middle of reel 2.
        SlotMachine(c, f, Classic(Colour{110, 20, 20}, Colour{30, 4, 4}, Colour{200, 50, 40}, Symbol::Wheel,
                                  Colour{220, 40, 40}, {Symbol::Seven, Symbol::Bar, Symbol::Cherry, Symbol::Wheel}));
    }});
    // Multi-line reel slots (the first also stands for the group).
    const struct { int number; Symbol emblem; Colour tint, top, cabinet; std::vector<Symbol> reels; int lines; bool prog; }
        // Three symbols repeat exactly once per reel, so all the reels match and each row shows
        // one symbol across: the first palm machine has palms on top, gems in the middle and
        // sevens below. The six symbols of the cherry machine make reel 2 repeat reel 0.
        kThemes[] = {
            {3200715, Symbol::Palm, Colour{40, 200, 110}, Colour{20, 80, 50}, Colour{30, 130, 80},
             {Symbol::Palm, Symbol::Gem, Symbol::Seven}, 3, false},
            {3200716, Symbol::Palm, Colour{40, 200, 110}, Colour{20, 80, 50}, Colour{30, 130, 80},
             {Symbol::Gem, Symbol::Palm, Symbol::Bar}, 5, false},
            {3200717, Symbol::Gem, Colour{230, 30, 60}, Colour{90, 16, 30}, Colour{170, 30, 50},
             {Symbol::Gem, Symbol::Wave, Symbol::Seven}, 3, false},
            {3200718, Symbol::Gem, Colour{230, 30, 60}, Colour{90, 16, 30}, Colour{170, 30, 50},
             {Symbol::Wave, Symbol::Gem, Symbol::Bar}, 5, false},
            {3200719, Symbol::Cocktail, Colour{200, 40, 40}, Colour{30, 90, 70}, Colour{60, 170, 120},
             {Symbol::Cocktail, Symbol::Lemon, Symbol::Seven}, 3, false},
            {3200720, Symbol::Cocktail, Colour{200, 40, 40}, Colour{30, 90, 70}, Colour{60, 170, 120},
             {Symbol::Lemon, Symbol::Cocktail, Symbol::Cactus}, 5, false},
            // Progressive reel slots (the first also stands for the group).
            {3200721, Symbol::Palm, Colour{40, 200, 110}, Colour{20, 80, 50}, Colour{30, 130, 80},
             {Symbol::Palm, Symbol::Gem, Symbol::Seven}, 1, true},
            {3200722, Symbol::Gem, Colour{230, 30, 60}, Colour{90, 16, 30}, Colour{170, 30, 50},
             {Symbol::Gem, Symbol::Wave, Symbol::Seven}, 1, true},
            {3200723, Symbol::Cherry, Colour{220, 40, 40}, Colour{100, 20, 20}, Colour{190, 140, 40},
             {Symbol::Cherry, Symbol::Seven, Symbol::Bell, Symbol::Plum, Symbol::Lemon, Symbol::Bar}, 1, true},
            {3200724, Symbol::Cocktail, Colour{200, 40, 40}, Colour{30, 90, 70}, Colour{60, 170, 120},
             {Symbol::Cocktail, Symbol::Lemon, Symbol::Seven}, 1, true},
        };
    // Each theme needs its own painter; a small table of them keeps the
    // data above in one place.
    static std::vector<SlotLook> themeLooks;
    // The list outlives the call, since the painters read it later. Clearing it first keeps
    // entries 0 to 9 in place if this function is called again; no painter may be running at that
    // moment.
    themeLooks.clear();
    // Filled in table order, so painter i, look i and number i belong to the same row.
    for (const auto& t : kThemes)
        themeLooks.push_back(Classic(t.top, t.top.Lighter(-0.75), t.cabinet, t.emblem, t.tint, t.reels, t.lines, t.prog));
    // A lambda without captures cannot carry an index, so each one has its own written in.
    static const PicturePainter kThemePainters[10] = {
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[0]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[1]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[2]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[3]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[4]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[5]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[6]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[7]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[8]); },
        +[](Canvas& c, FontLibrary& f) { SlotMachine(c, f, themeLooks[9]); },
    };
    // The number of rows, painters and passes must stay equal, so adding a theme means changing
    // all three.
    for (size_t i = 0; i < 10; ++i) out.push_back({kThemes[i].number, kThemePainters[i]});
    // Bonus reel slots (alien invasion also stands for the group).
    out.push_back({3200725, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{10, 40, 30}, Colour{2, 8, 6}, Colour{60, 80, 90}, Symbol::Alien,
                                  Colour{120, 220, 90}, {Symbol::Alien, Symbol::Star, Symbol::Moon, Symbol::Alien}));
    }});
    out.push_back({3200726, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{40, 90, 30}, Colour{10, 24, 6}, Colour{90, 150, 50}, Symbol::Bug,
                                  Colour{220, 30, 30}, {Symbol::Bug, Symbol::Blossom, Symbol::Seven, Symbol::Bug}));
    }});
    out.push_back({3200727, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{20, 90, 40}, Colour{4, 24, 10}, Colour{100, 60, 30}, Symbol::Football,
                                  kGold, {Symbol::Football, Symbol::Star, Symbol::Dollar, Symbol::Bar}));
    }});
    out.push_back({3200728, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{60, 120, 200}, Colour{20, 40, 90}, Colour{200, 80, 40}, Symbol::Plane,
                                  Colour{230, 230, 240}, {Symbol::Plane, Symbol::Star, Symbol::Seven, Symbol::Plane}));
    }});
    out.push_back({3200729, +[](Canvas& c, FontLibrary& f) {
        // The bill is entries 0 and 2 of four, which puts it in the four corners and the centre of
        // the window.
        SlotMachine(c, f, Classic(Colour{30, 80, 40}, Colour{6, 20, 10}, Colour{60, 140, 70}, Symbol::Bill,
                                  kGold, {Symbol::Bill, Symbol::Dollar, Symbol::Bill, Symbol::Seven}));
    }});
    out.push_back({3200730, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{50, 20, 80}, Colour{10, 4, 20}, Colour{110, 60, 170}, Symbol::Monster,
                                  Colour{90, 200, 120}, {Symbol::Monster, Symbol::Moon, Symbol::Monster, Symbol::Star}));
    }});
    out.push_back({3200731, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{120, 30, 60}, Colour{30, 6, 16}, Colour{200, 80, 120}, Symbol::Shoe,
                                  Colour{220, 40, 80}, {Symbol::Shoe, Symbol::Heart, Symbol::Shoe, Symbol::Gem}));
    }});
    out.push_back({3200732, +[](Canvas& c, FontLibrary& f) {
        SlotMachine(c, f, Classic(Colour{140, 60, 120}, Colour{40, 10, 30}, Colour{240, 150, 200}, Symbol::Candy,
                                  Colour{80, 190, 240}, {Symbol::Candy, Symbol::Lollipop, Symbol::Candy, Symbol::Heart}));
    }});
    // The two stand-alone video slots: four reels on the road, three wishes.
    out.push_back({3200733, +[](Canvas& c, FontLibrary& f) {
        // Twelve cells take the six symbols twice, so reels 2 and 3 repeat reels 0 and 1. Three
        // tints over six symbols give the pizza two colours, as entries 0 and 4.
        SlotLook look{Colour{60, 90, 140}, Colour{30, 30, 36}, Colour{200, 140, 40}, Symbol::Pizza, kGold, 4, 3, false,
                      {Symbol::Pizza, Symbol::Crab, Symbol::Bug, Symbol::Hat, Symbol::Pizza, Symbol::Shoe},
                      {Colour{200, 60, 40}, Colour{220, 30, 30}, Colour{120, 80, 40}}};
        SlotMachine(c, f, look);
    }});
    out.push_back({3200734, +[](Canvas& c, FontLibrary& f) {
        // The lamp is entries 1 and 4, and cell 7 wraps to entry 1, so three lamps stand on the
        // single payline. Their tint index is 1 each time, which makes all three gold.
        SlotLook look{Colour{70, 20, 90}, Colour{14, 4, 24}, Colour{140, 60, 180}, Symbol::Lamp, kGold, 3, 1, false,
                      {Symbol::Gem, Symbol::Lamp, Symbol::Star, Symbol::Moon, Symbol::Lamp, Symbol::Gem},
                      {Colour{200, 60, 220}, kGold, Colour{255, 220, 100}}};
        SlotMachine(c, f, look);
    }});
    // Video blackjack: classic and super.
    out.push_back({3200735, +[](Canvas& c, FontLibrary& f) {
        // The player holds an ace and a king; the dealer shows a six beside a card lying face
        // down. The final 0 chooses the blackjack layout, which needs no held flags.
        VideoMachine(c, f, Poker(Colour{30, 60, 130}, Colour{20, 110, 70}, "CLASSIC  21", {{1, 0}, {13, 1}, {0, 0}, {6, 2}},
                                 {}, Symbol::Star, kGold, 0));
    }});
    out.push_back({3200736, +[](Canvas& c, FontLibrary& f) {
        VideoMachine(c, f, Poker(Colour{130, 30, 60}, Colour{20, 110, 70}, "SUPER  21", {{1, 1}, {12, 1}, {0, 0}, {9, 3}},
                                 {}, Symbol::Flame, kGold, 0));
    }});
    // Video poker: single-hand (A10 also stands for the group), nine machines.
    struct VpLook { int number; const char* banner; Colour frame; Symbol emblem; Colour tint;
                    // The held flags match the cards by position, and both arrays have a fixed
                    // length of five, which the painters below rely on when they copy them.
                    int cards[5][2]; bool held[5]; };
    // Static, so that the lambdas can name it without capturing it and it still exists when they
    // run after this function has returned.
    static const VpLook kVideoPoker[] = {
        {3200737, "TENS OR BETTER", Colour{30, 60, 150}, Symbol::Star, kGold,
         {{10, 0}, {10, 1}, {4, 2}, {13, 3}, {7, 1}}, {true, true, false, false, false}},
        {3200738, "JACKS OR BETTER", Colour{120, 30, 40}, Symbol::Heart, Colour{230, 40, 60},
         {{11, 0}, {11, 2}, {11, 3}, {3, 1}, {8, 0}}, {true, true, true, false, false}},
        {3200739, "JACKS OR BETTER", Colour{30, 120, 60}, Symbol::Dollar, kGold,
         {{1, 1}, {13, 1}, {12, 1}, {11, 1}, {10, 1}}, {true, true, true, true, true}},
        {3200740, "BONUS QUADS", Colour{150, 50, 30}, Symbol::Crab, Colour{230, 70, 45},
         {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {12, 0}}, {true, true, true, true, false}},
        {3200741, "TENS OR BETTER", Colour{20, 120, 150}, Symbol::Surfboard, Colour{250, 200, 60},
         {{10, 2}, {10, 3}, {1, 0}, {1, 2}, {6, 1}}, {true, true, true, true, false}},
        {3200742, "DEUCES WILD", Colour{130, 80, 30}, Symbol::Hat, Colour{150, 90, 40},
         {{2, 0}, {2, 1}, {9, 2}, {9, 3}, {4, 0}}, {true, true, true, true, false}},
        {3200743, "DEUCES WILD", Colour{40, 40, 50}, Symbol::Flame, kGold,
         {{2, 2}, {8, 3}, {8, 1}, {8, 0}, {13, 2}}, {true, true, true, true, false}},
        {3200744, "DEUCES WILD", Colour{90, 30, 130}, Symbol::Star, Colour{250, 120, 200},
         {{2, 3}, {2, 2}, {2, 1}, {7, 0}, {12, 3}}, {true, true, true, false, false}},
        {3200745, "DEUCES & JOKER WILD", Colour{150, 40, 130}, Symbol::PartyHat, Colour{250, 200, 60},
         {{14, 0}, {2, 0}, {1, 1}, {1, 3}, {5, 2}}, {true, true, true, true, false}},
    };
    // The macro writes one lambda for each row, with the index as a constant. Each copies its
    // row's arrays into the vectors that Poker takes.
    static const PicturePainter kVpPainters[9] = {
#define LOBBY_VP(i)                                                                                               \
    +[](Canvas& c, FontLibrary& f) {                                                                              \
        const VpLook& v = kVideoPoker[i];                                                                         \
        std::vector<std::pair<int, int>> cards;                                                                   \
        for (const auto& card : v.cards) cards.push_back({card[0], card[1]});                                     \
        VideoMachine(c, f, Poker(v.frame, Colour{16, 30, 110}, v.banner, cards,                                   \
                                 std::vector<bool>(v.held, v.held + 5), v.emblem, v.tint));                       \
    }
        LOBBY_VP(0), LOBBY_VP(1), LOBBY_VP(2), LOBBY_VP(3), LOBBY_VP(4), LOBBY_VP(5), LOBBY_VP(6), LOBBY_VP(7),
        LOBBY_VP(8),
#undef LOBBY_VP
    };
    // The nine rows, nine painters and this bound must be kept equal, in the same order.
    for (size_t i = 0; i < 9; ++i) out.push_back({kVideoPoker[i].number, kVpPainters[i]});
    // Multi-hand video poker (easy money also stands for the group).
    out.push_back({3200746, +[](Canvas& c, FontLibrary& f) {
        // Four hands: three small rows and the main one. The aces are held and repeat face up in
        // the small rows, where the nine and the four show as backs.
        VideoMachine(c, f, Poker(Colour{30, 120, 60}, Colour{16, 30, 110}, "MULTI-HAND", {{1, 1}, {1, 2}, {9, 0}, {1, 3}, {4, 1}},
                                 {true, true, false, true, false}, Symbol::Dollar, kGold, 4));
    }});
    out.push_back({3200747, +[](Canvas& c, FontLibrary& f) {
        // Rank 14 is the joker, held here along with the deuce and both sevens.
        VideoMachine(c, f, Poker(Colour{150, 40, 130}, Colour{16, 30, 110}, "MULTI-HAND WILD", {{14, 0}, {2, 3}, {7, 0}, {7, 1}, {12, 2}},
                                 {true, true, true, true, false}, Symbol::PartyHat, Colour{250, 200, 60}, 4));
    }});
    out.push_back({3200748, +[](Canvas& c, FontLibrary& f) {
        VideoMachine(c, f, Poker(Colour{90, 30, 130}, Colour{16, 30, 110}, "MULTI-HAND DEUCES", {{2, 0}, {2, 1}, {10, 2}, {5, 3}, {10, 0}},
                                 {true, true, true, false, true}, Symbol::Star, Colour{250, 120, 200}, 4));
    }});
    // Poker variants.
    out.push_back({3200760, +[](Canvas& c, FontLibrary& f) { HoldemLike(c, f, 2, false); }});
    out.push_back({3200761, +[](Canvas& c, FontLibrary& f) { HoldemLike(c, f, 4, false); }});
    out.push_back({3200762, +[](Canvas& c, FontLibrary& f) { HoldemLike(c, f, 4, true); }});
    out.push_back({3200763, +[](Canvas& c, FontLibrary& f) { StudLike(c, f, false); }});
    out.push_back({3200764, +[](Canvas& c, FontLibrary& f) { StudLike(c, f, true); }});
    out.push_back({3200765, +[](Canvas& c, FontLibrary& f) { DrawLike(c, f, false); }});
    out.push_back({3200766, +[](Canvas& c, FontLibrary& f) { DrawLike(c, f, true); }});
    // The main page's machine games and the poker room.
    out.push_back({3200605, +[](Canvas& c, FontLibrary& f) {
        PokerTable(c);
        Board(c, f, 36, {{1, 0}, {1, 1}, {13, 2}, {13, 0}, {5, 3}});
        // With the board's two aces and two kings, this ace and king make a full house, and no
        // card appears twice.
        Hand(c, f, 150, 110, 36, {{1, 2}, {13, 1}}, 0.16);
        Pot(c, 52, 160);
        Pot(c, 222, 166);
    }});
    out.push_back({3200607, +[](Canvas& c, FontLibrary& f) {
        // The symbols from Fruit put three sevens on the single payline, under a jackpot meter.
        SlotMachine(c, f, Classic(Colour{110, 20, 30}, Colour{24, 4, 8}, Colour{200, 150, 40}, Symbol::Seven,
                                  Colour{220, 30, 40}, Fruit(), 1, true));
    }});
    out.push_back({3200608, +[](Canvas& c, FontLibrary& f) {
        // Ace to ten of spades, all held, so the word appears over each card.
        VideoMachine(c, f, Poker(Colour{30, 60, 150}, Colour{16, 30, 110}, "VIDEO POKER",
                                 {{1, 0}, {13, 0}, {12, 0}, {11, 0}, {10, 0}}, {true, true, true, true, true},
                                 Symbol::Star, kGold));
    }});
    out.push_back({3200617, +[](Canvas& c, FontLibrary& f) {
        VideoMachine(c, f, Poker(Colour{30, 60, 130}, Colour{20, 110, 70}, "VIDEO BLACKJACK",
                                 {{1, 0}, {11, 1}, {0, 0}, {10, 2}}, {}, Symbol::Star, kGold, 0));
    }});
    // The numbers are not in ascending order, since the 32006xx pictures come after the 32007xx
    // ones; look an entry up by its number, not its place.
    return out;
}
