#include "games/royalmatch/RoyalMatchVariant.h"

#include <algorithm>

#include "games/royalmatch/RoyalMatchOptions.h"

BlackjackOptions RoyalMatchVariant::ReadOptions(const uint8_t* block, size_t size) const {
    return ReadRoyalMatchBlock(block, size);
}

bool RoyalMatchVariant::IsPair(CardValue a, CardValue b) const {
    return a && b && std::min(GetRank(a), 10) == std::min(GetRank(b), 10);
}

bool RoyalMatchVariant::DoublingAllowed(int restriction, int highest, int lowest) const {
    auto either = [&](int low, int high) {
        return (lowest >= low && lowest <= high) || (highest >= low && highest <= high);
    };
    switch (restriction) {
        case 0: return either(11, 11);
        case 1: return either(10, 11);
        case 2: return either(9, 11);
        case 3: return lowest == highest;
        default: return true;
    }
}

const BlackjackVariant& RoyalMatchRules() {
    static const RoyalMatchVariant variant;
    return variant;
}
