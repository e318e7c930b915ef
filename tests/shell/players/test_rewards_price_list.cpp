// The rewards price list comes with the resource pack: the tests' product
// prices its products from it, and a copy in the user-data folder is read
// first.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "../../../tools/mkresources/shell/RewardsPrices.h"
#include "shell/rewards/RewardsPriceList.h"
#include "shell/shell_harness.h"

namespace {

// The product with rewards on, started after `prepare` ran in its folder.
template <typename Prepare>
void StartWithRewards(ShellHarness& h, Prepare prepare) {
    prepare();
    h.Shell().hasRewards = true;
    h.Start();
}

HarnessOptions NotStarted() {
    HarnessOptions o{kSkipIntro};
    o.start = false;
    return o;
}

bool Logged(const ShellHarness& h, const char* text) {
    for (const std::string& line : h.debugLog)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(RewardsPriceList, TheProductReadsItsPricesFromThePack) {
    ShellHarness h(NotStarted());
    StartWithRewards(h, [] {});
    for (size_t k = 0; k < kit::kRewardsPrices.size(); ++k)
        EXPECT_EQ(h.Shell().GetProductPrice(static_cast<int>(k)), kit::kRewardsPrices[k]) << k;
    EXPECT_EQ(h.Shell().GetProductPrice(static_cast<int>(kit::kRewardsPrices.size())), 0);
    // Buying product 4 costs its price; selling it back gives it again.
    EXPECT_EQ(h.Shell().GetZarvoBucksValueOfTriggerOrProduct(10004, true), -kit::kRewardsPrices[4]);
    EXPECT_EQ(h.Shell().GetZarvoBucksValueOfTriggerOrProduct(10004, false), kit::kRewardsPrices[4]);
    EXPECT_FALSE(Logged(h, "false"));
}

TEST(RewardsPriceList, ACopyInTheUserFolderComesFirstAndADamagedOneGivesZeroPrices) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t price0, price1;
    } cases[] = {
        {"own list", EncodePriceList({99, 98}), 99, 98},
        {"cut short", [] {
             std::vector<uint8_t> b = EncodePriceList({99});
             b.resize(b.size() / 2);
             return b;
         }(), 0, 0},
        {"wrong magic", [] {
             std::vector<uint8_t> b = EncodePriceList({99});
             b[0] = 'X';
             return b;
         }(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h(NotStarted());
        StartWithRewards(h, [&] {
            ::mkdir("data", 0755);
            std::ofstream("data/rewpl.rdf", std::ios::binary)
                .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        });
        EXPECT_EQ(h.Shell().GetProductPrice(0), c.price0);
        EXPECT_EQ(h.Shell().GetProductPrice(1), c.price1);
    }
}
