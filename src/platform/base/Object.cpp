/*
 * Keeps an ordered, growable array of Object pointers that the list owns: emptying or destroying
 * the list deletes what is still in it, while removing an entry only unlinks it. The walk position
 * lives in the list itself and searches by pointer use the same walk, so a search loses the
 * caller's place.
 */
#include "platform/base/Object.h"

#include <cstring>

uint32_t Object::nextObjectNum = 0;
uint32_t Object::numObjects = 0;

void ResetObjectsMonitor() {}
void MonitorObjectAllocations(bool) {}
void PrintUndisposedObjectNumbers() {}

List::List() : items_(new Object*[10]()) {}

List::~List() {
    DeleteItems();
    if (capacity_ != 0) delete[] items_;
}

void List::DeleteItems() {
    // Each item leaves the list before its delete, so its destructor no longer finds it here. A
    // pointer held twice would be deleted twice.
    while (count_ > 0) {
        Object* item = items_[--count_];
        items_[count_] = nullptr;
        delete item;  // deleting null is a no-op, so null entries are skipped
    }
    forward_ = backward_ = 0;
    cursor_ = -1;
}

void List::DisposeAll() { DeleteItems(); }

void List::Grow() {
    Object** bigger = new Object*[capacity_ + 10]();
    if (count_) std::memcpy(bigger, items_, sizeof(Object*) * count_);
    delete[] items_;
    items_ = bigger;
    capacity_ += 10;
}

void List::AddToEnd(Object* item) {
    if (count_ == capacity_) Grow();
    items_[count_++] = item;
}

void List::Insert(Object* item, int pos) {
    if (pos < 0) pos = 0;
    if (pos > count_) pos = count_;
    if (count_ == capacity_) Grow();
    // Needs the free slot ensured above: with 3 items and pos 1, two pointers move up.
    std::memmove(items_ + pos + 1, items_ + pos, sizeof(Object*) * (count_ - pos));
    items_[pos] = item;
    ++count_;
}

void List::AddAfter(Object* after, Object* item) {
    if (!after) {
        AddToEnd(item);
        return;
    }
    for (Object* o = GetFirst(); o; o = GetNext()) {
        if (o == after) {
            // The walk leaves forward_ one past the match: found at index 2, it is 3, the slot
            // right behind.
            Insert(item, forward_);
            return;
        }
    }
}

// Needs 0 <= pos < count_. The object is not deleted, so the caller must take it over.
void List::RemoveSlot(int pos) {
    std::memmove(items_ + pos, items_ + pos + 1, sizeof(Object*) * (count_ - pos - 1));
    items_[--count_] = nullptr;
}

void List::Remove(Object* item) {
    for (Object* o = GetFirst(); o; o = GetNext()) {
        if (o == item) {
            RemoveSlot(forward_ - 1);
            return;
        }
    }
}

void List::RemoveIndex(int pos) {
    if (pos >= 0 && pos < count_) RemoveSlot(pos);
}

void List::MoveToFront(Object* item) {
    // An item not yet in the list is simply added at the front.
    Remove(item);
    Insert(item, 0);
}

Object* List::GetFirst() {
    forward_ = 1;
    backward_ = 0;
    if (count_ == 0) {
        cursor_ = -1;
        return nullptr;
    }
    cursor_ = 0;
    return items_[0];
}

Object* List::GetNext() {
    if (forward_ >= count_ || cursor_ < 0 || cursor_ + 1 >= count_) return nullptr;
    ++forward_;
    return items_[++cursor_];
}

Object* List::GetLast() {
    if (count_ == 0) {
        cursor_ = -1;
        return nullptr;
    }
    backward_ = count_ - 1;
    cursor_ = backward_;
    return items_[cursor_];
}

Object* List::GetPrevious() {
    if (backward_ < 1 || cursor_ < 1) return nullptr;
    --backward_;
    return items_[--cursor_];
}

Object* List::GetItem(int pos) const { return (pos >= 0 && pos < count_) ? items_[pos] : nullptr; }
