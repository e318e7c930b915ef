#pragma once
// A computer poker player's personality: its strategy profile, tournament
// thresholds, mood and bet sizing. Default-constructible and free of the
// table, the shell and the seat.

class PokerPersonality {
public:
    PokerPersonality() = default;
    virtual ~PokerPersonality() = default;
};
