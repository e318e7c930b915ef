#pragma once
// Enumerates every choice of k objects out of n as ascending index tuples,
// in lexicographic order: (0..k-1) first, (n-k..n-1) last.

#include <vector>

class Combinations {
public:
    Combinations(long lObjectsAvailableIn, long lGetHowManyIn);

    // Advances to the next choice; false once the last one was delivered.
    bool GenerateNext();
    // The i-th index of the current choice (0 when asked out of turn).
    long GetIndex(long lIndex) const;

    long GetObjectsAvailable() const { return lObjectsAvailable; }
    long GetHowMany() const { return lGetHowMany; }

private:
    long lObjectsAvailable;
    long lGetHowMany;
    std::vector<long> plIndices;  // plIndices[0] == -1: not started
};
