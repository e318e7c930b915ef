/*
 * Renders three stereo loops from note tables, oscillators and random draws, with no recorded
 * input. The helpers each turn one note or hit into samples and add them to a SongMix, so notes
 * pile up on each other and a tail that runs past the last frame lands at the start of the loop.
 * The three public functions set the loop's length, walk through bars or random start times
 * calling those helpers, and return the interleaved mix scaled by a fixed level. Randomness comes
 * from a locally seeded ArtNoise passed along by reference, so the order of the draws shapes the
 * result.
 */
#include "mkresources/sound/CasinoMusic.h"

#include <algorithm>
#include <cmath>

#include "mkresources/sound/SongMix.h"
#include "mkresources/core/ArtNoise.h"

namespace {

// Maps a 16-bit draw onto -1 up to just below 1: 0 gives -1, 32768 gives 0 and 65535 gives about
// 0.99997.
double Uniform(ArtNoise& r) { return static_cast<double>(r.GetRandom(65536u)) / 32768.0 - 1.0; }

// A mellow electric piano: FM with a fading index.
void Keys(SongMix& mix, double start, int note, double velocity, double length, double pan) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    // The extra 1.2 s leaves room for the release, which by then has fallen by exp(-8), so the
    // note ends without a click.
    const size_t n = static_cast<size_t>((length + 1.2) * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t / 1.6) * (t > length ? std::exp(-(t - length) / 0.15) : 1);
        // The modulator runs at the note's own frequency, so the overtones stay harmonic; as the
        // index fades from 0.9 the tone thins towards a plain sine.
        const double index = 0.9 * std::exp(-t / 0.4);
        mix.Add(begin + i, 0.085 * velocity * env * std::sin(2 * M_PI * f * t + index * std::sin(2 * M_PI * f * t)), pan);
    }
}

// A vibraphone: two sine partials with a slow tremolo.
void Vibes(SongMix& mix, double start, int note, double velocity, double pan) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    // There is no length to pass: a struck bar rings for a fixed 1.8 s whatever the tempo, so
    // close notes overlap.
    const size_t n = static_cast<size_t>(1.8 * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.7) * (1 + 0.25 * std::sin(2 * M_PI * 5.5 * t));
        // The partial two octaves up dies within about a tenth of a second, leaving a hard strike
        // and then a nearly pure tone.
        const double s = std::sin(2 * M_PI * f * t) + 0.3 * std::sin(2 * M_PI * 4 * f * t) * std::exp(-t / 0.1);
        mix.Add(begin + i, 0.09 * velocity * env * s, pan);
    }
}

void Bassline(SongMix& mix, double start, int note, double length) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    const size_t n = static_cast<size_t>((length + 0.08) * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        // Two decays are blended, a quick one for the pluck and a slow one for the body; past
        // `length` a 25 ms release damps the string so that the next bass note stays distinct.
        const double env = std::min(1.0, t / 0.008) * (0.5 * std::exp(-t / 0.3) + 0.5 * std::exp(-t / 1.5)) *
                           (t > length ? std::exp(-(t - length) / 0.025) : 1);
        mix.Add(begin + i, 0.24 * env * (std::sin(2 * M_PI * f * t) + 0.2 * std::sin(4 * M_PI * f * t)), 0.5);
    }
}

// Shaker and rim: short bursts of bright noise.
void Shake(SongMix& mix, ArtNoise& noise, double start, double velocity, double decay, double pan) {
    const size_t begin = static_cast<size_t>(start * mix.rate);
    const size_t n = static_cast<size_t>(decay * 6 * mix.rate);
    double previous = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        const double white = Uniform(noise);
        // Subtracting the previous sample is a simple high pass: slow movement cancels out and the
        // hiss remains.
        const double bright = white - previous;
        previous = white;
        mix.Add(begin + i, 0.035 * velocity * std::min(1.0, t / 0.003) * std::exp(-t / decay) * bright, pan);
    }
}

// A bell-like ding of a distant machine; `seconds` of it are heard.
void Chime(SongMix& mix, double start, int note, double level, double pan, double seconds = 0.6) {
    const double f = MidiToHz(note);
    const size_t begin = static_cast<size_t>(start * mix.rate);
    const size_t n = static_cast<size_t>(seconds * mix.rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / mix.rate;
        // The upper partial at 2.76 times the pitch is deliberately not a whole multiple, which
        // makes the tone metallic.
        const double s = std::sin(2 * M_PI * f * t) + 0.4 * std::sin(2 * M_PI * 2.76 * f * t) * std::exp(-t / 0.08);
        mix.Add(begin + i, level * std::min(1.0, t / 0.001) * std::exp(-t / 0.25) * s, pan);
    }
}

}  // namespace

std::vector<float> SynthesiseCasinoMusic(long rate) {
    // A lounge bossa in F: two turns of Fmaj7 - Gm7 - Am7 - Gm7/C, eight bars.
    const double beat = 60.0 / 112.0;
    const int bars = 8;
    // 32 beats of 60/112 s make a loop of about 17.1 s. The last keys chord starts one beat before
    // the end and sounds for about 1.63 s, so roughly 1.1 s of it wraps under the first bar.
    SongMix mix(rate, bars * 4 * beat);
    ArtNoise noise(2405530);
    struct ChordShape {
        int bass;
        int tones[4];
    };
    // The tones leave out the root, which the bass supplies: 41 is F, under A, C, E and G.
    const ChordShape chords[4] = {{41, {57, 60, 64, 67}}, {43, {58, 62, 65, 69}}, {45, {60, 64, 67, 71}},
                                  {36, {58, 62, 65, 69}}};
    // The vibes' tune, one phrase a bar (note, beat), 0 ends a bar.
    const int tune[4][5][2] = {
        {{72, 0}, {76, 1}, {77, 2}, {76, 3}, {0, 0}},
        {{74, 0}, {72, 1}, {70, 2}, {0, 0}, {0, 0}},
        {{72, 0}, {71, 1}, {69, 2}, {67, 3}, {0, 0}},
        {{69, 0}, {70, 1}, {72, 3}, {0, 0}, {0, 0}},
    };
    for (int bar = 0; bar < bars; ++bar) {
        const ChordShape& c = chords[bar % 4];
        const double t0 = bar * 4 * beat;
        // Bossa comping: on 1, the and of 2, and 4.
        for (double at : {0.0, 1.5, 3.0})
            for (int tone : c.tones) Keys(mix, t0 + at * beat, tone, at == 0 ? 0.9 : 0.6, 0.8 * beat, 0.38);
        // Root and fifth, the bossa's long-short.
        Bassline(mix, t0, c.bass, 1.4 * beat);
        // Seven semitones above the root is the fifth, so F (41) is answered by C (48).
        Bassline(mix, t0 + 1.5 * beat, c.bass + 7, 0.45 * beat);
        Bassline(mix, t0 + 2 * beat, c.bass + 7, 1.4 * beat);
        Bassline(mix, t0 + 3.5 * beat, c.bass, 0.45 * beat);
        for (int e = 0; e < 8; ++e) Shake(mix, noise, t0 + e * 0.5 * beat, e % 2 ? 0.6 : 1.0, 0.025, 0.68);
        for (double at : {0.0, 1.5, 3.0, 5.0 - 2.0}) Shake(mix, noise, t0 + at * beat, 0.9, 0.012, 0.3);
        // The tune waits for the second turn of the chords; bars 4 to 7 use phrases 0 to 3.
        if (bar >= 4)
            for (const auto& note : tune[bar % 4])
                if (note[0] != 0) Vibes(mix, t0 + note[1] * beat, note[0], 0.9, 0.62);
    }
    return mix.Interleaved(1.5f);
}

// The same `chance` feeds the murmur, voices, chimes and clicks in turn, so an added draw shifts
// all that follows it. `busy` also changes how many draws the voices take, and so where the chimes
// fall, even with the same seed.
std::vector<float> SynthesiseFloorAmbiance(long rate, double busy, int seed) {
    const double seconds = 12.0;
    SongMix mix(rate, seconds);
    ArtNoise chance(static_cast<unsigned>(seed));
    // The murmur: white noise smoothed round the loop (so it wraps without
    // a seam) into a low, breathy hush.
    for (int channel = 0; channel < 2; ++channel) {
        // Each side gets its own noise, which keeps the murmur wide instead of centred.
        std::vector<double> noise(mix.frames);
        for (double& v : noise) v = Uniform(chance);
        for (int pass = 0; pass < 3; ++pass) {
            const size_t span = 9;
            std::vector<double> out(noise.size());
            double sum = 0;
            for (size_t k = 0; k < span; ++k) sum += noise[k];
            for (size_t i = 0; i < noise.size(); ++i) {
                // `sum` covers samples i to i + 8 and is stored at their middle, i + 4, so the
                // smoothing causes no shift. Indices wrap at both ends, and the result needs its
                // own buffer because `noise` is still being read.
                out[(i + span / 2) % noise.size()] = sum / span;
                sum += noise[(i + span) % noise.size()] - noise[i];
            }
            noise.swap(out);
        }
        std::vector<float>& side = channel == 0 ? mix.left : mix.right;
        for (size_t i = 0; i < mix.frames; ++i) {
            const double t = static_cast<double>(i) / rate;
            // Voices swell and ebb a few times a loop.
            const double swell = 0.75 + 0.25 * std::sin(2 * M_PI * (t / seconds) * 3 + channel);
            side[i] += static_cast<float>((0.18 + 0.12 * busy) * swell * noise[i]);
        }
    }
    // Voices: short vowel-like murmurs, low and blurred, here and there.
    const int voices = static_cast<int>(20 + 40 * busy);
    for (int v = 0; v < voices; ++v) {
        const double start = seconds * chance.GetRandom(10000u) / 10000.0;
        const double f = 110 + chance.GetRandom(120u);
        const double length = 0.2 + chance.GetRandom(400u) / 1000.0;
        const double pan = 0.2 + chance.GetRandom(60u) / 100.0;
        const size_t begin = static_cast<size_t>(start * rate);
        const size_t n = static_cast<size_t>(length * rate);
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            // Squared below, this half sine starts and ends flat at zero, so a voice fades in and
            // out without a click.
            const double env = std::sin(M_PI * t / length);
            const double s = std::sin(2 * M_PI * f * t) * (0.6 + 0.4 * std::sin(2 * M_PI * 520 * t));
            mix.Add(begin + i, 0.018 * env * env * s, pan);
        }
    }
    // Machines chiming in the distance, and chips.
    const int chimes = static_cast<int>(3 + 9 * busy);
    // Steps of two through the five notes give each machine a three-note figure: k = 0 plays 72,
    // 76, 81, and k = 1 plays 74, 79, 72 an octave higher.
    const int scale[5] = {72, 74, 76, 79, 81};
    for (int k = 0; k < chimes; ++k) {
        const double start = seconds * chance.GetRandom(10000u) / 10000.0;
        const double pan = 0.15 + chance.GetRandom(70u) / 100.0;
        for (int step = 0; step < 3; ++step)
            Chime(mix, start + step * 0.09, scale[(k + step * 2) % 5] + 12 * (k % 2), 0.02, pan);
    }
    // Chips run against `busy`: 20 clusters in a quiet room, 10 in a full lobby.
    const int clicks = static_cast<int>(10 + 10 * (1 - busy));
    for (int k = 0; k < clicks; ++k) {
        const double start = seconds * chance.GetRandom(10000u) / 10000.0;
        const double pan = 0.2 + chance.GetRandom(60u) / 100.0;
        for (int hit = 0; hit < 3; ++hit) Chime(mix, start + hit * 0.03, 103 + hit, 0.012, pan, 0.15);
    }
    return mix.Interleaved(1.0f);
}

std::vector<float> SynthesiseCasinoCredits(long rate) {
    // Slow vibes over warm keys, in B-flat: Bbmaj7 - Gm7 - Cm7 - F7.
    const double beat = 60.0 / 76.0;
    const int bars = 4;
    SongMix mix(rate, bars * 4 * beat);
    const int chords[4][4] = {{57, 62, 65, 69}, {55, 58, 62, 65}, {55, 58, 63, 67}, {57, 60, 63, 65}};
    const int roots[4] = {34, 31, 36, 29};
    const int melody[4][3] = {{74, 77, 81}, {74, 70, 67}, {70, 74, 75}, {72, 69, 65}};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        // Held for 3.5 beats plus the release, about 4 s against a bar of 3.2 s, so each chord
        // melts into the next and the last into the first.
        for (int tone : chords[bar]) Keys(mix, t0, tone, 0.8, 3.5 * beat, 0.4);
        Bassline(mix, t0, roots[bar], 3.6 * beat);
        // Steps of 1.33 beats spread three notes almost evenly over the four-beat bar.
        for (int k = 0; k < 3; ++k) Vibes(mix, t0 + k * 1.33 * beat, melody[bar][k], 0.8, 0.6);
    }
    return mix.Interleaved(1.6f);
}
