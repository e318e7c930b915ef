#pragma once
// The human's discard panel: the current seat's cards as buttons (keys 1
// to n), each marked for discard or held, and OK, which throws the marked
// card away once one is marked. At most `maxDiscards` cards take a mark;
// the clicked value is the last card clicked (index + 1) or OK's.

#include <functional>

#include "casino/dialogs/CardMarkRow.h"
#include "casino/dialogs/ViewGroup.h"
#include "cards/Card.h"

class FourCardPokerState;
class StudDisplay;
class zebText;
class zebView;

class FourCardPokerDiscardDialog : public ViewGroup {
public:
    static constexpr int kMaxCards = CardMarkRow::kMaxCards;
    static constexpr int kBackgroundView = 100011;
    static constexpr int kCardButtonView = CardMarkRow::kCardButtonView;
    static constexpr int kMarkerView = CardMarkRow::kMarkerView;

    // `done` runs once OK has thrown the marked card away.
    FourCardPokerDiscardDialog(FourCardPokerState& state, StudDisplay& display, std::function<void()> done);

    using ViewGroup::Init;
    void Init(int cards, int maxDiscards);
    // Nothing marked; the buttons show the current seat's cards.
    void Show();
    void DoOKButton() override;
    void HandleEvent(zebEvent& event) override;
    // The card's face, as the table shows it.
    int GetCardCel(CardValue card) const;

    // A card button's click.
    void ToggleMark(int index) { row_.Toggle(index); }
    int NumMarked() const { return row_.NumMarked(); }
    CardButton* GetCardButton(int i) const { return row_.GetButton(i); }
    zebText* GetLabel(int i) const { return row_.GetLabel(i); }
    zebView* GetMarker(int i) const { return row_.GetMarker(i); }

private:
    CardMarkRow row_;
    int32_t maxDiscards_ = 0;
    FourCardPokerState& state_;
    StudDisplay& display_;
    std::function<void()> done_;
};
