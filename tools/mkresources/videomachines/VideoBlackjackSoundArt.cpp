// The video blackjack machine's own sounds: the touch screen's tick and one
// chime per result (win, lose or bust, push, blackjack, Super 21). The bill
// slot, the card and the cash-out coins are every machine's, made elsewhere.

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/videomachines/VideoBlackjackArt.h"

namespace {

constexpr long kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// A soft electric-piano note: a sine with a bell-like overtone.
void Note(std::vector<float>& out, double at, double hz, double length, double gain) {
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t end = std::min(out.size(), start + static_cast<size_t>(length * kRate));
    for (size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        const double attack = std::min(1.0, t / 0.006);
        const double env = attack * std::exp(-t * 5.5);
        const double v = std::sin(2 * M_PI * hz * t) + 0.35 * std::sin(2 * M_PI * hz * 2 * t) * std::exp(-t * 14) +
                         0.12 * std::sin(2 * M_PI * hz * 3.01 * t) * std::exp(-t * 20);
        out[i] += static_cast<float>(gain * env * v);
    }
}

struct Phrase {
    double hz, at, length;
};

std::vector<float> Play(const std::vector<Phrase>& notes, double seconds, float peak) {
    std::vector<float> out = Silence(seconds);
    for (const Phrase& n : notes) Note(out, n.at, n.hz, n.length, 0.5);
    NormaliseSound(out, peak);
    return out;
}

std::vector<float> TouchTick() {
    std::vector<float> out = Silence(0.05);
    ArtNoise r(3217203);
    SoundResonator glass(4200, 9, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(glass.Step(SoundNoise(r) * std::exp(-t * 220)) +
                                    0.3 * std::sin(2 * M_PI * 1760 * t) * std::exp(-t * 90));
    }
    NormaliseSound(out, 0.5f);
    return out;
}

constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;
constexpr double A4 = 440.0, F4 = 349.23, D4 = 293.66, G4 = 392.0;

void AddEffect(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.5f));
}

}  // namespace

void AddVideoBlackjackSounds(Pack& pack) {
    AddEffect(pack, 3217203, TouchTick());
    // Win: a rising major third and fifth.
    AddEffect(pack, 3217204, Play({{C5, 0, 0.5}, {E5, 0.08, 0.5}, {G5, 0.16, 0.7}}, 0.9, 0.6f));
    // Lose or bust: two low notes falling.
    AddEffect(pack, 3217205, Play({{A4 / 2 * 1.5, 0, 0.35}, {F4 / 2 * 1.5, 0.14, 0.6}}, 0.8, 0.45f));
    // Push: the same note twice.
    AddEffect(pack, 3217206, Play({{G4, 0, 0.3}, {G4, 0.16, 0.45}}, 0.7, 0.5f));
    // Blackjack: a bright arpeggio to the octave, held.
    AddEffect(pack, 3217207,
              Play({{C5, 0, 0.5}, {E5, 0.07, 0.5}, {G5, 0.14, 0.5}, {C6, 0.21, 0.9}, {E6, 0.21, 0.9}}, 1.2, 0.65f));
    // Super 21: a run up two octaves with a sparkle on top.
    AddEffect(pack, 3217208,
              Play({{D4, 0, 0.3}, {G4, 0.06, 0.3}, {C5, 0.12, 0.4}, {E5, 0.18, 0.4}, {G5, 0.24, 0.5}, {C6, 0.30, 0.6},
                    {E6, 0.36, 0.8}, {G6, 0.42, 1.0}, {C6, 0.42, 1.0}},
                   1.5, 0.65f));
}
