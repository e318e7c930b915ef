// A stud bet circle's chip stack: at the layout's point, placed by hand.

#include "casino/table/ChipJitter.h"
#include "games/studtable/display/StudDisplay.h"

namespace {

constexpr int kStudBetTextAbove = 15;

bool StudBetIndexValid(int index) { return index >= 0 && index < kStudMaxBets; }

}  // namespace

StudBetArea::StudBetArea(const StudLayout& layout, int index) : layout_(layout), index_(index) {}

int StudBetArea::GetChipView() { return layout_.chipView; }

int StudBetArea::GetBetXNoRandom(int, int) const { return StudBetIndexValid(index_) ? layout_.chipX[index_] : 0; }
int StudBetArea::GetBetYNoRandom(int, int) const { return StudBetIndexValid(index_) ? layout_.chipY[index_] : 0; }
int StudBetArea::GetBetX(int seat, int spot) { return ChipJitter(GetBetXNoRandom(seat, spot)); }
int StudBetArea::GetBetY(int seat, int spot) { return ChipJitter(GetBetYNoRandom(seat, spot)); }
int StudBetArea::GetBetTextX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int StudBetArea::GetBetTextY(int seat, int spot) { return GetBetYNoRandom(seat, spot) - kStudBetTextAbove; }
