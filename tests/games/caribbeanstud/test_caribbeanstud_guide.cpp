// The pays the players' guide and the help print for Caribbean Stud are the
// rules': the call by the hand and the jackpot coin's prizes, each hand by an
// example of it, and the dealer's qualifier.

#include <gtest/gtest.h>

#include "CaribbeanStudTestCards.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "support/guide_pays.h"

namespace {

long CallPays(const char* cards) { return CaribbeanStudCallOdds(CaribbeanStudHandValue(CsHand(cards).data())); }

TEST(CaribbeanStudGuide, PrintedPaysAreTheRules) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Caribbean Stud");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "caribbean");
    ASSERT_FALSE(guide.empty());
    ExpectPrintedPays(guide_text::Capture(guide, R"(the call by the hand: (.*? to 1);)"),
                      {{"pair or ace-king", "9c9dKh5s2c"},
                       {"two pair", "9c9dKhKs2c"},
                       {"three of a kind", "9c9d9hKs2c"},
                       {"straight", "4c5d6h7s8c"},
                       {"flush", "2h7h9hJhKh"},
                       {"full house", "9c9d9hKsKc"},
                       {"four of a kind", "9c9d9h9sKc"},
                       {"straight flush", "4h5h6h7h8h"},
                       {"royal flush", "ThJhQhKhAh"}},
                      CallPays);
    EXPECT_EQ(CallPays("AcKd9h5s2c"), 1);  // ace-king
    ExpectPrintedPays(
        guide_text::Capture(guide, R"(The coin pays on your own hand whatever the dealer holds: (.*?)\.)"),
        {{"flush", "2h7h9hJhKh"},
         {"full house", "9c9d9hKsKc"},
         {"four of a kind", "9c9d9h9sKc"},
         {"straight flush", "4h5h6h7h8h"},
         {"royal flush the meter's", "ThJhQhKhAh"}},
        [](const char* cards) {
            return static_cast<long>(
                CaribbeanStudJackpotPrize(CaribbeanStudHandValue(CsHand(cards).data()), kCaribbeanStudJackpotDollars));
        });
    EXPECT_EQ(
        CaribbeanStudJackpotPrize(CaribbeanStudHandValue(CsHand("4c5d6h7s8c").data()), kCaribbeanStudJackpotDollars),
        0);  // nothing below a flush
    EXPECT_EQ(guide_text::Capture(help, R"(the call pays by your hand, up to (\d+) to 1 for a royal flush)"),
              std::to_string(CallPays("ThJhQhKhAh")));
    // The coin.
    EXPECT_NE(guide_text::Flat(guide).find("drops a one-dollar jackpot coin"), std::string::npos);
    EXPECT_EQ(guide_text::Capture(help, R"(drop a \$(\d+) coin in the jackpot slot)"),
              std::to_string(kCaribbeanStudCoinDollars));
    EXPECT_EQ(kCaribbeanStudCoinDollars, 1);
    // The qualifier both print.
    EXPECT_NE(guide_text::Flat(guide).find("The dealer qualifies with ace-king or better"), std::string::npos);
    EXPECT_NE(guide_text::Flat(help).find("The dealer needs ace-king or better to play"), std::string::npos);
    EXPECT_TRUE(CaribbeanStudDealerQualifies(CsHand("AcKd9h5s2c").data()));
    EXPECT_FALSE(CaribbeanStudDealerQualifies(CsHand("AcQd9h5s2c").data()));
}

}  // namespace
