/*
 * Passes input between threads through a locked queue plus one overwritable move record. Poll
 * hands out the move first, then the queued entries from the front. Append sheds at most once per
 * call when the bound is reached, trying a repeat before a whole pair, and then adds its entry in
 * any case. The methods ending in Locked expect the caller to hold the mutex.
 */
#include "platform/app/EventQueue.h"

#include <atomic>
#include <climits>
#include <unordered_map>

#include "platform/base/PlatformLog.h"

namespace {
std::atomic<bool> mouseOriginTopLeft{false};

// What a press or release acts on: one key (by its key field) or one mouse
// button. Other entries act on nothing and are never shed.
constexpr int64_t kNotAControl = INT64_MIN;
// Negative, so that they cannot equal a key's control number, which is made from an unsigned
// value.
constexpr int64_t kLeftButtonControl = -1;
constexpr int64_t kRightButtonControl = -2;

int64_t QueuedControlOf(const EventEntry& e) {
    switch (e.type) {
    case EventEntry::kMouseDown:
    case EventEntry::kMouseUp: return kLeftButtonControl;
    case EventEntry::kRightMouseDown:
    case EventEntry::kRightMouseUp: return kRightButtonControl;
    case EventEntry::kKeyDown:
    case EventEntry::kKeyUp: return static_cast<int64_t>(static_cast<uint32_t>(e.x));
    default: return kNotAControl;
    }
}

bool IsQueuedPress(const EventEntry& e) {
    return e.type == EventEntry::kMouseDown || e.type == EventEntry::kRightMouseDown || e.type == EventEntry::kKeyDown;
}

}  // namespace

int EventQueue::Poll(EventEntry* out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pendingMove_.type != 0) {
        // A null `out` still consumes the entry.
        if (out) *out = pendingMove_;
        // Only the type and the wheel steps are cleared: the type marks the move as taken, and
        // steps left behind would be delivered twice.
        pendingMove_.type = 0;
        pendingMove_.wheelDx = 0;
        pendingMove_.wheelDy = 0;
        return static_cast<int>(entries_.size()) + 1;
    }
    int count = static_cast<int>(entries_.size());
    if (count > 0) {
        if (out) *out = entries_.front();
        entries_.pop_front();
    }
    return count;
}

void EventQueue::Append(const EventEntry& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    // With 512 entries waiting, dropping one repeat leaves 511 and the new entry makes it 512
    // again. The flag is shared with ShedLocked, so one report is written until Reset.
    if (entries_.size() >= kMaxEntries && !ShedLocked() && !reportedFull_) {
        reportedFull_ = true;
        PlatformLog("input queue: %zu entries waiting and none can go without breaking a press from its release",
                    entries_.size());
    }
    entries_.push_back(entry);
}

bool EventQueue::ShedLocked() {
    bool shed = DropRepeatLocked() || DropPairLocked();
    if (shed && !reportedFull_) {
        reportedFull_ = true;
        PlatformLog("input queue full (%zu entries): dropping repeated and whole presses", entries_.size());
    }
    return shed;
}

bool EventQueue::DropRepeatLocked() {
    // A press of a control already pressed further up the queue (a held
    // key's auto-repeat) changes nothing the game must see; so does a
    // release of one already released.
    std::unordered_map<int64_t, bool> pressed;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        int64_t control = QueuedControlOf(*it);
        if (control == kNotAControl) continue;
        bool press = IsQueuedPress(*it);
        auto known = pressed.find(control);
        // For a queued down, down, up of one key the second down equals the recorded state and
        // goes, leaving down, up. The erase invalidates the iterator, so the scan ends here with
        // one entry dropped.
        if (known != pressed.end() && known->second == press) {
            entries_.erase(it);
            ++dropped_;
            return true;
        }
        pressed[control] = press;
    }
    return false;
}

bool EventQueue::DropPairLocked() {
    // The first release whose press is still queued: both go, with any
    // repeats of that press between them.
    std::unordered_map<int64_t, size_t> openPress;
    for (size_t i = 0; i < entries_.size(); ++i) {
        int64_t control = QueuedControlOf(entries_[i]);
        if (control == kNotAControl) continue;
        if (IsQueuedPress(entries_[i])) {
            // emplace keeps the first index when the control is already present, so the pair
            // starts at its earliest queued press.
            openPress.emplace(control, i);
            continue;
        }
        auto open = openPress.find(control);
        // The game has seen that press, so this release must stay or the key would seem held down.
        if (open == openPress.end()) continue;  // its press was taken already
        size_t first = open->second;
        size_t kept = first;
        // Closes the gaps in place. With A down, mouse down, A up, B down, first is 0 and i is 2:
        // the mouse entry moves to slot 0 and B to slot 1, kept ends at 2 and two entries count as
        // dropped.
        for (size_t j = first; j < entries_.size(); ++j) {
            if (j > i || QueuedControlOf(entries_[j]) != control) entries_[kept++] = entries_[j];
        }
        dropped_ += entries_.size() - kept;
        entries_.resize(kept);
        return true;
    }
    return false;
}

void EventQueue::SetPendingMove(float time, int32_t modifiers, int32_t x, int32_t y) {
    std::lock_guard<std::mutex> lock(mutex_);
    pendingMove_.type = EventEntry::kMouseMoved;
    pendingMove_.time = time;
    pendingMove_.modifiers = modifiers;
    pendingMove_.x = x;
    pendingMove_.y = y;
}

void EventQueue::AddWheelSteps(float time, int32_t modifiers, int32_t dx, int32_t dy) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Setting the type makes wheel steps alone count as a waiting move, delivered at the last
    // known position.
    pendingMove_.type = EventEntry::kMouseMoved;
    pendingMove_.time = time;
    pendingMove_.modifiers = modifiers;
    pendingMove_.wheelDx += dx;
    pendingMove_.wheelDy += dy;
}

void EventQueue::ClearPendingMove() {
    std::lock_guard<std::mutex> lock(mutex_);
    pendingMove_ = EventEntry{};
}

size_t EventQueue::QueuedCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

uint64_t EventQueue::DroppedCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

void EventQueue::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    pendingMove_ = EventEntry{};
    dropped_ = 0;
    reportedFull_ = false;
}

EventQueue& TheEventQueue() {
    static EventQueue queue;
    return queue;
}

int pollEvent(EventEntry* out) { return TheEventQueue().Poll(out); }

void setMouseOriginInTopLeft(bool topLeft) { mouseOriginTopLeft.store(topLeft); }

bool MouseOriginInTopLeft() { return mouseOriginTopLeft.load(); }
