/*
 * Stores a hand's cards in an owned array that grows by sevens, and keeps a summary beside it: a
 * bit mask of standard cards, a count of cards with an unset half, and a repeat flag. Adding a
 * card updates the summary through Note and removing one through Forget, so membership of a
 * standard card can often be read from one bit. A count of -1 marks the summary as stale, and
 * Refresh must then recount it before it is read or adjusted.
 */
#include "poker/PokerHand.h"

#include <new>

#include "poker/PokerAssert.h"

namespace {

// Arrays grow in blocks of seven cards: a stud hand, or two hole cards and a
// board, fit without growing.
constexpr short kBlock = 7;

// Integer division drops the remainder: 7 gives 13 / 7 * 7 = 7, while 8 gives 14 / 7 * 7 = 14.
short RoundUpToBlock(short size) { return static_cast<short>((size + kBlock - 1) / kBlock * kBlock); }

}  // namespace

// The members' default initializers run first, so the Cleanup inside the assignment deletes a null
// pointer, which is harmless.
PokerHand::PokerHand(const PokerHand& other) { *this = other; }

PokerHand& PokerHand::operator=(const PokerHand& other) {
    if (this == &other) return *this;
    Cleanup();
    if (other.shSize > 0) {
        // Size is still 0 here, so Reserve copies nothing; if it fails, this hand stays empty.
        Reserve(RoundUpToBlock(other.shSize), "ppcCardsInHand");
        if (!ppcCardsInHand) return *this;
        for (short i = 0; i < other.shSize; ++i) ppcCardsInHand[i] = other.ppcCardsInHand[i];
        shSize = other.shSize;
        ullStandardCards = other.ullStandardCards;
        // A stale mark is copied too, and the copy then recounts for itself.
        shUnsetCards = other.shUnsetCards;
        bRepeatedCard = other.bRepeatedCard;
    }
    return *this;
}

void PokerHand::Cleanup() {
    delete[] ppcCardsInHand;
    ppcCardsInHand = nullptr;
    shSize = 0;
    shCapacity = 0;
    ullStandardCards = 0;
    shUnsetCards = 0;
    bRepeatedCard = false;
}

// The summary must be current and the card already out of the array, because Recount reads what is
// left there.
void PokerHand::Forget(PokerCard pc) {
    if (const uint64_t bit = StandardBit(pc.ucSuitAndRank)) {
        if (!bRepeatedCard) {
            ullStandardCards &= ~bit;
            return;
        }
        // Another copy may remain, so clearing the bit could lose a card that is still held.
        Recount();
        return;
    }
    shUnsetCards = static_cast<short>(shUnsetCards - IsUnset(pc.ucSuitAndRank));
}

void PokerHand::Recount() const {
    ullStandardCards = 0;
    // Note adds to this count, so starting from the stale -1 would leave it one short.
    shUnsetCards = 0;
    bRepeatedCard = false;
    for (short i = 0; i < shSize; ++i) Note(ppcCardsInHand[i]);
}

// Replaces the array by one of the given capacity, keeping the cards; on a
// failed allocation the old array stays and `failure` is reported.
void PokerHand::Reserve(short capacity, const char* failure) {
    PokerCard* ppcNew = new (std::nothrow) PokerCard[capacity];
    if (!PokerCheck(ppcNew, failure)) return;
    for (short i = 0; i < shSize; ++i) ppcNew[i] = ppcCardsInHand[i];
    delete[] ppcCardsInHand;
    ppcCardsInHand = ppcNew;
    shCapacity = capacity;
}

PokerCard PokerHand::GetCard(short index) const {
    if (!OSAssert(index >= 0 && index < shSize)) return PokerCard();
    return ppcCardsInHand[index];
}

bool PokerHand::ContainsCard(PokerCard pc) const {
    Refresh();
    // A standard card among cards with both halves set: its bit answers.
    if (const uint64_t bit = StandardBit(pc.ucSuitAndRank); bit && shUnsetCards == 0)
        return (ullStandardCards & bit) != 0;
    // Cards with both halves set compare by their bytes; otherwise the
    // checked comparison reports the unset ones as it always has.
    auto set = [](uint8_t b) { return (b & 0x0Fu) != 0x0Fu && (b & 0xF0u) != 0xF0u; };
    bool plain = set(pc.ucSuitAndRank);
    for (short i = 0; i < shSize && plain; ++i) plain = set(ppcCardsInHand[i].ucSuitAndRank);
    if (plain) {
        for (short i = 0; i < shSize; ++i)
            if (ppcCardsInHand[i].ucSuitAndRank == pc.ucSuitAndRank) return true;
        return false;
    }
    for (short i = 0; i < shSize; ++i)
        if (ppcCardsInHand[i] == pc) return true;
    return false;
}

void PokerHand::AddCardChecked(PokerCard pcAdd) {
    // ContainsCard also refreshes a stale summary, which the Note at the end relies on.
    PokerCheck(!ContainsCard(pcAdd) || (pcAdd == PokerCard(PokerCard::BugRank, PokerCard::BugSuit)) ||
                   (pcAdd == PokerCard(PokerCard::WildRank, PokerCard::WildSuit)),
               "!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank,BugSuit)) || "
               "(pcAdd == PokerCard(WildRank,WildSuit))");
    // The limit 32760 is 4680 blocks of seven, so the last growth, from 32753, still fits in a
    // short.
    if (!OSAssert(shSize < kMaxCards)) return;
    if (shSize == shCapacity) {
        Reserve(static_cast<short>(shSize + kBlock), "ppcNew");
        if (shSize == shCapacity) return;  // no room could be made
    }
    ppcCardsInHand[shSize++] = pcAdd;
    Note(pcAdd);
}

void PokerHand::RemoveCard(PokerCard pcRemove) {
    Refresh();
    short nIndex = 0;
    while (nIndex < shSize && ppcCardsInHand[nIndex] != pcRemove) ++nIndex;
    if (!PokerCheck(nIndex < shSize, "nIndex<shSize")) return;
    // Copied out before the last card overwrites its slot. Removing B from A B C D leaves A D C.
    const PokerCard removed = ppcCardsInHand[nIndex];
    --shSize;
    if (nIndex != shSize) ppcCardsInHand[nIndex] = ppcCardsInHand[shSize];
    Forget(removed);
}

PokerHand& PokerHand::operator+=(const PokerHand& other) {
    if (this == &other) {
        // Appending to itself would raise the loop's own bound with each card, so a copy fixes the
        // count.
        PokerHand copy(other);
        return *this += copy;
    }
    for (short i = 0; i < other.shSize; ++i) AddCard(other.ppcCardsInHand[i]);
    return *this;
}

PokerHand PokerHand::operator+(const PokerHand& other) const {
    PokerHand sum(other);
    for (short i = 0; i < shSize; ++i) sum.AddCard(ppcCardsInHand[i]);
    return sum;
}

PokerHand& PokerHand::operator-=(const PokerHand& other) {
    if (this == &other) {
        // The loop below would read an array that RemoveCard is reordering and shrinking.
        RemoveAllCards();
        return *this;
    }
    // Two equal cards in other take away up to two here, as membership is asked again for each.
    for (short i = 0; i < other.shSize; ++i)
        if (ContainsCard(other.ppcCardsInHand[i])) RemoveCard(other.ppcCardsInHand[i]);
    return *this;
}

PokerHand PokerHand::operator-(const PokerHand& other) const {
    PokerHand difference(*this);
    difference -= other;
    return difference;
}
