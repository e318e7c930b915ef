#pragma once
// Character-to-character replies: when a computer character says a line of
// certain situations, another character may answer in a situation about it
// ("good for Vincent" after Vincent's happy line). One row per computer
// character, one column per kind of reply.

#include <cstdint>

#include "cards/CharacterIDs.h"
#include "cards/Situations.h"

constexpr int kNumCounterpartKinds = 12;

// The situation in which ANOTHER character comments on the row's
// character, by kind (CTC_GOOD_FOR_CHARACTER ... CTC_I_HATE_YOU); -1 none.
extern const int32_t (&aaiAI_CID_To_CTC)[kNumComputerCharacters][kNumCounterpartKinds];

// The kind of reply a speaker's situation invites; -1 for none.
int CounterpartKindOf(SituationNumber situation);

// The reply situation for `speaker` saying `situation`; -1 when there is
// none (no such kind, or a speaker outside the computer characters).
SituationNumber CounterpartSituation(SituationNumber situation, CIDEnum speaker);
