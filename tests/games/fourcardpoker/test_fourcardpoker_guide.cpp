// The pays the players' guide prints for Four Card Poker are the rules':
// the ante bonus and Aces Up, each hand by an example of it (five cards, the
// best four counting).

#include <gtest/gtest.h>

#include "FourCardPokerTestCards.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "support/guide_pays.h"

namespace {

int Value(const char* cards) { return FourCardPokerHandValue(FcpHand(cards).data(), 5); }

TEST(FourCardPokerGuide, PrintedPaysAreTheRules) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Four Card Poker");
    ASSERT_FALSE(guide.empty());
    ExpectPrintedPays(guide_text::Capture(guide, R"(Aces Up pays on your hand alone, even after a fold: (.*? to 1)\.)"),
                      {{"pair of aces", "AcAd9h5s2c"},
                       {"two pair", "9c9dKhKs2c"},
                       {"straight", "4c5d6h7s2c"},
                       {"flush", "2h7h9hJh3c"},
                       {"three of a kind", "9c9d9hKs2c"},
                       {"straight flush", "4h5h6h7h2c"},
                       {"four of a kind", "9c9d9h9sKc"}},
                      [](const char* cards) {
                          const auto hand = FcpHand(cards);
                          return static_cast<long>(FourCardPokerWinsAcesUp(hand.data(), 5)
                                                       ? FourCardPokerAcesUpOdds(Value(cards), true)
                                                       : 0);
                      });
    EXPECT_FALSE(FourCardPokerWinsAcesUp(FcpHand("KcKd9h5s2c").data(), 5));
    const std::string bonus =
        guide_text::Capture(guide, R"(Three of a kind earns an ante bonus of (.*?), whatever the dealer holds)");
    ExpectPrintedPays(
        "three of a kind " + bonus,
        {{"three of a kind", "9c9d9hKs2c"}, {"straight flush", "4h5h6h7h2c"}, {"four of a kind", "9c9d9h9sKc"}},
        [](const char* cards) { return static_cast<long>(FourCardPokerAnteBonusOdds(Value(cards))); });
    EXPECT_EQ(FourCardPokerAnteBonusOdds(Value("2h7h9hJh3c")), 0);
}

}  // namespace
