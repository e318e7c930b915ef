// Decoding Ogg Vorbis from memory: the reader callbacks, whole-sound
// decoding and the length of decoded sound.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sound/SoundDecode.h"
#include "platform/test_ogg_fixture.h"

// Checks the in-memory Ogg Vorbis path from the bottom up: the arithmetic from byte counts to
// milliseconds, the seek, tell, read and close callbacks on a small OggMemoryReader, then whole
// sounds through DecodeOggFromMemory. The callbacks keep their place in the reader's position, so
// the order of calls within a reader test matters. The decoding test reuses one output area and
// one DecodedSound, so each result has to be checked before the next call.
TEST(SoundLength, MillisecondsInTenMillisecondSteps) {
    struct Case {
        uint64_t bytes;
        long rate;
        int bits;
        int channels;
        int32_t ms;
    };
    // Lengths round down to whole 10 ms steps. At 44.1 kHz 16-bit stereo a step is 1764 bytes, so
    // 176396 bytes hold 99 full steps and give 990. A zero or negative rate, bit depth or channel
    // count gives 0.
    const Case cases[] = {
        {176400, 44100, 16, 2, 1000},  // a 44.1 kHz 16-bit stereo second
        {44100, 22050, 16, 1, 1000},   // a 22.05 kHz 16-bit mono second
        {88200 + 4, 44100, 16, 1, 1000},
        {176400 - 4, 44100, 16, 2, 990},  // one frame short of a second
        {200, 50, 16, 1, 2000},           // under 100 Hz: no division by zero
        {3, 1, 8, 1, 3000},
        {1000, 0, 16, 2, 0},
        {1000, 44100, 16, 0, 0},
        {1000, 44100, 0, 2, 0},
        {1000, -8000, 16, 2, 0},
        {uint64_t(1) << 50, 8000, 16, 1, INT32_MAX},  // clamped, not wrapped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundLengthMs(c.bytes, c.rate, c.bits, c.channels), c.ms)
            << c.bytes << " bytes at " << c.rate << " Hz, " << c.bits << " bits, " << c.channels << " channels";
    }
}

TEST(OggMemoryReaderTest, SeekFollowsFseek) {
    unsigned char data[100] = {};
    OggMemoryReader reader{data, sizeof data, 40};
    struct Case {
        int64_t offset;
        int whence;
        int result;
        size_t position;
    };
    // The rows share one reader and run in order, each starting where the last one ended: 40, 10,
    // 5, 90, 100. A refused seek returns -1 and leaves the position alone, while 150 from the
    // start succeeds but stops at the end, 100.
    const Case cases[] = {
        {10, SEEK_SET, 0, 10},  {-5, SEEK_CUR, 0, 5},  {-10, SEEK_END, 0, 90}, {0, SEEK_END, 0, 100},
        {-1, SEEK_SET, -1, 100}, {-101, SEEK_END, -1, 100}, {20, 7, -1, 100},   {150, SEEK_SET, 0, 100},
        {-100, SEEK_CUR, 0, 0},  {INT64_MAX, SEEK_END, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VorbisSeek(&reader, c.offset, c.whence), c.result) << c.offset << " from " << c.whence;
        EXPECT_EQ(reader.position, c.position) << c.offset << " from " << c.whence;
        EXPECT_EQ(VorbisTell(&reader), static_cast<long>(c.position));
    }
}

TEST(OggMemoryReaderTest, ReadsWholeItemsUpToTheEnd) {
    unsigned char data[10];
    for (int i = 0; i < 10; ++i) data[i] = static_cast<unsigned char>(i);
    OggMemoryReader reader{data, sizeof data, 0};
    unsigned char out[16] = {};
    // Each read moves the position: 4 bytes here, 4 more below, which leaves 2 for the huge
    // request.
    EXPECT_EQ(VorbisRead(out, 1, 4, &reader), 4u);
    EXPECT_EQ(out[3], 3);
    EXPECT_EQ(VorbisRead(out, 4, 3, &reader), 1u);  // 6 left: one whole item of 4
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(VorbisRead(out, 1, SIZE_MAX, &reader), 2u);  // no overflow of size x count
    EXPECT_EQ(VorbisRead(out, 1, 1, &reader), 0u);
    EXPECT_EQ(VorbisClose(&reader), 1);
}

TEST(OggDecodeTest, DecodesWholeSoundsAndRefusesWhatCannotPlay) {
    std::vector<char> area(2000000);
    DecodedSound sound;

    auto stereo = oggfixture::SineSeconds(44100, 2, 1.0);
    ASSERT_FALSE(stereo.empty());
    ASSERT_EQ(DecodeOggFromMemory(stereo.data(), stereo.size(), area.data(), area.size(), sound), DecodeResult::ok);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 44100);
    EXPECT_EQ(sound.bytes, 176400u);
    EXPECT_EQ(SoundLengthMs(sound.bytes, sound.rate, 16, sound.channels), 1000);
    // A sine, not silence.
    int16_t peak = 0;
    // The area holds 16-bit samples with the channels interleaved, hence bytes / 2 values in the
    // loop.
    const auto* samples = reinterpret_cast<const int16_t*>(area.data());
    for (size_t i = 0; i < sound.bytes / 2; ++i) peak = std::max<int16_t>(peak, samples[i]);
    EXPECT_GT(peak, 10000);

    auto mono = oggfixture::SineSeconds(22050, 1, 0.5);
    ASSERT_EQ(DecodeOggFromMemory(mono.data(), mono.size(), area.data(), area.size(), sound), DecodeResult::ok);
    EXPECT_EQ(sound.channels, 1);
    // Half a second at 22050 Hz is 11025 samples of 2 bytes each.
    EXPECT_EQ(sound.bytes, 22050u);

    // Longer than the area: cut at its end.
    ASSERT_EQ(DecodeOggFromMemory(stereo.data(), stereo.size(), area.data(), 10000, sound), DecodeResult::ok);
    // Running out of room still counts as ok; 10000 bytes are 2500 whole stereo frames.
    EXPECT_EQ(sound.bytes, 10000u);

    auto surround = oggfixture::SineSeconds(44100, 3, 0.1);
    ASSERT_FALSE(surround.empty());
    EXPECT_EQ(DecodeOggFromMemory(surround.data(), surround.size(), area.data(), area.size(), sound),
              DecodeResult::unsupportedChannels);
    // The channel count is filled in even though the sound is refused.
    EXPECT_EQ(sound.channels, 3);

    const unsigned char junk[] = "OggS but not really an Ogg Vorbis stream at all";
    EXPECT_EQ(DecodeOggFromMemory(junk, sizeof junk, area.data(), area.size(), sound), DecodeResult::notVorbis);
    EXPECT_EQ(DecodeOggFromMemory(nullptr, 0, area.data(), area.size(), sound), DecodeResult::notVorbis);

    // Cut short anywhere: refused or decoded in part, never more than the whole.
    for (size_t cut : {size_t(30), stereo.size() / 3, stereo.size() / 2, stereo.size() - 7}) {
        // The result itself is left open, because a cut may fall in the headers or in the audio.
        DecodeResult r = DecodeOggFromMemory(stereo.data(), cut, area.data(), area.size(), sound);
        if (r == DecodeResult::ok) {
            EXPECT_LE(sound.bytes, 176400u) << cut;
        }
    }
}
