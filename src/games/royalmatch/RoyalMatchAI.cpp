#include "games/royalmatch/RoyalMatchAI.h"

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/royalmatch/RoyalMatchState.h"
#include "platform/base/DebugLog.h"

RoyalMatchAI::RoyalMatchAI(RoyalMatchState& state) : BlackjackAI(state), rmState_(state) {}

int RoyalMatchAI::GetDealerChartValue() const {
    if (rmState_.GetPlayerCard(kBlackjackDealer, 0, 1) == kNoCard)
        OSAssertNamed("blackjackState->GetPlayerCard(CASINO_DEALER_ID, 0, 1) != EMPTY_CARD");
    return DealerUpCardColumn();
}

// Any hand holding an ace is played from the soft rows while its final
// total is 20 or less, even when every ace must count 1 (A-9-5 is soft 15).
int RoyalMatchAI::GetPlayerChartValue(int seat) const {
    const RoyalMatchState& s = rmState_;
    const int final = s.GetFinalHandTotal(seat, -1);
    const int highest = s.GetHighestHandTotal(seat, -1);
    const int lowest = s.GetLowestHandTotal(seat, -1);
    if (s.TwoCardsInHandAreSameRank(seat, -1) && s.GetNumHandsPlayerHas(seat) < s.GetNumSplitsAllowed() + 1) {
        if (s.GetRoyalMatchRank(seat, -1, 0) == 1) {
            if (s.CanSplitHand(seat, -1)) return 30;
            return s.HasSplitAces(seat) ? 0 : 13;
        }
        if (s.CanDoubleInitialBet(seat)) return final / 2 + 19;
    }
    if (s.HasSplitAces(seat)) return 0;
    if (final == 21) return 0;
    if (final <= 20 && highest != lowest) return final == 12 ? 13 : final;
    if (final <= 7) return 1;
    if (s.GetNumCardsPlayerHasInHand(seat, -1) == 2) {
        const int a = s.GetRoyalMatchRank(seat, -1, 0);
        const int b = s.GetRoyalMatchRank(seat, -1, 1);
        if ((a == 5 && b == 3) || (a == 3 && b == 5)) return 2;
        if ((a == 6 && b == 2) || (a == 2 && b == 6)) return 3;
    }
    if (final <= 16) return final - 4;
    if (final <= 21) return 0;
    if (lowest <= 7) return 1;
    if (lowest > 16) return 0;
    return lowest - 4;
}

int RoyalMatchAI::GetRmBet(int) const {
    if (random(10) < 3) return TheCasinoSeam().GetMinDollarBet();
    return 0;
}
