/*
 * Drives a headless window's queue of dirty rectangles and the steps behind it. Paint queues and
 * merges rectangles, and TruePaintDirty clips them, passes them to the offscreen update handler
 * and presents the result. The fixture installs a handler that only records what it is given, so
 * the tests can see which areas would be redrawn. Other tests cover the frame buffer, the pool of
 * queue nodes, the dirty-area hatching and the screenshot files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pixels/FrameBuffer.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/base/SysInfo.h"
#include "support/temp_dir.h"

namespace {

// Records every rectangle handed to the offscreen repaint.
std::vector<sRECT> repainted;
void RecordRepaint(VWindow*, sRECT& r) { repainted.push_back(r); }

class WindowTest : public ::testing::Test {
protected:
    // The record is shared by all tests in the process, so it is emptied here. Show is needed
    // because a hidden window queues nothing.
    void SetUp() override {
        InitSysInfo();
        repainted.clear();
        SetOffscreenUpdateHandler(RecordRepaint);
        window.MakeWindow(640, 480);
        window.Show();
    }
    // The handler is not part of the window, so it is taken out before the next test.
    void TearDown() override { SetOffscreenUpdateHandler(nullptr); }

    // Takes the rectangle by value so that tests can write it as a braced list.
    void Paint(sRECT r) { window.Paint(r); }
    std::vector<sRECT> Queue() {
        std::vector<sRECT> out;
        for (int i = 0; i < window.UpdateListSize(); ++i) out.push_back(window.UpdateListRect(i));
        return out;
    }

    HeadlessWindow window;
};

}  // namespace

TEST_F(WindowTest, MergesWhenTheUnionWastesLessThanAnEighth) {
    struct Case {
        sRECT a, b;
        std::vector<sRECT> expected;
    };
    // The limit is both areas plus an eighth: 100 + 100 + 25 = 225. The union must stay below it.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {{0, 0, 20, 10}}},                    // 200 < 225
        {{0, 0, 10, 10}, {20, 0, 30, 10}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},   // 300 is not below 225
        {{0, 0, 10, 10}, {0, 11, 10, 21}, {{0, 0, 10, 21}}},                    // 210 < 225 without touching
        {{0, 0, 10, 10}, {2, 2, 8, 8}, {{0, 0, 10, 10}}},                       // swallowed
    };
    for (const Case& c : cases) {
        window.UnPaintAll();
        Paint(c.a);
        Paint(c.b);
        EXPECT_EQ(Queue(), c.expected);
    }
}

TEST_F(WindowTest, MergingRestartsSoALaterUnionCanSwallowAnEarlierRectangle) {
    Paint({0, 0, 10, 10});
    Paint({0, 20, 10, 30});  // apart: 300 vs 200
    // The first union is 10 x 20. With the second rectangle the areas are 200 + 100 and the union
    // is 300, which wastes nothing.
    Paint({0, 10, 10, 20});  // joins the first; the union then takes the second
    EXPECT_EQ(Queue(), (std::vector<sRECT>{{0, 0, 10, 30}}));
}

TEST_F(WindowTest, EmptyRectanglesAndHiddenWindowsQueueNothing) {
    // No width here, no height in the next one.
    Paint({5, 5, 5, 9});
    Paint({5, 9, 8, 9});
    EXPECT_EQ(window.UpdateListSize(), 0);
    window.Hide();
    Paint({0, 0, 10, 10});
    EXPECT_EQ(window.UpdateListSize(), 0);
}

TEST_F(WindowTest, MoreThanThirtyRectanglesBecomeTheWholeWindow) {
    // Neighbours are 18 pixels apart: a union of 22 x 2 = 44 is far above the limit of 9 for two
    // areas of 4, so none merge.
    for (int i = 0; i < 30; ++i) Paint({i * 20, 0, i * 20 + 2, 2});
    EXPECT_EQ(window.UpdateListSize(), 30);
    Paint({0, 400, 2, 402});
    EXPECT_EQ(Queue(), (std::vector<sRECT>{{0, 0, 640, 480}}));
}

TEST_F(WindowTest, RectanglesAreClippedToTheClientAreaBeforePainting) {
    // A dialog shadow hanging past the right and bottom edges.
    Paint({600, 440, 700, 530});
    Paint({-20, -5, 10, 10});
    Paint({650, 0, 700, 10});  // entirely outside: nothing
    window.TruePaintDirty();
    ASSERT_EQ(repainted.size(), 2u);
    EXPECT_EQ(repainted[0], (sRECT{600, 440, 640, 480}));
    EXPECT_EQ(repainted[1], (sRECT{0, 0, 10, 10}));
    // One present for each rectangle that survives clipping; the outside one causes neither
    // repaint nor present.
    EXPECT_EQ(window.PresentCount(), 2);

    // A direct repaint request is clipped the same way.
    repainted.clear();
    sRECT outside{630, 470, 900, 900};
    window.OffscreenUpdate(outside);
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_EQ(repainted[0], (sRECT{630, 470, 640, 480}));
}

TEST_F(WindowTest, FlushRepaintsInArrivalOrderAndPresentsOnlyWhenEnabled) {
    Paint({0, 0, 10, 10});
    Paint({100, 100, 110, 110});
    // A disabled window still queues, repaints and empties its list; only the present is left out.
    window.Disable();
    window.TruePaintDirty();
    EXPECT_EQ(repainted.size(), 2u);
    EXPECT_EQ(repainted[0], (sRECT{0, 0, 10, 10}));
    EXPECT_EQ(window.PresentCount(), 0);
    EXPECT_EQ(window.UpdateListSize(), 0);
    // Two areas of 10 x 10 pixels.
    EXPECT_EQ(sysInfo.offscreenUpdatePixels, 200);
}

TEST_F(WindowTest, MakeWindowTwiceKeepsTheFrameBufferAndItsPicture) {
    FrameBuffer* first = window.GetFrameBuffer();
    // Marks the picture, so a buffer that was kept but cleared would be noticed.
    first->DrawPixel(3, 3, RGBA{1, 2, 3, 255}, kModeCopy);
    window.MakeWindow(640, 480);
    EXPECT_EQ(window.GetFrameBuffer(), first);
    EXPECT_EQ(window.GetFrameBuffer()->PixelAt(3, 3)->blue, 3);
    // A new size changes the buffer, so the old pointer is not used past this call.
    window.MakeWindow(320, 200);
    EXPECT_EQ(window.ClientWidth(), 320);
    EXPECT_EQ(window.GetFrameBuffer()->GetWidth(), 320);
}

TEST_F(WindowTest, NodesComeFromBlocksOfThirtyTwo) {
    window.UnPaintAll();
    // Drain whatever the pool holds so the next node needs a new block.
    std::vector<VWindowRECT*> held;
    // The block count rises only when the pool is empty, so the loop ends holding the first node
    // of a new block.
    int before = VWindowRECT::BlocksAllocated();
    while (VWindowRECT::BlocksAllocated() == before) held.push_back(new VWindowRECT(sRECT{}));
    // Giving that node back leaves all 32 nodes of the new block free.
    delete held.back();
    held.pop_back();
    int blocks = VWindowRECT::BlocksAllocated();
    for (int i = 0; i < 32; ++i) held.push_back(new VWindowRECT(sRECT{}));
    EXPECT_EQ(VWindowRECT::BlocksAllocated(), blocks);  // the freed node and 31 others
    // The 33rd request finds the pool empty and needs another block.
    held.push_back(new VWindowRECT(sRECT{}));
    EXPECT_EQ(VWindowRECT::BlocksAllocated(), blocks + 1);
    for (VWindowRECT* n : held) delete n;
}

TEST_F(WindowTest, ShowDirtyRectsHatchesWithGrowingLineSpacing) {
    sysInfo.showDirtyRects = 1;
    // The spacing carries over from one repaint to the next, so the sequence has to start from a
    // known point.
    ResetDirtyRectHatchForTests();
    std::vector<int> steps;
    for (int i = 0; i < 15; ++i) {
        sRECT r{0, 0, 40, 40};
        window.OffscreenUpdate(r);
        steps.push_back(LastDirtyRectHatchStep());
    }
    // Thirteen spacings, 2 to 14, then it starts again at 2.
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 2, 3}));
    // The first hatch line sits on the rectangle's top row.
    EXPECT_EQ(window.GetFrameBuffer()->PixelAt(10, 0)->red, 255);
}

TEST_F(WindowTest, ScreenshotsTakeTheFirstFreeNumber) {
    TempDir dir;
    window.GetFrameBuffer()->DrawPixel(0, 0, RGBA{10, 20, 30, 255}, kModeCopy);
    ASSERT_TRUE(window.saveScreenshot("shots"));
    // A trailing slash leads to the same directory, where number 000 is now taken.
    ASSERT_TRUE(window.saveScreenshot("shots/"));
    EXPECT_TRUE(TestFileExists("shots/screenshot000.tga"));
    EXPECT_TRUE(TestFileExists("shots/screenshot001.tga"));
    std::string bytes = ReadTestFile("shots/screenshot000.tga");
    // An 18-byte TGA header, then four bytes a pixel.
    ASSERT_EQ(bytes.size(), 18u + 640u * 480u * 4u);
    // Bit 5 of the TGA image descriptor puts the origin at the top left.
    EXPECT_EQ(static_cast<unsigned char>(bytes[17]), 32);  // rows top first
    // Blue, green, red, alpha.
    EXPECT_EQ(static_cast<unsigned char>(bytes[18]), 30);
    EXPECT_EQ(static_cast<unsigned char>(bytes[20]), 10);
}
