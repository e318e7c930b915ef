#pragma once
// The casino's songs, each a stereo loop that ends where it began: the
// lounge music that plays everywhere, the lobby's and the rooms' murmur of
// a casino floor, and the credits' tune.

#include <vector>

// Interleaved stereo samples, `rate` frames a second.
std::vector<float> SynthesiseCasinoMusic(long rate);
// A busy floor: voices, distant machines chiming, chips; `busy` from 0
// (the quiet of a table room) to 1 (the lobby).
std::vector<float> SynthesiseFloorAmbiance(long rate, double busy, int seed);
std::vector<float> SynthesiseCasinoCredits(long rate);
