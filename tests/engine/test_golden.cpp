// A headless run of the tests' shell: a background, an animated prop, a
// moving actor and a dialog with a translucent shadow that the user drags.
// After a fixed number of ticks the frame buffer must equal the golden
// image in tests/engine/golden/. Set CASINO_REGENERATE_GOLDEN=1 to rewrite
// it (and look at the new picture before committing it).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/zebCycle.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tga.h"
#include "support/golden_file.h"
#include "support/golden_switch.h"

namespace {

constexpr int kGoldenBackground = 800;
constexpr int kProp = 801;
constexpr int kActor = 802;
constexpr int kDialog = 803;

std::string GoldenPath(const char* name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/golden/" + name;
}

// A felt table: two greens in diagonal bands and a darker rim.
TestImage Felt() {
    TestImage image = SolidImage(640, 480, RGBA{0, 0, 0, 255});
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool rim = x < 12 || y < 12 || x >= 628 || y >= 468;
            bool band = ((x + y) / 40) % 2 == 0;
            image.pixels[y * 640 + x] = rim ? RGBA{60, 30, 10, 255} : band ? RGBA{0, 110, 40, 255} : RGBA{0, 96, 36, 255};
        }
    return image;
}

// Four cels of a card-sized sign, each a different colour with a frame.
std::vector<TestImage> Signs() {
    const RGBA colours[4] = {{220, 40, 40, 255}, {240, 200, 40, 255}, {40, 120, 220, 255}, {240, 240, 240, 255}};
    std::vector<TestImage> cels;
    for (const RGBA& c : colours) {
        TestImage cel = SolidImage(40, 56, c);
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 40; ++x)
                if (x < 2 || y < 2 || x >= 38 || y >= 54) cel.pixels[y * 40 + x] = RGBA{20, 20, 20, 255};
        cels.push_back(cel);
    }
    return cels;
}

// A round chip with a soft edge, anchored at its centre.
TestImage Chip() {
    TestImage image = SolidImage(32, 32, RGBA{0, 0, 0, 0}, -16, -16);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int dx = 2 * x - 31, dy = 2 * y - 31;
            int d2 = dx * dx + dy * dy;
            if (d2 < 26 * 26)
                image.pixels[y * 32 + x] = (d2 < 14 * 14) ? RGBA{250, 250, 250, 255} : RGBA{30, 30, 200, 255};
            else if (d2 < 31 * 31)
                image.pixels[y * 32 + x] = RGBA{30, 30, 200, 128};
        }
    return image;
}

// A 220 x 140 panel with a title strip and a 10-pixel translucent shadow.
TestImage Panel() {
    TestImage image = SolidImage(220, 140, RGBA{0, 0, 0, 0});
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 220; ++x) {
            if (x < 210 && y < 130)
                image.pixels[y * 220 + x] = y < 24 ? RGBA{40, 40, 120, 255} : RGBA{210, 205, 190, 255};
            else if (x >= 10 && y >= 10)
                image.pixels[y * 220 + x] = RGBA{0, 0, 0, 96};
        }
    return image;
}

void WriteGolden(const std::string& path, FrameBuffer* frame) {
    std::vector<RGBA> pixels;
    for (int y = 0; y < frame->GetHeight(); ++y)
        for (int x = 0; x < frame->GetWidth(); ++x) pixels.push_back(TEX_PIXELtoRGBA(*frame->PixelAt(x, y)));
    std::vector<uint8_t> bytes = EncodeTGA32(pixels.data(), frame->GetWidth(), frame->GetHeight());
    ASSERT_TRUE(WriteGoldenPicture(path, bytes)) << "cannot write " << path;
}

// Compares the frame with the golden picture; on a difference says how many
// pixels differ, where (their bounding box) and the first one.
void ExpectMatchesGolden(const std::string& path, FrameBuffer* frame) {
    std::vector<uint8_t> stored;
    ASSERT_TRUE(ReadGoldenPicture(path, &stored))
        << "no golden image at " << path << " (run with CASINO_REGENERATE_GOLDEN=1 to make it)";
    int width = 0, height = 0;
    std::vector<RGBA> golden;
    bool read = loadImage(stored.data(), stored.size(), &width, &height, &golden, "golden image");
    ASSERT_TRUE(read) << path << " is not a readable TGA";
    ASSERT_EQ(width, frame->GetWidth());
    ASSERT_EQ(height, frame->GetHeight());
    int differing = 0;
    sRECT box{width, height, -1, -1};
    std::string first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RGBA want = golden[static_cast<size_t>(y) * width + x];
            RGBA got = TEX_PIXELtoRGBA(*frame->PixelAt(x, y));
            if (want == got) continue;
            if (differing++ == 0) {
                char text[160];
                std::snprintf(text, sizeof text, "first at (%d, %d): golden %d,%d,%d,%d, frame %d,%d,%d,%d", x, y,
                              want.red, want.green, want.blue, want.alpha, got.red, got.green, got.blue, got.alpha);
                first = text;
            }
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    EXPECT_EQ(differing, 0) << differing << " pixels differ from " << path << " within (" << box.left << ", "
                            << box.top << ") - (" << box.right << ", " << box.bottom << "); " << first;
}

}  // namespace

TEST(GoldenTest, AHeadlessSceneEndsOnTheGoldenPicture) {
    EngineHarness engine;
    engine.shell->SetDoubleClickOn(false);
    AddTestSprite(kGoldenBackground, {{Felt()}});
    AddTestSprite(kProp, {Signs()});
    AddTestSprite(kActor, {{Chip()}});
    AddTestSprite(kDialog, {{Panel()}});

    zebPlane* dialog = nullptr;
    zebProp* sign = nullptr;
    zebActor* chip = nullptr;
    engine.EnterRoom([&](TestRoom& room) {
        room.SetBackgroundView(kGoldenBackground);
        zebPlane* main = ZEBshell->pMainPlane;
        sign = main->AddViewAsProp(nullptr, 1, kProp, 60, 60, 10, new zebCycleForward, nullptr, 0, 255, false);
        sign->cycleSpeed = 7;
        chip = main->AddViewAsActor(nullptr, 2, kActor, 80, 400, 20, nullptr, nullptr, nullptr, 0, 255, false);
        chip->moveSpeed = 3;
        chip->stepSize = 9;
        chip->SetMotion(new zebMotionTo(nullptr, 560, 90, false));  // planned with the speeds above

        dialog = new zebPlane(false, main, 10, 10);
        dialog->SetBackgroundView(kDialog, 0);
        dialog->Posn(240, 170);
        dialog->AddRect(nullptr, 3, 120, 40, 40, 50, 1, RGB{90, 60, 20}, RGB{240, 230, 200});
        dialog->AddLine(nullptr, 4, 20, 110, 190, 110, 2, 120, 120, 120, 255, 4);
        dialog->Show();
    });
    ASSERT_NE(dialog, nullptr);

    engine.RunTicks(30);
    // Drag the dialog by its title strip, in three moves.
    engine.Press(300, 180);
    engine.RunTicks(5);
    engine.Move(330, 220);
    engine.RunTicks(5);
    engine.Move(360, 260);
    engine.RunTicks(5);
    engine.Move(400, 290);
    engine.Release(400, 290);
    engine.RunTicks(45);

    EXPECT_EQ(dialog->GetX(), 340);
    EXPECT_EQ(dialog->GetY(), 280);
    EXPECT_NE(chip->GetMotion(), nullptr);  // still on its way
    EXPECT_GT(chip->GetX(), 80);

    // What the dirty rectangles built up equals a repaint of everything: no
    // trails, no stale pixels.
    std::vector<TEX_PIXEL> incremental;
    FrameBuffer* frame = engine.Frame();
    for (int y = 0; y < frame->GetHeight(); ++y)
        for (int x = 0; x < frame->GetWidth(); ++x) incremental.push_back(*frame->PixelAt(x, y));
    sRECT all{0, 0, 640, 480};
    engine.Window()->Paint(all);
    engine.Window()->TruePaintDirty();
    int stale = 0;
    for (int y = 0; y < frame->GetHeight(); ++y)
        for (int x = 0; x < frame->GetWidth(); ++x)
            if (!(incremental[static_cast<size_t>(y) * 640 + x] == *frame->PixelAt(x, y))) ++stale;
    EXPECT_EQ(stale, 0);

    std::string path = GoldenPath("headless_scene.tga");
    if (RegenerateGoldenImages()) {
        WriteGolden(path, engine.Frame());
        GTEST_SKIP() << "golden image rewritten: " << path;
    }
    ExpectMatchesGolden(path, engine.Frame());
}
