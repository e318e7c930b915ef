// The seven-card analysis: counts by read rank, flushes, straights and
// straight flushes (true ones and those the joker completes), and the
// rank groups.

#include <cstring>

#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

// Turns seven cards into counts by rank and suit, and from those derives the flush, straight,
// straight flush and rank group flags held in a_. Init reads a seat's cards from the table and
// either reuses the analysis kept for that seat or runs InitWithCards and stores the result. The
// counting has to come first because every flag is read from it, and the straights come before the
// straight flushes because the true straight flush walks the recorded straight. seat_ says whose
// analysis a_ holds, and lowSecondRead_ notes whether the result depended on the table's low
// straight rule.
PaiGowAI::PaiGowAI(const PaiGowTableView* table, const PaiGowBettingView* betting)
    : table_(table), betting_(betting) {
    ClearAnalysis();
    for (CardValue& c : a_.cards) c = kNoCard;
}

bool PaiGowAI::LowStraightSecond() const {
    return table_ ? table_->ShouldConsiderLowStraightAsSecondHighest() : true;
}

namespace {

// Everything but the cards back to "nothing found".
void ClearAnalysisOf(PaiGowAnalysis& a) {
    // Position -1 marks an unused slot. For the runs, length 0 with lowRank -1 means no run, and
    // joker rank 0 means the joker takes no part in it.
    for (PaiGowHandInfo& info : a.handInfo) {
        info.count = 0;
        for (int i = 0; i < 5; ++i) {
            info.suits[i] = 0;
            info.positions[i] = -1;
        }
    }
    for (int16_t& n : a.suitCounts) n = 0;
    a.hasJoker = a.hasRealAce = false;
    a.hasTrueFlush = a.hasJokerFlush = a.hasFlush = false;
    a.hasTrueStraight = a.hasJokerStraight = a.hasStraight = false;
    a.hasTrueStraightFlush = a.hasJokerStraightFlush = a.hasStraightFlush = false;
    a.hasFourOfAKind = a.hasThreeOfAKind = a.hasTwoThreeOfAKinds = false;
    a.hasThreePair = a.hasTwoPair = a.hasPair = false;
    a.flushSuit = -1;
    a.flushCount = 0;
    a.presentRanks = a.naturalRanks = 0;
    for (PaiGowRun* run : {&a.straight, &a.alternateStraight, &a.straightFlush}) {
        for (int8_t& r : run->straight) r = 0;
        run->length = 0;
        run->lowRank = -1;
        run->jokerRankInStraight = 0;
    }
}

const PaiGowAnalysis& ClearedAnalysis() {
    static const PaiGowAnalysis cleared = [] {
        PaiGowAnalysis a{};
        ClearAnalysisOf(a);
        return a;
    }();
    return cleared;
}

}  // namespace

// Keeps the cards: they are set aside before the whole struct is overwritten and copied back
// afterwards.
void PaiGowAI::ClearAnalysis() {
    handType_ = -1;
    // One copy of a cleared analysis beats clearing field by field.
    CardValue cards[kPaiGowCardsPerHand];
    std::memcpy(cards, a_.cards, sizeof cards);
    a_ = ClearedAnalysis();
    std::memcpy(a_.cards, cards, sizeof cards);
}

// Fills seven even when it returns null, since MakeCurrent then analyses those same cards. A seat
// outside the kept range has no entry and is analysed afresh on each call.
PaiGowAI::Analysed* PaiGowAI::KeptFor(int seat, CardValue* seven) {
    if (table_) table_->ReadSevenCards(seat, seven);
    else
        for (int i = 0; i < kPaiGowCardsPerHand; ++i) seven[i] = kNoCard;
    if (seat < 0 || seat >= kAnalysedHands) return nullptr;
    Analysed& kept = analysed_[seat];
    if (!kept.valid || std::memcmp(seven, kept.cards, sizeof kept.cards) != 0) return nullptr;
    // The low straight rule matters just for analyses that consulted it. A lowSecond of -1 means
    // it was not read, so the entry stays good whatever the rule says now; a stored 0 or 1 must
    // match the present answer.
    if (kept.lowSecond >= 0 && kept.lowSecond != static_cast<int8_t>(LowStraightSecond())) return nullptr;
    return &kept;
}

void PaiGowAI::MakeCurrent(int seat, const CardValue* seven, Analysed* kept) {
    if (kept) {
        handType_ = -1;
        // When seat_ already names this seat, a_ is taken to hold its analysis and the copy is
        // skipped. InitWithCards sets seat_ to -1, so after loose cards have been analysed the
        // next Init copies the kept entry back.
        if (seat_ != seat) {
            a_ = kept->analysis;
            seat_ = seat;
        }
        return;
    }
    InitWithCards(seven);
    // Has to follow InitWithCards, which resets seat_ to -1.
    seat_ = seat;
    if (seat < 0 || seat >= kAnalysedHands) return;
    Analysed& fresh = analysed_[seat];
    fresh.analysis = a_;
    // The key is the hand as read from the table, not the sorted copy in a_.cards, because KeptFor
    // compares it byte for byte with a fresh read.
    std::memcpy(fresh.cards, seven, sizeof fresh.cards);
    fresh.lowSecond = lowSecondRead_;
    fresh.valid = true;
    // A split stored with this entry belonged to the earlier cards, so it is dropped along with
    // them.
    fresh.split.valid = false;
}

void PaiGowAI::Init(int seat) {
    CardValue seven[kPaiGowCardsPerHand];
    Analysed* kept = KeptFor(seat, seven);
    MakeCurrent(seat, seven, kept);
}

namespace {

// True when each card strictly outranks the next (by rank, then suit), so
// the descending sort would leave the hand as it is.
bool InRankOrder(const CardValue* seven) {
    // The low byte of a card is its rank and the bits above it the suit. An empty slot passes just
    // in first place, since anywhere later it is the b of some pair and fails. Two equal cards
    // fail as well, which merely sends the hand through the sort.
    for (int i = 0; i + 1 < kPaiGowCardsPerHand; ++i) {
        const CardValue a = seven[i], b = seven[i + 1];
        if (b == kNoCard) return false;
        if (a == kNoCard) continue;
        const int ra = a & 0xFF, rb = b & 0xFF;
        if (ra > rb) continue;
        if (ra == rb && (a >> 8) > (b >> 8)) continue;
        return false;
    }
    return true;
}

}  // namespace

void PaiGowAI::InitWithCards(const CardValue* seven) {
    // Reset before the analysis so that a value of 0 or 1 afterwards proves this very hand asked
    // for the low straight rule.
    lowSecondRead_ = -1;
    seat_ = -1;
    handType_ = -1;
    a_ = ClearedAnalysis();
    std::memcpy(a_.cards, seven, sizeof a_.cards);
    // The rules read positions in hand order; a table keeps its hands so,
    // and any other caller gets the same order here.
    if (!InRankOrder(a_.cards)) SortHandByRankDescending(a_.cards, kPaiGowCardsPerHand);
    FillHandInfo();
    FillBooleans();
}

// Builds the per-rank table and two rank masks. The joker is counted as an ace under suit flag 4,
// but stays out of suitCounts and naturalRanks, so flush and run tests see real cards alone.
// Example: an ace and the joker give rank 14 a count of 2, which later reads as a pair.
void PaiGowAI::FillHandInfo() {
    uint32_t natural = 0, present = 0;
    for (int pos = 0; pos < kPaiGowCardsPerHand; ++pos) {
        const CardValue c = a_.cards[pos];
        const int raw = c & 0xFF;
        const bool joker = c == kPaiGowJoker;
        const int suit = GetSuit(c);
        // Cards no deck of this game holds are left out of every count.
        if (!joker && (raw < 2 || raw > RANK_ACE_HIGH || suit < 0)) continue;
        const int rank = joker ? RANK_ACE_HIGH : raw;
        const int flag = joker ? 4 : suit;
        if (!joker) {
            ++a_.suitCounts[suit];
            natural |= 1u << rank;
        }
        present |= 1u << rank;
        PaiGowHandInfo& info = a_.handInfo[rank];
        info.suits[flag] = 1;
        // The count may pass five while positions has just five slots, so the write is guarded and
        // the count is not.
        if (info.count < 5) info.positions[info.count] = static_cast<int8_t>(pos);
        ++info.count;
        // Aces and the joker are entered again under the low ace, so that suited runs from A to 5
        // can be looked up by rank. presentRanks gets no bit for the low ace, which keeps a pair
        // of aces from being counted twice.
        if (rank == RANK_ACE_HIGH) {
            PaiGowHandInfo& low = a_.handInfo[RANK_ACE_LOW];
            low.suits[flag] = 1;
            if (low.count < 5) low.positions[low.count] = static_cast<int8_t>(pos);
            ++low.count;
        }
    }
    // An ace stands at the bottom of a run too.
    if (natural & (1u << RANK_ACE_HIGH)) natural |= 1u << RANK_ACE_LOW;
    a_.naturalRanks = natural;
    a_.presentRanks = present;
}

void PaiGowAI::FillBooleans() {
    const PaiGowHandInfo& aces = a_.handInfo[RANK_ACE_HIGH];
    a_.hasJoker = aces.suits[4] != 0;
    // The joker is in the ace count, so with it in hand a second entry is needed to prove a real
    // ace.
    a_.hasRealAce = aces.count >= (a_.hasJoker ? 2 : 1);

    for (int suit = 0; suit < 4; ++suit) {
        if (a_.suitCounts[suit] >= 5) {
            a_.hasTrueFlush = true;
            a_.flushSuit = static_cast<int8_t>(suit);
            a_.flushCount = static_cast<int8_t>(a_.suitCounts[suit]);
        }
    }
    // Four suited cards and the joker make a flush. flushCount leaves the joker out, so it stays 4
    // here, and code that wants the full length has to add the joker itself.
    if (a_.hasJoker && !a_.hasTrueFlush) {
        for (int suit = 0; suit < 4; ++suit) {
            if (a_.suitCounts[suit] == 4) {
                a_.hasJokerFlush = true;
                a_.flushSuit = static_cast<int8_t>(suit);
                a_.flushCount = 4;
            }
        }
    }
    a_.hasFlush = a_.hasTrueFlush || a_.hasJokerFlush;

    HasATrueStraight();
    if (a_.hasJoker && !a_.hasTrueStraight) HasAJokerStraight();
    a_.hasStraight = a_.hasTrueStraight || a_.hasJokerStraight;
    if (a_.hasTrueStraight && a_.hasTrueFlush) HasATrueStraightFlush();
    // Tried just when no true straight flush was found, so the run recorded by
    // HasATrueStraightFlush is not overwritten.
    if (a_.hasJoker && !a_.hasTrueStraightFlush && a_.hasFlush && a_.hasStraight) HasAJokerStraightFlush();
    a_.hasStraightFlush = a_.hasTrueStraightFlush || a_.hasJokerStraightFlush;

    int pairs = 0, trips = 0;
    // Clearing the lowest set bit each time visits each rank present once. The tests are for exact
    // counts: four of a kind is not also a pair, and five aces, counted with the joker, set none
    // of these flags. Three kings and two fours set both hasThreeOfAKind and hasPair.
    for (uint32_t m = a_.presentRanks; m != 0; m &= m - 1) {
        const int n = a_.handInfo[__builtin_ctz(m)].count;
        if (n == 4) a_.hasFourOfAKind = true;
        if (n == 3) ++trips;
        if (n == 2) ++pairs;
    }
    a_.hasThreeOfAKind = trips >= 1;
    a_.hasTwoThreeOfAKinds = trips >= 2;
    a_.hasThreePair = pairs >= 3;
    a_.hasTwoPair = pairs >= 2;
    a_.hasPair = pairs >= 1;
}

namespace {

// A natural card of the rank (the joker is left off ranks 1 and 14).
bool HasNatural(const PaiGowAnalysis& a, int rank) { return (a.naturalRanks >> rank) & 1u; }

// Entries past the length are written as 0, so nothing remains of an earlier run. The cap of 7
// matches the size of the array.
void SetRun(PaiGowRun& run, int low, int length, int jokerRank) {
    if (length > 7) length = 7;
    run.lowRank = low;
    run.length = length;
    run.jokerRankInStraight = jokerRank;
    for (int i = 0; i < 7; ++i) run.straight[i] = i < length ? low + i : 0;
}

// The range test lets callers ask about a rank just past either end of a run. The joker never
// counts here, as its flag is 4 and not the flush suit.
bool HasFlushCardAt(const PaiGowAnalysis& a, int rank) {
    return rank >= 1 && rank <= RANK_ACE_HIGH && a.flushSuit >= 0 && a.handInfo[rank].suits[a.flushSuit] != 0;
}

}  // namespace

void PaiGowAI::HasATrueStraight() {
    // Seven cards hold at most one run of five ranks or more: its low end
    // is the first rank that starts five in a row.
    const uint32_t m = a_.naturalRanks;
    // Bit r survives when ranks r to r+4 are all held. For 4-5-6-7-8-9 bits 4 and 5 remain, so the
    // run starts at 4 and its length is 2 + 4 = 6.
    const uint32_t fives = m & (m >> 1) & (m >> 2) & (m >> 3) & (m >> 4);
    if (fives == 0) return;
    const int bestStart = __builtin_ctz(fives);
    const int bestLength = __builtin_popcount(fives) + 4;
    a_.hasTrueStraight = true;
    int low = bestStart, len = bestLength, joker = 0;
    if (a_.hasJoker) {
        const int end = bestStart + bestLength - 1;
        // The joker first tries to join a card two below the run: 4 and 6 to 10 become 4 to 10
        // with the joker as 5. The test for a start above 2 keeps the lookup at rank 1 or higher.
        if (bestStart > 2 && HasNatural(a_, bestStart - 2)) {
            joker = bestStart - 1;
            low = bestStart - 2;
            len += 2;
        } else if (end == RANK_ACE_HIGH) {
            joker = bestStart - 1;
            low = bestStart - 1;
            len += 1;
        } else {
            joker = end + 1;
            // Above the run the joker adds one rank, or two when it bridges to a natural card: 5
            // to 9 with a jack gives 5 to J, length 7. When the joker itself is the ace there is
            // no rank beyond it to test.
            len += (joker < RANK_ACE_HIGH && HasNatural(a_, joker + 1)) ? 2 : 1;
        }
    }
    SetRun(a_.straight, low, len, joker);
}

// Scans upward for runs with at most one gap, which the joker fills; the gap may be the first
// rank. A later run replaces an earlier one, even a longer one, so straight ends up with the
// highest and alternateStraight with the first that was closed. Naturals 3, 4, 5, 6, 8, 9 give 3
// to 9 with the joker as 7, and 2 to 6 with the joker as 2.
void PaiGowAI::HasAJokerStraight() {
    int bestStart = -1, bestLength = 0, bestJoker = 0;
    int altStart = -1, altLength = 0, altJoker = 0;
    int rank = 1;
    int start = 1, length = 0, joker = 0;
    while (rank <= RANK_ACE_HIGH) {
        if (HasNatural(a_, rank)) {
            ++length;
        } else if (joker == 0) {
            joker = rank;
            ++length;
        } else {
            // A second gap closes the run.
            if (length >= 5 && altLength == 0) altStart = start, altLength = length, altJoker = joker;
            // The next run would start at 11 or higher, where fewer than five ranks are left.
            if (start > 9) break;
            // Goes back to just after the filled gap, because the cards beyond it may begin a new
            // run with the joker used elsewhere. The start moves up each time, so the loop ends.
            rank = joker + 1;
            start = rank, length = 0, joker = 0;
            continue;
        }
        if (length >= 5) bestStart = start, bestLength = length, bestJoker = joker;
        ++rank;
    }
    if (bestLength < 5) return;
    a_.hasJokerStraight = true;
    auto record = [this](PaiGowRun& run, int low, int length, int jokerRank) {
        // Under the A-2-3-4-5 ordering a joker standing for the bottom ace
        // is recorded as the top ace of a run counted up from 2.
        if (low == RANK_ACE_LOW && jokerRank == RANK_ACE_LOW && (lowSecondRead_ = LowStraightSecond())) {
            SetRun(run, 2, length, RANK_ACE_HIGH);
        } else {
            SetRun(run, low, length, jokerRank);
        }
    };
    record(a_.straight, bestStart, bestLength, bestJoker);
    // When the closed run is also the last one found, the starts are equal and no alternate is
    // recorded.
    if (altLength >= 5 && altStart != bestStart) record(a_.alternateStraight, altStart, altLength, altJoker);
}

// Looks for five suited ranks in a row inside the recorded straight. A rank filled by the joker
// has no flush card and breaks the row, so the five are natural; the joker is then added to
// lengthen the run.
void PaiGowAI::HasATrueStraightFlush() {
    const PaiGowRun& s = a_.straight;
    int bestStart = -1, bestLength = 0;
    int start = -1, length = 0;
    for (int i = 0; i < s.length; ++i) {
        const int rank = s.straight[i];
        if (HasFlushCardAt(a_, rank)) {
            if (length == 0) start = rank;
            ++length;
            if (length >= 5) bestStart = start, bestLength = length;
        } else {
            length = 0;
        }
    }
    if (bestLength < 5) return;
    a_.hasTrueStraightFlush = true;
    int low = bestStart, len = bestLength, joker = 0;
    if (a_.hasJoker) {
        const int end = bestStart + bestLength - 1;
        if (end == RANK_ACE_HIGH) {
            joker = bestStart - 1;
            low = bestStart - 1;
            len += 1;
            // With the run ending at the ace, the joker goes below it and may bridge to a suited
            // card: suited 10 to A with the 8 gives 8 to A, the joker being the 9.
            if (HasFlushCardAt(a_, joker - 1)) {
                low = joker - 1;
                len += 1;
            }
        } else {
            joker = end + 1;
            len += (joker != RANK_ACE_HIGH && HasFlushCardAt(a_, joker + 1)) ? 2 : 1;
        }
    }
    SetRun(a_.straightFlush, low, len, joker);
}

void PaiGowAI::HasAJokerStraightFlush() {
    // Windows of 7, 6 and 5 ranks, highest first, with one rank missing.
    for (int window = 7; window >= 5; --window) {
        for (int low = RANK_ACE_HIGH - window + 1; low >= 1; --low) {
            int missing = 0, missingRank = 0;
            for (int rank = low; rank < low + window; ++rank) {
                if (!HasFlushCardAt(a_, rank)) ++missing, missingRank = rank;
            }
            // One missing rank is what the joker can supply. Suited 5, 6, 7 and 9 fail in the
            // wider windows and match at 5 to 9 with the joker as 8. Returning at the first match
            // makes the longest run win, and the highest among equals.
            if (missing == 1) {
                a_.hasJokerStraightFlush = true;
                SetRun(a_.straightFlush, low, window, missingRank);
                return;
            }
        }
    }
}

bool PaiGowAI::HasThisCard(int rank, int suit) const {
    // Rank 1 is the low ace and suit 4 the joker, which is found at ranks 1 and 14. Arguments
    // outside the ranges trip the assert and answer false.
    if (!OSAssert(rank > 0 && rank < 15)) return false;
    if (!OSAssert(suit > -1 && suit < 5)) return false;
    return a_.handInfo[rank].suits[suit] != 0;
}
