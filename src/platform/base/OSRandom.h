#pragma once
// The one random source of the program: our own copy of the 4.3BSD additive
// feedback generator, so a seed gives the same sequence on every host.

#include <cstddef>
#include <cstdint>

#include "platform/base/Object.h"

// The additive generator with the 4.3BSD library interface. Its state is one
// per process. Kept in a namespace of its own so it never collides with the
// C library's functions of the same names.
namespace bsdrandom {
long random();
void srandom(unsigned int seed);
char* initstate(unsigned int seed, char* state, size_t size);
char* setstate(char* state);
}  // namespace bsdrandom

class OSRandom : public Object {
public:
    explicit OSRandom(int seed);

    void Seed(int seed);
    // Seeds again with the stored seed: the draws repeat from its start.
    void Reset();
    // Next draw, 0 to 2^31 - 1.
    int32_t GetRandom();
    // Uniform in 0 .. limit - 1 by mask-and-reject. A limit of 0 asserts and
    // gives 0; limits above 2^31 cannot be uniform and are clamped to 2^31.
    uint32_t GetRandom(unsigned int limit);

    // Park-Miller minimal standard generator; independent of the above.
    void LCSeed(unsigned int seed) { lcState_ = seed; }
    uint32_t LCRand();

    int StoredSeed() const { return seed_; }

private:
    int32_t seed_;
    uint32_t lcState_ = 0;
};
