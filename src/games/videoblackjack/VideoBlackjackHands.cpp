// The hands of the video blackjack machine: their totals, the rules that read
// them and the results they settle to.

#include "games/videoblackjack/VideoBlackjackState.h"

#include "platform/base/DebugLog.h"

namespace {
bool IsPlayerHand(int hand) { return hand == VB_PLAYER_HAND1 || hand == VB_PLAYER_HAND2; }
bool IsHand(int hand) { return hand >= 0 && hand < kVBHands; }
}  // namespace

// Both ace ranks are tested first, or a high ace would fall in with the tens and face cards and
// count 10. The 11 is only a starting value: GetScore lowers it to 1 when the hand needs it.
int VBCardValue(CardValue card) {
    const int rank = GetRank(card);
    if (rank == RANK_ACE_HIGH || rank == RANK_ACE_LOW) return 11;
    return rank >= 10 ? 10 : rank;
}

bool VBCardIsAce(CardValue card) { return GetRank(card) == RANK_ACE_HIGH || GetRank(card) == RANK_ACE_LOW; }

CardValue VideoBlackjackState::GetCard(int hand, int slot) const {
    if (!IsHand(hand) || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return kNoCard;
    return hands[hand][slot];
}

bool VideoBlackjackState::IsCardFaceUp(int hand, int slot) const {
    if (!IsHand(hand) || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return false;
    return faceUp[hand][slot];
}

// Counts the filled slots and gives 0 for a hand number out of range. HasPair and the special
// hands lean on that: their size test fails before they read a slot.
int VideoBlackjackState::GetHandSize(int hand) const {
    if (!IsHand(hand)) return 0;
    int n = 0;
    for (CardValue card : hands[hand])
        if (card != kNoCard) ++n;
    return n;
}

// An ace starts at 11 and drops to 1, one ace at a time, only while the total is over 21. Ace,
// ace, nine adds up to 31 and one step brings it to 21; ten, nine, five stays at 24 because there
// is no ace to lower.
int VideoBlackjackState::GetScore(int hand, bool includeHoleCard) const {
    if (!IsHand(hand)) return 0;
    int total = 0;
    int softAces = 0;
    // Slot 0 of the dealer's hand is the hole card, the one TurnHoleCard turns, so a count without
    // it starts at slot 1.
    for (int slot = includeHoleCard ? 0 : 1; slot < VB_MAX_CARDS_PER_HAND; ++slot) {
        const CardValue card = hands[hand][slot];
        if (card == kNoCard) continue;
        total += VBCardValue(card);
        if (VBCardIsAce(card)) ++softAces;
    }
    while (total > 21 && softAces > 0) {
        total -= 10;
        --softAces;
    }
    return total;
}

int VideoBlackjackState::GetLowestScore(int hand) const {
    if (!IsHand(hand)) return 0;
    int total = 0;
    for (CardValue card : hands[hand])
        if (card != kNoCard) total += VBCardIsAce(card) ? 1 : VBCardValue(card);
    return total;
}

bool VideoBlackjackState::InstantBlackjack(int hand) const {
    // After a split, 21 on two cards is an ordinary 21 for the player; the dealer's hand is not
    // touched by this rule.
    if (IsPlayerHand(hand) && isSplit) return false;
    return GetHandSize(hand) == 2 && GetScore(hand) == 21;
}

bool VideoBlackjackState::HasPair(int hand) const {
    return GetHandSize(hand) == 2 && GetRank(hands[hand][0]) == GetRank(hands[hand][1]);
}

bool VideoBlackjackState::HandIsFiveCardCharlie(int hand) const {
    return GetHandSize(hand) == 5 && GetScore(hand) == 21;
}

bool VideoBlackjackState::HandIs777(int hand) const {
    if (GetHandSize(hand) != 3) return false;
    for (int slot = 0; slot < 3; ++slot)
        if (GetRank(hands[hand][slot]) != 7) return false;
    return true;
}

bool VideoBlackjackState::HandIsStraightFlush(int hand) const {
    if (GetHandSize(hand) != 3) return false;
    const int suit = GetSuit(hands[hand][0]);
    // The flags accept the three ranks in any order and refuse repeats: 8, 6, 7 sets all three,
    // while 6, 6, 8 leaves has[1] false.
    bool has[3] = {};
    for (int slot = 0; slot < 3; ++slot) {
        const CardValue card = hands[hand][slot];
        const int rank = GetRank(card);
        if (GetSuit(card) != suit || rank < 6 || rank > 8) return false;
        has[rank - 6] = true;
    }
    return has[0] && has[1] && has[2];
}

bool VideoBlackjackState::IsSpecial21Win(int hand) {
    if (!IsSuper()) return false;
    return HandIsFiveCardCharlie(hand) || HandIs777(hand) || HandIsStraightFlush(hand);
}

// A hand with every slot filled beats any dealer total but 21, so a full hand of 17 wins against
// 20. A bust is not tested here: GetPlayersHandResult must rule out totals over 21 first.
bool VideoBlackjackState::SixCardWinner(int hand) const {
    return GetScore(VB_DEALER_HAND) != 21 && GetHandSize(hand) == VB_MAX_CARDS_PER_HAND;
}

bool VideoBlackjackState::HandIsOver(int hand) const {
    return GetScore(hand) > 21 || InstantBlackjack(hand) || GetHandSize(hand) >= VB_MAX_CARDS_PER_HAND;
}

// ---- What the player may do --------------------------------------------------------------------------------

bool VideoBlackjackState::PlayerCanHit() {
    return IsPlayerHand(currentHand) && GetScore(currentHand) <= 21 &&
           GetHandSize(currentHand) < VB_MAX_CARDS_PER_HAND;
}

bool VideoBlackjackState::PlayerCanStand() { return IsPlayerHand(currentHand) && GetScore(currentHand) < 22; }

bool VideoBlackjackState::DoublePossible() { return IsPlayerHand(currentHand) && GetHandSize(currentHand) == 2; }

bool VideoBlackjackState::SplitPossible() {
    // Compares values where HasPair compares ranks, so a king and a ten can be split.
    return !IsSuper() && !isSplit && currentHand == VB_PLAYER_HAND1 && GetHandSize(VB_PLAYER_HAND1) == 2 &&
           VBCardValue(hands[VB_PLAYER_HAND1][0]) == VBCardValue(hands[VB_PLAYER_HAND1][1]);
}

// ---- Results --------------------------------------------------------------------------------------------------

VBResult VideoBlackjackState::GetPlayersHandResult(int hand) {
    if (!IsPlayerHand(hand)) {
        OSAssertNamed("whichHand==VB_PLAYER_HAND1 || whichHand==VB_PLAYER_HAND2");
        return VB_RESULT_NONE;
    }
    if (hand == VB_PLAYER_HAND2 && !isSplit) return VB_RESULT_NONE;
    const int total = GetScore(hand);
    if (total > 21) return VB_RESULT_BUST;
    // Two instant blackjacks must be caught before the next line, which would pay the player's as
    // a win.
    if (InstantBlackjack(VB_DEALER_HAND) && InstantBlackjack(hand)) return VB_RESULT_PUSH;
    if (InstantBlackjack(hand)) return VB_RESULT_BLACKJACK;
    const int dealer = GetScore(VB_DEALER_HAND);
    // A dealer bust still looks for a special hand, because that returns three stakes and a plain
    // win two.
    if (dealer > 21) return IsSpecial21Win(hand) ? VB_RESULT_SPECIAL : VB_RESULT_WIN;
    if (SixCardWinner(hand)) return VB_RESULT_WIN;
    // Comes before the totals are compared, so 7-7-7 against a dealer's 21 is special and not a
    // push.
    if (IsSpecial21Win(hand)) return VB_RESULT_SPECIAL;
    if (total == dealer) return VB_RESULT_PUSH;
    return total < dealer ? VB_RESULT_LOSE : VB_RESULT_WIN;
}

// Reads the dealer's hand against the first player hand alone. A bust on either side is settled
// before the totals are compared.
VBResult VideoBlackjackState::GetDealersHandResult() {
    const int dealer = GetScore(VB_DEALER_HAND);
    const int player = GetScore(VB_PLAYER_HAND1);
    if (dealer > 21) return VB_RESULT_BUST;
    if (player > 21) return VB_RESULT_WIN;
    if (IsSpecial21Win(VB_DEALER_HAND)) return VB_RESULT_SPECIAL;
    if (player == dealer) return VB_RESULT_PUSH;
    return player > dealer ? VB_RESULT_LOSE : VB_RESULT_WIN;
}

bool VideoBlackjackState::InsurancePays(int hand) const {
    return hand == VB_PLAYER_HAND1 && insured && InstantBlackjack(VB_DEALER_HAND);
}

// The credits include the stake itself. On a stake of 5, a push gives 5, a win 10, a special 15
// and a blackjack 5 + 15 / 2 = 12; a lost or bust hand gives 0.
int VideoBlackjackState::GetCreditsWon(int hand) {
    if (!IsPlayerHand(hand)) return 0;
    const int stake = handBet[hand];
    // Paid insurance gives the stake back here and its own price through GetBankPayout, so the
    // player ends even.
    if (InsurancePays(hand)) return stake;
    switch (GetPlayersHandResult(hand)) {
        case VB_RESULT_PUSH: return stake;
        case VB_RESULT_BLACKJACK: return stake + stake * 3 / 2;
        case VB_RESULT_WIN: return 2 * stake;
        case VB_RESULT_SPECIAL: return 3 * stake;
        default: return 0;
    }
}

Money VideoBlackjackState::GetBankPayout(int hand) {
    if (!IsPlayerHand(hand) || (hand == VB_PLAYER_HAND2 && !isSplit)) return Money{0, 0};
    if (InsurancePays(hand)) return insurancePaid;
    // Pays in money the half credit that the whole-number division in GetCreditsWon drops: a
    // blackjack on 5 credits earns 7.5, of which 7 go out as credits. An even stake leaves no
    // half.
    if (handBet[hand] % 2 == 1 && GetPlayersHandResult(hand) == VB_RESULT_BLACKJACK) return GetHalfCreditMoney();
    return Money{0, 0};
}

int VideoBlackjackState::GetFinalPayout() {
    return GetCreditsWon(VB_PLAYER_HAND1) + (isSplit ? GetCreditsWon(VB_PLAYER_HAND2) : 0);
}
