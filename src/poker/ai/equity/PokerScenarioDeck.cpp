/*
 * Keeps the deck as one list split at top_: cards before it are dealt, cards from it on are still
 * to come, and shuffling, stacking and removing touch just that second part.
 */
#include "poker/ai/equity/PokerScenarioDeck.h"

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"

namespace {

constexpr PokerCardSuit kSuits[] = {PokerCard::ClubsSuit, PokerCard::DiamondsSuit, PokerCard::HeartsSuit,
                                    PokerCard::SpadesSuit};

}  // namespace

void PokerScenarioDeck::Reset() {
    cards_.clear();
    top_ = 0;
    for (PokerCardSuit suit : kSuits)
        for (uint8_t rank = PokerCard::TwoRank.ucRank; rank <= PokerCard::AceRank.ucRank; ++rank)
            cards_.push_back(PokerCard(PokerCardRank{rank}, suit));
}

void PokerScenarioDeck::Shuffle() {
    // Dealt cards stay dealt: only what is left is mixed.
    for (int i = static_cast<int>(cards_.size()) - 1; i > top_; --i) {
        const int j = top_ + random(i - top_ + 1);
        std::swap(cards_[static_cast<size_t>(i)], cards_[static_cast<size_t>(j)]);
    }
}

void PokerScenarioDeck::Stack(const PokerHand& cards) {
    std::vector<PokerCard> stacked;
    for (short i = 0; i < cards.GetSize(); ++i) {
        const PokerCard card = cards.GetCard(i);
        if (PokerCheck(Remove(card), "card in the deck")) stacked.push_back(card);
    }
    // Taking the cards out first and putting them back at top_ makes the first card of the hand
    // the next one dealt. A card already dealt, or the second copy of a listed one, is reported
    // and left out.
    cards_.insert(cards_.begin() + top_, stacked.begin(), stacked.end());
}

bool PokerScenarioDeck::Remove(PokerCard card) {
    const auto it = std::find(cards_.begin() + top_, cards_.end(), card);
    if (it == cards_.end()) return false;
    // The erased card lies at or after top_, so top_ needs no change.
    cards_.erase(it);
    return true;
}

PokerCard PokerScenarioDeck::Deal() {
    // An empty deck yields a default card and leaves top_ alone.
    if (!PokerCheck(CardsLeft() > 0, "CardsLeft() > 0")) return PokerCard();
    return cards_[static_cast<size_t>(top_++)];
}

PokerHand PokerScenarioDeck::Remaining() const {
    PokerHand out;
    for (size_t i = static_cast<size_t>(top_); i < cards_.size(); ++i) out.AddCard(cards_[i]);
    return out;
}
