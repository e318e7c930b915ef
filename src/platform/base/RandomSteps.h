#pragma once
// The two published generators OSRandom is made of, one step each: kept
// apart so that tests can hold them to the outputs their authors publish.

#include <bit>
#include <cstdint>

// SplitMix64: advances `state` by the golden-ratio increment and returns
// its next output. OSRandom fills its state from it.
inline uint64_t SplitMix64Next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256** 1.0: advances the four words and returns the next 64-bit
// output. OSRandom's draws are its top 31 bits.
inline uint64_t Xoshiro256StarStarNext(uint64_t (&s)[4]) {
    const uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}
