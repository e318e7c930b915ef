/*
 * Brings the class-wide sound tables and the audio device behind them into use, keeps them ticking
 * and gives them up again. The constructor takes the tables from the manager named by owner_,
 * opens the device if there was none to inherit, and binds the first names to the effect channels.
 * Doit() then advances the medleys and the idle hook. The destructor closes the device only while
 * owner_ still names this manager, so making a new manager before destroying the old one is
 * allowed.
 */
#include "platform/sound/VSoundManager.h"

#include <AL/al.h>

#include <cstdio>
#include <string>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/sound/OggStream.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SettingsKeys.h"
#include "platform/base/SysInfo.h"
#include "platform/linux/OpenALDevice.h"

unsigned int VSoundManager::m_sources[VSoundManager::kNumSources] = {};
unsigned int VSoundManager::m_buffers[VSoundManager::kNumBuffers] = {};
SoundChannel VSoundManager::m_samples[VSoundManager::kNumChannels];
SongSlot VSoundManager::m_streams[VSoundManager::kNumSongSlots];
VSoundManager* VSoundManager::owner_ = nullptr;

namespace {

void (*stopAllSoundsHook)() = nullptr;
void (*idleSoundsHook)() = nullptr;
bool insideDoit = false;

// Long resource loads tick the application's manager so music keeps streaming.
void DoitDuringResourceLoad() {
    // Looks the manager up at call time, so the hook stays valid when one manager replaces
    // another.
    if (pApp && pApp->soundManager) pApp->soundManager->Doit();
}

void RunIdleSounds() {
    if (idleSoundsHook) idleSoundsHook();
}

// Falls back to the key's default while there is no application or ini file.
bool ReadSetting(settings::BoolKey key) {
    VIniFile* ini = pApp ? pApp->iniFile : nullptr;
    return ini ? ini->ReadValue(key.name, key.defaultValue) : key.defaultValue;
}

}  // namespace

void VSoundManager::SetStopAllSoundsHook(void (*hook)()) { stopAllSoundsHook = hook; }
void VSoundManager::SetIdleSoundsHook(void (*hook)()) { idleSoundsHook = hook; }

// An index out of range gives a shared default channel with no source or resource, so the
// reference is valid for any argument.
const SoundChannel& VSoundManager::GetChannel(int channel) {
    static const SoundChannel none;
    return channel >= 0 && channel < kNumChannels ? m_samples[channel] : none;
}

const SongSlot& VSoundManager::GetSongSlot(int slot) {
    static const SongSlot none;
    return slot >= 0 && slot < kNumSongSlots ? m_streams[slot] : none;
}

bool VSoundManager::Silent() const { return sysInfo.soundDisabled || noOutput_; }

VSoundManager::VSoundManager() {
    SetResourceLoadSoundHook(DoitDuringResourceLoad);
    if (sysInfo.soundDisabled) return;
    soundSetting_ = ReadSetting(settings::kSound) ? 1 : 0;
    soundOn_ = 1;

    // The tables are class-wide: take them, and the device behind them, from
    // the manager that had them, so nothing is orphaned or opened twice.
    bool inherited = owner_ != nullptr;
    // Clears owner_, which is why inherited is read first.
    TakeOverTables();

    noOutput_ = ReadSetting(settings::kUseWaveOut) ? 1 : 0;
    if (noOutput_) {
        DebugString("Using WaveOut\n");
        // After the takeover no manager owns the device, so no destructor would close it.
        if (inherited) openal::Close();
        for (auto& name : m_sources) name = 0;
        for (auto& name : m_buffers) name = 0;
        return;
    }
    if (!inherited) {
        std::string whyNot;
        if (!openal::Open(kNumSources, m_sources, kNumBuffers, m_buffers, whyNot)) {
            // The flag is global: while it stays set, later managers return early from their
            // constructors and do not try the device again.
            sysInfo.soundDisabled = 1;
            DebugString("Sound is off: %s.\n", whyNot.c_str());
            for (auto& name : m_sources) name = 0;
            for (auto& name : m_buffers) name = 0;
            return;
        }
    }
    owner_ = this;
    // The first 12 of the 15 sources and 18 buffers go to the effect channels; the takeover has
    // just blanked these fields.
    for (int i = 0; i < kNumChannels; ++i) {
        m_samples[i].buffer = m_buffers[i];
        m_samples[i].source = m_sources[i];
    }
}

void VSoundManager::TakeOverTables() {
    if (owner_) {
        for (int i = 0; i < kNumChannels; ++i) {
            SoundChannel& channel = m_samples[i];
            if (channel.source) {
                // OpenAL refuses a buffer change on a playing source, so the stop comes first.
                alSourceStop(channel.source);
                alSourcei(channel.source, AL_BUFFER, 0);
            }
            if (channel.resource && channel.resource->GetManager())
                channel.resource->GetManager()->FreeResource(channel.resource);
            channel.resource = nullptr;
        }
        for (int slot = 0; slot < kNumSongSlots; ++slot) ReleaseSongStream(slot);
        owner_ = nullptr;
        // Reading the error clears it, so a failure during the handover is not blamed on a later
        // call.
        alGetError();
    }
    for (auto& channel : m_samples) channel = SoundChannel{};
    for (auto& slot : m_streams) {
        delete slot.stream;  // only a manager that never owned OpenAL can leave one; none here
        slot = SongSlot{};
    }
}

void VSoundManager::TearDownTables() {
    if (stopAllSoundsHook) stopAllSoundsHook();
    StopAllSounds();  // whatever the engine did not reach
    StopAllSongs();
    for (auto& channel : m_samples) {
        channel.buffer = 0;
        if (channel.source) {
            // OpenAL will not delete a buffer still attached to a source, so it is detached before
            // the device closes.
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.source = 0;
        }
    }
    openal::Close();
    for (auto& name : m_sources) name = 0;
    for (auto& name : m_buffers) name = 0;
    owner_ = nullptr;
}

VSoundManager::~VSoundManager() {
    try {
        // PlaysAllowed() answers false from here on, also while the stop hook runs.
        soundOn_ = 0;
        if (owner_ == this) TearDownTables();
    } catch (...) {
        DebugString("Failure during ~VSoundManager\n");
    }
}

void VSoundManager::TurnSoundOn() { soundOn_ = 1; }

void VSoundManager::TurnSoundOff() {
    soundOn_ = 0;
    if (stopAllSoundsHook)
        stopAllSoundsHook();
    else
        StopAllSounds();
}

void VSoundManager::Doit() {
    // A resource load inside this step must not run the step again.
    if (insideDoit) return;
    insideDoit = true;
    // A disabled device still runs the idle hook; the no-output mode runs neither step.
    if (sysInfo.soundDisabled) {
        RunIdleSounds();
    } else if (!noOutput_) {
        TickMedlies();
        RunIdleSounds();
    }
    insideDoit = false;
}

void VSoundManager::GetMixAndMaxSoundFilesPath(char* out) {
    if (out) std::snprintf(out, 16, "%s", ".\\mmmusic\\");
}

void VSoundManager::MixIntoBuffer(short* into, const short* from, int count) {
    if (!into || !from) return;
    for (int i = 0; i < count; ++i) {
        // The sum is taken as int so it can pass the 16-bit range before clamping: 30000 + 10000
        // gives 40000, stored as 32767.
        int sum = into[i] + from[i];
        into[i] = static_cast<short>(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
    }
}
