#pragma once
// A pile of identical cards (a stock or a discard pile): a stack of card
// sprites with a small irregular offset between cards and an edge sprite
// under every card but the first.

#include <array>

#include "cards/Card.h"
#include "engine/core/zebView.h"

class CardDisplay;
class zebPlane;

class StockDisplay : public zebActor {
public:
    static constexpr int kMaxCards = MAX_DECK_SIZE;
    static constexpr int kEdgeView = 3150701;

    // Empty, in `plane` or the shell's main plane when null.
    StockDisplay(zebPlane* plane, int viewOffset);
    ~StockDisplay() override;

    void Init() override;
    void Posn(int x, int y) override;
    void Hide() override;
    bool OnMe(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;

    virtual bool TimeForClickOnMe() { return false; }
    virtual void HandleClick() {}
    virtual CardDisplay* MakeCardDisplay(zebPlane* plane);

    // Shows `count` cards of `value` (at most kMaxCards) and hides the rest.
    void Show(int count, CardValue value);
    using zebActor::Show;

    int GetNumCardsShown();
    CardDisplay* GetTopCard();
    int GetTopX();
    int GetTopY();
    int GetNextTopX();
    int GetNextTopY();
    // Sums of the first n offsets of the stacking table, taken cyclically.
    static int GetStackingOffsetX(int n);
    static int GetStackingOffsetY(int n);

    int32_t viewOffset;

private:
    std::array<CardDisplay*, kMaxCards> cards_{};
    std::array<zebView*, kMaxCards> edges_{};
};
