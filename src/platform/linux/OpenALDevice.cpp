#include "platform/linux/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

namespace openal {

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<ALuint> ownedSources;
std::vector<ALuint> ownedBuffers;
std::string deviceNameForTests;
bool useDeviceNameForTests = false;

void Teardown() {
    if (context) {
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

bool Open(int numSources, unsigned int* sources, int numBuffers, unsigned int* buffers, std::string& whyNot) {
    if (device) {
        whyNot = "the audio device is already open";
        return false;
    }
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
    alGetError();
    ownedSources.assign(static_cast<size_t>(numSources), 0);
    ownedBuffers.assign(static_cast<size_t>(numBuffers), 0);
    alGenSources(numSources, ownedSources.data());
    bool sourcesMade = alGetError() == AL_NO_ERROR;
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
