// Cel lists, lip-sync re-timing and the silhouettes' blink lists.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/CelList.h"
#include "cards/SilhouetteBlinks.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"

// Entries are byte pairs of cel and ticks, so these five bytes give (3, 10) and (4, 20) and the
// trailing 5 is dropped. An index outside the list reads as a zero entry, and StartOf adds the
// ticks before an entry: 10 + 20 = 30, which is also the answer for indices past the end.
TEST(CelList, BoundsOfTheResource) {
    CelList list;
    std::vector<uint8_t> bytes = {3, 10, 4, 20, 5};  // odd: the last byte is no entry
    ASSERT_TRUE(list.Assign(bytes.data(), bytes.size()));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1).cel, 4);
    EXPECT_EQ(list.At(2).cel, 0);
    EXPECT_EQ(list.At(-1).ticks, 0);
    EXPECT_EQ(list.StartOf(0), 0);
    EXPECT_EQ(list.StartOf(2), 30);
    EXPECT_EQ(list.StartOf(9), 30);

    // A buffer of exactly kMaxBytes still fits; one of 2000 bytes is refused as a whole, and the
    // 512 entries already loaded are dropped instead of being kept.
    std::vector<uint8_t> full(CelList::kMaxBytes, 1);
    EXPECT_TRUE(list.Assign(full.data(), full.size()));
    EXPECT_EQ(list.Count(), 512);
    std::vector<uint8_t> tooLong(2000, 1);
    EXPECT_FALSE(list.Assign(tooLong.data(), tooLong.size()));
    EXPECT_TRUE(list.Empty());
    // Null with size zero counts as a valid empty list, so success alone does not mean there are
    // entries to play.
    EXPECT_TRUE(list.Assign(static_cast<const uint8_t*>(nullptr), 0));
    EXPECT_TRUE(list.Empty());
}

TEST(LipSync, EntriesAreRetimedAgainstTheSoundHeard) {
    struct Case {
        int elapsed, start, ticks;
        LipSyncHold hold;
    };
    const Case cases[] = {
        {120, 100, 4, {0, true}},    // sound 20 ticks ahead: skip on at once
        {102, 100, 4, {2, false}},   // 2 ahead: shortened
        {104, 100, 4, {0, false}},   // just caught up: no catch-up jump
        {108, 100, 4, {0, false}},   // 4 too late: not yet a catch-up
        {109, 100, 4, {0, true}},    // 5 too late
        {70, 100, 4, {19, false}},   // mouth 30 ahead: waits at most 15 more
        {95, 100, 4, {9, false}},    // 5 ahead: waits 5
        {100, 100, 4, {4, false}},   // on time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // The hold is start + ticks - elapsed, kept between zero and ticks + 15: at elapsed 95 it
        // is 100 + 4 - 95 = 9, and at 70 the raw 34 is cut to 19.
        LipSyncHold h = RetimeLipSyncEntry(c.elapsed, c.start, c.ticks);
        EXPECT_EQ(h.ticks, c.hold.ticks);
        EXPECT_EQ(h.catchUp, c.hold.catchUp);
    }
    // Sixty ticks make a second and fractions are dropped: 16 ms is 0.96 ticks and gives 0, 17 ms
    // is 1.02 and gives 1.
    EXPECT_EQ(LipSyncTicksFromMs(1000), 60);
    EXPECT_EQ(LipSyncTicksFromMs(16), 0);
    EXPECT_EQ(LipSyncTicksFromMs(17), 1);
}

TEST(SilhouetteBlinks, EachSilhouetteGetsItsKindOfList) {
    // The fixed seed makes the random picks below repeatable, so the sixty draws cannot miss a
    // list on one run and find it on the next.
    TheRandomGenerator().Seed(7);
    using namespace silhouette;
    for (int i : {0, 4, 13, 15}) EXPECT_EQ(ChooseBlink(kFirstIndexedView + i).entries, nullptr);
    EXPECT_EQ(ChooseBlink(kFirstIndexedView + 1).entries, StandardBlink().entries);
    EXPECT_EQ(ChooseBlink(1012001).entries, StandardBlink().entries);
    // Collects the distinct lists drawn for one silhouette. Lists are compared by address, so each
    // accessor has to return the same array on every call.
    auto seen = [](int index) {
        std::set<const CelEntry*> lists;
        for (int k = 0; k < 60; ++k) lists.insert(ChooseBlink(kFirstIndexedView + index).entries);
        return lists;
    };
    EXPECT_EQ(seen(26), (std::set<const CelEntry*>{Vegies0Blink().entries, Vegies1Blink().entries}));
    EXPECT_EQ(seen(29), (std::set<const CelEntry*>{WomanLook().entries, StandardBlink().entries}));
    EXPECT_EQ(seen(37), (std::set<const CelEntry*>{Octopus1Blink().entries, Octopus2Blink().entries,
                                                   StandardBlink().entries}));
    EXPECT_EQ(seen(38), (std::set<const CelEntry*>{Chili1Blink().entries, StandardBlink().entries}));
    EXPECT_EQ(seen(41), (std::set<const CelEntry*>{Cat1Blink().entries, StandardBlink().entries}));
    EXPECT_EQ(seen(53), (std::set<const CelEntry*>{Corn1Blink().entries, StandardBlink().entries}));
    EXPECT_EQ(Octopus2Blink().count, 4u);
    EXPECT_EQ(Vegies0Blink().count, 8u);
}
