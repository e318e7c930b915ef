// Streamed songs and medleys over OpenAL Soft's null backend, and the Ogg
// stream reader under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "platform/sound/OggStream.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"

class SongTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        app_.randomGenerator = new OSRandom(1);
    }

    // Song n as "streams/n.ogg" in the test's folder (the default stream folder ".\streams").
    void AddSong(int number, double seconds, double frequency = 440.0) {
        WriteBytes("streams/" + std::to_string(number) + ".ogg", oggfixture::SineSeconds(22050, 1, seconds, frequency));
    }
    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
        WriteTestFile(path, std::string(bytes.begin(), bytes.end()));
    }
    void MakeStreamsFolder() { WriteTestFile("streams/readme.txt", "songs"); }

    // Ticks the manager as the engine does, every 10 ms, for `ms`.
    void Run(VSoundManager& sm, int ms) {
        for (int t = 0; t < ms; t += 10) {
            sm.Doit();
            Sleep(10);
        }
    }
};

TEST_F(SongTest, StreamFoldersAndTheDriveLetter) {
    MakeStreamsFolder();
    AddSong(7, 0.1);
    VSoundManager& sm = MakeManager();
    char path[1024];
    ASSERT_TRUE(sm.StreamFileExists("7.ogg", path));
    EXPECT_STREQ(path, ".\\streams\\7.ogg");
    EXPECT_FALSE(sm.StreamFileExists("8.ogg", path));

    // A folder elsewhere, reachable only as the folder without its leading ".":
    // with no drive letter it must not be tried (it would be the root of the host).
    TempDir elsewhere(false);
    WriteBytes(elsewhere.Path("9.ogg"), oggfixture::SineSeconds(22050, 1, 0.1));
    static std::string dotted;
    dotted = "." + elsewhere.path();
    VSoundManager::SetStreamPathsProvider([]() -> const char* const* {
        static const char* list[2];
        list[0] = dotted.c_str();
        list[1] = "";
        return list;
    });
    sysInfo.discFolder[0] = 0;
    EXPECT_FALSE(sm.StreamFileExists("9.ogg", path));

    // With a drive letter: the install folder on that drive.
    VSoundManager::SetStreamPathsProvider(nullptr);
    sysInfo.discFolder[0] = 'D';
    std::strcpy(sysInfo.installFolderGroupName, "Group");
    std::strcpy(sysInfo.applicationName, "App");
    WriteBytes("D:/Group/App/streams/11.ogg", oggfixture::SineSeconds(22050, 1, 0.1));
    ASSERT_TRUE(sm.StreamFileExists("11.ogg", path));
    EXPECT_STREQ(path, "D:\\Group\\App\\streams\\11.ogg");
}

TEST_F(SongTest, SingleSongsTakeFreeSlots) {
    MakeStreamsFolder();
    for (int n : {1, 2, 3, 4}) AddSong(n, 2.0);
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sm.PlaySong(1, nullptr, 0, 0.5f, 0.5f), 0);
    EXPECT_EQ(CountInLog(">>> playing song 1\n"), 1u);
    EXPECT_EQ(CountInLog(">>> opening streamed file: .\\streams\\1.ogg\n"), 1u);
    EXPECT_TRUE(sm.IsSongPlayingByIndex(0));
    EXPECT_FLOAT_EQ(sm.GetSongVolume(0), 0.5f);
    EXPECT_EQ(sm.PlaySong(2, nullptr, 0, 1.0f, 0.5f), 1);
    sm.PauseSong(1);
    EXPECT_EQ(sm.IsSongPaused(1), 1);
    EXPECT_FALSE(sm.IsSongDone(1));
    EXPECT_EQ(sm.PlaySong(3, nullptr, 0, 1.0f, 0.5f), 2);
    EXPECT_EQ(sm.PlaySong(4, nullptr, 0, 1.0f, 0.5f), -1);  // all busy: a paused song keeps its slot
    EXPECT_EQ(sm.GetSongIndexByResourceID(3), 2);
    EXPECT_EQ(sm.GetAnyPlayingSongResourceID(), 1);
    EXPECT_TRUE(sm.IsSongPlayingByResourceID(3));
    EXPECT_FALSE(sm.IsSongPlayingByResourceID(2));

    Run(sm, 100);
    EXPECT_EQ(sm.IsSongPaused(1), 1);  // a paused song is not moved on
    sm.ResumeSongByResourceID(2);
    EXPECT_TRUE(sm.IsSongPlayingByIndex(1));
    sm.ResumeSong(1);  // not paused: nothing
    sm.StopSongByResourceID(99);
    EXPECT_EQ(sm.GetSongIndexByResourceID(1), 0);
    sm.StopSongByResourceID(1);
    EXPECT_EQ(sm.GetSongIndexByResourceID(1), -1);
    EXPECT_EQ(sm.GetSongSlot(0).songNumber, 0);
    log_.clear();
    sm.StopSong(0, true);  // empty slot: asserts
    sm.PauseSong(3);
    EXPECT_EQ(CountInLog("Assert: false"), 2u);
    EXPECT_EQ(sm.PlaySong(4, nullptr, 0, 1.0f, 0.5f), 0);
    EXPECT_EQ(sm.PlaySong(0, nullptr, 0, 1.0f, 0.5f), -1);
}

TEST_F(SongTest, MissingAndBadFiles) {
    MakeStreamsFolder();
    WriteTestFile("streams/5.ogg", "this is no Ogg Vorbis stream");
    oggfixture::WriteFile(dir_.Path("streams/6.ogg"), oggfixture::SineSeconds(22050, 3, 0.2));
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sm.PlaySong(4, nullptr, 0, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog(">>> unable to find/open sound file 4.ogg\n"), 1u);
    EXPECT_EQ(sm.PlaySong(5, nullptr, 0, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog("ogg_stream::open() Failed!\nCould not open Ogg stream:\nNot Vorbis data.\n"), 1u);
    EXPECT_EQ(sm.PlaySong(6, nullptr, 0, 1.0f, 0.5f), -1);
    EXPECT_EQ(CountInLog("Unsupported channel count (3)."), 1u);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(sm.IsSongDone(slot));  // failed streams do not hold a slot

    ogg_stream stream(0, 0, 0);
    char error[ogg_stream::kErrorTextSize];
    EXPECT_EQ(stream.open("streams\\404.ogg", error), -1);
    EXPECT_STREQ(error, "Could not open Ogg file.");
    EXPECT_STREQ(ogg_stream::errorString(-134), "Vorbis version mismatch.");
    EXPECT_STREQ(ogg_stream::errorString(0xA001), "Invalid Name parameter passed to AL.");
    EXPECT_STREQ(ogg_stream::errorString(-1), "Unknown Ogg error.");
}

TEST_F(SongTest, LoopingFillRewindsWithoutAGap) {
    MakeStreamsFolder();
    AddSong(1, 0.1);
    std::vector<char> once(ogg_stream::kDecodeAreaSize), looped(ogg_stream::kDecodeAreaSize);
    char error[ogg_stream::kErrorTextSize];
    int songBytes = 0, filled = 0;
    {
        ogg_stream stream(0, 0, 0);
        ASSERT_EQ(stream.open("streams/1.ogg", error), 0) << error;
        EXPECT_STREQ(error, "No error.");
        ASSERT_TRUE(stream.fill(once.data(), ogg_stream::kDecodeAreaSize, songBytes));
        EXPECT_EQ(songBytes, 4410);  // 0.1 s of 22,050 Hz mono
        EXPECT_FALSE(stream.fill(once.data() + songBytes, 100, filled));  // the end, not looping
    }
    ogg_stream stream(0, 0, 0);
    ASSERT_EQ(stream.open("streams/1.ogg", error), 0);
    stream.setLooping(true);
    ASSERT_TRUE(stream.fill(looped.data(), ogg_stream::kDecodeAreaSize, filled));
    EXPECT_EQ(filled, ogg_stream::kDecodeAreaSize);  // a full buffer of repeats
    for (int start = 0; start + songBytes <= filled; start += songBytes)
        ASSERT_EQ(std::memcmp(looped.data() + start, once.data(), static_cast<size_t>(songBytes)), 0)
            << "repeat at byte " << start;
    // The next fill carries on where this one stopped.
    ASSERT_TRUE(stream.fill(looped.data(), songBytes, filled));
    int offset = ogg_stream::kDecodeAreaSize % songBytes;
    EXPECT_EQ(std::memcmp(looped.data(), once.data() + offset, static_cast<size_t>(songBytes - offset)), 0);
}

TEST_F(SongTest, LoopingSongPlaysOnAndOnceSongEnds) {
    MakeStreamsFolder();
    AddSong(1, 0.1);
    AddSong(2, 0.1);
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sm.PlaySong(1, nullptr, 0, 1.0f, 0.5f), 0);
    EXPECT_EQ(sm.PlaySong(2, nullptr, 1, 1.0f, 0.5f), 1);
    Run(sm, 500);
    EXPECT_TRUE(sm.IsSongPlayingByIndex(0));
    EXPECT_TRUE(sm.IsSongDone(1));
    EXPECT_EQ(sm.GetSongSlot(1).songNumber, 2);  // a finished song keeps its stream until reused
    EXPECT_NE(sm.GetSongSlot(1).stream, nullptr);
    EXPECT_EQ(sm.PlaySong(2, nullptr, 0, 1.0f, 0.5f), 1);  // the done slot is reused
}

TEST_F(SongTest, LoopingSongWithNoSoundFailsItsFill) {
    MakeStreamsFolder();
    ASSERT_TRUE(oggfixture::WriteFile(dir_.Path("streams/3.ogg"), oggfixture::Sine(22050, 1, 0)));
    ogg_stream stream(0, 0, 0);
    char error[ogg_stream::kErrorTextSize];
    ASSERT_EQ(stream.open("streams/3.ogg", error), 0) << error;
    stream.setLooping(true);
    std::vector<char> area(ogg_stream::kDecodeAreaSize);
    int filled = -1;
    EXPECT_FALSE(stream.fill(area.data(), ogg_stream::kDecodeAreaSize, filled));  // returns, no endless rewind
    EXPECT_EQ(filled, 0);

    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sm.PlaySong(3, nullptr, 0, 1.0f, 0.5f), 0);
    Run(sm, 50);
    EXPECT_TRUE(sm.IsSongDone(0));
}

TEST_F(SongTest, MedleyListsAndShuffles) {
    VSoundManager& sm = MakeManager();
    std::vector<int> list;
    for (int n = 1; n <= 25; ++n) list.push_back(100 + n);
    list.push_back(-1);
    ASSERT_EQ(sm.PlaySong(100, list.data(), 0, 0.7f, 0.5f), 0);
    const SongSlot& slot = sm.GetSongSlot(0);
    EXPECT_EQ(slot.medley, 1);
    EXPECT_EQ(slot.medleyPosition, -1);
    EXPECT_FLOAT_EQ(slot.medleyVolume, 0.7f);
    EXPECT_EQ(slot.medleyList[19], -1);  // 19 songs kept, the list ended
    std::vector<int> kept(slot.medleyList, slot.medleyList + 19);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<int>(list.begin(), list.begin() + 19));
    EXPECT_EQ(CountInLog(">>> reshuffling medley 100\n"), 1u);
    EXPECT_EQ(CountInLog(">>>     "), 19u);
    // Before its first song a medley holds its slot, and stops like any song.
    EXPECT_FALSE(sm.IsSongDone(0));
    EXPECT_EQ(sm.PlaySong(101, list.data(), 0, 1.0f, 0.5f), 1);
    sm.StopSong(1, true);
    EXPECT_EQ(sm.GetSongIndexByResourceID(100), 0);
    log_.clear();
    sm.StopSongByResourceID(100);
    EXPECT_TRUE(sm.IsSongDone(0));
    EXPECT_EQ(slot.medley, 0);
    EXPECT_EQ(CountInLog("Assert"), 0u);

    // The same seed of the medleys' generator gives the same order; the
    // order is a permutation.
    const int songs[] = {11, 12, 13, 14, 15, -1};
    auto orderForSeed = [&](int seed) {
        VSoundManager::MedleyRandom().Seed(seed);
        int s = sm.PlaySong(200, songs, 0, 1.0f, 0.5f);
        std::vector<int> order(sm.GetSongSlot(s).medleyList, sm.GetSongSlot(s).medleyList + 5);
        sm.StopSong(s, true);
        return order;
    };
    std::vector<int> a = orderForSeed(42);
    EXPECT_EQ(orderForSeed(42), a);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, std::vector<int>(songs, songs + 5));

    // Across any number of reshuffles the song that ended the list never starts the next.
    int s = sm.PlaySong(300, songs, 0, 1.0f, 0.5f);
    ASSERT_NE(s, -1);
    for (int i = 0; i < 300; ++i) {
        int last = sm.GetSongSlot(s).medleyList[4];
        sm.ShuffleMedley(s, true);
        ASSERT_NE(sm.GetSongSlot(s).medleyList[0], last) << "reshuffle " << i;
    }
}

TEST_F(SongTest, MedleyPlaysEachSongOncePerPass) {
    MakeStreamsFolder();
    for (int n : {21, 22, 23}) AddSong(n, 0.05, 300.0 + n);
    VSoundManager& sm = MakeManager();
    // The reshuffles come on the audio clock: they must not draw from the
    // game's generator, or one seed would play two different games.
    ASSERT_NE(&VSoundManager::MedleyRandom(), app_.randomGenerator);
    const OSRandom game(*app_.randomGenerator);
    const int songs[] = {21, 22, 23, -1};
    ASSERT_EQ(sm.PlaySong(20, songs, 0, 1.0f, 0.5f), 0);
    std::vector<int> played;
    int lastPosition = -2;
    for (int t = 0; t < 3000 && played.size() < 9; t += 5) {
        sm.Doit();
        const SongSlot& slot = sm.GetSongSlot(0);
        if (slot.stream && slot.medleyPosition != lastPosition) {
            lastPosition = slot.medleyPosition;
            played.push_back(slot.medleyList[slot.medleyPosition]);
        }
        Sleep(5);
    }
    ASSERT_EQ(played.size(), 9u) << log_;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> order(played.begin() + pass * 3, played.begin() + pass * 3 + 3);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{21, 22, 23})) << "pass " << pass;
        if (pass > 0) {
            EXPECT_NE(played[size_t(pass) * 3], played[size_t(pass) * 3 - 1]) << "pass " << pass;
        }
    }
    EXPECT_EQ(CountInLog(">>> playing medley 20 segment (0) "), 3u);
    EXPECT_GE(CountInLog(">>> reshuffling medley 20\n"), 3u);
    OSRandom untouched(game);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(app_.randomGenerator->GetRandom(), untouched.GetRandom()) << i;

    // A missing song ends the medley.
    std::remove(dir_.Path("streams/21.ogg").c_str());
    std::remove(dir_.Path("streams/22.ogg").c_str());
    std::remove(dir_.Path("streams/23.ogg").c_str());
    Run(sm, 300);
    EXPECT_EQ(sm.GetSongSlot(0).medley, 0);
    EXPECT_TRUE(sm.IsSongDone(0));
}

TEST_F(SongTest, PausedSongsAreNotRefilledAndResume) {
    MakeStreamsFolder();
    AddSong(1, 0.3);
    VSoundManager& sm = MakeManager();
    ASSERT_EQ(sm.PlaySong(1, nullptr, 1, 1.0f, 0.5f), 0);
    sm.PauseAllSongs();
    Run(sm, 500);  // longer than the song: paused, it never ends
    EXPECT_FALSE(sm.IsSongDone(0));
    sm.ResumeAllSongs();
    EXPECT_EQ(sm.IsSongPaused(0), 0);
    EXPECT_TRUE(sm.IsSongPlayingByIndex(0));
    sm.SetSongVolumeAll(0.3f);
    EXPECT_NEAR(sm.GetSongVolume(0), 0.3f, 1e-6);
    // Sound switched off: nothing streams until it is back on.
    sm.TurnSoundOff();
    sm.PauseAllSongs();
    Run(sm, 500);
    EXPECT_FALSE(sm.IsSongDone(0));
    sm.TurnSoundOn();
    sm.ResumeAllSongs();
    EXPECT_TRUE(WaitFor(2000, [&] { return sm.IsSongDone(0); }, [&] { sm.Doit(); }));
}

TEST(SongMixing, ClampsSumsAndNamesTheMixFolder) {
    short into[] = {30000, -30000, 100, 32767};
    const short from[] = {10000, -10000, -50, 1};
    VSoundManager::MixIntoBuffer(into, from, 4);
    EXPECT_EQ(into[0], 32767);
    EXPECT_EQ(into[1], -32768);
    EXPECT_EQ(into[2], 50);
    EXPECT_EQ(into[3], 32767);
    char path[32];
    VSoundManager::GetMixAndMaxSoundFilesPath(path);
    EXPECT_STREQ(path, ".\\mmmusic\\");
}
