#include "games/fourcardpoker/FourCardPokerDiscardDialog.h"

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/studtable/display/StudDisplay.h"

namespace {

constexpr int kFcpDiscardTitleFont = 73;
constexpr int kFcpDiscardCentreDy = 20;
constexpr int kFcpDiscardOKX = 126;
constexpr int kFcpDiscardOKY = 166;

}  // namespace

FourCardPokerDiscardDialog::FourCardPokerDiscardDialog(FourCardPokerState& state, StudDisplay& display,
                                                       std::function<void()> done)
    : ViewGroup(false, nullptr), state_(state), display_(display), done_(std::move(done)) {}

void FourCardPokerDiscardDialog::Init(int cards, int maxDiscards) {
    maxDiscards_ = maxDiscards;
    SetBackgroundView(kBackgroundView, 0);
    SetTitleText(GSS("SID_POKER_SELECTDISARDS"), kFcpDiscardTitleFont, 0, 3);
    Center(0, kFcpDiscardCentreDy);
    ViewGroup::Init(kOK);
    if (GroupViewOKButton* ok = GetOKButton()) ok->Posn(kFcpDiscardOKX, kFcpDiscardOKY);
    row_.Build(*this, cards);
}

void FourCardPokerDiscardDialog::Show() {
    row_.Reset(maxDiscards_);
    SetButtonClicked(0);
    const int seat = state_.GetCurPlayerIndex();
    for (int i = 0; i < row_.Cards(); ++i) row_.SetFace(i, GetCardCel(state_.GetPlayerCard(seat, i)));
    zebPlane::Show();
}

void FourCardPokerDiscardDialog::DoOKButton() {
    int marked = -1;
    for (int i = 0; i < row_.Cards() && marked == -1; ++i)
        if (row_.IsMarked(i)) marked = i;
    if (marked == -1) {
        TheCasinoSeam().ShowMessage("SID_FOURCARDPOKER_INVALID_DISCARD", "SID_FOURCARDPOKER_DISCARDING",
                                    kMessageFlagsOK);
        return;
    }
    SetButtonClicked(kOKClicked);
    state_.Discard(state_.GetCurPlayerIndex(), marked);
    // The owner lets the panel go and the round goes on.
    if (done_) done_();
}

void FourCardPokerDiscardDialog::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || IsHidden()) return;
    ViewGroup::HandleEvent(event);
}

int FourCardPokerDiscardDialog::GetCardCel(CardValue card) const { return display_.GetFaceCel(card); }
