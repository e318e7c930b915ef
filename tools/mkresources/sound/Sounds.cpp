/*
 * Builds effects and songs as float samples from decaying sines and seeded noise, encodes them to
 * Ogg Vorbis in memory and hands the bytes to the pack. The effects fill a mono buffer directly; a
 * song's piano, bass and brushes are added into one SongMix, which is interleaved to stereo at the
 * end. AddSounds joins the two halves, passing the same rate to synthesis and to EncodeVorbis,
 * since a mismatch would shift pitch and length. The noise generators start from fixed seeds, so
 * the order and number of draws are part of the result.
 */
#include "mkresources/sound/Sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "mkresources/kit/Kit.h"
#include "mkresources/sound/SongMix.h"
#include "mkresources/core/ArtNoise.h"

namespace {

// Half of this rate, 11025 Hz, is the highest pitch that can be held; the brightest mode used
// below is 7930 Hz.
constexpr long kEffectRate = 22050;
constexpr long kSongRate = 22050;

// The page points into memory owned by the ogg stream and is valid until the next call on it, so
// header and body are copied out at once.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// An electric piano: a sine whose brightness (FM index) fades with the note.
void Piano(SongMix& mix, double start, int note, double velocity, double length, float pan) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    // The extra 1.5 s lets the release die away: at 0.12 s per factor of e that is 12.5 time
    // constants. In the last bar this runs past the loop's length, so mix.Add is handed frames
    // beyond the end.
    const size_t n = static_cast<size_t>((length + 1.5) * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = t > length ? std::exp(-(t - length) / 0.12) : 1.0;
        const double env = attack * std::exp(-t / 1.4) * release;
        // Carrier and modulator share the frequency f, so the sidebands fall on harmonics of the
        // note. As the index decays from 1.2 the tone thins toward a plain sine.
        const double index = 1.2 * std::exp(-t / 0.35);
        const double s = std::sin(2 * M_PI * f * t + index * std::sin(2 * M_PI * f * t)) +
                         0.18 * std::sin(2 * M_PI * 2 * f * t) * std::exp(-t / 0.5);
        // Bounds one note at 0.11 * 1.18 * velocity: a four-note chord at velocity 0.9 stays under
        // about 0.47.
        mix.Add(begin + i, static_cast<float>(0.11 * velocity * env * s), pan);
    }
}

// An upright bass: a round low tone with a quick pluck.
void Bass(SongMix& mix, double start, int note, double length) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    const size_t n = static_cast<size_t>((length + 0.1) * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const double attack = std::min(1.0, t / 0.006);
        const double release = t > length ? std::exp(-(t - length) / 0.03) : 1.0;
        // Two decays in one: 55 percent drops quickly as the pluck, 45 percent lingers as the body
        // of the note.
        const double env = attack * (0.55 * std::exp(-t / 0.25) + 0.45 * std::exp(-t / 1.2)) * release;
        const double s = std::sin(2 * M_PI * f * t) + 0.25 * std::sin(4 * M_PI * f * t) * std::exp(-t / 0.15);
        mix.Add(begin + i, static_cast<float>(0.26 * env * s), 0.45f);
    }
}

// A brush on the snare or the ride: shaped noise.
void Brush(SongMix& mix, ArtNoise& noise, double start, double velocity, double decay, float pan) {
    const size_t begin = static_cast<size_t>(start * mix.rate);
    // Six time constants leave exp(-6), about 0.25 percent, so the cut at the end is not heard.
    // Each hit draws this many values from the shared generator; changing one decay therefore
    // changes the noise of later hits.
    const size_t n = static_cast<size_t>(decay * 6 * mix.rate);
    float previous = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const float white = static_cast<float>(noise.GetRandom(65536u)) / 32768.0f - 1.0f;
        // The difference of neighbours cancels slow movement and keeps fast: 0.5 then 0.5 gives 0,
        // 0.5 then -0.5 gives -1.
        const float bright = white - previous;  // tilt toward the highs
        previous = white;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        mix.Add(begin + i, static_cast<float>(0.05 * velocity * env) * bright, pan);
    }
}

// Notes are MIDI numbers for a song in C; SynthesiseSong adds the key to root and tones. The third
// is a distance in semitones above the root, so it is not transposed.
struct Chord {
    int root;                  // bass note
    int third;                 // 3 minor, 4 major
    std::array<int, 4> tones;  // voicing for the piano
};

}  // namespace

// `channels` must be at least 1, as it divides the sample count; samples left over after the last
// whole frame are dropped. Values outside -1..1 are clamped on the way in.
std::vector<uint8_t> EncodeVorbis(const std::vector<float>& samples, int channels, long rate, float quality) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        // Nothing but `info` has been set up yet, so it alone is released before throwing.
        vorbis_info_clear(&info);
        throw std::runtime_error("libvorbisenc refuses the format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4B17);

    ogg_packet header, headerComment, headerCode;
    // Vorbis decoders expect these three packets first and in this order: identification, comment,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing closes the page even if it is not full, so the audio packets start on a fresh page
    // as Ogg Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t written = 0;
    for (;;) {
        // Feeds at most 1024 frames a turn: 2500 frames go in as 1024, 1024 and 452, then a turn
        // with n = 0 ends the stream. Empty input goes straight to that last turn.
        const size_t n = std::min<size_t>(1024, frames - written);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = std::clamp(samples[(written + i) * channels + c], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            written += n;
        } else {
            // Writing zero frames tells libvorbis the input is over; it then releases the blocks
            // it held back and marks the last packet as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here because the bitrate manager sits in between: the block goes
            // in through addblock and its packets come out through flushpacket.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
            }
        }
        // Leaves after the drain above, not before it, or the blocks freed by the end mark would
        // be lost.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);
    // Torn down in reverse order of setup; `info` goes last because the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Three layers with their own decays: a high ping, a low body and a noise tick gone within a few
// milliseconds. The weights add up to 0.9, so the sum cannot reach full scale.
std::vector<float> SynthesiseClick(long rate) {
    const size_t n = static_cast<size_t>(0.06 * rate);
    std::vector<float> out(n);
    ArtNoise noise(4242);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double ping = std::sin(2 * M_PI * 2400 * t) * std::exp(-t / 0.007);
        const double body = std::sin(2 * M_PI * 190 * t) * std::exp(-t / 0.012);
        const double tick = (static_cast<double>(noise.GetRandom(65536u)) / 32768.0 - 1.0) * std::exp(-t / 0.0015);
        out[i] = static_cast<float>(0.35 * ping + 0.3 * body + 0.25 * tick);
    }
    return out;
}

std::vector<float> SynthesiseChipClack(long rate) {
    const size_t n = static_cast<size_t>(0.12 * rate);
    std::vector<float> out(n);
    ArtNoise noise(100001);
    // Stiff clay rings at a few inharmonic modes for a few milliseconds.
    constexpr double kModes[4] = {2950, 4420, 6170, 7930};
    constexpr double kGains[4] = {0.34, 0.27, 0.18, 0.1};
    // Adds one hit onto what is already there and lets it ring to the end of the buffer. The hits
    // share one noise generator, so their order matters. One hit's weights sum to 1.34, which at
    // level 0.9 may exceed 1; EncodeVorbis clamps that.
    auto hit = [&](double start, double level) {
        const size_t begin = static_cast<size_t>(start * rate);
        for (size_t i = begin; i < n; ++i) {
            const double t = static_cast<double>(i - begin) / rate;
            double ring = 0;
            // Higher modes die sooner: 9, 7.5, 6 and 4.5 ms. The formula reaches zero at m = 6, so
            // it cannot serve a much longer mode table.
            for (int m = 0; m < 4; ++m) ring += kGains[m] * std::sin(2 * M_PI * kModes[m] * t) * std::exp(-t / (0.009 - 0.0015 * m));
            const double grit = (static_cast<double>(noise.GetRandom(65536u)) / 32768.0 - 1.0) * std::exp(-t / 0.0012);
            out[i] += static_cast<float>(level * (ring + 0.45 * grit));
        }
    };
    hit(0.0, 0.9);
    // By 28 ms the lowest mode of the first hit has fallen to about 4 percent, so this is heard as
    // a separate knock.
    hit(0.028, 0.45);
    hit(0.047, 0.2);
    return out;
}

std::vector<float> SynthesiseDiceRattle(long rate) {
    // Two hard cubes knocking together and on the felt: short clicks of a
    // few bright modes, scattered and fading over half a second.
    const size_t n = static_cast<size_t>(0.5 * rate);
    std::vector<float> out(n);
    // Supplies both the timing and the grit, so altering a click's length also moves the clicks
    // after it.
    ArtNoise scatter(101016);
    constexpr double kDieModes[3] = {3400, 5100, 7300};
    for (int k = 0; k < 14; ++k) {
        // A 30 ms grid with up to 12 ms of jitter keeps neighbouring clicks 18 to 42 ms apart and
        // in order. The last starts before 0.402 s and so fits the buffer.
        const double start = 0.03 * k + 0.012 * (scatter.GetRandom(1000u) / 1000.0);
        const double level = 0.55 * std::exp(-start / 0.22) + 0.05;
        const size_t begin = static_cast<size_t>(start * rate);
        // Cut after 20 ms, when the 3 ms decay has left about 0.1 percent.
        for (size_t i = begin; i < n && i < begin + static_cast<size_t>(0.02 * rate); ++i) {
            const double t = static_cast<double>(i - begin) / rate;
            double ring = 0;
            // The factor with k % 3 raises the pitch by 0, 3 or 6 percent in turn, so successive
            // clicks differ.
            for (int m = 0; m < 3; ++m) ring += std::sin(2 * M_PI * kDieModes[m] * (1 + 0.03 * (k % 3)) * t) / (m + 1);
            const double grit = (static_cast<double>(scatter.GetRandom(65536u)) / 32768.0 - 1.0);
            out[i] += static_cast<float>(level * (0.5 * ring + 0.4 * grit) * std::exp(-t / 0.003));
        }
    }
    return out;
}

std::vector<float> SynthesiseMenuClick(long rate) {
    // A soft wooden "tock" with a little brass above it.
    const size_t n = static_cast<size_t>(0.09 * rate);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double knock = std::sin(2 * M_PI * 660 * t) * std::exp(-t / 0.018);
        const double ring = std::sin(2 * M_PI * 1980 * t) * std::exp(-t / 0.01);
        // A 1.5 ms ramp softens the onset; 1980 Hz is three times 660 Hz, so the ring blends with
        // the knock.
        const double attack = std::min(1.0, t / 0.0015);
        out[i] = static_cast<float>(attack * (0.45 * knock + 0.15 * ring));
    }
    return out;
}

std::vector<float> SynthesiseMenuRollover(long rate) {
    // A faint, short high tick: crossing menu entries must never tire.
    const size_t n = static_cast<size_t>(0.035 * rate);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = std::min(1.0, t / 0.001);
        // The peak stays under 0.16, against 0.6 for the menu click.
        out[i] = static_cast<float>(attack * 0.16 * std::sin(2 * M_PI * 3150 * t) * std::exp(-t / 0.006));
    }
    return out;
}

std::vector<float> SynthesiseSong(int part, long rate, double* seconds) {
    // The credits' song (part 4) takes it slower.
    const double kBeat = 60.0 / (part == 4 ? 80.0 : 96.0);
    constexpr int kBars = 8;
    // 32 beats: 20 s at 96 beats a minute, 24 s at 80 for part 4.
    const double length = kBars * 4 * kBeat;
    if (seconds) *seconds = length;
    SongMix mix(rate, length);
    ArtNoise noise(1000 + part);

    // Two turns of a ii-V-I-vi in C, F and B-flat (the medley), E-flat (the
    // main screen) and G (the credits).
    constexpr int kKeys[5] = {0, 5, -2, 3, -5};
    // A part outside 0 to 4 falls back to the key of C instead of reading past the table.
    const int key = kKeys[part >= 0 && part < 5 ? part : 0];
    const Chord progression[4] = {
        {38, 3, {53, 57, 60, 64}},  // D minor 9
        {43, 4, {53, 57, 59, 64}},  // G 13
        {36, 4, {52, 55, 59, 62}},  // C major 9
        {45, 3, {52, 55, 60, 64}},  // A minor 7
    };
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = progression[bar % 4];
        const double t0 = bar * 4 * kBeat;
        // Comping on one and on the and of two, a little softer the second time.
        for (int tone : c.tones) {
            Piano(mix, t0, tone + key, 0.9, 1.2 * kBeat, 0.35f);
            Piano(mix, t0 + 1.5 * kBeat, tone + key, 0.6, 0.9 * kBeat, 0.35f);
        }
        // A walking bass: root, third or fifth, and an approach to the next root.
        const int root = c.root + key;
        // The modulo wraps, so the last bar leads into the first chord and the loop joins up.
        const int next = progression[(bar + 1) % 4].root + key;
        // The fourth note lies a semitone from the next root, on the side the line comes from. In
        // C the first bar, 38 going to 43, walks 38, 45, 41, 42; the second, 43 going to 36, walks
        // 43, 50, 47, 37.
        const int walk[4] = {root, root + 7, root + c.third, next + (next > root ? -1 : 1)};
        for (int beat = 0; beat < 4; ++beat) Bass(mix, t0 + beat * kBeat, walk[beat], 0.9 * kBeat);
        // Brushes: swung eighths on the ride, the snare on two and four.
        for (int beat = 0; beat < 4; ++beat) {
            Brush(mix, noise, t0 + beat * kBeat, 0.8, 0.05, 0.7f);
            // Placing the offbeat at 0.66 of the beat instead of 0.5 makes the swing.
            Brush(mix, noise, t0 + (beat + 0.66) * kBeat, 0.45, 0.03, 0.7f);
            // Beats count from 0, so the odd ones are two and four.
            if (beat % 2 == 1) Brush(mix, noise, t0 + beat * kBeat, 1.2, 0.11, 0.55f);
        }
    }
    constexpr float kLevel = 1.4f;
    return mix.Interleaved(kLevel);
}

void AddSounds(Pack& pack) {
    pack.Add(Pack::Kind::Loose, "", kResOGG, kit::kClickSound,
             EncodeVorbis(SynthesiseClick(kEffectRate), 1, kEffectRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kChipSound,
             EncodeVorbis(SynthesiseChipClack(kEffectRate), 1, kEffectRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kDiceSound,
             EncodeVorbis(SynthesiseDiceRattle(kEffectRate), 1, kEffectRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kMenuClickSound,
             EncodeVorbis(SynthesiseMenuClick(kEffectRate), 1, kEffectRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kMenuRolloverSound,
             EncodeVorbis(SynthesiseMenuRollover(kEffectRate), 1, kEffectRate, 0.5f));
    // The index doubles as the part number. Parts 3 and 4 belong to the two songs below, so a
    // medley of more than three would repeat their music.
    for (size_t part = 0; part < kit::kMedleySongs.size(); ++part)
        pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, kit::kMedleySongs[part],
                 EncodeVorbis(SynthesiseSong(static_cast<int>(part), kSongRate, nullptr), 2, kSongRate, 0.3f));
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, kit::kMainScreenSong,
             EncodeVorbis(SynthesiseSong(3, kSongRate, nullptr), 2, kSongRate, 0.3f));
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, kit::kCreditsSong,
             EncodeVorbis(SynthesiseSong(4, kSongRate, nullptr), 2, kSongRate, 0.3f));
}
