#pragma once
// The sound manager: the program's only sound output. Twelve effect
// channels each play one whole sound decoded from an "OGG " resource; three
// song slots stream "%d.ogg" files from the stream folders, alone or as
// shuffled medleys. Channel and slot tables are class-wide, so a newly made
// manager takes them (and the OpenAL objects behind them) over from the
// previous one.
//
// When no audio device opens, sysInfo.soundDisabled is set: plays then
// return channel 0 and queries answer as for an idle channel. With the ini
// key "UseWaveOut" the manager makes no OpenAL objects and plays nothing.
// Where the clock counts time (TheClock().CountsTime(): a headless run that
// ends by itself) an effect plays for its length by that clock: the device
// mixes in real time on its own thread, and what waits for a sound to end
// (a character's spoken line, a dealer's call) must come at the same tick
// however fast the run goes. Songs keep the device's time: nothing waits on
// them. Game thread only.

#include <cstdint>

#include "platform/base/Object.h"

class OSRandom;
class Resource;
class ogg_stream;

static_assert(sizeof(unsigned long) >= sizeof(void*), "a channel's user word holds a pointer");

struct SoundChannel {
    unsigned int buffer = 0;
    unsigned int source = 0;
    Resource* resource = nullptr;  // null when the channel is free
    int32_t paused = 0;
    int32_t priority = 5;
    unsigned long userWord = 0;
    float gain = 0.0f;
    int32_t startTime = 0;  // Get1000ths when the sound started (less any time paused); 0 while claimed
    int32_t length = 0;     // milliseconds of the sound last started
    int32_t looping = 0;    // repeats until stopped
    int32_t pausedElapsed = 0;  // milliseconds played when paused
};

struct SongSlot {
    static constexpr int kListSize = 20;  // at most 19 songs, then -1

    ogg_stream* stream = nullptr;  // owned; null when the slot is empty
    int32_t paused = 0;
    unsigned long userWord = 0;
    int32_t songNumber = 0;  // for a medley, the medley's own number
    int32_t medley = 0;
    int32_t medleyPosition = -1;
    int32_t medleyList[kListSize] = {-1};
    float medleyVolume = 1.0f;
    float medleyPan = 0.5f;
};

class VSoundManager : public Object {
public:
    static constexpr int kNumChannels = 12;
    static constexpr int kNumSongSlots = 3;
    static constexpr int kNumSources = kNumChannels + kNumSongSlots;
    static constexpr int kNumBuffers = kNumChannels + 2 * kNumSongSlots;
    static constexpr int kFreePriority = 5;
    static constexpr int kMaxMedleySongs = SongSlot::kListSize - 1;

    VSoundManager();
    ~VSoundManager() override;
    VSoundManager(const VSoundManager&) = delete;
    VSoundManager& operator=(const VSoundManager&) = delete;

    void TurnSoundOn();
    // Also stops every playing sound through the engine, cueing its script.
    void TurnSoundOff();
    // Per tick: song streaming and medleys, then the engine's sound fades.
    void Doit();

    // ---- Effects: a channel 0-11, -1 when the sound does not play, 0 when
    // sound is disabled. Loops 0 repeats until stopped; any other count
    // plays once. Compressed and pan are not used.
    int PlayASound(int number, int priority, bool compressed, int loops, float volume, float pan,
                   Resource** out = nullptr);
    int PlaySoundOGG(int number, int priority, int loops, float volume, float pan, Resource** out = nullptr);
    // "MP3 " resources are found but cannot play: always -1.
    int PlaySoundMP3(int number, int priority, int loops, float volume, float pan, Resource** out = nullptr);
    // Plays a loaded resource; the channel takes over the caller's reference.
    int PlaySoundResource(Resource* resource, int priority, int loops, float volume, float pan);

    int GetAvailableSoundIndex();
    int FindUseableSoundIndex(int priority);
    int InitSampleForPlay(int priority);

    void StopSound(int channel, bool freeResource);
    void StopAllSounds();
    void StopSoundByResource(Resource* resource, bool freeResource);
    void PauseSound(int channel);
    void ResumeSound(int channel);
    void PauseAllSounds();
    void ResumeAllSounds();

    bool IsSoundDone(int channel);
    bool IsSoundPlayingByIndex(int channel);
    int IsSoundPaused(int channel);
    int GetSoundIndexByResourceID(int number);
    int GetSoundIndexByResource(Resource* resource);
    bool IsSoundPlayingByResourceID(int number);
    Resource* GetAnyPlayingSoundResource();
    int GetSoundIndexByBufferIndex(unsigned int buffer);
    int GetSoundIndexBySourceIndex(unsigned int source);

    void SetSoundVolume(int channel, float volume);
    float GetSoundVolume(int channel);
    void SetSFXVolumeAll(float volume);
    void SetSoundPan(int channel, float pan);
    int GetSoundMSLength(int channel);
    int GetSoundMSElapsed(int channel);
    int GetSoundMSRemaining(int channel);
    unsigned long GetSoundDWord(int channel);
    void SetSoundDWord(int channel, unsigned long value);
    void ClearAllSoundsDWordForSafety(unsigned long value);
    void SetSoundLoopCount(int channel, int loops);
    int GetSoundLoopsLeft(int channel);
    void SetMasterVolume(float volume);
    float GetMasterVolume();
    int GetCpuUsage() { return 0; }
    int GetLatencyMS() { return 0; }

    // ---- Songs: a slot 0-2, -1 when nothing plays, 0 when sound is
    // disabled or there is no output. `medley` is a list of song numbers
    // ended by -1 (at most 19 are kept), or null for a single song.
    int PlaySong(int number, const int* medley, int loops, float volume, float pan);
    int PlaySongFile(int slot, int loops, float volume, float pan);
    // Finds "fileName" in the stream folders; the path found goes to pathOut
    // (room for 1,024 characters).
    bool StreamFileExists(const char* fileName, char* pathOut);
    void ShuffleMedley(int slot, bool avoidRepeat);
    void TickMedlies();
    // The medleys' own generator, seeded from the system on first use. A song
    // ends on the audio clock, not the tick count, so a reshuffle drawn from
    // the game's generator would make one seed play two different games.
    static OSRandom& MedleyRandom();

    void StopSong(int slot, bool unused = true);
    void StopAllSongs();
    void StopSongByResourceID(int number, bool unused = true);
    void PauseSong(int slot);
    void ResumeSong(int slot);
    void PauseAllSongs();
    void ResumeAllSongs();
    void PauseSongByResourceID(int number);
    void ResumeSongByResourceID(int number);

    bool IsSongDone(int slot);
    bool IsSongPlayingByIndex(int slot);
    int IsSongPaused(int slot);
    bool IsSongPlayingByResourceID(int number);
    int GetSongIndexByResourceID(int number);
    int GetSongIndexByOggStream(ogg_stream* stream);
    int GetAvailableSongIndex();
    int GetAnyPlayingSongResourceID();

    void SetSongVolume(int slot, float volume);
    float GetSongVolume(int slot);
    void SetSongVolumeAll(float volume);
    unsigned long GetSongDWord(int slot);
    void SetSongDWord(int slot, unsigned long value);

    // Kept for callers of the interface; songs have no pan, loop count or speed.
    void SetSongPan(int, float) {}
    void SetSongLoopCount(int, int) {}
    void SetSongSpeed(int, int) {}
    void SetSongSpeedFactor(int, double) {}
    void IncreaseSongSpeed(int, double) {}
    void PlayMixAndMatchSong(int) {}
    void EndMixAndMatchSong() {}
    void StartAndContinueStreamsOneMeasure() {}
    int GetSongLoopsLeft(int) { return 0; }
    int GetSongSpeed(int) { return 0; }
    int GetSongMSElapsed(int) { return 0; }
    int GetSongMSRemaining(int) { return 0; }
    int GetSongMSLength(int) { return 0; }
    double GetSongSpeedFactor(int) { return 0.0; }
    static void GetMixAndMaxSoundFilesPath(char* out);
    // Adds `count` samples of `from` into `into`, each sum clamped to 16 bits.
    static void MixIntoBuffer(short* into, const short* from, int count);

    // ---- State, for the window, the engine and tests.
    bool IsSoundOn() const { return soundOn_ != 0; }
    bool IsSoundSettingOn() const { return soundSetting_ != 0; }
    bool IsNoOutput() const { return noOutput_ != 0; }
    static const SoundChannel& GetChannel(int channel);
    static const SongSlot& GetSongSlot(int slot);

    // The engine's services, installed by the engine: stopping every sound
    // so that waiting scripts are cued (else the manager stops them itself),
    // and the per-tick step of the sound fades.
    static void SetStopAllSoundsHook(void (*hook)());
    static void SetIdleSoundsHook(void (*hook)());

    // The stream folders, ended by an empty text; the product installs its
    // list (default: ".\streams").
    static void SetStreamPathsProvider(const char* const* (*provider)());

private:
    bool Silent() const;  // disabled or no output
    bool PlaysAllowed() const { return soundSetting_ && soundOn_; }
    int PlayTyped(long type, int number, int priority, int loops, float volume, float pan, Resource** out);
    // `taken`: the channel took the caller's reference to the resource over.
    int StartOnChannel(Resource* resource, int priority, int loops, float volume, bool& taken);
    void ReleaseSongStream(int slot);
    void TakeOverTables();
    void TearDownTables();

    int32_t soundOn_ = 1;
    int32_t soundSetting_ = 1;
    int32_t noOutput_ = 0;

    static unsigned int m_sources[kNumSources];
    static unsigned int m_buffers[kNumBuffers];
    static SoundChannel m_samples[kNumChannels];
    static SongSlot m_streams[kNumSongSlots];
    // The manager that holds the OpenAL device and objects, if any.
    static VSoundManager* owner_;
};
