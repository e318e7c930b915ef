#pragma once
// What a player has seen each seat at the table do. Each seat owns one; the
// counts and the estimates read from them come with the hold'em play.

class PokerPersonality;

class PokerMemory {
public:
    PokerMemory() = default;
    explicit PokerMemory(short) {}
    double GetTxWinWithoutShowdownRatio(const PokerPersonality&, short, short, bool) const { return 0; }
    double GetOmWinWithoutShowdownRatio(const PokerPersonality&, short, short, bool) const { return 0; }
    double GetOmHiLoWinWithoutShowdownRatio(const PokerPersonality&, short, short, bool) const { return 0; }
    double GetTxExpectedUse(const PokerPersonality&, short, short, short) const { return 0; }
};
