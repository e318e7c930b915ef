/*
 * Holds the fixed drawing, motion and sound data of the machines and looks it up by machine ID.
 * The Find functions return pointers into static tables, so a display can keep a reference for its
 * whole life; null tells the caller that the machine is of another kind. Both grid tables end with
 * an entry of reel -1, which is how the grid code finds their length.
 */
#include "games/videoslots/display/MLVSlotLayouts.h"

#include <algorithm>

namespace {

// Shared by all three scrolling machines, so a change here alters the motion of each.
constexpr MLVSlotReelTuning kLayoutScrollerTuning{0.0f, 0.1f, 4.0f, -10.0f, -10.0f, 2.0f, 3.0f, -0.25f, -0.25f};

constexpr SoundDescription Looped(int id) { return {id, nullptr, 5, 1, 30, 60, 1.0f, 0.5f}; }
constexpr SoundDescription Once(int id) { return {id, nullptr, 5, 0, 0, 0, 1.0f, 0.5f}; }
// The spin sound comes first in the set but has the highest number: base 3234550 gives spin
// 3234553, win 3234550, bonus 3234551 and superJackpot 3234552.
constexpr MLVSoundSet Sounds(int base) { return {Looped(base + 3), Once(base), Once(base + 1), Once(base + 2)}; }

// The icon step {1, 0, 0} gives each symbol its own view, so symbol 2 of the first machine is view
// 3234502.
const MLVScrollerLayout kLayoutScrollers[] = {
    {3234001, {20, 20, 255, 0}, {3234500, 1, 0}, {3234500, 0, 0}, {3234500, 0, 0}, {1, 0, 0}, 3234591, 29, 103, 57, 103,
     92, 68, 0, 0, kLayoutScrollerTuning, Sounds(3234550)},
    {3234002, {20, 20, 255, 0}, {3234400, 1, 0}, {3234400, 0, 0}, {3234400, 0, 0}, {1, 0, 0}, 3234091, 14, 73, 69, 72,
     101, 83, 0, 0, kLayoutScrollerTuning, Sounds(3234450)},
    {3234003, {20, 20, 255, 0}, {3234300, 1, 0}, {3234300, 0, 0}, {3234300, 0, 0}, {1, 0, 0}, 3234091, 14, 70, 48, 67,
     109, 84, 0, 0, kLayoutScrollerTuning, Sounds(3234350)},
};

}  // namespace

// Indexed by the shaker's cel. The last entry must stay {0, 0}, since the shaker rests on its last
// cel and the grid must then stand on its cells.
const int gJewelryOffsets[11][2] = {{0, -247}, {0, -225}, {0, -203}, {0, -178}, {0, -153}, {0, -131},
                                    {0, -104}, {0, -79},  {0, -52},  {0, -27},  {0, 0}};

// Row order: the top row, the centre row, the bottom row.
const MLVGridPosition gJewelryPositions[kMLVGridCells + 1] = {
    {0, -1, 75, 91, 0},   {1, -1, 175, 91, 0},  {2, -1, 275, 91, 0},  {3, -1, 375, 91, 0},  {4, -1, 475, 91, 0},
    {0, 0, 75, 166, 0},   {1, 0, 175, 166, 0},  {2, 0, 275, 166, 0},  {3, 0, 375, 166, 0},  {4, 0, 475, 166, 0},
    {0, 1, 75, 241, 0},   {1, 1, 175, 241, 0},  {2, 1, 275, 241, 0},  {3, 1, 375, 241, 0},  {4, 1, 475, 241, 0},
    {-1, 0, 0, 0, 0}};

namespace {
// Takes rows -1 to 1, hence row + 1 as the index. Cells on one diagonal share a delay: the top
// left has 0, reel 2 in the centre row 90 and the bottom right 180.
constexpr MLVGridPosition BlossomCell(int reel, int row) {
    constexpr int xs[] = {84, 181, 283, 384, 486};
    constexpr int ys[] = {80, 155, 230};
    return {reel, row, xs[reel], ys[row + 1], 30 * (reel + row + 1)};
}
}  // namespace

// Sorted by delay (the fade-in order), ties in row order; the bottom-right
// cell comes in last.
const MLVGridPosition gBlossomPositions[kMLVGridCells + 1] = {
    BlossomCell(0, -1), BlossomCell(1, -1), BlossomCell(0, 0), BlossomCell(2, -1), BlossomCell(1, 0),
    BlossomCell(0, 1),  BlossomCell(3, -1), BlossomCell(2, 0), BlossomCell(1, 1),  BlossomCell(4, -1),
    BlossomCell(3, 0),  BlossomCell(2, 1),  BlossomCell(4, 0), BlossomCell(3, 1),  BlossomCell(4, 1),
    {-1, 0, 0, 0, 0}};

namespace {

// The 11 is the length of gJewelryOffsets and must change with it.
const MLVJewelryLayout kLayoutJewelry[] = {
    {3234004, {20, 20, 255, 0}, {3234215, 0, 0}, {3234200, 0, 90}, {3234201, 0, 0}, {3234200, 0, 0}, {1, 0, 0},
     3234091, 17, 86, gJewelryPositions, gJewelryOffsets, 11, Sounds(3234250),
     {3234200, nullptr, 5, 0, 0, 120, 1.0f, 0.5f}, 3234200},
};

const MLVBlossomLayout kLayoutBlossom[] = {
    {3234005, {20, 20, 255, 0}, {3234100, 0, 0}, {3234101, 0, 0}, 15, {3234114, 0, 0}, {3234100, 0, 0}, {1, 0, 0},
     3234091, 22, 75, gBlossomPositions, 0, -16, 30, 6, 3234113, Sounds(3234150),
     {3234100, nullptr, 5, 1, 0, 120, 1.0f, 0.5f}},
};

// N is deduced from the array, so a new machine needs only a new table row.
template <typename T, size_t N>
const T* FindIn(const T (&table)[N], int machineId) {
    for (const T& t : table)
        if (t.machineId == machineId) return &t;
    return nullptr;
}

}  // namespace

const MLVScrollerLayout* FindMLVScrollerLayout(int machineId) { return FindIn(kLayoutScrollers, machineId); }
const MLVJewelryLayout* FindMLVJewelryLayout(int machineId) { return FindIn(kLayoutJewelry, machineId); }
const MLVBlossomLayout* FindMLVBlossomLayout(int machineId) { return FindIn(kLayoutBlossom, machineId); }
