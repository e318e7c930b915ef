/*
 * Checks how a print job converts between screen pixels and device units, using a fake device with
 * fixed answers in place of a printer. The tests call Scale and Align separately, then
 * SimulateStretchBltToPage, which applies both and converts the result back to pixels. The
 * horizontal and vertical factors differ, so mixing up the axes changes the expected numbers.
 * Debug output goes into a list, where a test can look for assertions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/PrintCanvas.h"
#include "platform/pixels/VPrintJob.h"

namespace {

// A device of 2 x 3 units per pixel with a 1000 x 1500 printable area on an
// 1100 x 1700 page, offset (50, 100).
class FakePrintJob : public VPrintJob {
public:
    int PrintRect(VWindow*, sRECT*, sRECT*, int, int) override { return 1; }
    bool GetScaleFactors(float* x, float* y) override {
        *x = fx;
        *y = fy;
        // Clearing known makes both queries report failure although the outputs are still filled
        // in, so the caller has to test the result.
        return known;
    }
    bool GetPrintableArea(int* w, int* h, int* pw, int* ph, int* ox, int* oy) override {
        *w = 1000;
        *h = 1500;
        *pw = 1100;
        *ph = 1700;
        *ox = 50;
        *oy = 100;
        return known;
    }
    int AbortDocument() override { return 0; }

    float fx = 2.0f;
    float fy = 3.0f;
    bool known = true;
};

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDebugStringSink([this](const char* s) { log.push_back(s); });
    }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { SetDebugStringSink(nullptr); }
    FakePrintJob job;
    std::vector<std::string> log;
};

sRECT R(int l, int t, int r, int b) { return sRECT{l, t, r, b}; }

}  // namespace

// The printable area is divided by the factors: 1000 / 2 and 1500 / 3 both give 500. A failed
// query or a zero factor gives 0.
TEST_F(PrintJobTest, PageSizeInScreenPixels) {
    EXPECT_EQ(job.GetPageWidth(), 500);
    EXPECT_EQ(job.GetPageHeight(), 500);
    job.known = false;
    EXPECT_EQ(job.GetPageWidth(), 0);
    job.known = true;
    job.fx = 0.0f;  // no factor: nothing to divide by
    EXPECT_EQ(job.GetPageWidth(), 0);
}

// Mode 1 scales the destination as it stands. Mode 2 keeps its corner in device units and fits the
// source to the printable area. Modes 3, 4 and 5 scale the corner and take the size from the
// source, the destination's width or its height. Mode 150 acts as a percentage: 100 x 1.5 x 2 =
// 300 wide and 50 x 1.5 x 3 = 225 high.
TEST_F(PrintJobTest, ScaleModes) {
    struct Case {
        int mode;
        sRECT dest;
        sRECT expected;
    };
    // The corner is away from zero to show that only the size of the source counts.
    sRECT source = R(7, 9, 107, 59);  // 100 x 50
    const Case cases[] = {
        {1, R(10, 20, 30, 40), R(20, 60, 60, 120)},
        {2, R(5, 6, 0, 0), R(5, 6, 1005, 506)},  // fit: min(1000/100, 1500/50) = 10
        {3, R(10, 20, 0, 0), R(20, 60, 220, 210)},
        {4, R(0, 0, 40, 99), R(0, 0, 80, 60)},   // width 40 stays, height 20
        {5, R(0, 0, 99, 30), R(0, 0, 120, 90)},  // height 30 stays, width 60
        {150, R(10, 20, 0, 0), R(20, 60, 320, 285)},
    };
    for (const Case& c : cases) {
        sRECT dest = c.dest;
        EXPECT_EQ(job.Scale(&source, &dest, c.mode), 1) << c.mode;
        EXPECT_EQ(dest, c.expected) << c.mode;
    }
    sRECT dest = R(1, 2, 3, 4);
    EXPECT_EQ(job.Scale(&source, &dest, 7), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("Assert: false"), std::string::npos);
}

TEST_F(PrintJobTest, EmptySourceOrNoFactorsCannotBeScaled) {
    sRECT empty = R(10, 10, 10, 10);
    // These modes work from the proportions of the source, which a source of zero size does not
    // have.
    for (int mode : {2, 4, 5}) {
        sRECT dest = R(0, 0, 40, 40);
        EXPECT_EQ(job.Scale(&empty, &dest, mode), 0) << mode;
    }
    job.fy = 0.0f;
    sRECT source = R(0, 0, 10, 10);
    sRECT dest = R(0, 0, 10, 10);
    EXPECT_EQ(job.Scale(&source, &dest, 3), 0);
    EXPECT_EQ(job.SimulateStretchBltToPage(&source, &dest, 3, 0), 0);
}

// Flags 1 and 2 move the rectangle to the top and bottom, 4 and 8 to the left and right, and 16
// and 32 centre it on the whole page. The size stays 100 x 200, an axis without a flag keeps its
// position, and flags for different axes combine.
TEST_F(PrintJobTest, AlignFlags) {
    struct Case {
        int flags;
        sRECT expected;
    };
    const Case cases[] = {
        {1, R(10, 0, 110, 200)},
        {2, R(10, 1300, 110, 1500)},
        {4, R(0, 20, 100, 220)},
        {8, R(900, 20, 1000, 220)},
        // 750 - 100 rounded, + (1700 - 1500) / 2, - offset 100
        {16, R(10, 650, 110, 850)},
        // 500 - 50, + (1100 - 1000) / 2, - offset 50
        {32, R(450, 20, 550, 220)},
        {1 | 8, R(900, 0, 1000, 200)},
    };
    for (const Case& c : cases) {
        sRECT dest = R(10, 20, 110, 220);
        EXPECT_EQ(job.Align(&dest, c.flags), 1) << c.flags;
        EXPECT_EQ(dest, c.expected) << c.flags;
    }
    job.known = false;
    sRECT dest = R(10, 20, 110, 220);
    EXPECT_EQ(job.Align(&dest, 1), 0);
}

TEST_F(PrintJobTest, StretchToPageComesBackInPixels) {
    sRECT source = R(0, 0, 100, 50);
    // A null destination is accepted, and the call still reports success.
    EXPECT_EQ(job.SimulateStretchBltToPage(&source, nullptr, 3, 5), 1);
    sRECT dest = R(0, 0, 0, 0);
    EXPECT_EQ(job.SimulateStretchBltToPage(&source, &dest, 3, 8), 1);
    // 200 x 150 device units pushed to the right edge (1000), then back.
    EXPECT_EQ(dest, R(400, 0, 500, 50));
    dest = R(0, 0, 0, 0);
    EXPECT_EQ(job.SimulateStretchBltToPage(&source, &dest, 2, 0), 1);
    // The height of 500 device units divided by 3 is 166.67, which is rounded to 167.
    EXPECT_EQ(dest, R(0, 0, 500, 167));  // fit: factor 10, then halved and thirded
    EXPECT_EQ(job.SimulateStretchBltToPage(&source, &dest, 6, 0), 0);
}

TEST(PrintCanvas, OwnsAFrameBufferAndShowsNothing) {
    PrintCanvas canvas(64, 32);
    ASSERT_NE(canvas.GetFrameBuffer(), nullptr);
    EXPECT_EQ(canvas.GetFrameBuffer()->GetWidth(), 64);
    EXPECT_EQ(canvas.GetFrameBuffer()->GetHeight(), 32);
    canvas.GoFullScreen();
    canvas.ToggleFullScreen();
    // Checked after both requests, so neither may leave the canvas in full-screen mode.
    EXPECT_FALSE(canvas.InFullScreen());
    EXPECT_FALSE(canvas.CanToggleFullScreen());
}
