// The players' guide's pools of the progressives are the machines': the
// dollars each pool starts at and the coins it serves.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "casino/shell/ProgressivePools.h"
#include "games/slots/SlotProgressive.h"
#include "support/guide_text.h"

namespace {

// Cents a credit at each denomination, as the progressives count credits.
int CentsOf(int denomination) { return 100000 / static_cast<int>(SlotProgressiveCredits(1000, denomination)); }

// Inverse of CentsOf by search, so 5 gives 0; an amount that is no coin gives -1.
int DenominationOfCents(int cents) {
    for (int d = 0; d < 12; ++d)
        if (CentsOf(d) == cents) return d;
    return -1;
}

// "5, 10 and 25 cents", "$5 and $10", "$100 to $1,000": the denominations.
std::vector<int> PrintedCoins(const std::string& text) {
    std::vector<int> cents;
    // One "cents" makes the whole list cents; otherwise each number is dollars, so "$5 and $10"
    // become 500 and 1000.
    const bool inCents = text.find("cents") != std::string::npos;
    // A comma right after a number is taken along, as "5," in "5, 10 and 25 cents", and is left
    // for Number to deal with.
    const std::regex number(R"(\$?[\d,]+)");
    for (std::sregex_iterator n(text.begin(), text.end(), number), end; n != end; ++n) {
        const std::string s = n->str();
        const int value = static_cast<int>(guide_text::Number(s[0] == '$' ? s.substr(1) : s));
        cents.push_back(inCents ? value : value * 100);
    }
    std::vector<int> denominations;
    // A range stands for each denomination between its ends, not just the two printed. An unknown
    // end leaves the list empty, which the test catches.
    if (text.find(" to ") != std::string::npos && cents.size() == 2) {
        for (int d = DenominationOfCents(cents[0]); d >= 0 && d <= DenominationOfCents(cents[1]); ++d)
            denominations.push_back(d);
        return denominations;
    }
    for (int c : cents) denominations.push_back(DenominationOfCents(c));
    return denominations;
}

TEST(SlotGuide, ThePoolsStartAsPrintedForTheirCoins) {
    const std::string section = guide_text::GuideSection(guide_text::PlayersGuide(), "What the reel machines return");
    const std::string pools = guide_text::Capture(section, R"(it starts at (.*?) \(where)");
    ASSERT_FALSE(pools.empty());
    // The coin lists hold commas and "and" themselves, so a list ends only where another "$N for"
    // follows or the text stops.
    const std::regex pool(R"(\$([\d,]+) for (.*?)(?=, \$[\d,]+ for | and \$[\d,]+ for |$))");
    std::set<int> covered;
    int printed = 0;
    for (std::sregex_iterator p(pools.begin(), pools.end(), pool), end; p != end; ++p, ++printed) {
        SCOPED_TRACE(p->str());
        const std::vector<int> coins = PrintedCoins((*p)[2].str());
        ASSERT_FALSE(coins.empty());
        const int which = SlotProgressivePool(coins.front());
        EXPECT_EQ(guide_text::Number((*p)[1].str()), ProgressivePoolStart(which));
        for (int d : coins) {
            // A -1 here is a printed amount that matches no denomination.
            ASSERT_GE(d, 0);
            EXPECT_EQ(which, SlotProgressivePool(d)) << CentsOf(d);
            // insert reports false for a coin already seen, so a coin printed under two pools
            // fails here.
            EXPECT_TRUE(covered.insert(d).second) << CentsOf(d);
        }
    }
    // Together with the count of covered coins, this catches a pool or a coin that the guide
    // leaves out.
    EXPECT_EQ(printed, kNumProgressivePools);
    EXPECT_EQ(covered.size(), 12u);  // every coin, each in its one pool
}

}  // namespace
