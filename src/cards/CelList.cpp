/*
 * Loads cel and tick pairs into a fixed array, sums ticks to find when an entry is due, and
 * adjusts a lip-sync entry's hold from its due time and the sound heard so far.
 */
#include "cards/CelList.h"

#include <algorithm>

bool CelList::Assign(const uint8_t* data, size_t size) {
    count_ = 0;
    if (size > kMaxBytes) return false;
    if (!data) return size == 0;
    count_ = size / 2;
    for (size_t i = 0; i < count_; ++i) entries_[i] = CelEntry{data[2 * i], data[2 * i + 1]};
    return true;
}

void CelList::Assign(const CelEntry* entries, size_t count) {
    count_ = std::min(count, kMaxEntries);
    std::copy(entries, entries + count_, entries_.begin());
}

CelEntry CelList::At(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= count_) return CelEntry{0, 0};
    return entries_[static_cast<size_t>(i)];
}

int CelList::StartOf(int i) const {
    int sum = 0;
    const int end = std::min(i, Count());
    for (int k = 0; k < end; ++k) sum += entries_[static_cast<size_t>(k)].ticks;
    return sum;
}

LipSyncHold RetimeLipSyncEntry(int elapsedTicks, int scheduledStart, int entryTicks) {
    int d = entryTicks;
    if (elapsedTicks < scheduledStart) return LipSyncHold{d + std::min(scheduledStart - elapsedTicks, 15), false};
    if (elapsedTicks > scheduledStart) {
        // An entry of 4 ticks due at 100 but reached at 107 leaves 4 - 7 = -3: held 0 ticks, no
        // catch-up. Reached at 109 it leaves -5, and catchUp is set.
        d -= elapsedTicks - scheduledStart;
        if (d < 0) return LipSyncHold{0, d <= -5};
    }
    return LipSyncHold{d, false};
}
