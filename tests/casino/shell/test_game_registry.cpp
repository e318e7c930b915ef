// The registry's table: the 22 records in their fixed order, lookups by game
// number (first match) and help topics (last match), and putting a game's
// real entry in place of its placeholder.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderRoomInterface.h"

namespace {

struct RegistryRowCase {
    int game;
    int helpTopic;
};

// Table order, not game-number order.
const RegistryRowCase kExpectedRegistryRows[] = {
    {0, 3216000},  {2, 3201000},  {3, 3213000},  {4, 3202000},  {7, 3209000},  {8, 3203000},
    {9, 3214000},  {10, 3204000}, {11, 3110000}, {12, 3206000}, {14, 3207000}, {15, 3215000},
    {16, 3217000}, {17, 3208000}, {18, 3208000}, {19, 3207000}, {20, 3207000}, {6, 3220002},
    {1, 3221002},  {5, 3223002},  {13, 3222002}, {21, 3210000},
};

TEST(GameRegistryTest, HoldsTheTwentyTwoGamesInTableOrder) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    ASSERT_EQ(registry->Count(), 22);
    std::vector<RoomInterface*> seen;
    for (int i = 0; i < registry->Count(); ++i) {
        const RoomInterfaceRecord& r = registry->Record(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.game, kExpectedRegistryRows[i].game);
        EXPECT_EQ(r.helpTopic, kExpectedRegistryRows[i].helpTopic);
        ASSERT_NE(r.entry, nullptr);
        EXPECT_TRUE(IsPlaceholderEntry(r.entry));
        EXPECT_EQ(registry->Find(r.game), r.entry);
        auto* placeholder = dynamic_cast<PlaceholderRoomInterface*>(r.entry);
        EXPECT_EQ(placeholder->GetGameNumber(), r.game);
        // One object per record: no entry serves two games.
        for (RoomInterface* other : seen) EXPECT_NE(other, r.entry);
        seen.push_back(r.entry);
    }
}

TEST(GameRegistryTest, TheTwoPaiGowGamesAreSeparateEntriesOfTheirVariants) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    auto* fortune = dynamic_cast<PlaceholderRoomInterface*>(registry->Find(5));
    auto* plain = dynamic_cast<PlaceholderRoomInterface*>(registry->Find(10));
    ASSERT_NE(fortune, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(fortune, plain);
    EXPECT_EQ(fortune->GetVariant(), 1);
    EXPECT_EQ(plain->GetVariant(), 0);
    EXPECT_STREQ(fortune->GetSaveGameName(), "fortpg");
    EXPECT_STREQ(plain->GetSaveGameName(), "paigow");
}

TEST(GameRegistryTest, NumbersNoRecordHasFindNothing) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    for (int game : {22, -1, 3200000, 3200001, 1000}) {
        EXPECT_EQ(registry->Find(game), nullptr) << game;
        bool found = true;
        EXPECT_EQ(registry->HelpTopic(game, &found), 0) << game;
        EXPECT_FALSE(found) << game;
    }
}

TEST(GameRegistryTest, HelpTopicsComeFromTheRecords) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    const RegistryRowCase cases[] = {{0, 3216000}, {11, 3110000}, {5, 3223002}, {17, 3208000},
                                     {18, 3208000}, {20, 3207000}, {21, 3210000}, {6, 3220002}};
    for (const RegistryRowCase& c : cases) {
        bool found = false;
        EXPECT_EQ(registry->HelpTopic(c.game, &found), c.helpTopic) << c.game;
        EXPECT_TRUE(found) << c.game;
        EXPECT_EQ(registry->HelpTopic(c.game, nullptr), c.helpTopic) << c.game;
    }
}

// With a game recorded twice, the entry comes from the first record and the
// help topic from the last.
TEST(GameRegistryTest, FirstRecordGivesTheEntryLastGivesTheHelpTopic) {
    const auto registry = GameRegistry::MakeWithPlaceholders({{2, 111}, {4, 222}, {2, 333}, {99, 444}});
    ASSERT_EQ(registry->Count(), 4);
    EXPECT_EQ(registry->Find(2), registry->Record(0).entry);
    EXPECT_NE(registry->Find(2), registry->Record(2).entry);
    bool found = false;
    EXPECT_EQ(registry->HelpTopic(2, &found), 333);
    EXPECT_TRUE(found);
    // A number without placeholder data keeps its record and help topic.
    EXPECT_EQ(registry->Find(99), nullptr);
    EXPECT_EQ(registry->HelpTopic(99, &found), 444);
    EXPECT_TRUE(found);
    for (int none : {-1, 0, 3, 98, 100, 5000}) EXPECT_EQ(registry->Find(none), nullptr) << none;
}

class CountedRegistryEntry : public PlaceholderRoomInterface {
public:
    CountedRegistryEntry(int game, int* deleted) : PlaceholderRoomInterface(*FindPlaceholderGameData(game)), deleted_(deleted) {}
    ~CountedRegistryEntry() override { ++*deleted_; }

private:
    int* deleted_;
};

TEST(GameRegistryTest, ReplacePutsTheNewEntryInAndOwnsIt) {
    int deleted = 0;
    {
        auto registry = GameRegistry::MakeWithPlaceholders();
        auto entry = std::make_unique<CountedRegistryEntry>(2, &deleted);
        RoomInterface* raw = entry.get();
        registry->Replace(2, std::move(entry));
        EXPECT_EQ(registry->Find(2), raw);
        EXPECT_EQ(registry->Record(1).entry, raw);
        // The other games keep theirs.
        EXPECT_TRUE(IsPlaceholderEntry(registry->Find(0)));
        EXPECT_NE(registry->Find(5), registry->Find(10));

        // Replacing again deletes the replaced entry at once.
        registry->Replace(2, std::make_unique<CountedRegistryEntry>(2, &deleted));
        EXPECT_EQ(deleted, 1);
        EXPECT_NE(registry->Find(2), raw);

        // Nothing changes for a null entry or a game without a record; an
        // entry nobody can take is deleted.
        RoomInterface* current = registry->Find(2);
        registry->Replace(2, nullptr);
        EXPECT_EQ(registry->Find(2), current);
        registry->Replace(22, std::make_unique<CountedRegistryEntry>(2, &deleted));
        EXPECT_EQ(deleted, 2);
        EXPECT_EQ(registry->Find(22), nullptr);
        EXPECT_EQ(registry->Count(), 22);
    }
    EXPECT_EQ(deleted, 3);
}

TEST(GameRegistryTest, RecordOutOfRangeGivesTheFirstRecord) {
    const auto registry = GameRegistry::MakeWithPlaceholders();
    EXPECT_EQ(&registry->Record(22), &registry->Record(0));
    EXPECT_EQ(&registry->Record(-1), &registry->Record(0));
}

}  // namespace
