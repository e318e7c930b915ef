#pragma once
// Small building blocks the synthesised sound effects share: white noise
// from a seeded generator, a struck two-pole resonator and peak
// normalisation.

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/core/ArtNoise.h"

// One sample of white noise in -1..1.
inline double SoundNoise(ArtNoise& r) { return static_cast<double>(r.GetRandom(65536u)) / 32768.0 - 1.0; }

// A two-pole resonator: noise or clicks through it ring at `hz`.
class SoundResonator {
public:
    SoundResonator(double hz, double q, long rate) {
        const double w = 2 * M_PI * hz / static_cast<double>(rate);
        const double r = std::exp(-w / (2 * q));
        a1_ = 2 * r * std::cos(w);
        a2_ = -r * r;
        gain_ = (1 - r * r) * 0.5;
    }
    double Step(double in) {
        const double out = gain_ * in + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

// Scales `out` so its loudest sample stands at `peakWanted`.
inline void NormaliseSound(std::vector<float>& out, float peakWanted) {
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : out) s *= peakWanted / peak;
}
