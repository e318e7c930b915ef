#pragma once
// The one random source of the program: our own copy of the 4.3BSD additive
// feedback generator, so a seed gives the same sequence on every host.
//
// Every object keeps its own generator state: seeding or drawing from one
// never moves another's stream. `Seed(n)` spreads every bit of n over the
// whole state through SplitMix64, so nearby seeds give unrelated streams;
// `SeedFromSystem()` takes the operating system's entropy. Bounded draws use
// the high bits of a draw (multiply-shift with rejection): the additive
// generator's low bits are its weakest.

#include <cstddef>
#include <cstdint>

#include "platform/base/Object.h"

class OSRandom : public Object {
public:
    explicit OSRandom(int seed);
    OSRandom(const OSRandom& other);
    OSRandom& operator=(const OSRandom& other);

    void Seed(int seed);
    // Seeds from the operating system's entropy (getrandom, else
    // std::random_device); never from the clock.
    void SeedFromSystem();
    // Starts again from the last seeding: the draws repeat from its start.
    void Reset();
    // Next draw, 0 to 2^31 - 1.
    int32_t GetRandom();
    // Uniform in 0 .. limit - 1, from the draw's high bits. A limit of 0
    // asserts and gives 0; limits above 2^31 cannot be uniform and are
    // clamped to 2^31.
    uint32_t GetRandom(unsigned int limit);

    // Park-Miller minimal standard generator; independent of the above.
    void LCSeed(unsigned int seed) { lcState_ = seed; }
    uint32_t LCRand();

    int StoredSeed() const { return seed_; }

    // The additive generator with the 4.3BSD library interface, on this
    // object's state. `srandom` seeds as the library does (a linear
    // congruential fill: only the seed's low bits reach the low bits of the
    // draws), for callers that need the library's sequence; the program
    // seeds with `Seed`. `initstate` and `setstate` take the caller's buffer
    // (any alignment), which must outlive its use.
    long random();
    void srandom(unsigned int seed);
    char* initstate(unsigned int seed, char* state, size_t size);
    char* setstate(char* state);

private:
    static constexpr int kMaxDegree = 63;
    uint32_t Word(int i) const;
    void SetWord(int i, uint32_t w);
    void RecordTypeAndPosition();
    void FillFromMixer(uint64_t seed);
    bool UsesOwnTable() const;

    int32_t seed_ = 0;
    uint64_t mixerSeed_ = 0;  // what the state was last filled from, for Reset
    uint32_t lcState_ = 0;
    // One word of type and position, then the state words (type 3 by default).
    uint32_t table_[1 + kMaxDegree] = {3};
    unsigned char* stateBase_ = nullptr;
    int randType_ = 3;
    int randDeg_ = 31;
    int randSep_ = 3;
    int front_ = 3;
    int rear_ = 0;
};
