// What the players' guide and the help page print of roulette is what the
// wheel and layout do: every kind of bet pays the printed multiple (each
// kind found by the numbers its bets cover), and the counts they give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/roulette/RouletteRules.h"
#include "games/roulette/RouletteState.h"
#include "support/guide_text.h"

namespace {

using guide_text::Capture;

bool HasZero(const std::vector<int>& pockets) {
    for (int p : pockets)
        if (p == 0 || p == kRouletteDoubleZero) return true;
    return false;
}
bool Steps(const std::vector<int>& pockets, int step) {
    for (size_t i = 1; i < pockets.size(); ++i)
        if (pockets[i] - pockets[i - 1] != step) return false;
    return true;
}

// A kind of bet, by the pockets its bets cover, and how each page prints
// its pay (the capture is the N of "N to 1").
struct PrintedKind {
    const char* name;
    std::function<bool(const std::vector<int>&)> is;
    const char* guide;
    const char* help;
};

const std::vector<PrintedKind>& PrintedKinds() {
    static const std::vector<PrintedKind> kinds = {
        {"number", [](const std::vector<int>& c) { return c.size() == 1; }, R"(A number pays (\d+) to 1)",
         R"(A single number pays (\d+) to 1)"},
        {"split", [](const std::vector<int>& c) { return c.size() == 2; }, R"(a split (\d+),)",
         R"(a split \(two numbers\) (\d+) to 1)"},
        {"street", [](const std::vector<int>& c) { return c.size() == 3 && !HasZero(c); }, R"(a street or trio (\d+),)",
         R"(a street \(three in a row\) or a trio by the zeros (\d+) to 1)"},
        {"trio", [](const std::vector<int>& c) { return c.size() == 3 && HasZero(c); }, R"(a street or trio (\d+),)",
         R"(or a trio by the zeros (\d+) to 1)"},
        {"corner", [](const std::vector<int>& c) { return c.size() == 4; }, R"(a corner (\d+),)",
         R"(a corner \(four numbers\) (\d+) to 1)"},
        {"five numbers",
         [](const std::vector<int>& c) {
             return c == std::vector<int>{0, 1, 2, 3, kRouletteDoubleZero};
         },
         R"(the five numbers (\d+),)", R"(the five numbers 0, 00, 1, 2 and 3 (\d+) to 1)"},
        {"six line", [](const std::vector<int>& c) { return c.size() == 6; }, R"(a six line (\d+),)",
         R"(a six line (\d+) to 1)"},
        {"column", [](const std::vector<int>& c) { return c.size() == 12 && Steps(c, 3); },
         R"(a column or dozen (\d+),)", R"(a column or a dozen (\d+) to 1)"},
        {"dozen", [](const std::vector<int>& c) { return c.size() == 12 && Steps(c, 1); },
         R"(a column or dozen (\d+),)", R"(a column or a dozen (\d+) to 1)"},
        {"even money", [](const std::vector<int>& c) { return c.size() == 18; }, R"(the even-money bets (\d+);)",
         R"(the even-money bets (\d+) to 1)"},
    };
    return kinds;
}

TEST(RouletteGuide, EveryPrintedPayIsTheLayouts) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Roulette");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "roulette");
    ASSERT_FALSE(guide.empty());
    ASSERT_FALSE(help.empty());
    int placed = 0;
    for (const PrintedKind& kind : PrintedKinds()) {
        SCOPED_TRACE(kind.name);
        const std::string inGuide = Capture(guide, kind.guide), inHelp = Capture(help, kind.help);
        EXPECT_FALSE(inGuide.empty()) << "the guide lacks " << kind.guide;
        EXPECT_FALSE(inHelp.empty()) << "the help lacks " << kind.help;
        int bets = 0;
        for (int bet = 0; bet < kRouletteBets; ++bet) {
            if (!kind.is(RouletteCoverage(bet))) continue;
            ++bets;
            const std::string pays = std::to_string(RoulettePayoutMultiplier(bet));
            EXPECT_EQ(inGuide, pays) << "bet " << bet;
            EXPECT_EQ(inHelp, pays) << "bet " << bet;
        }
        EXPECT_GT(bets, 0);
        placed += bets;
    }
    EXPECT_EQ(placed, kRouletteBets);  // every spot is one of the kinds printed

    // The counts the pages give.
    EXPECT_EQ(Capture(guide, R"(any of the (\d+) spots of the layout)"), std::to_string(kRouletteBets));
    EXPECT_EQ(Capture(guide, R"(keeps the last (\d+) numbers)"), std::to_string(kRouletteHistory));
    EXPECT_EQ(Capture(help, R"(one of (\d+) pockets)"), std::to_string(kRoulettePockets));
}

}  // namespace
