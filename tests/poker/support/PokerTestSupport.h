#pragma once
// Helpers for the poker tests: hands from text ("As Td 2c W B": W a wild
// card, B the bug), hand values from parts, and a capture of assertion lines.

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "poker/PokerCard.h"
#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"

namespace pokertest {

inline PokerCard Card(const std::string& text) {
    if (text == "W") return PokerCard(PokerCard::WildRank, PokerCard::WildSuit);
    if (text == "B") return PokerCard(PokerCard::BugRank, PokerCard::BugSuit);
    static const std::string kRanks = "23456789TJQKA";
    const uint8_t rank = static_cast<uint8_t>(kRanks.find(text.at(0)));
    PokerCardSuit suit = PokerCard::SpadesSuit;
    switch (text.at(1)) {
        case 'c': suit = PokerCard::ClubsSuit; break;
        case 'd': suit = PokerCard::DiamondsSuit; break;
        case 'h': suit = PokerCard::HeartsSuit; break;
        default: break;
    }
    return PokerCard(PokerCardRank{rank}, suit);
}

inline PokerHand Hand(const std::string& text) {
    PokerHand hand;
    std::istringstream in(text);
    std::string token;
    while (in >> token) hand.AddCard(Card(token));
    return hand;
}

inline std::vector<uint8_t> Bytes(const PokerHand& hand) {
    std::vector<uint8_t> out;
    for (short i = 0; i < hand.GetSize(); ++i) out.push_back(hand.Cards()[i].ucSuitAndRank);
    return out;
}

inline PokerHandValue Value(PokerHandValueCategory category, int strength, int k1 = 0, int k2 = 0, int k3 = 0,
                            int k4 = 0) {
    PokerHandValue v;
    v.SetTo(category, PokerCardValue{uint8_t(strength)}, PokerCardValue{uint8_t(k1)}, PokerCardValue{uint8_t(k2)},
            PokerCardValue{uint8_t(k3)}, PokerCardValue{uint8_t(k4)});
    return v;
}

inline std::string Describe(const PokerHandValue& v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02X/%04X", v.ucCategoryAndStrength, v.usKickers);
    return buf;
}

// The usual high rules and the usual low rules (aces both ways, straights
// and flushes do not count).
inline PokerHandValue High(const PokerHand& h) { return h.GetBestHandValue(true, true, true, true, false, false, false); }
inline PokerHandValue Low(const PokerHand& h) { return h.GetBestHandValue(false, true, true, false, false, false, false); }

// Card i of a 52-card deck, suit by suit.
inline PokerCard DeckCard(int i) { return PokerCard::FromByte(uint8_t(((i / 13) + 1) << 4 | (i % 13))); }

// A random hand of n distinct standard cards.
inline PokerHand RandomCards(std::mt19937& rng, int n) {
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    PokerHand h;
    for (int i = 0; i < n; ++i) {
        std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(rng)]);
        h.AddCard(DeckCard(deck[i]));
    }
    return h;
}

// Calls fn with each of the 21 five-card hands of a seven-card hand.
template <class Fn>
void ForEachFiveOfSeven(const PokerHand& seven, Fn fn) {
    for (int skip1 = 0; skip1 < 7; ++skip1)
        for (int skip2 = skip1 + 1; skip2 < 7; ++skip2) {
            PokerHand five;
            for (int i = 0; i < 7; ++i)
                if (i != skip1 && i != skip2) five.AddCard(seven.Cards()[i]);
            fn(five);
        }
}

// Collects the assertion lines logged while it lives.
class AssertLog {
public:
    AssertLog() {
        SetDebugStringSink([this](const char* text) {
            std::string line(text);
            if (line.rfind("Assert: ", 0) == 0) lines_.push_back(line.substr(8, line.find('\t') - 8));
        });
    }
    ~AssertLog() { SetDebugStringSink(nullptr); }
    AssertLog(const AssertLog&) = delete;
    AssertLog& operator=(const AssertLog&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& expression) const {
        for (const std::string& l : lines_)
            if (l == expression) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace pokertest
