// Fortune bonus hands of a seven-card hand, the Fortune pay table and the
// envy bonus owed for the other players' hands.

#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kEnvyCapDollars = 50000;

struct BonusPay {
    int type, fortune, envy;
};
constexpr BonusPay kBonusPays[] = {
    {PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH, 5000, 1000},
    {PAIGOW_BONUS_ROYAL_PLUS_ROYAL_MATCH, 1000, 250},
    {PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH, 750, 100},
    {PAIGOW_BONUS_FIVE_ACES, 250, 50},
    {PAIGOW_BONUS_ROYAL_FLUSH, 100, 25},
    {PAIGOW_BONUS_STRAIGHT_FLUSH, 50, 10},
    {PAIGOW_BONUS_FOUR_OF_A_KIND, 20, 5},
    {PAIGOW_BONUS_FULL_HOUSE, 5, 0},
    {PAIGOW_BONUS_FLUSH, 4, 0},
    {PAIGOW_BONUS_THREE_OF_A_KIND, 3, 0},
    {PAIGOW_BONUS_STRAIGHT, 2, 0},
    {PAIGOW_BONUS_THREE_PAIR, 0, 0},
};

}  // namespace

int PaiGowAI::GetFortunePayoutOfType(int bonusType) {
    for (const BonusPay& pay : kBonusPays)
        if (pay.type == bonusType) return pay.fortune;
    return -1;
}

int PaiGowAI::GetEnvyBonusPayout(int bonusType) {
    for (const BonusPay& pay : kBonusPays)
        if (pay.type == bonusType) return pay.envy;
    return 0;
}

int PaiGowAI::GetBonusHandType(int seat) {
    Init(seat);
    return BonusTypeOfAnalysed();
}

int PaiGowAI::GetBonusHandTypeOfCards(const CardValue* seven) {
    InitWithCards(seven);
    return BonusTypeOfAnalysed();
}

int PaiGowAI::GetFortunePayout(int seat) { return GetFortunePayoutOfType(GetBonusHandType(seat)); }

int PaiGowAI::GetEnvyBonus(int seat) {
    if (!table_) return 0;
    int total = 0;
    for (int other = 0; other < kPaiGowPlayerSeats; ++other) {
        if (other == seat || !table_->PlayerInGame(other)) continue;
        total += GetEnvyBonusPayout(GetBonusHandType(other));
        if (total > kEnvyCapDollars) total = kEnvyCapDollars;
    }
    return total;
}

// Seven cards of one suit in seven consecutive ranks: the natural kind
// (28), or six of them and the joker in the seventh rank (30); else 0.
// Decided on the cards themselves, whichever way the analysis recorded
// its runs.
int PaiGowAI::NaturalSevenCardStraightFlush() const {
    const int suit = a_.flushSuit;
    if (suit < 0 || a_.flushCount < 6) return 0;
    const int naturals = a_.flushCount;
    if (naturals + (a_.hasJoker ? 1 : 0) < 7) return 0;
    // Windows of seven ranks from A-7 (ace low) to 8-A.
    for (int low = RANK_ACE_LOW; low + 6 <= RANK_ACE_HIGH; ++low) {
        int held = 0;
        for (int rank = low; rank < low + 7; ++rank) held += a_.handInfo[rank].suits[suit] ? 1 : 0;
        if (held == 7) return PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH;
        if (held == 6 && a_.hasJoker) return PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH;
    }
    return 0;
}

int PaiGowAI::BonusTypeOfAnalysed() const {
    const int sevenRun = NaturalSevenCardStraightFlush();
    if (sevenRun == PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH) return sevenRun;
    if (HasARoyalFlushPlusRoyalMatch()) return PAIGOW_BONUS_ROYAL_PLUS_ROYAL_MATCH;
    if (sevenRun == PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH) return sevenRun;
    if (a_.handInfo[RANK_ACE_HIGH].count == 5) return PAIGOW_BONUS_FIVE_ACES;
    if (HasARoyalFlush()) return PAIGOW_BONUS_ROYAL_FLUSH;
    if (a_.hasStraightFlush) return PAIGOW_BONUS_STRAIGHT_FLUSH;
    if (a_.hasFourOfAKind) return PAIGOW_BONUS_FOUR_OF_A_KIND;
    if ((a_.hasThreeOfAKind && a_.hasPair) || a_.hasTwoThreeOfAKinds) return PAIGOW_BONUS_FULL_HOUSE;
    if (a_.hasFlush) return PAIGOW_BONUS_FLUSH;
    if (a_.hasThreeOfAKind) return PAIGOW_BONUS_THREE_OF_A_KIND;
    if (a_.hasStraight) return PAIGOW_BONUS_STRAIGHT;
    if (a_.hasThreePair) return PAIGOW_BONUS_THREE_PAIR;
    return PAIGOW_BONUS_NONE;
}

bool PaiGowAI::HasARoyalFlush() const {
    // Ten to ace of the flush suit with its real ace and king; the joker
    // may stand for the ten, the jack or the queen.
    const int suit = a_.flushSuit;
    if (suit < 0 || !HasThisCard(RANK_ACE_HIGH, suit) || !HasThisCard(RANK_KING, suit)) return false;
    int missing = 0;
    for (int rank = 10; rank <= RANK_QUEEN; ++rank) missing += HasThisCard(rank, suit) ? 0 : 1;
    return missing == 0 || (missing == 1 && a_.hasJoker);
}

bool PaiGowAI::HasARoyalFlushPlusRoyalMatch() const {
    if (!HasARoyalFlush()) return false;
    int others = 0;
    for (CardValue c : a_.cards) others += (c != kNoCard && GetSuit(c) != a_.flushSuit) ? 1 : 0;
    // A six- or seven-card flush has no two cards beside it.
    if (others < 2) return false;
    CardValue c1, c2;
    GetNonFlushCards(c1, c2);
    const int r1 = ::GetRank(c1), r2 = ::GetRank(c2);
    return ::GetSuit(c1) == ::GetSuit(c2) && ((r1 == RANK_KING && r2 == RANK_QUEEN) || (r1 == RANK_QUEEN && r2 == RANK_KING));
}

void PaiGowAI::GetNonFlushCards(CardValue& card1, CardValue& card2) const {
    card1 = card2 = kNoCard;
    for (CardValue c : a_.cards) {
        if (c == kNoCard || GetSuit(c) == a_.flushSuit) continue;
        if (card1 == kNoCard) card1 = c;
        else if (card2 == kNoCard) card2 = c;
    }
    if (card1 == kNoCard || card2 == kNoCard) OSAssertNamed("card1 != EMPTY_CARD && card2 != EMPTY_CARD");
}
