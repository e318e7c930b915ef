/*
 * Checks how the start-up code composes its lists of resource folders and package files. The C
 * arrays passed in end at an empty string, so entries behind it are not read. Names that could
 * lead out of the package folder are dropped or replaced by a default, and the order of the
 * results is checked along with their content.
 */
#include <gtest/gtest.h>

#include "platform/base/DebugLog.h"
#include "shell/startup/PackageLists.h"

using Names = std::vector<std::string>;

TEST(PackageLists, ResourcePathsStartWithTheFixedFolders) {
    EXPECT_EQ(ResourcePathList(nullptr), (Names{"./resource", "./"}));
    const char* const product[] = {"./casino", "./casino/optional", "", "./never"};
    EXPECT_EQ(ResourcePathList(product), (Names{"./resource", "./", "./casino", "./casino/optional"}));
}

TEST(PackageLists, LanguagePackagesUseOnlySafeCodes) {
    EXPECT_EQ(StringPrfNames("l8n-", "en"), (Names{"l8n-en.prf", "l8n-en.zip", "l8n-en.pod"}));
    EXPECT_EQ(StringPrfNames("l8n-", "pt_BR")[0], "l8n-pt_BR.prf");
    // The code of sixteen characters falls back to "en" while the one of fifteen below is
    // accepted, which puts the limit at fifteen.
    for (const char* bad : {"../../etc", "en/..", "", "a.b", "1234567890123456", "de\\x"})
        EXPECT_EQ(StringPrfNames("l8n-", bad)[0], "l8n-en.prf") << bad;
    EXPECT_EQ(StringPrfNames("l8n-", nullptr)[0], "l8n-en.prf");
    EXPECT_EQ(StringPrfNames("../", "fr")[0], "l8n-fr.prf");
    EXPECT_EQ(ValidLanguageCode("123456789012345"), "123456789012345");
}

TEST(PackageLists, PackageOrderEndsWithTenPatches) {
    const char* const product[] = {"casino.prf", "../outside.prf", ""};
    const char* const blackjack[] = {"blackjack.prf", ""};
    const char* const keno[] = {"keno.prf", "keno2.prf", ""};
    SetDebugStringSink([](const char*) {});
    // The path that leaves the folder is dropped. The null entry stands for a game without a list
    // and is skipped without losing the games after it.
    Names names = PrfList(product, "product.prf", {blackjack, nullptr, keno});
    SetDebugStringSink(nullptr);
    Names expected = {"casino.prf", "product.prf", "blackjack.prf", "keno.prf", "keno2.prf"};
    for (int n = 1; n <= 10; ++n) expected.push_back("patch" + std::to_string(n) + ".prf");
    EXPECT_EQ(names, expected);

    Names bare = PrfList(nullptr, nullptr, {});
    ASSERT_EQ(bare.size(), 10u);
    EXPECT_EQ(bare.front(), "patch1.prf");
    EXPECT_EQ(bare.back(), "patch10.prf");
}

TEST(PackageLists, CharacterPackagesUseTheLastWordOfSafeNames) {
    SetDebugStringSink([](const char*) {});
    // "Lady Zelda" gives Zelda. "trailing " gives nothing, since no word follows its last space,
    // and the two names with slashes are refused.
    Names names = CharacterPrfNames({"VINCENT", "Lady Zelda", "../../x", "a/b", "trailing "});
    SetDebugStringSink(nullptr);
    EXPECT_EQ(names, (Names{"VINCENT.prf", "VINCENT.zip", "VINCENT.pod", "Zelda.prf", "Zelda.zip", "Zelda.pod"}));
    EXPECT_FALSE(IsSafePackageName(".."));
    EXPECT_FALSE(IsSafePackageName("a..b"));
    EXPECT_TRUE(IsSafePackageName("patch1.prf"));
}
