// Damaged player files: every one loads or is refused without a crash, and
// none is changed on disk by a load or a scan.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cards/FaceFiles.h"
#include "platform/base/OSRandom.h"
#include "shell/profile/PlayerFile.h"
#include "shell/test_player_fixture.h"
#include "support/temp_dir.h"

namespace {

class PlayerFileDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlayer player(&product);
        player.Init(0, PLAYER_HUMAN_FACE);
        player.SetName("Olive");
        player.SetFaceFileName("0000007.fac");
        ASSERT_TRUE(player.SetFileName("user0.log"));
        ASSERT_TRUE(player.SaveSettingsToFile());
        real = ReadBytes("user0.log");
    }

    // Loads the bytes as a seated profile and as a scan; the file must stay
    // as written and whatever loaded must be well-formed.
    void Check(const std::vector<uint8_t>& bytes, const std::string& what) {
        WriteTestFile("user1.log", std::string(bytes.begin(), bytes.end()));
        TestPlayer player(&product);
        if (player.LoadSettingsFromFile("user1.log")) {
            const GameSettings& s = player.GetCommonSettings();
            EXPECT_LT(strnlen(s.name, sizeof s.name), sizeof s.name) << what;
            EXPECT_TRUE(s.faceFile[0] == '\0' || IsValidFaceFileName(s.faceFile)) << what;
            EXPECT_EQ(player.GetProductSpecificSettingsSize(), product.productSize) << what;
            for (int g = 0; g < 3; ++g) {
                ASSERT_NE(player.GetGameSpecificSettings(g), nullptr) << what;
                EXPECT_EQ(player.GetGameSpecificSettingsSize(g), product.gameSizes[g]) << what;
            }
        }
        GameSettings probe;
        if (ProbePlayerFile("user1.log", probe)) {
            EXPECT_LT(strnlen(probe.name, sizeof probe.name), sizeof probe.name);
        }
        ASSERT_EQ(ReadBytes("user1.log"), bytes) << what;
    }

    TempDir dir;
    TestProduct product;
    std::vector<uint8_t> real;
    LineCounter quiet{"\x01"};  // keeps the expected log lines out of the output
};
}  // namespace

TEST_F(PlayerFileDamageTest, EveryTruncation) {
    for (size_t size = 0; size < real.size(); ++size)
        Check(std::vector<uint8_t>(real.begin(), real.begin() + static_cast<long>(size)), std::to_string(size));
}

TEST_F(PlayerFileDamageTest, RandomBytes) {
    OSRandom generator(2024);
    for (int round = 0; round < 200; ++round) {
        size_t size = generator.GetRandom(6000);
        std::vector<uint8_t> bytes(size);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(generator.GetRandom(256));
        // Half of them start like a player file, to get past the first word.
        if (round % 2 == 0 && size >= 4) PutU32(bytes, 0, 2448);
        Check(bytes, "round " + std::to_string(round));
    }
}

TEST_F(PlayerFileDamageTest, OverLongSizeWords) {
    const size_t sizeWords[] = {0, 2452, 2456 + 16, 2456 + 16 + 12, 2456 + 16 + 12 + 16};
    for (size_t at : sizeWords) {
        for (uint32_t value : {0xFFFFFFFFu, 0x80000000u, static_cast<uint32_t>(real.size() - at - 3)}) {
            std::vector<uint8_t> bytes = real;
            PutU32(bytes, at, value);
            Check(bytes, std::to_string(at) + "=" + std::to_string(value));
        }
    }
}

TEST_F(PlayerFileDamageTest, UnterminatedTexts) {
    std::vector<uint8_t> bytes = real;
    std::memset(&bytes[8], 'Q', 52);
    std::memset(&bytes[60], '9', 28);
    Check(bytes, "unterminated");
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user1.log"));
    EXPECT_EQ(std::string(player.GetName()), std::string(51, 'Q'));
    EXPECT_STREQ(player.GetFaceFileName(), "");
}
