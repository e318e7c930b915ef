/*
 * Builds the card list, gives each card its values by position, and reorders the list at random or
 * to a given order. Both reorderings copy the pointers out before writing any back, since writing
 * in place would overwrite cards not yet moved.
 */
#include "poker/table/core/PokerDeck.h"

#include <array>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"

// Named, not anonymous: the library is compiled several files to a unit.
namespace deckrules {

constexpr int kRanksPerSuit = 13;
constexpr int kTenIndex = 9;
constexpr int kCourtCount = 10;
constexpr int kAceCount = 11;
constexpr int kAceHighSortRank = 13;
constexpr int kLowballRules = 6;
constexpr int kHomeLowballRules = 13;

}  // namespace deckrules

bool Deck::AcesSortLow(int gameRules) {
    return gameRules == deckrules::kLowballRules || gameRules == deckrules::kHomeLowballRules;
}

Deck::Deck(int gameRules) {
    // The order of insertion does not matter, because Reset assigns faces by final position.
    for (int i = 0; i < kPokerCardFaces; ++i) AddToFront(new Card);
    Reset(gameRules);
}

Deck::~Deck() { ClearList(); }

void Deck::Reset(int gameRules) {
    const bool acesLow = AcesSortLow(gameRules);
    for (int position = 0; position < Size(); ++position) {
        Card* card = GetCardAt(position);
        // Position 22 gives rank index 9, a ten: count value 10 and sort rank 9. The jack at 23
        // also counts 10 but sorts at 10.
        const int rank = position % deckrules::kRanksPerSuit;
        card->SetValue(position);
        if (rank == 0) {
            card->SetCountValue(deckrules::kAceCount);
            // Twos sort at 1 and kings at 12, so 0 and 13 put the ace just outside either end.
            card->SetSortRank(acesLow ? 0 : deckrules::kAceHighSortRank);
        } else {
            card->SetCountValue(rank <= deckrules::kTenIndex ? rank + 1 : deckrules::kCourtCount);
            card->SetSortRank(rank);
        }
    }
}

Card* Deck::GetCardAt(int position) const { return static_cast<Card*>(At(position)); }

void Deck::Shuffle() {
    std::array<zebObject*, kPokerCardFaces> order{};
    const int size = Size();
    if (!PokerCheck(size == kPokerCardFaces, "Size() == 52")) return;
    for (int i = 0; i < size; ++i) order[static_cast<size_t>(i)] = At(i);
    ::Shuffle(order.data(), size, sizeof(order[0]));
    for (int i = 0; i < size; ++i) Set(i, order[static_cast<size_t>(i)]);
}

bool Deck::Arrange(const std::vector<int>& faces) {
    std::array<zebObject*, kPokerCardFaces> byFace{};
    for (int i = 0; i < Size(); ++i) {
        const int face = GetCardAt(i)->GetValue();
        if (face >= 0 && face < kPokerCardFaces) byFace[static_cast<size_t>(face)] = At(i);
    }
    std::array<bool, kPokerCardFaces> used{};
    // Equal length and no repeats together mean that every card is placed exactly once. Nothing is
    // written until the whole list has passed, which is how a refused order leaves the deck
    // unchanged.
    bool valid = static_cast<int>(faces.size()) == Size();
    for (size_t i = 0; valid && i < faces.size(); ++i) {
        const int face = faces[i];
        valid = face >= 0 && face < kPokerCardFaces && !used[static_cast<size_t>(face)] &&
                byFace[static_cast<size_t>(face)] != nullptr;
        if (valid) used[static_cast<size_t>(face)] = true;
    }
    if (!PokerCheck(valid, "stacked deck: 52 distinct faces")) return false;
    for (size_t i = 0; i < faces.size(); ++i) Set(static_cast<int>(i), byFace[static_cast<size_t>(faces[i])]);
    return true;
}
