#pragma once
// Ogg Vorbis fixtures made in the test with libvorbisenc: sines (or
// silence, or no sound at all) of a given rate, channel count and length.
// Header-only so the engine tests and the benchmarks can use it too.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace oggfixture {

inline void AppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// `frames` frames of a sine of `frequency` Hz at `amplitude` (0 gives
// silence) on every channel. Zero frames gives a valid stream with no sound.
// Empty when the encoder refuses the rate or channel count.
inline std::vector<unsigned char> Sine(long rate, int channels, long frames, double frequency = 440.0,
                                       float amplitude = 0.5f, float quality = 0.2f) {
    std::vector<unsigned char> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5EED);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    const double step = 2.0 * M_PI * frequency / static_cast<double>(rate);
    long written = 0;
    for (;;) {
        long n = std::min<long>(1024, frames - written);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                float sample = amplitude * static_cast<float>(std::sin(step * static_cast<double>(written + i)));
                for (int c = 0; c < channels; ++c) buffer[c][i] = sample;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            written += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// A sine of `seconds` seconds.
inline std::vector<unsigned char> SineSeconds(long rate, int channels, double seconds, double frequency = 440.0) {
    return Sine(rate, channels, static_cast<long>(seconds * static_cast<double>(rate) + 0.5), frequency);
}

inline bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace oggfixture
