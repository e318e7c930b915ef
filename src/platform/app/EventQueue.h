#pragma once
// The one input queue between the window system (main thread) and the game
// thread's event pump. Entries are first in, first out; mouse movement never
// queues but overwrites one pending move record, which also collects wheel
// steps and is always taken before the queued entries. The queue is bounded:
// while the game thread is parked, the oldest entries give way (moves
// first, then pointer and key input, never before those the application
// events).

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
    // Appends a copy; a full queue first drops its oldest entry of the least
    // important kind.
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
    void DropOneLocked();

    std::mutex mutex_;
    std::deque<EventEntry> entries_;
    EventEntry pendingMove_;
    uint64_t dropped_ = 0;
};

// The process's queue.
EventQueue& TheEventQueue();

// pollEvent on the process's queue.
int pollEvent(EventEntry* out);
// True: positions count y downwards from the top edge of the view.
void setMouseOriginInTopLeft(bool topLeft);
bool MouseOriginInTopLeft();
