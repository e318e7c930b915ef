#include "PokerArena.h"

#include <cstdio>

int RunPokerArena(const OddsOptions&, PokerEquityRules) {
    std::fprintf(stderr, "poker: the arena needs --equity for now\n");
    return 2;
}
