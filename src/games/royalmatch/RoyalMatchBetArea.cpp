// A Royal Match seat's bet areas: the main area is blackjack's with the
// single hand's stake (and seat 0's split hand in slot 1) in the Royal
// Match place; the side-bet area keeps its one stack at the seat's
// side-bet point, never halved, never twinned.

#include "games/royalmatch/RoyalMatchDisplay.h"

#include "casino/money/CasinoBet.h"
#include "platform/base/DebugLog.h"

namespace {

bool RmBetSeat(int seat) { return seat >= 0 && seat < kBlackjackSeats; }

}  // namespace

bool RoyalMatchBetArea::GetRoyalMatchPoint(int seat, int spot, BlackjackTablePoint& at) {
    at = {0, 0};
    if (IsSideBetArea()) {
        if (RmBetSeat(seat)) at = RoyalMatchPoint(royalmatch_layout::kSideBetAt[static_cast<size_t>(seat)]);
        return true;
    }
    const int placed = owner && RmBetSeat(seat) ? owner->GetNumBetsPlaced(seat) : 0;
    if (placed < 1 || placed > 4) {
        OSAssertNamed("false");
        return true;
    }
    const int slot = GetBetSlot(seat, spot);
    if (seat == 0 && slot == 1) {
        at = RoyalMatchPoint(royalmatch_layout::kSeat0Slot1StakeAt);
        return true;
    }
    if (slot != 0) return false;
    at = RoyalMatchPoint(royalmatch_layout::kSingleStakeAt[static_cast<size_t>(seat)]);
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

int RoyalMatchBetArea::GetTwinShiftX(int seat, int spot, int spacing) {
    if (!IsSideBetArea() && GetBetSlot(seat, spot) == 0) return 0;
    return BlackjackBetArea::GetTwinShiftX(seat, spot, spacing);
}
