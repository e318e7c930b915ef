// The single-hand video poker machine's sounds: the button's soft click, a
// card flipping over, the bright bell of a win, the rising chime of a big
// win, the bill slot's whirr and the coins of a cash-out.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kit.h"
#include "Pack.h"
#include "SoundSynthesis.h"
#include "Sounds.h"
#include "VideoPokerArt.h"
#include "platform/base/OSRandom.h"

namespace {

constexpr long kRate = 22050;

// The length in samples is cut to a whole number; 0.32 seconds gives about 7056.
std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// A struck bell partial set at `hz`, decaying over `decay` seconds.
void AddBell(std::vector<float>& out, double start, double hz, double decay, double level) {
    static const double kPartials[] = {1.0, 2.0, 2.76, 5.4};
    static const double kLevels[] = {1.0, 0.5, 0.3, 0.12};
    const size_t first = static_cast<size_t>(start * kRate);
    // Adds to what is already there, so bells can overlap. The buffer is not lengthened: a tail
    // past its end is cut off.
    for (size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        double s = 0;
        // Higher partials die sooner: with decay 0.12 the first falls to 1/e after 0.12 s and the
        // fourth after 0.03 s.
        for (int p = 0; p < 4; ++p) s += kLevels[p] * std::sin(2 * M_PI * hz * kPartials[p] * t) * std::exp(-t * (1 + p) / decay);
        out[i] += static_cast<float>(level * s * std::min(1.0, t / 0.002));
    }
}

std::vector<float> ButtonClick() {
    std::vector<float> out = Silence(0.06);
    // This constant is also the number the sound is stored under, as in the other sounds that use
    // noise.
    OSRandom r(3208002);
    SoundResonator body(1800, 6, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The noise is faded before it enters the resonator, so the body can ring on after the
        // strike has died away.
        out[i] = static_cast<float>(body.Step(SoundNoise(r) * std::exp(-t * 160)));
    }
    NormaliseSound(out, 0.6f);
    return out;
}

std::vector<float> CardFlip() {
    std::vector<float> out = Silence(0.09);
    OSRandom r(100003);
    SoundResonator paper(3200, 2.5, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::exp(-t * 55) * std::min(1.0, t / 0.004);
        out[i] = static_cast<float>(paper.Step(SoundNoise(r) * env));
    }
    NormaliseSound(out, 0.55f);
    return out;
}

std::vector<float> WinBell() {
    std::vector<float> out = Silence(0.32);
    AddBell(out, 0.0, 1568, 0.12, 0.6);
    AddBell(out, 0.08, 2093, 0.12, 0.5);
    NormaliseSound(out, 0.7f);
    return out;
}

std::vector<float> BigWinChime() {
    std::vector<float> out = Silence(1.4);
    const double notes[] = {1047, 1319, 1568, 2093, 2637};
    // The run starts a note every 0.11 s, the last at 0.44 s, before the two longer bells at 0.6
    // s.
    for (int i = 0; i < 5; ++i) AddBell(out, i * 0.11, notes[i], 0.35, 0.5);
    AddBell(out, 0.6, 2093, 0.6, 0.6);
    AddBell(out, 0.6, 2637, 0.6, 0.4);
    NormaliseSound(out, 0.75f);
    return out;
}

std::vector<float> BillWhirr() {
    std::vector<float> out = Silence(0.7);
    OSRandom r(101014);
    SoundResonator motor(220, 3, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Fades in over 0.05 s and out over the last 0.12 s. The 0.7 must match the buffer's
        // length, or the end will not reach zero.
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.7 - t) / 0.12);
        // Since t also multiplies the sweep, the pitch heard is 180 + 120 t: it climbs from 180 Hz
        // to 264 Hz at the end.
        const double hum = std::sin(2 * M_PI * (180 + 60 * t) * t) * 0.5;
        out[i] = static_cast<float>(env * (hum + 2.0 * motor.Step(SoundNoise(r))));
    }
    NormaliseSound(out, 0.5f);
    return out;
}

std::vector<float> CoinsOut() {
    std::vector<float> out = Silence(1.2);
    OSRandom r(101000);
    for (int coin = 0; coin < 14; ++coin) {
        // Coins fall 65 ms apart plus a random number of milliseconds, which keeps the rattle
        // uneven. The time is drawn before the pitch, so swapping the two draws would change the
        // sound.
        const double start = coin * 0.065 + static_cast<double>(r.GetRandom(20)) / 1000.0;
        AddBell(out, start, 3000 + r.GetRandom(900), 0.05, 0.35);
    }
    NormaliseSound(out, 0.65f);
    return out;
}

void AddEffectSound(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.5f));
}

}  // namespace

void AddVideoPokerSounds(Pack& pack) {
    AddEffectSound(pack, 3208002, ButtonClick());
    AddEffectSound(pack, 100003, CardFlip());
    AddEffectSound(pack, 101012, WinBell());
    AddEffectSound(pack, 101013, BigWinChime());
    AddEffectSound(pack, 101014, BillWhirr());
    AddEffectSound(pack, 101000, CoinsOut());
}
