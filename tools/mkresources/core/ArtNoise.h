#pragma once
// The pack's art and sound noise: the first generator the program had (the
// 4.3BSD additive generator with one state for the whole process, seeded by
// the library's linear congruential fill, bounded draws by mask and reject).
// It is kept here, apart from the program's chance, so the pack's pictures
// and sounds stay the same bytes from build to build. It is noise for
// textures and hiss, never chance for play: its two objects seeded in turn
// share one stream, as the drawings made with it expect.

#include <cstdint>

class ArtNoise {
public:
    explicit ArtNoise(int seed) : seed_(seed) { Seed(seed); }

    void Seed(int seed);
    // Seeds again with the stored seed: the draws repeat from its start.
    void Reset() { Seed(seed_); }
    // Next draw, 0 to 2^31 - 1.
    int32_t GetRandom();
    // 0 .. limit - 1 by mask and reject (limit at least 1).
    uint32_t GetRandom(unsigned int limit);

private:
    int32_t seed_;
};
