/*
 * Holds the fixed data of the slot machines in one table and builds the theme object for a machine
 * ID. MakeSlotTheme picks the class, whose constructor calls SlotThemeDataFor with its own ID;
 * that finds the row, joins it with the strips and adds the pictures the rows don't hold. Most
 * themes are data alone, while a few override how symbols slide or which combinations count. An ID
 * without a theme ends at machine 8 on both routes. A new machine needs a row, a class, a case in
 * the factory and an entry in kSlotMachineIds.
 */
#include "games/slots/SlotThemes.h"

#include "games/slots/SlotDisplayIndexes.h"
#include "games/slots/SlotPayTables.h"
#include "games/slots/SlotThemeCombos.h"

namespace {

// One machine's fixed data, filled by position in kRows, so a field added or moved here shifts the
// values of each row. Combinations and payouts are counted apart: machine 11 has 23 combinations
// for 9 payouts.
struct ThemeRow {
    int id, lines, progressive, maxCredits, numPayouts;
    const SlotCombo* combos;
    int numCombos;
    const int32_t* pay;
    // Equal to maxCredits except on machine 9, which has one row for three credits.
    int payRows;
    // Null on the one-line machines and set on the multi-line ones.
    const int32_t* displayIndexes;
    // Set for machine 24 alone.
    const int32_t* multipliers;
    // mask, blur, icons, jackpot light, side light, light, icon y, spacing
    int mask, blur, icons, jackpotLight, sideLight, light, iconY, spacing;
    // Rows with several starts have one per credit, numPayouts apart: machine 1 has 9, 16 and 23
    // with 7 payouts. The places left over are zero.
    int lightStart[5];
    int lightStartCount;
};

// Fills two fields at once, the table and its length. sizeof needs the array bound, so the tables
// must be declared with their sizes, as SlotThemeCombos.h does.
#define COMBOS(t) t, static_cast<int>(sizeof t / sizeof t[0])
const ThemeRow kRows[] = {
    {1, 1, 0, 3, 7, COMBOS(kSlotCombosFruit7), kSlotPayBugOut, 3, nullptr, nullptr,
     90015, 90188, 90016, 90118, 90096, 90061, 174, 55, {9, 16, 23}, 3},
    {2, 1, 0, 3, 7, COMBOS(kSlotCombosFruit7), kSlotPayShoes, 3, nullptr, nullptr,
     90046, 90188, 90019, 90118, 90096, 90061, 174, 55, {9, 16, 23}, 3},
    {3, 1, 0, 3, 7, COMBOS(kSlotCombosFruit7), kSlotPayShoes, 3, nullptr, nullptr,
     90048, 90188, 90018, 90118, 90096, 90061, 174, 55, {9, 16, 23}, 3},
    {4, 1, 0, 3, 8, COMBOS(kSlotCombosSweet8), kSlotPaySweet, 3, nullptr, nullptr,
     90042, 90188, 90024, 90123, 90098, 90063, 174, 55, {10, 18, 26}, 3},
    {5, 1, 0, 5, 9, COMBOS(kSlotCombosMonster9), kSlotPayMonster, 5, nullptr, nullptr,
     90045, 90197, 90020, 90116, 90099, 90065, 174, 55, {13, 22, 31, 40, 49}, 5},
    {6, 1, 0, 3, 7, COMBOS(kSlotCombosFruit7), kSlotPayBugOut, 3, nullptr, nullptr,
     90043, 90190, 90023, 90118, 90096, 90061, 174, 55, {9, 16, 23}, 3},
    {7, 1, 0, 3, 8, COMBOS(kSlotCombosSweet8), kSlotPaySweet, 3, nullptr, nullptr,
     90041, 90190, 90031, 90118, 90097, 90062, 174, 55, {10, 18, 26}, 3},
    {8, 1, 0, 5, 9, COMBOS(kSlotCombosMonster9), kSlotPayMonster, 5, nullptr, nullptr,
     90047, 90202, 90032, 90116, 90099, 90065, 174, 55, {13, 22, 31, 40, 49}, 5},
    {9, 3, 1, 3, 7, COMBOS(kSlotCombosFruit7), kSlotPayProgressiveFruit, 1, kDisplayFruit, nullptr,
     90101, 90194, 90021, 90119, 90102, 90103, 177, 53, {7}, 1},
    {11, 1, 0, 5, 9, COMBOS(kSlotCombosSapphire), kSlotPaySapphire, 5, nullptr, nullptr,
     3207280, 3207255, 3207254, 3207350, 3207281, 3207282, 245, 45, {13, 22, 31, 40, 49}, 5},
    {12, 1, 0, 3, 9, COMBOS(kSlotCombosSixShooter), kSlotPaySixShooter, 3, nullptr, nullptr,
     3207286, 3207279, 3207278, 3207348, 3207287, 3207288, 244, 45, {11, 20, 29}, 3},
    {13, 1, 0, 3, 8, COMBOS(kSlotCombosColdCash), kSlotPayColdCash, 3, nullptr, nullptr,
     3207317, 3207263, 3207262, 3207346, 3207327, 3207326, 244, 45, {0}, 1},
    {14, 1, 0, 3, 7, COMBOS(kSlotCombosShootingStars), kSlotPayShootingStars, 3, nullptr, nullptr,
     3207283, 3207267, 3207266, 3207349, 3207284, 3207285, 242, 45, {9, 16, 23}, 3},
    {15, 1, 0, 5, 8, COMBOS(kSlotCombosWildWheel), kSlotPayWildWheel, 5, nullptr, nullptr,
     3207306, 3207251, 3207250, 3207347, 3207322, 3207323, 242, 45, {12, 20, 28, 36, 44}, 5},
    {16, 1, 0, 3, 12, COMBOS(kSlotCombosPinata), kSlotPayPinata, 3, nullptr, nullptr,
     3207314, 3207269, 3207268, 3207351, 3207318, 3207319, 244, 45, {14, 26, 38}, 3},
    {17, 1, 0, 3, 7, COMBOS(kSlotCombosSugarDaddy), kSlotPaySugarDaddy, 3, nullptr, nullptr,
     3207307, 3207253, 3207252, 3207357, 3207308, 3207309, 242, 45, {9, 16, 23}, 3},
    {18, 1, 0, 3, 7, COMBOS(kSlotCombosEmerald), kSlotPayEmerald, 3, nullptr, nullptr,
     3207295, 3207259, 3207258, 3207356, 3207296, 3207297, 244, 45, {9, 16, 23}, 3},
    {19, 3, 0, 3, 7, COMBOS(kSlotCombosEmerald), kSlotPayEmerald3Line, 3, kDisplayEmerald3, nullptr,
     3207298, 3207259, 3207258, 3207356, 3207329, 3207328, 233, 55, {8}, 1},
    {20, 5, 0, 5, 7, COMBOS(kSlotCombosEmerald), kSlotPayEmerald5Line, 5, kDisplayEmerald5, nullptr,
     3207299, 3207259, 3207258, 3207356, 3207331, 3207330, 233, 55, {0}, 1},
    {21, 3, 1, 3, 7, COMBOS(kSlotCombosEmerald), kSlotPayEmerald3Line, 3, kDisplayEmeraldProg, nullptr,
     3207300, 3207259, 3207258, 3207356, 3207333, 3207332, 233, 55, {0}, 1},
    {22, 1, 0, 3, 7, COMBOS(kSlotCombosRuby), kSlotPayRuby, 3, nullptr, nullptr,
     3207289, 3207277, 3207276, 3207354, 3207320, 3207321, 245, 45, {9, 16, 23}, 3},
    {23, 3, 0, 3, 7, COMBOS(kSlotCombosRuby), kSlotPayRuby3Line, 3, kDisplayRuby3, nullptr,
     3207292, 3207277, 3207276, 3207355, 3207341, 3207340, 233, 55, {0}, 1},
    {24, 5, 0, 5, 7, COMBOS(kSlotCombosRuby), kSlotPayRuby5Line, 5, kDisplayRuby5, kMultipliersRuby5,
     3207293, 3207277, 3207276, 3207355, 3207343, 3207342, 233, 55, {0}, 1},
    {25, 3, 1, 3, 7, COMBOS(kSlotCombosRuby), kSlotPayRuby3Line, 3, kDisplayRuby3, nullptr,
     3207294, 3207277, 3207276, 3207355, 3207345, 3207344, 233, 55, {0}, 1},
    {26, 1, 0, 2, 13, COMBOS(kSlotCombosMargarita), kSlotPayMargarita, 2, nullptr, nullptr,
     3207310, 3207271, 3207270, 3207352, 3207324, 3207325, 242, 45, {14, 27}, 2},
    {27, 3, 0, 3, 13, COMBOS(kSlotCombosMargarita), kSlotPayMargarita3Line, 3, kDisplayMargarita, nullptr,
     3207311, 3207271, 3207270, 3207353, 3207335, 3207334, 233, 55, {0}, 1},
    {28, 5, 0, 5, 13, COMBOS(kSlotCombosMargarita), kSlotPayMargarita5Line, 5, kDisplayMargarita, nullptr,
     3207312, 3207271, 3207270, 3207353, 3207337, 3207336, 233, 55, {0}, 1},
    {29, 3, 1, 3, 13, COMBOS(kSlotCombosMargarita), kSlotPayMargarita3Line, 3, kDisplayMargarita, nullptr,
     3207313, 3207271, 3207270, 3207353, 3207339, 3207338, 233, 55, {0}, 1},
};
#undef COMBOS

const ThemeRow& RowOf(int machineId) {
    for (const ThemeRow& row : kRows)
        if (row.id == machineId) return row;
    // Found by position: IDs 1 to 8 fill places 0 to 7, so a row inserted before machine 8 would
    // change the fallback.
    return kRows[7];  // machine 8
}

}  // namespace

SlotThemeData SlotThemeDataFor(int machineId, const SlotStrips* strips) {
    const ThemeRow& row = RowOf(machineId);
    // Looked up by row.id and not by machineId, so an unknown ID gets strips of the same machine
    // as the rest of its data.
    const SlotStrips& s = strips ? *strips : SlotThemeStrips(row.id);
    // IDs 1 to 9 share one range of picture numbers and a blur start of 224; the later machines
    // use another range and 270.
    const bool classic = row.id <= 9;
    SlotThemePictures pictures{};
    // Among the classic machines, 9 has a background of its own and 8 a reel background of its
    // own.
    pictures.background = classic ? (row.id == 9 ? 90130 : 90126) : 3207000;
    pictures.reelBackground = classic ? (row.id == 8 ? 90050 : 90012) : 3207109;
    pictures.mask = row.mask;
    pictures.blur = row.blur;
    pictures.icons = row.icons;
    pictures.jackpotLight = row.jackpotLight;
    pictures.sideLight = row.sideLight;
    pictures.light = row.light;
    pictures.iconStartY = row.iconY;
    pictures.iconSpacing = row.spacing;
    pictures.blurStartY = classic ? 224 : 270;
    for (int i = 0; i < 5; ++i) pictures.lightStart[i] = row.lightStart[i];
    pictures.lightStartCount = row.lightStartCount;
    // Filled by position again, so the order has to match the members of SlotThemeData.
    return SlotThemeData{row.id,    row.lines,         row.progressive, row.maxCredits, row.numPayouts,
                         s.symbols, s.weights,         row.combos,      row.numCombos,  row.pay,
                         row.payRows, row.displayIndexes, row.multipliers, pictures};
}

// 1 moves a symbol down, -1 moves it up and 0 leaves it in place: symbol 7 gives 1, symbol 10
// gives -1.
int SlotMachineSapphireSea::GetDirectionToMove(int symbol) const {
    if (symbol >= 6 && symbol <= 8) return 1;
    if (symbol >= 9 && symbol <= 11) return -1;
    return 0;
}

// Folds the two sliding forms of a symbol into the one it stands for: 6 from above and 9 from
// below both become 2. Other symbols come back unchanged, so a caller need not sort them out
// first.
int SlotMachineSapphireSea::ConvertMovingSymbol(int symbol) const {
    if (symbol == 6 || symbol == 9) return 2;
    if (symbol == 7 || symbol == 10) return 3;
    if (symbol == 8 || symbol == 11) return 4;
    return symbol;
}

// The signs are the reverse of SlotMachineSapphireSea's: here 6 to 8 give -1 and go up.
int SlotMachineSugarDaddy::GetDirectionToMove(int symbol) const {
    if (symbol >= 6 && symbol <= 8) return -1;
    if (symbol >= 9 && symbol <= 11) return 1;
    return 0;
}

// Counts down where SlotMachineSapphireSea counts up: 6 and 9 become 4 here, 8 and 11 become 2.
int SlotMachineSugarDaddy::ConvertMovingSymbol(int symbol) const {
    if (symbol == 6 || symbol == 9) return 4;
    if (symbol == 7 || symbol == 10) return 3;
    if (symbol == 8 || symbol == 11) return 2;
    return symbol;
}

// The result depends on coinsBet, so the bet has to be set before combinations are read. At one
// credit the limit of 5 must agree with GetNumCombos and with the size of kSlotCombosColdCashOne;
// an index outside it gives an empty combination. Other bets use the table from the machine's row.
SlotCombo SlotMachineColdCash::GetCombo(int i) const {
    if (coinsBet == 1) return i >= 0 && i < 5 ? kSlotCombosColdCashOne[i] : SlotCombo{};
    return LargeFormatSlotMachineUnit::GetCombo(i);
}

// The caller owns the theme. Strips passed in take the place of the machine's own, which is how
// the strip search tries a candidate.
std::unique_ptr<SlotMachineUnit> MakeSlotTheme(int machineId, const SlotStrips* strips) {
    switch (machineId) {
    case 1: return std::make_unique<SlotMachineBugOut>(strips);
    case 2: return std::make_unique<SlotMachineShoes>(strips);
    case 3: return std::make_unique<SlotMachineCoverTheSpread>(strips);
    case 4: return std::make_unique<SlotMachineSweetSuccess>(strips);
    case 5: return std::make_unique<SlotMachineMonster>(strips);
    case 6: return std::make_unique<SlotMachineFunnyMoney>(strips);
    case 7: return std::make_unique<SlotMachineFlyingHigh>(strips);
    case 9: return std::make_unique<SlotMachineProgressiveFruit>(strips);
    case 11: return std::make_unique<SlotMachineSapphireSea>(strips);
    case 12: return std::make_unique<SlotMachineSixShooter>(strips);
    case 13: return std::make_unique<SlotMachineColdCash>(strips);
    case 14: return std::make_unique<SlotMachineShootingStars>(strips);
    case 15: return std::make_unique<SlotMachineWildWheel>(strips);
    case 16: return std::make_unique<SlotMachinePinataPayout>(strips);
    case 17: return std::make_unique<SlotMachineSugarDaddy>(strips);
    case 18: return std::make_unique<SlotMachineEmeraldOasis>(strips);
    case 19: return std::make_unique<SlotMachineEmeraldOasis_3Line>(strips);
    case 20: return std::make_unique<SlotMachineEmeraldOasis_5Line>(strips);
    case 21: return std::make_unique<SlotMachineEmeraldOasis_Prog>(strips);
    case 22: return std::make_unique<SlotMachineRubyRiver>(strips);
    case 23: return std::make_unique<SlotMachineRubyRiver_3Line>(strips);
    case 24: return std::make_unique<SlotMachineRubyRiver_5Line>(strips);
    case 25: return std::make_unique<SlotMachineRubyRiver_Prog>(strips);
    case 26: return std::make_unique<SlotMachineMargaritaMadness>(strips);
    case 27: return std::make_unique<SlotMachineMargaritaMadness_3Line>(strips);
    case 28: return std::make_unique<SlotMachineMargaritaMadness_5Line>(strips);
    case 29: return std::make_unique<SlotMachineMargaritaMadness_Prog>(strips);
    // Machine 8 has no case of its own and arrives here with the unknown IDs, in step with RowOf.
    default: return std::make_unique<SlotMachineAlienInvasion>(strips);
    }
}
