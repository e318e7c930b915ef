// The keno lounge's sounds in the pack: the ball rattle that loops through
// a drawing, and nothing under the numbers of the lounge's animations,
// which are pictures that nothing plays.

#include <gtest/gtest.h>

#include "tools/pack_support.h"

TEST(KenoLoungeSounds, OnlyTheBallRattleIsPackedAmongTheLoungesEffects) {
    pack::PackResources resources;
    const pack::DecodedOgg rattle = pack::DecodeOgg(resources.Load(kResOGG, 101017));
    ASSERT_TRUE(rattle.ok);
    EXPECT_EQ(rattle.channels, 1);
    EXPECT_GT(static_cast<double>(rattle.samples.size()) / rattle.rate, 1.0) << "long enough to loop unnoticed";
    for (int view : {3203012, 3203013, 3203019, 3203045, 3203046})
        EXPECT_TRUE(resources.Load(kResOGG, view).empty()) << view;
}

TEST(KenoLoungeSounds, TheAmbianceIsAStereoStream) {
    const pack::DecodedOgg ambiance = pack::DecodeOgg(pack::ReadWholeFile(pack::PathOf("streams/101001.ogg")));
    ASSERT_TRUE(ambiance.ok);
    EXPECT_EQ(ambiance.channels, 2);
}
