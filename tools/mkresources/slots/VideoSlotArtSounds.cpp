// The multi-line video slots' sounds: three reel stops, two rising win
// loops, the tile picks and the bonus's end, and per machine a spin loop, a
// win jingle, a bonus fanfare and a super-jackpot flourish in its own key;
// Jewelry's shake and Blossom's drifting petals.

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/slots/VideoSlotArt.h"
#include "mkresources/core/ArtNoise.h"
#include "platform/resources/ResourceType.h"

namespace {

// Samples per second, used both to turn seconds into sample positions and to label the encoded
// sound. The two must agree, or pitch and length would shift.
constexpr long kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate)); }

// A soft bell-like tone: a sine with a touch of its octave, decaying.
void Tone(std::vector<float>& out, double at, double hz, double length, double gain, double decay = 4) {
    const size_t start = static_cast<size_t>(at * kRate);
    // The end is held to the buffer, so a tone that runs too long is cut off and one that starts
    // past the end adds nothing.
    const size_t end = std::min(out.size(), start + static_cast<size_t>(length * kRate));
    for (size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        // A 5 ms attack and a 25 ms release bring the tone to zero at both ends, which avoids
        // clicks; the exponential between them shapes the decay.
        const double env = std::min(1.0, t * 200) * std::exp(-t * decay) * std::min(1.0, (length - t) * 40);
        // Tones are added to what is already there, so overlapping notes mix. The sum may go
        // beyond full scale, which is why each sound is normalised last.
        out[i] += static_cast<float>(gain * env * (std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t)));
    }
}

void Noise(std::vector<float>& out, double at, double length, double hz, double q, double gain, unsigned seed) {
    ArtNoise r(seed);
    // The resonator carries state from sample to sample, so each burst gets its own and steps
    // through it in order.
    SoundResonator res(hz, q, kRate);
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t end = std::min(out.size(), start + static_cast<size_t>(length * kRate));
    for (size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        // Noise fades in over about 17 ms and out over 33 ms.
        const double env = std::min(1.0, t * 60) * std::min(1.0, (length - t) * 30);
        out[i] += static_cast<float>(gain * env * res.Step(SoundNoise(r)));
    }
}

// Equal temperament: 12 semitones double the pitch, and 7 above 392 Hz is about 587 Hz.
double Note(double base, int semitones) { return base * std::pow(2.0, semitones / 12.0); }

std::vector<float> ReelStop(int k) {
    std::vector<float> s = Silence(0.22);
    // For k of 0, 1 and 2 the knock is centred on 400, 520 and 640 Hz and the thud below it is
    // 110, 125 and 140 Hz, so the stops rise in pitch.
    Noise(s, 0, 0.05, 400 + 120 * k, 6, 1.0, 3234000 + k);
    Tone(s, 0, 110 + 15 * k, 0.2, 0.8, 25);
    NormaliseSound(s, 0.7f);
    return s;
}

// Rising arpeggios that loop while the win counter rolls.
std::vector<float> RisingWin(int k) {
    std::vector<float> s = Silence(0.8);
    const int steps[] = {0, 4, 7, 12, 7, 4, 0, 4};
    // Eight notes 0.1 s apart fill the 0.8 s loop exactly. Each lasts 0.12 s to overlap the next,
    // and the last is cut at the buffer's end.
    for (int i = 0; i < 8; ++i) Tone(s, i * 0.1, Note(k ? 660 : 523, steps[i]), 0.12, 0.5, 12);
    NormaliseSound(s, 0.45f);
    return s;
}

std::vector<float> Pick(double base) {
    std::vector<float> s = Silence(0.45);
    Tone(s, 0.0, base, 0.3, 0.6, 8);
    Tone(s, 0.08, Note(base, 7), 0.35, 0.6, 8);
    NormaliseSound(s, 0.7f);
    return s;
}

std::vector<float> BonusEnd() {
    std::vector<float> s = Silence(0.9);
    // The notes step down three semitones at a time: about 392, 330 and 277 Hz.
    for (int i = 0; i < 3; ++i) Tone(s, i * 0.18, Note(392, -i * 3), 0.4, 0.6, 5);
    NormaliseSound(s, 0.7f);
    return s;
}

// The spin loop: a soft whirr with a pulse in the machine's key.
std::vector<float> SpinLoop(double key, unsigned seed) {
    std::vector<float> s = Silence(1.0);
    // The whirr spans the whole second and fades at both ends, so the loop joins without a click.
    Noise(s, 0, 1.0, 300, 2, 0.5, seed);
    // Pulses every 0.125 s divide the second evenly, which keeps the beat steady across the join.
    // They alternate between the key and the fifth above it.
    for (int i = 0; i < 8; ++i) Tone(s, i * 0.125, i % 2 ? key : Note(key, 7), 0.1, 0.25, 20);
    NormaliseSound(s, 0.35f);
    return s;
}

std::vector<float> WinJingle(double key) {
    std::vector<float> s = Silence(1.1);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) Tone(s, i * 0.12, Note(key, steps[i]), 0.6, 0.5, 4);
    NormaliseSound(s, 0.7f);
    return s;
}

std::vector<float> BonusFanfare(double key) {
    std::vector<float> s = Silence(2.2);
    const int steps[] = {0, 4, 7, 12, 7, 12, 16, 19};
    for (int i = 0; i < 8; ++i) Tone(s, i * 0.15, Note(key, steps[i]), 0.9, 0.45, 3);
    // The closing note, two octaves up, ends at 2.15 s, just inside the 2.2 s buffer.
    Tone(s, 1.25, Note(key, 24), 0.9, 0.5, 2);
    NormaliseSound(s, 0.8f);
    return s;
}

std::vector<float> SuperJackpot(double key) {
    std::vector<float> s = Silence(3.0);
    // Steps of five semitones wrapped at 24 give 0, 5, 10, 15, 20, 1, 6 and so on, a run that
    // keeps climbing and dropping back.
    for (int i = 0; i < 16; ++i) Tone(s, i * 0.09, Note(key, (i * 5) % 24), 0.5, 0.35, 5);
    // The final chord enters 20 ms apart per note, like a strum.
    for (int i = 0; i < 3; ++i) Tone(s, 1.5 + i * 0.02, Note(key, 12 + 4 * i), 1.4, 0.4, 1.5);
    NormaliseSound(s, 0.85f);
    return s;
}

std::vector<float> Shake() {
    std::vector<float> s = Silence(0.9);
    // Bursts of 0.06 s every 0.08 s leave short gaps that make a rattle; the changing seed keeps
    // them from sounding identical.
    for (int i = 0; i < 10; ++i) Noise(s, i * 0.08, 0.06, 3000 + 200 * (i % 3), 10, 0.8, 3234200 + i);
    for (int i = 0; i < 5; ++i) Tone(s, 0.1 + i * 0.15, 2400 + 300 * i, 0.3, 0.15, 12);
    NormaliseSound(s, 0.6f);
    return s;
}

std::vector<float> PetalWind() {
    std::vector<float> s = Silence(2.0);
    Noise(s, 0, 2.0, 700, 1.5, 0.8, 3234100);
    // Steps of seven wrapped at 12 give 0, 7, 2, 9, 4, 11, scattered notes within one octave.
    for (int i = 0; i < 6; ++i) Tone(s, 0.2 + i * 0.3, Note(880, (i * 7) % 12), 0.6, 0.12, 5);
    NormaliseSound(s, 0.35f);
    return s;
}

void Effect(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.3f));
}

}  // namespace

void AddVideoSlotSounds(Pack& pack) {
    for (int k = 0; k < 3; ++k) Effect(pack, 3234000 + k, ReelStop(k));
    Effect(pack, 3234010, RisingWin(0));
    Effect(pack, 3234011, RisingWin(1));
    Effect(pack, 3234020, Pick(784));
    Effect(pack, 3234220, Pick(1046));
    Effect(pack, 3234021, BonusEnd());
    // Per machine n (1 to 5) the sounds 3234n50 to 3234n53, each in its own key.
    const double keys[6] = {0, 392, 440, 330, 523, 587};
    for (int n = 1; n <= 5; ++n) {
        // Machine 3 gets 3234000 + 300 + 50 = 3234350 and the three numbers after it.
        const int base = 3234000 + n * 100 + 50;
        Effect(pack, base, WinJingle(keys[n]));
        Effect(pack, base + 1, BonusFanfare(keys[n]));
        Effect(pack, base + 2, SuperJackpot(keys[n]));
        // The spin loop sits an octave below the machine's other sounds, and its own number as the
        // seed gives each machine different noise.
        Effect(pack, base + 3, SpinLoop(keys[n] / 2, static_cast<unsigned>(base)));
    }
    Effect(pack, 3234200, Shake());
    Effect(pack, 3234100, PetalWind());
}
