#pragma once
// Helpers of the Pai Gow tests: hands written as text ("Jo As Kh 9d 7c 5s
// 3h", Jo the joker, T the ten), a table with an AI on it, and a capture
// of assertions.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

namespace paigowtest {

inline CardValue Card(const std::string& code) {
    if (code == "Jo") return kPaiGowJoker;
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    const size_t r = ranks.find(code.at(0));
    const size_t s = suits.find(code.at(1));
    EXPECT_TRUE(r != std::string::npos && s != std::string::npos && code.size() == 2) << code;
    return MakeCard(static_cast<int>(r) + 2, static_cast<int>(s) + 1);
}

inline std::vector<CardValue> Cards(const std::string& text) {
    std::istringstream in(text);
    std::vector<CardValue> out;
    std::string word;
    while (in >> word) out.push_back(Card(word));
    return out;
}

inline std::string Name(CardValue c) {
    if (c == kPaiGowJoker) return "Jo";
    if (c == kNoCard) return "--";
    static const char ranks[] = "??23456789TJQKA";
    static const char suits[] = "?cdhs";
    const int r = GetRank(c), s = GetSuit(c);
    return std::string(1, (r >= 0 && r <= 14) ? ranks[r] : '?') + ((s >= 0 && s <= 4) ? suits[s] : '?');
}

inline std::string Names(const CardValue* cards, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + Name(cards[i]);
    return out;
}

// Counts the assertions logged while it lives.
class AssertCounter {
public:
    AssertCounter() {
        SetDebugStringSink([this](const char* text) {
            if (std::strncmp(text, "Assert:", 7) == 0) {
                ++asserts_;
                last_ = text;
            }
            ++lines_;
        });
    }
    ~AssertCounter() { SetDebugStringSink(nullptr); }
    int Asserts() const { return asserts_; }
    int Lines() const { return lines_; }
    const std::string& Last() const { return last_; }

private:
    int asserts_ = 0;
    int lines_ = 0;
    std::string last_;
};

// A table whose seat 0 holds the hand under test.
struct Table {
    PaiGowFixedTable table;
    PaiGowAI ai{&table};

    explicit Table(bool lowStraightSecond = true) { table.SetLowStraightSecond(lowStraightSecond); }

    void Deal(const std::string& text, int seat = 0) {
        const std::vector<CardValue> cards = Cards(text);
        EXPECT_EQ(cards.size(), 7u) << text;
        table.SetHand(seat, cards.data(), static_cast<int>(cards.size()));
    }
    void Deal(const CardValue* cards, int seat = 0) { table.SetHand(seat, cards); }

    // The house-way low hand as text, higher card first.
    std::string Low(const std::string& text) {
        Deal(text);
        CardValue l1, l2;
        ai.GetBestLowCardHand(0, &l1, &l2);
        return Name(l1) + " " + Name(l2);
    }
    int Type(const std::string& text) {
        Deal(text);
        ai.Init(0);
        return ai.GetHandType();
    }
};

}  // namespace paigowtest
