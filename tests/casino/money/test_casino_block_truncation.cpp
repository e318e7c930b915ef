// Every truncation of a player file holding a casino block loads without a
// crash (under the sanitizers too), and the money rules then run on whatever
// was read. Split in four so the quarters run side by side.

#include <gtest/gtest.h>

#include <unistd.h>

#include "CasinoTestSupport.h"

namespace {

class CasinoBlockTruncationTest : public CasinoFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CasinoBlockTruncationTest, EveryCutLoadsSafely) {
    CasinoPlayer& p = Human(0, M(3000));
    p.InitProductSpecificSettings();
    p.GetCasinoSettings().SetCreditLevel(6);
    ASSERT_TRUE(p.SaveSettingsToFile());
    const std::string whole = ReadTestFile("user0.log");
    WriteTestFile("damaged.log", whole);
    const size_t quarter = whole.size() / 4 + 1;
    const size_t from = quarter * static_cast<size_t>(GetParam());
    const size_t to = std::min(whole.size(), from + quarter);
    // Longest first, so each cut only shortens the file.
    for (size_t cut = to; cut-- > from;) {
        ASSERT_EQ(truncate("damaged.log", static_cast<off_t>(cut)), 0);
        TestCasinoPlayer q;
        if (!q.LoadSettingsFromFile("damaged.log", PlayerLoadMode::InMemoryOnly)) continue;
        q.SetFileName("");
        ASSERT_GE(q.GetCreditLevel(), 0);
        ASSERT_LE(q.GetCreditLevel(), 6);
        ASSERT_LT(q.GetCasinoSettings().GetCardNumber().size(), kCardNumberSize);
        q.AddToBank(M(10));
        ASSERT_LE(q.GetBank().Cents(), 100000000000LL);
    }
}

INSTANTIATE_TEST_SUITE_P(Quarters, CasinoBlockTruncationTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
