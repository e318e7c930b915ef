/*
 * Checks the stored form of a player's settings record, writing it with WriteGameSettings and
 * reading it back with ReadGameSettings, big-endian both ways. Sample fills a record with telling
 * values and Encode turns it into bytes. The tests then look at those bytes directly, read them
 * back whole, or damage them first: texts without a terminator, control characters, a missing last
 * byte. The offsets are spelled out as plain numbers, so a change to the layout fails here even
 * when writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "shell/GameSettings.h"
#include "shell/test_player_fixture.h"

namespace {
GameSettings Sample() {
    GameSettings s;
    ClearGameSettings(s);
    s.type = PLAYER_HUMAN_FACE;
    CopySettingsText(s.name, sizeof s.name, "Ada Lovelace");
    CopySettingsText(s.faceFile, sizeof s.faceFile, "0000042.fac");
    s.shadow = 7;
    s.animations = 1;
    s.soundEffects = 0;
    s.speech = 1;
    s.speed = 9;
    s.attitude = -2;
    for (int g = 0; g < kMaxGames; ++g) {
        // Runs through -1 to 5, so the negative value and the signed byte are covered; game 255
        // gives 255 % 7 - 1 = 2.
        s.preferredNumPlayers[g] = static_cast<int8_t>(g % 7 - 1);
        s.showGettingStartedEveryTime[g] = g * 3;
    }
    // Counts downwards so that each entry differs from its neighbours and a shifted or swapped
    // entry shows: entry 5 holds -5.
    for (int a = 0; a < kMaxAICharacters; ++a) s.favoriteAI[a] = -a;
    s.backgroundMusic = 1;
    s.backgroundMusicVolume = 8;
    s.backgroundMusicWavNumber = 3200512;
    s.rewardsOpen = 1;
    s.cardBackViewNumber = 3200101;
    s.cardFrontViewNumber = 3200202;
    s.backgroundViewNumber = -1;
    s.backgroundNoise = 1;
    return s;
}

std::vector<uint8_t> Encode(const GameSettings& s) {
    ByteWriter out(ByteOrder::Big);
    WriteGameSettings(out, s);
    return out.Take();
}
}  // namespace

TEST(GameSettingsTest, FieldsSitAtTheirFileOffsets) {
    std::vector<uint8_t> bytes = Encode(Sample());
    ASSERT_EQ(bytes.size(), kGameSettingsFileSize);
    EXPECT_EQ(BigI32(bytes, 0), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "Ada Lovelace");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[56])), "0000042.fac");
    EXPECT_EQ(BigI32(bytes, 84), 7);
    EXPECT_EQ(BigI32(bytes, 88), 1);
    EXPECT_EQ(BigI32(bytes, 92), 0);
    EXPECT_EQ(BigI32(bytes, 96), 1);
    EXPECT_EQ(bytes[100], 9);
    EXPECT_EQ(static_cast<int8_t>(bytes[101]), -2);
    EXPECT_EQ(static_cast<int8_t>(bytes[102]), -1);       // game 0
    EXPECT_EQ(static_cast<int8_t>(bytes[102 + 255]), 2);  // game 255: 255 % 7 - 1
    // The 256 one-byte player counts from 102 end at 357. These two zero bytes bring the next
    // four-byte field to 360.
    EXPECT_EQ(bytes[358], 0);
    EXPECT_EQ(bytes[359], 0);
    EXPECT_EQ(BigI32(bytes, 360 + 4 * 5), -5);
    EXPECT_EQ(BigI32(bytes, 1384), 1);
    EXPECT_EQ(BigI32(bytes, 1388), 8);
    EXPECT_EQ(BigI32(bytes, 1392), 3200512);
    // The table starts at 1396 with four bytes a game, so game 255 sits at 2416 and holds 255 * 3
    // = 765. It ends right where the field at 2420 begins.
    EXPECT_EQ(BigI32(bytes, 1396 + 4 * 255), 765);
    EXPECT_EQ(BigI32(bytes, 2420), 1);
    EXPECT_EQ(BigI32(bytes, 2424), 3200101);
    EXPECT_EQ(BigI32(bytes, 2428), 3200202);
    EXPECT_EQ(BigI32(bytes, 2432), -1);
    EXPECT_EQ(BigI32(bytes, 2436), 1);
    // The last eight bytes belong to no field set in Sample and must be written as zeros.
    for (size_t i = 2440; i < 2448; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(GameSettingsTest, RoundTrip) {
    GameSettings want = Sample();
    std::vector<uint8_t> bytes = Encode(want);
    ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
    GameSettings got;
    ASSERT_TRUE(ReadGameSettings(in, got));
    // The reader must also consume the zero bytes at the end, or whatever follows the record in a
    // stream would be read from the wrong place.
    EXPECT_EQ(in.Remaining(), 0u);
    // Compared through the codec: the struct's padding bytes carry no value.
    EXPECT_EQ(Encode(got), bytes);
    EXPECT_STREQ(got.name, want.name);
    EXPECT_EQ(got.speed, want.speed);
    EXPECT_EQ(got.backgroundNoise, want.backgroundNoise);
}

TEST(GameSettingsTest, TextsAreForcedTerminatedAndFaceNamesChecked) {
    // Only the seven-digit name survives. A path, a name with too few digits and 27 digits without
    // an extension all read as no face, while the record as a whole still reads.
    struct Case { std::string face; std::string want; } cases[] = {
        {"0000042.fac", "0000042.fac"}, {"", ""}, {"../../etc/passwd", ""}, {"42.fac", ""},
        {std::string(27, '7'), ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Encode(Sample());
        std::memset(&bytes[4], 'N', 52);  // no terminator in the name
        std::memset(&bytes[56], 0, 28);
        // The longest case has 27 characters, so the zeroed field of 28 keeps a terminator and
        // that name is refused for its form alone.
        std::memcpy(&bytes[56], c.face.data(), c.face.size());
        ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
        GameSettings got;
        ASSERT_TRUE(ReadGameSettings(in, got));
        // All 52 bytes were filled; the last one gives way to the terminator, leaving 51.
        EXPECT_EQ(std::string(got.name), std::string(51, 'N'));
        EXPECT_EQ(std::string(got.faceFile), c.want) << c.face;
    }
    // An unterminated face file name reads as no face.
    std::vector<uint8_t> bytes = Encode(Sample());
    std::memset(&bytes[56], '1', 28);
    ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
    GameSettings got;
    ASSERT_TRUE(ReadGameSettings(in, got));
    EXPECT_STREQ(got.faceFile, "");
}

// A name's control characters (an old file's) read as nothing: the rest
// shows; the characters of other languages stay.
TEST(GameSettingsTest, ANameReadsWithoutItsControlCharacters) {
    // Some literals are split after the escape because a hex escape takes in every hex digit that
    // follows: unsplit, the A of Ace would become part of the number.
    struct Case {
        std::string stored, read;
    } cases[] = {{"\x1b" "Ace", "Ace"},       {"Luc\x01ky 7", "Lucky 7"}, {"Ab\ncd\r\t", "Abcd"},
                 {"\x7f" "Bo\x1f", "Bo"},    {"Jos\xe9", "Jos\xe9"},    {"\x1b\x1c", ""},
                 {"Ada Lovelace", "Ada Lovelace"}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Encode(Sample());
        std::memset(&bytes[4], 0, 52);
        std::memcpy(&bytes[4], c.stored.data(), c.stored.size());
        ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
        GameSettings got;
        ASSERT_TRUE(ReadGameSettings(in, got));
        EXPECT_EQ(std::string(got.name), c.read) << c.stored;
        // Nothing of the old text is left behind the terminator.
        for (size_t i = c.read.size(); i < sizeof got.name; ++i) EXPECT_EQ(got.name[i], '\0') << c.stored << " " << i;
        EXPECT_STREQ(got.faceFile, "0000042.fac");
    }
}

TEST(GameSettingsTest, ShortInputClearsTheRecord) {
    std::vector<uint8_t> bytes = Encode(Sample());
    bytes.pop_back();
    ByteReader in(bytes.data(), bytes.size(), ByteOrder::Big);
    // Starts from a filled record, so the empty type and name below prove that the failed read
    // cleared it.
    GameSettings got = Sample();
    EXPECT_FALSE(ReadGameSettings(in, got));
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(got.type, 0);
    EXPECT_STREQ(got.name, "");
}

TEST(GameSettingsTest, StaleBytesBehindTextsAreNotWritten) {
    GameSettings s = Sample();
    // Ten bytes put a terminator in the middle of the field with old text behind it; the writer
    // must stop at Al and fill bytes 6 to 55 with zeros.
    std::memcpy(s.name, "Al\0garbage", 10);
    std::vector<uint8_t> bytes = Encode(s);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "Al");
    for (size_t i = 6; i < 56; ++i) EXPECT_EQ(bytes[i], 0) << i;
    // Copies are cut to fit and keep their terminator.
    CopySettingsText(s.name, sizeof s.name, std::string(80, 'x').c_str());
    EXPECT_EQ(std::strlen(s.name), 51u);
}
