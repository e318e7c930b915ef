// The engine shell's sound front end: sounds tied to the scripts that wait
// for them, stops that cue or do not, songs and medleys by number.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_support.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebSound.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"
#include "support/temp_dir.h"

namespace {

// A script that remembers the states it entered.
class RecordingScript : public zebScript {
public:
    void HandleStateChange() override { states.push_back(GetState()); }
    std::vector<int> states;
};

// A shell whose sound-effects switch the test sets.
class SwitchableShell : public TestShell {
public:
    bool IsSoundEffects() override { return effects; }
    bool effects = true;
};

// Deletes a script the test made itself (scripts are normally deleted by
// their owners; out of line, so the compiler does not pair this delete with
// the test's new).
[[gnu::noinline]] void Discard(zebScript* script) { delete script; }

constexpr int kLongSound = 1;    // 1.5 s
constexpr int kShortSound = 2;   // 0.05 s
constexpr int kMissingSound = 3;

}  // namespace

class SoundFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kNullAudioDriverChosen;
        // Rebuild the harness's shell as one whose effects switch we hold.
        h_.shell.reset();
        auto* s = new SwitchableShell;
        h_.shell.reset(s);
        ::shell = s;
        s->Init();
        shell_ = s;
        ASSERT_NE(h_.app.mainResourceManager, nullptr);  // the harness's application made it
        Add(kLongSound, oggfixture::SineSeconds(22050, 1, 1.5));
        Add(kShortSound, oggfixture::SineSeconds(22050, 1, 0.05));
        h_.app.soundManager = new VSoundManager;
        sm_ = h_.app.soundManager;
        ASSERT_EQ(sysInfo.soundDisabled, 0);
        h_.DoitAt(1000);
    }

    void TearDown() override {
        delete h_.app.soundManager;
        h_.app.soundManager = nullptr;
    }

    void Add(int number, const std::vector<unsigned char>& bytes) {
        ResourceManager* rm = h_.app.mainResourceManager;
        auto* r = new Resource(kResOGG, number, bytes.data(), static_cast<int>(bytes.size()), rm);
        rm->AddResource(r);
        rm->FreeResource(r);
    }

    size_t CountInLog(const std::string& text) const {
        return static_cast<size_t>(std::count(h_.debugLog.begin(), h_.debugLog.end(), text));
    }

    TempDir dir_;
    EngineHarness h_;
    SwitchableShell* shell_ = nullptr;
    VSoundManager* sm_ = nullptr;
};

TEST_F(SoundFrontEndTest, APlayedSoundArmsItsScriptForItsEnd) {
    ASSERT_EQ(shell_->GetTime(), 1000);
    h_.SetTicks(1002);  // two passes owed to the game time
    auto* script = new RecordingScript;
    EXPECT_EQ(shell_->PlayASound(kLongSound, script, true, 5, 1, 1.0f, 0.5f, nullptr), 90);
    EXPECT_EQ(script->GetCueTick(), 1000 + 90 + 2);
    int channel = sm_->GetSoundIndexByResourceID(kLongSound);
    ASSERT_NE(channel, -1);
    EXPECT_EQ(sm_->GetSoundDWord(channel), reinterpret_cast<unsigned long>(script));
    EXPECT_TRUE(shell_->IsSoundPlayingByResourceID(kLongSound));
    // A script that goes away is forgotten by its sound.
    Discard(script);
    EXPECT_EQ(sm_->GetSoundDWord(channel), 0u);
}

TEST_F(SoundFrontEndTest, ASoundThatDoesNotPlayCuesItsScriptAtOnce) {
    auto* script = new RecordingScript;
    shell_->SetScript(script);  // state 0 at the next pass
    h_.DoitAt(1001);
    ASSERT_EQ(script->states, std::vector<int>{0});
    Resource* out = reinterpret_cast<Resource*>(1);
    EXPECT_EQ(shell_->PlayASound(kMissingSound, script, true, 5, 1, 1.0f, 0.5f, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(shell_->PlaySoundMP3(kLongSound, nullptr, true, 5, 1, 1.0f, 0.5f, nullptr), 0);
    h_.DoitAt(1002);
    EXPECT_EQ(script->states, (std::vector<int>{0, 0}));  // cued at its next Doit

    // Sound effects off: only priority 11 plays.
    shell_->effects = false;
    EXPECT_EQ(shell_->PlayASound(kLongSound, script, true, 5, 1, 1.0f, 0.5f, nullptr), 0);
    EXPECT_EQ(script->GetCueTick(), shell_->GetTime());
    EXPECT_FALSE(shell_->IsSoundPlayingByResourceID(kLongSound));
    EXPECT_EQ(shell_->PlayASound(kLongSound, nullptr, true, kAlwaysPlaysPriority, 1, 1.0f, 0.5f, nullptr), 90);
    EXPECT_TRUE(shell_->IsSoundPlayingByResourceID(kLongSound));
}

TEST_F(SoundFrontEndTest, LogsSoundNumbersWhenAsked) {
    sysInfo.logSoundNumbers = 1;
    shell_->PlayASound(kShortSound, nullptr, true, 5, 1, 1.0f, 0.5f, nullptr);
    shell_->PlayASound(kMissingSound, nullptr, false, 7, 1, 1.0f, 0.5f, nullptr);
    EXPECT_EQ(CountInLog("Shell PlayASound(): soundIndex = 1, resourceID = 2, bCompressed = 1, priority = 5\n"), 1u);
    EXPECT_EQ(CountInLog("Shell PlayASound(): soundIndex = -1, resourceID = 3, bCompressed = 0, priority = 7\n"), 1u);
    EXPECT_EQ(CountInLog(">>> Sound not playing."), 1u);
}

TEST_F(SoundFrontEndTest, StopsCueTheirScriptsOnlyWhenAsked) {
    auto* a = new RecordingScript;
    auto* b = new RecordingScript;
    shell_->PlayASound(kLongSound, a, true, 5, 0, 1.0f, 0.5f, nullptr);
    shell_->PlayASound(kLongSound, b, true, 5, 0, 1.0f, 0.5f, nullptr);
    shell_->StopAllSounds(false);
    EXPECT_FALSE(shell_->IsSoundPlayingByResourceID(kLongSound));
    EXPECT_NE(a->GetCueTick(), shell_->GetTime());

    shell_->PlayASound(kLongSound, a, true, 5, 0, 1.0f, 0.5f, nullptr);
    shell_->PlayASound(kLongSound, b, true, 5, 0, 1.0f, 0.5f, nullptr);
    shell_->StopAllSounds(true);
    EXPECT_EQ(a->GetCueTick(), shell_->GetTime());
    EXPECT_EQ(b->GetCueTick(), shell_->GetTime());
    for (int c = 0; c < VSoundManager::kNumChannels; ++c) EXPECT_TRUE(sm_->IsSoundDone(c));

    // A sound that already ended: nothing to stop, nobody cued.
    int channel = -1;
    shell_->PlayASound(kShortSound, a, true, 5, 1, 1.0f, 0.5f, nullptr);
    channel = sm_->GetSoundIndexByResourceID(kShortSound);
    ASSERT_NE(channel, -1);
    ASSERT_TRUE(SoundTest::WaitFor(2000, [&] { return sm_->IsSoundDone(channel); }));
    int armed = a->GetCueTick();
    shell_->StopSoundByResourceID(kShortSound, true);
    shell_->StopSoundByIndex(channel, true);
    EXPECT_EQ(a->GetCueTick(), armed);

    // Sound switched off by the window: the playing sounds stop and cue.
    shell_->PlayASound(kLongSound, b, true, 5, 0, 1.0f, 0.5f, nullptr);
    b->UnSetNextState();
    sm_->TurnSoundOff();
    EXPECT_EQ(b->GetCueTick(), shell_->GetTime());
    EXPECT_FALSE(shell_->IsSoundPlayingByResourceID(kLongSound));
    sm_->TurnSoundOn();
    Discard(a);
    Discard(b);
}

TEST_F(SoundFrontEndTest, WithoutASoundManagerScriptsStillGoOn) {
    delete h_.app.soundManager;
    h_.app.soundManager = nullptr;
    auto* script = new RecordingScript;
    EXPECT_EQ(shell_->PlayASound(kLongSound, script, true, 5, 1, 1.0f, 0.5f, nullptr), 0);
    EXPECT_EQ(script->GetCueTick(), shell_->GetTime());
    shell_->StopAllSounds(true);
    shell_->PlaySong(2405500, 1.0f);
    EXPECT_FALSE(shell_->IsAnySongPlaying());
    EXPECT_FLOAT_EQ(shell_->GetSongVolume(2405500), 1.0f);
    h_.RunTicks(2);
    Discard(script);
}

TEST_F(SoundFrontEndTest, DisabledSoundArmsByChannelZero) {
    delete h_.app.soundManager;
    openal::SetDeviceNameForTests("no such audio device");
    h_.app.soundManager = new VSoundManager;
    openal::SetDeviceNameForTests(nullptr);
    ASSERT_EQ(sysInfo.soundDisabled, 1);
    h_.SetTicks(1003);
    auto* script = new RecordingScript;
    EXPECT_EQ(shell_->PlayASound(kLongSound, script, true, 5, 1, 1.0f, 0.5f, nullptr), 0);
    EXPECT_EQ(script->GetCueTick(), 1003);  // length 0 from the tick clock: the next passes cue it
    h_.RunTicks(1);
    Discard(script);
}

TEST_F(SoundFrontEndTest, SongsAndMedleysByNumber) {
    // The table: eight medleys, each with its songs in ascending order.
    const int expected[][2] = {{2405500, 3}, {2405510, 10}, {2405530, 5}, {2405540, 3},
                               {2405550, 3}, {2405560, 5}, {2405570, 5}, {2405580, 4}};
    for (auto [medley, count] : expected) {
        const int32_t* parts = FindShellMedley(medley);
        ASSERT_NE(parts, nullptr) << medley;
        for (int i = 0; i < count; ++i) EXPECT_EQ(parts[i], medley + 1 + i) << medley;
        EXPECT_EQ(parts[count], -1) << medley;
    }
    EXPECT_EQ(FindShellMedley(2405501), nullptr);
    EXPECT_EQ(FindShellMedley(-1), nullptr);

    shell_->PlaySong(2405510, 0.8f);
    const SongSlot& medley = sm_->GetSongSlot(0);
    EXPECT_EQ(medley.songNumber, 2405510);
    EXPECT_EQ(medley.medley, 1);
    EXPECT_FLOAT_EQ(medley.medleyVolume, 0.8f);
    EXPECT_FLOAT_EQ(medley.medleyPan, 0.5f);
    std::vector<int> parts(medley.medleyList, medley.medleyList + 10);
    std::sort(parts.begin(), parts.end());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(parts[size_t(i)], 2405511 + i);
    EXPECT_EQ(medley.medleyList[10], -1);

    auto song = oggfixture::SineSeconds(22050, 1, 0.1);
    WriteTestFile("streams/77.ogg", std::string(song.begin(), song.end()));
    shell_->PlaySong(77, 0.6f);
    const SongSlot& single = sm_->GetSongSlot(1);
    EXPECT_EQ(single.songNumber, 77);
    EXPECT_EQ(single.medley, 0);
    EXPECT_TRUE(shell_->IsSongPlaying(77));
    EXPECT_EQ(shell_->GetAnyPlayingSongResourceID(), 77);
    EXPECT_NEAR(shell_->GetSongVolume(77), 0.6f, 1e-6);
    shell_->SetSongVolume(77, 0.2f);
    EXPECT_NEAR(shell_->GetSongVolume(77), 0.2f, 1e-6);
    shell_->PauseSong(77);
    EXPECT_EQ(sm_->IsSongPaused(1), 1);
    shell_->ResumeSong(77);
    EXPECT_TRUE(shell_->IsSongPlaying(77));
    // Looping for ever: still playing after several times its length.
    for (int i = 0; i < 40; ++i) {
        h_.RunTicks(1);
        SoundTest::Sleep(10);
    }
    EXPECT_TRUE(shell_->IsSongPlaying(77));
    shell_->EndSong(77);
    EXPECT_FALSE(shell_->IsSongPlaying(77));
    EXPECT_EQ(sm_->GetSongSlot(1).stream, nullptr);
    shell_->EndAllSongs();
    EXPECT_FALSE(shell_->IsAnySongPlaying());
}
