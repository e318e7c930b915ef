// The stud tables' deal: three cards slid off the shoe as one packet, the
// card table's longest swish and snap.

#include "Kit.h"
#include "Pack.h"
#include "Sounds.h"
#include "StudArt.h"

void AddStudSounds(Pack& pack) {
    constexpr long kStudSoundRate = 22050;
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, studart::kDealSound,
             EncodeVorbis(SynthesiseCardDeal(2, kStudSoundRate), 1, kStudSoundRate, 0.5f));
}
