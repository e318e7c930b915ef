#pragma once
// Seeded rounds of the multi-hand machine played on its own advice at 5
// credits a hand: the return of the whole machine, extra hands included.

struct VPMultiSimResult {
    // (credits back - credits staked) / credits staked, in percent.
    double returnPercent = 0.0;
    double standardErrorPercent = 0.0;
    long rounds = 0;
};

// Plays `rounds` hands of `hands` (1, 5, 10, 25 or 50) hands each on the
// machine type, from a generator seeded with `seed`. The casino seam is
// replaced for the run and restored after.
VPMultiSimResult SimulateVPMulti(int machineType, int hands, long rounds, int seed);
