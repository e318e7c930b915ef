#pragma once
// Ogg Vorbis decoding for the sound manager: the memory reader that lets the
// Vorbis file library read a resource's bytes, whole-sound decoding into the
// effect decode area, and the 16-bit read shared with the song streams.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

// Effects are decoded into one area kept for the whole run; a longer sound
// is cut at its end.
inline constexpr size_t kEffectDecodeAreaSize = 15000000;
char* EffectDecodeArea();

// The bytes of a resource as the Vorbis file library reads them.
struct OggMemoryReader {
    const unsigned char* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// The library's callbacks over an OggMemoryReader. Read returns whole items
// as fread does; seek follows fseek (0 start, 1 current, 2 end) and returns
// -1, leaving the position, for a bad origin or a target before the start; a
// target past the end stops at the end. Close releases nothing: the bytes
// belong to the resource.
size_t VorbisRead(void* ptr, size_t size, size_t nmemb, void* reader);
int VorbisSeek(void* reader, int64_t offset, int whence);
int VorbisClose(void* reader);
long VorbisTell(void* reader);

// The library's callbacks over an OggMemoryReader.
ov_callbacks MemoryReaderCallbacks();

// Mono and stereo only: more channels would need a mix we do not make.
inline bool IsPlayableChannelCount(int channels) { return channels == 1 || channels == 2; }

// One read of signed 16-bit samples in the host's byte order into `out`.
// The bytes read, 0 at the end of the data, or a negative library error. A
// chained stream whose later link has another channel count or rate gives
// OV_EBADLINK rather than samples that would be played in the wrong format.
long ReadPcm16(OggVorbis_File& file, char* out, int room, int channels, long rate);

struct DecodedSound {
    int channels = 0;
    long rate = 0;
    size_t bytes = 0;  // 16-bit samples written to the area
};

enum class DecodeResult { ok, notVorbis, unsupportedChannels, decodeError };

// Decodes a whole Ogg Vorbis sound held in memory into `area`, stopping when
// the area is full.
DecodeResult DecodeOggFromMemory(const unsigned char* data, size_t size, char* area, size_t capacity,
                                 DecodedSound& out);

// Milliseconds of PCM in steps of 10 ms, truncated; 0 when the rate, the
// sample size or the channel count is not positive.
int32_t SoundLengthMs(uint64_t bytes, long rate, int bitsPerSample, int channels);

// Decodes Ogg Vorbis data held in memory into an OpenAL buffer. 1 on
// success, 0 on failure.
int _loadOggMemToBuffer(unsigned int buffer, char* data, unsigned int size);
