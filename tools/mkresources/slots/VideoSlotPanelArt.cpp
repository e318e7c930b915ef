// The multi-line video slots' shared panel: the seven machine buttons, the
// info pages' close, previous and next buttons, the red LED digits, the
// fifteen numbered payline loops, and every machine's info pages, drawn
// from the machine's own pay table, paylines and bonus prizes.

#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/slots/VideoSlotArt.h"
#include "games/videoslots/MLVSlotTables.h"
#include "games/videoslots/display/MLVSlotBonusRulesText.h"
#include "games/videoslots/display/MLVSlotInfoPages.h"
#include "games/videoslots/display/MLVSlotLayouts.h"

namespace {

using namespace vslotart;
using namespace theme;

const char* kBoldFace = "DejaVuSans-Bold.ttf";
const char* kMonoFace = "DejaVuSansMono-Bold.ttf";

// An id below 1000 is an offset that AddVideoSlotPanelViews adds to kMLVButtonViewBase; a larger
// id is already the full view number. The box is in 640 x 480 screen coordinates, so moving a
// button here moves its picture on the screen.
struct ButtonArt {
    int id;
    const char* label;
    Box box;
    Colour colour;
};
const ButtonArt kButtons[] = {
    {kMLVCashOutButton, "CASH OUT", {12, 390, 80, 56}, {40, 150, 70}},
    {kMLVBuyCreditsButton, "ADD CREDITS", {98, 390, 84, 56}, {40, 100, 200}},
    {kMLVInfoButton, "INFO", {188, 390, 62, 56}, {90, 100, 130}},
    {kMLVLineButton, "LINES", {262, 390, 82, 56}, {220, 120, 30}},
    {kMLVCreditButton, "BET/LINE", {350, 390, 82, 56}, {220, 120, 30}},
    {kMLVBetMaxButton, "BET MAX", {438, 390, 90, 56}, {200, 40, 50}},
    {kMLVSpinButton, "SPIN", {534, 387, 96, 62}, {230, 170, 30}},
    {kMLVInfoPreviousButton, "< BACK", {170, 282, 90, 30}, {60, 80, 140}},
    {kMLVInfoCloseButton, "CLOSE", {275, 282, 90, 30}, {170, 40, 50}},
    {kMLVInfoNextButton, "NEXT >", {380, 282, 90, 30}, {60, 80, 140}},
};

// Every cel is a whole 640 x 480 canvas with the face painted at b.box, so the button's place is
// held in the pixels. The cel index is the state number handed to ButtonFace, so the order of the
// cels must stay as it is.
std::vector<Image> ButtonCels(FontLibrary& fonts, const ButtonArt& b) {
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(640, 480);
        ButtonFace(c, fonts, b.box, b.label, b.colour, state);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- LED digits ----------------------------------------------------------------------------------------------

constexpr int kDigitW = 13, kDigitH = 22;

// y shifts the figure from its resting place at 0; a negative y pushes it up and the canvas edge
// cuts off what sticks out.
void Digit(Canvas& c, FontLibrary& fonts, int d, double y) {
    Text(c, fonts, kMonoFace, 19, std::to_string(d), kDigitW / 2.0, y, Colour{255, 60, 40});
}

// Cel 2d shows d, 2d + 1 the wheel half-way to d + 1, 20 is blank.
std::vector<Image> Digits(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 20; ++cel) {
        Canvas c(kDigitW, kDigitH);
        c.SetColour(Colour{14, 4, 4});
        cairo_rectangle(c.cr(), 0, 0, kDigitW, kDigitH);
        c.Fill();
        // Cel 20 skips both the figure and the glow, which leaves the bare dark ground as the
        // blank.
        if (cel < 20) {
            const int d = cel / 2;
            if (cel % 2 == 0) {
                Digit(c, fonts, d, 0);
            } else {
                // Both figures are half a cel off, one leaving at the top and the next entering
                // from below. Cel 7 has d = 3, so 3 sits at -11 and 4 at +11; cel 19 has d = 9 and
                // the modulo brings in 0.
                Digit(c, fonts, d, -kDigitH / 2.0);
                Digit(c, fonts, (d + 1) % 10, kDigitH / 2.0);
            }
            lobbypaint::Glow(c, kDigitW / 2.0, kDigitH / 2.0, 10, Colour{255, 40, 20}, 0.15);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- Paylines ---------------------------------------------------------------------------------------------------

const Colour kLineColours[15] = {{255, 220, 40}, {255, 70, 70},  {70, 200, 255}, {120, 255, 90}, {255, 120, 220},
                                 {255, 150, 40}, {170, 110, 255}, {40, 240, 200}, {255, 255, 255}, {240, 60, 160},
                                 {160, 220, 40}, {90, 140, 255}, {255, 190, 120}, {60, 255, 150}, {220, 160, 255}};

// All values are relative to the payline prop's origin. firstX is the centre of the first reel,
// while firstY is the centre of the top row, which the paylines call row -1. The tags give the
// left edge of a numbered disc 22 pixels wide, so its centre lies 11 further right.
struct LineGeometry {
    double firstX, stepX, firstY, stepY, leftTag, rightTag;
};

// Loop i is line i + 1 through the five cells' centres, numbered at both
// ends; drawn in the prop's own frame (its origin at the payline position).
std::vector<std::vector<Image>> PaylineLoops(FontLibrary& fonts, const LineGeometry& g, int originX, int originY) {
    // The lines come from g5x3Paylines, while the info page draws its little grids from
    // spec.paylines; the two tables must agree for a line to look the same in both places.
    std::vector<std::vector<Image>> loops;
    for (int line = 0; line < 15; ++line) {
        // The canvas covers the screen from the origin to the right and bottom edges, so an origin
        // of 29, 103 gives 611 x 377. Tags and cells must fit inside that.
        Canvas c(640 - originX, 480 - originY);
        cairo_t* cr = c.cr();
        // Payline entries run from -1 to 1, and the + 1 turns them into steps down from the top
        // row. With firstY 34 and stepY 68, the entries -1, 0 and 1 give 34, 102 and 170.
        const auto rowY = [&](int reel) { return g.firstY + (g5x3Paylines[line][reel] + 1) * g.stepY; };
        const Colour ink = kLineColours[line];
        // The path is built anew for each pass. The wide dark stroke goes first and the coloured
        // one over it, which leaves a dark edge of 1.75 pixels on both sides, so the line stands
        // out against any symbol.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, g.leftTag + 11, rowY(0));
            for (int r = 0; r < 5; ++r) cairo_line_to(cr, g.firstX + r * g.stepX, rowY(r));
            cairo_line_to(cr, g.rightTag + 11, rowY(4));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            c.SetColour(pass == 0 ? kBlack.WithAlpha(170) : ink);
            c.Stroke(pass == 0 ? 7 : 3.5);
        }
        // The discs are drawn after the line so that they cover its two ends. The loop variable is
        // a plain copy of one of the two fields, so the exact comparison of doubles is enough to
        // tell the left end from the right.
        for (double tagX : {g.leftTag, g.rightTag}) {
            const double ty = tagX == g.leftTag ? rowY(0) : rowY(4);
            EllipsePath(cr, tagX + 11, ty, 11, 11);
            c.SetColour(ink);
            cairo_fill_preserve(cr);
            c.SetColour(kBlack.WithAlpha(200));
            c.Stroke(1.5);
            Text(c, fonts, kBoldFace, 12, std::to_string(line + 1), tagX + 11, ty - 8, kBlack);
        }
        loops.push_back({c.ToImage()});
    }
    return loops;
}

// ---- Info pages ---------------------------------------------------------------------------------------------------

constexpr double kPageBottom = 318;

// The page ends at kPageBottom, and the info buttons, at y 282 to 312, lie on top of it. Text
// added by the page functions should therefore end above 282 wherever those buttons stand.
void PageBackground(Canvas& c, FontLibrary& fonts, const MachineLook& look, const char* heading) {
    c.RoundedRect(6, 4, 628, kPageBottom - 4, 14);
    c.SetVerticalGradient(4, kPageBottom, {look.dark.Lighter(0.15), Colour{10, 8, 14}, look.dark});
    c.Fill();
    c.RoundedRect(6, 4, 628, kPageBottom - 4, 14);
    c.SetColour(look.accent);
    c.Stroke(2);
    Title(c, fonts, look.title, 320, 10, 24, look.accent.Lighter(0.3), look.main.Lighter(0.4));
    Text(c, fonts, kBoldFace, 14, heading, 320, 40, kCream);
}

// The counts a row can be paid, highest first: "5 - 5000   4 - 500".
std::string Pays(const MLVSlotMachineSpec& spec, const MLVSlotPayoutEntry& row) {
    // The pay array is indexed by the count itself, so pay[5] is five of a kind. Counts the
    // machine does not pay for this symbol are left out, and a row without any gives an empty
    // string.
    std::string text;
    for (int count = 5; count >= 3; --count) {
        if (!MLVSlotRowPaysCount(spec, row.symbol, count)) continue;
        if (!text.empty()) text += "   ";
        text += std::to_string(count) + " - " + std::to_string(row.pay[count]);
    }
    return text;
}

// WILD WILD WILD and a symbol, then that symbol four times with its pay:
// leading wilds count for the symbol after them.
void WildRunExample(Canvas& c, FontLibrary& fonts, const MachineLook& look, const MLVSlotMachineSpec& spec, double y) {
    // The example uses the first row that is neither wild nor bonus. A negative symbol ends the
    // table, and if no row qualifies nothing is drawn.
    const MLVSlotPayoutEntry* shown = nullptr;
    for (const MLVSlotPayoutEntry* row = spec.payTable; row->symbol >= 0 && !shown; ++row)
        if (row->symbol != spec.wildSymbol && row->symbol != spec.bonusSymbol) shown = row;
    if (!shown) return;
    constexpr double kW = 34, kH = 26;
    const std::string paysAs = "pays as", amount = "= " + std::to_string(shown->pay[4]);
    FontFace& f = fonts.Face(kBoldFace);
    // The widths are measured at the same face and size as the two TextLeft calls below use; a
    // change to one without the other would put the row off centre.
    f.SetPixelSize(13);
    const double paysW = RenderLine(f, lobbypaint::Wide(paysAs)).width;
    const double amountW = RenderLine(f, lobbypaint::Wide(amount)).width;
    const double gap = 8;
    // The row is eight icons, two texts and three gaps wide: 8 * 34 + 3 * 8 = 296 plus the text
    // widths. Starting half of that left of 320 centres it on the page.
    double x = 320 - (8 * kW + paysW + amountW + 3 * gap) / 2;
    for (int i = 0; i < 4; ++i, x += kW) DrawIcon(c, fonts, look, i < 3 ? spec.wildSymbol : shown->symbol, x, y, kW, kH, 0);
    TextLeft(c, fonts, kBoldFace, 13, paysAs, x + gap, y + 7, kCream);
    x += paysW + 2 * gap;
    for (int i = 0; i < 4; ++i, x += kW) DrawIcon(c, fonts, look, shown->symbol, x, y, kW, kH, 0);
    TextLeft(c, fonts, kBoldFace, 13, amount, x + gap, y + 7, kGoldLight);
}

// The pay table; with a board, its rows close up and the bonus rules stand
// at its foot (a machine of two pages tells its bonus there).
void PayTablePage(Canvas& c, FontLibrary& fonts, const MachineLook& look, const MLVSlotMachineSpec& spec,
                  const OneOfNineBoardSpec* bonus) {
    PageBackground(c, fonts, look, "PAYS IN CREDITS PER CREDIT BET ON A LINE");
    // A non-null bonus switches the page to its compact sizes, which frees the foot for the rules.
    const double pitch = bonus ? 33 : 42, iconW = bonus ? 46 : 56, iconH = bonus ? 31 : 40;
    int n = 0;
    for (const MLVSlotPayoutEntry* row = spec.payTable; row->symbol >= 0; ++row, ++n) {
        // Rows fill left, right, then the next line down. In the compact form row 5 goes to the
        // right column at y = 56 + 2 * 33 = 122.
        const double x = n % 2 == 0 ? 30 : 330, y = (bonus ? 56 : 58) + (n / 2) * pitch;
        DrawIcon(c, fonts, look, row->symbol, x, y, iconW, iconH, 0);
        const bool wild = row->symbol == spec.wildSymbol;
        // The wild row carries a second caption 18 pixels lower, so its pays start higher to keep
        // both beside the icon.
        const double textY = y + (wild ? (bonus ? 0 : 3) : (bonus ? 8 : 12));
        TextLeft(c, fonts, kBoldFace, 14, Pays(spec, *row), x + iconW + 8, textY, n == 0 ? kGoldLight : kWhite);
        if (wild) TextLeft(c, fonts, kBoldFace, 11, "3 or 4 pay as the next symbol", x + iconW + 8, textY + 18, kCream);
    }
    // The + 1 rounds an odd row count up to a full line: seven rows take four lines and give 56 +
    // 4 * 33 = 188. Without a board the text stands at a fixed height instead.
    const double below = bonus ? 56 + ((n + 1) / 2) * pitch : 228;
    Text(c, fonts, kBoldFace, 12, "WILD stands in for every symbol but BONUS. Lines pay left to right.", 320, below,
         kCream);
    WildRunExample(c, fonts, look, spec, below + 15);
    if (!bonus) {
        Text(c, fonts, kBoldFace, 12, "BONUS on reels 1, 3 and 5 at once starts the pick-a-tile bonus.", 320, 271,
             kCream);
        return;
    }
    // The bonus in three lines: how it opens, what a pick turns up, the tiles that are no prize.
    const MLVBonusRulesText rules = MLVBonusRules(*bonus);
    // The wild example starts at below + 15 and its icons are 26 high, so the rules begin 3 pixels
    // under it.
    const double y = below + 44;
    Text(c, fonts, kBoldFace, 12, rules.opens + ": " + rules.picks + ".", 320, y, kGoldLight);
    Text(c, fonts, kBoldFace, 12, "A pick turns up " + MLVBonusPrizeLine(rules, ", ") + " credits, none twice;", 320,
         y + 14, kWhite);
    std::string specials;
    for (const std::string& s : rules.specials) specials += (specials.empty() ? "" : "  ") + s;
    Text(c, fonts, kBoldFace, 12, specials, 320, y + 28, kCream);
}

void PaylinesPage(Canvas& c, FontLibrary& fonts, const MachineLook& look, const MLVSlotMachineSpec& spec) {
    PageBackground(c, fonts, look, "THE 15 PAYLINES");
    const double cw = 16, ch = 11;
    // The cap of 15 guards kLineColours, which has just that many entries, should a machine have
    // more lines.
    for (int line = 0; line < spec.lines && line < 15; ++line) {
        // The grids stand five to a row. Index 7, labelled 8, falls in column 2 of row 1, at x0 =
        // 36 + 2 * 118 = 272 and y0 = 66 + 70 = 136.
        const double x0 = 36 + (line % 5) * 118, y0 = 66 + (line / 5) * 70;
        Text(c, fonts, kBoldFace, 11, std::to_string(line + 1), x0 + 2.5 * cw, y0 - 2, kLineColours[line]);
        for (int r = 0; r < 5; ++r)
            for (int row = -1; row <= 1; ++row) {
                // Row -1 is drawn at the top, the same sense of up and down as in PaylineLoops.
                const bool on = spec.paylines[line][r] == row;
                c.RoundedRect(x0 + r * cw, y0 + 14 + (row + 1) * ch, cw - 2, ch - 2, 2);
                c.SetColour(on ? kLineColours[line] : Colour{60, 60, 70});
                c.Fill();
            }
    }
    Text(c, fonts, kBoldFace, 12, "Each line bet is paid its best win. Wins on several lines add up.", 320, 266, kCream);
}

void BonusPage(Canvas& c, FontLibrary& fonts, const MachineLook& look, const OneOfNineBoardSpec& board) {
    PageBackground(c, fonts, look, "THE BONUS: PICK ONE OF NINE");
    const MLVBonusRulesText rules = MLVBonusRules(board);
    std::string picks = rules.picks;
    // The pay table page uses this text in the middle of a sentence, while here it starts a line,
    // so a copy gets the capital. The cast to unsigned char is needed because toupper is undefined
    // for negative char values.
    picks[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(picks[0])));
    Text(c, fonts, kBoldFace, 14, rules.opens + ".", 320, 72, kWhite);
    Text(c, fonts, kBoldFace, 14, picks + ": " + rules.turnsUp, 320, 96, kWhite);
    Text(c, fonts, kBoldFace, 20, MLVBonusPrizeLine(rules) + " credits", 320, 124, kGoldLight);
    double y = 162;
    for (const std::string& s : rules.specials) {
        Text(c, fonts, kBoldFace, 14, s, 320, y, kCream);
        // The closing line follows the last special however many there are; three of them put it
        // at 162 + 3 * 22 + 4 = 232.
        y += 22;
    }
    Text(c, fonts, kBoldFace, 14, rules.paid, 320, y + 4, kCream);
}

// Loop p of the sprite is page p of the machine, in the order of pages.pages. If the machine has
// no spec, the result is empty and no page is drawn.
std::vector<std::vector<Image>> InfoPages(FontLibrary& fonts, const MLVInfoPages& pages) {
    const MachineLook& look = LookFor(pages.machineId);
    const MLVSlotMachineSpec* spec = FindMLVSlotMachine(pages.machineId);
    std::vector<std::vector<Image>> loops;
    for (int p = 0; p < pages.pageCount && spec; ++p) {
        Canvas c(640, 480);
        switch (pages.pages[p]) {
        case MLVInfoPageKind::PayTable:
            PayTablePage(c, fonts, look, *spec, nullptr);
            break;
        case MLVInfoPageKind::PayTableAndBonus:
            PayTablePage(c, fonts, look, *spec, &OneOfNineBoardFor(pages.machineId));
            break;
        case MLVInfoPageKind::Paylines:
            PaylinesPage(c, fonts, look, *spec);
            break;
        case MLVInfoPageKind::BonusRules:
            BonusPage(c, fonts, look, OneOfNineBoardFor(pages.machineId));
            break;
        }
        // The push stands outside the switch, so each page yields one loop of a single cel and the
        // loop numbers stay in step with the pages.
        loops.push_back({c.ToImage()});
    }
    return loops;
}

}  // namespace

void AddVideoSlotPanelViews(Pack& pack, FontLibrary& fonts) {
    // Each button becomes a sprite with one loop, whose cels are its four states.
    for (const ButtonArt& b : kButtons)
        lobbypaint::AddLoopSprite(pack, b.id < 1000 ? kMLVButtonViewBase + b.id : b.id, {ButtonCels(fonts, b)}, true);
    AddKitSprite(pack, kMLVDigitsView, Digits(fonts));
    // Couch Potato's own lines; the other four share one set.
    lobbypaint::AddLoopSprite(pack, 3234591, PaylineLoops(fonts, {74, 92, 34, 68, 4, 492}, 29, 103), true);
    // On the screen this set puts the reel centres at x = 14 + 100 = 114 up to 522, and the rows
    // at y = 113, 193 and 273. The origin has to match the place where the prop is shown, or the
    // lines miss the cells.
    lobbypaint::AddLoopSprite(pack, 3234091, PaylineLoops(fonts, {100, 102, 40, 80, 0, 590}, 14, 73), true);
    for (const MLVInfoPages& pages : kMLVInfoPages) lobbypaint::AddLoopSprite(pack, pages.view, InfoPages(fonts, pages), true);
}
