#include "platform/base/OSRandom.h"

#include <cstdio>
#include <cstring>

#include "platform/base/DebugLog.h"

namespace bsdrandom {
namespace {

constexpr int kMaxTypes = 5;
constexpr size_t kBreak[kMaxTypes] = {8, 32, 64, 128, 256};  // state bytes that select each type
constexpr int kDegree[kMaxTypes] = {0, 7, 15, 31, 63};
constexpr int kSeparation[kMaxTypes] = {0, 3, 1, 3, 1};

// Default state: type 3, one word of type and position, then 31 words.
// The state may live in a caller's char buffer of any alignment, so words
// are read and written through memcpy.
uint32_t defaultTable[1 + 31] = {3};
unsigned char* stateBase = reinterpret_cast<unsigned char*>(&defaultTable[1]);
int randType = 3;
int randDeg = 31;
int randSep = 3;
int front = 3;  // word positions in the state
int rear = 0;
bool defaultSeeded = false;

uint32_t Word(int i) {
    uint32_t w;
    std::memcpy(&w, stateBase + 4 * i, 4);
    return w;
}
void SetWord(int i, uint32_t w) { std::memcpy(stateBase + 4 * i, &w, 4); }

// The word before the state records type and rear position for setstate.
void RecordTypeAndPosition() {
    uint32_t info = randType == 0 ? 0 : static_cast<uint32_t>(kMaxTypes * rear + randType);
    std::memcpy(stateBase - 4, &info, 4);
}

void EnsureSeeded() {
    if (!defaultSeeded) {
        defaultSeeded = true;
        srandom(1);
    }
}

}  // namespace

void srandom(unsigned int seed) {
    defaultSeeded = true;
    SetWord(0, seed);
    if (randType == 0) return;
    for (int i = 1; i < randDeg; ++i) SetWord(i, 1103515245u * Word(i - 1) + 12345u);
    front = randSep;
    rear = 0;
    for (int i = 0; i < 10 * randDeg; ++i) random();
}

long random() {
    EnsureSeeded();
    if (randType == 0) {
        uint32_t w = (1103515245u * Word(0) + 12345u) & 0x7FFFFFFFu;
        SetWord(0, w);
        return static_cast<long>(w);
    }
    uint32_t sum = Word(front) + Word(rear);
    SetWord(front, sum);
    if (++front >= randDeg) {
        front = 0;
        ++rear;
    } else if (++rear >= randDeg) {
        rear = 0;
    }
    return static_cast<long>(sum >> 1);
}

char* initstate(unsigned int seed, char* state, size_t size) {
    EnsureSeeded();
    if (!state || size < kBreak[0]) {
        std::fprintf(stderr, "random: not enough state (%d bytes); ignored.\n", static_cast<int>(size));
        return nullptr;
    }
    RecordTypeAndPosition();
    char* previous = reinterpret_cast<char*>(stateBase - 4);
    int type = 4;
    for (int t = 1; t < kMaxTypes; ++t) {
        if (size < kBreak[t]) {
            type = t - 1;
            break;
        }
    }
    randType = type;
    randDeg = kDegree[type];
    randSep = kSeparation[type];
    stateBase = reinterpret_cast<unsigned char*>(state) + 4;
    srandom(seed);
    RecordTypeAndPosition();
    return previous;
}

char* setstate(char* state) {
    EnsureSeeded();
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
    char* previous = reinterpret_cast<char*>(stateBase - 4);
    randType = type;
    randDeg = kDegree[type];
    randSep = kSeparation[type];
    stateBase = reinterpret_cast<unsigned char*>(state) + 4;
    if (type != 0) {
        rear = position;
        front = (rear + randSep) % randDeg;
    }
    return previous;
}

}  // namespace bsdrandom

OSRandom::OSRandom(int seed) : seed_(seed) { bsdrandom::srandom(static_cast<unsigned int>(seed)); }

void OSRandom::Seed(int seed) {
    seed_ = seed;
    bsdrandom::srandom(static_cast<unsigned int>(seed));
}

void OSRandom::Reset() { bsdrandom::srandom(static_cast<unsigned int>(seed_)); }

int32_t OSRandom::GetRandom() { return static_cast<int32_t>(bsdrandom::random()); }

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
    uint64_t mask = 1;
    while (mask < bound) mask = mask * 2 + 1;
    for (;;) {
        uint64_t v = static_cast<uint64_t>(bsdrandom::random()) & mask;
        if (v < bound) return static_cast<uint32_t>(v);
    }
}

uint32_t OSRandom::LCRand() {
    // Schrage's method keeps 16807 * state within 32 bits.
    int64_t s = static_cast<int32_t>(lcState_);
    int64_t next = 16807 * (s % 127773) - 2836 * (s / 127773);
    if (next < 0) next += 0x7FFFFFFF;
    lcState_ = static_cast<uint32_t>(next);
    return lcState_;
}
