#pragma once
// The Royal Match table's own pictures: the table, blackjack's felt with a
// side-bet circle at every seat and the side bet's payouts printed, and the
// side-bet badge. Every other view of the table is blackjack's. The
// generator and the pack's tests both read these numbers.

#include <array>
#include <vector>

#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"
#include "games/royalmatch/RoyalMatchTableLayout.h"
#include "platform/base/Geometry.h"

class Canvas;
class FontLibrary;

namespace rmart {

// The room's background, 640 x 480.
inline constexpr int kTable = 65004;

// By seat, the top-left corners of the first card (only seat 0's differs
// from blackjack), of the main bet's first chip and of the side bet's chip.
constexpr sPOINT ToPoint(royalmatch_layout::Point p) { return {p.x, p.y}; }
constexpr std::array<sPOINT, 4> ToPoints(const std::array<royalmatch_layout::Point, 4>& p) {
    return {ToPoint(p[0]), ToPoint(p[1]), ToPoint(p[2]), ToPoint(p[3])};
}
inline constexpr std::array<sPOINT, 4> kCardSlot0 = {ToPoint(royalmatch_layout::kSeat0Slot0), sPOINT{192, 236},
                                                     sPOINT{515, 174}, sPOINT{57, 174}};
inline constexpr std::array<sPOINT, 4> kMainBetAt = ToPoints(royalmatch_layout::kSingleStakeAt);
inline constexpr std::array<sPOINT, 4> kSideBetAt = ToPoints(royalmatch_layout::kSideBetAt);
// The side-bet circle round a side-bet chip: centre from the chip's corner,
// radii.
inline constexpr int kSideCircleDx = 15, kSideCircleDy = 11;
inline constexpr int kSideCircleRx = 21, kSideCircleRy = 14;

// The side-bet badge: cel 0 won, 1 lost; baccarat's result markers, which
// add a tie, share the view. Its top-left corner stands at its seat's
// position, which hangs it over the foot of the side-bet circle.
inline constexpr int kSideBetBadge = 3216018;
inline constexpr int kSideBetBadgeCels = 2;
inline constexpr int kSideBetBadgeWidth = royalmatch_layout::kSideBetBadgeWidth;
inline constexpr int kSideBetBadgeHeight = royalmatch_layout::kSideBetBadgeHeight;
inline constexpr std::array<sPOINT, 4> kSideBetBadgeAt = ToPoints(royalmatch_layout::kSideBetBadgeAt);

// A payout cartouche printed on the cloth: a double gold frame with a
// crown over three lines, turned by `angle` round (cx, cy).
struct PayoutPlaque {
    const char* title;
    const char* detail;
    const char* pays;
    double cx, cy, angle;
};
void PaintPayoutPlaque(Canvas& cloth, FontLibrary& fonts, const PayoutPlaque& plaque);

// The side-bet badge's cels, won then lost. The view itself is added with
// baccarat's result markers, which begin with these two.
std::vector<Image> DrawSideBetBadges(FontLibrary& fonts);

}  // namespace rmart

// The table.
void AddRoyalMatchTableViews(Pack& pack, FontLibrary& fonts);
