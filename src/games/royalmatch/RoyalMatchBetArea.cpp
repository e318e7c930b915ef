// A Royal Match seat's bet areas: the main area is blackjack's with the
// single hand's stake in the Royal Match place; the side-bet area keeps its
// one stack at the seat's side-bet point, never halved, never twinned.

#include "games/royalmatch/RoyalMatchDisplay.h"

#include "casino/money/CasinoBet.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr BlackjackTablePoint kRmSingleStakePoints[4] = {{359, 316}, {226, 319}, {489, 265}, {90, 273}};
constexpr BlackjackTablePoint kRmSideBetPoints[4] = {{390, 272}, {271, 291}, {501, 221}, {141, 267}};

bool RmBetSeat(int seat) { return seat >= 0 && seat < kBlackjackSeats; }

}  // namespace

bool RoyalMatchBetArea::GetRoyalMatchPoint(int seat, int spot, BlackjackTablePoint& at) {
    at = {0, 0};
    if (IsSideBetArea()) {
        if (RmBetSeat(seat)) at = kRmSideBetPoints[seat];
        return true;
    }
    const int placed = owner && RmBetSeat(seat) ? owner->GetNumBetsPlaced(seat) : 0;
    if (placed < 1 || placed > 4) {
        OSAssertNamed("false");
        return true;
    }
    if (GetBetSlot(seat, spot) != 0) return false;
    at = kRmSingleStakePoints[seat];
    return true;
}

int RoyalMatchBetArea::GetBetXNoRandom(int seat, int spot) {
    BlackjackTablePoint at;
    return GetRoyalMatchPoint(seat, spot, at) ? at.x : BlackjackBetArea::GetBetXNoRandom(seat, spot);
}

int RoyalMatchBetArea::GetBetYNoRandom(int seat, int spot) {
    BlackjackTablePoint at;
    return GetRoyalMatchPoint(seat, spot, at) ? at.y : BlackjackBetArea::GetBetYNoRandom(seat, spot);
}

Money RoyalMatchBetArea::GetBetAmountToShow(int seat, int spot) {
    if (IsSideBetArea()) return BetAreaDisplay::GetBetAmountToShow(seat, spot);
    return BlackjackBetArea::GetBetAmountToShow(seat, spot);
}

void RoyalMatchBetArea::AddChipToStack(int seat, int spot, int n, int d) {
    if (IsSideBetArea()) {
        BetAreaDisplay::AddChipToStack(seat, spot, n, d);
        return;
    }
    BlackjackBetArea::AddChipToStack(seat, spot, n, d);
}
