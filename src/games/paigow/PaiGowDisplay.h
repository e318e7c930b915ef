#pragma once
// The Pai Gow table on the stud display: seven-card hands, the main and
// Fortune circles of each seat and the dealer's deal, laid out per table.

#include "games/studtable/StudDisplay.h"

class PaiGowState;

class PaiGowDisplay : public StudDisplay {
public:
    PaiGowDisplay(PaiGowState& state, StudGame& game);

protected:
    // The hands carry no labels: the split shows in how the cards lie.
    std::string HandLabel(int) override { return {}; }
    // A card the human picked for the low hand lies below the row.
    int CardRaise(int seat, int i) override;

private:
    PaiGowState& pgState_;
};
