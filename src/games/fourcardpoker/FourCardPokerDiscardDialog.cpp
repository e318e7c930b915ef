#include "games/fourcardpoker/FourCardPokerDiscardDialog.h"

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/studtable/StudDisplay.h"

namespace {

constexpr int kFcpDiscardTitleFont = 73;
constexpr int kFcpDiscardCentreDy = 20;
constexpr int kFcpDiscardOKX = 126;
constexpr int kFcpDiscardOKY = 166;
constexpr int kFcpDiscardLineWidth = 335;
constexpr int kFcpDiscardLineY = 160;
constexpr int kFcpDiscardCardX = 16;
constexpr int kFcpDiscardCardStep = 61;
constexpr int kFcpDiscardCardY = 42;
constexpr int kFcpDiscardMarkerDx = 5;
constexpr int kFcpDiscardLabelY = 123;
constexpr int kFcpDiscardLabelW = 55;
constexpr int kFcpDiscardLabelH = 25;
constexpr int kFcpDiscardLabelFont = 31;

}  // namespace

void CardButton::DoClick() { dialog_.ToggleMark(index_); }

FourCardPokerDiscardDialog::FourCardPokerDiscardDialog(FourCardPokerState& state, StudDisplay& display,
                                                       std::function<void()> done)
    : ViewGroup(false, nullptr), state_(state), display_(display), done_(std::move(done)) {}

FourCardPokerDiscardDialog::~FourCardPokerDiscardDialog() {
    for (int i = 0; i < kMaxCards; ++i) {
        delete buttons_[i];
        delete labels_[i];
        delete markers_[i];
        buttons_[i] = nullptr;
        labels_[i] = nullptr;
        markers_[i] = nullptr;
    }
}

void FourCardPokerDiscardDialog::Init(int cards, int maxDiscards) {
    numCards_ = cards < 0 ? 0 : cards > kMaxCards ? kMaxCards : cards;
    maxDiscards_ = maxDiscards;
    SetBackgroundView(kBackgroundView, 0);
    SetTitleText(GSS("SID_POKER_SELECTDISARDS"), kFcpDiscardTitleFont, 0, 3);
    Center(0, kFcpDiscardCentreDy);
    ViewGroup::Init(kOK);
    if (GroupViewOKButton* ok = GetOKButton()) ok->Posn(kFcpDiscardOKX, kFcpDiscardOKY);
    AddRect(nullptr, -1, kFcpDiscardLineWidth, 1, 1, kFcpDiscardLineY, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    AddRect(nullptr, -1, kFcpDiscardLineWidth, 1, 1, kFcpDiscardLineY + 1, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
    for (int i = 0; i < numCards_; ++i) {
        const int x = kFcpDiscardCardX + kFcpDiscardCardStep * i;
        auto* button = new CardButton(*this, i);
        button->SetPlane(this);
        button->ParamInit(kCardButtonView, x, kFcpDiscardCardY, kMemberPriority, -1);
        button->SetHotkey(static_cast<char>('1' + i));
        button->Enable();
        buttons_[i] = button;
        AddGroupButton(button, true);

        auto* label = new zebText;
        label->SetPlane(this);
        label->ParamInit(GSS("SID_POKER_HOLD"), kFcpDiscardLabelFont, kFcpDiscardLabelW, kFcpDiscardLabelH, x,
                         kFcpDiscardLabelY, kMemberPriority, zebText::kJustCentreAcross | zebText::kJustCentreDown,
                         -1);
        labels_[i] = label;
        AddGroupMember(label, true);

        auto* marker = new zebView;
        marker->SetPlane(this);
        marker->ParamInit(kMarkerView, x + kFcpDiscardMarkerDx, kFcpDiscardCardY, kMemberPriority + 1, -1);
        markers_[i] = marker;
        AddGroupMember(marker, false);
        // One above its button.
        marker->SetPri(kMemberPriority + 1);
    }
}

void FourCardPokerDiscardDialog::Show() {
    numMarked_ = 0;
    SetButtonClicked(0);
    const int seat = state_.GetCurPlayerIndex();
    for (int i = 0; i < numCards_; ++i) {
        const int cel = GetCardCel(state_.GetPlayerCard(seat, i));
        if (buttons_[i]) {
            buttons_[i]->SetButtonCels(cel, cel, cel, cel);
            buttons_[i]->SetCel(cel);
        }
        SetMark(i, false);
    }
    zebPlane::Show();
}

void FourCardPokerDiscardDialog::SetMark(int index, bool marked) {
    if (index < 0 || index >= numCards_) return;
    if (buttons_[index]) buttons_[index]->SetMarked(marked);
    if (labels_[index]) labels_[index]->SetText(GSS(marked ? "SID_POKER_DISCARD" : "SID_POKER_HOLD"));
    if (markers_[index]) {
        if (marked)
            markers_[index]->Show();
        else
            markers_[index]->Hide();
    }
}

void FourCardPokerDiscardDialog::ToggleMark(int index) {
    if (index < 0 || index >= numCards_ || !buttons_[index]) return;
    if (buttons_[index]->IsMarked()) {
        SetMark(index, false);
        --numMarked_;
    } else if (numMarked_ < maxDiscards_) {
        SetMark(index, true);
        ++numMarked_;
    }
    SetButtonClicked(index + 1);
}

void FourCardPokerDiscardDialog::DoOKButton() {
    int marked = -1;
    for (int i = 0; i < numCards_ && marked == -1; ++i)
        if (buttons_[i] && buttons_[i]->IsMarked()) marked = i;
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
