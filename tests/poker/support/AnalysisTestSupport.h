#pragma once
// Helpers for the hand-analysis tests: every k-card hand of the deck built
// in place, a bag of every card but some, and counts of thrown cards.

#include <functional>

#include "PokerTestSupport.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHand.h"

namespace pokertest {

// Calls fn(hand) for every k-card hand of the 52 cards, the hand extended
// and shrunk in place (cards in deck order).
template <class Fn>
void ForEachHand(int k, Fn fn) {
    PokerHand h;
    auto recurse = [&](auto& self, int depth, int from) -> void {
        if (depth == k) {
            fn(static_cast<const PokerHand&>(h));
            return;
        }
        for (int c = from; c <= 52 - (k - depth); ++c) {
            h.AddCard(DeckCard(c));
            self(self, depth + 1, c + 1);
            h.RemoveCard(DeckCard(c));
        }
    };
    recurse(recurse, 0, 0);
}

// The full deck less the given hands' cards.
inline PokerCardBag BagWithout(std::initializer_list<const PokerHand*> hands) {
    PokerCardBag bag;
    bag.SetFull();
    for (const PokerHand* h : hands) bag.RemoveCards(*h);
    return bag;
}

// The standard cards of a bag, in deck order.
inline std::vector<PokerCard> CardsOf(const PokerCardBag& bag) {
    std::vector<PokerCard> out;
    for (int i = 0; i < 52; ++i)
        if (bag.ContainsCard(DeckCard(i))) out.push_back(DeckCard(i));
    return out;
}

inline int Thrown(const bool flags[5]) {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += flags[i] ? 1 : 0;
    return n;
}

// Flags as a string of five characters, 'x' thrown and '.' kept.
inline std::string DiscardFlags(const bool flags[5]) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += flags[i] ? 'x' : '.';
    return s;
}

}  // namespace pokertest
