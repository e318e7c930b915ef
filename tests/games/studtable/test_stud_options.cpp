// The stud table's block of a player file.

#include <gtest/gtest.h>

#include "games/studtable/StudOptions.h"

TEST(StudOptionsTest, ANullBlockGivesTheDefaults) {
    StudTableSpec spec;
    const StudBlock block = ReadStudBlock(spec, nullptr, 0);
    EXPECT_EQ(block.regularNet.Cents(), 0);
}
