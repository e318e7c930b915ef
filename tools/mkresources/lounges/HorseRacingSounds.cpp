// The race's sounds: a bugle calling the field to the post, the bell that
// springs the gate, and two loops the room keeps playing while the horses
// run: the drum of hooves close by, and the field's rumble under the
// crowd. The loops end where they begin, so they repeat without a seam.

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/lounges/HorseRacingArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kHorseSoundRate = 22050;
constexpr double kHorseSoundPi = 3.14159265358979323846;

// A bugle in B flat plays only its natural notes: harmonics of this.
constexpr double kBugleFundamental = 116.54;

// One bugle note: a scooped attack, brassy harmonics that brighten with
// the breath, and a short tongued release.
void AddBugleNote(std::vector<float>& out, double start, double length, int harmonic, ArtNoise& noise) {
    const double f = kBugleFundamental * harmonic;
    const size_t first = static_cast<size_t>(start * kHorseSoundRate);
    const size_t n = static_cast<size_t>((length + 0.08) * kHorseSoundRate);
    double phase = 0;
    for (size_t i = 0; i < n && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kHorseSoundRate;
        const double attack = std::min(1.0, t / 0.03);
        const double release = t > length ? std::max(0.0, 1.0 - (t - length) / 0.08) : 1.0;
        const double swell = 0.85 + 0.15 * std::min(1.0, t / 0.25);
        const double env = attack * release * swell;
        // The lip finds the note from a little below it, then a slow vibrato.
        const double scoop = 1.0 - 0.03 * std::exp(-t / 0.02);
        const double vibrato = 1.0 + 0.004 * std::sin(2 * kHorseSoundPi * 5.2 * t) * std::min(1.0, t / 0.3);
        phase += 2 * kHorseSoundPi * f * scoop * vibrato / kHorseSoundRate;
        double s = 0;
        const double bright = 0.6 + 0.5 * env;
        for (int k = 1; k <= 12; ++k) {
            if (f * k > kHorseSoundRate / 2.2) break;
            s += std::pow(static_cast<double>(k), -1.6 + bright) * std::sin(k * phase) / k;
        }
        const double breath = SoundNoise(noise) * 0.02 * attack;
        out[first + i] += static_cast<float>(env * (0.3 * s + breath));
    }
}

// A soft hall of echoes: the call carries across the course.
void AddEchoes(std::vector<float>& out) {
    const size_t taps[4] = {1543, 2671, 3917, 5237};
    const float gains[4] = {0.32f, 0.22f, 0.15f, 0.1f};
    std::vector<float> dry = out;
    for (int k = 0; k < 4; ++k)
        for (size_t i = taps[k]; i < out.size(); ++i) out[i] += gains[k] * dry[i - taps[k]];
}

std::vector<float> SynthesiseCallToPost() {
    // (harmonic, seconds) of our own fanfare; 0 rests.
    struct Note {
        int harmonic;
        double seconds;
    };
    static const Note kTune[] = {{3, 0.18}, {3, 0.09}, {4, 0.18}, {5, 0.18}, {6, 0.5}, {0, 0.08}, {5, 0.16},
                                 {6, 0.16}, {8, 0.7},  {0, 0.14}, {6, 0.16}, {5, 0.16}, {4, 0.16}, {5, 0.16},
                                 {6, 0.16}, {4, 0.16}, {6, 0.18}, {8, 1.1}};
    double total = 0.2;
    for (const Note& n : kTune) total += n.seconds;
    std::vector<float> out(static_cast<size_t>((total + 0.9) * kHorseSoundRate), 0.0f);
    ArtNoise noise(101030);
    double t = 0.05;
    for (const Note& n : kTune) {
        if (n.harmonic > 0) AddBugleNote(out, t, n.seconds - 0.03, n.harmonic, noise);
        t += n.seconds;
    }
    AddEchoes(out);
    NormaliseSound(out, 0.7f);
    return out;
}

// The start: an electric bell rung hard for a second and a half.
std::vector<float> SynthesiseStartBell() {
    const double length = 2.2, ringing = 1.5;
    std::vector<float> out(static_cast<size_t>(length * kHorseSoundRate), 0.0f);
    ArtNoise noise(101031);
    // Inharmonic partials of a small steel gong.
    const double partials[4] = {1.0, 2.32, 4.25, 6.63};
    const double amps[4] = {1.0, 0.6, 0.35, 0.2};
    const double base = 1180;
    std::vector<double> energy(4, 0.0);
    double phases[4] = {0, 0, 0, 0};
    const double strike = 1.0 / 19.0;
    double nextStrike = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kHorseSoundRate;
        if (t >= nextStrike && t < ringing) {
            for (int k = 0; k < 4; ++k) energy[static_cast<size_t>(k)] = std::min(1.6, energy[static_cast<size_t>(k)] + 0.6);
            nextStrike += strike;
        }
        double s = 0;
        for (int k = 0; k < 4; ++k) {
            phases[k] += 2 * kHorseSoundPi * base * partials[k] / kHorseSoundRate;
            s += amps[k] * energy[static_cast<size_t>(k)] * std::sin(phases[k]);
            energy[static_cast<size_t>(k)] *= std::exp(-(1.0 + k) / (0.35 * kHorseSoundRate));
        }
        // The clapper's rattle.
        const double since = std::fmod(t, strike);
        const double clack = t < ringing ? SoundNoise(noise) * std::exp(-since / 0.002) * 0.4 : 0;
        out[i] = static_cast<float>(0.3 * s + clack);
    }
    NormaliseSound(out, 0.65f);
    return out;
}

// One hoof striking the dirt at `at` seconds into a loop of out.size()
// samples, wrapping past its end so the loop has no seam.
void AddHoof(std::vector<float>& out, double at, double strength, double pitch, ArtNoise& noise) {
    SoundResonator thud(pitch, 2.2, kHorseSoundRate), dirt(pitch * 9, 1.2, kHorseSoundRate);
    const size_t n = static_cast<size_t>(0.09 * kHorseSoundRate);
    const size_t first = static_cast<size_t>(at * kHorseSoundRate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kHorseSoundRate;
        const double hit = SoundNoise(noise) * std::exp(-t / 0.006);
        const double v = strength * (3.5 * thud.Step(hit) + 1.1 * dirt.Step(hit) * std::exp(-t / 0.02));
        out[(first + i) % out.size()] += static_cast<float>(v);
    }
}

// The field going by: every horse's four-beat gallop, each at its own
// stride length (each a whole fraction of the loop) and its own moment.
void AddGallops(std::vector<float>& out, double loopSeconds, int horses, double strength, double pitch, unsigned seed) {
    ArtNoise r(seed);
    ArtNoise noise(seed + 1);
    const double beats[4] = {0.0, 0.11, 0.21, 0.28};
    for (int h = 0; h < horses; ++h) {
        const int strides = 5 + static_cast<int>(r.GetRandom(2u));
        const double stride = loopSeconds / strides;
        const double offset = static_cast<double>(r.GetRandom(1000u)) / 1000.0 * stride;
        const double near = 0.55 + static_cast<double>(r.GetRandom(450u)) / 1000.0;
        for (int s = 0; s < strides; ++s)
            for (int b = 0; b < 4; ++b) {
                const double at = std::fmod(offset + s * stride + beats[b] * stride / 0.42, loopSeconds);
                const double accent = b == 3 ? 1.0 : 0.75;
                AddHoof(out, at, strength * near * accent, pitch * (0.9 + 0.05 * b), noise);
            }
    }
}

std::vector<float> SynthesiseHoofLoop() {
    const double seconds = 2.1;
    std::vector<float> out(static_cast<size_t>(seconds * kHorseSoundRate), 0.0f);
    AddGallops(out, seconds, 5, 1.0, 115, 101032);
    NormaliseSound(out, 0.7f);
    return out;
}

// The rumble of the field farther off with the crowd roaring under it; the
// crowd's noise is made a little longer and its tail folded over its start.
std::vector<float> SynthesiseFieldLoop() {
    const double seconds = 3.0;
    const size_t n = static_cast<size_t>(seconds * kHorseSoundRate);
    const size_t fold = static_cast<size_t>(0.4 * kHorseSoundRate);
    std::vector<float> crowd(n + fold, 0.0f);
    ArtNoise noise(101033);
    SoundResonator voices(520, 0.7, kHorseSoundRate), shouts(1300, 1.1, kHorseSoundRate);
    for (size_t i = 0; i < crowd.size(); ++i) {
        const double t = static_cast<double>(i) / kHorseSoundRate;
        const double swell = 0.75 + 0.25 * std::sin(2 * kHorseSoundPi * t / seconds);
        const double w = SoundNoise(noise);
        crowd[i] = static_cast<float>(swell * (0.9 * voices.Step(w) + 0.35 * shouts.Step(w)));
    }
    std::vector<float> out(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        out[i] = crowd[i];
        if (i < fold) {
            const double k = static_cast<double>(i) / fold;
            out[i] = static_cast<float>(crowd[i] * k + crowd[n + i] * (1 - k));
        }
    }
    NormaliseSound(out, 0.35f);
    std::vector<float> hooves(n, 0.0f);
    AddGallops(hooves, seconds, 5, 1.0, 80, 101034);
    NormaliseSound(hooves, 0.45f);
    for (size_t i = 0; i < n; ++i) out[i] += hooves[i];
    NormaliseSound(out, 0.6f);
    return out;
}

void AddHorseSound(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kHorseSoundRate, 0.5f));
}

}  // namespace

void AddHorseRacingSounds(Pack& pack) {
    AddHorseSound(pack, horseart::kCallToPost, SynthesiseCallToPost());
    AddHorseSound(pack, horseart::kStartBell, SynthesiseStartBell());
    AddHorseSound(pack, horseart::kHoofLoopA, SynthesiseHoofLoop());
    AddHorseSound(pack, horseart::kHoofLoopB, SynthesiseFieldLoop());
}
