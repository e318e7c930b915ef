// The casino's credits, closing picture, about emblem, comment buttons and
// setup wizard pages as the rooms and dialogs meet them: the credits' names
// show only through the cover's window, full-screen pictures are opaque,
// the emblem and the page pictures keep clear of the texts beside them,
// and the comment buttons take the place of the tests' product's pair. A
// golden contact sheet shows them put together.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoShellScreens.h"
#include "mkresources/kit/Kit.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tex.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

namespace cs = casinoscreens;

using ScreensCel = pack::PlacedCel;

// The box round a cel's visible pixels, in view coordinates
// ({left, top, right, bottom}; right and bottom exclusive).
struct ScreensBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
ScreensBox VisibleBoxOf(const ScreensCel& cel) {
    ScreensBox box;
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x)
            if (cel.At(x, y).alpha != 0) {
                box.left = std::min(box.left, cel.x + x), box.top = std::min(box.top, cel.y + y);
                box.right = std::max(box.right, cel.x + x + 1), box.bottom = std::max(box.bottom, cel.y + y + 1);
            }
    return box;
}

bool AllOpaque(const ScreensCel& cel) {
    return std::all_of(cel.pixels.begin(), cel.pixels.end(), [](const RGBA& p) { return p.alpha == 255; });
}

class CasinoShellScreensArt : public ::testing::Test {
protected:
    const std::vector<ScreensCel>& Sprite(int number) { return sprites_.Sprite(number); }
    // The only cel of a one-cel view; fails the test when it is not one.
    const ScreensCel* OnlyCel(int number) {
        const std::vector<ScreensCel>& cels = Sprite(number);
        EXPECT_EQ(cels.size(), 1u) << number;
        return cels.size() == 1 ? &cels[0] : nullptr;
    }

    pack::PackSprites sprites_;
};

TEST_F(CasinoShellScreensArt, FullScreenPicturesAreOpaqueAndScreenSized) {
    for (int number : {cs::kCreditsBackground, cs::kExitScreen}) {
        SCOPED_TRACE(number);
        const ScreensCel* cel = OnlyCel(number);
        ASSERT_NE(cel, nullptr);
        EXPECT_EQ(cel->x, 0);
        EXPECT_EQ(cel->y, 0);
        EXPECT_EQ(cel->width, cs::kScreenWidth);
        EXPECT_EQ(cel->height, cs::kScreenHeight);
        EXPECT_TRUE(AllOpaque(*cel));
    }
}

TEST_F(CasinoShellScreensArt, CreditsShowOnlyThroughTheCoversWindow) {
    const ScreensCel* cover = OnlyCel(cs::kCreditsCover);
    const ScreensCel* view = OnlyCel(cs::kCreditsView);
    ASSERT_TRUE(cover && view);
    ASSERT_EQ(cover->width, cs::kScreenWidth);
    ASSERT_EQ(cover->height, cs::kScreenHeight);
    // Opaque everywhere but the window; clear in the window's middle, where
    // the names are read.
    const int wl = cs::kCreditsWindowX, wt = cs::kCreditsWindowY;
    const int wr = wl + cs::kCreditsWindowWidth, wb = wt + cs::kCreditsWindowHeight;
    int clearRows = 0;
    for (int y = 0; y < cover->height; ++y) {
        bool rowClear = true;
        for (int x = 0; x < cover->width; ++x) {
            const bool inWindow = x >= wl && x < wr && y >= wt && y < wb;
            if (!inWindow) {
                ASSERT_EQ(cover->At(x, y).alpha, 255) << x << "," << y;
            } else if (cover->At(x, y).alpha != 0) {
                rowClear = false;
            }
        }
        if (y >= wt && y < wb && rowClear) ++clearRows;
    }
    EXPECT_GE(clearRows, cs::kCreditsWindowHeight * 3 / 4);
    // The view starts at x 0 and is taller than the screen, so it scrolls;
    // its names stay inside the window's columns, and its first and last
    // rows are empty so the loop never shows a cut.
    EXPECT_EQ(view->x, 0);
    EXPECT_EQ(view->y, 0);
    EXPECT_EQ(view->width, cs::kScreenWidth);
    EXPECT_GT(view->height, 2 * cs::kScreenHeight);
    const ScreensBox box = VisibleBoxOf(*view);
    ASSERT_FALSE(box.Empty());
    EXPECT_GE(box.left, wl + 8);
    EXPECT_LE(box.right, wr - 8);
    EXPECT_GE(box.top, 20);
    EXPECT_LE(box.bottom, view->height - 20);
}

TEST_F(CasinoShellScreensArt, AboutEmblemStaysLeftOfTheTextAndBelowTheTitle) {
    const ScreensCel* icon = OnlyCel(cs::kAboutIcon);
    ASSERT_NE(icon, nullptr);
    const ScreensBox box = VisibleBoxOf(*icon);
    ASSERT_FALSE(box.Empty());
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, cs::kAboutTextLeft);
    EXPECT_GE(box.top, 32);  // under the dialog's title band
    EXPECT_LE(box.bottom, cs::kAboutDialogHeight - 10);
    EXPECT_GE((box.right - box.left) * (box.bottom - box.top), 50 * 50);
}

TEST_F(CasinoShellScreensArt, CommentButtonsTakeThePlaceOfTheTestProductsPair) {
    const std::vector<ScreensCel>& model = Sprite(kit::kAICommentButtons[0]);
    ASSERT_EQ(model.size(), 4u);
    for (size_t b = 0; b < cs::kCommentButtons.size(); ++b) {
        SCOPED_TRACE(cs::kCommentButtons[b]);
        const std::vector<ScreensCel>& cels = Sprite(cs::kCommentButtons[b]);
        ASSERT_EQ(cels.size(), 4u);  // normal, pressed, disabled, highlighted
        for (size_t i = 0; i < cels.size(); ++i) {
            EXPECT_EQ(cels[i].width, model[i].width);
            EXPECT_EQ(cels[i].height, model[i].height);
            EXPECT_EQ(cels[i].x, model[i].x);
            EXPECT_EQ(cels[i].y, model[i].y);
            // Solid in the middle, where it is clicked.
            EXPECT_EQ(cels[i].At(cels[i].width / 2, cels[i].height / 2).alpha, 255);
            for (size_t j = 0; j < i; ++j) EXPECT_NE(cels[i].pixels, cels[j].pixels) << i << " " << j;
            EXPECT_NE(cels[i].pixels, model[i].pixels);
        }
    }
    EXPECT_NE(Sprite(cs::kCommentButtons[0])[0].pixels, Sprite(cs::kCommentButtons[1])[0].pixels);
}

TEST_F(CasinoShellScreensArt, WizardPagePicturesKeepClearOfTheTextsAndButtons) {
    std::vector<std::vector<RGBA>> seen;
    for (int number : cs::kWizardPages) {
        SCOPED_TRACE(number);
        const ScreensCel* page = OnlyCel(number);
        ASSERT_NE(page, nullptr);
        const ScreensBox box = VisibleBoxOf(*page);
        ASSERT_FALSE(box.Empty());
        EXPECT_GE(box.left, 4);
        EXPECT_LE(box.right, cs::kWizardTextLeft - 4);
        EXPECT_GE(box.top, cs::kWizardTitleBand + 4);
        EXPECT_LE(box.bottom, cs::kWizardButtonsTop - 6);
        EXPECT_GE(box.bottom - box.top, 250);  // a tile down the page, not a stamp
        for (const std::vector<RGBA>& other : seen) EXPECT_NE(page->pixels, other);
        seen.push_back(page->pixels);
    }
}

// ---- the contact sheet ------------------------------------------------------------------------

class ScreensSheet {
public:
    ScreensSheet(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * height, RGBA{20, 20, 28, 255}) {}

    // Draws a cel at its offset from (x, y), each pixel `scale` times, clipped
    // to the box given.
    void Draw(const ScreensCel* c, int x, int y, int scale = 1, int clipTop = 0, int clipBottom = 1 << 30) {
        if (!c) return;
        for (int j = 0; j < c->height * scale; ++j)
            for (int i = 0; i < c->width * scale; ++i) {
                const int px = x + c->x * scale + i, py = y + c->y * scale + j;
                if (px < 0 || py < std::max(0, clipTop) || px >= width_ || py >= std::min(height_, clipBottom))
                    continue;
                const RGBA& s = c->At(i / scale, j / scale);
                pack::BlendOver(pixels_[size_t(py) * width_ + px], s);
            }
    }
    void Fill(int x, int y, int w, int h, RGBA colour) {
        for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
            for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) pixels_[size_t(j) * width_ + i] = colour;
    }

    std::unique_ptr<FrameBuffer> Frame() const { return pack::SheetFrame(width_, height_, pixels_); }

private:
    int width_, height_;
    std::vector<RGBA> pixels_;
};

TEST_F(CasinoShellScreensArt, ScreensContactSheetLooksRight) {
    constexpr int kSheetW = 1280, kSheetH = 1000;
    ScreensSheet sheet(kSheetW, kSheetH);
    const std::vector<ScreensCel>& background = Sprite(cs::kCreditsBackground);
    const std::vector<ScreensCel>& view = Sprite(cs::kCreditsView);
    const std::vector<ScreensCel>& cover = Sprite(cs::kCreditsCover);
    ASSERT_FALSE(background.empty() || view.empty() || cover.empty());
    // The credits twice: the names arriving, then further up the roll.
    const int scrolls[2] = {80, -560};
    for (int k = 0; k < 2; ++k) {
        sheet.Draw(&background[0], k * 640, 0);
        sheet.Draw(&view[0], k * 640, scrolls[k], 1, 0, 480);
        sheet.Draw(&cover[0], k * 640, 0);
    }
    // The closing picture.
    sheet.Draw(OnlyCel(cs::kExitScreen), 0, 500);
    // The wizard's pages, each on the dialog's ivory.
    sheet.Fill(640, 480, 640, 520, RGBA{44, 40, 60, 255});
    for (int p = 0; p < 4; ++p) {
        const int left = 648 + p * 156;
        sheet.Fill(left, 490, 150, 340, RGBA{248, 246, 238, 255});
        sheet.Draw(OnlyCel(cs::kWizardPages[static_cast<size_t>(p)]), left, 490 - 30);
    }
    // The about box, and the comment buttons large and at their size.
    sheet.Draw(Sprite(kit::kSmallDialogBackground).empty() ? nullptr : &Sprite(kit::kSmallDialogBackground)[0], 656,
               826);
    sheet.Draw(OnlyCel(cs::kAboutIcon), 656, 826);
    for (size_t b = 0; b < cs::kCommentButtons.size(); ++b) {
        const std::vector<ScreensCel>& cels = Sprite(cs::kCommentButtons[b]);
        for (size_t i = 0; i < cels.size(); ++i) {
            sheet.Draw(&cels[i], 940 + static_cast<int>(i) * 52, 850 + static_cast<int>(b) * 60, 3);
            sheet.Draw(&cels[i], 1150 + static_cast<int>(i) * 24, 864 + static_cast<int>(b) * 60);
        }
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/casino_screens_sheet.tga"),
              "");
}

}  // namespace
