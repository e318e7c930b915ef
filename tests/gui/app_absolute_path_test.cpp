// Paths given on the command line are made absolute before the game thread
// changes folders, and named as the player knows the folder: "." and ".."
// resolved, no trailing "/." (a notice about "--user ." names the folder).

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>

#include "AppRunner.h"

TEST(AbsolutePath, ResolvesDotsAgainstTheCurrentFolder) {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    const std::string parent = here.substr(0, here.rfind('/') == 0 ? 1 : here.rfind('/'));
    EXPECT_EQ(AbsolutePath("."), here);
    EXPECT_EQ(AbsolutePath("./"), here);
    // Another test may have left the process in the root folder.
    const auto in = [&](const std::string& name) { return (here == "/" ? "" : here) + "/" + name; };
    EXPECT_EQ(AbsolutePath("user"), in("user"));
    EXPECT_EQ(AbsolutePath("./user/."), in("user"));
    EXPECT_EQ(AbsolutePath("user/../other/"), in("other"));
    EXPECT_EQ(AbsolutePath(".."), parent);
    EXPECT_EQ(AbsolutePath("/abs/./left/alone"), "/abs/./left/alone");
    EXPECT_EQ(AbsolutePath(""), "");
}
