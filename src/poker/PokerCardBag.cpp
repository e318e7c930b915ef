/*
 * Keeps a set of cards as one 16-bit mask per suit, with the rank as bit number, plus counters for
 * bugs and wild cards. Adding, removing and testing handle the two jokers first, then reach the
 * suit's mask through GetSuitBag(). RemoveAnyCard() draws in a fixed order, not at random, and the
 * card lists built from it depend on that order. A bag must be set full or empty before use.
 */
#include "poker/PokerCardBag.h"

#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

// Thirteen ranks fill at most 0x1FFF, so 0xFFFF can mark a bag not yet filled; the spades stand
// for the whole bag.
bool PokerCardBag::CheckFilled() const { return PokerCheck(usSpades != 0xFFFFu, "usSpades != 0xFFFFu"); }

void PokerCardBag::SetFull() {
    usSpades = usHearts = usDiamonds = usClubs = FullSuit;
    // A full bag has no jokers; they are added with AddCard().
    ucBugs = ucWilds = 0;
}

void PokerCardBag::SetEmpty() {
    usSpades = usHearts = usDiamonds = usClubs = 0;
    ucBugs = ucWilds = 0;
}

uint16_t& PokerCardBag::GetSuitBag(PokerCard pc) {
    CheckFilled();
    switch (pc.ucSuitAndRank & 0xF0u) {
        case 0x40: return usSpades;
        case 0x30: return usHearts;
        case 0x20: return usDiamonds;
        case 0x10: return usClubs;
        // A reference must be returned even for a bad suit, so after the report the clubs are
        // used.
        default: PokerCheck(false, "0"); return usClubs;
    }
}

// The cast is harmless: the other overload changes nothing and the mask is returned by value.
uint16_t PokerCardBag::GetSuitBag(PokerCard pc) const { return const_cast<PokerCardBag*>(this)->GetSuitBag(pc); }

bool PokerCardBag::ContainsCard(PokerCard pc) const {
    if (pc.IsWild()) return CheckFilled(), ucWilds != 0;
    if (pc.IsBug()) return CheckFilled(), ucBugs != 0;
    unsigned rank = pc.ucSuitAndRank & 0x0Fu;
    // An empty card has rank nibble 15 and stops here, before any suit is looked up.
    if (!OSAssert(rank <= PokerCard::AceRank.ucRank)) return false;
    return (GetSuitBag(pc) >> rank) & 1u;
}

void PokerCardBag::RemoveCard(PokerCard pc) {
    if (pc.IsWild()) {
        CheckFilled();
        // At zero the counter is left alone, since decrementing would wrap it to 255.
        if (PokerCheck(ucWilds, "ucWilds")) --ucWilds;
        return;
    }
    if (pc.IsBug()) {
        CheckFilled();
        if (PokerCheck(ucBugs, "ucBugs")) --ucBugs;
        return;
    }
    unsigned rank = pc.ucSuitAndRank & 0x0Fu;
    if (!OSAssert(rank <= PokerCard::AceRank.ucRank)) return;
    // Removing a standard card that is not in the bag changes nothing and is not reported.
    GetSuitBag(pc) &= static_cast<uint16_t>(~(1u << rank));
}

void PokerCardBag::AddCard(PokerCard pc) {
    if (pc.IsWild()) {
        CheckFilled();
        if (OSAssert(ucWilds < 0xFFu)) ++ucWilds;
        return;
    }
    if (pc.IsBug()) {
        CheckFilled();
        // Reports from the third bug on, but the bug is still counted.
        PokerCheck(ucBugs <= 0x1u, "ucBugs <= 0x1u");
        if (OSAssert(ucBugs < 0xFFu)) ++ucBugs;
        return;
    }
    unsigned rank = pc.ucSuitAndRank & 0x0Fu;
    if (!OSAssert(rank <= PokerCard::AceRank.ucRank)) return;
    // Adding the same standard card twice leaves one, unlike jokers, which are counted.
    GetSuitBag(pc) |= static_cast<uint16_t>(1u << rank);
}

void PokerCardBag::RemoveCards(const PokerHand& hand) {
    for (short i = 0; i < hand.GetSize(); ++i) RemoveCard(hand.Cards()[i]);
}

void PokerCardBag::AddCards(const PokerHand& hand) {
    for (short i = 0; i < hand.GetSize(); ++i) AddCard(hand.Cards()[i]);
}

bool PokerCardBag::RemoveAnyCard(PokerCard& out) {
    CheckFilled();
    struct Suit {
        uint16_t* mask;
        PokerCardSuit suit;
    };
    // Spades come first and clubs last, then bugs, then wild cards.
    const Suit suits[4] = {{&usSpades, PokerCard::SpadesSuit},
                           {&usHearts, PokerCard::HeartsSuit},
                           {&usDiamonds, PokerCard::DiamondsSuit},
                           {&usClubs, PokerCard::ClubsSuit}};
    for (const Suit& s : suits) {
        if (*s.mask & FullSuit) {
            // Sets the high nibble; the call below fills in the rank, so the card's old content
            // does not matter.
            out.SetSuit(s.suit);
            RemoveAnyCardFromSuitBag(*s.mask, out);
            return true;
        }
    }
    if (ucBugs) {
        --ucBugs;
        out = PokerCard::FromByte(PokerCard::BugByte);
        return true;
    }
    if (ucWilds) {
        --ucWilds;
        out = PokerCard::FromByte(PokerCard::WildByte);
        return true;
    }
    // An empty bag leaves the caller's card untouched.
    return false;
}

void PokerCardBag::RemoveAnyCardFromSuitBag(uint16_t& usSuitBag, PokerCard& out) {
    PokerCheck(usSuitBag != 0x0000u, "usSuitBag != 0x0000u");
    // Takes the lowest rank first: a mask of 0x1008 gives the five, bit 3, and leaves 0x1000, the
    // ace.
    for (uint8_t rank = PokerCard::TwoRank.ucRank; rank <= PokerCard::AceRank.ucRank; ++rank) {
        if (usSuitBag & (1u << rank)) {
            out.SetRank(PokerCardRank{rank});
            usSuitBag = static_cast<uint16_t>(usSuitBag & ~(1u << rank));
            return;
        }
    }
    PokerCheck(false, "0");
}
