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

namespace {

constexpr int kMaxTypes = 5;
constexpr size_t kBreak[kMaxTypes] = {8, 32, 64, 128, 256};  // state bytes that select each type
constexpr int kDegree[kMaxTypes] = {0, 7, 15, 31, 63};
constexpr int kSeparation[kMaxTypes] = {0, 3, 1, 3, 1};

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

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

OSRandom::OSRandom(int seed) : stateBase_(reinterpret_cast<unsigned char*>(&table_[1])) { Seed(seed); }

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
    stateBase_ = other.UsesOwnTable() ? reinterpret_cast<unsigned char*>(&table_[1]) : other.stateBase_;
    randType_ = other.randType_;
    randDeg_ = other.randDeg_;
    randSep_ = other.randSep_;
    front_ = other.front_;
    rear_ = other.rear_;
    return *this;
}

bool OSRandom::UsesOwnTable() const { return stateBase_ == reinterpret_cast<const unsigned char*>(&table_[1]); }

// The state may live in a caller's char buffer of any alignment, so words
// are read and written through memcpy.
uint32_t OSRandom::Word(int i) const {
    uint32_t w;
    std::memcpy(&w, stateBase_ + 4 * i, 4);
    return w;
}

void OSRandom::SetWord(int i, uint32_t w) { std::memcpy(stateBase_ + 4 * i, &w, 4); }

// The word before the state records type and rear position for setstate.
void OSRandom::RecordTypeAndPosition() {
    uint32_t info = randType_ == 0 ? 0 : static_cast<uint32_t>(kMaxTypes * rear_ + randType_);
    std::memcpy(stateBase_ - 4, &info, 4);
}

void OSRandom::FillFromMixer(uint64_t seed) {
    mixerSeed_ = seed;
    uint64_t mixer = seed;
    if (randType_ == 0) {
        SetWord(0, static_cast<uint32_t>(SplitMix64(mixer) >> 32));
        return;
    }
    for (int i = 0; i < randDeg_; ++i) SetWord(i, static_cast<uint32_t>(SplitMix64(mixer) >> 32));
    // One odd word keeps the additive generator on its longest period.
    SetWord(0, Word(0) | 1u);
    front_ = randSep_;
    rear_ = 0;
    for (int i = 0; i < 10 * randDeg_; ++i) random();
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
    SetWord(0, seed);
    if (randType_ == 0) return;
    for (int i = 1; i < randDeg_; ++i) SetWord(i, 1103515245u * Word(i - 1) + 12345u);
    front_ = randSep_;
    rear_ = 0;
    for (int i = 0; i < 10 * randDeg_; ++i) random();
}

long OSRandom::random() {
    if (randType_ == 0) {
        uint32_t w = (1103515245u * Word(0) + 12345u) & 0x7FFFFFFFu;
        SetWord(0, w);
        return static_cast<long>(w);
    }
    uint32_t sum = Word(front_) + Word(rear_);
    SetWord(front_, sum);
    if (++front_ >= randDeg_) {
        front_ = 0;
        ++rear_;
    } else if (++rear_ >= randDeg_) {
        rear_ = 0;
    }
    return static_cast<long>(sum >> 1);
}

char* OSRandom::initstate(unsigned int seed, char* state, size_t size) {
    if (!state || size < kBreak[0]) {
        std::fprintf(stderr, "random: not enough state (%d bytes); ignored.\n", static_cast<int>(size));
        return nullptr;
    }
    RecordTypeAndPosition();
    char* previous = reinterpret_cast<char*>(stateBase_ - 4);
    int type = 4;
    for (int t = 1; t < kMaxTypes; ++t) {
        if (size < kBreak[t]) {
            type = t - 1;
            break;
        }
    }
    randType_ = type;
    randDeg_ = kDegree[type];
    randSep_ = kSeparation[type];
    stateBase_ = reinterpret_cast<unsigned char*>(state) + 4;
    srandom(seed);
    RecordTypeAndPosition();
    return previous;
}

char* OSRandom::setstate(char* state) {
    if (!state) return nullptr;
    uint32_t info;
    std::memcpy(&info, state, 4);
    int type = static_cast<int>(info % kMaxTypes);
    int position = static_cast<int>(info / kMaxTypes);
    if (type < 0 || type >= kMaxTypes || (type != 0 && position >= kDegree[type])) {
        std::fprintf(stderr, "random: state info corrupted; not changed.\n");
        return nullptr;
    }
    RecordTypeAndPosition();
    char* previous = reinterpret_cast<char*>(stateBase_ - 4);
    randType_ = type;
    randDeg_ = kDegree[type];
    randSep_ = kSeparation[type];
    stateBase_ = reinterpret_cast<unsigned char*>(state) + 4;
    if (type != 0) {
        rear_ = position;
        front_ = (rear_ + randSep_) % randDeg_;
    }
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
