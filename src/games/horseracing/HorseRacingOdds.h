#pragma once
// Seeded races run by the model and the race stepper alone: the return of
// $10 on a horse by bet type, the stake never coming back.

#include <vector>

struct HorseRacingOddsLine {
    const char* bet;
    double returnPercent = 0;
    double standardErrorPercent = 0;
};

// Lines win, place, show (every horse of the card), the favourite's
// win/place/show and the longshot's win/show.
std::vector<HorseRacingOddsLine> SimulateHorseRacing(long races, int seed);
