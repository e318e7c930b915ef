#pragma once
// The human's discard panel: the current seat's cards as buttons (keys 1
// to n), each marked for discard or held, and OK, which throws the marked
// card away once one is marked. At most `maxDiscards` cards take a mark;
// the clicked value is the last card clicked (index + 1) or OK's.

#include <functional>

#include "casino/dialogs/ViewGroup.h"
#include "cards/Card.h"

class FourCardPokerDiscardDialog;
class FourCardPokerState;
class StudDisplay;
class zebText;
class zebView;

class CardButton : public zebButton {
public:
    CardButton(FourCardPokerDiscardDialog& dialog, int index) : dialog_(dialog), index_(index) {}
    // Marks or unmarks the card (a mark only below the most allowed).
    void DoClick() override;
    bool IsMarked() const { return marked_ != 0; }
    void SetMarked(bool marked) { marked_ = marked ? 1 : 0; }
    int Index() const { return index_; }

private:
    int32_t marked_ = 0;
    FourCardPokerDiscardDialog& dialog_;
    int32_t index_;
};

class FourCardPokerDiscardDialog : public ViewGroup {
public:
    static constexpr int kMaxCards = 5;
    static constexpr int kBackgroundView = 100011;
    static constexpr int kCardButtonView = 100001;
    static constexpr int kMarkerView = 101000;

    // `done` runs once OK has thrown the marked card away.
    FourCardPokerDiscardDialog(FourCardPokerState& state, StudDisplay& display, std::function<void()> done);
    ~FourCardPokerDiscardDialog() override;

    using ViewGroup::Init;
    void Init(int cards, int maxDiscards);
    // Nothing marked; the buttons show the current seat's cards.
    void Show();
    void DoOKButton() override;
    void HandleEvent(zebEvent& event) override;
    // The card's face, as the table shows it.
    int GetCardCel(CardValue card) const;

    // A card button's click (CardButton::DoClick).
    void ToggleMark(int index);
    int NumMarked() const { return numMarked_; }
    CardButton* GetCardButton(int i) const { return i >= 0 && i < numCards_ ? buttons_[i] : nullptr; }
    zebText* GetLabel(int i) const { return i >= 0 && i < numCards_ ? labels_[i] : nullptr; }
    zebView* GetMarker(int i) const { return i >= 0 && i < numCards_ ? markers_[i] : nullptr; }

private:
    void SetMark(int index, bool marked);

    CardButton* buttons_[kMaxCards] = {};
    zebText* labels_[kMaxCards] = {};
    zebView* markers_[kMaxCards] = {};
    int32_t maxDiscards_ = 0;
    int32_t numMarked_ = 0;
    int32_t numCards_ = 0;
    FourCardPokerState& state_;
    StudDisplay& display_;
    std::function<void()> done_;
};
