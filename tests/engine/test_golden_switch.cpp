// Only CASINO_REGENERATE_GOLDEN=1 rewrites golden images; any other setting
// compares, so a comparison can never quietly pass.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixels/FrameBuffer.h"
#include "support/golden_file.h"
#include "support/golden_switch.h"
#include "support/temp_dir.h"
#include "test_text_support.h"

namespace {

// Sets the variable for one test and puts the old value back.
class RegenerateSetting {
public:
    explicit RegenerateSetting(const char* value) {
        if (const char* old = std::getenv(kName)) old_ = old;
        if (value)
            ::setenv(kName, value, 1);
        else
            ::unsetenv(kName);
    }
    ~RegenerateSetting() {
        if (old_)
            ::setenv(kName, old_->c_str(), 1);
        else
            ::unsetenv(kName);
    }

private:
    static constexpr const char* kName = "CASINO_REGENERATE_GOLDEN";
    std::optional<std::string> old_;
};

std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(GoldenSwitch, OnlyOneRegenerates) {
    const struct {
        const char* value;
        bool regenerate;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"yes", false}, {"10", false}, {"1", true}};
    for (const auto& c : cases) {
        RegenerateSetting setting(c.value);
        EXPECT_EQ(RegenerateGoldenImages(), c.regenerate) << (c.value ? c.value : "(unset)");
    }
}

TEST(GoldenSwitch, ASettingOfZeroComparesAndLeavesTheGoldenImageAlone) {
    const std::filesystem::path golden =
        StoredGoldenPath(std::filesystem::path(__FILE__).parent_path() / "golden" / "text_group_box.tga");
    const std::vector<char> before = Bytes(golden);
    ASSERT_FALSE(before.empty());
    // A mismatch leaves its picture in the working folder; this one is ours.
    const std::filesystem::path actual = "text_group_box.actual.tga";
    const bool actualWasThere = std::filesystem::exists(actual);
    FrameBuffer blank(640, 480, 4, true);
    for (const char* value : {"0", "false"}) {
        RegenerateSetting setting(value);
        std::string problem = CompareWithGolden(&blank, sRECT{10, 5, 250, 180}, "text_group_box");
        EXPECT_NE(problem.find("pixels differ"), std::string::npos) << value << ": " << problem;
    }
    EXPECT_EQ(Bytes(golden), before);
    if (!actualWasThere) std::filesystem::remove(actual);
}

// A picture is stored compressed (an unchanged one is left as it is), replaces
// an older plain copy, and reads back byte for byte; a damaged compressed copy
// does not read as a picture.
TEST(GoldenFile, StoresCompressedAndReadsEitherForm) {
    TempDir dir;
    const std::filesystem::path plain = dir.Path("shot.tga");
    const std::vector<uint8_t> old{1, 2, 3}, picture(70000, 7);
    WriteTestFile(plain, "\x01\x02\x03");
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadGoldenPicture(plain, &read));
    EXPECT_EQ(read, old);
    ASSERT_TRUE(WriteGoldenPicture(plain, old));  // the same picture: left as it is
    EXPECT_EQ(StoredGoldenPath(plain).filename(), "shot.tga");
    ASSERT_TRUE(WriteGoldenPicture(plain, picture));
    EXPECT_FALSE(std::filesystem::exists(plain));
    EXPECT_EQ(StoredGoldenPath(plain).filename(), "shot.tga.gz");
    EXPECT_LT(std::filesystem::file_size(StoredGoldenPath(plain)), picture.size() / 10);
    ASSERT_TRUE(ReadGoldenPicture(plain, &read));
    EXPECT_EQ(read, picture);
    std::filesystem::resize_file(StoredGoldenPath(plain), 20);
    EXPECT_FALSE(ReadGoldenPicture(plain, &read));
}
