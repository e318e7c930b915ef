// Data files the program opens by name ride in the pack beside its
// resources: they survive a worker's part, land at their path inside the
// pack's folder, are made once, and never outside it. The pack's price list
// is one.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "mkresources/core/Pack.h"
#include "mkresources/shell/RewardsPrices.h"
#include "mkresources/core/StepRunner.h"
#include "shell/rewards/RewardsPriceList.h"
#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PackNamedFiles, SurviveAPartAndLandAtTheirPath) {
    Pack part;
    part.AddNamedFile("data/list.rdf", {1, 2, 3});
    // A resource may share a named file's (absent) type and number.
    part.Add(Pack::Kind::Loose, "", static_cast<ResourceType>(0), 0, {4});
    Pack back;
    AddPart(SerialisePart(part), back);
    ASSERT_EQ(back.Entries().size(), 2u);
    EXPECT_EQ(back.Entries()[0].kind, Pack::Kind::Named);
    EXPECT_EQ(EntryName(back.Entries()[0]), "data/list.rdf");

    TempDir dir;
    back.Write(dir.Path("pack"));
    EXPECT_EQ(ReadAll(dir.Path("pack/data/list.rdf")), (std::vector<uint8_t>{1, 2, 3}));
    // Written again, it stays.
    back.Write(dir.Path("pack"));
    EXPECT_EQ(ReadAll(dir.Path("pack/data/list.rdf")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(PackNamedFiles, AreMadeOnceAndOnlyInsideThePack) {
    Pack pack;
    pack.AddNamedFile("data/list.rdf", {1});
    EXPECT_THROW(pack.AddNamedFile("data/list.rdf", {2}), std::runtime_error);
    for (const char* outside : {"", "/etc/list.rdf", "../list.rdf", "data/../../list.rdf"})
        EXPECT_THROW(pack.AddNamedFile(outside, {1}), std::runtime_error) << outside;
}

TEST(PackNamedFiles, ThePackCarriesTheRewardsPriceList) {
    const std::vector<uint8_t> bytes = ReadAll(std::string(CASINO_PACK_DIR) + "/" + kRewardsPriceListFile);
    std::vector<int32_t> prices;
    ASSERT_TRUE(DecodePriceList(bytes.data(), bytes.size(), prices));
    for (size_t k = 0; k < prices.size(); ++k)
        EXPECT_EQ(prices[k], k < kit::kRewardsPrices.size() ? kit::kRewardsPrices[k] : 0) << k;
}
