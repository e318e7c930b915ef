// The song side of the sound manager: starting, stopping, pausing and
// querying the three song slots, and finding song files.

#include <cstdio>
#include <string>

#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/sound/OggStream.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"

namespace {

const char* const kDefaultStreamPaths[] = {".\\streams", ""};
const char* const* DefaultStreamPaths() { return kDefaultStreamPaths; }
// Never null: it starts at the default list, and SetStreamPathsProvider puts that back for a null
// argument, so StreamFileExists calls it without a check.
const char* const* (*streamPathsProvider)() = DefaultStreamPaths;

constexpr size_t kPathOutSize = 1024;

// A slot holds a song while it has a stream, and a medley also between its
// songs (and before its first), when it has none.
bool InUse(const SongSlot& s) { return s.stream != nullptr || s.medley != 0; }

bool ValidSlot(int slot) {
    if (slot >= 0 && slot < VSoundManager::kNumSongSlots) return true;
    OSAssertNamed("false");
    return false;
}

// The folder, a backslash unless it ends with one, then the file name.
std::string InFolder(std::string folder, const char* fileName) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder + fileName;
}

bool ExistsInto(const std::string& candidate, char* pathOut) {
    // The length test keeps room for the ending null: 1023 characters fit, 1024 do not. Without it
    // snprintf would cut the text and report a path that was never tested. Callers pass only a
    // pointer, so their buffer must hold kPathOutSize bytes.
    if (candidate.size() >= kPathOutSize || !OSFileExists(candidate.c_str())) return false;
    std::snprintf(pathOut, kPathOutSize, "%s", candidate.c_str());
    return true;
}

}  // namespace

void VSoundManager::SetStreamPathsProvider(const char* const* (*provider)()) {
    streamPathsProvider = provider ? provider : DefaultStreamPaths;
}

// Folders are tried in list order and the first file found wins. The provider is asked again at
// every search, so a changed list takes effect at the next song. pathOut is written only on
// success.
bool VSoundManager::StreamFileExists(const char* fileName, char* pathOut) {
    if (!fileName || !pathOut) return false;
    const char* const* folders = streamPathsProvider();
    // A null list, a null entry or an empty entry ends the search, so folder[0] below can rely on
    // a name with at least one character.
    for (int i = 0; folders && folders[i] && folders[i][0]; ++i) {
        std::string folder = folders[i];
        if (ExistsInto(InFolder(folder, fileName), pathOut)) return true;
        // The install folder on a drive; with no drive letter there is none,
        // and the text would name the root of this host's file system.
        char drive = sysInfo.discFolder[0];
        if (folder[0] == '.' && drive != 0) {
            char prefix[600];
            std::snprintf(prefix, sizeof prefix, "%c:\\%s\\%s", drive, sysInfo.installFolderGroupName,
                          sysInfo.applicationName);
            // substr(1) drops the dot: ".\streams" on drive C with group G and application A gives
            // "C:\G\A\streams\12.ogg" for the file 12.ogg.
            if (ExistsInto(InFolder(prefix + folder.substr(1), fileName), pathOut)) return true;
        }
    }
    return false;
}

// Frees the stream alone and leaves the song number and the medley's list and volume, so a medley
// can go on in the same slot. The caller checks the slot's range.
void VSoundManager::ReleaseSongStream(int slot) {
    SongSlot& s = m_streams[slot];
    if (!s.stream) return;
    s.stream->release();
    delete s.stream;
    s.stream = nullptr;
}

// Starts the slot's single song, or the medley entry at medleyPosition, so the slot must be filled
// in before the call. Returns the slot, -1 on failure, or 0 when the manager is silent.
int VSoundManager::PlaySongFile(int slot, int loops, float volume, float pan) {
    if (Silent()) return 0;
    if (!ValidSlot(slot)) return -1;
    SongSlot& s = m_streams[slot];
    int song = s.songNumber;
    if (s.medley) {
        if (s.medleyPosition < 0 || s.medleyPosition >= kMaxMedleySongs) return -1;
        song = s.medleyList[s.medleyPosition];
    }
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "%d.ogg", song);
    char path[kPathOutSize];
    if (!StreamFileExists(fileName, path)) {
        DebugString(">>> unable to find/open sound file %s\n", fileName);
        // IsSongDone answers false while medley is set, so leaving the flag on here would keep the
        // slot from being offered again.
        s.medley = 0;
        return -1;
    }
    DebugString(">>> opening streamed file: %s\n", path);
    // The old stream goes first because the new one gets the same two buffers and source. Songs
    // use the entries behind the effect channels: with twelve channels, slot 2 has buffers 16 and
    // 17 and source 14.
    ReleaseSongStream(slot);
    s.stream = new ogg_stream(m_buffers[kNumChannels + 2 * slot], m_buffers[kNumChannels + 2 * slot + 1],
                              m_sources[kNumChannels + slot]);
    char errorText[ogg_stream::kErrorTextSize];
    if (s.stream->open(path, errorText) != 0) {
        DebugString("ogg_stream::open() Failed!\n%s\n", errorText);
        ReleaseSongStream(slot);  // the slot is free again at once
        return -1;
    }
    s.stream->setGain(volume);
    s.stream->setLooping(loops == 0);
    // A word left by an earlier song is dropped here, so a caller must set its own after the play
    // call returns.
    s.userWord = 0;
    s.paused = 0;
    s.stream->playback();
    return slot;
}

int VSoundManager::PlaySong(int number, const int* medley, int loops, float volume, float pan) {
    if (Silent()) return 0;
    if (!PlaysAllowed() || number == 0) return -1;
    int slot = GetAvailableSongIndex();
    if (slot == -1) return -1;
    SongSlot& s = m_streams[slot];
    // For a medley this number names the whole list, not the song now sounding, and the lookups by
    // number work with it.
    s.songNumber = number;
    if (medley) {
        s.medleyPosition = -1;
        s.medley = 1;
        int n = 0;
        while (n < kMaxMedleySongs && medley[n] != -1) {
            s.medleyList[n] = medley[n];
            ++n;
        }
        if (medley[n] != -1) DebugString("Medley %d holds more than %d songs; the rest are left out.\n", number, n);
        // The end mark needs one entry beyond the songs: {4, 7, -1} puts it at index 2, and a full
        // list puts it at index kMaxMedleySongs.
        s.medleyList[n] = -1;
        s.medleyVolume = volume;
        s.medleyPan = pan;
        ShuffleMedley(slot, false);
        return slot;
    }
    s.medley = 0;
    DebugString(">>> playing song %d\n", number);
    return PlaySongFile(slot, loops, volume, pan);
}

void VSoundManager::StopSong(int slot, bool) {
    if (Silent() || !ValidSlot(slot)) return;
    if (!InUse(m_streams[slot])) {
        OSAssertNamed("false");
        return;
    }
    ReleaseSongStream(slot);
    // The reset overwrites the stream pointer, so the stream must be released before it.
    m_streams[slot] = SongSlot{};
}

void VSoundManager::StopAllSongs() {
    if (Silent()) return;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (InUse(m_streams[slot])) StopSong(slot, true);
}

void VSoundManager::StopSongByResourceID(int number, bool) {
    int slot = GetSongIndexByResourceID(number);
    if (slot != -1) StopSong(slot, true);
}

void VSoundManager::PauseSong(int slot) {
    if (Silent() || !ValidSlot(slot)) return;
    SongSlot& s = m_streams[slot];
    if (!s.stream) {
        if (!s.medley) OSAssertNamed("false");  // a medley between songs has nothing to pause
        return;
    }
    // Only a sounding stream is marked paused, so a later ResumeSong does not restart a song that
    // had already ended.
    if (s.stream->playing()) {
        s.stream->setPause(true);
        s.paused = 1;
    }
}

void VSoundManager::ResumeSong(int slot) {
    if (Silent() || !ValidSlot(slot)) return;
    SongSlot& s = m_streams[slot];
    if (!s.stream) {
        if (!s.medley) OSAssertNamed("false");
        return;
    }
    if (s.paused) {
        s.stream->setPause(false);
        s.paused = 0;
    }
}

void VSoundManager::PauseAllSongs() {
    if (Silent()) return;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (m_streams[slot].stream) PauseSong(slot);
}

void VSoundManager::ResumeAllSongs() {
    if (Silent()) return;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (m_streams[slot].stream) ResumeSong(slot);
}

void VSoundManager::PauseSongByResourceID(int number) {
    int slot = GetSongIndexByResourceID(number);
    if (slot != -1) PauseSong(slot);
}

void VSoundManager::ResumeSongByResourceID(int number) {
    int slot = GetSongIndexByResourceID(number);
    if (slot != -1) ResumeSong(slot);
}

// A song that ended by itself keeps its stream, so its slot is done here yet still in use for
// InUse. GetAvailableSongIndex hands out such slots, and PlaySongFile then frees the old stream.
bool VSoundManager::IsSongDone(int slot) {
    if (Silent()) return true;
    if (!ValidSlot(slot)) return true;
    const SongSlot& s = m_streams[slot];
    if (s.medley) return false;  // a medley runs until it is stopped or a song is missing
    // A source that never started (its first fill failed) is done as well.
    return !s.stream || (!s.stream->playing() && !s.stream->paused());
}

bool VSoundManager::IsSongPlayingByIndex(int slot) {
    if (Silent() || !ValidSlot(slot)) return false;
    ogg_stream* stream = m_streams[slot].stream;
    return stream && stream->playing();
}

int VSoundManager::IsSongPaused(int slot) {
    if (Silent() || !ValidSlot(slot)) return 0;
    if (!InUse(m_streams[slot])) {
        OSAssertNamed("false");
        return 0;
    }
    return m_streams[slot].paused;
}

bool VSoundManager::IsSongPlayingByResourceID(int number) {
    int slot = GetSongIndexByResourceID(number);
    return slot != -1 && IsSongPlayingByIndex(slot);
}

// If two slots hold the same number the lower one is returned, and the calls by number act on that
// one only. An ended song whose stream is still held is found too.
int VSoundManager::GetSongIndexByResourceID(int number) {
    if (Silent()) return -1;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (InUse(m_streams[slot]) && m_streams[slot].songNumber == number) return slot;
    return -1;
}

int VSoundManager::GetSongIndexByOggStream(ogg_stream* stream) {
    // Free slots hold a null stream, so a null argument would match the first of them.
    if (Silent() || !stream) return -1;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (m_streams[slot].stream == stream) return slot;
    return -1;
}

int VSoundManager::GetAvailableSongIndex() {
    if (Silent()) return -1;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (IsSongDone(slot)) return slot;
    return -1;
}

int VSoundManager::GetAnyPlayingSongResourceID() {
    if (Silent()) return 0;
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (IsSongPlayingByIndex(slot)) return m_streams[slot].songNumber;
    // 0 can mean no song because PlaySong refuses that number.
    return 0;
}

void VSoundManager::SetSongVolume(int slot, float volume) {
    if (Silent() || !ValidSlot(slot)) return;
    SongSlot& s = m_streams[slot];
    if (s.medley) s.medleyVolume = volume;  // the medley's next songs start at it
    if (!s.stream) {
        if (!s.medley) OSAssertNamed("false");
        return;
    }
    s.stream->setGain(volume);
}

float VSoundManager::GetSongVolume(int slot) {
    if (Silent() || !ValidSlot(slot)) return 0.0f;
    if (!m_streams[slot].stream) {
        if (m_streams[slot].medley) return m_streams[slot].medleyVolume;
        OSAssertNamed("false");
        return 0.0f;
    }
    float gain = 0.0f;
    m_streams[slot].stream->getGain(gain);
    return gain;
}

void VSoundManager::SetSongVolumeAll(float volume) {
    if (Silent()) return;
    // The test is InUse and not the stream, so a medley between songs also gets the volume for its
    // next one.
    for (int slot = 0; slot < kNumSongSlots; ++slot)
        if (InUse(m_streams[slot])) SetSongVolume(slot, volume);
}

// Unlike the other slot calls, the two word calls take a bad slot without an assert, and they work
// while the manager is silent.
unsigned long VSoundManager::GetSongDWord(int slot) {
    return slot >= 0 && slot < kNumSongSlots ? m_streams[slot].userWord : 0;
}

void VSoundManager::SetSongDWord(int slot, unsigned long value) {
    if (slot >= 0 && slot < kNumSongSlots) m_streams[slot].userWord = value;
}
