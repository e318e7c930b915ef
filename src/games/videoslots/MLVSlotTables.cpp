/*
 * Holds the fixed data of the five machines (paylines, pay tables, reel strips, bonus prizes and
 * boards) and the lookups that read it. Machines and boards are found by subtracting
 * kMLVFirstMachine from the machine id, so both arrays must keep the same order without gaps. Pay
 * tables and prize lists carry no length; the lookups walk them to an end marker. Pays are for one
 * credit on a line, and the caller multiplies them.
 */
#include "games/videoslots/MLVSlotTables.h"

// Rows 16 to 30 are unused: no machine offers more than 15 lines.
const int32_t g5x3Paylines[kMLVMaxLines][kMLVMaxReels] = {
    {0, 0, 0, 0, 0},     {-1, -1, -1, -1, -1}, {1, 1, 1, 1, 1},    {1, 0, -1, 0, 1},   {-1, 0, 1, 0, -1},
    {1, 1, 0, -1, -1},   {-1, -1, 0, 1, 1},    {0, 1, 0, -1, 0},   {0, -1, 0, 1, 0},   {-1, -1, 0, -1, -1},
    {1, 1, 0, 1, 1},     {-1, 0, 0, 0, -1},    {1, 0, 0, 0, 1},    {0, -1, -1, -1, 0}, {0, 1, 1, 1, 0},
};

namespace {
// Only three, four and five of a kind pay.
constexpr MLVSlotPayoutEntry Row(int symbol, int three, int four, int five) {
    // The pay array is indexed by the number of matching symbols, so the zeros at 0, 1 and 2 make
    // short runs pay nothing. Row(1, 80, 500, 5000) puts 80 at index 3 and 5000 at index 5.
    return MLVSlotPayoutEntry{symbol, {0, 0, 0, three, four, five, 0}};
}
// The lookups stop at symbol -1, so every pay table must end with this row or they would read past
// the array.
constexpr MLVSlotPayoutEntry kTableEnd{-1, {0, 0, 0, 0, 0, 0, 0}};
}  // namespace

// The bonus symbol 9 has no row, so a run of it pays 0 on a line. The largest pay, 5000, belongs
// to five of symbol 1, the wild, so only a line full of wilds counts as the top pay here.
const MLVSlotPayoutEntry gCouchPotatoPayouts[] = {
    Row(1, 80, 500, 5000), Row(2, 50, 200, 800), Row(3, 30, 150, 500), Row(4, 25, 80, 400),
    Row(5, 25, 75, 300),   Row(6, 20, 60, 250),  Row(7, 20, 50, 200),  Row(8, 10, 40, 150), kTableEnd};
// Not sorted by symbol: the first row with a symbol pays.
const MLVSlotPayoutEntry gBluePlatePayouts[] = {
    Row(1, 100, 500, 3000), Row(6, 100, 350, 1000), Row(5, 75, 250, 750), Row(4, 50, 100, 500),
    Row(3, 25, 100, 250),   Row(2, 10, 75, 200),    Row(7, 10, 50, 100),  Row(8, 5, 25, 100), kTableEnd};
const MLVSlotPayoutEntry gNinjasPayouts[] = {
    Row(1, 200, 1000, 3500), Row(2, 100, 400, 1000), Row(3, 100, 400, 1000), Row(4, 50, 100, 500),
    Row(5, 25, 75, 250),     Row(6, 20, 50, 200),    Row(7, 15, 40, 150),    Row(8, 5, 25, 100), kTableEnd};
// Rows start at symbol 2, the wild on this machine and on Blossom; symbol 1 stands on none of
// their strips. The bonus symbol 10 has no row and so pays nothing on a line.
const MLVSlotPayoutEntry gJewelryPayouts[] = {
    Row(2, 100, 1000, 3000), Row(3, 50, 250, 800), Row(4, 40, 150, 500), Row(5, 30, 100, 250),
    Row(6, 20, 75, 250),     Row(7, 10, 50, 200),  Row(8, 5, 40, 150),   Row(9, 5, 25, 100), kTableEnd};
const MLVSlotPayoutEntry gBlossomPayouts[] = {
    Row(2, 75, 500, 3000), Row(3, 50, 200, 1500), Row(4, 50, 150, 500), Row(5, 25, 75, 400),
    Row(6, 20, 50, 200),   Row(7, 15, 25, 100),   Row(8, 10, 25, 100),  Row(9, 5, 20, 75), kTableEnd};

// The bonus symbol stands on reels 1, 3 and 5 only.
const MLVSlotMachineSpec gMLVSlotMachines[kMLVMachineCount] = {
    {3234001, "Couch Potato", 5, 3, 15, 3, g5x3Paylines, 9, 1, gCouchPotatoPayouts,
     {{17, {6, 7, 5, 7, 7, 8, 6, 8, 2, 8, 1, 4, 6, 8, 7, 3, 9}},
      {16, {1, 2, 6, 6, 7, 3, 6, 8, 7, 7, 5, 8, 7, 8, 4, 8}},
      {17, {4, 8, 6, 6, 3, 8, 8, 2, 7, 9, 7, 7, 5, 6, 7, 8, 1}},
      {16, {5, 7, 3, 8, 2, 6, 7, 7, 8, 4, 8, 8, 7, 1, 6, 6}},
      {17, {7, 2, 8, 9, 4, 7, 1, 8, 7, 6, 6, 5, 8, 6, 3, 7, 8}}}},
    {3234002, "Blue Plate", 5, 3, 15, 3, g5x3Paylines, 9, 1, gBluePlatePayouts,
     {{17, {2, 7, 7, 3, 8, 1, 5, 6, 8, 7, 6, 9, 6, 4, 7, 8, 8}},
      {16, {6, 1, 8, 6, 7, 8, 2, 8, 5, 7, 7, 3, 8, 4, 7, 6}},
      {17, {3, 9, 7, 7, 8, 4, 8, 8, 1, 7, 6, 8, 6, 2, 7, 5, 6}},
      {16, {1, 8, 5, 6, 7, 7, 2, 7, 7, 8, 8, 6, 8, 4, 6, 3}},
      {17, {7, 8, 8, 6, 3, 7, 7, 1, 5, 6, 7, 2, 8, 6, 9, 4, 8}}}},
    {3234003, "Ninjas", 5, 3, 15, 3, g5x3Paylines, 9, 1, gNinjasPayouts,
     {{17, {1, 3, 2, 7, 7, 6, 5, 7, 8, 6, 8, 4, 7, 9, 8, 8, 6}},
      {16, {6, 1, 7, 6, 8, 8, 7, 3, 6, 7, 7, 2, 8, 5, 8, 4}},
      {17, {9, 6, 8, 6, 1, 3, 7, 8, 5, 7, 6, 4, 8, 7, 8, 7, 2}},
      {16, {8, 6, 3, 5, 1, 8, 6, 7, 8, 6, 7, 4, 7, 7, 2, 8}},
      {17, {5, 6, 6, 1, 8, 7, 2, 3, 7, 8, 8, 7, 9, 7, 6, 4, 8}}}},
    // Symbol 9 is an ordinary symbol here; 10 is the bonus.
    {3234004, "Jewelry", 5, 3, 15, 3, g5x3Paylines, 10, 2, gJewelryPayouts,
     {{17, {4, 8, 9, 6, 8, 7, 3, 9, 2, 9, 5, 8, 7, 9, 10, 8, 7}},
      {16, {8, 2, 9, 4, 5, 8, 3, 6, 7, 9, 7, 8, 7, 9, 8, 9}},
      {17, {8, 4, 9, 5, 9, 8, 2, 9, 8, 7, 9, 6, 8, 3, 10, 7, 7}},
      {16, {2, 7, 6, 8, 9, 3, 9, 7, 5, 9, 8, 8, 4, 7, 9, 8}},
      {17, {9, 7, 9, 7, 8, 8, 6, 9, 9, 10, 8, 8, 7, 3, 5, 2, 4}}}},
    {3234005, "Blossom", 5, 3, 15, 3, g5x3Paylines, 10, 2, gBlossomPayouts,
     {{17, {7, 4, 8, 9, 8, 3, 7, 9, 6, 10, 8, 9, 2, 9, 5, 8, 7}},
      {16, {7, 2, 8, 7, 5, 9, 4, 9, 6, 8, 8, 9, 7, 9, 8, 3}},
      {17, {5, 7, 6, 3, 9, 10, 8, 8, 9, 2, 9, 7, 4, 7, 3, 8, 8}},
      {16, {6, 8, 9, 7, 8, 4, 9, 7, 8, 8, 3, 5, 9, 2, 7, 9}},
      {17, {9, 7, 8, 7, 2, 5, 6, 3, 8, 8, 9, 4, 8, 9, 9, 7, 10}}}},
};

// Returns null for an id outside the table, which the caller must handle; MLVSlotState::Init()
// falls back to the first machine. An id two above kMLVFirstMachine gives entry 2, Ninjas.
const MLVSlotMachineSpec* FindMLVSlotMachine(int machineId) {
    const int index = machineId - kMLVFirstMachine;
    if (index < 0 || index >= kMLVMachineCount) return nullptr;
    return &gMLVSlotMachines[index];
}

// Searches every row and count, so the order of the rows does not matter: Blue Plate gives 3000
// and Ninjas 3500. A table with only the end row gives 0.
int MLVSlotTopPay(const MLVSlotPayoutEntry* table) {
    int top = 0;
    for (const MLVSlotPayoutEntry* row = table; row->symbol != -1; ++row)
        for (int pay : row->pay)
            if (pay > top) top = pay;
    return top;
}

int MLVSlotPay(const MLVSlotPayoutEntry* table, int symbol, int count) {
    // The count is checked before it is used as an index into the pay array.
    if (count < 0 || count >= kMLVPayCounts) return 0;
    // On Blue Plate, four of symbol 6 finds the second row and pays 350. A symbol without a row,
    // such as a bonus symbol, reaches the end and pays 0.
    for (const MLVSlotPayoutEntry* row = table; row->symbol != -1; ++row)
        if (row->symbol == symbol) return row->pay[count];
    return 0;
}

bool MLVSlotRowPaysCount(const MLVSlotMachineSpec& spec, int symbol, int count) {
    if (MLVSlotPay(spec.payTable, symbol, count) <= 0) return false;
    // A shorter run of wilds is always counted as the symbol that follows it, so the wild's own
    // row pays only when it fills all the reels. On Couch Potato the table lists 80 for three
    // wilds, yet this returns false for a count of 3 and true for 5.
    return symbol != spec.wildSymbol || count == spec.reels;
}

// ---- Bonus boards ----------------------------------------------------------------------------
namespace {
// Entry k shows the list's view at loop k.
constexpr OneOfNineWinEntry Prize(int value, int view, int loop) { return OneOfNineWinEntry{value, view, loop, 0}; }
// OneOfNinePrizeCount() stops at this value, so each prize list must end with it, and no real
// prize may use the same value.
constexpr OneOfNineWinEntry kPrizeEnd{kOneOfNineListEnd, 0, 0, 0};
}  // namespace

// The only list with an extra pick; it stands where the Blue Plate, Ninjas and Blossom lists have
// a prize of 300.
const OneOfNineWinEntry gCouchPotatoWins[] = {
    Prize(1, 3234511, 0),  Prize(5, 3234511, 1),   Prize(10, 3234511, 2),
    Prize(25, 3234511, 3), Prize(50, 3234511, 4),  Prize(75, 3234511, 5),
    Prize(100, 3234511, 6), Prize(kOneOfNineExtraPick, 3234511, 7), Prize(kOneOfNineEndsBonus, 3234511, 8),
    kPrizeEnd};
const OneOfNineWinEntry gBluePlateWins[] = {
    Prize(1, 3234410, 0),   Prize(5, 3234410, 1),   Prize(10, 3234410, 2),
    Prize(25, 3234410, 3),  Prize(50, 3234410, 4),  Prize(75, 3234410, 5),
    Prize(100, 3234410, 6), Prize(300, 3234410, 7), Prize(kOneOfNineEndsBonus, 3234410, 8),
    kPrizeEnd};
const OneOfNineWinEntry gNinjaWins[] = {
    Prize(1, 3234315, 0),   Prize(5, 3234315, 1),   Prize(10, 3234315, 2),
    Prize(25, 3234315, 3),  Prize(50, 3234315, 4),  Prize(75, 3234315, 5),
    Prize(100, 3234315, 6), Prize(300, 3234315, 7), Prize(kOneOfNineEndsBonus, 3234315, 8),
    kPrizeEnd};
// This list has ten entries before the end marker and the others have nine, so take the length
// from OneOfNinePrizeCount() and do not assume it.
const OneOfNineWinEntry gJewelryWins[] = {
    Prize(1, 3234211, 0),   Prize(5, 3234211, 1),   Prize(10, 3234211, 2),  Prize(25, 3234211, 3),
    Prize(50, 3234211, 4),  Prize(75, 3234211, 5),  Prize(100, 3234211, 6), Prize(200, 3234211, 7),
    Prize(300, 3234211, 8), Prize(kOneOfNineEndsBonus, 3234211, 9), kPrizeEnd};
const OneOfNineWinEntry gBlossomWins[] = {
    Prize(1, 3234111, 0),   Prize(5, 3234111, 1),   Prize(10, 3234111, 2),
    Prize(25, 3234111, 3),  Prize(50, 3234111, 4),  Prize(75, 3234111, 5),
    Prize(100, 3234111, 6), Prize(300, 3234111, 7), Prize(kOneOfNineEndsBonus, 3234111, 8),
    kPrizeEnd};

// Entries follow the order of gMLVSlotMachines, because OneOfNineBoardFor() finds them by position
// and does not compare the id stored in the first field.
const OneOfNineBoardSpec gOneOfNineBoards[kMLVMachineCount] = {
    {3234001, 3, 3, 3234510, 3234512, 0, 0, 3234512, 1, 0, true, 128, 244, 60, gCouchPotatoWins, 242, 53, 89, 87,
     3234020, 3234021},
    {3234002, 3, 3, 3234413, 3234412, 0, 0, 3234411, 0, 0, true, 91, 257, 180, gBluePlateWins, 204, 27, 130, 97,
     3234020, 3234021},
    {3234003, 3, 3, 3234310, 3234314, 0, 0, 3234313, 0, 0, false, 91, 257, 180, gNinjaWins, 249, 30, 130, 97,
     3234020, 3234021},
    {3234004, 3, 3, 3234214, 3234213, 0, 0, 3234212, 0, 0, true, 91, 257, 180, gJewelryWins, 238, 14, 112, 82,
     3234220, 3234021},
    {3234005, 3, 3, 3234115, 3234116, 0, 0, 3234112, 0, 0, true, 91, 257, 180, gBlossomWins, 215, 30, 113, 97,
     3234020, 3234021},
};

const OneOfNineBoardSpec& OneOfNineBoardFor(int machineId) {
    const int index = machineId - kMLVFirstMachine;
    // An unknown id gets the first board, so the returned reference is valid for any id. This
    // matches Init(), which plays the first machine in that case.
    if (index < 0 || index >= kMLVMachineCount) return gOneOfNineBoards[0];
    return gOneOfNineBoards[index];
}

int OneOfNinePrizeCount(const OneOfNineWinEntry* list) {
    // The end marker is not counted: the Couch Potato list gives 9 and the Jewelry list 10. The
    // list must not be null, as its first entry is read at once.
    int n = 0;
    while (list[n].value != kOneOfNineListEnd) ++n;
    return n;
}
