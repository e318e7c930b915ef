#pragma once
// The Four Card Poker table on the stud display: its layout, and hand
// labels that name the best four of each face-up hand.

#include "games/studtable/display/StudDisplay.h"

class FourCardPokerState;

class FourCardPokerDisplay : public StudDisplay {
public:
    FourCardPokerDisplay(FourCardPokerState& state, StudGame& game);

protected:
    std::string HandLabel(int seat) override;

private:
    FourCardPokerState& fcpState_;
};
