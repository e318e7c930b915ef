// What the players' guide says of Road Pizza and Three Wishes is the
// machines': their bets, the symbols a win takes, the pizza's pays and
// time, and the multipliers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/RoadPizzaRules.h"
#include "games/standaloneslots/ThreeWishesRules.h"
#include "support/guide_text.h"

namespace {

// Indexed by the number itself, so a constant can be compared with the word the guide prints: 4
// gives "four". A value used as an index must stay within 0 to 5.
const char* const kCounts[] = {"zero", "one", "two", "three", "four", "five"};

// Each pattern quotes the guide's wording around the figures it captures, so rewording a quoted
// phrase fails the test even if its numbers still agree.
TEST(StandaloneSlotGuide, PrintedFiguresAreTheMachines) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Road Pizza and Three Wishes");
    ASSERT_FALSE(guide.empty());
    EXPECT_EQ(guide_text::Captures(guide, R"(Road Pizza bets (\d+) or (\d+) and pays (\w+) of a kind)"),
              (std::vector<std::string>{"1", std::to_string(kRoadPizzaMaxBet), kCounts[kRoadPizzaReels]}));
    EXPECT_EQ(kRoadPizzaMaxBet, 2);  // "1 or 2": nothing between
    EXPECT_EQ(guide_text::Capture(guide, R"(of a kind \(the star is wild\); (\w+) pizzas start)"),
              kCounts[kRoadPizzaReels]);
    // The countdown, in ticks of 60 a second, rounds to the printed minutes.
    EXPECT_EQ(guide_text::Capture(guide, R"(pizzas start (\w+) minutes of pizza time)"),
              kCounts[(kRoadPizzaCountdownTicks + 1800) / 3600]);
    const std::vector<std::string> pizza =
        guide_text::Captures(guide, R"(the pizza pays once, (\d+) to (\d+) credits whatever the bet)");
    // Stops the test here, since the lines below index both captures and convert them to numbers.
    ASSERT_EQ(pizza.size(), 2u);
    EXPECT_EQ(std::stoi(pizza[0]), *std::min_element(kRoadPizzaPizzaAmounts.begin(), kRoadPizzaPizzaAmounts.end()));
    EXPECT_EQ(std::stoi(pizza[1]), *std::max_element(kRoadPizzaPizzaAmounts.begin(), kRoadPizzaPizzaAmounts.end()));
    // The limits came from the table; this checks the pay function against them as well. Two
    // slices pay 50, for example, within 10 to 500. The count starts at one because the printed
    // range is for a pizza with slices.
    for (int slices = 1; slices <= kRoadPizzaSlices; ++slices) {
        EXPECT_GE(RoadPizzaPizza::PayOf(slices), std::stoi(pizza[0])) << slices;
        EXPECT_LE(RoadPizzaPizza::PayOf(slices), std::stoi(pizza[1])) << slices;
    }

    EXPECT_EQ(guide_text::Captures(guide, R"(Three Wishes bets (\d+) to (\d+) and pays (\w+) alike)"),
              (std::vector<std::string>{"1", std::to_string(kThreeWishesMaxBet), kCounts[kThreeWishesIcons]}));
    const std::vector<std::string> times =
        guide_text::Captures(guide, R"((\w+) lamps bring a multiplier \((\d+) to (\d+) times\))");
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], kCounts[kThreeWishesIcons]);
    // Front and back are the smallest and largest factors only while the table stays in ascending
    // order.
    EXPECT_EQ(std::stoi(times[1]), kThreeWishesMultiplierFactors.front());
    EXPECT_EQ(std::stoi(times[2]), kThreeWishesMultiplierFactors.back());
}

}  // namespace
