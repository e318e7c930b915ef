/*
 * Builds, changes and reads the one-byte card, and turns a hand value back into a rank. The checks
 * here log and carry on, so a bad argument is still stored and a damaged card still returns its
 * nibbles. A card may be filled one nibble at a time; reading or comparing it expects both halves
 * to be set.
 */
#include "poker/PokerCard.h"

#include "poker/PokerAssert.h"

PokerCardRank PokerCardValue::GetRank() const {
    // Zero is reported and then falls through to the two rank.
    PokerCheck(ucValue != 0, "*this != EmptyValue");
    if (ucValue == 1) return PokerCard::AceRank;
    // No value gives a rank outside two..ace: callers index by rank.
    if (ucValue < 2) return PokerCard::TwoRank;
    if (ucValue > 14) return PokerCard::AceRank;
    // Values 2 to 14 map to ranks 0 to 12, so a king, 13, gives 11.
    return PokerCardRank{static_cast<uint8_t>(ucValue - 2)};
}

// The bug and wild ranks each go with their own suit and no other: an ace rank with the bug suit
// is reported by the second check.
void PokerCard::CheckRankGoesWithSuit(PokerCardRank pcr, PokerCardSuit pcs) {
    PokerCheck(((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) ||
                   ((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit)),
               "((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) || "
               "((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit))");
    PokerCheck(((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) ||
                   ((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit)),
               "((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) || "
               "((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit))");
}

PokerCard::PokerCard(PokerCardRank pcr, PokerCardSuit pcs) { SetRankAndSuit(pcr, pcs); }

void PokerCard::SetRankAndSuit(PokerCardRank pcr, PokerCardSuit pcs) {
    CheckRankGoesWithSuit(pcr, pcs);
    // Suits have an empty low nibble, so adding cannot carry: 0x40 + 12 gives 0x4C, the ace of
    // spades.
    ucSuitAndRank = static_cast<uint8_t>(pcs.ucSuit + pcr.ucRank);
}

void PokerCard::SetSuit(PokerCardSuit pcs) {
    PokerCheck(pcs.ucSuit != WildSuit.ucSuit, "pcs.ucSuit != WildSuit.ucSuit");
    PokerCheck(pcs.ucSuit != BugSuit.ucSuit, "pcs.ucSuit != BugSuit.ucSuit");
    // There is no CheckSet() here because the card may be half filled: 0xFF given spades becomes
    // 0x4F until SetRank() follows.
    ucSuitAndRank = static_cast<uint8_t>((pcs.ucSuit & 0xF0u) | (ucSuitAndRank & 0x0Fu));
}

void PokerCard::SetRank(PokerCardRank pcr) {
    PokerCheck(pcr.ucRank != WildRank.ucRank, "pcr.ucRank != WildRank.ucRank");
    PokerCheck(pcr.ucRank != BugRank.ucRank, "pcr.ucRank != BugRank.ucRank");
    ucSuitAndRank = static_cast<uint8_t>((ucSuitAndRank & 0xF0u) | (pcr.ucRank & 0x0Fu));
}

void PokerCard::CheckSet() const {
    // A nibble of 0xF means that half was never set; the bug, 0x5D, and the wild card, 0x6E, pass.
    PokerCheck((ucSuitAndRank & 0x0Fu) != 0x0Fu, "(ucSuitAndRank & 0x0Fu) != 0x0Fu");
    PokerCheck((ucSuitAndRank & 0xF0u) != 0xF0u, "(ucSuitAndRank & 0xF0u) != 0xF0u");
}

PokerCardRank PokerCard::GetRank() const {
    CheckSet();
    return PokerCardRank{static_cast<uint8_t>(ucSuitAndRank & 0x0Fu)};
}

PokerCardSuit PokerCard::GetSuit() const {
    CheckSet();
    return PokerCardSuit{static_cast<uint8_t>(ucSuitAndRank & 0xF0u)};
}

// Compares whole bytes, so two bugs are equal; two empty cards are also equal, after four reports.
bool PokerCard::operator==(const PokerCard& pcRHS) const {
    CheckSet();
    PokerCheck((pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu, "(pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu");
    PokerCheck((pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u, "(pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u");
    return ucSuitAndRank == pcRHS.ucSuitAndRank;
}
