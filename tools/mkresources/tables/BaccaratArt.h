#pragma once
// The baccarat table's pictures: the table with the two hands' places and
// every seat's tie, banker and player boxes, the boxes' clickable shapes,
// the seats' chips, the hands' cards, the result markers and the score
// card with its icon, circle and headings. The generator and the pack's
// tests both read these numbers.

#include <array>

#include "mkresources/core/Pack.h"
#include "games/baccarat/BaccaratSeats.h"
#include "platform/base/Geometry.h"

class FontLibrary;

namespace bacart {

// The room's background, 640 x 480.
inline constexpr int kTable = 3216000;

// The bet boxes' shapes: one cel per bet, drawn with alpha 0 and placed at
// (0, 40) by the display; each cel carries its own offset.
inline constexpr int kBetShapes = 3216005;
inline constexpr int kBetShapeCels = 12;
inline constexpr sPOINT kBetShapesAt = {0, 40};

// Bets by ID: for seat s, 3s the tie, 3s + 1 the banker, 3s + 2 the
// player. `at` is the top-left corner of the stack's first chip.
enum BetKind { kTie = 0, kBanker = 1, kPlayer = 2 };
struct BetPlace {
    int seat;
    BetKind kind;
    int cel;
    sPOINT at;
};
inline constexpr std::array<BetPlace, 12> kBets = {{
    {0, kTie, 6, {340, 226}},
    {0, kBanker, 7, {348, 268}},
    {0, kPlayer, 8, {360, 313}},
    {1, kTie, 3, {246, 231}},
    {1, kBanker, 4, {236, 273}},
    {1, kPlayer, 5, {226, 317}},
    {2, kTie, 9, {439, 203}},
    {2, kBanker, 10, {462, 240}},
    {2, kPlayer, 11, {485, 277}},
    {3, kTie, 0, {143, 205}},
    {3, kBanker, 1, {116, 241}},
    {3, kPlayer, 2, {89, 277}},
}};
// The bet's tag stands this far above its chip.
inline constexpr int kBetTagRise = 15;

// The seats' chips, each laid out as blackjack's felt chips (5009).
inline constexpr std::array<int, 4> kSeatChipViews = {3216008, 3216007, 3216009, 3216006};
inline constexpr int kChipCels = 51;

// Cards: the first two of a hand upright, the third turned sideways.
// Cel 13 x suit block + rank index (spades, clubs, diamonds, hearts; ace
// 0, two to king 1 to 12); 53 the back.
inline constexpr int kPlayerCards = 3216010, kPlayerThirdCard = 3216011;
inline constexpr int kBankerCards = 3216012, kBankerThirdCard = 3216013;
inline constexpr int kCardCels = 54;
inline constexpr int kBackCel = 53;
inline constexpr std::array<sPOINT, 3> kPlayerCardAt = {sPOINT{220, 101}, sPOINT{240, 97}, sPOINT{242, 104}};
inline constexpr std::array<sPOINT, 3> kBankerCardAt = {sPOINT{327, 101}, sPOINT{347, 97}, sPOINT{349, 104}};
// The sideways third card lies under its hand, clear of the first two:
// its cel stands this far from the view's point.
inline constexpr sPOINT kThirdCardDrop = {0, 60};

// Result markers: 0 won, 1 lost (Royal Match's side-bet badges), 3 a bet
// given back (PUSH, as at every table), 6 the tie of the hands; 2, 4 and 5
// repeat the tie. Marker 0 over the player hand, 1 over the banker's, 2
// between them.
inline constexpr int kMarkers = 3216018;
inline constexpr int kMarkerCels = 7;
inline constexpr int kMarkerPushCel = 3;
inline constexpr int kTieCel = 6;
inline constexpr std::array<sPOINT, 3> kMarkerAt = {sPOINT{215, 144}, sPOINT{357, 144}, sPOINT{281, 155}};

// A settled bet's result beside its ring: 0 WIN, 1 LOSE, 2 PUSH, each
// baccarat_seats::kResultMarkWidth x kResultMarkHeight.
inline constexpr int kBetResults = 3216019;

// The score card: the dialog's background, the icon by each seat, the
// circle round a hand sat out and the grid's headings.
inline constexpr int kScoreCard = 3216014;
inline constexpr int kScoreCardWidth = 226, kScoreCardHeight = 414;
inline constexpr int kScoreCardIcon = 3216015;
inline constexpr int kIconWidth = 26, kIconHeight = 22;
inline constexpr std::array<sPOINT, 4> kIconAt = {
    sPOINT{baccarat_seats::IconAt(0).x, baccarat_seats::IconAt(0).y},
    sPOINT{baccarat_seats::IconAt(1).x, baccarat_seats::IconAt(1).y},
    sPOINT{baccarat_seats::IconAt(2).x, baccarat_seats::IconAt(2).y},
    sPOINT{baccarat_seats::IconAt(3).x, baccarat_seats::IconAt(3).y}};
inline constexpr int kScoreCardCircle = 3216016;
inline constexpr int kCircleWidth = 21, kCircleHeight = 17;
inline constexpr int kScoreCardHeadings = 3216017;
inline constexpr sPOINT kHeadingsAt = {117, 34};
inline constexpr int kHeadingsWidth = 100, kHeadingsHeight = 22;
// The grid: 19 rows from y 60 a step of 18; the hand's number, the
// banker's and the player's columns; the circles 2 pixels into theirs.
inline constexpr int kGridRows = 19, kGridTop = 60, kGridStep = 18, kGridRowHeight = 17;
inline constexpr int kHandColumnX = 124, kHandColumnWidth = 19;
inline constexpr int kBankerColumnX = 144, kPlayerColumnX = 170, kTallyColumnWidth = 25;
inline constexpr int kCircleInset = 2;
// The counters' labels and values, and the scroller beside the grid.
inline constexpr int kCounterLabelX = 10, kCounterValueX = 65, kCounterTop = 35, kCounterStep = 25;
inline constexpr int kCounters = 5, kCounterHeight = 21;
inline constexpr sPOINT kScrollerAt = {201, 58};
inline constexpr int kScrollerWidth = 15, kScrollerHeight = 345;
inline constexpr sPOINT kCloseButtonAt = {20, 379};

}  // namespace bacart

// The table, the bet shapes, the chips, the cards and the markers.
void AddBaccaratTableViews(Pack& pack, FontLibrary& fonts);
// The score card, its icon, circle and headings.
void AddBaccaratScoreCardViews(Pack& pack, FontLibrary& fonts);
