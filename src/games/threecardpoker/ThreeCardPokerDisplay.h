#pragma once
// The Three Card Poker table on the stud display: its layout, and hand
// labels that name each face-up hand (the dealer's says whether it
// qualifies).

#include "games/studtable/display/StudDisplay.h"

class ThreeCardPokerState;

class ThreeCardPokerDisplay : public StudDisplay {
public:
    ThreeCardPokerDisplay(ThreeCardPokerState& state, StudGame& game);

protected:
    std::string HandLabel(int seat) override;

private:
    ThreeCardPokerState& tcpState_;
};
