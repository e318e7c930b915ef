/*
 * Checks that Object numbers and counts its instances, and that List keeps Object pointers in
 * order and owns them. The tests fill lists with Tracked items and compare the order through Walk,
 * which steps the list's own position with GetFirst and GetNext. Items still in a list are deleted
 * with it, so they are made with new. One taken out belongs to the test again, which puts it back
 * or deletes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Object.h"

namespace {

// Records its own deletion.
struct Tracked : Object {
    // The log is borrowed and must outlive the object; with null, nothing is recorded.
    explicit Tracked(std::vector<int>* log = nullptr, int id = 0) : log(log), id(id) {}
    ~Tracked() override {
        if (log) log->push_back(id);
    }
    std::vector<int>* log;
    int id;
};

// Moves the list's own position, so a walk already under way on the same list loses its place.
std::vector<Object*> Walk(List& list) {
    std::vector<Object*> out;
    for (Object* o = list.GetFirst(); o; o = list.GetNext()) out.push_back(o);
    return out;
}

}  // namespace

TEST(ObjectTest, SerialsAndLiveCount) {
    // The counters are static and outlive a test, so they are compared with their starting values.
    // nextObjectNum holds the last number given: from 5, a gets 6 and b gets 7.
    uint32_t live = Object::numObjects;
    uint32_t next = Object::nextObjectNum;
    {
        Object a;
        Object b;
        EXPECT_EQ(a.SerialNumber(), next + 1);
        EXPECT_EQ(b.SerialNumber(), next + 2);
        EXPECT_EQ(Object::numObjects, live + 2);
    }
    EXPECT_EQ(Object::numObjects, live);
    EXPECT_EQ(Object::nextObjectNum, next + 2);  // serials never go back
}

TEST(ListTest, GrowsByTenAndKeepsOrder) {
    List list;
    std::vector<Object*> items;
    // Eleven is one more than a block of ten holds, so the capacity goes to 20.
    for (int i = 0; i < 11; ++i) {
        items.push_back(new Tracked);
        list.AddToEnd(items.back());
    }
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(Walk(list), items);
}

TEST(ListTest, InsertPositionsAndAddAfter) {
    List list;
    Tracked *a = new Tracked, *b = new Tracked, *c = new Tracked, *d = new Tracked, *e = new Tracked;
    list.AddAfter(nullptr, a);  // empty list: position 0
    list.AddToEnd(b);
    list.AddToEnd(c);
    list.Insert(d, 0);
    EXPECT_EQ(Walk(list), (std::vector<Object*>{d, a, b, c}));
    list.Insert(e, list.Size());  // at count: appends
    EXPECT_EQ(list.GetItem(4), e);
    Tracked* f = new Tracked;
    list.AddAfter(a, f);
    EXPECT_EQ(Walk(list), (std::vector<Object*>{d, a, f, b, c, e}));
    Tracked stranger;
    Tracked* g = new Tracked;
    list.AddAfter(&stranger, g);  // not in the list: nothing added
    EXPECT_EQ(list.Size(), 6);
    // The list did not take g, so it is still the test's to delete.
    delete g;
}

TEST(ListTest, RemoveAndMoveToFront) {
    List list;
    Tracked *a = new Tracked, *b = new Tracked, *c = new Tracked;
    list.AddToEnd(a);
    list.AddToEnd(b);
    list.AddToEnd(c);
    Tracked outsider;
    list.Remove(&outsider);
    EXPECT_EQ(list.Size(), 3);
    // Remove takes b out without deleting it, which lets MoveToFront put it back below.
    list.Remove(b);
    EXPECT_EQ(Walk(list), (std::vector<Object*>{a, c}));
    list.MoveToFront(c);
    EXPECT_EQ(Walk(list), (std::vector<Object*>{c, a}));
    list.MoveToFront(b);  // not in the list: added at the front
    EXPECT_EQ(Walk(list), (std::vector<Object*>{b, c, a}));
    list.RemoveIndex(7);
    list.RemoveIndex(-1);
    EXPECT_EQ(list.Size(), 3);
    list.RemoveIndex(1);
    EXPECT_EQ(Walk(list), (std::vector<Object*>{b, a}));
    // RemoveIndex(1) took c out and left it alive.
    delete c;
}

TEST(ListTest, WalksStopAtTheEnds) {
    List list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    Tracked *a = new Tracked, *b = new Tracked;
    list.AddToEnd(a);
    list.AddToEnd(b);
    EXPECT_EQ(list.GetFirst(), a);
    EXPECT_EQ(list.GetNext(), b);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    // GetLast moves the position to the end, so GetPrevious can walk back from there.
    EXPECT_EQ(list.GetLast(), b);
    EXPECT_EQ(list.GetPrevious(), a);
    EXPECT_EQ(list.GetPrevious(), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST(ListTest, OwnsItsItems) {
    // Declared ahead of both lists, because their items write to it as they are deleted.
    std::vector<int> deleted;
    Tracked* kept = new Tracked(&deleted, 99);
    {
        List list;
        for (int i = 1; i <= 3; ++i) list.AddToEnd(new Tracked(&deleted, i));
        list.AddToEnd(kept);
        list.Remove(kept);
    }
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));  // last to first; the removed one survives
    delete kept;

    deleted.clear();
    List list;
    list.AddToEnd(new Tracked(&deleted, 1));
    list.AddToEnd(new Tracked(&deleted, 2));
    list.DisposeAll();
    EXPECT_EQ(deleted, (std::vector<int>{2, 1}));
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Capacity(), 10);
}
