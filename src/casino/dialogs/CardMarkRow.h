#pragma once
// A discard panel's row of card buttons: each card a button (hotkey "1" to
// "n", left to right) with a Hold/Discard label under it and a marker laid
// over it while it is marked. At most `limit` cards take a mark; a click
// past the limit changes nothing (with a limit of one it moves the mark to
// the card clicked) but is still reported as the panel's clicked value
// (index + 1). Four Card Poker's and the draw games' discard
// panels both use it; the panel owns the row and the row owns its views.

#include <cstdint>

#include "engine/controls/zebButton.h"

class CardMarkRow;
class ViewGroup;
class zebText;
class zebView;

class CardButton : public zebButton {
public:
    CardButton(CardMarkRow& row, int index) : row_(row), index_(index) {}
    // Marks or unmarks the card (a mark only below the limit).
    void DoClick() override;
    bool IsMarked() const { return marked_ != 0; }
    void SetMarked(bool marked) { marked_ = marked ? 1 : 0; }
    int Index() const { return index_; }

private:
    int32_t marked_ = 0;
    CardMarkRow& row_;
    int32_t index_;
};

class CardMarkRow {
public:
    static constexpr int kMaxCards = 5;
    static constexpr int kCardButtonView = 100001;
    static constexpr int kMarkerView = 101000;

    CardMarkRow() = default;
    ~CardMarkRow();
    CardMarkRow(const CardMarkRow&) = delete;
    CardMarkRow& operator=(const CardMarkRow&) = delete;

    // Builds `cards` (clamped to 0-5) buttons, labels and markers on the
    // panel, in the discard layout (cards from x 16 every 61, labels at y
    // 123), and the panel's two-line separator above its OK button.
    void Build(ViewGroup& panel, int cards);
    int Cards() const { return cards_; }

    // Every mark off and the buttons' faces set; the limit for this showing.
    void Reset(int limit);
    void SetFace(int index, int cel);
    // A click on card `index`: toggles it within the limit (a single mark
    // moves), reports the click.
    void Toggle(int index);
    // Sets a mark directly (the hint), recounting the marks.
    void SetMark(int index, bool marked);

    int Limit() const { return limit_; }
    int NumMarked() const { return marked_; }
    bool IsMarked(int index) const;
    CardButton* GetButton(int i) const { return i >= 0 && i < cards_ ? buttons_[i] : nullptr; }
    zebText* GetLabel(int i) const { return i >= 0 && i < cards_ ? labels_[i] : nullptr; }
    zebView* GetMarker(int i) const { return i >= 0 && i < cards_ ? markers_[i] : nullptr; }

private:
    void ShowMark(int index, bool marked);

    ViewGroup* panel_ = nullptr;
    CardButton* buttons_[kMaxCards] = {};
    zebText* labels_[kMaxCards] = {};
    zebView* markers_[kMaxCards] = {};
    int32_t cards_ = 0;
    int32_t limit_ = 0;
    int32_t marked_ = 0;
};
