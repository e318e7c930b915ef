#pragma once
// What a player has seen each seat at the table do. Each seat owns one; the
// counts and the estimates read from them come with the hold'em play.

class PokerMemory {
public:
    PokerMemory() = default;
};
