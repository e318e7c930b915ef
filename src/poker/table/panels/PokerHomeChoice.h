#pragma once
// The human's four choices in the stud home games and one answer to any of
// them, as the play script and the home panels hand it to each other.

#include <array>

enum class PokerHomePanelKind { kMatch, kPass, kDiscard, kDeclare };

// One answer. `choice`: 1 match or 0 fold; 1 high or 2 low. `passed`: three
// hand positions (newest card 0). `discard` and `order` by deal index (the
// card dealt i-th lies at hand position 6 - i): two discards, the kept
// cards turned in the order 0 to 4, -1 for a discard.
struct PokerHomeChoice {
    static constexpr int kCards = 7;
    static constexpr int kPassed = 3;
    static constexpr int kKept = 5;
    int choice = -1;
    std::array<int, kPassed> passed{};
    std::array<bool, kCards> discard{};
    std::array<short, kCards> order{};
};
