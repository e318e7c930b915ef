#pragma once
// The poker seats' tags: the box that holds two lines of a hand's name or
// of what the seat just did (one for seats on the left of the table, one
// for those on the right), the winner's rosette and the high and low
// ribbons pinned to a character's name plate. The generator and the pack's
// tests both read these numbers.

class FontLibrary;
class Pack;

namespace pokertagart {

// The tag boxes: the lacquer body is kBoxWidth x kBoxHeight from the
// picture's top left, with its shadow beyond. 100005 for seats on the left
// of the table (its gold clasp on the left, toward the seat), 100006 for
// those on the right.
inline constexpr int kLeftHandBox = 100005;
inline constexpr int kRightHandBox = 100006;
inline constexpr int kBoxWidth = 92, kBoxHeight = 42;

// The ribbons, pinned in the plate's margin beside its name well.
inline constexpr int kHighRibbon = 100008;
inline constexpr int kLowRibbon = 100009;
inline constexpr int kRibbonWidth = 15, kRibbonHeight = 16;

// The winner's rosette over the plate's top corner (100010 is the roulette
// table's win marker).
inline constexpr int kWinnerRosette = 100015;
inline constexpr int kRosetteWidth = 24, kRosetteHeight = 32;

}  // namespace pokertagart

void AddPokerTagViews(Pack& pack, FontLibrary& fonts);
