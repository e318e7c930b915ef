#pragma once
// The Caribbean Stud deal: one card at a time round the table (seats 2, 0,
// 1, 3, then the dealer), five rounds. With the dealer's hands shown, his
// hands rise from rest, deal each card with the seat's dealing arm (the
// card lands at the arm's deal frame), come back to the ready pose between
// cards and sink back at the end, a cel every 4 ticks. Without them (the
// animations setting off, the host's speed 1 or less, or a click on the
// table during the deal) a card lands every 3 ticks. The deal collects the
// jackpot coins as it starts, and at its end cues the room script 1 and
// leaves it.

#include <cstdint>

#include "engine/core/zebScript.h"

class CaribbeanStudDisplay;
class StudDisplay;
class zebProp;

class CaribbeanStudDealScript : public zebScript {
public:
    explicit CaribbeanStudDealScript(CaribbeanStudDisplay& display);
    void HandleStateChange() override;
    bool ShowDealerHands() const;

private:
    CaribbeanStudDisplay& display_;
    int32_t seat_ = -1;
    bool noAnimation_ = false;
};

// The hands stepping through their views a cel every 4 ticks; what the
// two scripts below share.
class CaribbeanStudHandsScript : public zebScript {
protected:
    CaribbeanStudHandsScript(StudDisplay& display, zebScript* caller);
    // Both hands to cel 0 of these views, shown.
    void Pose(int leftView, int rightView);
    // State 0: notes the last cels and waits; state 1: a cel further each
    // time, with Step(frame) after it, until both hands are at their last;
    // state 2: Done(), then the caller goes on and this script leaves it.
    void HandleStateChange() override;
    virtual void Step(int) {}
    virtual void Done() {}

    StudDisplay& display_;
    zebProp* left_ = nullptr;
    zebProp* right_ = nullptr;

private:
    zebScript* caller_;
    int32_t frame_ = 0;
    int32_t lastLeftCel_ = 0;
    int32_t lastRightCel_ = 0;
};

// The hands to the ready pose: from rest, or back from a card dealt.
class CaribbeanStudDealerToReadyScript : public CaribbeanStudHandsScript {
public:
    CaribbeanStudDealerToReadyScript(StudDisplay& display, bool fromRest, zebScript* caller);
};

// A card to one hand: the card sound a cel before the deal frame, the top
// card of the deck into the hand at it (or at the end, should the arm's
// picture be shorter).
class CaribbeanStudDealToScript : public CaribbeanStudHandsScript {
public:
    CaribbeanStudDealToScript(StudDisplay& display, int seat, zebScript* caller);

private:
    void Step(int frame) override;
    void Done() override;

    int32_t seat_;
    bool dealt_ = false;
};
