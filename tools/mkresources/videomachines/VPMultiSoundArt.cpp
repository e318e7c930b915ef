// The multi-hand machine's sounds: button and card clicks, the skip sweep,
// six looping drum rolls for the reveal and four win jingles, small to big.

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/videomachines/VPMultiArt.h"
#include "mkresources/core/ArtNoise.h"

namespace {

// Samples per second for every effect here. Lengths, envelopes and resonators are all derived from
// it, and it is also passed to the encoder.
constexpr long kRate = 22050;

void AddEffect(Pack& pack, int number, std::vector<float> samples) {
    // Each effect is normalised on its own, so the levels used while building it set the balance
    // within the effect and not its loudness against the others.
    NormaliseSound(samples, 0.8f);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.3f));
}

// A buffer of zeros to mix into; the length is cut to whole samples, so 0.08 seconds gives 1764.
std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// A decaying sine at `hz` added at `start` seconds.
void Tone(std::vector<float>& out, double start, double seconds, double hz, double level, double decay) {
    const size_t from = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(seconds * kRate);
    // Samples are added to what is there, so tones can overlap. A tone that runs past the end of
    // the buffer is cut off, since the buffer never grows.
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A ramp of 4 milliseconds, because starting at full level would be heard as a click.
        const double attack = std::min(1.0, t / 0.004);
        // The second sine is an octave higher at 0.3 of the level and gives the tone some
        // brightness.
        const double v = attack * std::exp(-t * decay) * (std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t));
        out[from + i] += static_cast<float>(level * v);
    }
}

std::vector<float> Click(double hz, unsigned seed) {
    std::vector<float> out = Silence(0.08);
    ArtNoise r(seed);
    SoundResonator ring(hz, 6, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        // The noise burst drops to about 37% every 10 milliseconds, so it has nearly died out when
        // the 80 milliseconds end. The resonator gives it a pitch, and a little raw noise keeps it
        // sharp.
        const double env = std::exp(-static_cast<double>(i) / (kRate * 0.01));
        out[i] = static_cast<float>(ring.Step(SoundNoise(r) * env) * 6 + 0.2 * SoundNoise(r) * env);
    }
    return out;
}

// A falling sweep: the rest of the reveal at once.
std::vector<float> Sweep() {
    std::vector<float> out = Silence(0.35);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 1800 * std::exp(-t * 5) + 300;
        // The phase is summed step by step because the pitch changes with each sample, from 2100
        // Hz at the start to about 613 Hz at the end; multiplying the current pitch by the time
        // would bend the sweep.
        phase += 2 * M_PI * hz / kRate;
        out[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 6) * 0.6);
    }
    return out;
}

// A snare-and-tom roll that loops without a seam; each variant its own pace and pitch.
std::vector<float> DrumRoll(int variant) {
    const double beat = 0.055 + 0.008 * variant;
    // Rounded to whole beats so that the loop point falls where a new hit begins. Variant 0 has 29
    // hits of 0.055 seconds, 1.595 in all; variant 5 has 17 of 0.095, or 1.615.
    const int hits = static_cast<int>(std::round(1.6 / beat));
    std::vector<float> out = Silence(hits * beat);
    ArtNoise r(3220066 + variant);
    SoundResonator tom(90 + 14 * variant, 4, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The time since the latest hit restarts the envelope on each beat. Every fourth hit is
        // louder, and every eighth strikes the tom at full strength.
        const double inBeat = std::fmod(t, beat);
        const int hit = static_cast<int>(t / beat);
        const double accent = hit % 4 == 0 ? 1.0 : 0.6;
        const double env = std::exp(-inBeat / 0.018) * accent;
        const double body = tom.Step(SoundNoise(r) * env * (hit % 8 == 0 ? 1.0 : 0.2)) * 4;
        out[i] = static_cast<float>(0.35 * SoundNoise(r) * env + body);
    }
    return out;
}

// An arpeggio of `notes` rising notes, bigger wins longer and brighter.
std::vector<float> Jingle(int size) {
    static const double kScale[8] = {523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    // Sizes 0 to 3 give 3, 5, 7 and 9 notes.
    const int notes = 3 + 2 * size;
    const double step = 0.07;
    // The extra 0.6 seconds let the last note ring out, and the closing tone of the two larger
    // sizes fills them exactly.
    std::vector<float> out = Silence(notes * step + 0.6);
    for (int k = 0; k < notes; ++k) Tone(out, k * step, 0.5, kScale[k % 8] * (k >= 8 ? 2 : 1), 0.5, 7);
    if (size >= 2) Tone(out, notes * step, 0.6, kScale[3], 0.4, 4);
    return out;
}

}  // namespace

void AddVPMultiSounds(Pack& pack) {
    AddEffect(pack, 3220061, Click(2400, 3220061));
    AddEffect(pack, 3220062, Click(1500, 3220062));
    AddEffect(pack, 3220063, Sweep());
    {
        std::vector<float> coin = Silence(0.4);
        Tone(coin, 0, 0.4, 1975.5, 0.5, 9);
        Tone(coin, 0.06, 0.34, 2637.0, 0.4, 9);
        AddEffect(pack, 3220064, coin);
    }
    {
        std::vector<float> chime = Silence(0.7);
        Tone(chime, 0, 0.7, 880, 0.5, 5);
        AddEffect(pack, 3220065, chime);
    }
    // The rolls take 3220066 to 3220071 and the jingles follow directly from 3220072, so another
    // variant would run into the jingles' numbers.
    for (int v = 0; v < 6; ++v) AddEffect(pack, 3220066 + v, DrumRoll(v));
    for (int s = 0; s < 4; ++s) AddEffect(pack, 3220072 + s, Jingle(s));
}
