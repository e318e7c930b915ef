#pragma once
// The blackjack dealer's animated figure: two halves drawn over the table
// picture at (0, 0), every cel a full-table picture. The left half holds the
// dealer's head, body and left arm (the viewer's left), the right half the
// dealing arm and the card it slides to a seat. Between animations the
// halves are hidden and the table picture shows the dealer at rest; the
// halves draw him exactly as DrawBlackjackDealerAtRest, which the table
// picture paints him with.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mkresources/core/Image.h"

#include "mkresources/core/Pack.h"

class Canvas;

namespace blackjackdealer {

// Where the dealer stands: torso centred on x 300, the top of the hair at
// y 5; the table's walnut lip, from y 59 down, hides him below it.
inline constexpr double kCentreX = 300;
inline constexpr double kHeadTop = 5;
inline constexpr double kTableLipTop = 59;
// The card showing in the shoe's mouth, the cut card standing in the shoe
// and the cut card laid on the cloth (their middles).
inline constexpr double kShoeMouthX = 416, kShoeMouthY = 60;
inline constexpr double kCutCardX = 425, kCutCardY = 33;
inline constexpr double kCutCardLaidX = 485, kCutCardLaidY = 85;

// The poses' views, left half then right half.
inline constexpr int kRestToReadyLeft = 5026, kRestToReadyRight = 5027;
inline constexpr int kBackToReadyLeft = 5028, kBackToReadyRight = 5029;
inline constexpr int kDealLeft = 5030;
// The dealing arm by seat 0, 1, 2, 3 and the dealer (4).
inline constexpr std::array<int, 5> kDealRight = {5032, 5033, 5031, 5034, 5035};
inline constexpr int kReadyToRestLeft = 5036, kReadyToRestRight = 5037;
inline constexpr int kMarkerLeft = 5038, kMarkerRight = 5039;
// The frame at which the dealt card lands on its seat: seats 0 to 2 at 6,
// seat 3 and the dealer at 5. The flying card is gone from that cel on.
inline constexpr int CardFrame(int seat) { return seat <= 2 ? 6 : 5; }
// The top-left corner of a seat's first card (seat 4 is the dealer), and
// the size of a table card.
inline constexpr std::array<std::array<int, 2>, 5> kFirstCardSlot = {
    {{384, 236}, {192, 236}, {515, 174}, {57, 174}, {265, 70}}};
inline constexpr int kCardWidth = 40, kCardHeight = 56;

// The same figure for the other tables that seat him behind this table's
// lip (the stud tables): a hand's place, or none while it hangs behind the
// lip, and the ready pose's hands.
struct HandPose {
    bool shown = false;
    double x = 0, y = 0;
};
inline constexpr HandPose kReadyLeftHand{true, 262, 68};
inline constexpr HandPose kReadyRightHand{true, 338, 68};
// The point at the lip each forearm rises from (side -1 left, 1 right).
double ElbowX(int side);
// Full-table cels: the left half (head, body, left arm) and the right half
// (the right arm); `under` paints what the hand holds, before the hand.
Image DrawDealerLeftHalf(HandPose hand, const std::function<void(Canvas&)>& under = {});
Image DrawDealerRightHalf(HandPose hand, const std::function<void(Canvas&)>& under = {});
// A table card's back with its shadow, centred on (cx, cy).
void DrawDealerCardBack(Canvas& c, double cx, double cy, double angle, double scale);
// The hands rising from rest to the ready pose, and sinking back, by side.
std::vector<Image> DealerRestToReadyCels(int side);
std::vector<Image> DealerReadyToRestCels(int side);
// The right half dealing one card from the shoe to a card centred on
// (x, y), for another table's places; it lands at `cardFrame` (5 or 6).
std::vector<Image> DealerDealingCels(double x, double y, int cardFrame);

}  // namespace blackjackdealer

// The dealer at rest, for the table picture (a 640 x 480 canvas); he is
// drawn down to y 68, for the table's edge to hide below it.
void DrawBlackjackDealerAtRest(Canvas& table);

// Views 5026 to 5039.
void AddBlackjackDealerViews(Pack& pack);
// Each pose played over the table (the pack's, or a stand-in), as PNGs.
void WriteBlackjackDealerPreview(const Pack& pack, const std::string& folder);
