#include "platform/base/OSRandom.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>

#if defined(__linux__)
#include <sys/random.h>
#endif

#include "platform/base/DebugLog.h"
#include "platform/base/RandomSteps.h"

namespace {

// Marks a state buffer that holds this generator's words, for setstate.
constexpr uint32_t kStateTag = 0x78733235u;  // "xs25"

// 64 bits from the system's entropy pool.
uint64_t SystemEntropy() {
    uint64_t value = 0;
#if defined(__linux__)
    if (getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value)) return value;
#endif
    try {
        std::random_device device;
        value = static_cast<uint64_t>(device()) << 32;
        value |= device();
        return value;
    } catch (const std::exception&) {
        // No entropy source at all: this must not pass silently into play.
        std::fprintf(stderr, "random: no entropy source on this system\n");
        std::abort();
    }
}

}  // namespace

OSRandom::OSRandom(int seed) : stateBase_(table_ + 4) {
    std::memcpy(table_, &kStateTag, 4);
    Seed(seed);
}

OSRandom::OSRandom(const OSRandom& other) : Object(other) { *this = other; }

OSRandom& OSRandom::operator=(const OSRandom& other) {
    if (this == &other) return *this;
    Object::operator=(other);
    seed_ = other.seed_;
    mixerSeed_ = other.mixerSeed_;
    lcState_ = other.lcState_;
    std::memcpy(table_, other.table_, sizeof table_);
    // A state in the other's own table becomes a state in ours; a caller's
    // buffer stays shared.
    stateBase_ = other.UsesOwnTable() ? table_ + 4 : other.stateBase_;
    return *this;
}

bool OSRandom::UsesOwnTable() const { return stateBase_ == table_ + 4; }

// The state may live in a caller's char buffer of any alignment, so words
// are read and written through memcpy.
uint64_t OSRandom::Word(int i) const {
    uint64_t w;
    std::memcpy(&w, stateBase_ + 8 * i, 8);
    return w;
}

void OSRandom::SetWord(int i, uint64_t w) { std::memcpy(stateBase_ + 8 * i, &w, 8); }

void OSRandom::FillFromMixer(uint64_t seed) {
    mixerSeed_ = seed;
    uint64_t mixer = seed;
    uint64_t any = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t w = SplitMix64Next(mixer);
        SetWord(i, w);
        any |= w;
    }
    // xoshiro never leaves the all-zero state; SplitMix64 practically never
    // gives it, but a zero state would draw zeros for ever.
    if (any == 0) SetWord(0, 1);
}

void OSRandom::Seed(int seed) {
    seed_ = seed;
    FillFromMixer(static_cast<uint32_t>(seed));
}

void OSRandom::SeedFromSystem() {
    const uint64_t entropy = SystemEntropy();
    seed_ = static_cast<int32_t>(static_cast<uint32_t>(entropy));
    FillFromMixer(entropy);
}

void OSRandom::Reset() { FillFromMixer(mixerSeed_); }

void OSRandom::srandom(unsigned int seed) {
    const uint64_t kept = mixerSeed_;
    FillFromMixer(seed);
    mixerSeed_ = kept;
}

long OSRandom::random() {
    // xoshiro256** (Blackman and Vigna); the top 31 bits of its output.
    uint64_t s[4] = {Word(0), Word(1), Word(2), Word(3)};
    const uint64_t result = Xoshiro256StarStarNext(s);
    for (int i = 0; i < 4; ++i) SetWord(i, s[i]);
    return static_cast<long>(result >> 33);
}

char* OSRandom::initstate(unsigned int seed, char* state, size_t size) {
    if (!state || size < kStateBytes) {
        std::fprintf(stderr, "random: not enough state (%d bytes); ignored.\n", static_cast<int>(size));
        return nullptr;
    }
    char* previous = reinterpret_cast<char*>(stateBase_ - 4);
    std::memcpy(state, &kStateTag, 4);
    stateBase_ = reinterpret_cast<unsigned char*>(state) + 4;
    srandom(seed);
    return previous;
}

char* OSRandom::setstate(char* state) {
    if (!state) return nullptr;
    uint32_t tag;
    std::memcpy(&tag, state, 4);
    if (tag != kStateTag) {
        std::fprintf(stderr, "random: state info corrupted; not changed.\n");
        return nullptr;
    }
    char* previous = reinterpret_cast<char*>(stateBase_ - 4);
    stateBase_ = reinterpret_cast<unsigned char*>(state) + 4;
    return previous;
}

int32_t OSRandom::GetRandom() { return static_cast<int32_t>(random()); }

uint32_t OSRandom::GetRandom(unsigned int limit) {
    if (limit == 0) {
        OSAssertNamed("limit");
        return 0;
    }
    uint64_t bound = limit;
    if (bound > 0x80000000u) {
        OSAssertNamed("limit <= 2^31");
        bound = 0x80000000u;
    }
    // Multiply-shift: the draw's high bits choose the value. The products
    // whose low 31 bits fall under 2^31 mod bound are rejected, so every
    // value has the same number of draws behind it.
    constexpr uint64_t kRange = 0x80000000u;
    uint64_t product = static_cast<uint64_t>(random()) * bound;
    uint64_t low = product & (kRange - 1);
    if (low < bound) {
        const uint64_t threshold = (kRange - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(random()) * bound;
            low = product & (kRange - 1);
        }
    }
    return static_cast<uint32_t>(product >> 31);
}

uint32_t OSRandom::LCRand() {
    // Schrage's method keeps 16807 * state within 32 bits.
    int64_t s = static_cast<int32_t>(lcState_);
    int64_t next = 16807 * (s % 127773) - 2836 * (s / 127773);
    if (next < 0) next += 0x7FFFFFFF;
    lcState_ = static_cast<uint32_t>(next);
    return lcState_;
}
