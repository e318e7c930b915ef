// The reel slot machines' sounds: button click, the arm's ratchet, the
// reels' whirr and stop, coins paid and dropped, the jackpot bell, bill and
// coin in, the moving symbol's slide, the special-win fanfare and the
// slot floor's ambience.

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/slots/SlotArt.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "platform/resources/ResourceType.h"

namespace {

// Builds each slot machine sound as a buffer of samples and stores it in the pack as Vorbis. A
// maker starts from Silence, lays down filtered noise or adds Strike and Clicks, and ends in
// NormaliseSound, so the gains inside a sound mainly set the balance between its parts. Noise
// comes from fixed seeds, and the order of the draws shapes the result. AddSlotSounds runs the
// makers; Ambience alone is stereo and goes to the stream folder.
constexpr long kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate)); }

// A metallic strike: a few inharmonic partials decaying.
void Strike(std::vector<float>& out, double at, double hz, double decay, double gain) {
    static const double kPartials[4] = {1.0, 2.76, 5.4, 8.93};
    const size_t start = static_cast<size_t>(at * kRate);
    // Adds to what is there, so strikes overlap, and rings to the end of the buffer: the length
    // given to Silence decides where the tail is cut. A start past the end adds nothing.
    for (size_t i = start; i < out.size(); ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        double v = 0;
        // Partial k starts at 1 / (1 + k) of the first one's strength and dies (1 + k) times as
        // fast, so the sound opens bright and ends near the pure tone.
        for (int k = 0; k < 4; ++k) v += std::sin(2 * M_PI * hz * kPartials[k] * t) * std::exp(-t * decay * (1 + k)) / (1 + k);
        out[i] += static_cast<float>(gain * v);
    }
}

void Clicks(std::vector<float>& out, double from, double to, double every, double hz, unsigned seed) {
    ArtNoise r(seed);
    // The step must be above zero or the loop never ends. A step longer than the span gives one
    // click, as in ButtonClick: 0 to 0.01 by 1.
    for (double t = from; t < to; t += every) {
        SoundResonator res(hz, 8, kRate);
        const size_t start = static_cast<size_t>(t * kRate);
        for (size_t i = start; i < std::min(out.size(), start + 900); ++i) {
            const double env = std::exp(-static_cast<double>(i - start) / 120.0);
            out[i] += static_cast<float>(res.Step(SoundNoise(r) * env) * 3.0);
        }
    }
}

std::vector<float> ButtonClick() {
    std::vector<float> s = Silence(0.08);
    Clicks(s, 0, 0.01, 1, 2400, 3207371);
    NormaliseSound(s, 0.6f);
    return s;
}

std::vector<float> ArmPull() {
    std::vector<float> s = Silence(0.7);
    Clicks(s, 0.0, 0.45, 0.035, 1800, 101009);
    Strike(s, 0.46, 180, 9, 0.8);
    NormaliseSound(s, 0.7f);
    return s;
}

// The reels' whirr, seamless as a loop.
std::vector<float> ReelSpin() {
    std::vector<float> s = Silence(1.0);
    ArtNoise r(101010);
    SoundResonator body(240, 2, kRate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // 24 whole flutter cycles fit the one second, so the level at the end meets the level at
        // the start.
        const double flutter = 0.6 + 0.4 * std::sin(2 * M_PI * 24 * t);
        // This assigns rather than adds, so the noise bed has to come before Clicks.
        s[i] = static_cast<float>(body.Step(SoundNoise(r)) * flutter);
    }
    // Clicks lie about 919 samples apart and last 900; the one at 23/24 second ends near sample
    // 22031 of 22050, so the loop's seam doesn't cut it.
    Clicks(s, 0, 1.0, 1.0 / 24, 1400, 101110);
    NormaliseSound(s, 0.45f);
    return s;
}

std::vector<float> ReelStop() {
    std::vector<float> s = Silence(0.25);
    Clicks(s, 0, 0.01, 1, 500, 101011);
    Strike(s, 0.0, 120, 25, 0.9);
    NormaliseSound(s, 0.8f);
    return s;
}

std::vector<float> CoinDrop() {
    std::vector<float> s = Silence(0.22);
    Strike(s, 0.0, 1900, 14, 0.6);
    Strike(s, 0.07, 2300, 18, 0.3);
    NormaliseSound(s, 0.6f);
    return s;
}

std::vector<float> Bell() {
    std::vector<float> s = Silence(0.9);
    for (int k = 0; k < 6; ++k) Strike(s, k * 0.12, 1250, 4, 0.5);
    NormaliseSound(s, 0.8f);
    return s;
}

std::vector<float> BillIn() {
    std::vector<float> s = Silence(0.9);
    ArtNoise r(101014);
    SoundResonator motor(130, 3, kRate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Fades in over 0.05 s and out over the last 0.1 s; the 0.9 has to match the length given
        // to Silence.
        const double env = std::min(1.0, t * 20) * std::min(1.0, (0.9 - t) * 10);
        s[i] = static_cast<float>(motor.Step(SoundNoise(r)) * env * (0.8 + 0.2 * std::sin(2 * M_PI * 60 * t)));
    }
    NormaliseSound(s, 0.55f);
    return s;
}

std::vector<float> CoinIn() {
    std::vector<float> s = Silence(0.45);
    Strike(s, 0.0, 2100, 10, 0.6);
    Strike(s, 0.16, 1700, 16, 0.5);
    Strike(s, 0.27, 900, 30, 0.5);
    NormaliseSound(s, 0.6f);
    return s;
}

std::vector<float> Slide() {
    std::vector<float> s = Silence(0.35);
    ArtNoise r(3207359);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch is the slope of the phase, 500 + 1800 t, so it climbs from 500 Hz to 1130 Hz
        // at 0.35 s.
        s[i] = static_cast<float>(std::sin(2 * M_PI * (500 + 900 * t) * t) * std::exp(-t * 6) * 0.5 +
                                  SoundNoise(r) * 0.05 * std::exp(-t * 10));
    }
    NormaliseSound(s, 0.6f);
    return s;
}

std::vector<float> Fanfare() {
    std::vector<float> s = Silence(1.4);
    const double notes[5] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    for (int k = 0; k < 5; ++k) Strike(s, k * 0.13, notes[k], 3, 0.5);
    Strike(s, 0.7, 1046.5, 2, 0.6);
    Strike(s, 0.7, 1318.5, 2, 0.5);
    NormaliseSound(s, 0.75f);
    return s;
}

std::vector<float> CashOut() {
    std::vector<float> s = Silence(1.6);
    ArtNoise r(101000);
    for (int k = 0; k < 26; ++k) {
        const double at = k * 0.05 + (r.GetRandom(100) / 100.0) * 0.03;
        Strike(s, at, 1600 + r.GetRandom(900), 14, 0.25);
    }
    NormaliseSound(s, 0.7f);
    return s;
}

// The slot floor: a murmur of voices and distant machines' chimes, stereo.
std::vector<float> Ambience(double seconds) {
    const size_t n = static_cast<size_t>(seconds * kRate);
    std::vector<float> left(n), right(n);
    ArtNoise r(3207000);
    SoundResonator murmurL(400, 1, kRate), murmurR(430, 1, kRate);
    for (size_t i = 0; i < n; ++i) {
        left[i] = static_cast<float>(murmurL.Step(SoundNoise(r)) * 0.35);
        right[i] = static_cast<float>(murmurR.Step(SoundNoise(r)) * 0.35);
    }
    for (int k = 0; k < 18; ++k) {
        // The length has to be above 1 second here, as the bound is turned to unsigned; 12 seconds
        // ask for GetRandom(1100).
        const double at = r.GetRandom(static_cast<unsigned>(seconds * 100 - 100)) / 100.0;
        Strike(k % 2 ? left : right, at, 900 + r.GetRandom(800), 5, 0.12);
    }
    // The loop's end runs into its start.
    const size_t fold = kRate / 2;
    for (size_t i = 0; i < fold; ++i) {
        const float w = static_cast<float>(i) / fold;
        // The tail fades out over the head as the head fades in. At i = 0 the weight is 0, so the
        // first sample is left[n - fold], the one that follows the last sample kept.
        left[i] = left[i] * w + left[n - fold + i] * (1 - w);
        right[i] = right[i] * w + right[n - fold + i] * (1 - w);
    }
    // The folded tail is dropped: 12 seconds become 11.5, with left and right interleaved.
    std::vector<float> out(2 * (n - fold));
    for (size_t i = 0; i < n - fold; ++i) out[2 * i] = left[i], out[2 * i + 1] = right[i];
    NormaliseSound(out, 0.35f);
    return out;
}

void Effect(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.3f));
}

}  // namespace

void AddSlotSounds(Pack& pack) {
    Effect(pack, 3207371, ButtonClick());
    Effect(pack, 101009, ArmPull());
    Effect(pack, 101010, ReelSpin());
    Effect(pack, 101011, ReelStop());
    Effect(pack, 101012, CoinDrop());
    Effect(pack, 101013, Bell());
    Effect(pack, 101014, BillIn());
    Effect(pack, 101040, CoinIn());
    Effect(pack, 3207359, Slide());
    Effect(pack, 3207370, Fanfare());
    Effect(pack, 101000, CashOut());
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, 3207000, EncodeVorbis(Ambience(12.0), 2, kRate, 0.2f));
}
