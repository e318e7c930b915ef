// A blackjack seat's bet spots: where each stake stands (one hand, split
// hands, the insurance stake), a slight jitter so stacks look hand-placed,
// and a doubled hand's stake drawn as two stacks side by side.

#include "casino/money/CasinoBet.h"
#include "casino/money/ChipStack.h"
#include "casino/table/ChipJitter.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebView.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/rules/BlackjackState.h"

namespace {

using blackjack_layout::kInsuranceSlot;
constexpr int kBetTextAbove = 15;
// Beyond the $100,000 chip the pictures are wider.
constexpr int kNarrowChipLastCel = 32;
constexpr int kNarrowTwinSpacing = 33;
constexpr int kWideTwinSpacing = 46;
constexpr int kPicturesPerBlackjackChip = 3;

bool BlackjackBetPlace(int seat, int spot) {
    return seat >= 0 && seat < kBlackjackSeats && spot >= 0 && spot < kBlackjackHands;
}

// A slot of the table, or -1 when the seat has no stake to place there.
int BlackjackBetSlot(const CasinoBet* owner, int seat, int spot) {
    if (!owner || !BlackjackBetPlace(seat, spot)) return -1;
    switch (owner->GetNumBetsPlaced(seat)) {
        case 1: return 0;
        case 2:
            if (spot == 1 && blackjackState && blackjackState->IsInsured(seat)) return kInsuranceSlot;
            return spot + 1;
        case 3: return spot + 1;
        case 4: return spot < 2 ? spot + 1 : spot + 2;
        default: return -1;
    }
}

bool BlackjackSpotDoubled(int seat, int spot) {
    return blackjackState && BlackjackBetPlace(seat, spot) && blackjackState->IsHandDoubled(seat, spot);
}

}  // namespace

BlackjackBetArea::BlackjackBetArea() = default;

BlackjackBetArea::~BlackjackBetArea() { ClearChipStack(); }

int BlackjackBetArea::GetBetSlot(int seat, int spot) const { return BlackjackBetSlot(owner, seat, spot); }

int BlackjackBetArea::GetBetXNoRandom(int seat, int spot) {
    const int slot = BlackjackBetSlot(owner, seat, spot);
    return slot < 0 ? 0 : blackjack_layout::kBetSlots[seat][slot].x;
}

int BlackjackBetArea::GetBetYNoRandom(int seat, int spot) {
    const int slot = BlackjackBetSlot(owner, seat, spot);
    return slot < 0 ? 0 : blackjack_layout::kBetSlots[seat][slot].y;
}

int BlackjackBetArea::GetBetX(int seat, int spot) { return ChipJitter(GetBetXNoRandom(seat, spot)); }
int BlackjackBetArea::GetBetY(int seat, int spot) { return ChipJitter(GetBetYNoRandom(seat, spot)); }
int BlackjackBetArea::GetBetTextX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int BlackjackBetArea::GetBetTextY(int seat, int spot) { return GetBetYNoRandom(seat, spot) - kBetTextAbove; }

int BlackjackBetArea::GetChipView() {
    const int seat = ownSeat >= 0 ? ownSeat : (owner ? owner->GetID() : -1);
    if (seat < 0 || seat >= kBlackjackSeats) return kBlackjackFirstChipView;
    return kBlackjackFirstChipView + kBlackjackTablePosition[seat];
}

Money BlackjackBetArea::GetBetAmountToShow(int seat, int spot) {
    Money amount = BetAreaDisplay::GetBetAmountToShow(seat, spot);
    // A doubled hand's stake shows as two stacks of half each; the stacks
    // draw dollars only, so the cents stay as they are.
    if (BlackjackSpotDoubled(seat, spot)) amount.dollars /= 2;
    return amount;
}

zebActor* BlackjackBetArea::GetTwinChip(int spot, int n) {
    if (spot < 0 || spot >= kBlackjackHands || n < 0 || n >= kMaxChipsInStack) return nullptr;
    return LiveFeature(twins[spot][n], twinWatches[spot][n]);
}

void BlackjackBetArea::AddChipToStack(int seat, int spot, int n, int d) {
    BetAreaDisplay::AddChipToStack(seat, spot, n, d);
    if (!BlackjackSpotDoubled(seat, spot) || n < 0 || n >= kMaxChipsInStack) return;
    if (ownSeat >= 0 && seat != ownSeat) return;
    zebActor* chip = GetChip(seat, spot, n);
    zebActor* bottom = GetChip(seat, spot, 0);
    if (!chip || !bottom) return;

    const int spacing = bottom->GetCel() <= kNarrowChipLastCel ? kNarrowTwinSpacing : kWideTwinSpacing;
    chip->Posn(GetBetX(seat, spot) - GetTwinShiftX(seat, spot, spacing),
               GetBetY(seat, spot) + n * GetBetShiftY(seat, spot));

    DeleteLiveFeature(twins[spot][n], twinWatches[spot][n]);
    auto* twin = new zebActor;
    twin->SetPlane(plane_);
    twin->ParamInit(GetChipView(), chip->GetX() + spacing, chip->GetY(), chip->GetPri(), -1);
    twin->SetCel(kPicturesPerBlackjackChip * (kChipDenominations - 1 - d) + random(kPicturesPerBlackjackChip));
    twin->ClickSolidOnly(true);
    twin->Show();
    KeepFeature(twins[spot][n], twinWatches[spot][n], twin);
}

int BlackjackBetArea::GetTwinShiftX(int seat, int /*spot*/, int spacing) {
    const int active = blackjackState ? blackjackState->GetActiveHand(seat) : -1;
    return active == 0 || active == 2 ? spacing / 2 : 0;
}

void BlackjackBetArea::ClearTwinChips(int spot) {
    if (spot < 0 || spot >= kBlackjackHands) return;
    for (int n = 0; n < kMaxChipsInStack; ++n) DeleteLiveFeature(twins[spot][n], twinWatches[spot][n]);
}

void BlackjackBetArea::ClearChips(int seat, int spot) {
    // One area serves one seat: the twins are kept by spot alone, and a
    // redraw of every seat's stacks must not take them from the own seat.
    if (ownSeat < 0 || seat == ownSeat) ClearTwinChips(spot);
    BetAreaDisplay::ClearChips(seat, spot);
}

void BlackjackBetArea::ClearChipStack() {
    BetAreaDisplay::ClearChipStack();
    for (int spot = 0; spot < kBlackjackHands; ++spot) ClearTwinChips(spot);
}
