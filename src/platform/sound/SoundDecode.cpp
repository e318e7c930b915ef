/*
 * Turns Ogg Vorbis bytes held in memory into 16-bit samples and loads them into OpenAL buffers.
 * _loadOggMemToBuffer first looks for the sound in a cache keyed by a digest of its encoded bytes.
 * On a miss, DecodeOggFromMemory opens the Vorbis library over an OggMemoryReader, whose position
 * the read, seek and tell callbacks share, and fills the one decode area through ReadPcm16. The
 * cache lock is held through the lookup, the decode and the copy to OpenAL, so it guards that area
 * as well as the cache. SoundLengthMs stands apart and is plain arithmetic.
 */
#include "platform/sound/SoundDecode.h"

#include <AL/al.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/DebugLog.h"

static_assert(std::is_same_v<ogg_int64_t, int64_t>, "the seek callback takes the library's 64-bit offset");

char* EffectDecodeArea() {
    static std::unique_ptr<char[]> area(new char[kEffectDecodeAreaSize]);
    return area.get();
}

size_t VorbisRead(void* ptr, size_t size, size_t nmemb, void* source) {
    auto* reader = static_cast<OggMemoryReader*>(source);
    if (!reader || !ptr || size == 0 || nmemb == 0 || reader->position >= reader->size) return 0;
    size_t left = reader->size - reader->position;
    // Whole items only, never more than are left (and no overflow of size x nmemb).
    size_t items = std::min(nmemb, left / size);
    size_t n = items * size;
    std::copy_n(reader->data + reader->position, n, static_cast<unsigned char*>(ptr));
    reader->position += n;
    return items;
}

int VorbisSeek(void* source, int64_t offset, int whence) {
    auto* reader = static_cast<OggMemoryReader*>(source);
    if (!reader) return -1;
    int64_t base;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<int64_t>(reader->position); break;
        case SEEK_END: base = static_cast<int64_t>(reader->size); break;
        default: return -1;
    }
    // Sizes come from resources, far below 2^62, so base + offset cannot overflow
    // unless the offset itself is absurd.
    if (offset > std::numeric_limits<int64_t>::max() - base) return -1;
    // The base is not negative, so a negative offset cannot overflow the sum. In 100 bytes, -30
    // from the end gives 70, and +5 from the end stops at 100.
    int64_t target = base + offset;
    if (target < 0) return -1;
    reader->position = std::min(static_cast<size_t>(target), reader->size);
    return 0;
}

int VorbisClose(void*) { return 1; }

long VorbisTell(void* source) {
    auto* reader = static_cast<OggMemoryReader*>(source);
    return reader ? static_cast<long>(reader->position) : -1;
}

ov_callbacks MemoryReaderCallbacks() {
    ov_callbacks callbacks;
    callbacks.read_func = VorbisRead;
    callbacks.seek_func = VorbisSeek;
    callbacks.close_func = VorbisClose;
    callbacks.tell_func = VorbisTell;
    return callbacks;
}

long ReadPcm16(OggVorbis_File& file, char* out, int room, int channels, long rate) {
    constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    int link = 0;
    long got = ov_read(&file, out, room, bigEndian, 2, 1, &link);
    if (got > 0) {
        vorbis_info* info = ov_info(&file, link);
        // The samples are already in out by now, but the caller gets an error instead of a count
        // and so never adds them to its total.
        if (!info || info->channels != channels || info->rate != rate) return OV_EBADLINK;
    }
    return got;
}

DecodeResult DecodeOggFromMemory(const unsigned char* data, size_t size, char* area, size_t capacity,
                                 DecodedSound& out) {
    out = DecodedSound{};
    if (!data || size == 0) return DecodeResult::notVorbis;
    // The library keeps a pointer to the reader, so it must live until ov_clear has run on the
    // file.
    OggMemoryReader reader{data, size, 0};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, MemoryReaderCallbacks()) < 0) return DecodeResult::notVorbis;
    vorbis_info* info = ov_info(&file, -1);
    if (!info || !IsPlayableChannelCount(info->channels) || info->rate <= 0) {
        out.channels = info ? info->channels : 0;
        // Once the open has succeeded, each way out must pass through ov_clear, or the decoder's
        // memory is lost.
        ov_clear(&file);
        return DecodeResult::unsupportedChannels;
    }
    out.channels = info->channels;
    out.rate = info->rate;
    size_t total = 0;
    while (total < capacity) {
        // ov_read takes an int and often returns less than the room offered, so the loop goes on
        // until the data ends or the area is full.
        int room = static_cast<int>(std::min<size_t>(capacity - total, std::numeric_limits<int>::max()));
        long got = ReadPcm16(file, area + total, room, out.channels, out.rate);
        if (got == OV_EBADLINK) break;  // keep what played in the first format
        if (got < 0 || static_cast<size_t>(got) > static_cast<size_t>(room)) {
            ov_clear(&file);
            return DecodeResult::decodeError;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    ov_clear(&file);
    out.bytes = total;
    return DecodeResult::ok;
}

// For 1,000,000 bytes of 16-bit stereo at 44100 there are 250,000 frames: 5 whole seconds give 500
// hundredths, the other 29,500 frames give 66, and the result is 5660 ms. Results too large for 32
// bits are capped.
int32_t SoundLengthMs(uint64_t bytes, long rate, int bitsPerSample, int channels) {
    if (rate <= 0 || bitsPerSample < 8 || channels <= 0) return 0;
    uint64_t frameBytes = static_cast<uint64_t>(bitsPerSample / 8) * static_cast<uint64_t>(channels);
    uint64_t frames = bytes / frameBytes;
    // Hundredths of a second first, so the length comes in whole 10 ms steps.
    uint64_t hundredths = frames / static_cast<uint64_t>(rate) * 100 +
                          frames % static_cast<uint64_t>(rate) * 100 / static_cast<uint64_t>(rate);
    uint64_t ms = hundredths * 10;
    return static_cast<int32_t>(std::min<uint64_t>(ms, std::numeric_limits<int32_t>::max()));
}

namespace {

// Short effects play again and again (a card dealt, a chip laid down), and a
// whole decode costs far more than the play: the samples of the sounds
// played lately are kept, found by their encoded bytes' digest (a resource
// freed and loaded again may come back at another address, and another
// sound may come back at this one).
struct CachedEffect {
    size_t encodedSize = 0;
    std::vector<char> pcm;
    int channels = 0;
    long rate = 0;
};

// A sound above an eighth of this, 3,145,728 bytes or about 17.8 seconds of 16-bit stereo at
// 44100, is played but not kept.
constexpr size_t kEffectCacheBytes = 24u << 20;

uint64_t Digest(const unsigned char* data, size_t size) {
    uint64_t h = 1469598103934665603ull ^ size;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

struct EffectCache {
    std::mutex lock;
    std::unordered_map<uint64_t, CachedEffect> sounds;
    size_t bytes = 0;
};

EffectCache& Effects() {
    static EffectCache cache;
    return cache;
}

void BufferPcm(unsigned int buffer, int channels, const char* pcm, size_t bytes, long rate) {
    ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // OpenAL copies the samples, so the decode area and the cache entries may change after this
    // call.
    alBufferData(buffer, format, pcm, static_cast<ALsizei>(bytes), static_cast<ALsizei>(rate));
}

}  // namespace

int _loadOggMemToBuffer(unsigned int buffer, char* data, unsigned int size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The digest reads all size bytes before the decoder checks anything, so data must point to
    // that many.
    const uint64_t key = Digest(bytes, size);
    EffectCache& cache = Effects();
    std::lock_guard<std::mutex> hold(cache.lock);
    if (auto found = cache.sounds.find(key); found != cache.sounds.end() && found->second.encodedSize == size) {
        const CachedEffect& e = found->second;
        BufferPcm(buffer, e.channels, e.pcm.data(), e.pcm.size(), e.rate);
        return 1;
    }
    DecodedSound sound;
    char* area = EffectDecodeArea();
    DecodeResult result = DecodeOggFromMemory(bytes, size, area, kEffectDecodeAreaSize, sound);
    if (result == DecodeResult::unsupportedChannels)
        DebugString("Sound with %d channels refused: only mono and stereo play.\n", sound.channels);
    if (result != DecodeResult::ok) return 0;
    BufferPcm(buffer, sound.channels, area, sound.bytes, sound.rate);
    if (sound.bytes <= kEffectCacheBytes / 8) {
        // Full: start again rather than keep a list of ages for a few dozen sounds.
        if (cache.bytes + sound.bytes > kEffectCacheBytes) {
            cache.sounds.clear();
            cache.bytes = 0;
        }
        CachedEffect& slot = cache.sounds[key];
        // A new entry has no samples yet and subtracts 0; one replaced under the same digest takes
        // its old size out of the count first.
        cache.bytes = cache.bytes - slot.pcm.size() + sound.bytes;
        slot = CachedEffect{size, std::vector<char>(area, area + sound.bytes), sound.channels, sound.rate};
    }
    return 1;
}
