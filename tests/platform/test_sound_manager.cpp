// The sound manager's effect channels over OpenAL Soft's null backend.

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"

namespace {

// Sounds shared by the tests (encoding takes a moment).
const std::vector<unsigned char>& LongSound() {
    static const auto bytes = oggfixture::SineSeconds(22050, 1, 2.0);
    return bytes;
}
const std::vector<unsigned char>& ShortSound() {
    static const auto bytes = oggfixture::SineSeconds(22050, 1, 0.05);
    return bytes;
}

}  // namespace

class SoundEffectsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (int n = 1; n <= 14; ++n) sounds_.push_back(AddSound(n, LongSound()));
        shortSound_ = AddSound(50, ShortSound());
    }

    // Plays sound n looping, so it is still busy when the test looks.
    int PlayLooping(VSoundManager& sm, int number, int priority) {
        return sm.PlayASound(number, priority, true, 0, 1.0f, 0.5f);
    }

    std::vector<Resource*> sounds_;
    Resource* shortSound_ = nullptr;
};

TEST_F(SoundEffectsTest, ChannelZeroIsTheReserve) {
    VSoundManager& sm = MakeManager();
    ASSERT_EQ(sysInfo.soundDisabled, 0) << log_;
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(PlayLooping(sm, n, 5), n);  // channels 1-11 in order
    EXPECT_EQ(PlayLooping(sm, 12, 4), -1);                                // free channel 0 counts as priority 5
    EXPECT_EQ(CountInLog(">>> Unable to play sound with priority 4 because all indicies are being used by sounds "
                         "with higher priorities.\n"),
              1u);
    EXPECT_EQ(PlayLooping(sm, 12, 5), 0);  // equal priority: the reserve takes it
    EXPECT_EQ(CountInLog(">>> Replacing sound 0, priority 5 with sound of priority 5.\n"), 1u);
    EXPECT_EQ(PlayLooping(sm, 13, 6), 0);  // all equal: the lowest channel number is replaced
    EXPECT_EQ(Holders(sounds_[11]), 0);    // the replaced sound's resource was given back
    EXPECT_EQ(Holders(sounds_[12]), 1);
    for (int c = 0; c < 12; ++c) EXPECT_TRUE(sm.IsSoundPlayingByIndex(c)) << c;
}

TEST_F(SoundEffectsTest, LowestPriorityIsReplacedAndDoneChannelsAreReusedFirst) {
    VSoundManager& sm = MakeManager();
    for (int n = 1; n <= 11; ++n) PlayLooping(sm, n, n == 3 || n == 7 ? 2 : 8);
    // A busy channel below 5 goes before the free reserve; of equals, the lowest number.
    EXPECT_EQ(PlayLooping(sm, 12, 5), 3);
    EXPECT_EQ(CountInLog(">>> Replacing sound 3, priority 2 with sound of priority 5.\n"), 1u);
    EXPECT_EQ(PlayLooping(sm, 13, 5), 7);
    EXPECT_EQ(PlayLooping(sm, 14, 3), -1);  // below every busy channel and the reserve
    EXPECT_EQ(sm.GetChannel(7).priority, 5);

    // A sound that has ended frees its channel whatever its priority.
    sm.StopSound(9, true);
    EXPECT_EQ(sm.PlayASound(50, 9, true, 1, 1.0f, 0.5f), 9);
    ASSERT_TRUE(WaitFor(2000, [&] { return sm.IsSoundDone(9); }));
    EXPECT_EQ(sm.GetChannel(9).resource, shortSound_);  // a done channel keeps its sound until reused
    EXPECT_EQ(PlayLooping(sm, 14, 1), 9);
    EXPECT_EQ(Holders(shortSound_), 0);
}

TEST_F(SoundEffectsTest, LengthOfDecodedSound) {
    AddSound(100, oggfixture::SineSeconds(44100, 2, 1.0));
    AddSound(101, oggfixture::SineSeconds(22050, 1, 1.0));
    AddSound(102, oggfixture::SineSeconds(44100, 1, 0.255));
    VSoundManager& sm = MakeManager();
    int c = sm.PlayASound(100, 5, true, 1, 1.0f, 0.5f);
    ASSERT_NE(c, -1);
    EXPECT_EQ(sm.GetSoundMSLength(c), 1000);
    EXPECT_EQ(sm.GetSoundMSLength(sm.PlayASound(101, 5, true, 1, 1.0f, 0.5f)), 1000);
    EXPECT_EQ(sm.GetSoundMSLength(sm.PlayASound(102, 5, true, 1, 1.0f, 0.5f)), 250);  // whole 10 ms steps
    EXPECT_GE(sm.GetSoundMSElapsed(c), 0);
    EXPECT_LE(sm.GetSoundMSRemaining(c), 1000);
    // Played again, from the samples kept since: each keeps its own.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(sm.GetSoundMSLength(sm.PlayASound(102, 5, true, 1, 1.0f, 0.5f)), 250);
        EXPECT_EQ(sm.GetSoundMSLength(sm.PlayASound(100, 5, true, 1, 1.0f, 0.5f)), 1000);
    }
}

TEST_F(SoundEffectsTest, LoopCountZeroRepeatsAnyOtherPlaysOnce) {
    VSoundManager& sm = MakeManager();
    int looping = sm.PlayASound(50, 5, true, 0, 1.0f, 0.5f);
    std::vector<int> once;
    for (int loops : {1, 2, -1}) once.push_back(sm.PlayASound(50, 5, true, loops, 1.0f, 0.5f));
    ASSERT_TRUE(WaitFor(2000, [&] {
        for (int c : once)
            if (!sm.IsSoundDone(c)) return false;
        return true;
    }));
    Sleep(100);  // twice the sound's length more
    EXPECT_TRUE(sm.IsSoundPlayingByIndex(looping));
    EXPECT_FALSE(sm.IsSoundDone(looping));
    EXPECT_GT(sm.GetSoundMSElapsed(looping), sm.GetSoundMSLength(looping));
    EXPECT_LT(sm.GetSoundMSRemaining(once[0]), 0);  // run past its length
}

TEST_F(SoundEffectsTest, PauseAndResume) {
    VSoundManager& sm = MakeManager();
    int c = PlayLooping(sm, 1, 5);
    sm.PauseSound(c);
    EXPECT_EQ(CountInLog("pausing sound on channel 1\n"), 1u);
    EXPECT_EQ(sm.IsSoundPaused(c), 1);
    EXPECT_FALSE(sm.IsSoundPlayingByIndex(c));
    EXPECT_FALSE(sm.IsSoundDone(c));
    EXPECT_EQ(sm.GetSoundIndexByResourceID(1), -1);  // only playing channels are found
    sm.StopSoundByResource(sounds_[0], true);
    EXPECT_EQ(sm.GetChannel(c).resource, sounds_[0]);
    sm.ResumeSound(c);
    EXPECT_EQ(CountInLog("resume sound on channel 1\n"), 1u);
    EXPECT_TRUE(sm.IsSoundPlayingByIndex(c));
    EXPECT_EQ(sm.GetSoundIndexByResourceID(1), c);
    EXPECT_EQ(sm.GetAnyPlayingSoundResource(), sounds_[0]);

    // A channel that is not playing is left alone, so resuming does nothing.
    sm.StopSound(c, true);
    sm.PauseSound(c);
    EXPECT_EQ(sm.IsSoundPaused(c), 0);
    sm.ResumeSound(c);
    EXPECT_EQ(CountInLog("pausing sound"), 1u);
    EXPECT_EQ(CountInLog("resume sound"), 1u);
    EXPECT_EQ(Holders(sounds_[0]), 0);
    EXPECT_EQ(sm.GetAnyPlayingSoundResource(), nullptr);
}

// Where time is counted (a headless script's run) a sound plays for its
// length by the clock: the device, mixing in real time, does not end it
// sooner or later, and the time it was paused does not count.
TEST_F(SoundEffectsTest, CountedTimeEndsASoundByTheClock) {
    FakeClock clock(1000000);
    clock.SetCounting(true);
    ScopedClock counted(&clock);
    VSoundManager& sm = MakeManager();
    const int c = sm.PlayASound(50, 5, true, 1, 1.0f, 0.5f);
    ASSERT_NE(c, -1);
    const int length = sm.GetSoundMSLength(c);
    ASSERT_EQ(length, 50);
    const int looping = PlayLooping(sm, 1, 5);
    Sleep(300);  // the device has played the short sound six times over
    EXPECT_TRUE(sm.IsSoundPlayingByIndex(c));
    EXPECT_FALSE(sm.IsSoundDone(c));
    EXPECT_EQ(sm.GetSoundIndexByResource(shortSound_), c);

    clock.Advance(30 * 1000);
    sm.PauseSound(c);
    clock.Advance(5 * 1000 * 1000);
    EXPECT_FALSE(sm.IsSoundDone(c));
    EXPECT_FALSE(sm.IsSoundPlayingByIndex(c));
    EXPECT_EQ(sm.GetSoundMSElapsed(c), 30);
    sm.ResumeSound(c);
    EXPECT_EQ(sm.GetSoundMSElapsed(c), 30);
    clock.Advance(19 * 1000);
    EXPECT_TRUE(sm.IsSoundPlayingByIndex(c));
    clock.Advance(1000);
    EXPECT_FALSE(sm.IsSoundPlayingByIndex(c));
    EXPECT_TRUE(sm.IsSoundDone(c));
    EXPECT_EQ(sm.GetSoundIndexByResource(shortSound_), -1);
    // A looping sound plays on until it is stopped.
    EXPECT_TRUE(sm.IsSoundPlayingByIndex(looping));
    sm.StopSound(looping, true);
    EXPECT_TRUE(sm.IsSoundDone(looping));
}

TEST_F(SoundEffectsTest, ChannelValuesAndUserWords) {
    VSoundManager& sm = MakeManager();
    int a = PlayLooping(sm, 1, 5);
    int b = PlayLooping(sm, 2, 5);
    sm.SetSoundVolume(a, 0.25f);
    EXPECT_FLOAT_EQ(sm.GetSoundVolume(a), 0.25f);
    EXPECT_FLOAT_EQ(sm.GetSoundVolume(b), 1.0f);
    sm.SetSoundDWord(a, 77);
    sm.SetSoundDWord(b, 77);
    sm.SetSoundDWord(3, 5);
    sm.ClearAllSoundsDWordForSafety(77);
    EXPECT_EQ(CountInLog("Note: clearing script pointer in VSoundManager::ClearAllSoundsDWordForSafety()\n"), 2u);
    EXPECT_EQ(sm.GetSoundDWord(a), 0u);
    EXPECT_EQ(sm.GetSoundDWord(b), 0u);
    EXPECT_EQ(sm.GetSoundDWord(3), 5u);
    EXPECT_EQ(sm.GetSoundIndexBySourceIndex(sm.GetChannel(b).source), b);
    EXPECT_EQ(sm.GetSoundIndexByBufferIndex(sm.GetChannel(b).buffer), b);
    EXPECT_EQ(sm.GetSoundIndexByBufferIndex(0), -1);

    // Channel numbers outside 0-11 assert and change nothing.
    log_.clear();
    sm.SetSoundVolume(12, 0.5f);
    sm.StopSound(-1, true);
    EXPECT_TRUE(sm.IsSoundDone(12));
    EXPECT_FALSE(sm.IsSoundPlayingByIndex(-1));
    EXPECT_EQ(sm.GetSoundMSLength(99), 0);
    EXPECT_EQ(CountInLog("Assert: false"), 5u);
}

TEST_F(SoundEffectsTest, SoundsThatCannotPlay) {
    const unsigned char junk[] = "not an ogg";
    AddSound(200, std::vector<unsigned char>(junk, junk + sizeof junk));
    Resource* mp3 = AddSound(201, LongSound(), kResMP3);
    AddSound(202, oggfixture::SineSeconds(22050, 3, 0.1));
    VSoundManager& sm = MakeManager();

    Resource* out = reinterpret_cast<Resource*>(1);
    EXPECT_EQ(sm.PlaySoundMP3(201, 5, 1, 1.0f, 0.5f, &out), -1);
    EXPECT_EQ(out, mp3);  // loaded, though it cannot play
    EXPECT_EQ(sm.PlayASound(200, 5, true, 1, 1.0f, 0.5f), -1);
    EXPECT_EQ(sm.PlayASound(202, 5, true, 1, 1.0f, 0.5f), -1);  // three channels are refused
    EXPECT_EQ(CountInLog("PlaySoundResource() Failed!\n"), 3u);
    EXPECT_EQ(CountInLog("Sound with 3 channels refused"), 1u);
    for (int c = 0; c < 12; ++c) EXPECT_TRUE(sm.IsSoundDone(c)) << c;  // no channel stuck
    EXPECT_EQ(Holders(mp3), 0);

    out = reinterpret_cast<Resource*>(1);
    EXPECT_EQ(sm.PlayASound(0, 5, true, 1, 1.0f, 0.5f, &out), -1);  // number 0: nothing loaded
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(sm.PlayASound(999, 5, true, 1, 1.0f, 0.5f, &out), -1);  // missing resource
    EXPECT_EQ(out, nullptr);
}

TEST_F(SoundEffectsTest, SoundSwitchedOff) {
    UseIni("[Settings]\nSound=0\n");
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sm.PlayASound(1, 5, true, 0, 1.0f, 0.5f), -1);
    EXPECT_EQ(Holders(sounds_[0]), 0);
    UseIni("[Settings]\nSound=1\n");
    VSoundManager& on = MakeManager();
    int c = PlayLooping(on, 1, 5);
    ASSERT_NE(c, -1);
    on.TurnSoundOff();  // without the engine's hook the manager stops the sounds itself
    EXPECT_TRUE(on.IsSoundDone(c));
    EXPECT_EQ(Holders(sounds_[0]), 0);
    EXPECT_EQ(PlayLooping(on, 1, 5), -1);
    on.TurnSoundOn();
    EXPECT_NE(PlayLooping(on, 1, 5), -1);
}

TEST_F(SoundEffectsTest, NoDeviceDisablesSoundWithOneLine) {
    openal::SetDeviceNameForTests("no such audio device");
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(sysInfo.soundDisabled, 1);
    EXPECT_EQ(CountInLog("Sound is off"), 1u);
    EXPECT_FALSE(openal::IsOpen());
    Resource* out = reinterpret_cast<Resource*>(1);
    EXPECT_EQ(sm.PlayASound(1, 5, true, 0, 1.0f, 0.5f, &out), 0);  // "played" on channel 0
    EXPECT_EQ(out, reinterpret_cast<Resource*>(1));                // without loading anything
    EXPECT_EQ(Holders(sounds_[0]), 0);
    EXPECT_TRUE(sm.IsSoundDone(0));
    EXPECT_FALSE(sm.IsSoundPlayingByIndex(0));
    EXPECT_EQ(sm.IsSoundPaused(0), 0);
    EXPECT_EQ(sm.GetSoundIndexByResourceID(1), -1);
    EXPECT_EQ(sm.GetSoundMSLength(0), 0);
    EXPECT_EQ(sm.PlaySong(5, nullptr, 0, 1.0f, 0.5f), 0);
    int idles = 0;
    static int* counter;
    counter = &idles;
    VSoundManager::SetIdleSoundsHook([] { ++*counter; });
    sm.Doit();  // the fades still run
    EXPECT_EQ(idles, 1);
    // A later manager does not try again.
    openal::SetDeviceNameForTests(nullptr);
    MakeManager();
    EXPECT_FALSE(openal::IsOpen());
    EXPECT_EQ(CountInLog("Sound is off"), 1u);
}

TEST_F(SoundEffectsTest, UseWaveOutMakesNoOpenALObjects) {
    UseIni("[Settings]\nUseWaveOut=1\n");
    VSoundManager& sm = MakeManager();
    EXPECT_EQ(CountInLog("Using WaveOut\n"), 1u);
    EXPECT_FALSE(openal::IsOpen());
    EXPECT_EQ(sysInfo.soundDisabled, 0);
    EXPECT_EQ(sm.PlayASound(1, 5, true, 0, 1.0f, 0.5f), -1);
    EXPECT_EQ(Holders(sounds_[0]), 0);
    EXPECT_TRUE(sm.IsSoundDone(1));
    EXPECT_EQ(sm.GetAnyPlayingSoundResource(), nullptr);
    EXPECT_EQ(sm.PlaySong(5, nullptr, 0, 1.0f, 0.5f), 0);
    int idles = 0;
    static int* counter;
    counter = &idles;
    VSoundManager::SetIdleSoundsHook([] { ++*counter; });
    sm.Doit();
    EXPECT_EQ(idles, 0);
    sm.StopAllSounds();
    sm.StopAllSongs();
}

TEST_F(SoundEffectsTest, ANewManagerTakesTheDeviceOver) {
    VSoundManager* first = new VSoundManager;
    app_.soundManager = first;
    ASSERT_TRUE(openal::IsOpen());
    unsigned int source = first->GetChannel(1).source;
    int c = PlayLooping(*first, 1, 5);
    ASSERT_EQ(c, 1);
    VSoundManager& second = MakeManager();  // the first is not deleted, as the shell does
    EXPECT_EQ(second.GetChannel(1).source, source);  // the same OpenAL objects, not a second set
    EXPECT_EQ(second.GetChannel(1).resource, nullptr);
    EXPECT_EQ(Holders(sounds_[0]), 0);  // the first manager's sound was stopped and released
    EXPECT_EQ(PlayLooping(second, 2, 5), 1);
    delete first;  // the old one lets go of nothing the new one uses
    EXPECT_TRUE(openal::IsOpen());
    EXPECT_TRUE(second.IsSoundPlayingByIndex(1));
    DeleteManager();
    EXPECT_FALSE(openal::IsOpen());
    EXPECT_EQ(Holders(sounds_[1]), 0);
    // And the device opens again for the next one.
    VSoundManager& third = MakeManager();
    EXPECT_TRUE(openal::IsOpen());
    EXPECT_NE(PlayLooping(third, 3, 5), -1);
}

TEST_F(SoundEffectsTest, ResourceLoadsTickTheManager) {
    MakeManager();
    static int idles;
    idles = 0;
    VSoundManager::SetIdleSoundsHook([] { ++idles; });
    WriteTestFile("res/7.TXT", "seven");
    ResourceManager::AddDynamicResourcePath("res");
    Resource* r = app_.mainResourceManager->LoadResource(kResTXT, 7);
    EXPECT_GE(idles, 1);
    app_.mainResourceManager->FreeResource(r);
    ResourceManager::DeleteDynamicResourcePaths();
}
