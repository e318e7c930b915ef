// The single-hand video poker machine's own sounds: the button's soft click
// and a card flipping over. The win bells, the bill slot and the cash-out
// coins are every credit machine's, made with the slot machines' sounds.

#include <algorithm>
#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/videomachines/VideoPokerArt.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

std::vector<float> ButtonClick() {
    std::vector<float> out = Silence(0.06);
    ArtNoise r(3208002);
    SoundResonator body(1800, 6, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(body.Step(SoundNoise(r) * std::exp(-t * 160)));
    }
    NormaliseSound(out, 0.6f);
    return out;
}

std::vector<float> CardFlip() {
    std::vector<float> out = Silence(0.09);
    ArtNoise r(100003);
    SoundResonator paper(3200, 2.5, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::exp(-t * 55) * std::min(1.0, t / 0.004);
        out[i] = static_cast<float>(paper.Step(SoundNoise(r) * env));
    }
    NormaliseSound(out, 0.55f);
    return out;
}

void AddEffectSound(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.5f));
}

}  // namespace

void AddVideoPokerSounds(Pack& pack) {
    AddEffectSound(pack, 3208002, ButtonClick());
    AddEffectSound(pack, 100003, CardFlip());
}
