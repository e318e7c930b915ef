#pragma once
// random() for the computer players' decisions. Their limits often come out
// negative (100 less a tournament threshold of up to 620): such a draw
// answers 0 without drawing, as random() does, but is reported once per call
// site and then every 1,000th time instead of on every decision.

#include <cstdint>

struct PokerAIRandomSite {
    const char* file;
    unsigned line;
    uint64_t negativeLimits = 0;
};

int PokerAIRandom(int limit, PokerAIRandomSite& site);

// Each use is its own call site with its own count.
#define POKER_AI_RANDOM(limit)                                         \
    ([](int pokerAiLimit) {                                            \
        static PokerAIRandomSite pokerAiSite{__FILE__, __LINE__};      \
        return PokerAIRandom(pokerAiLimit, pokerAiSite);               \
    }(limit))
