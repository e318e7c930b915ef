#pragma once
// Root of the platform classes: every instance gets a serial number and the
// class keeps a count of live instances. List is the platform's growable
// array of owned Object pointers with a built-in walk cursor.

#include <cstdint>

class Object {
public:
    Object() : serial_(++nextObjectNum) { ++numObjects; }
    Object(const Object&) : serial_(++nextObjectNum) { ++numObjects; }
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        serial_ = 0;
        --numObjects;
    }

    uint32_t SerialNumber() const { return serial_; }

    static uint32_t nextObjectNum;  // serials handed out so far
    static uint32_t numObjects;     // live instances

private:
    uint32_t serial_;
};

// Object monitor entry points; they do nothing.
void ResetObjectsMonitor();
void MonitorObjectAllocations(bool on);
void PrintUndisposedObjectNumbers();

class List : public Object {
public:
    List();
    ~List() override;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Deletes every item, last first, keeping the array.
    void DisposeAll();
    void Grow();
    void AddToEnd(Object* item);
    void Insert(Object* item, int pos);
    void AddToFront(Object* item) { Insert(item, 0); }
    // Inserts directly behind `after`; null `after` appends; nothing when
    // `after` is not in the list.
    void AddAfter(Object* after, Object* item);
    void Remove(Object* item);
    void RemoveIndex(int pos);
    void MoveToFront(Object* item);

    Object* GetFirst();
    Object* GetNext();
    Object* GetLast();
    Object* GetPrevious();
    Object* GetItem(int pos) const;
    int Size() const { return count_; }
    int Capacity() const { return capacity_; }

private:
    void DeleteItems();
    void RemoveSlot(int pos);

    Object** items_;
    int count_ = 0;
    int capacity_ = 10;
    int forward_ = 0;   // 1-based position of the item last returned going forward
    int backward_ = 0;  // 0-based position of the item last returned going backward
    int cursor_ = -1;   // slot of the item last returned by either walk, -1 for none
};
