#include "casino/dialogs/CardMarkRow.h"

#include "casino/dialogs/ViewGroup.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"

namespace {

constexpr int kLineWidth = 335;
constexpr int kLineY = 160;
constexpr int kCardX = 16;
constexpr int kCardStep = 61;
constexpr int kCardY = 42;
constexpr int kMarkerDx = 5;
constexpr int kLabelY = 123;
constexpr int kLabelW = 55;
constexpr int kLabelH = 25;
constexpr int kLabelFont = 31;

}  // namespace

void CardButton::DoClick() { row_.Toggle(index_); }

CardMarkRow::~CardMarkRow() {
    for (int i = 0; i < kMaxCards; ++i) {
        delete buttons_[i];
        delete labels_[i];
        delete markers_[i];
    }
}

void CardMarkRow::Build(ViewGroup& panel, int cards) {
    panel_ = &panel;
    cards_ = cards < 0 ? 0 : cards > kMaxCards ? kMaxCards : cards;
    panel.AddRect(nullptr, -1, kLineWidth, 1, 1, kLineY, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    panel.AddRect(nullptr, -1, kLineWidth, 1, 1, kLineY + 1, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
    for (int i = 0; i < cards_; ++i) {
        const int x = kCardX + kCardStep * i;
        auto* button = new CardButton(*this, i);
        button->SetPlane(&panel);
        button->ParamInit(kCardButtonView, x, kCardY, ViewGroup::kMemberPriority, -1);
        button->SetHotkey(static_cast<char>('1' + i));
        button->Enable();
        buttons_[i] = button;
        panel.AddGroupButton(button, true);

        auto* label = new zebText;
        label->SetPlane(&panel);
        label->ParamInit(GSS("SID_POKER_HOLD"), kLabelFont, kLabelW, kLabelH, x, kLabelY, ViewGroup::kMemberPriority,
                         zebText::kJustCentreAcross | zebText::kJustCentreDown, -1);
        labels_[i] = label;
        panel.AddGroupMember(label, true);

        auto* marker = new zebView;
        marker->SetPlane(&panel);
        marker->ParamInit(kMarkerView, x + kMarkerDx, kCardY, ViewGroup::kMemberPriority + 1, -1);
        markers_[i] = marker;
        panel.AddGroupMember(marker, false);
        // One above its button.
        marker->SetPri(ViewGroup::kMemberPriority + 1);
    }
}

void CardMarkRow::Reset(int limit) {
    limit_ = limit;
    marked_ = 0;
    for (int i = 0; i < cards_; ++i) ShowMark(i, false);
}

void CardMarkRow::SetFace(int index, int cel) {
    if (CardButton* button = GetButton(index)) {
        button->SetButtonCels(cel, cel, cel, cel);
        button->SetCel(cel);
    }
}

bool CardMarkRow::IsMarked(int index) const {
    const CardButton* button = GetButton(index);
    return button && button->IsMarked();
}

void CardMarkRow::ShowMark(int index, bool marked) {
    if (index < 0 || index >= cards_) return;
    if (buttons_[index]) buttons_[index]->SetMarked(marked);
    if (labels_[index]) labels_[index]->SetText(GSS(marked ? "SID_POKER_DISCARD" : "SID_POKER_HOLD"));
    if (markers_[index]) {
        if (marked)
            markers_[index]->Show();
        else
            markers_[index]->Hide();
    }
}

void CardMarkRow::SetMark(int index, bool marked) {
    if (!GetButton(index)) return;
    ShowMark(index, marked);
    marked_ = 0;
    for (int i = 0; i < cards_; ++i) marked_ += IsMarked(i) ? 1 : 0;
}

void CardMarkRow::Toggle(int index) {
    if (!GetButton(index)) return;
    if (IsMarked(index)) {
        ShowMark(index, false);
        --marked_;
    } else if (marked_ < limit_) {
        ShowMark(index, true);
        ++marked_;
    } else if (limit_ == 1) {
        // The one mark there is moves to the card clicked.
        for (int i = 0; i < cards_; ++i)
            if (IsMarked(i)) ShowMark(i, false);
        ShowMark(index, true);
    }
    if (panel_) panel_->SetButtonClicked(index + 1);
}
