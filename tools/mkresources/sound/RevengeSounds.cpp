// The slapstick reactions' sounds: cream pies landing (three), boxing-glove
// punches (five) and electric shocks (three), in the order the reactions
// draw them from.

#include <algorithm>
#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kRevengeRate = 22050;

// A wet splat: a burst of darkened noise and a squelch sliding down.
std::vector<float> SynthesisePieSplat(int variant) {
    const double length = 0.42 + 0.06 * variant;
    const size_t n = static_cast<size_t>(length * kRevengeRate);
    std::vector<float> out(n);
    ArtNoise noise(7100 + variant);
    double low = 0, phase = 0;
    const double squelch = 420 + 90 * variant;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRevengeRate;
        // One-pole low pass keeps the noise soft and wet.
        low += 0.18 * (SoundNoise(noise) - low);
        const double burst = low * std::exp(-t / 0.09) * std::min(1.0, t / 0.003);
        phase += 2 * M_PI * squelch * std::exp(-t / 0.08) / kRevengeRate;
        const double slide = std::sin(phase) * std::exp(-t / 0.06) * 0.35;
        const double drip = t > 0.2 ? std::sin(2 * M_PI * 900 * (t - 0.2)) * std::exp(-(t - 0.2) / 0.02) * 0.12 : 0;
        out[i] = static_cast<float>(1.6 * burst + slide + drip);
    }
    return out;
}

// A leather glove's thump: a falling low tone, a slap on top, and for
// some punches the spring of the glove's arm.
std::vector<float> SynthesisePunch(int variant) {
    const bool spring = variant % 2 == 1;
    const double length = spring ? 0.7 : 0.35;
    const size_t n = static_cast<size_t>(length * kRevengeRate);
    std::vector<float> out(n);
    ArtNoise noise(7300 + variant);
    double phase = 0, springPhase = 0;
    const double base = 95 + 12 * variant;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRevengeRate;
        phase += 2 * M_PI * (base * (0.55 + 0.45 * std::exp(-t / 0.05))) / kRevengeRate;
        const double thump = std::sin(phase) * std::exp(-t / 0.09);
        const double slap = SoundNoise(noise) * std::exp(-t / 0.008);
        double boing = 0;
        if (spring && t > 0.06) {
            const double u = t - 0.06;
            springPhase += 2 * M_PI * (330 + 60 * std::sin(2 * M_PI * 14 * u)) / kRevengeRate;
            boing = std::sin(springPhase) * std::exp(-u / 0.22) * std::min(1.0, u / 0.01) * 0.3;
        }
        out[i] = static_cast<float>(0.75 * (0.8 * thump + 0.45 * slap + boing));
    }
    return out;
}

// A crackling buzz: a hard-edged hum chopped by random sparks.
std::vector<float> SynthesiseShock(int variant) {
    const double length = 0.6 + 0.1 * variant;
    const size_t n = static_cast<size_t>(length * kRevengeRate);
    std::vector<float> out(n);
    ArtNoise noise(7500 + variant);
    const double hum = 110 + 25 * variant;
    double spark = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRevengeRate;
        const double saw = 2 * (hum * t - std::floor(hum * t + 0.5));
        const double buzz = std::tanh(3 * (saw + 0.4 * std::sin(2 * M_PI * 3 * hum * t)));
        if (noise.GetRandom(1000u) < 6) spark = 1.0;
        spark *= 0.996;
        const double crackle = SoundNoise(noise) * spark;
        const double envelope = std::min(1.0, t / 0.01) * (t > length - 0.08 ? (length - t) / 0.08 : 1.0);
        const double wobble = 0.75 + 0.25 * std::sin(2 * M_PI * 9 * t);
        out[i] = static_cast<float>(envelope * (0.32 * buzz * wobble + 0.35 * crackle));
    }
    return out;
}

}  // namespace

void AddRevengeSounds(Pack& pack) {
    auto add = [&](int position, const std::vector<float>& samples) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kFirstRevengeSound + position,
                 EncodeVorbis(samples, 1, kRevengeRate, 0.4f));
    };
    for (int k = 0; k < 3; ++k) add(k, SynthesisePieSplat(k));
    for (int k = 0; k < 5; ++k) add(3 + k, SynthesisePunch(k));
    for (int k = 0; k < 3; ++k) add(8 + k, SynthesiseShock(k));
}
