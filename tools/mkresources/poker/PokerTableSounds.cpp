// The poker table's sounds. A hand deals up to fifty-six cards one after
// another, so a dealt card is only a flick and a soft snap, shorter and
// quieter than the other tables' slide; a card laid on the criss-cross board lands
// lower and duller; the discards are shuffled with the tables' riffle.

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

constexpr long kPokerSoundRate = 22050;

// A card's flick through the air and its snap on the felt: `pitch` sets
// the paper's ring, `flick` the seconds of air before it lands, `peak` how
// loud it is at its loudest.
std::vector<float> SynthesiseCardFlick(double pitch, double flick, float peak, unsigned seed) {
    const double length = flick + 0.07;
    std::vector<float> out(static_cast<size_t>(length * kPokerSoundRate), 0.0f);
    ArtNoise noise(seed);
    SoundResonator air(pitch * 2.2, 0.6, kPokerSoundRate);
    SoundResonator card(pitch, 3.0, kPokerSoundRate), edge(pitch * 3.1, 1.6, kPokerSoundRate);
    double soft = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kPokerSoundRate;
        soft += 0.3 * (SoundNoise(noise) - soft);
        // The air: a short swell of soft noise ending as the card lands.
        const double whoosh = t < flick ? std::sin(M_PI * t / flick) * (0.4 + 0.6 * t / flick) : 0;
        // The snap: a burst of noise through the card's two rings.
        const double after = t - flick;
        const double burst = after >= 0 ? SoundNoise(noise) * std::exp(-after / 0.003) : 0;
        out[i] = static_cast<float>(0.35 * whoosh * air.Step(soft) + 1.8 * card.Step(burst) + 1.1 * edge.Step(burst) +
                                    0.15 * burst);
    }
    NormaliseSound(out, peak);
    return out;
}

void AddPokerSound(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kPokerSoundRate, 0.5f));
}

}  // namespace

void AddPokerTableSounds(Pack& pack) {
    AddPokerSound(pack, pokerart::kDealSound, SynthesiseCardFlick(1500, 0.05, 0.6f, 9020));
    AddPokerSound(pack, pokerart::kBoardDealSound, SynthesiseCardFlick(900, 0.07, 0.7f, 9030));
    AddPokerSound(pack, pokerart::kDiscardShuffleSound, SynthesiseShuffleRiffle(kPokerSoundRate));
    AddPokerSound(pack, pokerart::kHandShuffleSound, SynthesiseShuffleRiffle(kPokerSoundRate));
}
