// The casino dialogs' sounds: the embossing machine's key as each letter of
// a name is pressed into a new credit card, and the brass fanfare that
// greets a tournament's champion.

#include <algorithm>
#include <cmath>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SongMix.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kDialogSoundRate = 22050;

// One brass voice: harmonics whose upper partials open up during the
// attack, a little vibrato once the note stands, and a short release.
void AddBrassNote(std::vector<float>& out, long rate, double start, double length, int midi, double level,
                  double detuneCents) {
    const double hz = MidiToHz(midi) * std::pow(2.0, detuneCents / 1200.0);
    const size_t first = static_cast<size_t>(start * rate);
    const double release = 0.09, attack = 0.035;
    const size_t n = static_cast<size_t>((length + release) * rate);
    const int harmonics = std::max(1, std::min(14, static_cast<int>(0.45 * rate / hz)));
    double phase = 0;
    for (size_t i = 0; i < n && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = t < attack ? t / attack : 1.0 - 0.18 * std::min(1.0, (t - attack) / 0.25);
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
        // Brightness: steep roll-off at the lip's first buzz, opening fast.
        const double open = std::min(1.0, t / 0.06);
        const double tilt = 2.6 - 1.4 * open;
        const double vibrato = t > 0.25 ? 0.004 * std::sin(2 * M_PI * 5.2 * t) * std::min(1.0, (t - 0.25) / 0.2) : 0;
        phase += 2 * M_PI * hz * (1 + vibrato) / rate;
        double s = 0;
        for (int h = 1; h <= harmonics; ++h) s += std::sin(h * phase) / std::pow(h, tilt);
        out[first + i] += static_cast<float>(level * env * s);
    }
}

// A chord of brass voices, two slightly detuned players per note.
void AddBrassChord(std::vector<float>& out, long rate, double start, double length, std::initializer_list<int> notes,
                   double level) {
    for (int midi : notes) {
        AddBrassNote(out, rate, start, length, midi, level, -4);
        AddBrassNote(out, rate, start + 0.006, length, midi, level * 0.8, 5);
    }
}

}  // namespace

// A key of the embossing machine: a hard strike, the slug's short metallic
// ring and the card's thump on the platen, all within 60 ms.
std::vector<float> SynthesiseEmbossClick(long rate) {
    std::vector<float> out(static_cast<size_t>(0.06 * rate), 0.0f);
    ArtNoise noise(9100);
    SoundResonator strike(3400, 2.5, rate), ring(5200, 18, rate), thump(700, 3, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double burst = SoundNoise(noise) * std::exp(-t / 0.0025);
        const double late = t > 0.004 ? SoundNoise(noise) * std::exp(-(t - 0.004) / 0.004) : 0;
        double s = 2.4 * strike.Step(burst) + 0.5 * ring.Step(burst) + 2.8 * thump.Step(late) + 0.15 * burst;
        s *= std::min(1.0, (0.06 - t) / 0.01);
        out[i] = static_cast<float>(s);
    }
    NormaliseSound(out, 0.85f);
    return out;
}

// The champion's fanfare: three quick calls, then C, F and G chords
// climbing to a long, bright C major with the trumpets on top.
std::vector<float> SynthesiseFanfare(long rate) {
    constexpr double kLength = 2.7;
    std::vector<float> out(static_cast<size_t>(kLength * rate), 0.0f);
    for (int k = 0; k < 3; ++k) AddBrassChord(out, rate, 0.0 + 0.13 * k, 0.09, {67, 55}, 0.5);
    AddBrassChord(out, rate, 0.40, 0.40, {60, 64, 67, 72}, 0.35);
    AddBrassChord(out, rate, 0.86, 0.22, {65, 69, 72, 77}, 0.35);
    AddBrassChord(out, rate, 1.12, 0.28, {55, 62, 67, 71, 74}, 0.32);
    AddBrassChord(out, rate, 1.46, 1.05, {48, 60, 64, 67, 72, 76}, 0.32);
    // The lead trumpet rises into the last chord.
    AddBrassNote(out, rate, 1.30, 0.14, 77, 0.3, 0);
    AddBrassNote(out, rate, 1.46, 1.05, 79, 0.3, 0);
    // A soft fade at the very end.
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t > kLength - 0.15) out[i] *= static_cast<float>(std::max(0.0, (kLength - t) / 0.15));
    }
    NormaliseSound(out, 0.9f);
    return out;
}

void AddCasinoDialogSounds(Pack& pack) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, casinodialogs::kEmbossClick,
             EncodeVorbis(SynthesiseEmbossClick(kDialogSoundRate), 1, kDialogSoundRate, 0.5f));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, casinodialogs::kFanfare,
             EncodeVorbis(SynthesiseFanfare(kDialogSoundRate), 1, kDialogSoundRate, 0.5f));
}
