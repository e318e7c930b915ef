// The keys the money code puts together at run time have their texts: the
// six billion messages (drawn by random(0, 5)) and the caption beside them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "asset_string_texts.h"

namespace {

// The keys whose text is not empty.
std::set<std::string> DefinedKeys() {
    std::set<std::string> keys;
    for (const auto& [key, text] : AssetStringTexts())
        if (!text.empty()) keys.insert(key);
    return keys;
}

TEST(CasinoStringsTest, EveryBillionMessageHasAText) {
    const std::set<std::string> keys = DefinedKeys();
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(keys.count("SID_CASINO_RESETBANKAFTERBILLION_MESSAGE_" + std::to_string(i))) << i;
    EXPECT_TRUE(keys.count("SID_CASINO_RESETBANKAFTERBILLION_TITLE"));
}

}  // namespace
