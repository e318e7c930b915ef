// The twelve baccarat bet boxes: where each bet's chips stand, which chip
// colours a seat uses, and the win, lose or push marker on a settled bet.

#include "casino/table/ChipJitter.h"
#include "engine/core/zebView.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratState.h"

namespace {

constexpr int kBaccaratBetResultPriority = 500;
constexpr int kBaccaratBetTextAbove = 15;
constexpr int kBaccaratResultLostCel = 1;
constexpr int kBaccaratResultPushCel = 3;
constexpr int kBaccaratResultWonCel = 0;

struct BaccaratBetPoint {
    int x, y;
};
// By bet ID: each seat's tie, banker and player bet.
constexpr BaccaratBetPoint kBaccaratBetPoints[kBaccaratBets] = {
    {340, 226}, {348, 268}, {360, 313},  // seat 0
    {246, 231}, {236, 273}, {226, 317},  // seat 1
    {439, 203}, {462, 240}, {485, 277},  // seat 2
    {143, 205}, {116, 241}, {89, 277},   // seat 3
};
// Chip colours by seat.
constexpr int kBaccaratChipViews[kBaccaratSeats] = {3216008, 3216007, 3216009, 3216006};

bool BaccaratBetIdValid(int id) { return id >= 0 && id < kBaccaratBets; }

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

int BaccaratBetArea::GetBetXNoRandom(int, int) { return BaccaratBetIdValid(betId) ? kBaccaratBetPoints[betId].x : 0; }
int BaccaratBetArea::GetBetYNoRandom(int, int) { return BaccaratBetIdValid(betId) ? kBaccaratBetPoints[betId].y : 0; }
int BaccaratBetArea::GetBetX(int seat, int spot) { return ChipJitter(GetBetXNoRandom(seat, spot)); }
int BaccaratBetArea::GetBetY(int seat, int spot) { return ChipJitter(GetBetYNoRandom(seat, spot)); }
int BaccaratBetArea::GetBetTextX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int BaccaratBetArea::GetBetTextY(int seat, int spot) { return GetBetYNoRandom(seat, spot) - kBaccaratBetTextAbove; }

void BaccaratBetArea::ShowHandResult(int seat, int spot, int code) {
    zebView* marker = GetResultMarker();
    if (!marker) return;
    int cel = kBaccaratResultWonCel;
    if (code == kBaccaratLost)
        cel = kBaccaratResultLostCel;
    else if (code == kBaccaratPush)
        cel = kBaccaratResultPushCel;
    marker->SetCel(cel);
    marker->Posn(GetBetX(seat, spot), GetBetY(seat, spot));
    marker->Show();
}

void BaccaratBetArea::HideHandResult() {
    if (zebView* marker = GetResultMarker()) marker->Hide();
}
