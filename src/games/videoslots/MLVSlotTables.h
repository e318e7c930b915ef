#pragma once
// The five multi-line video slots as plain data: reel strips, paylines, pay
// tables and the bonus boards' prize lists. The machines play by them, and
// the pack's info pages are drawn from them, so the glass always shows what a
// machine pays. No dependencies: the resource generator links this alone.

#include <cstdint>

constexpr int kMLVFirstMachine = 3234001;
constexpr int kMLVMachineCount = 5;
constexpr int kMLVMaxReels = 7;
constexpr int kMLVMaxStrip = 30;
constexpr int kMLVMaxLines = 30;
constexpr int kMLVPayCounts = 7;

// Symbols of one reel; length counts the symbols before the first negative one.
struct MLVSlotReelStrip {
    int32_t length;
    int32_t symbols[kMLVMaxStrip];
};

// One pay-table row: credits per credit bet on a line, by the number of
// matching reels 0 to 6. A row with symbol -1 ends the table.
struct MLVSlotPayoutEntry {
    int32_t symbol;
    int32_t pay[kMLVPayCounts];
};

struct MLVSlotMachineSpec {
    int32_t machineId;
    const char* name;
    int32_t reels;
    int32_t rows;
    int32_t lines;
    int32_t maxCreditsPerLine;
    // Row offset of each line on each reel, relative to the stop (0 centre,
    // -1 above, +1 below): kMLVMaxLines rows of kMLVMaxReels.
    const int32_t (*paylines)[kMLVMaxReels];
    int32_t bonusSymbol;  // negative: no bonus
    int32_t wildSymbol;
    const MLVSlotPayoutEntry* payTable;
    MLVSlotReelStrip strips[kMLVMaxReels];
};

extern const int32_t g5x3Paylines[kMLVMaxLines][kMLVMaxReels];
extern const MLVSlotPayoutEntry gCouchPotatoPayouts[];
extern const MLVSlotPayoutEntry gBluePlatePayouts[];
extern const MLVSlotPayoutEntry gNinjasPayouts[];
extern const MLVSlotPayoutEntry gJewelryPayouts[];
extern const MLVSlotPayoutEntry gBlossomPayouts[];

// Indexed by machine id - kMLVFirstMachine; the strips are counted.
extern const MLVSlotMachineSpec gMLVSlotMachines[kMLVMachineCount];

// The machine of an id 3234001-3234005, else null.
const MLVSlotMachineSpec* FindMLVSlotMachine(int machineId);
// The largest pay of a table, over every row and count.
int MLVSlotTopPay(const MLVSlotPayoutEntry* table);
// The pay for `count` of `symbol`: the first row with the symbol; 0 without one.
int MLVSlotPay(const MLVSlotPayoutEntry* table, int symbol, int count);
// Whether a line can be paid `count` of `symbol` from the symbol's own row.
// A run of wilds shorter than the line counts for the symbol after it, so
// the wild's row pays only a whole line of wilds; the info pages print what
// this allows.
bool MLVSlotRowPaysCount(const MLVSlotMachineSpec& spec, int symbol, int count);

// ---- Bonus board (pick one of nine) ------------------------------------------------------
constexpr int kOneOfNineEndsBonus = -1;
constexpr int kOneOfNineExtraPick = -2;
constexpr int kOneOfNineListEnd = -100;

// A tile's prize: credits, or kOneOfNineEndsBonus, or kOneOfNineExtraPick;
// with the picture that reveals it.
struct OneOfNineWinEntry {
    int32_t value;
    int32_t view;
    int32_t loop;
    int32_t cel;
};

struct OneOfNineBoardSpec {
    int32_t machineId;
    int32_t columns, rows;
    int32_t tileView;
    int32_t boardView, boardLoop, boardCel;
    int32_t countView, countLoop, countCel;
    bool tilesClickOnSolidPixels;
    int32_t countX, countY;
    int32_t revealTicks;  // a reveal hides this long after its last cel
    const OneOfNineWinEntry* prizes;  // ends with kOneOfNineListEnd
    int32_t firstTileX, firstTileY;
    int32_t tileSpacingX, tileSpacingY;
    int32_t pickSound;
    int32_t endSound;
};

extern const OneOfNineWinEntry gCouchPotatoWins[];
extern const OneOfNineWinEntry gBluePlateWins[];
extern const OneOfNineWinEntry gNinjaWins[];
extern const OneOfNineWinEntry gJewelryWins[];
extern const OneOfNineWinEntry gBlossomWins[];
extern const OneOfNineBoardSpec gOneOfNineBoards[kMLVMachineCount];

// The board of a machine; an id outside 3234001-3234005 gets the first.
const OneOfNineBoardSpec& OneOfNineBoardFor(int machineId);
// Entries before the list end.
int OneOfNinePrizeCount(const OneOfNineWinEntry* list);
