// Every pixel of every game room is painted by something opaque: a whole
// repaint over a frame filled with one colour matches a repaint over another.
// A hole no layer covers would show whatever was there before (a dialog
// closed over the reels once left its pieces in the reel window).

#include <string>
#include <vector>

#include "casino_rooms_fixture.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"

namespace {

// The frame after a whole repaint over `fill`.
std::vector<uint32_t> RepaintOver(FrameBuffer& frame, RGBA fill) {
    frame.DrawClosedRect(0, 0, frame.GetWidth() - 1, frame.GetHeight() - 1, fill, kModeCopy);
    VWindow* window = pApp->mainWindow;
    window->PaintAll();
    window->TruePaintDirty();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < frame.GetHeight(); ++y)
        for (int x = 0; x < frame.GetWidth(); ++x) {
            const TEX_PIXEL p = *frame.PixelAt(x, y);
            pixels.push_back(uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue);
        }
    return pixels;
}

// The bounds and count of the pixels where the two repaints differ.
std::string Unpainted(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    int count = 0, left = width, top = 1 << 30, right = -1, bottom = -1;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (count == 0) return "";
    return std::to_string(count) + " pixels unpainted in " + std::to_string(left) + "," + std::to_string(top) + "-" +
           std::to_string(right) + "," + std::to_string(bottom);
}

}  // namespace

TEST_F(CasinoRooms, EveryRoomPaintsEveryPixel) {
    for (int game = 0; game < GameRegistry::kNumRecords; ++game) {
        SCOPED_TRACE(game);
        h.EnterRoom(game);
        ASSERT_EQ(h.Shell().GetCurrentRoomNum(), game);
        h.RunTicks(30);
        FrameBuffer* frame = HeadlessMainFrame();
        ASSERT_NE(frame, nullptr);
        const std::vector<uint32_t> magenta = RepaintOver(*frame, RGBA{255, 0, 255, 255});
        const std::vector<uint32_t> cyan = RepaintOver(*frame, RGBA{0, 255, 255, 255});
        EXPECT_EQ(Unpainted(magenta, cyan, frame->GetWidth()), "");
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}
