// The pays the players' guide prints for Three Card Poker are the rules':
// the ante bonus and Pair Plus, each hand by an example of it.

#include <gtest/gtest.h>

#include "ThreeCardPokerTestCards.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "support/guide_pays.h"

namespace {

TEST(ThreeCardPokerGuide, PrintedPaysAreTheRules) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Three Card Poker");
    ASSERT_FALSE(guide.empty());
    const auto pairPlus = [](const char* cards) {
        return static_cast<long>(ThreeCardPokerPairPlusOdds(ThreeCardPokerHandValue(TcpHand(cards).data())));
    };
    const auto anteBonus = [](const char* cards) {
        return static_cast<long>(ThreeCardPokerAnteBonusOdds(ThreeCardPokerHandValue(TcpHand(cards).data())));
    };
    ExpectPrintedPays(guide_text::Capture(guide, R"(Pair Plus pays on your hand alone: (.*? to 1)\.)"),
                      {{"pair", "7c7dKh"},
                       {"flush", "2h7h9h"},
                       {"straight", "4c5d6h"},
                       {"three of a kind", "9c9d9s"},
                       {"straight flush", "4h5h6h"}},
                      pairPlus);
    const std::string bonus =
        guide_text::Capture(guide, R"(A straight pays an ante bonus of (.*? to 1), whatever the dealer holds)");
    ExpectPrintedPays("straight " + bonus.substr(0, bonus.find(' ')) + bonus.substr(bonus.find(" to 1")),
                      {{"straight", "4c5d6h"}, {"three of a kind", "9c9d9s"}, {"straight flush", "4h5h6h"}}, anteBonus);
    // The dealer's qualifier, as both pages print it.
    EXPECT_NE(guide_text::Flat(guide).find("qualifies with a queen high or better"), std::string::npos);
    EXPECT_NE(guide_text::Flat(guide_text::HelpPart(guide_text::HelpPage(), "threecard"))
                  .find("The dealer needs a queen high to play"),
              std::string::npos);
    EXPECT_TRUE(ThreeCardPokerDealerQualifies(TcpHand("Qc7d2h").data()));
    EXPECT_FALSE(ThreeCardPokerDealerQualifies(TcpHand("Jc7d2h").data()));
    // Nothing below a straight earns the bonus, nothing below a pair Pair Plus.
    EXPECT_EQ(anteBonus("2h7h9h"), 0);
    EXPECT_EQ(pairPlus("Ac9d4h"), 0);
}

}  // namespace
