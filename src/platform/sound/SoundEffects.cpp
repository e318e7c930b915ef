// The effect side of the sound manager: playing "OGG " resources on the
// twelve channels, choosing a channel by priority, and the channel queries.

#include <AL/al.h>

#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/SoundDecode.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"

namespace {

bool ValidChannel(int channel) {
    if (channel >= 0 && channel < VSoundManager::kNumChannels) return true;
    OSAssertNamed("false");
    return false;
}

ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void AssertNoALError() {
    if (alGetError() != AL_NO_ERROR) OSAssertNamed("false");
}

int32_t Now1000ths() { return static_cast<int32_t>(pApp ? pApp->Get1000ths() : 0); }

// Milliseconds of the sound played, the time it was paused left out.
int32_t Elapsed(const SoundChannel& c) {
    if (c.paused) return c.pausedElapsed;
    // Unsigned subtraction keeps the difference right when the 32-bit clock wraps: for a start at
    // 2147483640 the clock reads -2147483636 after 20 ms, and the result is still 20.
    return static_cast<int32_t>(static_cast<uint32_t>(Now1000ths()) - static_cast<uint32_t>(c.startTime));
}

// Counted time ends a sound by the clock, not by what the device has mixed.
bool EndsByClock() { return TheClock().CountsTime(); }

// A looping sound never runs out here. For one of 1500 ms, an elapsed time of 1499 is still
// sounding and 1500 is not.
bool SoundingByClock(const SoundChannel& c) { return c.resource && (c.looping || Elapsed(c) < c.length); }

void ReleaseResource(Resource* resource) {
    if (resource && resource->GetManager()) resource->GetManager()->FreeResource(resource);
}

}  // namespace

int VSoundManager::PlayASound(int number, int priority, bool, int loops, float volume, float pan, Resource** out) {
    return PlayTyped(kResOGG, number, priority, loops, volume, pan, out);
}

int VSoundManager::PlaySoundOGG(int number, int priority, int loops, float volume, float pan, Resource** out) {
    return PlayTyped(kResOGG, number, priority, loops, volume, pan, out);
}

int VSoundManager::PlaySoundMP3(int number, int priority, int loops, float volume, float pan, Resource** out) {
    return PlayTyped(kResMP3, number, priority, loops, volume, pan, out);
}

// Loading gives this call a reference to the resource, which it passes on to a channel or, if none
// takes it, gives back. With sound disabled the result is 0, not the -1 of a play that failed.
int VSoundManager::PlayTyped(long type, int number, int priority, int loops, float volume, float pan,
                             Resource** out) {
    if (sysInfo.soundDisabled) return 0;
    if (out) *out = nullptr;
    if (!PlaysAllowed() || number == 0 || noOutput_) return -1;
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return -1;
    Resource* resource = manager->LoadResource(type, number, true);
    if (!resource) return -1;
    if (!resource->GetData()) {
        manager->FreeResource(resource);
        return -1;
    }
    if (out) *out = resource;
    bool taken = false;
    int channel = StartOnChannel(resource, priority, loops, volume, taken);
    if (!taken) manager->FreeResource(resource);  // no channel took our reference over
    return channel;
}

// The caller's reference passes to the channel that takes the resource, and is released when that
// channel is stopped with freeResource set. If no channel is found it stays with the caller.
int VSoundManager::PlaySoundResource(Resource* resource, int priority, int loops, float volume, float pan) {
    if (sysInfo.soundDisabled) return 0;
    bool taken = false;
    return StartOnChannel(resource, priority, loops, volume, taken);
}

// Both ways of playing meet here: get a channel, decode into its buffer, set up its source, then
// start it. taken tells whether the channel took the reference, which is a different question from
// whether the play worked.
int VSoundManager::StartOnChannel(Resource* resource, int priority, int loops, float volume, bool& taken) {
    taken = false;
    if (!PlaysAllowed() || noOutput_ || !resource) return -1;
    int channel = InitSampleForPlay(priority);
    if (channel == -1) return -1;
    SoundChannel& c = m_samples[channel];
    c.priority = priority;
    c.resource = resource;
    c.startTime = 0;
    // From here on StopSound gives the reference back on failure, so taken stays true even when -1
    // is returned; otherwise PlayTyped would release it a second time.
    taken = true;

    bool decoded = resource->GetType() == kResOGG && resource->GetSize() > 0 &&
                   _loadOggMemToBuffer(c.buffer, reinterpret_cast<char*>(resource->GetData()),
                                       static_cast<unsigned int>(resource->GetSize())) == 1;
    if (!decoded) {
        DebugString("PlaySoundResource() Failed!\n");
        // Free the channel now: a source that never played would never read as done.
        StopSound(channel, true);
        return -1;
    }
    // The length comes from what the buffer really holds, so a sound cut at the end of the decode
    // area gets the shorter length.
    ALint frequency = 0, size = 0, bits = 0, channels = 0;
    alGetBufferi(c.buffer, AL_FREQUENCY, &frequency);
    alGetBufferi(c.buffer, AL_SIZE, &size);
    alGetBufferi(c.buffer, AL_BITS, &bits);
    alGetBufferi(c.buffer, AL_CHANNELS, &channels);
    c.length = SoundLengthMs(size > 0 ? static_cast<uint64_t>(size) : 0, frequency, bits, channels);

    alSourcei(c.source, AL_BUFFER, static_cast<ALint>(c.buffer));
    alSourcei(c.source, AL_LOOPING, loops == 0 ? AL_TRUE : AL_FALSE);
    c.looping = loops == 0 ? 1 : 0;
    c.gain = volume;
    alSourcef(c.source, AL_GAIN, volume);
    // alGetError also clears the error it returns, so after this the check behind alSourcePlay
    // sees only that call's failure.
    AssertNoALError();

    c.startTime = Now1000ths();
    alSourcePlay(c.source);
    if (alGetError() != AL_NO_ERROR) {
        StopSound(channel, true);
        return -1;
    }
    return channel;
}

int VSoundManager::GetAvailableSoundIndex() {
    // Channel 0 is the reserve: only a priority replacement reaches it.
    for (int channel = 1; channel < kNumChannels; ++channel)
        if (IsSoundDone(channel)) return channel;
    return -1;
}

// A channel that is done is taken first. Otherwise the one with the lowest priority is replaced,
// unless it ranks above the new sound; equal priority is enough to replace.
int VSoundManager::FindUseableSoundIndex(int priority) {
    int channel = GetAvailableSoundIndex();
    if (channel != -1) return channel;
    int candidate = 0;
    // The strict comparison keeps the lowest index on a tie. With priorities 5, 2, 2 and then 4 on
    // the rest, channel 1 is chosen: a request of 2 replaces it, a request of 1 gets -1.
    for (int i = 1; i < kNumChannels; ++i)
        if (m_samples[i].priority < m_samples[candidate].priority) candidate = i;
    if (m_samples[candidate].priority > priority) {
        DebugString(
            ">>> Unable to play sound with priority %d because all indicies are being used by sounds with higher "
            "priorities.\n",
            priority);
        return -1;
    }
    DebugString(">>> Replacing sound %d, priority %d with sound of priority %d.\n", candidate,
                m_samples[candidate].priority, priority);
    StopSound(candidate, true);
    return candidate;
}

int VSoundManager::InitSampleForPlay(int priority) {
    int channel = FindUseableSoundIndex(priority);
    if (channel == -1) return -1;
    // A sound that ended by itself may still have its resource on the channel, and this gives it
    // back before reuse. If FindUseableSoundIndex has just stopped the channel, the pointer is
    // null and nothing is released twice.
    StopSound(channel, true);
    ALuint source = m_samples[channel].source;
    alSourceStop(source);
    // OpenAL refuses new data for a buffer attached to a source, and StartOnChannel is about to
    // refill this one.
    alSourcei(source, AL_BUFFER, 0);
    AssertNoALError();
    return channel;
}

// With freeResource false the pointer is dropped without a release, so the reference is left to
// the caller. length, gain and startTime keep the last sound's values.
void VSoundManager::StopSound(int channel, bool freeResource) {
    if (Silent() || !ValidChannel(channel)) return;
    SoundChannel& c = m_samples[channel];
    if (c.source) {
        alSourceStop(c.source);
        alSourcei(c.source, AL_BUFFER, 0);
    }
    if (freeResource && c.resource) ReleaseResource(c.resource);
    c.userWord = 0;
    c.priority = kFreePriority;
    c.resource = nullptr;
    c.paused = 0;
}

void VSoundManager::StopAllSounds() {
    for (int channel = 0; channel < kNumChannels; ++channel) StopSound(channel, true);
}

void VSoundManager::StopSoundByResource(Resource* resource, bool freeResource) {
    int channel = GetSoundIndexByResource(resource);
    if (channel != -1) StopSound(channel, freeResource);
}

void VSoundManager::PauseSound(int channel) {
    if (Silent() || !ValidChannel(channel)) return;
    if (!IsSoundPlayingByIndex(channel)) return;
    DebugString("pausing sound on channel %d\n", channel);
    alSourcePause(m_samples[channel].source);
    // Must come before paused is set, as Elapsed returns the stored value from then on.
    m_samples[channel].pausedElapsed = Elapsed(m_samples[channel]);
    m_samples[channel].paused = 1;
}

void VSoundManager::ResumeSound(int channel) {
    if (Silent() || !ValidChannel(channel)) return;
    if (!m_samples[channel].paused) return;
    DebugString("resume sound on channel %d\n", channel);
    alSourcePlay(m_samples[channel].source);
    // Moves the start so that the pause is left out: for a sound paused at 700 and resumed at
    // clock 10000 the start becomes 9300, and at 10100 the elapsed time is 800.
    m_samples[channel].startTime = Now1000ths() - m_samples[channel].pausedElapsed;
    m_samples[channel].paused = 0;
}

void VSoundManager::PauseAllSounds() {
    for (int channel = 0; channel < kNumChannels; ++channel) PauseSound(channel);
}

void VSoundManager::ResumeAllSounds() {
    for (int channel = 0; channel < kNumChannels; ++channel) ResumeSound(channel);
}

bool VSoundManager::IsSoundDone(int channel) {
    if (Silent()) return true;
    if (!ValidChannel(channel)) return true;
    const SoundChannel& c = m_samples[channel];
    if (!c.resource) return true;
    // A paused sound is neither done nor playing, by the clock and by the device state alike, so
    // GetAvailableSoundIndex does not give its channel away.
    if (EndsByClock()) return !c.paused && !SoundingByClock(c);
    ALint state = SourceState(c.source);
    return state != AL_PLAYING && state != AL_PAUSED;
}

bool VSoundManager::IsSoundPlayingByIndex(int channel) {
    if (Silent() || !ValidChannel(channel)) return false;
    const SoundChannel& c = m_samples[channel];
    if (EndsByClock()) return !c.paused && SoundingByClock(c);
    return c.source && SourceState(c.source) == AL_PLAYING;
}

int VSoundManager::IsSoundPaused(int channel) {
    if (Silent() || !ValidChannel(channel)) return 0;
    return m_samples[channel].paused;
}

// Only a channel sounding now matches; a paused sound, or one that ended with its resource still
// held, gives -1. With the same number on two channels the lower one is returned.
int VSoundManager::GetSoundIndexByResourceID(int number) {
    if (Silent()) return -1;
    for (int channel = 0; channel < kNumChannels; ++channel) {
        Resource* r = m_samples[channel].resource;
        if (r && r->GetNumber() == number && IsSoundPlayingByIndex(channel)) return channel;
    }
    return -1;
}

int VSoundManager::GetSoundIndexByResource(Resource* resource) {
    if (Silent() || !resource) return -1;
    for (int channel = 0; channel < kNumChannels; ++channel)
        if (m_samples[channel].resource == resource && IsSoundPlayingByIndex(channel)) return channel;
    return -1;
}

bool VSoundManager::IsSoundPlayingByResourceID(int number) { return GetSoundIndexByResourceID(number) != -1; }

Resource* VSoundManager::GetAnyPlayingSoundResource() {
    if (Silent()) return nullptr;
    for (int channel = 0; channel < kNumChannels; ++channel)
        if (m_samples[channel].resource && IsSoundPlayingByIndex(channel)) return m_samples[channel].resource;
    return nullptr;
}

int VSoundManager::GetSoundIndexByBufferIndex(unsigned int buffer) {
    // 0 names no real buffer in OpenAL, so it must not match a channel that has none.
    if (buffer == 0) return -1;
    for (int channel = 0; channel < kNumChannels; ++channel)
        if (m_samples[channel].buffer == buffer) return channel;
    return -1;
}

int VSoundManager::GetSoundIndexBySourceIndex(unsigned int source) {
    if (source == 0) return -1;
    for (int channel = 0; channel < kNumChannels; ++channel)
        if (m_samples[channel].source == source) return channel;
    return -1;
}

void VSoundManager::SetSoundVolume(int channel, float volume) {
    if (!ValidChannel(channel)) return;
    // Stored even when the manager is silent, so GetSoundVolume can answer without OpenAL. The
    // next play on the channel writes its own volume over this.
    m_samples[channel].gain = volume;
    if (!Silent() && m_samples[channel].source) {
        alSourcef(m_samples[channel].source, AL_GAIN, volume);
        AssertNoALError();
    }
}

float VSoundManager::GetSoundVolume(int channel) { return ValidChannel(channel) ? m_samples[channel].gain : 0.0f; }

void VSoundManager::SetSFXVolumeAll(float volume) {
    for (int channel = 0; channel < kNumChannels; ++channel)
        if (m_samples[channel].resource) SetSoundVolume(channel, volume);
}

void VSoundManager::SetSoundPan(int channel, float pan) {
    if (!ValidChannel(channel) || Silent() || !m_samples[channel].source) return;
    // The pan becomes the source's x position. OpenAL places only mono sounds, so a stereo one
    // keeps its own balance.
    alSource3f(m_samples[channel].source, AL_POSITION, pan, 0.0f, 0.0f);
    AssertNoALError();
}

int VSoundManager::GetSoundMSLength(int channel) { return ValidChannel(channel) ? m_samples[channel].length : 0; }

int VSoundManager::GetSoundMSElapsed(int channel) {
    if (!ValidChannel(channel)) return 0;
    return Elapsed(m_samples[channel]);
}

int VSoundManager::GetSoundMSRemaining(int channel) {
    if (!ValidChannel(channel)) return 0;
    // Goes below zero once the elapsed time passes the length: 1500 less 1600 is -100.
    return m_samples[channel].length - GetSoundMSElapsed(channel);
}

unsigned long VSoundManager::GetSoundDWord(int channel) {
    return ValidChannel(channel) ? m_samples[channel].userWord : 0;
}

void VSoundManager::SetSoundDWord(int channel, unsigned long value) {
    if (ValidChannel(channel)) m_samples[channel].userWord = value;
}

void VSoundManager::ClearAllSoundsDWordForSafety(unsigned long value) {
    if (value == 0) return;  // free channels hold 0 already
    // Only words equal to value are cleared; other channels keep theirs, and the sounds play on.
    for (auto& channel : m_samples) {
        if (channel.userWord != value) continue;
        DebugString("Note: clearing script pointer in VSoundManager::ClearAllSoundsDWordForSafety()\n");
        channel.userWord = 0;
    }
}

void VSoundManager::SetSoundLoopCount(int channel, int) { ValidChannel(channel); }

int VSoundManager::GetSoundLoopsLeft(int channel) {
    ValidChannel(channel);
    return 0;
}

void VSoundManager::SetMasterVolume(float volume) {
    if (Silent() || !owner_) return;
    // The listener's gain multiplies each source's own: a channel at 0.5 under a master volume of
    // 0.5 plays at 0.25.
    alListenerf(AL_GAIN, volume);
    AssertNoALError();
}

float VSoundManager::GetMasterVolume() {
    if (Silent() || !owner_) return 0.0f;
    ALfloat gain = 0.0f;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}
