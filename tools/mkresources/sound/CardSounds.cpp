// Cards on the felt: a dealt card's short swish across the cloth ending in
// a soft snap as it lands flat, and the shuffle's riffle, two half decks
// fluttering into each other, then bridged and squared with a tap.

#include <algorithm>
#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kCardSoundRate = 22050;

// The snap of a card's edge on cloth: a short papery click.
void AddCardSnap(std::vector<float>& out, size_t at, double strength, double hz, ArtNoise& noise, long rate) {
    SoundResonator body(hz, 3.5, rate), paper(hz * 2.7, 2.0, rate);
    const size_t n = static_cast<size_t>(0.05 * rate);
    for (size_t i = 0; i < n && at + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hit = SoundNoise(noise) * std::exp(-t / 0.004);
        out[at + i] += static_cast<float>(strength * (2.2 * body.Step(hit) + 1.4 * paper.Step(hit) + 0.25 * hit));
    }
}

}  // namespace

std::vector<float> SynthesiseCardDeal(int take, long rate) {
    // Each take slides a little longer and lands a little brighter.
    const double slide = 0.11 + 0.035 * take;
    const double length = slide + 0.12;
    std::vector<float> out(static_cast<size_t>(length * rate), 0.0f);
    ArtNoise noise(8100 + take);
    SoundResonator cloth(2600 + 500 * take, 0.8, rate);
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t > slide) break;
        // The swish swells and fades as the card crosses the felt.
        const double u = t / slide;
        const double swell = std::sin(M_PI * std::pow(u, 0.7)) * (0.6 + 0.4 * u);
        low += 0.35 * (SoundNoise(noise) - low);
        out[i] = static_cast<float>(0.5 * swell * cloth.Step(low) + 0.03 * swell * low);
    }
    AddCardSnap(out, static_cast<size_t>(slide * rate), 0.8 + 0.1 * take, 1300 + 180 * take, noise, rate);
    return out;
}

std::vector<float> SynthesiseShuffleRiffle(long rate) {
    constexpr double kLength = 1.5;
    std::vector<float> out(static_cast<size_t>(kLength * rate), 0.0f);
    ArtNoise noise(8300);
    // The riffle: about 52 cards falling from the thumbs in 0.8 s, quicker
    // in the middle, over a flutter of air and paper.
    const double start = 0.08, riffle = 0.8;
    SoundResonator flutter(3200, 0.7, rate);
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t < start || t > start + riffle + 0.05) continue;
        const double u = (t - start) / riffle;
        const double bed = std::sin(M_PI * std::clamp(u, 0.0, 1.0)) * 0.06;
        low += 0.5 * (SoundNoise(noise) - low);
        out[i] += static_cast<float>(bed * flutter.Step(low) * 2.5);
    }
    for (int card = 0; card < 52; ++card) {
        const double u = static_cast<double>(card) / 52.0;
        // Slower at either end of the riffle, with a little jitter.
        const double at = start + riffle * (u - 0.12 * std::sin(2 * M_PI * u) / (2 * M_PI) * 2) +
                          0.004 * SoundNoise(noise);
        const double strength = 0.3 + 0.15 * std::abs(SoundNoise(noise));
        AddCardSnap(out, static_cast<size_t>(std::max(0.0, at) * rate), strength, 2000 + 900 * std::abs(SoundNoise(noise)),
                    noise, rate);
    }
    // The bridge: the cards arch and cascade back down in a soft purr.
    const double bridge = start + riffle + 0.12, bridgeLength = 0.28;
    SoundResonator purr(1800, 0.9, rate);
    for (size_t i = static_cast<size_t>(bridge * rate); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate - bridge;
        if (t > bridgeLength) break;
        const double envelope = std::sin(M_PI * t / bridgeLength);
        const double grain = 0.6 + 0.4 * std::sin(2 * M_PI * 70 * t);
        out[i] += static_cast<float>(0.4 * envelope * grain * purr.Step(SoundNoise(noise)));
    }
    // Squared with a tap on the table.
    AddCardSnap(out, static_cast<size_t>((bridge + bridgeLength + 0.1) * rate), 0.7, 900, noise, rate);
    // Never clip.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0.95f)
        for (float& s : out) s *= 0.95f / peak;
    return out;
}

void AddCardSounds(Pack& pack) {
    for (size_t take = 0; take < kit::kCardSounds.size(); ++take)
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kCardSounds[take],
                 EncodeVorbis(SynthesiseCardDeal(static_cast<int>(take), kCardSoundRate), 1, kCardSoundRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kit::kShuffleSound,
             EncodeVorbis(SynthesiseShuffleRiffle(kCardSoundRate), 1, kCardSoundRate, 0.5f));
}
