// The stud table's block of a player file: 4 bytes per option word, then
// the two nets, big-endian; whatever a file holds, reading gives a block.

#include <gtest/gtest.h>

#include <vector>

#include "games/studtable/rules/StudOptions.h"

namespace {
StudTableSetup StudOptionsSpec(int words) {
    StudTableSetup spec;
    spec.optionWords = words;
    spec.optionDefaults[0] = 1;
    spec.optionDefaults[1] = 1;
    spec.optionDefaults[2] = 7;
    return spec;
}
}  // namespace

TEST(StudOptionsTest, TheTwoWordBlockIsTwentyFourBigEndianBytes) {
    const StudTableSetup spec = StudOptionsSpec(2);
    ASSERT_EQ(spec.BlockSize(), 24);
    StudBlock b;
    b.options[0] = 0;
    b.options[1] = 1;
    b.regularNet = Money{-12, -34};
    b.tournamentNet = Money{258, 5};
    std::vector<uint8_t> bytes(24, 0xEE);
    WriteStudBlock(spec, b, bytes.data());
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xF4, 0xFF, 0xFF, 0xFF, 0xDE,
                                           0, 0, 1, 2, 0, 0, 0, 5};
    EXPECT_EQ(bytes, expected);
    const StudBlock back = ReadStudBlock(spec, bytes.data(), bytes.size());
    EXPECT_EQ(back.options[0], 0);
    EXPECT_EQ(back.options[1], 1);
    EXPECT_EQ(back.regularNet, (Money{-12, -34}));
    EXPECT_EQ(back.tournamentNet, (Money{258, 5}));
}

TEST(StudOptionsTest, MissingOrShortBlocksTakeTheDefaultsForWhatTheyLack) {
    const StudTableSetup spec = StudOptionsSpec(2);
    const StudBlock none = ReadStudBlock(spec, nullptr, 24);
    EXPECT_EQ(none.options[0], 1);
    EXPECT_EQ(none.options[1], 1);
    EXPECT_EQ(none.regularNet.Cents(), 0);

    // Only the first word survives; the rest are defaults. Heap copies so
    // that AddressSanitizer sees any read past the short block.
    for (size_t size : {size_t{0}, size_t{3}, size_t{4}, size_t{13}, size_t{23}}) {
        std::vector<uint8_t> full(24, 0);
        full[23] = 9;  // tournament net cents 9 if the whole block were read
        auto* bytes = new uint8_t[size == 0 ? 1 : size];
        std::copy(full.begin(), full.begin() + static_cast<long>(size), bytes);
        const StudBlock b = ReadStudBlock(spec, bytes, size);
        delete[] bytes;
        EXPECT_EQ(b.options[0], size >= 4 ? 0 : 1) << size;
        EXPECT_EQ(b.options[1], size >= 8 ? 0 : 1) << size;
        EXPECT_EQ(b.tournamentNet.Cents(), 0) << size;
    }
}

TEST(StudOptionsTest, DamagedNetsAreNormalised) {
    const StudTableSetup spec = StudOptionsSpec(2);
    std::vector<uint8_t> bytes(24, 0);
    bytes[15] = 250;  // regular net: 0 dollars and 250 cents
    const StudBlock b = ReadStudBlock(spec, bytes.data(), bytes.size());
    EXPECT_EQ(b.regularNet, (Money{2, 50}));
}

TEST(StudOptionsTest, ThreeWordBlocksKeepTheirThirdOption) {
    const StudTableSetup spec = StudOptionsSpec(3);
    ASSERT_EQ(spec.BlockSize(), 28);
    EXPECT_EQ(DefaultStudBlock(spec).options[2], 7);
    StudBlock b = DefaultStudBlock(spec);
    b.options[2] = 3;
    b.regularNet = Money{100, 0};
    std::vector<uint8_t> bytes(28);
    WriteStudBlock(spec, b, bytes.data());
    const StudBlock back = ReadStudBlock(spec, bytes.data(), bytes.size());
    EXPECT_EQ(back.options[2], 3);
    EXPECT_EQ(back.regularNet, (Money{100, 0}));
}
