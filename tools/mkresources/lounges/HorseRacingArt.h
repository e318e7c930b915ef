#pragma once
// The race meeting's pictures and sounds: the race card, the three track
// views the field runs through, the photo-finish print, the standings and
// their controls. The generator and the pack's tests both read these
// numbers and the lanes' geometry.

#include <array>

class Pack;
class FontLibrary;

namespace horseart {

inline constexpr int kHorses = 5;

// Backgrounds: the three track views, the card, the photo and the standings.
inline constexpr std::array<int, 3> kTrackBackgrounds = {120001, 120002, 120003};
inline constexpr std::array<int, 3> kTrackOverlays = {120041, 120028, 120029};
inline constexpr int kCardBackground = 120010;
inline constexpr int kPhotoBackground = 120031;
inline constexpr int kPhotoOverlay = 120030;
inline constexpr int kStandingsBackground = 120022;
inline constexpr int kRaceFrame = 120047;

// Each horse's views: track views 0, 1, 2 and the photo.
inline constexpr int kHorseViews[kHorses][4] = {
    {120004, 120005, 120006, 120019}, {120016, 120017, 120018, 120020}, {120025, 120026, 120027, 120032},
    {120033, 120034, 120035, 120036}, {120037, 120038, 120039, 120040},
};
// Cels per view: one gallop step each; finishers wait at the last.
inline constexpr std::array<int, 4> kViewCels = {82, 77, 46, 14};
// The finish line: cel 39 of the last track view, cel 10 of the photo.
inline constexpr int kFinishCel = 39;
inline constexpr int kPhotoLineCel = 10;

// Card controls.
inline constexpr int kRaceButton = 120012;
inline constexpr int kClearButton = 120011;
inline constexpr int kPhotoButton = 120049;
inline constexpr int kNextRaceButton = 120050;
inline constexpr int kLeaveButton = 120051;
// Win, place, show radio buttons.
inline constexpr std::array<int, 3> kTypeRadios = {120009, 120007, 120021};
inline constexpr int kBetBoxFrame = 120024;
inline constexpr int kFlash = 120048;
inline constexpr int kChip = 120052;
inline constexpr int kCardProp = 120058;

// Position board markers: cel 8 - 2 x horse, one higher when backed.
inline constexpr int kMarkers = 120057;
// Standings: the colour strips, the rosettes of places 1 to 3, the
// animated sign and the two header pieces.
inline constexpr int kColourStrip = 120023;
inline constexpr std::array<int, 3> kRosettes = {120053, 120054, 120055};
inline constexpr int kStandingsProp = 120056;
inline constexpr int kStandingsPropY = -140;
inline constexpr int kHeaderLeft = 120061;
inline constexpr int kHeaderRight = 120062;

// Where the views are placed by the race display.
inline constexpr int kFlashX = 128, kFlashY = 211;
inline constexpr int kCardPropX = 2, kCardPropY = 0;
inline constexpr int kHeaderLeftX = 37, kHeaderRightX = 500, kHeaderY = 67;
inline constexpr std::array<int, 3> kRadioX = {124, 177, 233};
inline constexpr int RadioY(int horse) { return 348 - 33 * horse; }
inline constexpr std::array<int, 5> kBoxY = {357, 323, 290, 256, 224};
inline constexpr std::array<int, 5> kStandingsRowY = {304, 321, 338, 355, 372};

// Lanes: each view's horse scale, the nose's place at cel 0 and its step
// a cel, the near lane's ground and the step between lanes, and which way
// the field runs there (+1 right, -1 left). Views 0 to 2 are the track,
// 3 the photo.
struct Lane {
    double scale, firstNose, step, nearGround, laneStep;
    int dir;
};
inline constexpr Lane kLanes[4] = {
    {1.0, 100, 7.0, 374, 12, +1},
    {0.8, 660, -8.7, 298, 9, -1},
    {1.45, 18, 13.0, 412, 17, +1},
    {2.05, 0, 28.0, 404, 21, +1},
};
inline constexpr int kPhotoLine = 440;
// Past the line the field pulls up in shortening strides.
inline constexpr double kPullUp[6] = {11, 9, 7, 5, 3, 2};

constexpr int RoundToInt(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }
constexpr int ClampView(int view) { return view < 0 ? 0 : view > 3 ? 3 : view; }

// Where a horse's nose is at a cel of a view.
constexpr int NoseX(int view, int cel) {
    view = ClampView(view);
    const Lane& l = kLanes[view];
    if (view == 3) return RoundToInt(kPhotoLine + 5 + (cel - kPhotoLineCel) * l.step);
    if (view == 2 && cel > kFinishCel) {
        double x = l.firstNose + kFinishCel * l.step;
        for (int k = kFinishCel + 1; k <= cel && k <= kFinishCel + 6; ++k) x += kPullUp[k - kFinishCel - 1];
        return RoundToInt(x);
    }
    return RoundToInt(l.firstNose + cel * l.step);
}
// Where a horse's hooves touch the ground in its lane.
constexpr int GroundY(int view, int horse) {
    const Lane& l = kLanes[ClampView(view)];
    return RoundToInt(l.nearGround - horse * l.laneStep);
}
constexpr int RunDirection(int view) { return kLanes[ClampView(view)].dir; }
// The finish line's x in the last track view and in the photo.
constexpr int FinishLineX() { return NoseX(2, kFinishCel); }
constexpr int PhotoLineX() { return kPhotoLine; }

// The race sounds.
inline constexpr int kCallToPost = 101030;
inline constexpr int kStartBell = 101031;
inline constexpr int kHoofLoopA = 101032;
inline constexpr int kHoofLoopB = 101033;

}  // namespace horseart

void AddHorseRacingViews(Pack& pack, FontLibrary& fonts);
void AddHorseRacingSounds(Pack& pack);
// The card, each track view mid-race, the photo and the standings as PNGs.
void WriteHorseRacingPreview(const Pack& pack, const char* folder);
