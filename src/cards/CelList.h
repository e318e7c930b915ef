#pragma once
// Cel lists: the "CDS " resources that animate a figure part, a sequence of
// {u8 cel; u8 ticks} entries of at most 1,024 bytes, and the timing rule
// that keeps a spoken line's mouth in step with the sound actually heard.

#include <array>
#include <cstddef>
#include <cstdint>

struct CelEntry {
    uint8_t cel;
    uint8_t ticks;
};

class CelList {
public:
    static constexpr size_t kMaxBytes = 1024;
    static constexpr size_t kMaxEntries = kMaxBytes / 2;

    // Copies `size` bytes of entries; a list over 1,024 bytes is refused
    // (false, the list left empty). An odd last byte is no entry.
    bool Assign(const uint8_t* data, size_t size);
    void Assign(const CelEntry* entries, size_t count);
    void Clear() { count_ = 0; }

    int Count() const { return static_cast<int>(count_); }
    bool Empty() const { return count_ == 0; }
    // Entry i; {0, 0} outside the list.
    CelEntry At(int i) const;
    // Ticks of the entries before entry i: when it is due to start.
    int StartOf(int i) const;

private:
    std::array<CelEntry, kMaxEntries> entries_{};
    size_t count_ = 0;
};

// Milliseconds heard, as ticks of 1/60 s (rounded down).
inline int LipSyncTicksFromMs(int ms) { return static_cast<int>(static_cast<int64_t>(ms) * 60 / 1000); }

// How long to hold a lip-sync entry due at `scheduledStart` ticks with
// `entryTicks` of its own, when `elapsedTicks` of the sound have been heard:
// a mouth ahead of the sound waits up to 15 ticks more; a mouth behind
// shortens the entry, and 5 or more ticks too late takes the next entry at
// once.
struct LipSyncHold {
    int ticks;
    bool catchUp;
};
LipSyncHold RetimeLipSyncEntry(int elapsedTicks, int scheduledStart, int entryTicks);
