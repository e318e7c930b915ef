/*
 * Checks the object list on its own, then the planes built on it. The list tests need no engine,
 * while the plane tests each start with a fresh harness and an entered room. A plane keeps its
 * features in a cast ordered by priority, and the tests change features through their own methods
 * and then read that cast, the lookups or the drawn frame. The last tests give dialogs a picture
 * with a shadow and check how it sizes and places them and how far they can be dragged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebText.h"
#include "engine/core/zebView.h"
#include "engine_support.h"

namespace {

class PlaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EnterRoom();
        // The drag test presses several times in a row near the same spot; each must count as a
        // press of its own.
        engine.shell->SetDoubleClickOn(false);
    }

    // Makes a 10 by 10 rectangle at (0, 0) on the main plane, so tests need to give only what they
    // compare.
    zebRect* Rect(int id, int priority) {
        return engine.MainPlane()->AddRect(nullptr, id, 10, 10, 0, 0, priority, RGB{}, RGB{1, 2, 3});
    }
    // Copies the cast from front to back, so that a whole order can be compared in one check.
    std::vector<zebObject*> Cast() {
        std::vector<zebObject*> out;
        zebList& cast = engine.MainPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i) out.push_back(cast.At(i));
        return out;
    }

    // A dialog whose 200 x 100 picture has a 10-pixel translucent shadow at
    // its right and bottom (the opaque panel is 190 x 90).
    zebPlane* ShadowedDialog(int view, int offsetX = 0, int offsetY = 0) {
        TestImage image = SolidImage(200, 100, RGBA{0, 0, 0, 0}, offsetX, offsetY);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                if (x < 190 && y < 90)
                    image.pixels[y * 200 + x] = RGBA{200, 200, 200, 255};
                else if (x >= 10 && y >= 10)
                    image.pixels[y * 200 + x] = RGBA{0, 0, 0, 96};
            }
        AddTestSprite(view, {{image}});
        auto* dialog = new zebPlane(false, engine.MainPlane(), 10, 10);
        // The picture gives the plane its size and, when its offset isn't zero, its position too.
        dialog->SetBackgroundView(view, 0);
        dialog->Show();
        return dialog;
    }

    EngineHarness engine;
};

}  // namespace

TEST(ZebListTest, GrowsByDoublingAndKeepsOrder) {
    zebList list;
    // One item more than the list will hold, so that the last can serve as an absent anchor and
    // later as a new entry.
    std::vector<zebObject> items(34);
    for (int i = 0; i < 32; ++i) list.AddToBack(&items[i]);
    EXPECT_EQ(list.Capacity(), 32);
    // The 33rd entry doesn't fit in 32 places, so the capacity doubles to 64.
    list.AddToBack(&items[32]);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.At(32), &items[32]);
    // An index past the end or below zero gives null.
    EXPECT_EQ(list.At(33), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    list.AddAfter(&items[33], &items[0]);  // anchor absent: nothing
    EXPECT_EQ(list.Size(), 33);
    // The anchor comes first and the new entry second, so item 33 lands right behind item 0.
    list.AddAfter(&items[0], &items[33]);
    EXPECT_EQ(list.IndexOf(&items[33]), 1);
    list.Remove(&items[33]);
    // Removing an entry that is no longer there changes nothing.
    list.Remove(&items[33]);
    EXPECT_EQ(list.Size(), 33);
    // The items belong to the vector, so the list has to empty itself without deleting them.
    list.Release();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ZebListTest, SortIsStable) {
    struct Item : zebObject {
        Item(int k, int t) : key(k), tag(t) {}
        int key, tag;
    };
    Item a(2, 0), b(1, 1), c(2, 2), d(1, 3);
    zebList list;
    for (Item* i : {&a, &b, &c, &d}) list.AddToBack(i);
    // The difference of the keys sorts them in ascending order. Keys 2, 1, 2, 1 give b, d, a, c:
    // those with equal keys stay in the order they were added.
    list.Sort([](zebObject* x, zebObject* y) { return static_cast<Item*>(x)->key - static_cast<Item*>(y)->key; });
    EXPECT_EQ(list.At(0), &b);
    EXPECT_EQ(list.At(1), &d);
    EXPECT_EQ(list.At(2), &a);
    EXPECT_EQ(list.At(3), &c);
}

// A move takes one entry out and puts it back at the given place, every
// other entry keeping its order; indexes out of range change nothing.
TEST(ZebListTest, MoveShiftsOnlyTheEntriesBetween) {
    struct Item : zebObject {};
    Item items[5];
    // order[k] is the index of the item expected at place k. The target place counts after the
    // removal: moving 1 to 3 leaves 0, 2, 3, 4 and then puts item 1 at index 3, giving 0, 2, 3, 1,
    // 4.
    struct Case {
        int from, to;
        std::vector<int> order;
    } cases[] = {{0, 4, {1, 2, 3, 4, 0}}, {4, 0, {4, 0, 1, 2, 3}}, {1, 3, {0, 2, 3, 1, 4}},
                 {3, 1, {0, 3, 1, 2, 4}}, {2, 2, {0, 1, 2, 3, 4}}, {5, 0, {0, 1, 2, 3, 4}},
                 {0, 5, {0, 1, 2, 3, 4}}, {-1, 2, {0, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        zebList list;
        for (Item& i : items) list.AddToBack(&i);
        list.Move(c.from, c.to);
        ASSERT_EQ(list.Size(), 5);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(list.At(k), &items[c.order[k]]) << c.from << " -> " << c.to << " at " << k;
    }
}

TEST_F(PlaneTest, EqualPrioritiesKeepInsertionOrderAndAChangeMakesTheLatest) {
    zebRect* high = Rect(1, 9);
    zebRect* a = Rect(2, 5);
    zebRect* b = Rect(3, 5);
    zebRect* low = Rect(4, 1);
    EXPECT_EQ(Cast(), (std::vector<zebObject*>{high, a, b, low}));
    // Setting the priority it already has must not move it behind b.
    a->SetPri(5);
    EXPECT_EQ(Cast(), (std::vector<zebObject*>{high, a, b, low}));
    // Leaving priority 5 and coming back counts as a new arrival, so a now follows b.
    a->SetPri(6);
    a->SetPri(5);
    EXPECT_EQ(Cast(), (std::vector<zebObject*>{high, b, a, low}));
}

// The cast keeps the order of its first rule through any run of changes:
// highest priority first, and a feature that takes a priority goes after
// every feature already holding it.
TEST_F(PlaneTest, CastOrderFollowsEveryPriorityChange) {
    std::vector<zebObject*> model;
    std::vector<zebRect*> rects;
    // Applies the rule to a plain vector: take the rectangle out, then insert it before the first
    // entry with a lower priority, or at the end if there is none. It reads the current priority,
    // so it must run after SetPri.
    auto place = [&](zebRect* r) {
        model.erase(std::remove(model.begin(), model.end(), r), model.end());
        auto at = std::find_if(model.begin(), model.end(),
                               [&](zebObject* o) { return static_cast<zebRect*>(o)->GetPri() < r->GetPri(); });
        model.insert(at, r);
    };
    model = Cast();
    for (int i = 0; i < 40; ++i) {
        // The priorities run 0, 2, 4, 1, 3 and repeat, so each is shared by eight rectangles and
        // ties are tested from the start.
        rects.push_back(Rect(100 + i, (i * 7) % 5));
        place(rects.back());
    }
    ASSERT_EQ(Cast(), model);
    unsigned lcg = 12345;
    for (int step = 0; step < 600; ++step) {
        // A fixed seed and unsigned wraparound make the same sequence on every run, so a failing
        // step can be repeated. The priorities drawn run from -1 to 5.
        lcg = lcg * 1103515245u + 12345u;
        zebRect* r = rects[(lcg >> 16) % rects.size()];
        const int priority = static_cast<int>((lcg >> 8) % 7) - 1;
        // Skipped because place would move the rectangle behind its equals, while SetPri with an
        // unchanged value leaves it where it is.
        if (priority == r->GetPri()) continue;
        r->SetPri(priority);
        place(r);
        ASSERT_EQ(Cast(), model) << "step " << step;
    }
}

// Hiding adds 10000 to x, and an x of 10000 or more counts as parked already. So 9999 becomes
// 19999, 10000 stays, and showing takes 10000 off again.
TEST_F(PlaneTest, ParkingMovesFeaturesPastX9999AndBack) {
    zebRect* r = Rect(1, 1);
    r->Posn(9999, 5);
    r->HideOffScreen();
    EXPECT_EQ(r->GetX(), 19999);
    r->Posn(10000, 5);
    r->HideOffScreen();
    EXPECT_EQ(r->GetX(), 10000);
    r->ShowOnScreen();
    EXPECT_EQ(r->GetX(), 0);
}

TEST_F(PlaneTest, OnMeIncludesTheRightAndBottomEdgesOfShownFeatures) {
    zebRect* r = Rect(1, 1);
    r->Posn(10, 10);
    // A rectangle 10 wide at x 10 answers for x 10 to 20, with both ends included.
    EXPECT_TRUE(r->OnMeXY(20, 20));
    EXPECT_FALSE(r->OnMeXY(21, 20));
    r->Hide();
    EXPECT_FALSE(r->OnMeXY(15, 15));
}

TEST_F(PlaneTest, AFeatureInitialisedWithoutAnyPlaneCanStillBeDeleted) {
    zebShell* saved = ZEBshell;
    zebPlane* main = engine.shell->pMainPlane;
    // With no main plane to fall back on, Init leaves the feature in unInitedFeatures. Its
    // destructor has to take it out, or the list would keep a dangling pointer.
    engine.shell->pMainPlane = nullptr;
    auto* orphan = new zebRect;
    orphan->Init();
    EXPECT_TRUE(orphan->IsInitialised());
    EXPECT_TRUE(unInitedFeatures.Contains(orphan));
    delete orphan;
    EXPECT_FALSE(unInitedFeatures.Contains(orphan));
    // Put back before the harness is torn down, since the shell still needs its plane.
    engine.shell->pMainPlane = main;
    EXPECT_EQ(ZEBshell, saved);
}

TEST_F(PlaneTest, LookUpsAndDeletionsTakeTheFirstMatch) {
    zebPlane* main = engine.MainPlane();
    zebRect* first = Rect(7, 1);
    zebRect* second = Rect(7, 1);
    // With no pointer given, the ID decides, and of two equal IDs the earlier feature goes.
    main->DeleteRect(nullptr, 7);
    EXPECT_EQ(main->GetRect(7), second);
    EXPECT_EQ(main->rects.Size(), 1);
    (void)first;

    // The first feature with ID 5 in the view list is not a view: no view.
    auto* impostor = new zebRect;
    impostor->SetID(5);
    main->views.AddToBack(impostor);
    AddTestSprite(600, {{SolidImage(4, 4, RGBA{1, 1, 1, 255})}});
    main->AddView(nullptr, 5, 600, 0, 0, 1, 0, 255, false);
    EXPECT_EQ(main->GetView(5), nullptr);
    main->DeleteFeature(impostor, -1);
    EXPECT_NE(main->GetView(5), nullptr);

    main->AddText(nullptr, 8, "hello", 4, 50, 12, 0, 0, 1, 5, -1);
    main->SetTextItemText(8, "bye");
    EXPECT_STREQ(main->GetTextItem(8)->GetText(), "bye");
}

TEST_F(PlaneTest, CleanPlaneKeepsTheBackgroundPicture) {
    AddTestSprite(601, {{SolidImage(640, 480, RGBA{0, 90, 0, 255})}});
    engine.MainPlane()->SetBackgroundView(601, 0);
    // Lies over pixel (5, 5) in another colour, so the last check shows both that it is gone and
    // that the picture is still drawn.
    Rect(1, 1);
    engine.MainPlane()->CleanPlane();
    EXPECT_EQ(engine.MainPlane()->GetCastSize(), 0);
    ASSERT_NE(engine.MainPlane()->GetBackgroundView(), nullptr);
    engine.RunTicks(1);
    EXPECT_EQ(PixelAt(engine.Frame(), 5, 5), (Pixel{0, 90, 0}));
}

TEST_F(PlaneTest, ACelOffsetPlacesTheDialog) {
    zebPlane* placed = ShadowedDialog(602, 100, 100);
    EXPECT_EQ(placed->GetX(), 100);
    EXPECT_EQ(placed->GetY(), 100);
    EXPECT_EQ(placed->GetWidth(), 200);
    EXPECT_EQ(placed->GetWidthWithoutShadow(), 190);

    auto* kept = new zebPlane(false, engine.MainPlane(), 10, 10);
    kept->Posn(30, 40);
    kept->SetBackgroundView(602, 0);  // the same picture: placed by its offset
    EXPECT_EQ(kept->GetX(), 100);
    // Called for the picture it registers; the dialog it returns isn't used.
    ShadowedDialog(604);  // offset (0, 0)
    auto* other = new zebPlane(false, engine.MainPlane(), 10, 10);
    other->Posn(30, 40);
    other->SetBackgroundView(604, 0);
    // An offset of (0, 0) leaves the position set earlier, though the size still comes from the
    // picture.
    EXPECT_EQ(other->GetX(), 30);
    EXPECT_EQ(other->GetY(), 40);
    EXPECT_EQ(other->GetHeight(), 100);
}

TEST_F(PlaneTest, DialogsDragByTheirStripWithinTheMainPlane) {
    zebPlane* dialog = ShadowedDialog(605);
    dialog->Posn(100, 100);
    // The strip: y 0..28 and x 0..width - 4 in plane coordinates.
    struct Case {
        int x, y;
        bool drags;
    };
    const Case cases[] = {{50, 28, true}, {50, 29, false}, {196, 5, true}, {197, 5, false}};
    // Nothing moves between press and release, so the dialog stays at (100, 100) for every case.
    for (const Case& c : cases) {
        engine.Press(100 + c.x, 100 + c.y);
        EXPECT_EQ(dialog->IsDragging(), c.drags) << c.x << "," << c.y;
        engine.Release(100 + c.x, 100 + c.y);
        EXPECT_FALSE(dialog->IsDragging());
    }

    engine.Press(110, 110);
    engine.Move(700, 50);  // far right and up
    // The grab point is (10, 10) inside the dialog, so x would be 690. It stops at 450, where the
    // opaque panel meets the right edge and the shadow hangs over it.
    EXPECT_EQ(dialog->GetX(), 640 - 190);
    EXPECT_EQ(dialog->GetY(), 40);  // grabbed 10 below its top
    engine.Move(300, -300);
    // The pointer asks for y -310, and the top edge stops it at 0.
    EXPECT_EQ(dialog->GetY(), 0);
    engine.Release(300, -300);
    EXPECT_EQ(engine.shell->GetCapturedPlane(), nullptr);
}
