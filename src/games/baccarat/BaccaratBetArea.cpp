// The twelve baccarat bet boxes: where each bet's chips stand, which chip
// colours a seat uses, and the win, lose or push marker on a settled bet.

#include "casino/table/ChipJitter.h"
#include "engine/core/zebView.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratSeats.h"
#include "games/baccarat/BaccaratState.h"

namespace {

constexpr int kBaccaratBetResultPriority = 500;
constexpr int kBaccaratBetTextAbove = 15;
constexpr int kBaccaratResultLostCel = 1;
constexpr int kBaccaratResultPushCel = 2;
constexpr int kBaccaratResultWonCel = 0;

// Chip colours by seat.
constexpr int kBaccaratChipViews[kBaccaratSeats] = {3216008, 3216007, 3216009, 3216006};

bool BaccaratBetIdValid(int id) { return id >= 0 && id < kBaccaratBets; }
baccarat_seats::Point BaccaratBetAt(int id) { return baccarat_seats::kBetAt[static_cast<size_t>(id)]; }

}  // namespace

BaccaratBetArea::BaccaratBetArea() {
    auto* marker = new zebView;
    marker->ParamInit(kBaccaratBetResultView, 0, 0, kBaccaratBetResultPriority, -1);
    marker->Hide();
    KeepFeature(resultMarker, resultMarkerWatch, marker);
}

BaccaratBetArea::~BaccaratBetArea() {
    DeleteLiveFeature(resultMarker, resultMarkerWatch);
}

zebView* BaccaratBetArea::GetResultMarker() { return LiveFeature(resultMarker, resultMarkerWatch); }

int BaccaratBetArea::GetChipView() {
    const int seat = BaccaratState::GetPlayerFromBetIndex(BaccaratBetIdValid(betId) ? betId : 0);
    return seat >= 0 && seat < kBaccaratSeats ? kBaccaratChipViews[seat] : kBaccaratChipViews[0];
}

int BaccaratBetArea::GetBetXNoRandom(int, int) { return BaccaratBetIdValid(betId) ? BaccaratBetAt(betId).x : 0; }
int BaccaratBetArea::GetBetYNoRandom(int, int) { return BaccaratBetIdValid(betId) ? BaccaratBetAt(betId).y : 0; }
int BaccaratBetArea::GetBetX(int seat, int spot) { return ChipJitter(GetBetXNoRandom(seat, spot)); }
int BaccaratBetArea::GetBetY(int seat, int spot) { return ChipJitter(GetBetYNoRandom(seat, spot)); }
int BaccaratBetArea::GetBetTextX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int BaccaratBetArea::GetBetTextY(int seat, int spot) { return GetBetYNoRandom(seat, spot) - kBaccaratBetTextAbove; }

// Beside the ring rather than on it: the chips and every box's name stay readable.
void BaccaratBetArea::ShowHandResult(int, int, int code) {
    zebView* marker = GetResultMarker();
    if (!marker || !BaccaratBetIdValid(betId)) return;
    int cel = kBaccaratResultWonCel;
    if (code == kBaccaratLost)
        cel = kBaccaratResultLostCel;
    else if (code == kBaccaratPush)
        cel = kBaccaratResultPushCel;
    marker->SetCel(cel);
    const baccarat_seats::Point at = baccarat_seats::ResultMarkAt(betId);
    marker->Posn(at.x, at.y);
    marker->Show();
}

void BaccaratBetArea::HideHandResult() {
    if (zebView* marker = GetResultMarker()) marker->Hide();
}
