// Stud outcome counts: how an opponent's possible hole cards compare with
// our hand, high and by the split value of the high-low and split-card
// games, and by what category our own hand may finish.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// 0 greater, 1 equal, 2 less.
int HighCell(const PokerHandValue& opponent, const PokerHandValue& ours) {
    // The result indexes the callers' output arrays, so its order has to match their better,
    // equal, worse order.
    return opponent > ours ? 0 : opponent == ours ? 1 : 2;
}
// 0 the opponent's split value smaller (better), 1 equal, 2 greater.
int SplitCell(const PokerHandValue& opponent, const PokerHandValue& ours) {
    // The comparison is turned round from HighCell because a smaller split value wins; cell 0
    // still means the opponent is ahead.
    return opponent < ours ? 0 : opponent == ours ? 1 : 2;
}

// The murder split value: the high-spade value with one wild card read as
// the queen of spades. `scratch` is refilled, never reallocated once grown.
PokerHandValue BitchWildSplitValue(const PokerCard* cards, short n, PokerHand& scratch) {
    scratch.RemoveAllCards();
    bool replaced = false;
    for (short i = 0; i < n; ++i) {
        // Only the first wild card is dropped for the queen. A second one is added as it is, and a
        // hand without a wild card is valued unchanged.
        if (!replaced && cards[i].IsWild()) {
            replaced = true;
            continue;
        }
        scratch.AddCard(cards[i]);
    }
    if (replaced) scratch.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit));
    return scratch.GetBestHighSpadeFakeLowHandValue();
}

// The visits only increment, so the nine counters must be cleared before counting starts.
void ZeroNine(long* out[9]) {
    for (int i = 0; i < 9; ++i) *out[i] = 0;
}

}  // namespace

// Visits every set of shHoleCards cards of the bag once, with the set added
// to `opponent` (and to `holes`, when given) and taken off again after.
template <class Visit>
void PokerHand::ForEachHoleSet(PokerCardBag bag, short shHoleCards, PokerHand& opponent, PokerHand* holes,
                               Visit visit) const {
    // A count below 1 is reported and then treated as no hidden cards: one visit with the hand as
    // shown.
    const bool atLeastOne = PokerCheck(shHoleCards >= 1, "shHoleCards >= 1");
    PokerCheck(shHoleCards <= 3, "shHoleCards <= 3");
    if (!atLeastOne) {
        visit();
        return;
    }
    // Cards already shown cannot be in the bag; the caller is told once per
    // card, as adding it would, and the card is still evaluated.
    for (short i = 0; i < opponent.shSize; ++i) {
        // Bug and wild cards are passed over, since the check's own text exempts them from the
        // duplicate rule.
        const PokerCard pc = opponent.ppcCardsInHand[i];
        if (pc.IsStandard() && bag.ContainsCard(pc))
            PokerCheck(false, "!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank,BugSuit)) || "
                              "(pcAdd == PokerCard(WildRank,WildSuit))");
    }
    // A count above 3 has failed the check above but still runs, with sets of two cards.
    const int depth = shHoleCards == 1 ? 1 : shHoleCards == 3 ? 3 : 2;
    // The visitor captures the same hand objects, so it sees the pushed cards without being passed
    // them. Both hands must grow and shrink together, or `holes` would no longer match the hidden
    // part of `opponent`.
    auto push = [&](PokerCard pc) {
        opponent.PushCard(pc);
        if (holes) holes->PushCard(pc);
    };
    auto pop = [&] {
        opponent.PopCard();
        if (holes) holes->PopCard();
    };
    // The indexed copy lets each inner loop start after the outer loop's card, so a set is met in
    // one order only. Four unseen cards taken two at a time give 3 + 2 + 1 = 6 visits, not 12.
    // With fewer cards than the depth there are no visits and the counts stay zero.
    const BagCards unseen(bag);
    const int n = unseen.count;
    for (int i = 0; i < n; ++i) {
        push(unseen.cards[i]);
        if (depth == 1) {
            visit();
        } else {
            for (int j = i + 1; j < n; ++j) {
                push(unseen.cards[j]);
                if (depth == 2) {
                    visit();
                } else {
                    for (int k = j + 1; k < n; ++k) {
                        push(unseen.cards[k]);
                        visit();
                        pop();
                    }
                }
                // Pops run in reverse order of the pushes, which leaves the hand as it was before
                // the next card is tried.
                pop();
            }
        }
        pop();
    }
}

void PokerHand::GetStudOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing, short shHoleCards,
                                             long& lOpponentBetterHands, long& lOpponentEqualHands,
                                             long& lOpponentWorseHands) const {
    lOpponentBetterHands = lOpponentEqualHands = lOpponentWorseHands = 0;
    long* out[3] = {&lOpponentBetterHands, &lOpponentEqualHands, &lOpponentWorseHands};
    // Our value is worked out once, as only the opponent's hand changes between visits.
    const PokerHandValue ours = HighValueOf(*this);
    ForEachHoleSet(pcbUnseen, shHoleCards, phOpponentShowing, nullptr,
                   [&] { ++*out[HighCell(HighValueOf(phOpponentShowing), ours)]; });
}

void PokerHand::GetStudHiLoOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing,
                                                 short shHoleCards, long& l1, long& l2, long& l3, long& l4, long& l5,
                                                 long& l6, long& l7, long& l8, long& l9) const {
    long* out[9] = {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9};
    ZeroNine(out);
    const PokerHandValue ours = HighValueOf(*this), ourLow = CheckBestLowHand();
    // The split result picks the row of three and the high result the place in it. An opponent
    // with the better low but the worse high gives 0 * 3 + 2 = 2, which is l3; a tie both ways
    // gives 1 * 3 + 1 = 4, which is l5.
    ForEachHoleSet(pcbUnseen, shHoleCards, phOpponentShowing, nullptr, [&] {
        ++*out[SplitCell(phOpponentShowing.CheckBestLowHand(), ourLow) * 3 +
               HighCell(HighValueOf(phOpponentShowing), ours)];
    });
}

void PokerHand::GetStudHiHighSpadeHoleOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOwnHoleCards,
                                                            PokerHand phOpponentShowing, short shHoleCards,
                                                            long& l1, long& l2, long& l3, long& l4, long& l5,
                                                            long& l6, long& l7, long& l8, long& l9) const {
    long* out[9] = {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9};
    ZeroNine(out);
    const PokerHandValue ours = HighValueOf(*this), ourSplit = phOwnHoleCards.GetBestHighSpadeFakeLowHandValue();
    // Collects the hidden cards alone, because the split here compares hole cards with hole cards
    // while the high side uses the opponent's whole hand.
    PokerHand holes;
    ForEachHoleSet(pcbUnseen, shHoleCards, phOpponentShowing, &holes, [&] {
        ++*out[SplitCell(holes.GetBestHighSpadeFakeLowHandValue(), ourSplit) * 3 +
               HighCell(HighValueOf(phOpponentShowing), ours)];
    });
}

void PokerHand::GetStudHiHighSpadeBitchWildOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing,
                                                                 short shHoleCards, long& l1, long& l2, long& l3,
                                                                 long& l4, long& l5, long& l6, long& l7, long& l8,
                                                                 long& l9) const {
    long* out[9] = {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9};
    ZeroNine(out);
    PokerHand scratch;
    const PokerHandValue ours = HighValueOf(*this);
    // Our split value is kept as a result of its own before the visits start, because each visit
    // refills the same scratch hand.
    const PokerHandValue ourSplit = BitchWildSplitValue(ppcCardsInHand, shSize, scratch);
    ForEachHoleSet(pcbUnseen, shHoleCards, phOpponentShowing, nullptr, [&] {
        const PokerHandValue split =
            BitchWildSplitValue(phOpponentShowing.ppcCardsInHand, phOpponentShowing.shSize, scratch);
        ++*out[SplitCell(split, ourSplit) * 3 + HighCell(HighValueOf(phOpponentShowing), ours)];
    });
}

void PokerHand::GetStudHiBitchHoleOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing,
                                                        short shHoleCards, long& l1, long& l2, long& l3, long& l4,
                                                        long& l5, long& l6, long& l7, long& l8, long& l9) const {
    long* out[9] = {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9};
    ZeroNine(out);
    // The queen of spades has to be a hidden card in this game. The check reports one that is
    // showing, but the counting goes on.
    PokerCheck(!phOpponentShowing.ContainsCard(PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit)),
               "!phOpponentShowing.ContainsCard(PokerCard(QueenRank,SpadesSuit))");
    const PokerHandValue ours = HighValueOf(*this), ourSplit = GetBestBitchSplitFakeLowHandValue();
    ForEachHoleSet(pcbUnseen, shHoleCards, phOpponentShowing, nullptr, [&] {
        ++*out[SplitCell(phOpponentShowing.GetBestBitchSplitFakeLowHandValue(), ourSplit) * 3 +
               HighCell(HighValueOf(phOpponentShowing), ours)];
    });
}

PokerHandValue PokerHand::Get5StudBestPossible(PokerCardBag pcbUnseen) const {
    PokerHandValue best;
    // The starting value is what comes back when the bag is empty; this hand's own value is not
    // considered without an added card.
    best.SetTo(PokerHandValue::NoPair, PokerHandValue::EmptyValue);
    PokerHand work(*this);
    PokerCard pc;
    // Looks one card ahead: each unseen card is tried alone on top of the hand. The bag is a
    // by-value copy, so draining it leaves the caller's bag untouched, and the order of removal
    // does not matter to a maximum.
    while (pcbUnseen.RemoveAnyCard(pc)) {
        work.PushCard(pc);
        const PokerHandValue v = HighValueOf(work);
        if (v > best) best = v;
        work.PopCard();
    }
    return best;
}

void PokerHand::CountStudCategories(PokerCardBag pcbUnseen, short cardsToAdd, short* counters[10]) const {
    for (int i = 0; i < 10; ++i) *counters[i] = 0;
    PokerHand work(*this);
    auto count = [&] {
        const PokerHandValueCategory c = HighValueOf(work).GetCategory();
        // The index follows the order of the callers' counter arrays, from five of a kind at 0
        // down. Any category not named below lands in 9, the bust counter.
        int i = 9;
        if (c == PokerHandValue::FiveOfAKind) i = 0;
        else if (c == PokerHandValue::StraightFlush) i = 1;
        else if (c == PokerHandValue::FourOfAKind) i = 2;
        else if (c == PokerHandValue::FullHouse) i = 3;
        else if (c == PokerHandValue::Flush) i = 4;
        else if (c == PokerHandValue::Straight) i = 5;
        else if (c == PokerHandValue::ThreeOfAKind) i = 6;
        else if (c == PokerHandValue::TwoPair) i = 7;
        else if (c == PokerHandValue::OnePair) i = 8;
        ++*counters[i];
    };
    // A complete hand is counted once as it stands. Handling it here avoids the failed check that
    // ForEachHoleSet reports for a count below 1.
    if (cardsToAdd <= 0) {
        count();
        return;
    }
    // The same nesting as the hole cards: each set of cards once.
    ForEachHoleSet(pcbUnseen, cardsToAdd, work, nullptr, count);
}

void PokerHand::Get5StudProbabilities(PokerCardBag pcbUnseen, short& shQuint, short& shStraightFlush, short& shQuad,
                                      short& shFullHouse, short& shFlush, short& shStraight, short& shTrips,
                                      short& shTwoPair, short& shPair, short& shBust) const {
    short* counters[10] = {&shQuint, &shStraightFlush, &shQuad,   &shFullHouse, &shFlush,
                           &shStraight, &shTrips,      &shTwoPair, &shPair,      &shBust};
    // Fills the hand up to five cards, but adds at most three, the deepest nesting available, so a
    // hand of one card is valued at four. Two cards with 50 unseen give 50 * 49 * 48 / 6 = 19600
    // sets, which fits the short counters.
    const short cardsToAdd = shSize <= 2 ? 3 : shSize == 3 ? 2 : shSize == 4 ? 1 : 0;
    CountStudCategories(pcbUnseen, cardsToAdd, counters);
}

void PokerHand::Get7StudProbabilities(PokerCardBag pcbUnseen, short& shQuint, short& shStraightFlush, short& shQuad,
                                      short& shFullHouse, short& shFlush, short& shStraight, short& shTrips,
                                      short& shTwoPair, short& shPair, short& shBust) const {
    short* counters[10] = {&shQuint, &shStraightFlush, &shQuad,   &shFullHouse, &shFlush,
                           &shStraight, &shTrips,      &shTwoPair, &shPair,      &shBust};
    // Fills the hand up to seven cards, adding at most two, so fewer than five cards end short of
    // seven. Five cards with 47 unseen give 47 * 46 / 2 = 1081 sets, and the ten counters add up
    // to that total.
    const short cardsToAdd = shSize <= 5 ? 2 : shSize == 6 ? 1 : 0;
    CountStudCategories(pcbUnseen, cardsToAdd, counters);
}
