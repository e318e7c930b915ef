/*
 * Checks how a seat's player object behaves in memory: what it holds before and after Init, how
 * its settings are reached and what happens to bad arguments. The blocks for the product and its
 * games take their sizes and first contents from hooks, which a TestProduct supplies here, so
 * expected bytes follow from that product. Getters that are misused report an assertion and still
 * return a harmless default, and a LineCounter counts those reports. Assignment takes one of two
 * paths: it reloads the source's file when that can be read, and otherwise copies the blocks from
 * memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/Player.h"
#include "shell/test_player_fixture.h"
#include "support/temp_dir.h"

namespace {
class PlayerTest : public ::testing::Test {
protected:
    // Built anew for each test, so a changed current room in one test does not reach the next.
    TestProduct product;
};
}  // namespace

TEST_F(PlayerTest, NewPlayerIsAnEmptySeatWithoutBlocks) {
    TestPlayer player(&product);
    EXPECT_TRUE(player.IsEmpty());
    EXPECT_FALSE(player.HasSettingsBlocks());
    EXPECT_EQ(player.GetAIShadow(), -1);
    EXPECT_EQ(player.GetCharacter(), nullptr);
    EXPECT_EQ(player.GetProductSpecificSettings(), nullptr);
    // Counting starts here: asking for a game's block before Init reports one assertion and
    // returns null.
    LineCounter log("Assert");
    EXPECT_EQ(player.GetGameSpecificSettings(0), nullptr);
    EXPECT_EQ(log.count, 1);
}

TEST_F(PlayerTest, InitGivesAHumanSeatWithDefaults) {
    TestPlayer player(&product);
    player.Init(2, PLAYER_HUMAN_SHADOW);
    EXPECT_TRUE(player.IsHuman());
    EXPECT_EQ(player.GetSeat(), 2);
    EXPECT_EQ(player.GetAIID(), NOBODY);
    EXPECT_STREQ(player.GetFileName(), "");
    const GameSettings& s = player.GetCommonSettings();
    EXPECT_EQ(s.animations, 1);
    EXPECT_EQ(s.soundEffects, 1);
    EXPECT_EQ(s.speech, 1);
    EXPECT_EQ(s.speed, 3);
    EXPECT_EQ(s.attitude, 5);
    EXPECT_EQ(s.shadow, 0);
    EXPECT_EQ(s.backgroundNoise, 1);
    EXPECT_EQ(s.backgroundMusic, 1);
    EXPECT_EQ(s.backgroundMusicVolume, 5);
    EXPECT_EQ(s.backgroundMusicWavNumber, 3200500);
    EXPECT_EQ(s.cardBackViewNumber, 3200100);
    EXPECT_EQ(s.cardFrontViewNumber, 3200200);
    EXPECT_EQ(s.backgroundViewNumber, -1);
    EXPECT_EQ(s.rewardsOpen, 0);
    // The test product has three games, so the numbers 0 to 2 get real defaults, with 2, 3 and 4
    // preferred players. Game 3 gets false and 0, as the checks after the loop show.
    for (int g = 0; g < 3; ++g) {
        EXPECT_TRUE(player.WantsToShowGSEveryTime(g));
        EXPECT_EQ(player.GetPreferredNumPlayers(g), 2 + g);
    }
    EXPECT_FALSE(player.WantsToShowGSEveryTime(3));
    EXPECT_EQ(player.GetPreferredNumPlayers(3), 0);

    EXPECT_EQ(player.productInits, 1);
    ASSERT_EQ(player.GetProductSpecificSettingsSize(), 16);
    // The last byte proves that the whole 16-byte block was set up. The cast matters because a
    // plain char may be signed, and 0xAB would then compare as a negative number.
    EXPECT_EQ(static_cast<uint8_t>(player.GetProductSpecificSettings()[15]), 0xAB);
    for (int g = 0; g < 3; ++g) {
        ASSERT_EQ(player.GetGameSpecificSettingsSize(g), product.gameSizes[g]);
        // In the test product's game blocks the first byte stands for an option, 0x10 plus the
        // game number, and the last for statistics, 0x5A. Other tests use the pair to tell which
        // part was reset.
        EXPECT_EQ(player.GetGameSpecificSettings(g)[0], 0x10 + g);
        EXPECT_EQ(player.GetGameSpecificSettings(g)[product.gameSizes[g] - 1], 0x5A);
    }
}

TEST_F(PlayerTest, GameMinusOneIsTheCurrentRoomAndOthersAreChecked) {
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_FACE);
    product.currentRoom = 2;
    EXPECT_EQ(player.GetGameSpecificSettings(-1), player.GetGameSpecificSettings(2));
    // Game 2's block is four bytes long, so index 3 is its statistics byte and index 1 an option.
    // Clearing must restore the first and leave the second alone.
    player.GetGameSpecificSettings(2)[3] = 0x01;
    player.GetGameSpecificSettings(2)[1] = 0x7E;
    player.ClearGameStats(-1);
    EXPECT_EQ(player.GetGameSpecificSettings(2)[3], 0x5A);  // statistics fresh
    EXPECT_EQ(player.GetGameSpecificSettings(2)[1], 0x7E);  // options kept

    LineCounter log("Assert");
    product.currentRoom = 1000;  // the main screen: no game
    EXPECT_EQ(player.GetGameSpecificSettings(-1), nullptr);
    EXPECT_EQ(player.GetGameSpecificSettings(3), nullptr);
    EXPECT_EQ(player.GetGameSpecificSettings(-7), nullptr);
    // The stored table of these flags has 256 entries, so 256 is the first number past its end.
    EXPECT_FALSE(player.WantsToShowGSEveryTime(256));
    EXPECT_EQ(player.GetPreferredNumPlayers(-5), 0);
    player.ClearGameStats(9);
    // One report for each of the six calls above, including -1, which has no game to stand for
    // while the room is 1000.
    EXPECT_EQ(log.count, 6);
}

TEST_F(PlayerTest, EmptySeatAccessorsAssertAndStillAnswer) {
    TestPlayer player(&product);
    player.Init(1, PLAYER_EMPTY);
    LineCounter log("!IsEmpty()");
    EXPECT_STREQ(player.GetFaceFileName(), "");
    EXPECT_EQ(player.GetShadow(), 0);
    EXPECT_EQ(player.GetSelectedBackgroundViewNumber(), -1);
    EXPECT_EQ(player.GetSelectedCardBackViewNumber(), 3200100);
    EXPECT_EQ(player.GetSelectedCardFrontViewNumber(), 3200200);
    EXPECT_EQ(player.GetSelectedBackgroundMusicWavNumber(), 3200500);
    EXPECT_TRUE(player.WantsToShowGSEveryTime(0));
    EXPECT_FALSE(player.IsFavoriteAI(VINCENT));
    // One report for each of the eight getters. The values they return are the ones Init gives a
    // human seat, so drawing code can go on with them.
    EXPECT_EQ(log.count, 8);
    // Setting the type through the reference is enough to fill the seat, because IsEmpty goes by
    // that field. GetCommonSettings itself reports nothing on an empty seat, or the count would
    // have moved past 8.
    player.GetCommonSettings().type = PLAYER_HUMAN_SHADOW;
    player.GetShadow();
    EXPECT_EQ(log.count, 8);
}

TEST_F(PlayerTest, TextsAreCutToTheirFields) {
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_FACE);
    player.SetName(std::string(70, 'n').c_str());
    player.SetFaceFileName(std::string(40, 'f').c_str());
    // The name field is 52 bytes and the face field 28, so 51 and 27 characters fit in front of
    // the closing zero.
    EXPECT_EQ(std::string(player.GetName()), std::string(51, 'n'));
    EXPECT_EQ(std::string(player.GetFaceFileName()), std::string(27, 'f'));
    player.SetName(nullptr);
    EXPECT_STREQ(player.GetName(), "");

    LineCounter log("Assert");
    // File names are refused and not cut as the texts above are, since a shortened name could
    // point to a different profile. A refused name also leaves the earlier one, here empty, in
    // place.
    EXPECT_FALSE(player.SetFileName("a/user1.log"));
    EXPECT_FALSE(player.SetFileName("user1234567890.log"));
    EXPECT_EQ(log.count, 2);
    EXPECT_STREQ(player.GetFileName(), "");
    EXPECT_TRUE(player.SetFileName("user1.log"));
    EXPECT_STREQ(player.GetFileName(), "user1.log");
}

TEST_F(PlayerTest, FavouritesByProductIndex) {
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_FACE);
    player.SetFavoriteAI(XIMENA, true);
    EXPECT_TRUE(player.IsFavoriteAI(XIMENA));
    // Favourites are stored by the character's place in the product's table, which is 2 for
    // XIMENA, not by the character's own number.
    EXPECT_EQ(player.GetCommonSettings().favoriteAI[2], 1);
    EXPECT_FALSE(player.IsFavoriteAI(VINCENT));
    player.SetFavoriteAI(XIMENA, false);
    EXPECT_FALSE(player.IsFavoriteAI(XIMENA));
    // A character outside the product's table is refused, not written past it.
    LineCounter log("Assert");
    player.SetFavoriteAI(ABNER, true);  // index -19
    EXPECT_FALSE(player.IsFavoriteAI(ABNER));
    // Setting and asking report once each, so neither goes to the table with the negative index.
    EXPECT_EQ(log.count, 2);
}

TEST_F(PlayerTest, AssignmentFromAPlayerWithoutALoadableFileCopiesEveryBlock) {
    TempDir dir;
    for (const char* file : {"", "user7.log"}) {  // no file; a file that is gone
        TestPlayer source(&product);
        source.Init(3, PLAYER_HUMAN_SHADOW);
        source.SetName("Lee");
        source.GetCommonSettings().speed = 8;
        source.GetGameSpecificSettings(1)[0] = 0x44;
        source.GetProductSpecificSettings()[2] = 0x55;
        // Empty text is accepted and means that the player has no file, unlike a malformed name.
        ASSERT_TRUE(source.SetFileName(file));
        TestPlayer target(&product);
        target.Init(0, PLAYER_HUMAN_FACE);
        // The target already has blocks of its own from Init. They must give way to the source's,
        // with nothing shared needed from a file, because user7.log was never written.
        target = source;
        EXPECT_EQ(target.GetSeat(), 3);
        EXPECT_STREQ(target.GetName(), "Lee");
        EXPECT_EQ(target.GetCommonSettings().speed, 8);
        // The seat keeps the product's and the games' settings too.
        ASSERT_TRUE(target.HasSettingsBlocks()) << file;
        ASSERT_NE(target.GetGameSpecificSettings(1), nullptr);
        EXPECT_EQ(target.GetGameSpecificSettings(1)[0], 0x44);
        EXPECT_EQ(target.GetGameSpecificSettingsSize(2), 4);
        EXPECT_EQ(static_cast<uint8_t>(target.GetProductSpecificSettings()[2]), 0x55);
    }
}

TEST_F(PlayerTest, AssignmentFromAPlayerWithAFileReloadsIt) {
    TempDir dir;
    TestPlayer source(&product);
    source.Init(1, PLAYER_HUMAN_FACE);
    source.SetName("Mo");
    source.GetGameSpecificSettings(0)[0] = 0x3C;
    ASSERT_TRUE(source.SetFileName("user5.log"));
    ASSERT_TRUE(source.SaveSettingsToFile());
    // Changed after the save, so memory and file now differ. The target's "Mo" can only have come
    // from user5.log.
    source.SetName("Unsaved");

    TestPlayer target(&product);
    target = source;
    EXPECT_EQ(target.GetSeat(), 1);
    EXPECT_STREQ(target.GetFileName(), "user5.log");
    EXPECT_STREQ(target.GetName(), "Mo");  // from the file
    EXPECT_EQ(target.GetGameSpecificSettings(0)[0], 0x3C);
}

TEST_F(PlayerTest, ClearSettingsDropsEverything) {
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_FACE);
    player.SetName("Ned");
    EXPECT_TRUE(player.ClearSettings());
    EXPECT_TRUE(player.IsEmpty());
    EXPECT_STREQ(player.GetName(), "");
    EXPECT_FALSE(player.HasSettingsBlocks());
    // Clearing leaves the object as it was before its first Init, and a second Init builds the
    // blocks again.
    player.Init(0, PLAYER_HUMAN_FACE);
    EXPECT_TRUE(player.HasSettingsBlocks());
}

TEST(PlayerHooksTest, PlayersWithoutHooksUseTheRegisteredShell) {
    TestProduct product;
    Player before;
    before.Init(0, PLAYER_HUMAN_FACE);
    // Init still succeeds without a shell, but there is nobody to give sizes, so the product block
    // stays at length 0.
    EXPECT_EQ(before.GetProductSpecificSettingsSize(), 0);  // no shell yet: no blocks
    SetPlayerShellHooks(&product);
    Player player;
    player.Init(0, PLAYER_HUMAN_FACE);
    EXPECT_EQ(player.GetProductSpecificSettingsSize(), 16);
    EXPECT_EQ(player.GetGameSpecificSettingsSize(1), 12);
    // The registered pointer leads to a local product. Taking it back here keeps later players
    // from reaching an object that is gone.
    SetPlayerShellHooks(nullptr);
}
