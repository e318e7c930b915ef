// Four Card Poker's rules: best four, showdown, pay tables, settlement and chips.

#include "games/fourcardpoker/FourCardPokerRules.h"

#include <algorithm>
#include <cstdint>

#include "games/stud/TableHandRanking.h"

namespace {

// Categories in this game's order, low to high.
enum FcpCategory : int {
    // The numbers go into the top of the hand key, so their order decides which hand wins;
    // FcpValueOfCategory's table must be kept in the same order.
    kFcpHighCard = 0,
    kFcpPair,
    kFcpTwoPair,
    kFcpStraight,
    kFcpFlush,
    kFcpThreeOfAKind,
    kFcpStraightFlush,
    kFcpFourOfAKind,
};

// Four ranks of four bits each fill the low 16 bits, leaving the category above them.
constexpr int kFcpCategoryShift = 16;
// The first factor is widened to 64 bits because the product, 100,000,000,000 cents, does not fit
// in 32.
constexpr int64_t kFcpBillionCents = int64_t{1000000000} * 100;

int FcpCategoryOfKey(int key) { return key >> kFcpCategoryShift; }

// The shared ranking's numbers put a straight flush above four of a kind, so these values serve
// for pay tables and names, while keys decide who wins.
int FcpValueOfCategory(int category) {
    static const int kValues[] = {TABLE_HAND_HIGH_CARD,       TABLE_HAND_PAIR,  TABLE_HAND_TWO_PAIR,
                                  TABLE_HAND_STRAIGHT,        TABLE_HAND_FLUSH, TABLE_HAND_THREE_OF_A_KIND,
                                  TABLE_HAND_STRAIGHT_FLUSH,  TABLE_HAND_FOUR_OF_A_KIND};
    return kValues[std::clamp(category, 0, static_cast<int>(kFcpFourOfAKind))];
}

int FcpKey(int category, int a, int b = 0, int c = 0, int d = 0) {
    return (category << kFcpCategoryShift) | (a << 12) | (b << 8) | (c << 4) | d;
}

// The non-empty cards of a hand, at most six.
int FcpGatherCards(const CardValue* hand, int slots, CardValue* out) {
    int n = 0;
    // A null hand gives no cards, and the cap protects the callers' six-slot buffer.
    for (int i = 0; hand && i < slots && n < kFourCardPokerDealerCards; ++i)
        if (hand[i] != kNoCard) out[n++] = hand[i];
    return n;
}

Money FcpCap(Money m) { return m.Cents() > kFcpBillionCents ? MoneyFromCents(kFcpBillionCents) : m; }

}  // namespace

// Packs the category and then the deciding ranks, most important first, so comparing two ints
// compares the hands. A pair of nines with 7 and 4 becomes 0x19740: category 1, then 9, 7, 4. A
// real hand always has a key above 0, as even a high card carries its ranks.
int FourCardPokerHandKey(const CardValue* four) {
    if (!four) return 0;
    int r[kFourCardPokerBestCards];
    for (int i = 0; i < kFourCardPokerBestCards; ++i) {
        if (four[i] == kNoCard) return 0;
        r[i] = GetRank(four[i]);
    }
    std::sort(r, r + kFourCardPokerBestCards, [](int a, int b) { return a > b; });
    const bool flush = GetSuit(four[0]) == GetSuit(four[1]) && GetSuit(four[0]) == GetSuit(four[2]) &&
                       GetSuit(four[0]) == GetSuit(four[3]);
    // The span test alone is not enough: 7-7-5-4 also spans three ranks but is no straight.
    const bool distinct = r[0] != r[1] && r[1] != r[2] && r[2] != r[3];
    // Doubles as the straight flag: 0 means no straight, otherwise it is the rank the straight
    // counts from.
    int top = 0;
    if (distinct && r[0] - r[3] == 3) top = r[0];
    // The ace plays low below 2-3-4: the lowest straight.
    if (distinct && r[0] == RANK_ACE_HIGH && r[1] == 4 && r[3] == 2) top = 4;
    // This must come before the plain flush and straight tests, which would otherwise claim the
    // hand for a lower category.
    if (top && flush) return FcpKey(kFcpStraightFlush, top);
    if (r[0] == r[3]) return FcpKey(kFcpFourOfAKind, r[0]);
    // After sorting, the odd card is either first or last, so r[1] is always one of the three:
    // 8-8-8-5 has kicker 5, and 9-8-8-8 has kicker 9.
    if (r[0] == r[2] || r[1] == r[3]) {
        const int trips = r[1];
        const int kicker = r[0] == r[2] ? r[3] : r[0];
        return FcpKey(kFcpThreeOfAKind, trips, kicker);
    }
    if (flush) return FcpKey(kFcpFlush, r[0], r[1], r[2], r[3]);
    if (top) return FcpKey(kFcpStraight, top);
    if (r[0] == r[1] && r[2] == r[3]) return FcpKey(kFcpTwoPair, r[0], r[2]);
    // At most one equal neighbouring pair is left by now. The other two cards are collected in
    // sorted order, so the higher kicker fills the higher bits.
    for (int i = 0; i < 3; ++i) {
        if (r[i] != r[i + 1]) continue;
        int kickers[2];
        int k = 0;
        for (int j = 0; j < kFourCardPokerBestCards; ++j)
            if (j != i && j != i + 1) kickers[k++] = r[j];
        return FcpKey(kFcpPair, r[i], kickers[0], kickers[1]);
    }
    return FcpKey(kFcpHighCard, r[0], r[1], r[2], r[3]);
}

void FourCardPokerBestFour(const CardValue* hand, int slots, CardValue best[kFourCardPokerBestCards]) {
    CardValue cards[kFourCardPokerDealerCards] = {};
    const int n = FcpGatherCards(hand, slots, cards);
    std::fill(best, best + kFourCardPokerBestCards, kNoCard);
    // With four cards or fewer there is nothing to choose. A short hand leaves the last slot
    // empty, which FourCardPokerHandValue uses to recognise it.
    if (n <= kFourCardPokerBestCards) {
        std::copy(cards, cards + n, best);
        return;
    }
    int bestKey = -1;
    // Each bit stands for one card, and only masks with four bits set are ranked: 5 choices from
    // five cards, 15 from six.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != kFourCardPokerBestCards) continue;
        CardValue four[kFourCardPokerBestCards];
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i)) four[k++] = cards[i];
        const int key = FourCardPokerHandKey(four);
        // Among equal keys the first choice found stays, so the result depends on card order only
        // in which equal cards are kept.
        if (key <= bestKey) continue;
        bestKey = key;
        std::copy(four, four + kFourCardPokerBestCards, best);
    }
}

int FourCardPokerHandValue(const CardValue* hand, int slots) {
    CardValue best[kFourCardPokerBestCards];
    FourCardPokerBestFour(hand, slots, best);
    if (best[kFourCardPokerBestCards - 1] == kNoCard) return GetHandValue(best, 0, false);
    return FcpValueOfCategory(FcpCategoryOfKey(FourCardPokerHandKey(best)));
}

// Each side is cut to its best four before comparing, so the dealer's sixth card only widens the
// choice. A side with fewer than four cards has key 0 and loses to any full hand; if both are
// short, the tie rule still gives the seat the win.
int FourCardPokerHandResult(const CardValue* seat, int seatSlots, const CardValue* dealer, int dealerSlots) {
    CardValue mine[kFourCardPokerBestCards];
    CardValue theirs[kFourCardPokerBestCards];
    FourCardPokerBestFour(seat, seatSlots, mine);
    FourCardPokerBestFour(dealer, dealerSlots, theirs);
    // Ties go to the seat.
    return FourCardPokerHandKey(mine) >= FourCardPokerHandKey(theirs) ? kFourCardPokerWins : kFourCardPokerLoses;
}

int FourCardPokerAnteBonusOdds(int handValue) {
    switch (handValue) {
        case TABLE_HAND_FOUR_OF_A_KIND: return 25;
        case TABLE_HAND_STRAIGHT_FLUSH: return 20;
        case TABLE_HAND_THREE_OF_A_KIND: return 2;
        default: return 0;
    }
}

// The hand value does not tell which pair it is, so the caller must say whether it is aces; the
// flag changes nothing for other values.
int FourCardPokerAcesUpOdds(int handValue, bool pairOfAces) {
    switch (handValue) {
        case TABLE_HAND_FOUR_OF_A_KIND: return 50;
        case TABLE_HAND_STRAIGHT_FLUSH: return 40;
        case TABLE_HAND_THREE_OF_A_KIND: return 9;
        case TABLE_HAND_FLUSH: return 6;
        case TABLE_HAND_STRAIGHT: return 4;
        case TABLE_HAND_TWO_PAIR: return 2;
        case TABLE_HAND_PAIR: return pairOfAces ? 1 : 0;
        default: return 0;
    }
}

namespace {
// The pair's rank of a best four that is one pair, else 0.
int FcpPairRank(const CardValue* hand, int slots) {
    CardValue best[kFourCardPokerBestCards];
    FourCardPokerBestFour(hand, slots, best);
    const int key = FourCardPokerHandKey(best);
    if (FcpCategoryOfKey(key) != kFcpPair) return 0;
    // The pair's rank sits in the highest rank field of the key: 0x19740 gives 9.
    return (key >> 12) & 0xF;
}
}  // namespace

bool FourCardPokerWinsAcesUp(const CardValue* hand, int slots) {
    const int value = FourCardPokerHandValue(hand, slots);
    return FourCardPokerAcesUpOdds(value, FcpPairRank(hand, slots) == RANK_ACE_HIGH) > 0;
}

bool FourCardPokerPlaysThreeAntes(const CardValue* hand, int slots) {
    const int value = FourCardPokerHandValue(hand, slots);
    // A hand from two pair up passes on its value alone; a pair needs its rank as well, so tens
    // pass and nines do not.
    return value >= TABLE_HAND_TWO_PAIR || (value == TABLE_HAND_PAIR && FcpPairRank(hand, slots) >= 10);
}

bool FourCardPokerShouldFold(const CardValue* hand, int slots) {
    const int value = FourCardPokerHandValue(hand, slots);
    if (value >= TABLE_HAND_TWO_PAIR) return false;
    if (value == TABLE_HAND_HIGH_CARD) return true;
    // Twos have rank 2 and fold; threes are the lowest pair that plays.
    return FcpPairRank(hand, slots) < 3;
}

// ---- Settling a seat -------------------------------------------------------------------------

Money FourCardPokerWinnings(Money stake, int odds) {
    // Unpaid odds or an empty stake win nothing, so callers can pass the 0 that the pay tables
    // return.
    if (odds <= 0 || stake.Cents() <= 0) return Money{0, 0};
    return FcpCap(MoneyFromCents(stake.Cents() * odds));
}

namespace {
// A loss returns nothing to the bank and nets minus the stake, a push returns just the stake, and
// a win returns stake and winnings. Five dollars at 9 to one puts 50 in the bank and nets 45.
FourCardPokerPayment FcpPayResult(FourCardPokerBetKind bet, int result, Money stake, int odds) {
    FourCardPokerPayment p;
    p.bet = bet;
    p.result = result;
    if (result == kFourCardPokerLoses) {
        p.net = Money{0, 0} - stake;
        return p;
    }
    const Money win = result == kFourCardPokerWins ? FourCardPokerWinnings(stake, odds) : Money{0, 0};
    p.toBank = FcpCap(stake + win);
    // Taken from the capped return, so that the net agrees with what really reaches the bank.
    p.net = p.toBank - stake;
    return p;
}

void FcpAdd(FourCardPokerSettlement& s, const FourCardPokerPayment& p) {
    // Four is the size of the payments array; the totals grow only with a payment that was stored.
    if (s.count >= 4) return;
    s.payments[s.count++] = p;
    s.toBank = s.toBank + p.toBank;
    s.net = s.net + p.net;
}
}  // namespace

FourCardPokerSettlement SettleFourCardPokerSeat(const CardValue* seat, int seatSlots, const CardValue* dealer,
                                                int dealerSlots, const FourCardPokerStakes& stakes, bool folded) {
    // Payments are added in the order they are to be made. With an ante of 10, a play of 30 and
    // three of a kind that beats the dealer, play returns 60, the bonus 20 and the ante 20: 100 to
    // the bank, net 60. If the dealer wins instead, only the bonus comes back, and the net is -20.
    FourCardPokerSettlement s;
    const int value = FourCardPokerHandValue(seat, seatSlots);
    if (stakes.ante.Cents() > 0) {
        if (folded) {
            FcpAdd(s, FcpPayResult(kFourCardPokerAnteBet, kFourCardPokerLoses, stakes.ante, 1));
        } else {
            const int result = FourCardPokerHandResult(seat, seatSlots, dealer, dealerSlots);
            if (stakes.play.Cents() > 0) FcpAdd(s, FcpPayResult(kFourCardPokerPlayBet, result, stakes.play, 1));
            const int bonus = FourCardPokerAnteBonusOdds(value);
            if (bonus > 0) {
                // Paid beside the ante whatever the dealer holds.
                FourCardPokerPayment p;
                p.bet = kFourCardPokerAnteBet;
                p.kind = FourCardPokerPayKind::kAnteBonus;
                p.result = kFourCardPokerWins;
                p.toBank = FourCardPokerWinnings(stakes.ante, bonus);
                // No stake is part of this payment, so all of it is gain; the ante itself is
                // settled separately below.
                p.net = p.toBank;
                FcpAdd(s, p);
            }
            FcpAdd(s, FcpPayResult(kFourCardPokerAnteBet, result, stakes.ante, 1));
        }
    }
    // Outside the ante branch, so a folded seat still has its Aces Up settled on its own cards.
    if (stakes.acesUp.Cents() > 0) {
        const bool won = FourCardPokerWinsAcesUp(seat, seatSlots);
        // Passing won as the pair-of-aces flag works because a pair wins this bet only when it is
        // aces; on a loss the odds are not used.
        FourCardPokerPayment p = FcpPayResult(kFourCardPokerAcesUpBet, won ? kFourCardPokerWins : kFourCardPokerLoses,
                                              stakes.acesUp, FourCardPokerAcesUpOdds(value, won));
        p.kind = FourCardPokerPayKind::kAcesUp;
        FcpAdd(s, p);
    }
    return s;
}

// ---- Chips -------------------------------------------------------------------------------------

FourCardPokerChip FourCardPokerAdjustChip(FourCardPokerBetKind kind, int requested, int chosenBet, int here, int ante,
                                          int play, int minBet, int bankDollars) {
    FourCardPokerChip chip;
    // Held in 64 bits so that doubling it or adding it to a bet cannot overflow an int.
    int64_t amount = requested;
    if (amount == 0) amount = chosenBet != 0 ? chosenBet : minBet;
    const bool onPlay = kind == kFourCardPokerPlayBet;
    if (amount < 0) {
        // Taking chips off: a bet left under the minimum, or a play bet
        // under the ante, comes off whole.
        if (here + amount < minBet) amount = -here;
        if (onPlay && play + amount < ante) amount = -play;
        chip.amount = static_cast<int>(amount);
        chip.verdict = amount == 0 ? FourCardPokerChipVerdict::kRefused : FourCardPokerChipVerdict::kAccepted;
        return chip;
    }
    // A chip that is too small is raised, first to the table minimum and then, on the play circle,
    // to the ante. The three-ante limit follows: ante 10, play 20 and a chip of 25 gives 10.
    if (here + amount < minBet) amount = minBet - here;
    if (onPlay && play + amount < ante) amount = int64_t{ante} - play;
    if (onPlay && play + amount > int64_t{kFourCardPokerMaxPlayAntes} * ante)
        amount = int64_t{kFourCardPokerMaxPlayAntes} * ante - play;
    // The bank limit comes last and may undo the raises above, so the minimums are tested again
    // below.
    if (amount > bankDollars) amount = bankDollars;
    chip.amount = static_cast<int>(amount);
    if (amount <= 0 || here + amount < minBet || (onPlay && play + amount < ante)) {
        chip.verdict = FourCardPokerChipVerdict::kRefused;
        return chip;
    }
    // The ante chip leaves the bank first, and the rest must still cover a play bet equal to the
    // new ante. With 100 in the bank and 20 already bet, a chip of 40 just passes (80 + 20), while
    // 45 needs 110 and is refused.
    if (kind == kFourCardPokerAnteBet && 2 * amount + ante > bankDollars) {
        chip.verdict = FourCardPokerChipVerdict::kNoFundsForPlay;
        return chip;
    }
    // What is left after this chip must still cover a play bet of one ante: with 50 in the bank
    // and an ante of 30, a chip of 20 passes and 25 does not.
    if (kind == kFourCardPokerAcesUpBet && ante + amount > bankDollars) {
        chip.verdict = FourCardPokerChipVerdict::kNoFundsForAcesUp;
        return chip;
    }
    return chip;
}

// Only the two shortages of funds have a text; a plain refusal gives nullptr, which the caller
// must check before showing anything.
const char* FourCardPokerChipRefusalKey(FourCardPokerChipVerdict verdict) {
    switch (verdict) {
        case FourCardPokerChipVerdict::kNoFundsForPlay: return "SID_FOURCARDPOKER_INSUFFICIENTFUNDS";
        case FourCardPokerChipVerdict::kNoFundsForAcesUp: return "SID_FOURCARDPOKER_INSUFFICIENTFUNDS_FORANTE";
        default: return nullptr;
    }
}
