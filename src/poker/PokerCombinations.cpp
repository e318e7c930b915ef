/*
 * Steps through the choices in place, holding just the current tuple. The constructor leaves a -1
 * marker, the first GenerateNext replaces it with 0..k-1, and later calls advance the tuple, so
 * GenerateNext must succeed before GetIndex is used. After the last choice the tuple stays put and
 * further calls keep returning false.
 */
#include "poker/PokerCombinations.h"

#include "poker/PokerAssert.h"

Combinations::Combinations(long lObjectsAvailableIn, long lGetHowManyIn)
    : lObjectsAvailable(lObjectsAvailableIn), lGetHowMany(lGetHowManyIn) {
    bool ok = PokerCheck(lObjectsAvailableIn > 0, "lObjectsAvailableIn > 0");
    ok &= PokerCheck(lGetHowManyIn > 0, "lGetHowManyIn > 0");
    ok &= PokerCheck(lObjectsAvailableIn >= lGetHowManyIn, "lObjectsAvailableIn >= lGetHowManyIn");
    // A choice that cannot be made enumerates nothing.
    if (!ok) lGetHowMany = 0;
    plIndices.assign(static_cast<size_t>(lGetHowMany), 0);
    if (!plIndices.empty()) plIndices[0] = -1;
}

bool Combinations::GenerateNext() {
    if (plIndices.empty()) return false;
    const long k = lGetHowMany;
    if (plIndices[0] == -1) {
        for (long i = 0; i < k; ++i) plIndices[i] = i;
        return true;
    }
    // Finds the rightmost index that can still rise, then packs the rest closely behind it: with n
    // = 5 and k = 3, 0 3 4 becomes 1 2 3.
    long lIndex = k - 1;
    long limit = lObjectsAvailable;
    while (lIndex >= 0 && plIndices[lIndex] + 1 == limit) {
        limit = plIndices[lIndex];
        --lIndex;
    }
    if (lIndex < 0) return false;
    ++plIndices[lIndex];
    for (++lIndex; lIndex < k; ++lIndex) {
        plIndices[lIndex] = plIndices[lIndex - 1] + 1;
        PokerCheck(plIndices[lIndex] < lObjectsAvailable, "plIndices[lIndex]<lObjectsAvailable");
    }
    return true;
}

long Combinations::GetIndex(long lIndex) const {
    bool ok = PokerCheck(!plIndices.empty() && plIndices[0] != -1L, "plIndices[0] != -1L");
    ok &= PokerCheck(lIndex >= 0, "lIndex>=0");
    ok &= PokerCheck(lIndex < lGetHowMany, "lIndex<lGetHowMany");
    return ok ? plIndices[static_cast<size_t>(lIndex)] : 0;
}
