/*
 * Produces repeatable noise from one shared 31-word additive state, which Seed fills and both
 * GetRandom overloads advance.
 */
#include "mkresources/core/ArtNoise.h"

namespace {

// The one process-wide state: type 3, degree 31, separation 3.
constexpr int kDegree = 31;
constexpr int kSeparation = 3;
uint32_t artNoiseState[kDegree];
int artNoiseFront = kSeparation;
int artNoiseRear = 0;

uint32_t NextArtNoise() {
    const uint32_t sum = artNoiseState[artNoiseFront] + artNoiseState[artNoiseRear];
    artNoiseState[artNoiseFront] = sum;
    // The indices stay 3 apart modulo 31, so they never wrap on the same step: 30 and 27 become 0
    // and 28.
    if (++artNoiseFront >= kDegree) {
        artNoiseFront = 0;
        ++artNoiseRear;
    } else if (++artNoiseRear >= kDegree) {
        artNoiseRear = 0;
    }
    return sum >> 1;
}

}  // namespace

void ArtNoise::Seed(int seed) {
    seed_ = seed;
    artNoiseState[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < kDegree; ++i) artNoiseState[i] = 1103515245u * artNoiseState[i - 1] + 12345u;
    artNoiseFront = kSeparation;
    artNoiseRear = 0;
    for (int i = 0; i < 10 * kDegree; ++i) NextArtNoise();
}

int32_t ArtNoise::GetRandom() { return static_cast<int32_t>(NextArtNoise()); }

uint32_t ArtNoise::GetRandom(unsigned int limit) {
    if (limit == 0) return 0;
    uint64_t bound = limit > 0x80000000u ? 0x80000000u : limit;
    // For a limit of 7 the mask grows 1, 3, 7; a masked draw of 7 is rejected, which avoids the
    // bias a remainder would bring.
    uint64_t mask = 1;
    while (mask < bound) mask = mask * 2 + 1;
    for (;;) {
        const uint64_t v = NextArtNoise() & mask;
        if (v < bound) return static_cast<uint32_t>(v);
    }
}
