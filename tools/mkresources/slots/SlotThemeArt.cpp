// The reel slot themes' own pictures: the marquee mask with the title, the
// reel bezel and the pay table printed from the machine's tables, the
// symbol sheet, the spinning blur and the light sheets that lie over the
// printed rows and columns.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "mkresources/slots/SlotArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "games/slots/SlotCombo.h"
#include "games/slots/SlotDisplayIndexes.h"
#include "games/slots/SlotPayTables.h"
#include "games/slots/SlotThemeCombos.h"
#include "games/slots/SlotThemeStrips.h"

namespace slotart {

using lobbypaint::Symbol;
using namespace theme;

namespace {

// Draws a picture set for each entry of kThemes: a mask with marquee, bezel and pay table, then
// symbols, blur and light sheets. The table printed by DrawPayTable and the boxes of the light
// cels both come from Geometry, so a light falls on the row it stands for. Rows decides which
// combination each printed row shows. DrawThemeSymbol serves the symbol sheets, the blur and the
// pay table alike. AddSlotThemeViews walks the entries and draws a shared view number once, from
// the first theme that names it.
#define COMBOS(t) t, static_cast<int>(sizeof t / sizeof t[0])
constexpr Colour kRuby{214, 30, 60}, kEmerald{30, 190, 110}, kSapphire{40, 110, 230}, kAmber{250, 170, 40};
constexpr Colour kPink{250, 90, 170}, kViolet{150, 80, 220}, kTeal{30, 190, 200}, kLime{150, 220, 60};
// COMBOS passes an array with its length, so it needs a true array, not a pointer. Themes are
// found by id, not by place: there is no id 10, so place 9 holds id 11. Symbols and tints go in
// step, with the wild at place 0. The large multi-line entries leave both lists empty and borrow
// them through SymbolSource, so code that reads the symbols has to go through it.
const ThemeArt kThemes[] = {
    {1, "BUG OUT", 0, 1, 3, 7, kSlotPayBugOut, 3, COMBOS(kSlotCombosFruit7), nullptr,
     90015, 90188, 90016, 90118, 90096, 90061, 174, 55, kLime, Colour{20, 70, 20},
     {Symbol::Plum, Symbol::Cherry, Symbol::Lemon, Symbol::Bar, Symbol::Bell, Symbol::Bug, Symbol::Seven},
     {kViolet, kRed, kGold, kInk, kGold, kLime, kRed}},
    {2, "LUCKY SHOES", 0, 1, 3, 7, kSlotPayShoes, 3, COMBOS(kSlotCombosFruit7), nullptr,
     90046, 90188, 90019, 90118, 90096, 90061, 174, 55, kPink, Colour{80, 10, 50},
     {Symbol::Lemon, Symbol::Cherry, Symbol::Plum, Symbol::Bar, Symbol::Bell, Symbol::Shoe, Symbol::Seven},
     {kGold, kRed, kViolet, kInk, kGold, kPink, kRed}},
    {3, "COVER THE SPREAD", 0, 1, 3, 7, kSlotPayShoes, 3, COMBOS(kSlotCombosFruit7), nullptr,
     90048, 90188, 90018, 90118, 90096, 90061, 174, 55, kAmber, Colour{70, 36, 10},
     {Symbol::Plum, Symbol::Cherry, Symbol::Lemon, Symbol::Bar, Symbol::Tv, Symbol::Football, Symbol::Seven},
     {kViolet, kRed, kGold, kInk, kSky, Colour{150, 80, 30}, kRed}},
    {4, "SWEET SUCCESS", 0, 1, 3, 8, kSlotPaySweet, 3, COMBOS(kSlotCombosSweet8), nullptr,
     90042, 90188, 90024, 90123, 90098, 90063, 174, 55, kPink, Colour{90, 20, 60},
     {Symbol::Lemon, Symbol::Cherry, Symbol::Candy, Symbol::Bar, Symbol::Lollipop, Symbol::Heart, Symbol::Seven},
     {kGold, kRed, kPink, kInk, kViolet, kRed, kGold}},
    {5, "MONSTER MASH", 0, 1, 5, 9, kSlotPayMonster, 5, COMBOS(kSlotCombosMonster9), nullptr,
     90045, 90197, 90020, 90116, 90099, 90065, 174, 55, kViolet, Colour{40, 10, 60},
     {Symbol::Lemon, Symbol::Cherry, Symbol::Plum, Symbol::Bar, Symbol::Moon, Symbol::Monster, Symbol::Seven},
     {kGold, kRed, kViolet, kInk, kGoldLight, kLime, kRed}},
    {6, "FUNNY MONEY", 0, 1, 3, 7, kSlotPayBugOut, 3, COMBOS(kSlotCombosFruit7), nullptr,
     90043, 90190, 90023, 90118, 90096, 90061, 174, 55, kEmerald, Colour{10, 60, 30},
     {Symbol::Plum, Symbol::Cherry, Symbol::Lemon, Symbol::Bar, Symbol::Dollar, Symbol::Bill, Symbol::Seven},
     {kViolet, kRed, kGold, kInk, kEmerald, kGreen, kRed}},
    {7, "FLYING HIGH", 0, 1, 3, 8, kSlotPaySweet, 3, COMBOS(kSlotCombosSweet8), nullptr,
     90041, 90190, 90031, 90118, 90097, 90062, 174, 55, kSky, Colour{10, 40, 90},
     {Symbol::Lemon, Symbol::Cherry, Symbol::Star, Symbol::Bar, Symbol::Moon, Symbol::Plane, Symbol::Seven},
     {kGold, kRed, kGold, kInk, kGoldLight, kSapphire, kRed}},
    {8, "ALIEN INVASION", 0, 1, 5, 9, kSlotPayMonster, 5, COMBOS(kSlotCombosMonster9), nullptr,
     90047, 90202, 90032, 90116, 90099, 90065, 174, 55, kLime, Colour{10, 40, 30},
     {Symbol::Lemon, Symbol::Cherry, Symbol::Star, Symbol::Bar, Symbol::Moon, Symbol::Alien, Symbol::Seven},
     {kGold, kRed, kGoldLight, kInk, kSky, kLime, kRed}},
    {9, "PROGRESSIVE FRUIT", 0, 3, 3, 7, kSlotPayProgressiveFruit, 1, COMBOS(kSlotCombosFruit7), kDisplayFruit,
     90101, 90194, 90021, 90119, 90102, 90103, 177, 53, kRed, Colour{80, 10, 10},
     {Symbol::Star, Symbol::Cherry, Symbol::Lemon, Symbol::Plum, Symbol::Bell, Symbol::Bar, Symbol::Seven},
     {kGoldLight, kRed, kGold, kViolet, kGold, kInk, kRed}},
    {11, "SAPPHIRE SEA", 1, 1, 5, 9, kSlotPaySapphire, 5, COMBOS(kSlotCombosSapphire), nullptr,
     3207280, 3207255, 3207254, 3207350, 3207281, 3207282, 245, 45, kSapphire, Colour{8, 30, 80},
     {Symbol::Gem, Symbol::Seven, Symbol::Wave, Symbol::Crab, Symbol::Surfboard, Symbol::Palm},
     {kSapphire, kSky, kSapphire, kRed, kAmber, kGreen}},
    {12, "SIX SHOOTER", 1, 1, 3, 9, kSlotPaySixShooter, 3, COMBOS(kSlotCombosSixShooter), nullptr,
     3207286, 3207279, 3207278, 3207348, 3207287, 3207288, 244, 45, kAmber, Colour{70, 30, 10},
     {Symbol::Flame, Symbol::Badge, Symbol::Cactus, Symbol::Hat, Symbol::Star, Symbol::Bar, Symbol::Seven},
     {kAmber, kGold, kGreen, Colour{140, 80, 40}, kGoldLight, kInk, kRed}},
    {13, "COLD CASH", 1, 1, 3, 8, kSlotPayColdCash, 3, COMBOS(kSlotCombosColdCash), nullptr,
     3207317, 3207263, 3207262, 3207346, 3207327, 3207326, 244, 45, kTeal, Colour{10, 50, 70},
     {Symbol::Ice, Symbol::Diamond, Symbol::Bill, Symbol::Dollar, Symbol::Bar},
     {kSky, kSapphire, kGreen, kEmerald, kInk}},
    {14, "SHOOTING STARS", 1, 1, 3, 7, kSlotPayShootingStars, 3, COMBOS(kSlotCombosShootingStars), nullptr,
     3207283, 3207267, 3207266, 3207349, 3207284, 3207285, 242, 45, kViolet, Colour{20, 10, 60},
     {Symbol::Star, Symbol::Seven, Symbol::Bell, Symbol::Bar, Symbol::Moon},
     {kGoldLight, kViolet, kGold, kInk, kSky}},
    {15, "WILD WHEEL", 1, 1, 5, 8, kSlotPayWildWheel, 5, COMBOS(kSlotCombosWildWheel), nullptr,
     3207306, 3207251, 3207250, 3207347, 3207322, 3207323, 242, 45, kRed, Colour{70, 10, 20},
     {Symbol::Wheel, Symbol::Seven, Symbol::Bell, Symbol::Cherry, Symbol::Bar, Symbol::Dollar},
     {kAmber, kRed, kGold, kRed, kInk, kEmerald}},
    {16, "PI\xD1" "ATA PAYOUT", 1, 1, 3, 12, kSlotPayPinata, 3, COMBOS(kSlotCombosPinata), nullptr,
     3207314, 3207269, 3207268, 3207351, 3207318, 3207319, 244, 45, kAmber, Colour{90, 30, 60},
     {Symbol::Pinata, Symbol::Seven, Symbol::Bar, Symbol::Candy, Symbol::PartyHat, Symbol::Cherry, Symbol::Lollipop},
     {kAmber, kRed, kInk, kPink, kTeal, kRed, kViolet}},
    {17, "SUGAR DADDY", 1, 1, 3, 7, kSlotPaySugarDaddy, 3, COMBOS(kSlotCombosSugarDaddy), nullptr,
     3207307, 3207253, 3207252, 3207357, 3207308, 3207309, 242, 45, kGold, Colour{70, 50, 10},
     {Symbol::Ring, Symbol::Seven, Symbol::Diamond, Symbol::Dollar, Symbol::Bar, Symbol::Cherry},
     {kGold, kRed, kSky, kEmerald, kInk, kRed}},
    {18, "EMERALD OASIS", 1, 1, 3, 7, kSlotPayEmerald, 3, COMBOS(kSlotCombosEmerald), nullptr,
     3207295, 3207259, 3207258, 3207356, 3207296, 3207297, 244, 45, kEmerald, Colour{8, 60, 36},
     {Symbol::Gem, Symbol::Seven, Symbol::Bell, Symbol::Bar, Symbol::Palm, Symbol::Cherry},
     {kEmerald, kRed, kGold, kInk, kGreen, kRed}},
    {19, "EMERALD OASIS", 1, 3, 3, 7, kSlotPayEmerald3Line, 3, COMBOS(kSlotCombosEmerald), kDisplayEmerald3,
     3207298, 3207259, 3207258, 3207356, 3207329, 3207328, 233, 55, kEmerald, Colour{8, 60, 36}, {}, {}},
    {20, "EMERALD OASIS", 1, 5, 5, 7, kSlotPayEmerald5Line, 5, COMBOS(kSlotCombosEmerald), kDisplayEmerald5,
     3207299, 3207259, 3207258, 3207356, 3207331, 3207330, 233, 55, kEmerald, Colour{8, 60, 36}, {}, {}},
    {21, "EMERALD OASIS", 1, 3, 3, 7, kSlotPayEmerald3Line, 3, COMBOS(kSlotCombosEmerald), kDisplayEmeraldProg,
     3207300, 3207259, 3207258, 3207356, 3207333, 3207332, 233, 55, kEmerald, Colour{8, 60, 36}, {}, {}},
    {22, "RUBY RIVER", 1, 1, 3, 7, kSlotPayRuby, 3, COMBOS(kSlotCombosRuby), nullptr,
     3207289, 3207277, 3207276, 3207354, 3207320, 3207321, 245, 45, kRuby, Colour{70, 8, 20},
     {Symbol::Gem, Symbol::Seven, Symbol::Bell, Symbol::Bar, Symbol::Ring, Symbol::Cherry},
     {kRuby, kSapphire, kGold, kInk, kGold, kRed}},
    {23, "RUBY RIVER", 1, 3, 3, 7, kSlotPayRuby3Line, 3, COMBOS(kSlotCombosRuby), kDisplayRuby3,
     3207292, 3207277, 3207276, 3207355, 3207341, 3207340, 233, 55, kRuby, Colour{70, 8, 20}, {}, {}},
    {24, "RUBY RIVER", 1, 5, 5, 7, kSlotPayRuby5Line, 5, COMBOS(kSlotCombosRuby), kDisplayRuby5,
     3207293, 3207277, 3207276, 3207355, 3207343, 3207342, 233, 55, kRuby, Colour{70, 8, 20}, {}, {}},
    {25, "RUBY RIVER", 1, 3, 3, 7, kSlotPayRuby3Line, 3, COMBOS(kSlotCombosRuby), kDisplayRuby3,
     3207294, 3207277, 3207276, 3207355, 3207345, 3207344, 233, 55, kRuby, Colour{70, 8, 20}, {}, {}},
    {26, "MARGARITA MADNESS", 1, 1, 2, 13, kSlotPayMargarita, 2, COMBOS(kSlotCombosMargarita), nullptr,
     3207310, 3207271, 3207270, 3207352, 3207324, 3207325, 242, 45, kLime, Colour{20, 70, 50},
     {Symbol::Lemon, Symbol::Cocktail, Symbol::Cactus, Symbol::Hat, Symbol::Bar, Symbol::Seven},
     {kGold, kLime, kGreen, kAmber, kInk, kRed}},
    {27, "MARGARITA MADNESS", 1, 3, 3, 13, kSlotPayMargarita3Line, 3, COMBOS(kSlotCombosMargarita), kDisplayMargarita,
     3207311, 3207271, 3207270, 3207353, 3207335, 3207334, 233, 55, kLime, Colour{20, 70, 50}, {}, {}},
    {28, "MARGARITA MADNESS", 1, 5, 5, 13, kSlotPayMargarita5Line, 5, COMBOS(kSlotCombosMargarita), kDisplayMargarita,
     3207312, 3207271, 3207270, 3207353, 3207337, 3207336, 233, 55, kLime, Colour{20, 70, 50}, {}, {}},
    {29, "MARGARITA MADNESS", 1, 3, 3, 13, kSlotPayMargarita3Line, 3, COMBOS(kSlotCombosMargarita), kDisplayMargarita,
     3207313, 3207271, 3207270, 3207353, 3207339, 3207338, 233, 55, kLime, Colour{20, 70, 50}, {}, {}},
};
#undef COMBOS

// The family's symbols: the multi-line themes draw their one-line sister's.
const ThemeArt& SymbolSource(const ThemeArt& t) {
    // One-line themes and the classic machines carry their own symbols; what gets past this line
    // has empty lists.
    if (t.type == 0 || t.lines == 1) return t;
    // Ids 19 to 21 draw from 18, 23 to 25 from 22 and 27 to 29 from 26. A new family would need
    // its own step here, since a higher id falls to 26.
    const int sister = t.id <= 21 ? 18 : t.id <= 25 ? 22 : 26;
    for (const ThemeArt& s : kThemes)
        if (s.id == sister) return s;
    return t;
}

// On these two, symbol numbers from 6 up stand for plain symbols with an arrow; SymbolCount leaves
// them out and DrawThemeSymbol maps them back.
bool HasMovingSymbols(const ThemeArt& t) { return t.id == 11 || t.id == 17; }

// How many plain symbols (0 up) the theme's reels carry.
int SymbolCount(const ThemeArt& t) {
    // The symbol sets are lists ended by a negative number. The count is the highest plain number
    // on the three reels plus one, so a gap in the numbers still counts; starting at 1 keeps
    // DrawThemeSymbol's clamp valid for an empty set.
    int count = 1;
    for (int reel = 0; reel < 3; ++reel)
        for (const int8_t* s = SlotThemeSymbolSet(t.id, reel); *s >= 0; ++s)
            if (*s < 6 || !HasMovingSymbols(t)) count = std::max(count, *s + 1);
    return std::min(count, 7);
}

// Symbols of the icon sheets land this far from the reel's place.
int IconShift(int type) { return type == 1 ? -97 : -44; }
int YOffset(const ThemeArt& t) { return t.type == 1 ? 0 : kClassicYOffset; }
// In picture coordinates, before ToScreen takes the offset off. A large multi-line theme has 233 +
// 0 - 97 = 136 and, with a spacing of 55, a bottom of 301; a large one-line theme at 245 and 45
// runs from 148 to 283.
int WindowTop(const ThemeArt& t) { return t.iconY + YOffset(t) + IconShift(t.type); }
int WindowBottom(const ThemeArt& t) { return WindowTop(t) + 3 * t.spacing; }
bool MultiLine(const ThemeArt& t) { return t.lines > 1; }
// Only id 9 answers yes in the table: several lines on a classic machine. Its pay table has a
// single column, and its lights take whole rows.
bool ClassicProgressive(const ThemeArt& t) { return t.type == 0 && t.lines > 1; }
// The large progressives: their marquee starts lower, and one cell of their top row prints
// JACKPOT. DrawMask repeats these ids, so a new one goes in both places.
bool NewProgressive(const ThemeArt& t) { return t.type == 1 && (t.id == 21 || t.id == 25 || t.id == 29); }
// The large multi-line tables print their top combination above the rows
// (it pays by the line it stands on), with a note saying so.
bool PrintsTopRow(const ThemeArt& t) { return MultiLine(t) && !ClassicProgressive(t); }
// Geometry sets this much aside for each note and DrawPayTable steps by it, so the two agree.
constexpr double kNoteHeight = 11;

// What the wild (symbol 0) multiplies a line by, from the combinations it
// completes: "WILD PAYS x4, TWO WILDS x16"; empty where it multiplies
// nothing.
std::string WildNote(const ThemeArt& t) {
    // 1 stands for no multiplier, so a table without wild pays gives an empty note. With 2 and 4
    // found, the text is "WILD PAYS x2, TWO WILDS x4".
    int one = 1, two = 1;
    for (int k = 0; k < t.numCombos; ++k) {
        const SlotCombo& combo = t.combos[k];
        // Combination types 6 and 7 are the ones whose multiplier is read as the wild's; others
        // are passed over.
        if (combo.type != 6 && combo.type != 7) continue;
        int wilds = 0;
        for (int i = 0; i < 3; ++i) wilds += combo.s[i] == 0;
        // Theme 24 has its own multipliers, indexed by the same k, so that array has to run in
        // step with the theme's combinations.
        const int multiplier = t.id == 24 ? kMultipliersRuby5[k] : combo.multiplier;
        if (wilds == 1) one = std::max(one, multiplier);
        if (wilds == 2) two = std::max(two, multiplier);
    }
    if (one == 1 && two == 1) return "";
    std::string note = "WILD PAYS x" + std::to_string(one);
    if (two > 1) note += ", TWO WILDS x" + std::to_string(two);
    return note;
}

// The notes under a table: the top's column, the wild's multipliers.
std::vector<std::string> TableNotes(const ThemeArt& t) {
    // Geometry counts these notes to reserve their room, so the list must come out the same there
    // as when DrawPayTable prints it.
    std::vector<std::string> notes;
    if (PrintsTopRow(t)) notes.push_back("TOP ON LINE N PAYS COLUMN N");
    if (const std::string wild = WildNote(t); !wild.empty()) notes.push_back(wild);
    return notes;
}

// ---- the printed pay table ------------------------------------------------------------------

struct TableRow {
    int combo = -1;  // the first combination of the row
    int payIndex = 0;
    int alt = -1;  // another plain combination that pays the same row
};

// Without display indexes there is one row per payout. With them it is the highest index plus one,
// leaving out the top's special index, and one more where the top is printed: a highest index of 8
// gives 9 rows, or 10 with the top row.
int RowCount(const ThemeArt& t) {
    if (!t.displayIndexes) return t.numPayouts;
    int rows = 0;
    for (int k = 0; k < t.numCombos; ++k)
        if (t.displayIndexes[k] != kSlotTopDisplayIndex) rows = std::max(rows, t.displayIndexes[k] + 1);
    return rows + (PrintsTopRow(t) ? 1 : 0);
}

// The printed row of a multi-line machine's lit row (its display index).
int PrintedRow(const ThemeArt& t, int displayIndex) { return displayIndex + (PrintsTopRow(t) ? 1 : 0); }

// The first combination in table order owns a row; later ones that fall on it can only become its
// alt. Rows that no combination reaches keep combo -1 and are left blank in print.
std::vector<TableRow> Rows(const ThemeArt& t) {
    std::vector<TableRow> rows(static_cast<size_t>(RowCount(t)));
    for (int k = 0; k < t.numCombos; ++k) {
        // The top takes row 0, which is why PrintedRow moves the others down by one. Once it is
        // filled, a further top combination goes on to the tests below.
        if (PrintsTopRow(t) && t.displayIndexes[k] == kSlotTopDisplayIndex && rows[0].combo < 0) {
            rows[0] = TableRow{k, t.combos[k].payIndex};
            continue;
        }
        const int r = t.displayIndexes ? PrintedRow(t, t.displayIndexes[k]) : t.combos[k].payIndex;
        if (r < 0 || r >= static_cast<int>(rows.size())) continue;
        TableRow& taken = rows[static_cast<size_t>(r)];
        if (taken.combo >= 0) {
            // Another plain combination paying the same (three of another
            // symbol, two cherries beside a mixed three) is printed beside
            // the first, not left for the player to find.
            const SlotCombo& first = t.combos[taken.combo];
            const SlotCombo& other = t.combos[k];
            // With a row owned by three of symbol 4, three of symbol 5 becomes its alt; the same
            // type and symbol again doesn't, nor does a combination with a multiplier. The first
            // match is kept and later ones are dropped.
            const bool plainFirst = first.type == 1 || first.type == 2;
            const bool plainOther = other.type == 1 || other.type == 3 || other.type == 11;
            if (taken.alt < 0 && plainFirst && plainOther && other.multiplier == 1 &&
                (other.type != first.type || other.s[0] != first.s[0]))
                taken.alt = k;
            continue;
        }
        rows[static_cast<size_t>(r)] = TableRow{k, t.combos[k].payIndex};
    }
    return rows;
}

// What column `col` (col + 1 credits) prints for a row: the amount of the
// table the machine pays that bet from.
int PrintedPay(const ThemeArt& t, int col, const TableRow& row) {
    // The row's combo has to be 0 or more, as it indexes the combinations; callers test it first.
    // Columns count from 0, so column 0 asks for the pay at one credit.
    return SlotPrintedPay(t.id, t.pay, t.numPayouts, t.payRows, col + 1, t.combos[row.combo]);
}

// The layout shared by the printed table and the lights. ColX(cols) is the right edge of the last
// column, which comes to kTableRight - 4, and RowY(rows) is the bottom of the last row.
struct TableGeometry {
    double rowH, descW, colW, top;
    int rows, cols;
    double RowY(int r) const { return top + r * rowH; }
    double ColX(int c) const { return kTableLeft + 4 + descW + c * colW; }
};

TableGeometry Geometry(const ThemeArt& t) {
    TableGeometry g{};
    g.rows = RowCount(t);
    g.cols = t.payRows;
    // The rows take all the plaque below its heading, so the long tables
    // (twelve and thirteen rows) keep figures that can be read.
    g.top = kTableTop + 20;
    // The notes' room comes off before the rows are shared out, so they fit under the last row.
    const double note = kNoteHeight * static_cast<double>(TableNotes(t).size());
    // Rounded down so that rows are whole pixels high and don't run over; short tables stop at 20
    // pixels a row.
    g.rowH = std::min(20.0, std::floor((TableBottom(t.type) - 3 - note - g.top) / g.rows));
    g.colW = g.cols <= 1 ? 60 : g.cols <= 3 ? 34 : 24;
    // The description gets what the columns leave: five columns of 24 take 120, three of 34 take
    // 102, and a single one takes 60.
    g.descW = (kTableRight - kTableLeft - 8) - g.cols * g.colW;
    return g;
}

std::string Number(int v) {
    std::string s = std::to_string(v);
    // Works from the right in steps of three: 1234567 gets a comma at 4, then at 1, giving
    // 1,234,567. Meant for amounts of zero or more, as a minus sign would count as a digit.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
    return s;
}

// Prints the combination as symbols from the left, with ANY for reels left open. A second
// combination makes it call itself for each half without an alt, so it goes one level deep.
void DrawDescription(Canvas& c, FontLibrary& fonts, const ThemeArt& t, const SlotCombo& combo, double x, double y,
                     double w, double h, const SlotCombo* alt = nullptr) {
    if (alt) {
        // Two groups of three, half the room each, a slash between.
        const double half = (w - 6) / 2;
        DrawDescription(c, fonts, t, combo, x, y, half, h);
        FontFace& f = fonts.Face(kSansBold);
        f.SetPixelSize(std::max(7, static_cast<int>(h * 0.45)));
        lobbypaint::TextCentred(c, f, "/", x + half + 3, y + h / 2 - h * 0.27, kGoldLight, kBlack.WithAlpha(0));
        DrawDescription(c, fonts, t, *alt, x + half + 6, y, half, h);
        return;
    }
    std::vector<int> shown;
    // kSlotNoSymbol is an open reel and is dropped, which leaves room for ANY; kSlotBlank stays in
    // the list and prints as a dash.
    for (int i = 0; i < 3; ++i)
        if (combo.s[i] != kSlotNoSymbol) shown.push_back(combo.s[i]);
    if (combo.type == 1 && !shown.empty()) shown = {shown[0], shown[0], shown[0]};
    // Two alike on the first two reels (11) or anywhere (3) show two.
    if ((combo.type == 11 || combo.type == 3) && !shown.empty()) shown = {shown[0], shown[0]};
    // Dividing by 3.4 leaves room for three symbols, their 1 pixel gaps and a margin: in a space
    // of 68 by 24 the size is 20, and the third symbol ends 63 in.
    const double size = std::min(h - 2, w / 3.4);
    double cx = x + size / 2 + 1;
    for (int s : shown) {
        if (s == kSlotBlank) {
            FontFace& f = fonts.Face(kSansBold);
            f.SetPixelSize(std::max(7, static_cast<int>(size * 0.45)));
            lobbypaint::TextCentred(c, f, "-", cx, y + h / 2 - size * 0.3, kCream, kBlack.WithAlpha(0));
        } else {
            DrawThemeSymbol(c, fonts, t, s, cx, y + h / 2, size);
        }
        cx += size + 1;
    }
    if (shown.size() < 3) {
        // "ANY" keeps to the description, off the first column's amounts.
        FontFace& f = fonts.Face(kSansBold);
        int px = std::max(7, static_cast<int>(h * 0.42));
        f.SetPixelSize(px);
        // cx - size / 2 is the left edge of the next free place, so this is the width the symbols
        // leave; the size goes down until ANY fits or reaches 6.
        const double room = x + w - (cx - size / 2) - 1;
        while (px > 6 && RenderLine(f, lobbypaint::Wide("ANY")).width > room) f.SetPixelSize(--px);
        lobbypaint::TextAt(c, f, "ANY", cx - size / 2 + 1, y + (h - px * 1.2) / 2, kGoldLight, kBlack.WithAlpha(140));
    }
}

// Prints the headings, then scans the rows to settle one figure size for the column cells, then
// prints the rows and the notes. The font faces are shared references, so a size set for one text
// stays for the next and has to be set again.
void DrawPayTable(Canvas& c, FontLibrary& fonts, const ThemeArt& t) {
    const TableGeometry g = Geometry(t);
    lobbypaint::PayPlaque(c, kTableLeft, kTableTop, kTableRight - kTableLeft, TableBottom(t.type) - kTableTop,
                          t.accentDark.Lighter(0.1), t.accentDark.Lighter(-0.5), 140);
    FontFace& bold = fonts.Face(kSansBold);
    // The title keeps to the description column, clear of the first
    // column's heading.
    const std::string title = t.lines > 1 ? "LINE PAYS" : "PAYS";
    int titlePx = 10;
    bold.SetPixelSize(titlePx);
    while (titlePx > 7 && RenderLine(bold, lobbypaint::Wide(title)).width > g.descW - 8) bold.SetPixelSize(--titlePx);
    lobbypaint::TextAt(c, bold, title, kTableLeft + 8, kTableTop + 7 + (10 - titlePx) / 2.0, kGoldLight,
                       kBlack.WithAlpha(150));
    // The title may have shrunk the same face, so the size is put back for the headings.
    bold.SetPixelSize(10);
    for (int col = 0; col < g.cols; ++col) {
        const std::string head = g.cols == 1 ? "CREDITS" : std::to_string(col + 1);
        lobbypaint::TextCentred(c, bold, head, g.ColX(col) + g.colW / 2, kTableTop + 7, kGoldLight,
                                kBlack.WithAlpha(150));
    }
    const std::vector<TableRow> rows = Rows(t);
    // A row that pays alike whatever the bet prints its amount once, across
    // the columns, in large figures, where the lights take whole rows (a
    // one-line table lights the paying bet's cell).
    const bool rowLights = MultiLine(t) || t.id == 13;
    // Rows that pass are printed as one wide amount and so are left out of the figure size below.
    // The progressives' top is kept in columns, since JACKPOT stands there in place of an amount.
    const auto alike = [&](const TableRow& row) {
        if (!rowLights || g.cols < 2 || row.combo < 0 || (row.payIndex == 0 && (ClassicProgressive(t) || NewProgressive(t))))
            return false;
        for (int col = 1; col < g.cols; ++col)
            if (PrintedPay(t, col, row) != PrintedPay(t, 0, row)) return false;
        return true;
    };
    // The longest amount fits its column; narrow columns leave out the
    // thousands commas rather than shrink the figures.
    size_t longest = 1, longestPlain = 1;
    for (const TableRow& row : rows)
        if (row.combo >= 0 && !alike(row))
            for (int col = 0; col < g.cols; ++col) {
                const int pay = PrintedPay(t, col, row);
                longest = std::max(longest, Number(pay).size());
                longestPlain = std::max(longestPlain, std::to_string(pay).size());
            }
    // A character is reckoned at 0.61 of the pixel size. In a 24 pixel column "1,000" gets 22 /
    // 3.05, so 7, and "1000" gets 22 / 2.44, so 9; commas need at least 9 to stay, so here they
    // are dropped.
    const auto fitFor = [&](size_t chars) { return static_cast<int>((g.colW - 2) / (0.61 * static_cast<double>(chars))); };
    const int cap = static_cast<int>(g.rowH * 0.75);
    const bool commas = fitFor(longest) >= 9 || longest == longestPlain;
    FontFace& mono = fonts.Face(kSansMonoBold);
    // Bounded by three quarters of the row's height and by the column's width, then held between 6
    // and 11; 6 is used even where the fit asks for less.
    const int columnPx = std::clamp(std::min(cap, fitFor(commas ? longest : longestPlain)), 6, 11);
    const auto amount = [&](int pay) { return pay <= 0 ? std::string("-") : commas ? Number(pay) : std::to_string(pay); };
    for (int r = 0; r < g.rows; ++r) {
        const double y = g.RowY(r);
        if (r % 2 == 0) {
            c.RoundedRect(kTableLeft + 3, y, kTableRight - kTableLeft - 6, g.rowH, 2);
            c.SetColour(kWhite.WithAlpha(14));
            c.Fill();
        }
        const TableRow& row = rows[static_cast<size_t>(r)];
        // A row without a combination keeps its stripe and stays empty; going on would index the
        // combinations with -1.
        if (row.combo < 0) continue;
        if (alike(row)) {
            // The symbols take the first columns of a line table too.
            const int lent = MultiLine(t) ? g.cols / 2 : 0;
            // A five-column line table lends the symbols two columns and a three-column one lends
            // one; a one-line table lends none.
            DrawDescription(c, fonts, t, t.combos[row.combo], kTableLeft + 5, y, g.descW - 2 + lent * g.colW, g.rowH,
                            row.alt >= 0 ? &t.combos[row.alt] : nullptr);
            const int pay = PrintedPay(t, 0, row);
            const double span = g.ColX(g.cols) - g.ColX(lent);
            int px = std::min(12, static_cast<int>(g.rowH * 0.7));
            mono.SetPixelSize(px);
            while (px > 7 && RenderLine(mono, lobbypaint::Wide(Number(pay))).width > span - 4) mono.SetPixelSize(--px);
            lobbypaint::TextCentred(c, mono, pay > 0 ? Number(pay) : "-", g.ColX(lent) + span / 2,
                                    y + (g.rowH - px * 1.2) / 2, kCream, kBlack.WithAlpha(160));
            continue;
        }
        DrawDescription(c, fonts, t, t.combos[row.combo], kTableLeft + 5, y, g.descW - 2, g.rowH,
                        row.alt >= 0 ? &t.combos[row.alt] : nullptr);
        // Set again on each row, because a wide amount above may have left the face at another
        // size.
        mono.SetPixelSize(columnPx);
        for (int col = 0; col < g.cols; ++col) {
            const bool top = row.payIndex == 0;
            // The progressives' top pays the pool: on the classic any line,
            // on the large format the third line with three credits.
            if (top && (ClassicProgressive(t) || (NewProgressive(t) && col == 2))) {
                FontFace& word = fonts.Face(kSansBold);
                int px = std::min(11, static_cast<int>(g.rowH * 0.6));
                word.SetPixelSize(px);
                while (px > 6 && RenderLine(word, lobbypaint::Wide("JACKPOT")).width > g.colW - 2) word.SetPixelSize(--px);
                lobbypaint::TextCentred(c, word, "JACKPOT", g.ColX(col) + g.colW / 2, y + (g.rowH - px * 1.2) / 2,
                                        kGoldLight, kBlack.WithAlpha(160));
                continue;
            }
            const int pay = PrintedPay(t, col, row);
            lobbypaint::TextCentred(c, mono, amount(pay), g.ColX(col) + g.colW / 2,
                                    y + (g.rowH - mono.PixelSize() * 1.2) / 2, kCream, kBlack.WithAlpha(160));
        }
    }
    double noteY = g.RowY(g.rows) + 1;
    for (const std::string& text : TableNotes(t)) {
        FontFace& note = fonts.Face(kSansBold);
        int px = 9;
        note.SetPixelSize(px);
        while (px > 6 && RenderLine(note, lobbypaint::Wide(text)).width > kTableRight - kTableLeft - 8) note.SetPixelSize(--px);
        lobbypaint::TextCentred(c, note, text, (kTableLeft + kTableRight) / 2.0, noteY, kGoldLight,
                                kBlack.WithAlpha(150));
        noteY += kNoteHeight;
    }
}

// ---- lights over the print ------------------------------------------------------------------

struct Box {
    double x, y, w, h;
};

void LightBox(Canvas& c, const Box& b, const Colour& colour) {
    cairo_t* cr = c.cr();
    c.RoundedRect(b.x - 1, b.y - 1, b.w + 2, b.h + 2, 4);
    c.SetColour(colour.WithAlpha(70));
    cairo_fill_preserve(cr);
    c.SetColour(colour.Lighter(0.5));
    c.Stroke(2);
    // The halo stays close to its box: a light cel is repainted whole at
    // every step of the light's cycle, so a wide faint halo is costly.
    constexpr double kHalo = 10;
    // A clip stays in force until restored; without this pair it would cut the next box of the
    // same cel.
    cairo_save(cr);
    cairo_rectangle(cr, b.x - kHalo, b.y - kHalo, b.w + 2 * kHalo, b.h + 2 * kHalo);
    cairo_clip(cr);
    lobbypaint::Glow(c, b.x + b.w / 2, b.y + b.h / 2, std::max(b.w, b.h) * 0.6, colour, 0.25);
    cairo_restore(cr);
}

// These four boxes take their edges from the geometry the table was printed with. Columns and rows
// count from 0, so column 1 is two credits.
Box CellBox(const TableGeometry& g, int col, int row) { return {g.ColX(col), g.RowY(row), g.colW, g.rowH}; }
Box RowBox(const TableGeometry& g, int row) { return {kTableLeft + 3.0, g.RowY(row), kTableRight - kTableLeft - 6.0, g.rowH}; }
Box DescBox(const TableGeometry& g, int row) { return {kTableLeft + 3.0, g.RowY(row), g.descW, g.rowH}; }
Box ColumnBox(const TableGeometry& g, int col) {
    return {g.ColX(col), kTableTop + 4.0, g.colW, g.RowY(g.rows) - kTableTop - 4.0};
}

// The boxes each cel of the theme's light view lights.
std::vector<std::vector<Box>> LightCels(const ThemeArt& t) {
    // The place in the list is the cel number, so the order of the pushes matters as much as the
    // boxes themselves.
    const TableGeometry g = Geometry(t);
    std::vector<std::vector<Box>> cels;
    // The machine reports a one-line win as L = payouts - 1 - pay row.
    if (t.id == 13) {
        // Cels 0 to 4 are rows 3 to 7, cels 5 to 7 the top three rows in the second column, and
        // cels 8 to 10 the same rows in the third.
        for (int cel = 0; cel <= 4; ++cel) cels.push_back({RowBox(g, 3 + cel)});
        // The top three rows pay with two coins (column 2) or three (column
        // 3; one coin wins nothing there): the cell paid.
        for (int r = 0; r <= 2; ++r) cels.push_back({CellBox(g, 1, r)});
        for (int r = 0; r <= 2; ++r) cels.push_back({CellBox(g, 2, r)});
        return cels;
    }
    if (ClassicProgressive(t)) {
        // Cel 0 lights the whole table; row r is cel r + 1.
        cels.push_back({Box{kTableLeft + 1.0, kTableTop + 1.0, kTableRight - kTableLeft - 2.0, g.RowY(g.rows) - kTableTop}});
        for (int r = 0; r < g.rows; ++r) cels.push_back({RowBox(g, r)});
        return cels;
    }
    if (MultiLine(t)) {
        // Starts below the top row, so cel 0 is display index 0. The top itself is lit by
        // SideLightCels.
        for (int r = PrintedRow(t, 0); r < g.rows; ++r) cels.push_back({RowBox(g, r)});
        return cels;
    }
    // One line: the coin columns (the pay lights' cel numbers count past
    // them; the bet light has its own on loop 2), then cel start(c) - L for
    // column c and L.
    for (int c = 0; c < t.maxCredits; ++c) cels.push_back({ColumnBox(g, c)});
    // With three credits and seven payouts the columns take cels 0 to 2, and column c starts at 3
    // + 7 (c - 1): the fifth row under two credits is cel 10 + 4 = 14. L counts down while the row
    // goes up, from 0 to 6.
    for (int c = 1; c <= t.maxCredits; ++c)
        for (int L = t.numPayouts - 1; L >= 0; --L) cels.push_back({CellBox(g, c - 1, t.numPayouts - 1 - L)});
    return cels;
}

std::vector<std::vector<Box>> SideLightCels(const ThemeArt& t) {
    const TableGeometry g = Geometry(t);
    std::vector<std::vector<Box>> cels;
    if (MultiLine(t) && !ClassicProgressive(t)) {
        // The top combination on the line of bet position p (the centre
        // line first, then top, bottom and the diagonals): a tag beside
        // that line's row.
        const double rows[5] = {1.5, 0.5, 2.5, 0.3, 2.7};
        // Heights are in units of the row spacing: the centre line comes to 136 + 1.5 * 55 =
        // 218.5, and the 18 high tag reaches 9 either way. The diagonals use 0.3 and 2.7, so their
        // tags don't land exactly on those of the top and bottom lines.
        for (int p = 0; p < 5; ++p)
            cels.push_back({Box{kWindowRight + 20.0, WindowTop(t) + rows[p] * t.spacing - 9, 36, 18}});
        return cels;
    }
    // Cel numPayouts - L - 1: the pay row itself.
    for (int k = 0; k < g.rows; ++k) cels.push_back({DescBox(g, k)});
    return cels;
}

// Turns each list of boxes into one cel on its own canvas. The jackpotTags flag writes TOP on the
// boxes, for the tags beside the window, which have no print under them.
std::vector<Image> DrawLightCels(const ThemeArt& t, const std::vector<std::vector<Box>>& boxes, const Colour& colour,
                                 FontLibrary& fonts, bool jackpotTags) {
    std::vector<Image> out;
    for (const std::vector<Box>& cel : boxes) {
        Canvas c(640, 480);
        ToScreen(c, YOffset(t));
        for (const Box& b : cel) {
            LightBox(c, b, colour);
            if (jackpotTags) {
                FontFace& f = fonts.Face(kSansBold);
                f.SetPixelSize(9);
                lobbypaint::TextCentred(c, f, "TOP", b.x + b.w / 2, b.y + 4, kWhite, kBlack.WithAlpha(160));
            }
        }
        out.push_back(c.ToImage());
    }
    return out;
}

// The bet light's coin columns (loop 2 of a one-line theme's light view):
// the column of each coin bet, apart from the win cels, whose first cels
// are pay rows on some tables.
std::vector<std::vector<Box>> BetColumnCels(const ThemeArt& t) {
    const TableGeometry g = Geometry(t);
    std::vector<std::vector<Box>> cels;
    for (int c = 0; c < t.maxCredits; ++c) cels.push_back({ColumnBox(g, c)});
    return cels;
}

// The idle chase (loop 1 of the light view): a pair of small lamps on the
// plaque's edges beside one printed row after another. Nothing inside the
// table lights, so the chase is never taken for a win.
std::vector<Image> DrawChaseCels(const ThemeArt& t) {
    const TableGeometry g = Geometry(t);
    std::vector<Image> out;
    // One cel for each printed row, blank ones included, so the chase's length follows RowCount.
    for (int r = 0; r < g.rows; ++r) {
        Canvas c(640, 480);
        ToScreen(c, YOffset(t));
        const double y = g.RowY(r) + g.rowH / 2;
        for (double x : {kTableLeft + 1.5, kTableRight - 1.5}) {
            lobbypaint::Glow(c, x, y, 5, Colour{255, 240, 200}, 0.5);
            EllipsePath(c.cr(), x, y, 2, 2);
            c.SetColour(Colour{255, 250, 235});
            c.Fill();
        }
        out.push_back(c.ToImage());
    }
    return out;
}

// ---- the mask -------------------------------------------------------------------------------

Image DrawMask(FontLibrary& fonts, const ThemeArt& t) {
    // What isn't painted stays transparent: the reels have to show through the glass, and the
    // cabinet round the print.
    Canvas c(640, 480);
        ToScreen(c, YOffset(t));
    cairo_t* cr = c.cr();
    // The marquee: the theme's colours under glass, its title lit.
    const bool classicTopper = t.type == 0 && t.id != 9;
    // Large themes span 18 to 118, their progressives 52 to 118. The classic topper's 16 to 76
    // matches the dark glass in DrawCabinet, and id 9 goes at 84 to 126, below the scroller window
    // that ends at 78.
    const double marqueeTop = t.type == 1 ? (t.id == 21 || t.id == 25 || t.id == 29 ? 52 : 18) : classicTopper ? 16 : 84;
    const double marqueeBottom = t.type == 1 ? 118 : classicTopper ? 76 : 126;
    c.RoundedRect(36, marqueeTop, 568, marqueeBottom - marqueeTop, 14);
    c.SetVerticalGradient(marqueeTop, marqueeBottom, {t.accent.Lighter(0.15), t.accentDark, t.accentDark.Lighter(-0.4)});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(2.5);
    // The marquee's light spreads over the cabinet but not into the reel
    // glass: the glass is repainted at every step of a spin, and a faint
    // blend over all of it costs more than the reels themselves.
    const double bezelTop = WindowTop(t) - 3 - 12, bezelBottom = WindowBottom(t) + 3 + 9;
    cairo_save(cr);
    // The big rectangle covers the canvas whatever ToScreen's shift, and under the even-odd rule
    // the bezel's shape inside it becomes a hole, so the clip keeps the glow out of there. The
    // bounds are the bezel's outer edge drawn further down; keep them alike.
    cairo_rectangle(cr, 0, -480, 640, 1440);
    c.RoundedRect(kWindowLeft - 10, bezelTop, kWindowRight - kWindowLeft + 20, bezelBottom - bezelTop, 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    lobbypaint::Glow(c, 320, (marqueeTop + marqueeBottom) / 2, 240, t.accent, 0.35);
    cairo_restore(cr);
    for (double x = 48; x < 596; x += 14) {
        for (double y : {marqueeTop + 6, marqueeBottom - 6}) {
            cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
            c.SetColour(Colour{255, 238, 170});
            c.Fill();
        }
    }
    // The title stands above the lines label, never over it; a low marquee
    // has the label at its right end instead.
    const bool lowMarquee = marqueeBottom - marqueeTop < 60;
    const double label = t.lines > 1 && !lowMarquee ? 14 : 0;
    FontFace& title = fonts.Face(kSerifBold);
    // The height sets the size, with 40 as the limit: a 66 high progressive gives (66 - 14) *
    // 0.52, so 27, and a title of more than 14 characters takes three quarters of that, so 20.
    const int px = std::min(40, static_cast<int>((marqueeBottom - marqueeTop - label) * 0.52));
    title.SetPixelSize(std::strlen(t.title) > 14 ? px * 3 / 4 : px);
    lobbypaint::TextCentred(c, title, t.title, 320,
                            (marqueeTop + marqueeBottom - label) / 2 - title.PixelSize() * 0.62, kGoldLight,
                            kBlack.WithAlpha(200));
    if (t.lines > 1) {
        FontFace& small = fonts.Face(kSansBold);
        small.SetPixelSize(11);
        const std::string lines = std::to_string(t.lines) + " LINES";
        if (lowMarquee)
            lobbypaint::TextCentred(c, small, lines, 558, (marqueeTop + marqueeBottom) / 2 - 7, kCream,
                                    kBlack.WithAlpha(160));
        else
            lobbypaint::TextCentred(c, small, lines, 320, marqueeBottom - 20, kCream, kBlack.WithAlpha(160));
    }
    // The reel bezel: chrome round the glass, the glass itself clear.
    const double top = WindowTop(t) - 3, bottom = WindowBottom(t) + 3;
    // Two nested shapes under the even-odd rule fill just the ring between them; with the winding
    // rule the glass would be painted over.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const double outerTop = top - 12, outerBottom = bottom + 9;
    c.RoundedRect(kWindowLeft - 10, outerTop, kWindowRight - kWindowLeft + 20, outerBottom - outerTop, 12);
    c.RoundedRect(kWindowLeft + 2, top, kWindowRight - kWindowLeft - 4, bottom - top, 6);
    c.SetVerticalGradient(outerTop, outerBottom, {kGreyLight, kWhite, kGrey, kGreyLight.Lighter(-0.3), kGreyLight});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.RoundedRect(kWindowLeft + 2, top, kWindowRight - kWindowLeft - 4, bottom - top, 6);
    c.SetColour(t.accentDark);
    c.Stroke(2);
    // Separators between the reels and the pay line.
    for (int r = 1; r < 3; ++r) {
        const double x = kReelX[r] - 4;
        cairo_move_to(cr, x, top + 1);
        cairo_line_to(cr, x, bottom - 1);
        c.SetColour(kBlack.WithAlpha(90));
        c.Stroke(2);
    }
    if (t.lines == 1) {
        const double y = (top + bottom) / 2;
        cairo_move_to(cr, kWindowLeft + 4, y);
        cairo_line_to(cr, kWindowRight - 4, y);
        c.SetColour(kRed.WithAlpha(170));
        c.Stroke(2);
    }
    DrawPayTable(c, fonts, t);
    return c.ToImage();
}

// ---- symbols and blur -----------------------------------------------------------------------

std::vector<Image> DrawIcons(FontLibrary& fonts, const ThemeArt& t) {
    std::vector<Image> cels;
    // Twelve cels whatever the theme has: numbers past its own symbols are clamped in
    // DrawThemeSymbol and repeat the last one, or show arrows on the moving themes.
    for (int symbol = 0; symbol < 12; ++symbol) {
        Canvas c(kSymbolWidth, 55);
        DrawThemeSymbol(c, fonts, t, symbol, kSymbolWidth / 2.0, 24, 40);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawBlur(FontLibrary& fonts, const ThemeArt& t) {
    std::vector<Image> cels;
    // Three rows of 55 and 7 more above and below; AddSlotThemeViews places the view 7 above the
    // window to match.
    const int h = 3 * 55 + 14;
    const int count = SymbolCount(SymbolSource(t));
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(kSymbolWidth - 4, h);
        cairo_t* cr = c.cr();
        c.SetHorizontalGradient(0, kSymbolWidth - 4, {Colour{200, 200, 206}, kWhite, Colour{200, 200, 206}});
        cairo_paint(cr);
        // Symbols smeared along the reel's turn.
        for (int k = -1; k < 5; ++k) {
            // A cel moves the symbols 11 down, a quarter of the 44 between them, so after four
            // cels the places line up again. k starts at -1 to fill the top as they move.
            const double y = k * 44 + cel * 11;
            for (int s = 0; s < 6; ++s) {
                Canvas one(kSymbolWidth - 4, 30);
                // Adding 6 keeps the number from going negative: k = -1 in cel 0 gives 5. Classic
                // blurs use symbols 1 to 6 and so leave out 0; the large ones count from 0 and
                // wrap at the theme's own count.
                DrawThemeSymbol(one, fonts, t, t.type == 0 ? (k + cel + 6) % 6 + 1 : (k + cel + 6) % count,
                                (kSymbolWidth - 4) / 2.0, 15, 26);
                // Six copies 3 pixels apart, from 10 above to 5 below, make the smear.
                c.DrawImage(one.ToImage(), 0, y + s * 3 - 10);
            }
        }
        c.SetVerticalGradient(0, h, {kBlack.WithAlpha(90), kBlack.WithAlpha(0), kBlack.WithAlpha(0), kBlack.WithAlpha(90)});
        cairo_paint(cr);
        Image image = c.ToImage();
        // Made fully opaque, so nothing behind the blur shows through.
        for (RGBA& p : image.pixels) p.alpha = 255;
        cels.push_back(std::move(image));
    }
    return cels;
}

}  // namespace

const ThemeArt* Themes(int& count) {
    count = static_cast<int>(sizeof kThemes / sizeof kThemes[0]);
    return kThemes;
}

void DrawThemeSymbol(Canvas& c, FontLibrary& fonts, const ThemeArt& t, int symbol, double cx, double cy, double size) {
    const ThemeArt& s = SymbolSource(t);
    int base = symbol;
    int arrow = 0;
    if (symbol >= 6 && HasMovingSymbols(t)) {
        // Moving symbols come in threes: 6, 7 and 8 draw plain symbols 2, 3 and 4, and 9 to 11 the
        // same three again. On id 11 the first three point down and the next three up; id 17 has
        // it the other way round.
        base = 2 + (symbol - 6) % 3;
        arrow = (symbol <= 8) == (t.id == 11) ? 1 : -1;
    }
    // Keeps the index inside the lists: a number past the last symbol draws the last, and a
    // negative one the first.
    const int i = std::clamp(base, 0, SymbolCount(s) - 1);
    lobbypaint::DrawSymbol(c, fonts, s.symbols[i], cx, cy, size, s.tints[i]);
    if (arrow != 0) {
        cairo_t* cr = c.cr();
        // An arrow of 1 means down, as y grows downward; the same sign puts the arrow at the lower
        // or the upper right of the symbol.
        const double ax = cx + size * 0.42, ay = cy + arrow * size * 0.3;
        cairo_move_to(cr, ax - 5, ay - arrow * 5);
        cairo_line_to(cr, ax + 5, ay - arrow * 5);
        cairo_line_to(cr, ax, ay + arrow * 3);
        cairo_close_path(cr);
        c.SetColour(kGold);
        cairo_fill_preserve(cr);
        c.SetColour(kBlack.WithAlpha(160));
        c.Stroke(1);
    }
}

}  // namespace slotart

void AddSlotThemeViews(Pack& pack, FontLibrary& fonts) {
    using namespace slotart;
    int count = 0;
    const ThemeArt* themes = Themes(count);
    // One set serves the five kinds of view that themes may share. The first entry naming a number
    // draws it: 90118 stands in ids 1, 2, 3, 6 and 7, so the picture made for BUG OUT is the one
    // stored. A theme that shares a number has to look right with the first one's picture.
    std::set<int> done;
    auto once = [&](int number) { return done.insert(number).second; };
    for (int i = 0; i < count; ++i) {
        const ThemeArt& t = themes[i];
        // The mask isn't tested against the set, so two themes mustn't share its number.
        AddScreenSprite(pack, t.mask, OneCel(DrawMask(fonts, t)));
        if (once(t.icons)) {
            const int shift = IconShift(t.type);
            lobbypaint::AddLoopSprite(pack, t.icons, {DrawIcons(fonts, t)}, false, 0, shift);
        }
        if (once(t.blur)) {
            const int blurY = t.type == 1 ? kLargeBlurY : kClassicBlurY;
            // Placed relative to the format's blur height, so that the blur's 7 pixel overhang
            // starts above the window.
            lobbypaint::AddLoopSprite(pack, t.blur, {DrawBlur(fonts, t)}, false, 0, WindowTop(t) - 7 - blurY);
        }
        if (once(t.light)) {
            const Colour gold{255, 220, 80};
            // Loop 0 holds the win lights, loop 1 the idle chase and loop 2, on one-line themes,
            // the bet columns; the order here fixes those numbers.
            std::vector<std::vector<Image>> loops = {DrawLightCels(t, LightCels(t), gold, fonts, false),
                                                     DrawChaseCels(t)};
            if (!MultiLine(t)) loops.push_back(DrawLightCels(t, BetColumnCels(t), gold, fonts, false));
            lobbypaint::AddLoopSprite(pack, t.light, std::move(loops), true);
        }
        if (once(t.sideLight)) {
            const bool tags = MultiLine(t) && !ClassicProgressive(t);
            AddScreenSprite(pack, t.sideLight, DrawLightCels(t, SideLightCels(t), Colour{120, 230, 255}, fonts, tags));
        }
        if (once(t.jackpotLight)) {
            std::vector<Image> cels;
            for (int cel = 0; cel < 4; ++cel) {
                Canvas c(640, 480);
        ToScreen(c, YOffset(t));
                const double y = t.type == 1 ? 40 : 96;
                for (int side = 0; side < 2; ++side) {
                    const double x = side == 0 ? 84 : 556;
                    // Even and odd cels take turns in glow and face colour, which makes the sign
                    // blink.
                    lobbypaint::Glow(c, x, y + 20, 34 + 6 * (cel % 2), t.accent.Lighter(0.4), 0.6);
                    Chrome(c, x - 34, y, 68, 40, 8);
                    c.RoundedRect(x - 30, y + 4, 60, 32, 6);
                    c.SetColour(cel % 2 ? kGoldLight : kGold);
                    c.Fill();
                    FontFace& f = fonts.Face(kSansBold);
                    f.SetPixelSize(10);
                    // The large format lights cel 0 steady for any win; a top
                    // combination runs all four.
                    const char* word = t.type == 1 && cel == 0 ? "WINNER" : "JACKPOT";
                    lobbypaint::TextCentred(c, f, word, x, y + 14, kRed, kWhite.WithAlpha(120));
                }
                cels.push_back(c.ToImage());
            }
            AddScreenSprite(pack, t.jackpotLight, std::move(cels));
        }
    }
}
