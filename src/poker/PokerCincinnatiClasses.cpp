// Cincinnati and criss-cross: the class of the widow cards turned so far and
// how many ways further cards could complete a straight.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerCombinations.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

// Classes run upwards with the number of cards: 1 for none, 2 for one, 3-5 for two, 6-11 for three
// and 12-27 for four. Within a size the high-hand category decides first, then how the suits are
// spread.
short PokerHand::GetCincinnatiHandIndex() const {
    PokerCheck(shSize >= 0, "shSize>=0");
    if (!PokerCheck(shSize <= 4, "shSize<=4")) PokerCheck(shSize == 4, "shSize == 4");
    if (shSize <= 0) return 1;
    if (shSize == 1) return 2;

    const PokerHandValue h = HighValueOf(*this);
    const PokerHandValueCategory c = h.GetCategory();
    const short m = GetMostOfOneSuit();
    if (shSize == 2) {
        if (c == PokerHandValue::NoPair) return m == 2 ? 4 : 3;
        PokerCheck(c == PokerHandValue::OnePair, "phv.GetCategory() == OnePair");
        return 5;
    }
    if (shSize == 3) {
        if (c == PokerHandValue::NoPair) return m == 3 ? 8 : m == 2 ? 7 : 6;
        // The cards of a pair differ in suit, so two of one suit means that the odd card matches
        // one of them.
        if (c == PokerHandValue::OnePair) return m == 2 ? 10 : 9;
        PokerCheck(c == PokerHandValue::ThreeOfAKind, "phv.GetCategory() == ThreeOfAKind");
        return 11;
    }

    // Four cards (or more, read by the same rules).
    int perSuit[4] = {};
    for (short i = 0; i < shSize; ++i) {
        const int suit = SuitIndexOf(ppcCardsInHand[i]);
        if (suit >= 0) ++perSuit[suit];
    }
    // The largest suit count alone cannot tell 2-2 from 2-1-1, since both give m == 2; the number
    // of suits present can.
    int shDifferentSuits = 0;
    for (int count : perSuit) shDifferentSuits += count > 0 ? 1 : 0;
    // With two of one suit, two suits or else three.
    auto twoSuits = [&] {
        if (shDifferentSuits == 2) return true;
        PokerCheck(shDifferentSuits == 3, "shDifferentSuits == 3");
        return false;
    };

    if (c == PokerHandValue::NoPair) {
        if (m == 4) return 16;
        if (m == 3) return 15;
        if (m == 1) return 12;
        return twoSuits() ? 14 : 13;
    }
    if (c == PokerHandValue::OnePair) {
        if (m == 3) return 21;
        if (m == 1) return 17;
        if (twoSuits()) return 20;
        // With a 2-1-1 spread, class 19 or 18 depends on whether the two unpaired cards share a
        // suit, so the pair's positions are searched first. 8S 8H KD 4D gives 19, 8S 8H KS 4D
        // gives 18.
        static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        int unpaired[2] = {1, 0};
        bool found = false;
        for (const auto& p : kPairs) {
            if ((ppcCardsInHand[p[0]].ucSuitAndRank & 0x0F) != (ppcCardsInHand[p[1]].ucSuitAndRank & 0x0F)) continue;
            int n = 0;
            for (int i = 0; i < 4; ++i)
                if (i != p[0] && i != p[1]) unpaired[n++] = i;
            found = true;
            break;
        }
        if (!found)
            PokerCheck(false, "ppcCardsInHand[2].GetRank() == ppcCardsInHand[3].GetRank()");
        const bool suited = (ppcCardsInHand[unpaired[0]].ucSuitAndRank & 0xF0) ==
                            (ppcCardsInHand[unpaired[1]].ucSuitAndRank & 0xF0);
        return suited ? 19 : 18;
    }
    if (c == PokerHandValue::TwoPair) {
        // Here m is 1 or 2, as two cards of one suit must come from different pairs. 8S 8H 4S 4H
        // is class 24, 8S 8H 4S 4D class 23.
        if (m != 2) return 22;
        return twoSuits() ? 24 : 23;
    }
    if (c == PokerHandValue::ThreeOfAKind) return m == 2 ? 26 : 25;
    PokerCheck(c == PokerHandValue::FourOfAKind, "phv.GetCategory() == FourOfAKind");
    return 27;
}

// Three cards at most keep the result within classes 1 to 11.
short PokerHand::GetCrissCrossHandIndex() const {
    PokerCheck(shSize >= 0, "shSize>=0");
    PokerCheck(shSize <= 3, "shSize<=3");
    return GetCincinnatiHandIndex();
}

void PokerHand::GetCincinnatiCharacteristics(int& straightWays, short& mostOfOneSuit) const {
    GetCharacteristics(straightWays, mostOfOneSuit, 7, "shSize <= 7");
}

void PokerHand::GetCrissCrossCharacteristics(int& straightWays, short& mostOfOneSuit) const {
    GetCharacteristics(straightWays, mostOfOneSuit, 6, "shSize <= 6");
}

// Cards still to come: up to eight cards in all for Cincinnati (five own and
// the widow's three used), seven for criss-cross; at most four at a time.
void PokerHand::GetCharacteristics(int& straightWays, short& mostOfOneSuit, short maxSize,
                                   const char* sizeText) const {
    PokerCheck(shSize >= 0, "shSize >= 0");
    PokerCheck(shSize <= maxSize, sizeText);
    PokerCheck(!ContainsCard(PokerCard(PokerCard::BugRank, PokerCard::BugSuit)),
               "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!ContainsCard(PokerCard(PokerCard::WildRank, PokerCard::WildSuit)),
               "!ContainsCard(PokerCard(WildRank,WildSuit))");
    mostOfOneSuit = GetMostOfOneSuit();
    straightWays = 0;

    // Indexed by card value 1 to 14; an ace counts at both ends so that the run test below needs
    // no special case for A-2-3-4-5.
    short tally[15] = {};
    for (short i = 0; i < shSize; ++i) {
        const int v = AceHighValueOf(ppcCardsInHand[i]);
        ++tally[v];
        if (v == 14) ++tally[1];
    }
    // For Cincinnati, five cards held leave 8 - 5 = 3 to come, while three held would leave 5 and
    // are cut to 4. A hand above maxSize leaves none and reports zero ways.
    int k = maxSize + 1 - shSize;
    if (k > 4) k = 4;
    if (k < 1) return;

    // The drawn ranks are all different, so draws that repeat a rank are not counted.
    Combinations ranks(13, k);
    while (ranks.GenerateNext()) {
        bool added[15] = {};
        int weight = 1;
        for (int i = 0; i < k; ++i) {
            // Rank index 0 is the ace, 1 .. 12 the two .. king.
            const int v = static_cast<int>(ranks.GetIndex(i)) + 1;
            // The weight is the number of ways to pick suits for these ranks: with two eights
            // held, an eight contributes a factor of 2, and a rank held four times makes the whole
            // choice worth 0.
            const int available = 4 - tally[v];
            weight *= available > 0 ? available : 0;
            added[v] = true;
            if (v == 1) added[14] = true;
        }
        if (!weight) continue;
        // The break counts a choice of ranks once, even if it completes several straights. Holding
        // 2 6 7 8 9 Q K with one card to come, a five or a ten completes a run, 4 ways each, so
        // the result is 8.
        for (int top = 14; top >= 5; --top) {
            bool run = true;
            for (int v = top - 4; v <= top && run; ++v) run = tally[v] > 0 || added[v];
            if (run) {
                straightWays += weight;
                break;
            }
        }
    }
}
