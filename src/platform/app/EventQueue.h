#pragma once
// The one input queue between the window system (main thread) and the game
// thread's event pump. Entries are first in, first out; mouse movement never
// queues but overwrites one pending move record, which also collects wheel
// steps and is always taken before the queued entries. While the game
// thread is parked the queue fills; past its bound it sheds only what the
// game can do without: repeated key-downs of a held key, then whole
// press-and-release pairs. A press never loses its release, and nothing
// else is dropped (the queue may then grow past its bound).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/app/EventEntry.h"

class EventQueue {
public:
    static constexpr size_t kMaxEntries = 512;

    // The number of entries waiting (the pending move counts as one); when
    // above zero, the next one is copied to `out` and removed. A taken move
    // keeps its position, time and modifiers for the next update.
    int Poll(EventEntry* out);
    // Appends a copy; a full queue first sheds a repeat or a whole pair.
    void Append(const EventEntry& entry);

    // Overwrites the pending move; its wheel steps stay.
    void SetPendingMove(float time, int32_t modifiers, int32_t x, int32_t y);
    // Adds whole wheel steps to the pending move; its position stays.
    void AddWheelSteps(float time, int32_t modifiers, int32_t dx, int32_t dy);
    // All fields of the pending move become 0; queued entries stay.
    void ClearPendingMove();

    size_t QueuedCount();
    // Entries dropped because the queue was full.
    uint64_t DroppedCount();
    // Empties the queue and the pending move (tests).
    void Reset();

private:
    // Sheds a repeated press or a whole pair; false when every entry is
    // needed.
    bool ShedLocked();
    bool DropRepeatLocked();
    bool DropPairLocked();

    std::mutex mutex_;
    std::deque<EventEntry> entries_;
    EventEntry pendingMove_;
    uint64_t dropped_ = 0;
    bool reportedFull_ = false;
};

// The process's queue.
EventQueue& TheEventQueue();

// pollEvent on the process's queue.
int pollEvent(EventEntry* out);
// True: positions count y downwards from the top edge of the view.
void setMouseOriginInTopLeft(bool topLeft);
bool MouseOriginInTopLeft();
