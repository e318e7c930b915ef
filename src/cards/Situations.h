#pragma once
// Speech situations: every recorded line belongs to one of 848 situation
// records. A few numbers carry two names (the pair is one situation).

#include <cstdint>

enum SituationNumber : int32_t {
#define SITUATION(name, number) name = number,
#include "cards/SituationList.inc"
#undef SITUATION
};

struct SituationRecord {
    int32_t number;
    char name[68];
};

constexpr int kNumSituations = 848;

// The table in source order (not sorted).
extern const SituationRecord garSituations[kNumSituations];

// The table sorted by ascending number; index 0 is "NO_SITUATION". Built on
// first use; the two names of a number keep their source order.
const SituationRecord* SortedSituations();

// The "NO_SITUATION" record.
const SituationRecord* GetNOSITUATIONRecord();
// The first record with that number, else the "NO_SITUATION" record.
const SituationRecord* GetSituationRecord(SituationNumber number);
// The first record whose name matches ignoring case, else "NO_SITUATION".
const SituationRecord* GetSituationRecord(const char* name);
// The record at a sorted index 0..847; any other index asserts and gives
// the "NO_SITUATION" record.
const SituationRecord* GetSituationRecordByIndex(int index);
// Sorted index of the situation; unknown numbers give 0 ("NO_SITUATION").
int GetSituationIndex(SituationNumber number);
const char* GetSituationName(SituationNumber number);
