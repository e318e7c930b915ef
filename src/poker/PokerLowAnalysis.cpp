// Ace-to-five lows for the split-pot computer players: the best low of a
// hand, the lows a stud hand can finish with, and how often a criss-cross
// opponent's low beats two given lows.

#include <bit>

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using pokeranalysis::AceLowValueOf;

namespace {

// Highest ace-low value, and also the number of different values, which the rank loops below rely
// on.
constexpr int kKing = 13;

// The unpaired low of the five lowest values of a mask (bit v = value v).
// The caller has made sure of five values; the walk reports otherwise.
PokerHandValue LowOfLowestFive(uint32_t mask) {
    // Fills chosen in ascending order by taking the lowest set bit and clearing it, five times.
    // Bits 1, 3, 4, 7, 9 and 12 give 1, 3, 4, 7, 9, and the 12 is left over.
    int chosen[5] = {};
    for (int taken = 0; taken < 5; ++taken) {
        // An empty mask has to be caught before countr_zero, which would give 32, not a card
        // value. The slot is then filled with a king.
        if (!PokerCheck(mask != 0, "ucCurrent <= KingValue.ucValue")) {
            chosen[taken] = kKing;
            continue;
        }
        chosen[taken] = std::countr_zero(mask);
        // Subtracting one and masking clears just the lowest set bit, so the next pass finds the
        // next higher value.
        mask &= mask - 1;
    }
    return pokeranalysis::LowOfChosen(chosen);
}

// The low a hand scores in the stud counters: 0 five-high .. 8 king-high,
// 9 no unpaired low.
int LowCounterOf(const PokerHandValue& low) {
    if (low.GetCategory() != PokerHandValue::NoPair) return 9;
    const int strength = pokeranalysis::StrengthOf(low);
    // The strength of an unpaired low is its highest card: 5 maps to counter 0 and 13 to 8. The
    // range test keeps the result inside the ten counters.
    return (strength >= 5 && strength <= kKing) ? strength - 5 : 9;
}

// Ways to choose m of a cards, for m and a of at most four.
long Choose(int a, int m) {
    // This also covers a below zero, when more cards of a value are counted as gone than exist.
    if (a < m) return 0;
    if (a == m) return 1;
    if (m == 2 && a == 4) return 6;
    // What is left has m == 1 or m == a - 1, and both give a: three cards yield 3 pairs, four
    // cards yield 4 triples.
    return a;
}

}  // namespace

// With five different values present, the best low is simply the five lowest, and pairs can be
// ignored. A, A, 2, 3, 5, 8, K has six values and gives 8-5-3-2-A without trying any five-card
// choice.
PokerHandValue PokerHand::CheckBestLowHand() const {
    // Bit v: some card has ace-low value v (damaged cards land on bit 0).
    uint32_t mask = 0;
    for (short i = 0; i < shSize; ++i) mask |= 1u << AceLowValueOf(ppcCardsInHand[i]);
    // Bit 0 is no real value and must not count towards the five.
    mask &= ~1u;
    // Fewer than five values leave no unpaired five-card low, so the full evaluation has to rank
    // the hand. Its settings ask for a low with the ace low and without straights or flushes.
    if (std::popcount(mask) < 5) return GetBestHandValue(false, false, true, false, false, false, false);
    return LowOfLowestFive(mask);
}

// Completes the hand to seven cards in every way pcbUnseen allows and counts the final lows by
// their highest card. The results are numbers of outcomes, not fractions: five cards held and 47
// unseen add up to 1081.
void PokerHand::Get7StudLowProbabilities(PokerCardBag pcbUnseen, short& shFiveHigh, short& shSixHigh,
                                         short& shSevenHigh, short& shEightHigh, short& shNineHigh, short& shTenHigh,
                                         short& shJackHigh, short& shQueenHigh, short& shKingHigh,
                                         short& shWorse) const {
    // The order must match the numbers LowCounterOf returns, from five-high up to worse.
    short* counters[10] = {&shFiveHigh,  &shSixHigh,  &shSevenHigh,  &shEightHigh, &shNineHigh,
                           &shTenHigh,   &shJackHigh, &shQueenHigh,  &shKingHigh,  &shWorse};
    for (short* counter : counters) *counter = 0;
    PokerHand work(*this);
    // Captures by reference, so each call values work as it stands at that moment.
    auto count = [&] { ++*counters[LowCounterOf(work.CheckBestLowHand())]; };

    // With seven or more cards nothing is left to draw, and the single outcome goes to one
    // counter.
    if (shSize >= 7) {
        count();
        return;
    }
    const pokeranalysis::BagCards unseen(pcbUnseen);
    for (int i = 0; i < unseen.count; ++i) {
        work.PushCard(unseen.cards[i]);
        // shSize belongs to this hand and stays the same while work grows. Six cards need one
        // more, any smaller hand is given two.
        if (shSize == 6) {
            count();
        } else {
            for (int j = i + 1; j < unseen.count; ++j) {
                work.PushCard(unseen.cards[j]);
                count();
                work.PopCard();
            }
        }
        work.PopCard();
    }
}

void PokerHand::GetCrissCrossLowProbabilities(short& shFiveHigh, short& shSixHigh, short& shSevenHigh,
                                              short& shEightHigh, short& shNineHigh, short& shTenHigh,
                                              short& shJackHigh, short& shQueenHigh, short& shKingHigh,
                                              short& shWorse) const {
    // Only this hand's own cards are taken out, so board cards already known must be part of the
    // hand to be left out of the draws.
    PokerCardBag unseen;
    unseen.SetFull();
    unseen.RemoveCards(*this);
    Get7StudLowProbabilities(unseen, shFiveHigh, shSixHigh, shSevenHigh, shEightHigh, shNineHigh, shTenHigh,
                             shJackHigh, shQueenHigh, shKingHigh, shWorse);
}

// Goes through the opponent's four hole cards by value instead of by card, and weights each set of
// values by the number of ways its suits can be dealt. That takes 1820 value sets; with ten
// different known cards they stand for all 111930 holdings of the other 42. phWidow counts towards
// the opponent's low, while phOtherWidow only removes cards from play.
void PokerHand::GetCrissCrossLowOpponentProbabilities(PokerHandValue phvFirst, PokerHandValue phvSecond,
                                                      PokerHand phWidow, PokerHand phOtherWidow,
                                                      long& lBetterThanFirst, long& lEqualToFirst,
                                                      long& lWorseThanFirst, long& lBetterThanSecond,
                                                      long& lEqualToSecond, long& lWorseThanSecond) const {
    lBetterThanFirst = lEqualToFirst = lWorseThanFirst = 0;
    lBetterThanSecond = lEqualToSecond = lWorseThanSecond = 0;

    const PokerCard bug(PokerCard::BugRank, PokerCard::BugSuit);
    const PokerCard wild(PokerCard::WildRank, PokerCard::WildSuit);
    PokerCheck(shSize == 4, "shSize == 4");
    PokerCheck((phWidow.shSize >= 1) && (phWidow.shSize <= 3), "(phWidow.shSize >=1) && (phWidow.shSize <= 3)");
    PokerCheck((phOtherWidow.shSize >= 0) && (phOtherWidow.shSize <= 3),
               "(phOtherWidow.shSize >=0) && (phOtherWidow.shSize <= 3)");
    PokerCheck(!ContainsCard(bug), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!ContainsCard(wild), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    PokerCheck(!phWidow.ContainsCard(bug), "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!phWidow.ContainsCard(wild), "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))");
    PokerCheck(!phOtherWidow.ContainsCard(bug), "!phOtherWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!phOtherWidow.ContainsCard(wild), "!phOtherWidow.ContainsCard(PokerCard(WildRank,WildSuit))");

    // Index 0 takes cards without an ace-low value; the loops below start at 1 and never read it.
    short own[14] = {}, widow[14] = {}, other[14] = {};
    auto tally = [](const PokerHand& hand, short counts[14]) {
        for (short i = 0; i < hand.shSize; ++i) ++counts[AceLowValueOf(hand.ppcCardsInHand[i])];
    };
    tally(*this, own);
    tally(phWidow, widow);
    tally(phOtherWidow, other);
    uint32_t widowMask = 0;
    for (int v = 1; v <= kKing; ++v)
        if (widow[v]) widowMask |= 1u << v;

    // Stands for any holding that leaves fewer than five different values, so paired results are
    // not told apart.
    PokerHandValue noLow;
    noLow.SetTo(PokerHandValue::NoPair, PokerHandValue::AceHighValue);

    // Four ranks d0 <= d1 <= d2 <= d3, digit d standing for value d + 1.
    for (int d0 = 0; d0 < kKing; ++d0)
        for (int d1 = d0; d1 < kKing; ++d1)
            for (int d2 = d1; d2 < kKing; ++d2)
                for (int d3 = d2; d3 < kKing; ++d3) {
                    const int values[4] = {d0 + 1, d1 + 1, d2 + 1, d3 + 1};
                    long weight = 1;
                    for (int i = 0; i < 4 && weight; ++i) {
                        // A repeated value was already dealt with as part of the run that began at
                        // its first card.
                        if (i > 0 && values[i] == values[i - 1]) continue;
                        int m = 1;
                        while (i + m < 4 && values[i + m] == values[i]) ++m;
                        const int v = values[i];
                        // Known cards of the value are taken off its four suits. With one 3 in the
                        // hand and one in the widow, a pair of 3s has Choose(2, 2) = 1 way. A card
                        // present in two of the three hands would be subtracted twice.
                        weight *= Choose(4 - own[v] - widow[v] - other[v], m);
                    }
                    // Zero means that some value has too few cards left for this set.
                    if (!weight) continue;

                    // Suits play no part in these lows, so a bit mask of values is enough to find
                    // the low.
                    uint32_t mask = widowMask;
                    for (int v : values) mask |= 1u << v;
                    const PokerHandValue low = std::popcount(mask) >= 5 ? LowOfLowestFive(mask) : noLow;

                    // A smaller value is the better low, the reverse of the comparisons for high
                    // hands.
                    if (low < phvFirst) lBetterThanFirst += weight;
                    else if (low == phvFirst) lEqualToFirst += weight;
                    else lWorseThanFirst += weight;
                    if (low < phvSecond) lBetterThanSecond += weight;
                    else if (low == phvSecond) lEqualToSecond += weight;
                    else lWorseThanSecond += weight;
                }
}
