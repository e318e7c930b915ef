// The program's registry: the games that have arrived answer through their
// own entries, not the placeholders.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AppOptions.h"
#include "CasinoProduct.h"
#include "casino/registry/GameRegistry.h"
#include "games/baccarat/BaccaratRoomInterface.h"
#include "games/bigraise/BigRaiseRoomInterface.h"
#include "games/blackjack/room/BlackjackRoomInterface.h"
#include "games/horseracing/HorseRacingRoomInterface.h"
#include "games/paigow/PaiGowRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"
#include "games/royalmatch/RoyalMatchRoomInterface.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/videoblackjack/VideoBlackjackEntry.h"
#include "games/videopoker/VideoPokerEntry.h"
#include "games/videoslots/MLVSlotRoomInterface.h"
#include "casino/registry/PlaceholderRoomInterface.h"
#include "poker/table/room/PokerRoomInterface.h"

// Looks each game up by number in a registry built afresh by MakeCasinoRegistry, then uses
// dynamic_cast to prove which room interface class answers. A null cast means the number is held
// by some other class. The entry found is then asked for fixed facts, such as the size of its
// settings block and its save name, which must match exactly. The tests share no state, so they
// can run in any order; each registry is a local that stays in scope while its entries are used.
TEST(ProductRegistryTest, ArrivedGamesHaveTheirOwnEntries) {
    const auto registry = MakeCasinoRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_NE(dynamic_cast<BlackjackRoomInterface*>(registry->Find(2)), nullptr);
    // Game 2 must fail this cast as well as pass the one above, so blackjack and Royal Match (game
    // 13) cannot be mixed up.
    EXPECT_EQ(dynamic_cast<RoyalMatchRoomInterface*>(registry->Find(2)), nullptr);
    auto* royalMatch = dynamic_cast<RoyalMatchRoomInterface*>(registry->Find(13));
    // ASSERT, not EXPECT: the next line dereferences the pointer, so a failed cast has to end the
    // test here.
    ASSERT_NE(royalMatch, nullptr);
    EXPECT_EQ(royalMatch->GetSizeOfGameSettings(), 80);
    auto* baccarat = dynamic_cast<BaccaratRoomInterface*>(registry->Find(0));
    ASSERT_NE(baccarat, nullptr);
    EXPECT_EQ(baccarat->GetSizeOfGameSettings(), 24);
    auto* bigRaise = dynamic_cast<BigRaiseRoomInterface*>(registry->Find(1));
    ASSERT_NE(bigRaise, nullptr);
    EXPECT_EQ(bigRaise->GetSizeOfGameSettings(), 28);
}

TEST(ProductRegistryTest, BothPaiGowTablesHaveTheirOwnEntriesAndBlocks) {
    const auto registry = MakeCasinoRegistry();
    ASSERT_NE(registry, nullptr);
    for (int game : {10, 5}) {
        auto* paiGow = dynamic_cast<PaiGowRoomInterface*>(registry->Find(game));
        ASSERT_NE(paiGow, nullptr) << "game " << game;
        EXPECT_EQ(paiGow->GetSizeOfGameSettings(), 36) << "game " << game;
    }
    // One object registered under both numbers would pass the loop above, since class and size are
    // the same. Comparing the pointers demands two separate entries.
    EXPECT_NE(registry->Find(10), registry->Find(5));
}

TEST(ProductRegistryTest, HorseRacingHasItsOwnEntryAndSaveName) {
    const auto registry = MakeCasinoRegistry();
    auto* horseRacing = dynamic_cast<HorseRacingRoomInterface*>(registry->Find(7));
    ASSERT_NE(horseRacing, nullptr);
    EXPECT_EQ(horseRacing->GetSizeOfGameSettings(), 12);
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(horseRacing->GetSaveGameName(), "horseracing");
}

TEST(ProductRegistryTest, TheSlotMachinesHaveTheirOwnEntryAndBlock) {
    const auto registry = MakeCasinoRegistry();
    auto* slots = dynamic_cast<SlotMachineRoomInterface*>(registry->Find(14));
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->GetSizeOfGameSettings(), 8);
    EXPECT_STREQ(slots->GetSaveGameName(), "SlotMachine");
}

// The multi-line video slots (game 21): 8 bytes, "videoslot", the placeholder's menus and the actions.
TEST(ProductRegistryTest, TheVideoSlotsHaveTheirOwnEntryAndBlock) {
    const auto registry = MakeCasinoRegistry();
    auto* entry = dynamic_cast<MLVSlotRoomInterface*>(registry->Find(21));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetSizeOfGameSettings(), 8);
    EXPECT_STREQ(entry->GetSaveGameName(), "videoslot");
    EXPECT_EQ(entry->GetGameTexBase(), 3234000);
    EXPECT_EQ(entry->GetStatisticsRoomNum(), 14);
    EXPECT_FALSE(entry->RoomHasStatistics());
    char block[8];
    // Filled with a non-zero pattern first, so the zeros checked below can only come from
    // InitGameStatistics, and all 8 bytes must have been written.
    std::memset(block, 0x55, sizeof block);
    EXPECT_TRUE(entry->InitGameStatistics(block));
    for (char b : block) EXPECT_EQ(b, 0);
    // A null block has to be refused with false.
    EXPECT_FALSE(entry->InitGameStatistics(nullptr));
    // The placeholder's menus, and the actions menu.
    std::vector<int> machines;
    // The menu list has no count: a menuID of -1 ends it.
    for (zebMenuInfo* m = entry->GetGameMenus(); m->menuID != -1; ++m) {
        if (m->menuID == 3234000)
            for (int i = 0; m->itemIDs[i] != -1; ++i) machines.push_back(m->itemIDs[i]);
        // Five menus share one layout. Only two slots are checked: slot 0 holds 3207036 and slot
        // 11 holds 3207036 + 11 = 3207047.
        if (m->menuID >= 3234001 && m->menuID <= 3234005) {
            EXPECT_EQ(m->itemIDs[0], 3207036);
            EXPECT_EQ(m->itemIDs[11], 3207047);
        }
        if (m->menuID == 3234006) {
            // The first five slots run in step with the index: slot 0 is 3234007 and slot 4 is
            // 3234011.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(m->itemIDs[i], 3234007 + i);
        }
    }
    // The order counts as well as the contents. This also proves that menu 3234000 was in the
    // list, because machines stays empty without it.
    EXPECT_EQ(machines, (std::vector<int>{3234005, 3234002, 3234001, 3234004, 3234003, 3211000, 3210000}));
    EXPECT_EQ(entry->GetGameMenuButtonInfo(3234000), nullptr);
}

// Poker has its own entry, and every family of its variants plays.
TEST(ProductRegistryTest, PokerHasItsOwnEntryWithEveryFamilyOpen) {
    const auto registry = MakeCasinoRegistry();
    auto* poker = dynamic_cast<PokerRoomInterface*>(registry->Find(11));
    ASSERT_NE(poker, nullptr);
    EXPECT_EQ(poker->GetSizeOfGameSettings(), 24);
    EXPECT_STREQ(poker->GetSaveGameName(), "poker");
    EXPECT_TRUE(IsPokerFamilyOpen(kPokerDrawFamily));
    EXPECT_TRUE(IsPokerFamilyOpen(kPokerStudFamily));
    EXPECT_TRUE(IsPokerFamilyOpen(kPokerHoldemFamily));

    // argv[0] is the program's name, as in main, so the count of 2 passes a single option.
    const char* argv[] = {"casino", "--poker-test-hands"};
    AppOptions options;
    std::string error;
    // On failure the parser's own message is printed, and the test stops before options is read.
    ASSERT_TRUE(ParseAppOptions(2, argv, &options, &error)) << error;
    EXPECT_TRUE(options.pokerTestHands);
    // strstr gives null when the text is absent: the option is accepted, yet the usage text must
    // not mention lower-case "poker".
    EXPECT_EQ(std::strstr(AppUsage(), "poker"), nullptr);
}

// Both video poker games have their own entries and answer through game
// 17's 8-byte block under one save name.
TEST(ProductRegistryTest, VideoPokerGamesHaveTheirOwnEntriesAndShareOneBlock) {
    const auto registry = MakeCasinoRegistry();
    auto* single = dynamic_cast<VideoPokerRoomInterface*>(registry->Find(17));
    auto* multi = dynamic_cast<VPMultiRoomInterface*>(registry->Find(18));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    // What the two games have in common is checked through the base class, so one loop serves both
    // types.
    for (RoomInterface* entry : {registry->Find(17), registry->Find(18)}) {
        EXPECT_FALSE(IsPlaceholderEntry(entry));
        EXPECT_EQ(entry->GetSizeOfGameSettings(), 8);
        EXPECT_STREQ(entry->GetSaveGameName(), "videopoker");
    }
    // Here the two entries differ: only game 17 has the statistics drop-down entry, although both
    // use the same save name.
    EXPECT_TRUE(single->RoomHasStatisticsDropDownEntry());
    EXPECT_FALSE(multi->RoomHasStatisticsDropDownEntry());
}

// Video blackjack has its own entry and its own 8-byte block.
TEST(ProductRegistryTest, VideoBlackjackHasItsOwnEntryAndBlock) {
    const auto registry = MakeCasinoRegistry();
    auto* entry = dynamic_cast<VideoBlackjackRoomInterface*>(registry->Find(16));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(IsPlaceholderEntry(entry));
    EXPECT_EQ(entry->GetSizeOfGameSettings(), 8);
    EXPECT_STREQ(entry->GetSaveGameName(), "videoblackjack");
}
