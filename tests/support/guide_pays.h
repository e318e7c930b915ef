#pragma once
// Holds a pay list the guide or the help prints ("pair 1, flush 4, ...
// straight flush 40 to 1") against a game: each printed hand, by an example
// of it, pays the printed figure by the game's own rules, and every hand
// the test names is printed, in that order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/guide_text.h"

struct ExampleHand {
    const char* name;   // as printed, without a leading "a"
    const char* cards;  // an example of it, in the game's test notation
};

inline void ExpectPrintedPays(const std::string& printed, const std::vector<ExampleHand>& hands,
                              const std::function<long(const char* cards)>& paysOf) {
    const std::vector<std::pair<std::string, std::string>> pays = guide_text::PayList(printed);
    ASSERT_EQ(pays.size(), hands.size()) << "printed: " << printed;
    for (size_t i = 0; i < hands.size(); ++i) {
        EXPECT_EQ(pays[i].first, hands[i].name) << printed;
        const std::string figure = pays[i].second[0] == '$' ? pays[i].second.substr(1) : pays[i].second;
        EXPECT_EQ(static_cast<long>(guide_text::Number(figure)), paysOf(hands[i].cards))
            << hands[i].name << " (" << hands[i].cards << ")";
    }
}
