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
#include "support/golden_switch.h"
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
        std::filesystem::path(__FILE__).parent_path() / "golden" / "text_group_box.tga";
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
