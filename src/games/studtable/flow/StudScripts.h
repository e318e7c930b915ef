#pragma once
// The scripts of a stud round: the deal (each hand's cards in one visit, in
// the dealing order, with or without the dealer's arms), the deal to one
// hand, and the human's decision line.

#include <cstdint>

#include "engine/core/zebScript.h"

class StudDisplay;

// Deals the rest of the seat's hand from the top of the deck, `most` cards
// at most, and redraws; the number dealt.
int StudDealCards(StudDisplay& display, int seat, int most);
// The deal over: the dealer's hands put away, the room script (the deal's
// client) cued 1 and the deal dropped from it, which deletes it.
void StudEndDeal(StudDisplay& display, zebScript* deal);
// A sub-script done: its caller goes on at its next pass and drops it,
// which deletes it.
void StudReturnToCaller(zebScript* caller, zebScript* done);

// A sub-script of the room script. It notes at creation whether the host's
// speed (Shell::GetSpeed(4)) is below 2, which skips the dealer's
// animations; they also need animations on and the skip flag clear. At its
// end it clears the skip flag, hides the hands, cues the room script 1 and
// removes itself.
class StudDealScript : public zebScript {
public:
    explicit StudDealScript(StudDisplay& display);
    void HandleStateChange() override;
    bool Animating() const;

private:
    StudDisplay& display_;
    int32_t seat_ = -1;
    bool slowHost_ = false;
};

// The dealer's arms reach one hand: its cards land once the arms pass the
// hand's deal cel, two at the first such step and one at each next, with a
// redraw each time; then `caller` is cued and this script leaves it.
class StudDealToScript : public zebScript {
public:
    StudDealToScript(StudDisplay& display, int seat, zebScript* caller);
    void HandleStateChange() override;

private:
    // At most `most` cards, within the layout's cards per visit.
    int VisitRoom(int most) const;

    StudDisplay& display_;
    int32_t seat_;
    zebScript* caller_;
    int32_t step_ = 0;
    int32_t dealt_ = 0;
    int32_t lastLeftCel_ = 0;
    int32_t lastRightCel_ = 0;
    // Cards the hand held when the arms set off (a visit may deal only some).
    int32_t startCards_ = 0;
};

// State 0: the human's line for the choice (the current seat must be
// human), resuming at state 1 when it ends; state 1: StudGame::DoAction,
// then it leaves the room script and cues 1.
class StudSayHumanLineScript : public zebScript {
public:
    StudSayHumanLineScript(StudDisplay& display, int choice);
    void HandleStateChange() override;

private:
    StudDisplay& display_;
    int32_t choice_;
};
