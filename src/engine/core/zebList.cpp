/*
 * Keeps object pointers in order in an array packed from index 0, with size_ of capacity_ slots in
 * use. The add calls all go through Insert and Remove goes through RemoveAt. The list owns the
 * array but not the objects: ClearList deletes them, while Release and the destructor just forget
 * them. Duplicates are accepted, and Remove takes out the first match.
 */
#include "engine/core/zebObject.h"

#include <cstring>

// The 32 slots must agree with the starting capacity_, which Insert checks to decide when to grow.
zebList::zebList() : entries_(new zebObject*[32]()) {}

zebList::~zebList() { delete[] entries_; }

void zebList::Grow() {
    auto** bigger = new zebObject*[static_cast<size_t>(capacity_) * 2]();
    std::memcpy(bigger, entries_, sizeof(zebObject*) * size_);
    delete[] entries_;
    entries_ = bigger;
    capacity_ *= 2;
}

void zebList::Insert(int index, zebObject* o) {
    if (index < 0) index = 0;
    if (index > size_) index = size_;
    if (size_ == capacity_) Grow();
    std::memmove(entries_ + index + 1, entries_ + index, sizeof(zebObject*) * (size_ - index));
    entries_[index] = o;
    ++size_;
}

void zebList::AddToFront(zebObject* o) { Insert(0, o); }

void zebList::AddToBack(zebObject* o) { Insert(size_, o); }

void zebList::AddAfter(zebObject* anchor, zebObject* o) {
    int i = IndexOf(anchor);
    // An anchor that is not in the list means o is not added.
    if (i >= 0) Insert(i + 1, o);
}

void zebList::RemoveAt(int index) {
    // Also catches the -1 from IndexOf, so Remove does nothing for an object that is not here.
    if (index < 0 || index >= size_) return;
    std::memmove(entries_ + index, entries_ + index + 1, sizeof(zebObject*) * (size_ - index - 1));
    entries_[--size_] = nullptr;
}

// to is the final index: in A B C D, Move(0, 2) gives B C A D.
void zebList::Move(int from, int to) {
    if (from < 0 || from >= size_ || to < 0 || to >= size_ || from == to) return;
    zebObject* moving = entries_[from];
    if (from < to)
        std::memmove(entries_ + from, entries_ + from + 1, sizeof(zebObject*) * (to - from));
    else
        std::memmove(entries_ + to + 1, entries_ + to, sizeof(zebObject*) * (from - to));
    entries_[to] = moving;
}

void zebList::Remove(zebObject* o) { RemoveAt(IndexOf(o)); }

int zebList::IndexOf(const zebObject* o) const {
    for (int i = 0; i < size_; ++i)
        if (entries_[i] == o) return i;
    return -1;
}

bool zebList::ClearList() {
    // Take each entry out before deleting it: a member's destructor may look
    // at (or remove itself from) this very list.
    while (size_ > 0) {
        zebObject* o = entries_[0];
        RemoveAt(0);
        delete o;
    }
    return true;
}

void zebList::Release() {
    std::memset(entries_, 0, sizeof(zebObject*) * size_);
    size_ = 0;
}

void zebList::Sort(int (*compare)(zebObject*, zebObject*)) {
    for (int pass = 0; pass < size_; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < size_ - pass; ++i) {
            // Swaps only on a result above zero, so equal entries keep their order.
            if (compare(entries_[i], entries_[i + 1]) > 0) {
                zebObject* a = entries_[i];
                Set(i, entries_[i + 1]);
                Set(i + 1, a);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void zebList::Set(int i, zebObject* o) {
    if (i >= 0 && i < size_) entries_[i] = o;
}
