#include "cards/Situations.h"

#include <algorithm>
#include <array>
#include <strings.h>

#include "platform/base/DebugLog.h"

const SituationRecord garSituations[kNumSituations] = {
#define SITUATION(name, number) {number, #name},
#include "cards/SituationList.inc"
#undef SITUATION
};

namespace {

using SortedTable = std::array<SituationRecord, kNumSituations>;

const SortedTable& Sorted() {
    static const SortedTable table = [] {
        SortedTable t;
        std::copy(std::begin(garSituations), std::end(garSituations), t.begin());
        // Stable, so the first name of a renamed situation stays first.
        std::stable_sort(t.begin(), t.end(),
                         [](const SituationRecord& a, const SituationRecord& b) { return a.number < b.number; });
        return t;
    }();
    return table;
}

// Index of the first record with that number, or -1.
int FindIndex(int32_t number) {
    const SortedTable& t = Sorted();
    auto it = std::lower_bound(t.begin(), t.end(), number,
                               [](const SituationRecord& r, int32_t n) { return r.number < n; });
    if (it == t.end() || it->number != number) return -1;
    return static_cast<int>(it - t.begin());
}

}  // namespace

const SituationRecord* SortedSituations() { return Sorted().data(); }

const SituationRecord* GetNOSITUATIONRecord() { return &Sorted()[FindIndex(NO_SITUATION)]; }

const SituationRecord* GetSituationRecord(SituationNumber number) {
    int i = FindIndex(number);
    return i < 0 ? GetNOSITUATIONRecord() : &Sorted()[i];
}

const SituationRecord* GetSituationRecord(const char* name) {
    if (name) {
        for (const SituationRecord& r : Sorted())
            if (strcasecmp(r.name, name) == 0) return &r;
    }
    return GetNOSITUATIONRecord();
}

const SituationRecord* GetSituationRecordByIndex(int index) {
    if (index < 0 || index >= kNumSituations) {
        OSAssertNamed("false");
        return GetNOSITUATIONRecord();
    }
    return &Sorted()[index];
}

int GetSituationIndex(SituationNumber number) {
    return static_cast<int>(GetSituationRecord(number) - Sorted().data());
}

const char* GetSituationName(SituationNumber number) { return GetSituationRecord(number)->name; }
