#pragma once
// The choices of the stud home games that wait on a seat: matching the
// baseball pot, the three cards passed and the two discarded in pass the
// trash, and the high-low declaration; who may answer them in place of the
// seat's computer player or the human's panel (the tests, the odds arena);
// and what the hand tells its watchers of passes and new deals. One table
// plays at a time, so the hooks are the program's; each may be left empty.

#include <functional>

struct PokerStudHomeChoices {
    // 1 match, 0 fold, or -1 to let the seat's own player decide.
    std::function<int(int seat)> matchPot;
    // Three hand positions (newest card 0) to pass, or false to let the seat decide.
    std::function<bool(int seat, int* positions)> passCards;
    // Seven discard flags and seven reveal orders (card dealt i-th at
    // position 6 - i; kept cards 0-4, discards -1), or false.
    std::function<bool(int seat, bool* discard, short* order)> discardCards;
    // 1 high, 2 low, or -1.
    std::function<int(int seat)> declare;
    // The human's choices taken at once from his decision functions (the
    // hints) instead of his panels: for the soaks and the arena, where
    // nobody clicks.
    bool humanOnHints = false;
    // Watchers: a card passed, a deal abandoned.
    std::function<void(int from, int to, int face)> onPass;
    std::function<void()> onRedeal;
};

PokerStudHomeChoices& TheStudHomeChoices();
