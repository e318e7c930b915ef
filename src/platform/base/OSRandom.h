#pragma once
// The program's random generator: xoshiro256**, so a seed gives the same
// sequence on every host and no draw leans on an earlier one. (The old
// additive feedback generator, x[n] = x[n-3] + x[n-31], kept that recurrence
// in its high bits and dealt 52-card shuffles measurably unevenly.)
//
// Every object keeps its own generator state: seeding or drawing from one
// never moves another's stream. The games draw from the application's; the
// music's medleys and each odds simulation from their own. `Seed(n)` spreads every bit of n over the
// whole state through SplitMix64, so nearby seeds give unrelated streams;
// `SeedFromSystem()` takes the operating system's entropy. Bounded draws use
// the high bits of a draw (multiply-shift with rejection). The two
// algorithms' steps are in RandomSteps.h.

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

    // The C library's interface to the generator, on this object's state:
    // `random` is the next draw (31 bits), `srandom` seeds through SplitMix64
    // as `Seed` does without changing what `Reset` returns to. `initstate`
    // moves the state into the caller's buffer (any alignment; at least
    // kStateBytes, which must outlive its use) and `setstate` switches back to
    // a buffer that `initstate` filled; each returns the previous state.
    static constexpr size_t kStateBytes = 4 + 32;  // a tag word, then 4 x 64 bits
    long random();
    void srandom(unsigned int seed);
    char* initstate(unsigned int seed, char* state, size_t size);
    char* setstate(char* state);

private:
    uint64_t Word(int i) const;
    void SetWord(int i, uint64_t w);
    void FillFromMixer(uint64_t seed);
    bool UsesOwnTable() const;

    int32_t seed_ = 0;
    uint64_t mixerSeed_ = 0;  // what the state was last filled from, for Reset
    uint32_t lcState_ = 0;
    // The tag word, then the four state words; a caller's buffer from
    // initstate has the same layout.
    unsigned char table_[kStateBytes] = {};
    unsigned char* stateBase_ = nullptr;
};
