// The best five cards of a hand, the Omaha choice of two own and three
// widow cards, how an Omaha hand fares against every opponent holding, and
// the numbers that describe a four-card Omaha starting hand.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerCombinations.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// Takes the options in the order the public methods list them, so that they can be packed into one
// word of bits.
PokerEvalFlags FlagsOf(bool h, bool aceHigh, bool aceLow, bool sf, bool fourFlush, bool tigers, bool dogs) {
    return PokerEvalFlags{h, aceHigh, aceLow, sf, fourFlush, tigers, dogs};
}

// The value every real candidate beats: no pair for highs, the worst low
// for lows.
PokerHandValue StartValue(bool high) {
    PokerHandValue v;
    if (high) v.SetTo(PokerHandValue::NoPair, PokerHandValue::EmptyValue);
    else v.SetTo(PokerHandValue::FiveOfAKind, PokerHandValue::AceHighValue);
    return v;
}

// The comparison is strict, so of equal candidates the first one found is kept.
bool Better(const PokerHandValue& v, const PokerHandValue& best, bool high) { return high ? v > best : v < best; }

// NoPair nine: no eights-or-better low; every value from it up reads so.
PokerHandValue QualifiedLow(const PokerHandValue& v) {
    PokerHandValue none;
    none.SetTo(PokerHandValue::NoPair, PokerHandValue::NineValue);
    // Turning each low from nine-high upwards into one common value makes two hands without a
    // qualifying low compare as equal instead of by their useless cards.
    return v >= none ? none : v;
}

PokerHandValue Evaluate(const PokerHand& h, unsigned flags) {
    return EvaluateHand(h.Cards(), h.GetSize(), PokerEvalFlags::FromBits(flags));
}

}  // namespace

// Tries each choice of five cards and returns the best one as a hand; seven cards make 21 choices.
// With bHighValue false the smallest value wins.
PokerHand PokerHand::GetBestHand(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                 bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                 bool bAllowDogs) const {
    // Five cards or fewer leave nothing to choose, so the hand comes back unchanged and unsorted.
    if (shSize < 6) return *this;
    const unsigned flags =
        FlagsOf(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers,
                bAllowDogs)
            .Bits();
    PokerHandValue best = StartValue(bHighValue);
    PokerHand candidate, bestHand;
    Combinations choices(shSize, 5);
    while (choices.GenerateNext()) {
        // The candidate is reused for each choice and has to be emptied first, or its cards would
        // pile up.
        candidate.RemoveAllCards();
        for (long i = 0; i < 5; ++i) candidate.PushCard(ppcCardsInHand[choices.GetIndex(i)]);
        const PokerHandValue v = Evaluate(candidate, flags);
        if (!Better(v, best, bHighValue)) continue;
        best = v;
        bestHand.RemoveAllCards();
        for (short i = 0; i < candidate.shSize; ++i) bestHand.PushCard(candidate.ppcCardsInHand[i]);
    }
    return bestHand;
}

// Pairs of own positions and triples of widow positions in the order of
// Combinations (lexicographic); ties keep the earlier candidate.
PokerHandValue PokerHand::BestOmahaCandidate(const PokerHand& phWidow, unsigned flags, PokerHand& scratch,
                                             PokerHand* best) const {
    // Tries each pair of own cards with each triple from the widow: four own cards and five widow
    // cards give 6 * 10 = 60 candidates. scratch is working space whose cards are lost, so it must
    // be neither this hand nor the widow. best may be null when only the value is wanted. With
    // fewer than two own cards nothing is tried, and the start value comes back.
    const bool high = (flags & PokerEvalFlags::High) != 0;
    PokerHandValue bestValue = StartValue(high);
    if (best) best->RemoveAllCards();
    const short w = phWidow.shSize;
    // Values whatever scratch holds now and keeps it if better; the cards are copied only when the
    // caller asked for them.
    auto consider = [&] {
        const PokerHandValue v = Evaluate(scratch, flags);
        if (!Better(v, bestValue, high)) return;
        bestValue = v;
        if (!best) return;
        best->RemoveAllCards();
        for (short i = 0; i < scratch.shSize; ++i) best->PushCard(scratch.ppcCardsInHand[i]);
    };
    for (short a = 0; a < shSize; ++a)
        for (short b = a + 1; b < shSize; ++b) {
            scratch.RemoveAllCards();
            scratch.PushCard(ppcCardsInHand[a]);
            scratch.PushCard(ppcCardsInHand[b]);
            // Up to three widow cards are all used, as there is no choice among them. Before the
            // flop is complete the candidates thus have fewer than five cards.
            if (w < 4) {
                for (short i = 0; i < w; ++i) scratch.PushCard(phWidow.ppcCardsInHand[i]);
                consider();
                continue;
            }
            for (short x = 0; x < w; ++x)
                for (short y = x + 1; y < w; ++y)
                    for (short z = y + 1; z < w; ++z) {
                        // Drops the previous triple but leaves the two own cards, which need not
                        // be pushed again for each triple.
                        scratch.KeepFirst(2);
                        scratch.PushCard(phWidow.ppcCardsInHand[x]);
                        scratch.PushCard(phWidow.ppcCardsInHand[y]);
                        scratch.PushCard(phWidow.ppcCardsInHand[z]);
                        consider();
                    }
        }
    return bestValue;
}

PokerHand PokerHand::GetBestOmahaHoldEmHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                            bool bAllowAceLow, bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                            bool bAllowTigers, bool bAllowDogs) const {
    // Two cards are accepted as well as four; with two there is only one own pair to try.
    PokerCheck((shSize == 4) || (shSize == 2), "(shSize == 4) || (shSize == 2)");
    const unsigned flags =
        FlagsOf(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers,
                bAllowDogs)
            .Bits();
    PokerHand scratch, best;
    BestOmahaCandidate(phWidow, flags, scratch, &best);
    return best;
}

PokerHandValue PokerHand::GetBestOmahaHoldEmHandValue(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                                      bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                                      bool bAllowFourFlush, bool bAllowTigers,
                                                      bool bAllowDogs) const {
    // The hand is chosen first and then valued, so both steps must be given the same options, or
    // the value would not be the one that won the choice.
    return GetBestOmahaHoldEmHand(phWidow, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                                  bAllowFourFlush, bAllowTigers, bAllowDogs)
        .GetBestHandValue(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                          bAllowTigers, bAllowDogs);
}

// Compares this hand with each pair of unseen cards on the same widow. Since an Omaha hand uses
// exactly two hole cards, the opponent is modelled by those two alone. Four own and three widow
// cards leave 45 others, which make 990 holdings. lBetterHands counts those that beat this hand,
// for high or for low as bHigh says.
void PokerHand::GetOmahaHoldemProbabilities(PokerHand phWidow, long& lBetterHands, long& lEqualHands,
                                            long& lWorseHands, bool bHigh) const {
    lBetterHands = lEqualHands = lWorseHands = 0;
    PokerCheck(shSize == 4, "shSize == 4");
    PokerCheck(phWidow.shSize >= 3, "phWidow.shSize >= 3");
    PokerCheck(!ContainsCard(PokerCard(PokerCard::BugRank, PokerCard::BugSuit)),
               "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!ContainsCard(PokerCard(PokerCard::WildRank, PokerCard::WildSuit)),
               "!ContainsCard(PokerCard(WildRank,WildSuit))");

    const unsigned highFlags = PokerEvalFlags::kUsualHigh;
    // The High bit is not set, which makes BestOmahaCandidate look for the smallest value;
    // straights and flushes do not count against a low.
    const unsigned lowFlags = PokerEvalFlags::AceLow;
    PokerHand scratch, opponent;
    const PokerHandValue ours = bHigh ? BestOmahaCandidate(phWidow, highFlags, scratch, nullptr)
                                      : QualifiedLow(BestOmahaCandidate(phWidow, lowFlags, scratch, nullptr));

    PokerCardBag bag;
    bag.SetFull();
    // Own and widow cards are taken out so that no holding repeats a known card.
    bag.RemoveCards(*this);
    bag.RemoveCards(phWidow);
    const BagCards unseen(bag);
    for (int i = 0; i < unseen.count; ++i)
        for (int j = i + 1; j < unseen.count; ++j) {
            opponent.RemoveAllCards();
            opponent.PushCard(unseen.cards[i]);
            opponent.PushCard(unseen.cards[j]);
            if (bHigh) {
                // scratch can be shared with the earlier call because each candidate starts by
                // emptying it.
                const PokerHandValue v = opponent.BestOmahaCandidate(phWidow, highFlags, scratch, nullptr);
                if (v > ours) ++lBetterHands;
                else if (v == ours) ++lEqualHands;
                else ++lWorseHands;
            } else {
                // Both sides pass through QualifiedLow, so an opponent without an eight-high or
                // better low ties with this hand if it has none either.
                const PokerHandValue v = QualifiedLow(opponent.CheckBestOmahaHoldemEightsOrBetter(phWidow));
                // For lows the smaller value wins, so the test is the reverse of the one for
                // highs.
                if (v < ours) ++lBetterHands;
                else if (v == ours) ++lEqualHands;
                else ++lWorseHands;
            }
        }
}

// Describes the four cards by their suits, pairs, highest values and straight chances. Each result
// starts at zero, which stays as the answer where a feature is missing, such as no pair or no
// suited cards.
void PokerHand::GetOmahaHoldemPreFlopCharacteristics(short& shStraightFlops, short& shMostPaired, short& shHighPair,
                                                     short& shNextPair, short& shHighest, short& shSecondHighest,
                                                     short& shSuitedExtra, short& shFirstSuitedHigh,
                                                     short& shSecondSuitedHigh) const {
    shStraightFlops = shMostPaired = shHighPair = shNextPair = shHighest = shSecondHighest = 0;
    shSuitedExtra = shFirstSuitedHigh = shSecondSuitedHigh = 0;
    PokerCheck(shSize == 4, "shSize == 4");
    PokerCheck(!ContainsCard(PokerCard(PokerCard::BugRank, PokerCard::BugSuit)),
               "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!ContainsCard(PokerCard(PokerCard::WildRank, PokerCard::WildSuit)),
               "!ContainsCard(PokerCard(WildRank,WildSuit))");

    // Suited groups, spades .. clubs.
    int perSuit[4] = {};
    int highestOfSuit[4] = {};
    short held[15] = {};
    for (short i = 0; i < shSize; ++i) {
        const PokerCard card = ppcCardsInHand[i];
        const int v = AceHighValueOf(card);
        ++held[v];
        // An ace is counted at 1 and at 14, so that it fits runs at both ends. The pair loop
        // starts at 2 and so sees it only once.
        if (v == 14) ++held[1];
        const int suit = SuitIndexOf(card);
        if (suit < 0) continue;
        ++perSuit[suit];
        if (v > highestOfSuit[suit]) highestOfSuit[suit] = v;
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (perSuit[suit] < 2) continue;
        // Counts the cards beyond the two a hand can use: three spades give 1. Two suited groups
        // in four cards have two cards each, so the later one writes the same 0.
        shSuitedExtra = static_cast<short>(perSuit[suit] - 2);
        // First and second follow the order of the suits, not the height of the cards.
        if (shFirstSuitedHigh == 0) shFirstSuitedHigh = static_cast<short>(highestOfSuit[suit]);
        else shSecondSuitedHigh = static_cast<short>(highestOfSuit[suit]);
    }

    // Going upwards, each find pushes the previous one into second place, which leaves the two
    // highest at the end. K-K-7-2 gives highest 13 and second highest 7, as a pair is one value;
    // for three of a kind shMostPaired is 1.
    for (int v = 2; v <= 14; ++v) {
        if (held[v] >= 2) {
            shMostPaired = static_cast<short>(held[v] - 2);
            shNextPair = shHighPair;
            shHighPair = static_cast<short>(v);
        }
        if (held[v]) {
            shSecondHighest = shHighest;
            shHighest = static_cast<short>(v);
        }
    }

    // Flops of three different values with which two own cards make a
    // straight, weighted by the cards of those values still to come.
    Combinations flops(13, 3);
    while (flops.GenerateNext()) {
        bool chosen[15] = {};
        for (long i = 0; i < 3; ++i) {
            // Indices 0 to 12 become values 1 to 13, with the ace at 1; the next lines mark it at
            // 14 too.
            const int v = static_cast<int>(flops.GetIndex(i)) + 1;
            chosen[v] = true;
            if (v == 1) chosen[14] = true;
        }
        // Each value of the five-card window must come from the flop or from the hand. Any flop
        // value outside it fails the count of three, since the hand would then have to supply more
        // than two cards.
        for (int top = 14; top >= 5; --top) {
            short product = 1;
            int chosenInWindow = 0;
            bool fails = false;
            for (int v = top; v > top - 5 && !fails; --v) {
                if (chosen[v]) {
                    // Own cards of a value cannot flop. Holding 9-8-7-6, a 5-6-7 flop fills the
                    // window 9 to 5 in 4 * 3 * 3 = 36 ways, while 10-J-Q fits the window topped by
                    // queen in 64.
                    product = static_cast<short>(product * (4 - held[v]));
                    ++chosenInWindow;
                } else if (!held[v]) {
                    fails = true;
                }
            }
            if (fails || chosenInWindow != 3) continue;
            shStraightFlops = static_cast<short>(shStraightFlops + product);
            // A flop can fit several windows but may count only once. With 286 flops of at most 64
            // ways each, the sum cannot exceed 18304 and fits a short.
            break;
        }
    }
}

// Adds the low side to the high description: how many different values up to eight the hand holds,
// and the two lowest of them.
void PokerHand::GetOmahaHoldemHiLoPreFlopCharacteristics(short& shStraightFlops, short& shMostPaired,
                                                         short& shHighPair, short& shNextPair, short& shHighest,
                                                         short& shSecondHighest, short& shSuitedExtra,
                                                         short& shFirstSuitedHigh, short& shSecondSuitedHigh,
                                                         short& shLowCount, short& shLowest,
                                                         short& shSecondLowest) const {
    GetOmahaHoldemPreFlopCharacteristics(shStraightFlops, shMostPaired, shHighPair, shNextPair, shHighest,
                                         shSecondHighest, shSuitedExtra, shFirstSuitedHigh, shSecondSuitedHigh);
    shLowCount = shLowest = shSecondLowest = 0;
    bool held[9] = {};
    for (short i = 0; i < shSize; ++i) {
        const int v = AceLowValueOf(ppcCardsInHand[i]);
        // Marks values rather than cards, so a pair counts once: A-A-2-K has two low values, 1 and
        // 2.
        if (v >= 1 && v <= 8) held[v] = true;
    }
    for (int v = 1; v <= 8; ++v) {
        if (!held[v]) continue;
        ++shLowCount;
        if (shLowest == 0) shLowest = static_cast<short>(v);
        else if (shSecondLowest == 0) shSecondLowest = static_cast<short>(v);
    }
    // A low needs two different low cards from the hand, so a single one is worth nothing and is
    // reset. shSecondLowest is still 0 in that case.
    if (shLowCount < 2) shLowCount = shLowest = 0;
}
