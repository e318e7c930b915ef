// The pays the players' guide and the help print for baccarat are what a
// won bet brings back, and the shoe's limits are the game's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/baccarat/BaccaratBet.h"
#include "games/baccarat/BaccaratScoreCard.h"
#include "games/baccarat/BaccaratState.h"
#include "support/guide_text.h"

namespace {

// "N to D": a stake of 20 x D brings back itself and 20 x N.
Money Stake(const std::string& d) { return Money{20 * std::stoi(d), 0}; }
Money BackOn(const std::string& n, const std::string& d) { return Money{20 * std::stoi(d) + 20 * std::stoi(n), 0}; }

TEST(BaccaratGuide, PrintedPaysAreWhatWonBetsBringBack) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Baccarat");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "baccarat");
    const std::vector<std::string> inGuide = guide_text::Captures(
        guide, R"(The player bet pays (\d+) to (\d+), the banker bet (\d+) to (\d+) \(a (\d+)% commission\), the tie )"
               R"((\d+) to (\d+); on a tie the player and banker bets are returned)");
    const std::vector<std::string> inHelp = guide_text::Captures(
        help, R"(Player pays (\d+) to (\d+), Banker (\d+) to (\d+), Tie (\d+) to (\d+) \(on a tie the other bets come )"
              R"(back\))");
    ASSERT_EQ(inGuide.size(), 7u);
    ASSERT_EQ(inHelp.size(), 6u);
    for (const std::vector<std::string>& p : {inGuide, inHelp}) {
        const size_t tie = p.size() == 7 ? 5 : 4;
        EXPECT_EQ(BaccaratAmountBack(Stake(p[1]), kBaccaratPlayerWon), BackOn(p[0], p[1]));
        EXPECT_EQ(BaccaratAmountBack(Stake(p[3]), kBaccaratBankerWon), BackOn(p[2], p[3]));
        EXPECT_EQ(BaccaratAmountBack(Stake(p[tie + 1]), kBaccaratTieWon), BackOn(p[tie], p[tie + 1]));
    }
    // The commission is what the banker's win falls short of even money.
    EXPECT_EQ(100 - 100 * std::stoi(inGuide[2]) / std::stoi(inGuide[3]), std::stoi(inGuide[4]));
    EXPECT_EQ(BaccaratAmountBack(Money{20, 0}, kBaccaratPush), (Money{20, 0}));

    const std::vector<std::string> shoe =
        guide_text::Captures(guide, R"(once (\d+) cards have been dealt or your score card holds (\d+) hands)");
    ASSERT_EQ(shoe.size(), 2u);
    EXPECT_EQ(std::stoi(shoe[0]), kBaccaratShuffleAt);
    EXPECT_EQ(std::stoi(shoe[1]), kBaccaratScoreCardHands);
}

}  // namespace
