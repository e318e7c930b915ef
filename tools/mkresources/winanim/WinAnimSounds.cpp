// The win celebrations' sounds, 8001-8041: brass fanfares, chimes and
// sparkles, applause and claps, a biplane's drone, a seal's barks, pops and
// whooshes, all short and synthesised from seeded noise and simple tones.

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/core/ArtNoise.h"

namespace winart::sounds {

// Samples per second. Times in seconds become sample indices through it and the encoder gets the
// same value, so a change keeps pitch and length but alters the decays given per sample.
constexpr long kRate = 22050;

// The buffer's length is final: voices add themselves into it and stop at its end, so a note that
// runs over is cut off. 2.2 seconds make 48510 samples.
std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.f); }

// Note 69 is 440 Hz and 12 steps double it: 72 gives about 523 Hz, 81 gives 880.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A brassy note: a few harmonics that brighten as it swells, with vibrato.
void Brass(std::vector<float>& out, double start, double length, double note, double level) {
    const double hz = Midi(note);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A 30 ms attack and an 80 ms release keep the note from clicking, and the last factor
        // falls from 1 towards 0.85 to stress its start.
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.08) * (0.85 + 0.15 * std::exp(-t / 0.1));
        // Phase is summed sample by sample because the pitch keeps moving. The vibrato is 0.4% at
        // 5.5 Hz, under 2 Hz either way at 440, and fades in over 0.2 seconds.
        phase += 2 * M_PI * hz * (1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.2)) / kRate;
        double v = 0;
        for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / (h * (1.2 - 0.15 * std::min(1.0, t / 0.1)));
        out[s0 + i] += static_cast<float>(level * env * v * 0.5);
    }
}

// A bell or chime: inharmonic partials ringing away.
void Chime(std::vector<float>& out, double start, double note, double level, double ring = 0.6) {
    const double hz = Midi(note);
    // The fundamental fades by a factor of e per `ring` seconds, so after three of them about 5%
    // is left and the chime can stop. The default 0.6 gives 1.8 seconds.
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(ring * 3 * kRate);
    const double partials[] = {1.0, 2.76, 5.40, 8.93};
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // Higher partials start weaker and die sooner: the fourth has a quarter of the first's
        // level and fades 5.5 times as fast.
        for (int k = 0; k < 4; ++k)
            v += std::sin(2 * M_PI * hz * partials[k] * t) * std::exp(-t * (1 + k * 1.5) / ring) / (1 + k);
        out[s0 + i] += static_cast<float>(level * v * std::min(1.0, t / 0.002));
    }
}

// Applause: many claps at random moments, swelling and dying away.
void Applause(std::vector<float>& out, double start, double length, double density, unsigned seed, double level) {
    ArtNoise r(seed);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    std::vector<double> bursts;
    SoundResonator body(1400, 1.2, kRate);
    double clap = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The envelope thins out the claps at both ends rather than turning them down, so the
        // swell comes from their number.
        const double env = std::min(1.0, t / 0.3) * std::min(1.0, (length - t) / 0.6);
        // A chance per sample: at full envelope, density 900 sets the threshold near 4082 in
        // 100000, about 900 claps a second. A new clap resets the level instead of adding to it,
        // so crowded claps don't pile up.
        if (r.GetRandom(100000u) < density * 100000 / kRate * env) clap = 0.6 + r.GetRandom(40u) / 100.0;
        clap *= 0.9975;
        const double v = body.Step(SoundNoise(r) * clap) * 3 + SoundNoise(r) * clap * 0.25;
        out[s0 + i] += static_cast<float>(level * v);
    }
}

// One sharp clap.
void Clap(std::vector<float>& out, double start, unsigned seed, double level) {
    ArtNoise r(seed);
    SoundResonator body(1100, 1.5, kRate);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(0.15 * kRate);
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The second term peaks 12 ms in, where it lifts the fading first one from 0.55 to about
        // 1.15, so the clap strikes twice in quick succession.
        const double env = std::exp(-t / 0.02) + 0.6 * std::exp(-std::abs(t - 0.012) / 0.004);
        out[s0 + i] += static_cast<float>(level * env * (body.Step(SoundNoise(r)) * 4 + 0.3 * SoundNoise(r)));
    }
}

// A glide of pitch from `fromHz` to `toHz`: a whistle, a whoosh's tone, a rise.
void Sweep(std::vector<float>& out, double start, double length, double fromHz, double toHz, double level,
           bool square = false) {
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / length;
        // Summing the phase gives the intended pitch at each moment. Multiplying the current pitch
        // by t instead would overshoot: a glide from 300 to 700 Hz would end at 1100.
        phase += 2 * M_PI * (fromHz + (toHz - fromHz) * u) / kRate;
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.04);
        const double v = square ? std::tanh(3 * std::sin(phase)) : std::sin(phase);
        out[s0 + i] += static_cast<float>(level * env * v);
    }
}

// Noise through a band that moves: wind, a whoosh, a fizz.
void Whoosh(std::vector<float>& out, double start, double length, double fromHz, double toHz, unsigned seed,
            double level) {
    ArtNoise r(seed);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    double lp = 0, bp = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / length;
        // Tuning coefficient of the filter, recomputed per sample so that the band follows the
        // glide; 3000 Hz gives about 0.83.
        const double f = 2 * std::sin(M_PI * (fromHz + (toHz - fromHz) * u) / kRate);
        // The order matters: the high-pass takes both states from the previous sample, then the
        // band-pass moves, and the low-pass uses its new value. The 0.5 is the damping; a smaller
        // one would make the band narrower and more resonant.
        const double hp = SoundNoise(r) - lp - 0.5 * bp;
        bp += f * hp;
        lp += f * bp;
        const double env = std::sin(M_PI * u);
        out[s0 + i] += static_cast<float>(level * env * bp);
    }
}

// A pop: a thump and a snap of noise.
void Pop(std::vector<float>& out, double start, unsigned seed, double level) {
    ArtNoise r(seed);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(0.12 * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 680 Hz towards 180, passing 364 after 10 ms, and this quick fall
        // makes the thump.
        phase += 2 * M_PI * (180 + 500 * std::exp(-t / 0.01)) / kRate;
        out[s0 + i] += static_cast<float>(level * (std::sin(phase) * std::exp(-t / 0.03) +
                                                   0.8 * SoundNoise(r) * std::exp(-t / 0.008)));
    }
}

// A run of bright notes, `gap` seconds apart.
void Arpeggio(std::vector<float>& out, double start, std::initializer_list<double> notes, double gap, double level) {
    double t = start;
    for (double note : notes) {
        // With ring 0.35 a chime lasts 1.05 seconds, longer than the gaps used below, so the notes
        // blend into a chord.
        Chime(out, t, note, level, 0.35);
        t += gap;
    }
}

// A fanfare in the brass, the last note held.
void Fanfare(std::vector<float>& out, double start, std::initializer_list<double> notes, double beat, double level) {
    double t = start;
    size_t k = 0;
    for (double note : notes) {
        const bool last = ++k == notes.size();
        // Notes before the last stop at 90% of the beat, which separates repeated pitches. With
        // beat 0.16 and four notes, the last starts at 0.48 and holds for 0.64 seconds.
        Brass(out, t, last ? beat * 4 : beat * 0.9, note, level);
        Brass(out, t, last ? beat * 4 : beat * 0.9, note - 12, level * 0.5);
        t += beat;
    }
}

// A propeller engine's drone, its pitch following `fromHz` to `toHz`.
void Engine(std::vector<float>& out, double start, double length, double fromHz, double toHz, unsigned seed,
            double level) {
    ArtNoise r(seed);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    double phase = 0, lp = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / length;
        phase += 2 * M_PI * (fromHz + (toHz - fromHz) * u) / kRate;
        // The sixth power makes narrow pulses, two per turn of the phase, that move the loudness
        // between half and full.
        const double chug = 0.5 + 0.5 * std::pow(std::abs(std::sin(phase)), 6);
        // A one-pole low-pass that leaves mainly the noise's rumble below roughly 300 Hz.
        lp += 0.08 * (SoundNoise(r) - lp);
        // The tone runs on twice the phase, so 60 Hz in the arguments sounds at 120.
        const double v = std::tanh(2 * std::sin(phase * 2)) * 0.6 + lp * 3 * chug;
        const double env = std::min(1.0, t / 0.25) * std::min(1.0, (length - t) / 0.4);
        out[s0 + i] += static_cast<float>(level * env * v * chug);
    }
}

// A seal's bark: a rough, falling honk.
void Bark(std::vector<float>& out, double start, double pitch, unsigned seed, double level) {
    ArtNoise r(seed);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(0.22 * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls steadily from 1.15 to 0.55 times `pitch`: 300 goes from 345 to 165 Hz.
        phase += 2 * M_PI * pitch * (1.15 - 0.6 * t / 0.22) / kRate;
        const double v = std::tanh(4 * std::sin(phase)) * 0.7 + 0.3 * SoundNoise(r);
        out[s0 + i] += static_cast<float>(level * v * std::sin(M_PI * t / 0.22));
    }
}

// A drum roll: quick soft hits growing to a crash.
void DrumRoll(std::vector<float>& out, double start, double length, unsigned seed, double level) {
    ArtNoise r(seed);
    SoundResonator skin(180, 3, kRate);
    const size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    double hit = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A hit every 1002 samples, about 22 a second, beginning with the first sample. Its
        // strength grows from 0.4 to nearly 1 over the length.
        if (i % static_cast<size_t>(kRate / 22) == 0) hit = 0.4 + 0.6 * t / length;
        // Brings a hit down to about 13% before the next one, so the strokes stay distinct.
        hit *= 0.998;
        out[s0 + i] += static_cast<float>(level * (skin.Step(SoundNoise(r) * hit) * 5 + 0.3 * SoundNoise(r) * hit));
    }
}

struct Made {
    int number;
    std::vector<float> samples;
};

std::vector<Made> MakeAll() {
    std::vector<Made> all;
    // Builds one sound: `draw` mixes its voices into a silent buffer of fixed length, which is
    // then normalised and stored under its number. `draw` is auto because each lambda has its own
    // type.
    auto make = [&](int number, double seconds, auto draw) {
        std::vector<float> s = Silence(seconds);
        draw(s);
        // Done once on the finished mix, so the levels given to the voices set their balance
        // against each other, not the final loudness.
        NormaliseSound(s, 0.7f);
        all.push_back({number, std::move(s)});
    };
    // The generic kinds.
    make(8001, 2.2, [](auto& s) { Fanfare(s, 0, {67, 72, 76, 79}, 0.16, 0.4); Arpeggio(s, 0.64, {84, 88, 91, 96}, 0.08, 0.25); });
    make(8002, 1.6, [](auto& s) { Arpeggio(s, 0, {72, 76, 79, 84, 88}, 0.09, 0.4); });
    make(8003, 1.8, [](auto& s) { Fanfare(s, 0, {70, 74, 77}, 0.18, 0.4); });
    // 0.52 is four beats of 0.13, so the chime falls on the fanfare's last, held note.
    make(8004, 2.4, [](auto& s) { Fanfare(s, 0, {72, 72, 72, 76, 79}, 0.13, 0.4); Chime(s, 0.52, 96, 0.2); });
    make(8005, 1.4, [](auto& s) { Sweep(s, 0, 0.5, 300, 1200, 0.3, true); Chime(s, 0.5, 88, 0.4); });
    make(8006, 1.2, [](auto& s) { Arpeggio(s, 0, {79, 84, 88, 91}, 0.07, 0.4); });
    make(8007, 3.0, [](auto& s) {
        // The rounds start 0.4 seconds apart but a whoosh takes 0.45, so the next one is already
        // rising when the pop goes off. Seeds shift with k to make the rounds differ.
        for (int k = 0; k < 5; ++k) {
            Whoosh(s, k * 0.4, 0.45, 600, 3000, 20 + k, 0.5);
            Pop(s, k * 0.4 + 0.45, 30 + k, 0.8);
            Applause(s, k * 0.4 + 0.46, 0.5, 300, 40 + k, 0.25);
        }
    });
    make(8008, 1.5, [](auto& s) { Chime(s, 0, 79, 0.4); Chime(s, 0.2, 84, 0.4); });
    make(8009, 1.5, [](auto& s) { Sweep(s, 0, 0.8, 400, 1600, 0.3); Chime(s, 0.8, 91, 0.3); });
    make(8010, 1.6, [](auto& s) { Fanfare(s, 0, {60, 64, 67}, 0.15, 0.4); });
    make(8011, 1.4, [](auto& s) { Arpeggio(s, 0, {96, 91, 88, 84}, 0.08, 0.35); });
    make(8012, 3.0, [](auto& s) {
        ArtNoise r(12);
        // Forty short chimes at 60 ms steps, with small random delays so that they shimmer instead
        // of ticking evenly.
        for (int k = 0; k < 40; ++k) Chime(s, k * 0.06 + r.GetRandom(30u) / 1000.0, 88 + r.GetRandom(12u), 0.15, 0.15);
        Fanfare(s, 0.2, {72, 79, 84}, 0.2, 0.3);
    });
    make(8013, 2.0, [](auto& s) {
        Pop(s, 0, 13, 1.0);
        Pop(s, 0.05, 14, 0.8);
        Whoosh(s, 0.02, 1.2, 5000, 1500, 15, 0.4);
        Arpeggio(s, 0.3, {76, 79, 84, 88}, 0.1, 0.25);
    });
    // Bullseye: the throw's whistle and the thunks.
    make(8014, 1.4, [](auto& s) { DrumRoll(s, 0, 1.4, 14, 0.6); });
    make(8015, 0.6, [](auto& s) { Whoosh(s, 0, 0.45, 800, 4000, 15, 0.6); Pop(s, 0.45, 16, 0.6); });
    make(8016, 0.6, [](auto& s) { Whoosh(s, 0, 0.35, 900, 4500, 17, 0.6); Pop(s, 0.35, 18, 0.6); });
    make(8017, 0.8, [](auto& s) { Chime(s, 0, 84, 0.5, 0.25); });
    make(8018, 2.6, [](auto& s) {
        Whoosh(s, 0, 0.35, 900, 4500, 19, 0.6);
        Pop(s, 0.35, 20, 0.7);
        Fanfare(s, 0.45, {72, 76, 79, 84}, 0.14, 0.35);
        Applause(s, 0.5, 2.0, 900, 21, 0.2);
    });
    // Neon: the sign's hum, the tubes striking, the blaze.
    make(8019, 1.5, [](auto& s) { Engine(s, 0, 1.5, 60, 60, 22, 0.25); Whoosh(s, 0, 1.4, 300, 900, 23, 0.3); });
    make(8020, 1.0, [](auto& s) {
        ArtNoise r(24);
        // The comma keeps both calls in the loop without braces. Equal start and end pitches make
        // a steady buzz, 80 ms on and 40 off.
        for (int k = 0; k < 6; ++k) Sweep(s, k * 0.12, 0.08, 120, 120, 0.3, true), Pop(s, k * 0.12, 25 + k, 0.2);
        Sweep(s, 0.75, 0.25, 120, 120, 0.2, true);
    });
    make(8021, 0.6, [](auto& s) { Chime(s, 0, 86, 0.45, 0.2); Sweep(s, 0, 0.5, 120, 120, 0.12, true); });
    // The cow's waltz.
    make(8022, 4.0, [](auto& s) {
        const double notes[] = {67, 71, 74, 72, 71, 69, 67, 74, 79, 78, 76, 74};
        for (int k = 0; k < 12; ++k) {
            Chime(s, k * 0.32, notes[k], 0.35, 0.5);
            // Every third note gets a bass two octaves down, which marks the three-beat bar: 43,
            // 48, 43 and 54.
            if (k % 3 == 0) Chime(s, k * 0.32, notes[k] - 24, 0.3, 0.6);
        }
    });
    // Theatre: a drum roll and fanfare, then the applause.
    make(8023, 2.5, [](auto& s) { DrumRoll(s, 0, 1.0, 26, 0.5); Fanfare(s, 1.0, {67, 72, 76, 79}, 0.14, 0.4); });
    make(8024, 4.0, [](auto& s) {
        Applause(s, 0, 4.0, 1400, 27, 0.4);
        // Claps at an even 0.2 seconds, up to 2.8, stand out from the random applause as a beat.
        for (int k = 0; k < 14; ++k) Clap(s, 0.2 + k * 0.2, 28 + k, 0.3);
    });
    // Biplane: the engine coming in, the banner, the loop, the fly-past.
    make(8025, 2.5, [](auto& s) { Engine(s, 0, 2.5, 38, 52, 29, 0.5); });
    // The engine enters at 52 Hz, where 8025 leaves off, and 8027 picks up at this one's 60, so
    // the three join in pitch when played in turn.
    make(8026, 1.5, [](auto& s) { Engine(s, 0, 1.5, 52, 60, 30, 0.5); Whoosh(s, 0, 1.2, 400, 1200, 31, 0.3); });
    make(8027, 3.0, [](auto& s) { Engine(s, 0, 3.0, 60, 45, 32, 0.5); Fanfare(s, 0.8, {72, 76, 79, 84}, 0.15, 0.25); });
    make(8028, 2.5, [](auto& s) {
        Engine(s, 0, 2.0, 50, 30, 33, 0.4);
        // Each pop comes as its 0.3 second whoosh ends.
        for (int k = 0; k < 4; ++k) Whoosh(s, 0.3 + k * 0.35, 0.3, 2000, 500, 34 + k, 0.4), Pop(s, 0.6 + k * 0.35, 38 + k, 0.5);
    });
    // Seal: barks, juggling boinks, applause.
    make(8029, 1.2, [](auto& s) { Bark(s, 0, 300, 42, 0.7); Bark(s, 0.35, 340, 43, 0.7); Bark(s, 0.7, 280, 44, 0.7); });
    make(8030, 0.5, [](auto& s) { Sweep(s, 0, 0.25, 300, 700, 0.5); });
    make(8031, 0.5, [](auto& s) { Sweep(s, 0, 0.25, 360, 800, 0.5); });
    make(8032, 0.5, [](auto& s) { Sweep(s, 0, 0.25, 420, 900, 0.5); });
    make(8033, 3.0, [](auto& s) {
        Bark(s, 0, 320, 45, 0.6);
        Bark(s, 0.3, 360, 46, 0.6);
        Applause(s, 0.4, 2.5, 1000, 47, 0.35);
        Fanfare(s, 0.4, {72, 76, 79}, 0.15, 0.25);
    });
    // Carnival: the hammer's swing, the puck's rise and the bell.
    make(8034, 1.5, [](auto& s) { DrumRoll(s, 0, 1.2, 48, 0.5); Whoosh(s, 0.9, 0.5, 300, 1500, 49, 0.4); });
    make(8035, 1.2, [](auto& s) { Pop(s, 0, 50, 0.8); Sweep(s, 0.05, 0.6, 200, 1800, 0.35, true); });
    make(8036, 2.5, [](auto& s) {
        Chime(s, 0, 88, 0.6, 0.8);
        Chime(s, 0, 76, 0.4, 0.8);
        Fanfare(s, 0.3, {72, 77, 81, 84}, 0.13, 0.3);
    });
    // Sceptre: a shimmer, a regal chord, a swish and the fading chime.
    make(8037, 2.0, [](auto& s) { Whoosh(s, 0, 2.0, 2500, 6000, 51, 0.3); Arpeggio(s, 0.3, {84, 88, 91, 96}, 0.2, 0.2); });
    make(8038, 2.5, [](auto& s) { Fanfare(s, 0, {60, 67, 72, 76}, 0.2, 0.4); });
    make(8039, 1.2, [](auto& s) { Whoosh(s, 0, 0.5, 600, 3500, 52, 0.5); Arpeggio(s, 0.4, {91, 96}, 0.1, 0.3); });
    make(8040, 2.0, [](auto& s) { Chime(s, 0, 84, 0.4, 0.8); Chime(s, 0.15, 79, 0.3, 0.8); Chime(s, 0.3, 72, 0.3, 0.9); });
    // Party: pops, party horns and a cheer.
    make(8041, 3.5, [](auto& s) {
        ArtNoise r(53);
        // Seeded offsets break up the even 0.28 second spacing yet repeat on each run.
        for (int k = 0; k < 10; ++k) Pop(s, k * 0.28 + r.GetRandom(100u) / 1000.0, 54 + k, 0.6);
        Sweep(s, 0.2, 0.5, 500, 560, 0.25, true);
        Sweep(s, 1.0, 0.6, 440, 500, 0.25, true);
        Applause(s, 0.5, 3.0, 1100, 70, 0.3);
        Arpeggio(s, 0.1, {72, 76, 79, 84, 88, 91}, 0.12, 0.2);
    });
    return all;
}

}  // namespace winart::sounds

// The whole set is synthesised before packing starts. The vector returned by MakeAll lives until
// the loop ends, so the references into it stay valid.
void AddWinAnimSounds(Pack& pack) {
    for (const winart::sounds::Made& m : winart::sounds::MakeAll())
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, m.number,
                 EncodeVorbis(m.samples, 1, winart::sounds::kRate, 0.3f));
}
