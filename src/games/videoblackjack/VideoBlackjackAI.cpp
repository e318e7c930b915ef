/*
 * Decides when the dealer stops drawing and which play the chart recommends for a player's hand.
 * GetPlayerAction turns the hand into a chart row and the dealer's up card into a column, reads
 * the code there and maps it to a play the hand may still make. The answers are worked out afresh
 * from the machine on each call.
 */
#include "games/videoblackjack/VideoBlackjackAI.h"

#include "games/videoblackjack/VideoBlackjackState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kVBAceColumn = 9;
}  // namespace

bool VideoBlackjackAI::DealerShouldStand() {
    return machine_.GetScore(VB_DEALER_HAND) > 16 || machine_.GetHandSize(VB_DEALER_HAND) >= VB_MAX_CARDS_PER_HAND;
}

int VideoBlackjackAI::GetDealerChartValue() {
    const CardValue up = machine_.GetUpCard();
    if (VBCardIsAce(up)) return kVBAceColumn;
    // A 2 gives column 0 and a 10 column 8; a lower value also gives 0, so the column never goes
    // negative.
    const int value = VBCardValue(up);
    return value >= 2 ? value - 2 : 0;
}

int VideoBlackjackAI::GetPlayerChartValue(int hand) {
    const int total = machine_.GetScore(hand);
    const int lowest = machine_.GetLowestScore(hand);
    // Soft means the two scores differ, as 17 and 7 do for an ace and a six.
    const bool soft = total != lowest;
    if (machine_.HasPair(hand)) {
        const bool aces = VBCardIsAce(machine_.GetCard(hand, 0));
        if (aces && machine_.PlayerCanSplit()) return kVBChartAcesRow;
        // Aces that cannot be split play as the soft 12 they are.
        if (!aces && machine_.PlayerCanDouble()) return total / 2 + 19;
    }
    if (total == 21) return 0;
    // Row 12 belongs to hard 16, so soft 12 shares row 13 with soft 13.
    if (soft && total < 21) return total == 12 ? 13 : total;
    if (total < 8) return 1;
    if (machine_.GetHandSize(hand) == 2) {
        const int first = GetRank(machine_.GetCard(hand, 0));
        const int second = GetRank(machine_.GetCard(hand, 1));
        if ((first == 5 && second == 3) || (first == 3 && second == 5)) return 2;
        // The order counts: a six then a two falls through to row 4 (8 - 4). Rows 2, 3 and 4 all
        // say hit, so the play is the same.
        if (first == 2 && second == 6) return 3;
    }
    if (total < 17) return total - 4;
    if (total <= 21) return 0;
    // A bust hand: by its lowest score.
    if (lowest < 8) return 1;
    if (lowest < 17) return lowest - 4;
    return 0;
}

bool VideoBlackjackAI::UsesSuperChart() { return machine_.IsSplit() || machine_.IsSuper(); }

VBAction VideoBlackjackAI::GetPlayerAction(int hand) {
    // 21, or six cards: the hand takes no more cards.
    if (machine_.GetScore(hand) == 21 || machine_.GetHandSize(hand) >= VB_MAX_CARDS_PER_HAND) return kVBActionStand;
    const int row = GetPlayerChartValue(hand);
    const bool super = UsesSuperChart();
    switch (VBChartCode(super, row, GetDealerChartValue())) {
        case kVBChartHit:
        case kVBChartHitToo: return kVBActionHit;
        case kVBChartStand: return kVBActionStand;
        case kVBChartSplit:
            // The Super pair table holds no split code, so reaching this means the tables and the
            // chart choice disagree.
            if (super) {
                OSAssertNamed("action != 4");
                return kVBActionStand;
            }
            return kVBActionSplit;
        case kVBChartDouble:
            if (machine_.PlayerCanDouble()) return kVBActionDouble;
            return row == kVBChartSoft18Row ? kVBActionStand : kVBActionHit;
        default: OSAssertNamed("false"); return kVBActionStand;
    }
}
