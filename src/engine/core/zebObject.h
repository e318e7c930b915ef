#pragma once
// Root of the engine's classes and the engine's growable pointer array.

#include <cstdint>

class zebObject {
public:
    virtual ~zebObject() = default;
};

// Growable array of zebObject pointers. It never deletes its members except
// through ClearList. Capacity starts at 32 and doubles when full.
class zebList : public zebObject {
public:
    zebList();
    ~zebList() override;
    zebList(const zebList&) = delete;
    zebList& operator=(const zebList&) = delete;

    int Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }
    int Capacity() const { return capacity_; }
    // Entry i, or null when i is out of range.
    zebObject* At(int i) const { return (i >= 0 && i < size_) ? entries_[i] : nullptr; }
    void AddToFront(zebObject* o);
    void AddToBack(zebObject* o);
    // Inserts o right after the first occurrence of anchor; nothing when
    // anchor is absent.
    void AddAfter(zebObject* anchor, zebObject* o);
    void Insert(int index, zebObject* o);
    // Removes the first occurrence; never deletes.
    void Remove(zebObject* o);
    void RemoveAt(int index);
    // Takes entry from and puts it at index to, the entries between
    // closing up behind it; nothing when either index is out of range.
    void Move(int from, int to);
    int IndexOf(const zebObject* o) const;
    bool Contains(const zebObject* o) const { return IndexOf(o) >= 0; }
    // Deletes every non-null entry and empties the list; true.
    bool ClearList();
    // Empties the list without deleting anything.
    void Release();
    // Stable bubble sort: swaps adjacent pairs where compare(a, b) > 0.
    void Sort(int (*compare)(zebObject*, zebObject*));
    void Set(int i, zebObject* o);

private:
    void Grow();

    int32_t size_ = 0;
    int32_t capacity_ = 32;
    zebObject** entries_;
};
