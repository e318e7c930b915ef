#pragma once
// A speech request: who speaks, in which situation (or its alternative),
// and how much the moment matters. Games fill one and hand it to the
// shell, which decides whether and what is said.

#include <cstdint>

#include "cards/Situations.h"

struct ChosenLineInfo {
    int32_t seat = 0;
    SituationNumber situation = NO_SITUATION;
    SituationNumber backup = NO_SITUATION;
    // Chance (0 to 1) of taking the backup when both situations have lines.
    double chance = 0.0;
    // 0.5 leaves the speaking chance at the host's attitude; above raises it
    // toward certainty, below lowers it toward silence.
    double importance = 0.5;
};
