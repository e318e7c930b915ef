// Before and after a community card.

#include "games/letitride/LetItRideHandChange.h"

#include <algorithm>

#include "games/letitride/LetItRideRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

constexpr int kLirHighestLowPair = 9;

struct LirHandChange {
    int now = TABLE_HAND_HIGH_CARD;     // a low pair counted as nothing
    int before = TABLE_HAND_HIGH_CARD;  // as the ranking values it
    // The current hand's pair, 0 unless its largest group is a pair; a
    // hand that is not one pair of tens or better counts as a low pair.
    bool lowPairNow = true;
};

LirHandChange LirCompare(const CardValue* hand, int n, CardValue turned) {
    LirHandChange change;
    n = std::clamp(n, 0, kLetItRideHandSize);
    if (!hand || n < 1) return change;
    CardValue previous[kLetItRideHandSize] = {};
    int kept = 0;
    bool left = turned == kNoCard;
    for (int i = 0; i < n; ++i) {
        if (!left && hand[i] == turned) {
            left = true;
            continue;
        }
        if (kept < n - 1) previous[kept++] = hand[i];
    }
    change.lowPairNow = GetRankOfPair(hand, n) <= kLirHighestLowPair;
    change.now = GetHandValue(hand, n, false);
    if (change.now == TABLE_HAND_PAIR && change.lowPairNow) change.now = TABLE_HAND_HIGH_CARD;
    change.before = GetHandValue(previous, n - 1, false);
    return change;
}

// A three- or four-card straight or flush: no paying hand yet.
bool LirPartialDraw(int value) { return value >= TABLE_HAND_STRAIGHT; }

}  // namespace

bool LetItRideHandImproved(const CardValue* hand, int n, CardValue turned) {
    const LirHandChange c = LirCompare(hand, n, turned);
    int before = c.before;
    if (before == TABLE_HAND_PAIR && c.lowPairNow) before = TABLE_HAND_HIGH_CARD;
    if (c.now > before) return true;
    if (!LirPartialDraw(before)) return false;
    if (c.now == TABLE_HAND_PAIR) return true;
    if (c.now < TABLE_HAND_STRAIGHT) return false;
    return c.now != TABLE_HAND_FOUR_OF_A_KIND;
}

bool LetItRideHandGotWorse(const CardValue* hand, int n, CardValue turned) {
    const LirHandChange c = LirCompare(hand, n, turned);
    if (c.before == TABLE_HAND_PAIR) return !c.lowPairNow && c.now < c.before;
    if (LirPartialDraw(c.before) && c.now == TABLE_HAND_PAIR) return false;
    return c.now < c.before;
}

int LetItRideFirstSeatFrom(int start, const bool qualifies[4]) {
    if (!qualifies) return -1;
    start = ((start % 4) + 4) % 4;
    for (int i = 0; i < 4; ++i) {
        const int seat = (start + i) % 4;
        if (qualifies[seat]) return seat;
    }
    return -1;
}
