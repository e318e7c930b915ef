#include "poker/PokerCardText.h"

#include <cctype>
#include <sstream>

namespace {

constexpr char kRankLetters[] = "23456789TJQKA";
constexpr char kSuitLetters[] = "CDHS";

int RankOf(const std::string& word) {
    const std::string rank = word.substr(0, word.size() - 1);
    if (rank == "10") return 8;
    if (rank.size() != 1) return -1;
    // The cast is needed because toupper is undefined for negative char values.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rank[0])));
    for (int r = 0; kRankLetters[r]; ++r)
        if (kRankLetters[r] == c) return r;
    return -1;
}

int SuitOf(const std::string& word) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word.back())));
    for (int s = 0; kSuitLetters[s]; ++s)
        if (kSuitLetters[s] == c) return s;
    return -1;
}

}  // namespace

int PokerCardIndex(PokerCard card) {
    if (!card.IsStandard()) return -1;
    const uint8_t b = card.GetByte();
    // The ace of spades, 0x4C, gives (4 - 1) * 13 + 12 = 51.
    return ((b >> 4) - 1) * 13 + (b & 0x0F);
}

PokerCard PokerCardFromIndex(int index) {
    if (index < 0 || index >= kPokerStandardCards) return PokerCard();
    return PokerCard::FromByte(static_cast<uint8_t>(((index / 13 + 1) << 4) | (index % 13)));
}

namespace {
// The two tables must stay inverses of each other, or a face would not convert back to its card.
constexpr int kBlockOfSuit[4] = {1, 2, 3, 0};  // clubs, diamonds, hearts, spades
constexpr int kSuitOfBlock[4] = {3, 0, 1, 2};
}  // namespace

int PokerTableFaceOf(PokerCard card) {
    const int index = PokerCardIndex(card);
    if (index < 0) return -1;
    const int rank = index % 13;
    // The ace moves from rank 12 to position 0: the king of hearts, index 37, becomes face 3 * 13
    // + 12 = 51.
    return kBlockOfSuit[index / 13] * 13 + (rank == 12 ? 0 : rank + 1);
}

PokerCard PokerCardOfTableFace(int face) {
    if (face < 0 || face >= kPokerStandardCards) return PokerCard();
    const int position = face % 13;
    return PokerCardFromIndex(kSuitOfBlock[face / 13] * 13 + (position == 0 ? 12 : position - 1));
}

std::string PokerCardCode(PokerCard card) {
    const int index = PokerCardIndex(card);
    if (index < 0) return "??";
    return std::string{kRankLetters[index % 13], kSuitLetters[index / 13]};
}

bool ParsePokerCards(const std::string& text, std::vector<PokerCard>& cards, std::string& error) {
    cards.clear();
    bool seen[kPokerStandardCards] = {};
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const int rank = word.size() >= 2 && word.size() <= 3 ? RankOf(word) : -1;
        const int suit = rank >= 0 ? SuitOf(word) : -1;
        if (suit < 0) {
            error = "not a card: \"" + word + "\"";
            return false;
        }
        const int index = suit * 13 + rank;
        // Comparing indexes also catches two spellings of one card: TH and 10H are both 34.
        if (seen[index]) {
            error = "card given twice: \"" + word + "\"";
            return false;
        }
        seen[index] = true;
        cards.push_back(PokerCardFromIndex(index));
    }
    return true;
}
