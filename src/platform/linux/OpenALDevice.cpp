/*
 * Opens one OpenAL device and context with a fixed set of sources and buffers, and hands their
 * names to the caller. Open writes the caller's arrays only on success; after a failure part way,
 * Teardown undoes what was made. The names stay owned here and Close deletes them, so callers must
 * stop using them by then. The state is shared by all functions without a lock, so Open and Close
 * must not overlap.
 */
#include "platform/linux/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace openal {

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<ALuint> ownedSources;
std::vector<ALuint> ownedBuffers;
std::string deviceNameForTests;
// Separate from the string so that an empty test name can still be passed on, while null returns
// to the default device.
bool useDeviceNameForTests = false;

// ALSA's own complaints (no card, an unknown PCM) go nowhere: the casino
// logs itself when no device opens.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void Teardown() {
    if (context) {
        // Sources go first, because a buffer still attached to a source cannot be deleted. Both
        // need the context current, and the device can close only after its context is destroyed.
        if (!ownedSources.empty()) alDeleteSources(static_cast<ALsizei>(ownedSources.size()), ownedSources.data());
        if (!ownedBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(ownedBuffers.size()), ownedBuffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    ownedSources.clear();
    ownedBuffers.clear();
}

}  // namespace

void QuietSoundLibraryLogs() {
    static bool quietened = false;
    if (quietened) return;
    quietened = true;
    // A variable that is already set leaves the ALSA error handler alone as well.
    if (std::getenv(kLogLevelVariable)) return;
    setenv(kLogLevelVariable, "0", 0);
    // One libasound serves the process: the handler set on it here holds
    // for the copy OpenAL Soft loads. The handle is never closed.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(SilentAlsaError);
}

bool Open(int numSources, unsigned int* sources, int numBuffers, unsigned int* buffers, std::string& whyNot) {
    if (device) {
        whyNot = "the audio device is already open";
        return false;
    }
    QuietSoundLibraryLogs();
    device = alcOpenDevice(useDeviceNameForTests ? deviceNameForTests.c_str() : nullptr);
    if (!device) {
        whyNot = "no audio device opened";
        return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        whyNot = "the audio device gave no context";
        Teardown();
        return false;
    }
    // Clears any older error, so that the check after alGenSources sees only its own result.
    alGetError();
    ownedSources.assign(static_cast<size_t>(numSources), 0);
    ownedBuffers.assign(static_cast<size_t>(numBuffers), 0);
    alGenSources(numSources, ownedSources.data());
    bool sourcesMade = alGetError() == AL_NO_ERROR;
    // A failed call made no names; emptying the list keeps Teardown from passing zeros to
    // alDeleteSources.
    if (!sourcesMade) ownedSources.clear();
    alGenBuffers(numBuffers, ownedBuffers.data());
    bool buffersMade = alGetError() == AL_NO_ERROR;
    if (!buffersMade) ownedBuffers.clear();
    if (!sourcesMade || !buffersMade) {
        whyNot = "the audio device refused sources or buffers";
        Teardown();
        return false;
    }
    for (int i = 0; i < numSources; ++i) sources[i] = ownedSources[static_cast<size_t>(i)];
    for (int i = 0; i < numBuffers; ++i) buffers[i] = ownedBuffers[static_cast<size_t>(i)];
    return true;
}

void Close() {
    if (!device) return;
    alGetError();
    Teardown();
}

bool IsOpen() { return device != nullptr; }

void SetDeviceNameForTests(const char* name) {
    useDeviceNameForTests = name != nullptr;
    deviceNameForTests = name ? name : "";
}

}  // namespace openal
