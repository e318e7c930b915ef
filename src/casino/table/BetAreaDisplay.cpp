#include "casino/table/BetAreaDisplay.h"

#include "casino/money/CasinoBet.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetTag.h"
#include "engine/core/zebGlue.h"
#include "shell/Money.h"

namespace {

// The chip view holds three pictures per denomination, $1 first.
constexpr int kPicturesPerChip = 3;
// Two chips at one point: one of them moves by one of these to show both.
constexpr int kTwinChipNudges[4][2] = {{0, -4}, {0, 4}, {-4, 0}, {4, 0}};

constexpr int kBetTagFont = 4;
constexpr int kBetTagWidth = 65;
constexpr int kBetTagHeight = 15;
constexpr int kBetTagPriority = 3000;
constexpr int kBetTagJustification = zebText::kJustCentreAcross | zebText::kJustCentreDown;

bool ValidBetAreaPlace(int seat, int spot) {
    return seat >= 0 && seat < kBetSeats && spot >= 0 && spot < kBetSpots;
}

}  // namespace

BetAreaDisplay::BetAreaDisplay() {
    for (auto& seat : chips)
        for (auto& stack : seat)
            for (zebActor*& chip : stack) chip = nullptr;
}

BetAreaDisplay::~BetAreaDisplay() {
    for (int seat = 0; seat < kBetSeats; ++seat)
        for (int spot = 0; spot < kBetSpots; ++spot) BetAreaDisplay::ClearChips(seat, spot);
    BetTag* t = LiveTag();
    tagWatch.reset();
    delete t;
    tag = nullptr;
}

zebActor* BetAreaDisplay::LiveChip(int seat, int spot, int n) {
    zebActor* chip = chips[seat][spot][n];
    if (!chip) return nullptr;
    const std::unique_ptr<zebWatch>& watch = chipWatches[seat][spot][n];
    if (watch && watch->Alive()) return chip;
    // Deleted with its plane: forget it.
    chips[seat][spot][n] = nullptr;
    chipWatches[seat][spot][n].reset();
    return nullptr;
}

BetTag* BetAreaDisplay::LiveTag() {
    if (!tag) return nullptr;
    if (tagWatch && tagWatch->Alive()) return tag;
    tag = nullptr;
    tagWatch.reset();
    return nullptr;
}

void BetAreaDisplay::ForgetChip(int seat, int spot, int n) {
    chips[seat][spot][n] = nullptr;
    chipWatches[seat][spot][n].reset();
}

zebActor* BetAreaDisplay::GetChip(int seat, int spot, int n) {
    if (!ValidBetAreaPlace(seat, spot) || n < 0 || n >= kMaxChipsInStack) return nullptr;
    return LiveChip(seat, spot, n);
}

Money BetAreaDisplay::GetBetAmountToShow(int seat, int spot) {
    if (!owner) return Money{0, 0};
    return owner->GetBet(seat, spot);
}

void BetAreaDisplay::ShowChipStack(int seat, int spot) {
    if (!ValidBetAreaPlace(seat, spot)) return;
    BuildChipStack(seat, spot);
    FollowStackWithTag(seat, spot);
}

void BetAreaDisplay::FollowStackWithTag(int seat, int spot) {
    if (seat != tagSeat || spot != tagSpot) return;
    BetTag* t = LiveTag();
    if (!t || t->IsHidden()) return;
    const Money amount = owner ? owner->GetBet(seat, spot) : Money{0, 0};
    // A lost stake leaves no amount over an empty circle; a doubled or paid
    // one reads what now lies there.
    if (amount.dollars == 0 && amount.cents == 0)
        HideBetText();
    else
        ShowBetText(seat, spot);
}

void BetAreaDisplay::BuildChipStack(int seat, int spot) {
    const Money amount = GetBetAmountToShow(seat, spot);
    ClearChips(seat, spot);
    // Cents are never drawn as chips; a debt shows nothing either.
    if (amount.dollars <= 0) return;
    if (epoProductRoom && epoProductRoom->TimeToHideChips(seat)) return;

    // Denominations run largest first, so the big chips lie at the bottom.
    int remaining = amount.dollars;
    int n = 0;
    for (int d = 0; d < kChipDenominations && n < kMaxChipsInStack; ++d) {
        int count = remaining / ChipDenomination(d);
        remaining %= ChipDenomination(d);
        for (; count > 0 && n < kMaxChipsInStack; --count) AddChipToStack(seat, spot, n++, d);
    }

    if (n != 2) return;
    zebActor* first = LiveChip(seat, spot, 0);
    zebActor* second = LiveChip(seat, spot, 1);
    if (!first || !second || first->GetX() != second->GetX() || first->GetY() != second->GetY()) return;
    zebActor* moved = random(2) == 0 ? first : second;
    const int* nudge = kTwinChipNudges[random(0, 3)];
    moved->Posn(moved->GetX() + nudge[0], moved->GetY() + nudge[1]);
}

void BetAreaDisplay::AddChipToStack(int seat, int spot, int n, int denominationIndex) {
    if (!ValidBetAreaPlace(seat, spot) || n < 0 || n >= kMaxChipsInStack) return;
    if (denominationIndex < 0 || denominationIndex >= kChipDenominations) return;
    // A stack is rebuilt from the bottom; never leak a chip still there.
    if (zebActor* old = LiveChip(seat, spot, n)) {
        ForgetChip(seat, spot, n);
        delete old;
    }
    auto* chip = new zebActor;
    chips[seat][spot][n] = chip;
    chipWatches[seat][spot][n] = std::make_unique<zebWatch>(chip->Lifetime());
    chip->SetPlane(plane_);
    chip->ParamInit(GetChipView(), GetBetX(seat, spot), GetBetY(seat, spot) + n * GetBetShiftY(seat, spot),
                    GetBottomChipPri() + n, -1);
    chip->SetCel(kPicturesPerChip * (kChipDenominations - 1 - denominationIndex) + random(kPicturesPerChip));
    chip->ClickSolidOnly(true);
    chip->Show();
}

void BetAreaDisplay::ClearChips(int seat, int spot) {
    if (!ValidBetAreaPlace(seat, spot)) return;
    for (int n = 0; n < kMaxChipsInStack; ++n) {
        zebActor* chip = LiveChip(seat, spot, n);
        if (!chip) continue;
        ForgetChip(seat, spot, n);
        chip->Hide();
        delete chip;
    }
}

void BetAreaDisplay::ClearChipStack() {
    for (int seat = 0; seat < kBetSeats; ++seat)
        for (int spot = 0; spot < kBetSpots; ++spot) ClearChips(seat, spot);
}

void BetAreaDisplay::ShowChips() {
    for (int seat = 0; seat < kBetSeats; ++seat)
        for (int spot = 0; spot < kBetSpots; ++spot) ShowChipStack(seat, spot);
}

void BetAreaDisplay::HideChips() {
    for (int seat = 0; seat < kBetSeats; ++seat)
        for (int spot = 0; spot < kBetSpots; ++spot) HideChipStack(seat, spot);
}

void BetAreaDisplay::HideChipStack(int seat, int spot) {
    if (!ValidBetAreaPlace(seat, spot)) return;
    for (int n = 0; n < kMaxChipsInStack; ++n)
        if (zebActor* chip = LiveChip(seat, spot, n)) chip->Hide();
}

int BetAreaDisplay::GetHighestChipInStackIndex(int seat, int spot) {
    if (!ValidBetAreaPlace(seat, spot)) return -1;
    int n = 0;
    while (n < kMaxChipsInStack && LiveChip(seat, spot, n)) ++n;
    return n - 1;
}

bool BetAreaDisplay::OnMe(zebEvent& event, int* seat, int* spot) {
    for (int s = 0; s < kBetSeats; ++s)
        for (int p = 0; p < kBetSpots; ++p)
            for (int n = 0; n < kMaxChipsInStack; ++n) {
                zebActor* chip = LiveChip(s, p, n);
                if (!chip || !chip->OnMe(event)) continue;
                if (seat) *seat = s;
                if (spot) *spot = p;
                return true;
            }
    return false;
}

void BetAreaDisplay::ShowBetText(int seat, int spot) {
    if (!owner || !ValidBetAreaPlace(seat, spot)) return;
    const Money amount = owner->GetBet(seat, spot);
    HideBetText();
    if (!ShouldShowChipTotals() || (amount.dollars == 0 && amount.cents == 0)) return;
    tagSeat = seat;
    tagSpot = spot;

    BetTag* t = LiveTag();
    if (!t) {
        t = tag = new BetTag;
        tagWatch = std::make_unique<zebWatch>(t->Lifetime());
        t->SetPlane(plane_);
        t->ParamInit("", kBetTagFont, kBetTagWidth, kBetTagHeight, 0, 0, kBetTagPriority, kBetTagJustification, -1);
        t->SetBackgroundColor(255, 255, 204);
    }
    // The room reads the chip array itself: no chip deleted elsewhere may
    // be left in it.
    for (int s = 0; s < kBetSeats; ++s)
        for (int p = 0; p < kBetSpots; ++p)
            for (int n = 0; n < kMaxChipsInStack; ++n) LiveChip(s, p, n);
    if (!epoProductRoom || !epoProductRoom->AdjustBetText(this, seat, spot, t, amount, chips)) {
        SetCardTableBetTagText(t, amount);
    }
    t->Posn(GetBetTextX(seat, spot), GetBetTextY(seat, spot));
    t->Show();
    if (epoProductRoom) epoProductRoom->HideAllBetTexts(this);
}

void BetAreaDisplay::HideBetText() {
    tagSeat = tagSpot = -1;
    if (BetTag* t = LiveTag()) t->Hide();
}

void BetAreaDisplay::HandleLeftMouseDown(zebEvent& event) {
    zebFeature::HandledMouseDown(event);
    if (owner && zebView::OnMe(event) && owner->CanPlaceABet()) event.Claim();
}

void BetAreaDisplay::HandleRightMouseDown(zebEvent& event) {
    zebFeature::HandledMouseDown(event);
    if (owner && zebView::OnMe(event) && owner->CanRemoveABet()) event.Claim();
}

void BetAreaDisplay::HandleLeftMouseUp(zebEvent& event) {
    zebFeature::HandledMouseUp(event);
    if (owner && zebView::OnMe(event) && owner->LeftClickedBet()) {
        HandleMouseMove(event);
        event.Claim();
    }
}

void BetAreaDisplay::HandleRightMouseUp(zebEvent& event) {
    zebFeature::HandledMouseUp(event);
    if (owner && zebView::OnMe(event) && owner->RightClickedBet()) {
        HandleMouseMove(event);
        event.Claim();
    }
}

// A quick second click adds a second chip: the right press that trails it
// (the entry point's echo of a double click) takes none off.
bool BetAreaDisplay::ShouldHandleRightMouseDown(zebEvent& event) { return !(event.modifiers & kModDoubleClick); }

void BetAreaDisplay::HandleMouseMove(zebEvent& event) {
    if (event.IsClaimed()) return;
    int seat = 0;
    int spot = 0;
    if (OnMe(event, &seat, &spot)) {
        ShowBetText(seat, spot);
        event.Claim();
    } else {
        HideBetText();
    }
}

void BetAreaDisplay::Show() {
    zebView::Show();
    ShowChips();
}
