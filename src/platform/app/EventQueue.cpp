#include "platform/app/EventQueue.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<bool> mouseOriginTopLeft{false};

bool IsPointerOrKey(const EventEntry& e) { return e.type >= EventEntry::kMouseDown && e.type <= EventEntry::kKeyUp; }
}  // namespace

int EventQueue::Poll(EventEntry* out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pendingMove_.type != 0) {
        if (out) *out = pendingMove_;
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
    if (entries_.size() >= kMaxEntries) DropOneLocked();
    entries_.push_back(entry);
}

void EventQueue::DropOneLocked() {
    auto victim = std::find_if(entries_.begin(), entries_.end(),
                               [](const EventEntry& e) { return e.type == EventEntry::kMouseMoved; });
    if (victim == entries_.end()) victim = std::find_if(entries_.begin(), entries_.end(), IsPointerOrKey);
    if (victim == entries_.end()) victim = entries_.begin();
    entries_.erase(victim);
    ++dropped_;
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
}

EventQueue& TheEventQueue() {
    static EventQueue queue;
    return queue;
}

int pollEvent(EventEntry* out) { return TheEventQueue().Poll(out); }

void setMouseOriginInTopLeft(bool topLeft) { mouseOriginTopLeft.store(topLeft); }

bool MouseOriginInTopLeft() { return mouseOriginTopLeft.load(); }
