// The pays the players' guide and the help print for Let It Ride are the
// rules', each hand by an example of it.

#include <gtest/gtest.h>

#include "LetItRideTestCards.h"
#include "games/letitride/LetItRideRules.h"
#include "support/guide_pays.h"

namespace {

// Gives the odds to one for a hand written as card codes. A hand the rules do not pay gives 0
// without its odds being looked up, so the result can be held against a printed number directly.
long Pays(const char* cards) {
    // The temporary hand lives until this full expression ends, so the pointer from data() stays
    // valid for the call.
    const int value = LetItRideHandValue(LirHand(cards).data());
    return LetItRideHandPays(value) ? LetItRidePayOdds(value) : 0;
}

TEST(LetItRideGuide, PrintedPaysAreTheRules) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Let It Ride");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "letitride");
    ASSERT_FALSE(guide.empty());
    // The lazy group stops at the first " to 1" followed directly by a semicolon, so it takes in
    // the whole printed list.
    ExpectPrintedPays(guide_text::Capture(guide, R"(are paid on every bet still on the table: (.*? to 1);)"),
                      {{"pair of tens or better", "TcTdKh5s2c"},
                       {"two pair", "9c9dKhKs2c"},
                       {"three of a kind", "9c9d9hKs2c"},
                       {"straight", "4c5d6h7s8c"},
                       {"flush", "2h7h9hJhKh"},
                       {"full house", "9c9d9hKsKc"},
                       {"four of a kind", "9c9d9h9sKc"},
                       {"straight flush", "4h5h6h7h8h"},
                       {"royal flush", "ThJhQhKhAh"}},
                      Pays);
    EXPECT_EQ(Pays("9c9dKh5s2c"), 0);  // "anything less loses"
    const std::vector<std::string> ends =
        guide_text::Captures(help, R"(from a pair of tens \((\d+) to 1\) to a royal flush \(([\d,]+) to 1\))");
    // Fatal on purpose: ends[0] and ends[1] are read next.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(guide_text::Number(ends[0]), Pays("TcTdKh5s2c"));
    EXPECT_EQ(guide_text::Number(ends[1]), Pays("ThJhQhKhAh"));
}

}  // namespace
