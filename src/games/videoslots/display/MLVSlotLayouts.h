#pragma once
// Where each multi-line video slot draws its reels, grid, paylines and
// frame, how its reels move, and which sounds it plays. The pictures are
// made by the resource generator to these coordinates.

#include <cstdint>

#include "engine/core/zebSetup.h"
#include "games/videoslots/display/MLVSlotReel.h"

struct MLVImage {
    int32_t view, loop, cel;
};

// ---- Common to the five machines --------------------------------------------------------

constexpr int kMLVButtonViewBase = 3234000;  // a button's view is this plus its ID
constexpr int kMLVSpinButton = 94;
constexpr int kMLVBetMaxButton = 95;
constexpr int kMLVCreditButton = 96;
constexpr int kMLVLineButton = 97;
constexpr int kMLVInfoButton = 98;
constexpr int kMLVCashOutButton = 84;
constexpr int kMLVBuyCreditsButton = 85;
constexpr int kMLVButtonPriority = 1000;
constexpr int kMLVFirstLineCommand = 3234019;  // line k is 3234018 + k
constexpr int kMLVLastLineCommand = 3234048;
constexpr int kMLVReelButtonBase = 3234012;    // reel r's click area and icons
constexpr int kMLVDigitsView = 3234099;
constexpr int kMLVReelStopSounds[] = {3234000, 3234001, 3234002};
constexpr int kMLVRisingWinSounds[] = {3234010, 3234011, 0};
constexpr int kMLVCashOutSound = 101000;
constexpr int kMLVBillSound = 101014;
constexpr int kMLVBillView = 90007;
constexpr int kMLVBonusWaitMs = 3000;
// Winning icons step through their cels four times a second.
constexpr int kMLVWinCelMs = 250;

struct MLVSoundSet {
    SoundDescription spin, win, bonus, superJackpot;
};

// ---- Scrolling reels (Couch Potato, Blue Plate, Ninjas) ----------------------------------

struct MLVScrollerLayout {
    int machineId;
    uint8_t background[4];
    MLVImage backgroundView;  // priority 21
    MLVImage frame;           // priority 23, above the icons
    MLVImage iconBase;        // the image of symbol 0
    MLVImage iconStep;        // added once per symbol number
    int paylineView;
    int paylineX, paylineY;
    int reelX, reelY;         // left edge of reel 1, top of the top row
    int reelSpacing, iconHeight;
    int iconOffsetX, iconOffsetY;
    MLVSlotReelTuning tuning;
    MLVSoundSet sounds;
};

// The machine's layout, or null for a machine that does not scroll.
const MLVScrollerLayout* FindMLVScrollerLayout(int machineId);

// ---- Fixed grids (Jewelry, Blossom) -----------------------------------------------------

struct MLVGridPosition {
    int reel, rowOffset, x, y, delay;
};
constexpr int kMLVGridCells = 15;

struct MLVJewelryLayout {
    int machineId;
    uint8_t background[4];
    MLVImage backgroundView;  // priority 21
    MLVImage shaker;          // priority 22; shows its last cel at rest
    MLVImage frame;           // priority 24
    MLVImage iconBase, iconStep;
    int paylineView;
    int paylineX, paylineY;   // payline priorities from 25
    const MLVGridPosition* positions;
    const int (*offsets)[2];  // by the shaker's cel: the grid falls from above
    int offsetCount;
    MLVSoundSet sounds;
    SoundDescription shake;
    int shakeTiming;          // the shaker's cel timing
};

struct MLVBlossomLayout {
    int machineId;
    uint8_t background[4];
    MLVImage backgroundView;  // priority 21
    MLVImage overlay;         // priority 22, its cels drift while the icons change
    int overlayCycleTicks;
    MLVImage frame;           // priority 25
    MLVImage iconBase, iconStep;
    int paylineView;
    int paylineX, paylineY;   // payline priorities from 26
    const MLVGridPosition* positions;
    int fadeOutDelay, fadeOutStep;
    int fadeInDelay, fadeInStep;
    int petalView;
    MLVSoundSet sounds;
    SoundDescription petals;
};

const MLVJewelryLayout* FindMLVJewelryLayout(int machineId);
const MLVBlossomLayout* FindMLVBlossomLayout(int machineId);
// The grid cells in row order (Jewelry) and in fade-in order (Blossom).
extern const MLVGridPosition gJewelryPositions[kMLVGridCells + 1];
extern const MLVGridPosition gBlossomPositions[kMLVGridCells + 1];
extern const int gJewelryOffsets[11][2];

// The image of a symbol for a layout's icon base and step.
inline MLVImage MLVIconImage(const MLVImage& base, const MLVImage& step, int symbol) {
    return {base.view + symbol * step.view, base.loop + symbol * step.loop, base.cel + symbol * step.cel};
}
