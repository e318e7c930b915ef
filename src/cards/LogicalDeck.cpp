#include "cards/LogicalDeck.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSRandom.h"

namespace {
constexpr int kMaxArrangedHands = 6;
constexpr int kArrangeStringSize = 256;

// Appends cards to a deck being built; never past MAX_DECK_SIZE.
class DeckFiller {
public:
    explicit DeckFiller(CardValue* cards) : cards_(cards) {}

    void Add(CardValue card) {
        if (count_ < MAX_DECK_SIZE) cards_[count_++] = card;
    }
    // Clubs, diamonds, hearts, spades, each with its ranks ascending; every
    // card `copies` times in a row.
    void AddSuits(int lowRank, int highRank, int copies = 1) {
        for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
            for (int rank = lowRank; rank <= highRank; ++rank)
                for (int c = 0; c < copies; ++c) Add(MakeCard(rank, suit));
    }
    void AddDecks(int decks, int lowRank, int highRank) {
        for (int d = 0; d < decks; ++d) AddSuits(lowRank, highRank);
    }
    int Count() const { return count_; }

private:
    CardValue* cards_;
    int count_ = 0;
};

bool NamesACard(int rank, int suit) { return (rank != 0 && suit != 0) || rank == RANK_JOKER; }
}  // namespace

void LogicalDeck::Init(DeckType type) {
    deckType = type;
    std::fill(std::begin(cards), std::end(cards), kNoCard);
    DeckFiller fill(cards);
    switch (type) {
        case DECK_52_ACE_HIGH: fill.AddDecks(1, 2, 14); break;
        case DECK_2X52_ACE_HIGH: fill.AddDecks(2, 2, 14); break;
        case DECK_4X52_ACE_LOW: fill.AddDecks(4, 1, 13); break;
        case DECK_6X52_ACE_LOW: fill.AddDecks(6, 1, 13); break;
        case DECK_8X52_ACE_LOW: fill.AddDecks(8, 1, 13); break;
        case DECK_52_ACE_LOW: fill.AddDecks(1, 1, 13); break;
        case DECK_2X52_ACE_LOW: fill.AddDecks(2, 1, 13); break;
        case DECK_52_ONE_JOKER:
            fill.AddDecks(1, 2, 14);
            fill.Add(MakeCard(RANK_JOKER, SUIT_NONE));
            break;
        case DECK_52_TWO_JOKERS:
            fill.AddDecks(1, 2, 14);
            fill.Add(MakeCard(RANK_JOKER, SUIT_CLUBS));
            fill.Add(MakeCard(RANK_JOKER, SUIT_DIAMONDS));
            break;
        case DECK_EMPTY_9:
        case DECK_EMPTY_10:
        case DECK_EMPTY_11: break;
        case DECK_40_ONE_JOKER:
            fill.AddSuits(1, 10);
            fill.Add(MakeCard(RANK_JOKER, SUIT_CLUBS));
            break;
        case DECK_2X54:
            for (int d = 0; d < 2; ++d) {
                fill.AddSuits(2, 14);
                fill.Add(MakeCard(RANK_JOKER, SUIT_CLUBS));
                fill.Add(MakeCard(RANK_JOKER, SUIT_DIAMONDS));
            }
            break;
        case DECK_TAROT:
            fill.AddSuits(1, 14);
            for (int trump = 1; trump <= 21; ++trump) fill.Add(MakeCard(trump, SUIT_TAROT_TRUMP));
            fill.Add(MakeCard(1, SUIT_TAROT_EXCUSE));
            break;
        case DECK_32:
        case DECK_32_B: fill.AddSuits(7, 14); break;
        case DECK_PINOCHLE: fill.AddSuits(9, 14, 2); break;
        default: OSAssertNamed("false"); break;
    }
    numCards = fill.Count();
    topCardIndex = numCards - 1;
}

void LogicalDeck::Shuffle(bool reset, OSRandom* generator) {
    for (int i = numCards - 1; i >= 1; --i) {
        unsigned limit = static_cast<unsigned>(i + 1);
        int j = generator ? static_cast<int>(generator->GetRandom(limit)) : random(i + 1);
        std::swap(cards[i], cards[j]);
    }
    if (reset) topCardIndex = numCards - 1;
}

CardValue LogicalDeck::GetTopCard() {
    if (topCardIndex < 0 || topCardIndex >= numCards) {
        OSAssertNamed("FALSE");
        return kNoCard;
    }
    return cards[topCardIndex--];
}

void LogicalDeck::SetTopCardIndex(int index) {
    if (!OSAssert(index >= -1 && index < numCards)) return;
    topCardIndex = index;
}

void LogicalDeck::SetTopCard(int rank, int suit) {
    // An exhausted deck's index is -1: there is no slot to write.
    if (topCardIndex < 0 || topCardIndex >= numCards) {
        OSAssertNamed("false");
        return;
    }
    cards[topCardIndex] = MakeCard(rank, suit);
    ++topCardIndex;
}

int LogicalDeck::MoveCard(CardValue card, int position) {
    if (position < 0 || position >= numCards) {
        OSAssertNamed("(0<=pos) && (pos<numCards)");
        return 0;
    }
    for (int i = 0; i < numCards; ++i) {
        if (cards[i] == card) {
            std::swap(cards[i], cards[position]);
            return 1;
        }
    }
    DebugString("problem arranging deck\n");
    return 0;
}

bool LogicalDeck::PlaceArrangedCard(int rank, int suit, int position, bool retryOtherAce) {
    if (MoveCard(MakeCard(rank, suit), position)) return true;
    if (retryOtherAce && (rank == RANK_ACE_HIGH || rank == RANK_ACE_LOW)) {
        int otherAce = rank == RANK_ACE_HIGH ? RANK_ACE_LOW : RANK_ACE_HIGH;
        if (MoveCard(MakeCard(otherAce, suit), position)) return true;
    }
    return false;
}

void LogicalDeck::ArrangeCards(int numHands, int cardsPerHand, const char* keyPrefix, bool roundByRound) {
    if (numHands > kMaxArrangedHands) {
        OSAssertNamed("nHands <= 6");
        numHands = kMaxArrangedHands;
    }
    if (numHands <= 0 || cardsPerHand <= 0 || !keyPrefix) return;
    if (!pApp || !pApp->iniFile) return;

    char hands[kMaxArrangedHands][kArrangeStringSize];
    for (int h = 0; h < numHands; ++h) {
        char key[kArrangeStringSize];
        std::snprintf(key, sizeof key, "%sHand%d", keyPrefix, h);
        hands[h][0] = '\0';
        pApp->iniFile->ReadString(key, "", hands[h], kArrangeStringSize);
    }

    // The target walks down from the top, one slot per card visited, and
    // stops at the bottom of the deck.
    int position = numCards - 1;
    auto place = [&](int h, int c, bool strict) {
        if (position < 0) return;
        int rank = 0;
        int suit = 0;
        ParseCardDescription(hands[h], c, rank, suit);
        if (NamesACard(rank, suit)) {
            bool placed = PlaceArrangedCard(rank, suit, position, strict);
            if (strict && !placed) OSAssertNamed("success");
        }
        --position;
    };
    if (roundByRound) {
        for (int c = 0; c < cardsPerHand; ++c)
            for (int h = 0; h < numHands; ++h) place(h, c, true);
    } else {
        for (int h = 0; h < numHands; ++h)
            for (int c = 0; c < cardsPerHand; ++c) place(h, c, false);
    }
}
