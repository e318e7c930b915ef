// The stud tables' deal: three cards slid off the shoe as one packet, the
// card table's longest swish and snap.

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/tables/StudArt.h"

void AddStudSounds(Pack& pack) {
    constexpr long kStudSoundRate = 22050;
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, studart::kDealSound,
             EncodeVorbis(SynthesiseCardDeal(2, kStudSoundRate), 1, kStudSoundRate, 0.5f));
}
