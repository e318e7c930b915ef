// The render thread: started by the first picture, drawing only what
// changed, at most 60 frames a second, and joined with its texture deleted
// in its own context when the window goes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/pixels/FrameBuffer.h"
#include "platform/app/RenderThread.h"
#include "platform/app/Window.h"
#include "test_thread_support.h"

namespace {

// Records what the render thread asks for, and on which thread.
class FakeRenderer : public Renderer {
public:
    void ThreadStarted() override {
        std::lock_guard<std::mutex> lock(mutex);
        // The first test compares the threads that create and delete the texture with this one,
        // since a texture has to be handled in the context it belongs to.
        contextThread = std::this_thread::get_id();
        ++started;
    }
    void CreateTexture(const uint32_t* pixels, int width, int height) override {
        std::lock_guard<std::mutex> lock(mutex);
        createThread = std::this_thread::get_id();
        ++textures;
        liveTexture = true;
        // A new texture takes the whole picture, so it is recorded as an upload of the full size
        // without raising the upload count.
        lastUpload = sRECT{0, 0, width, height};
        firstPixel = pixels[0];
    }
    void UploadRect(const uint32_t*, int, int, const sRECT& r) override {
        std::lock_guard<std::mutex> lock(mutex);
        ++uploads;
        lastUpload = r;
    }
    void DrawAndPresent(int width, int height, std::vector<uint32_t>* readBack) override {
        std::lock_guard<std::mutex> lock(mutex);
        ++draws;
        // The colour does not matter: the read-back test looks only at the size and the number of
        // pixels.
        if (readBack) readBack->assign(static_cast<size_t>(width) * height, 0x11223344u);
    }
    void ThreadEnding() override {
        std::lock_guard<std::mutex> lock(mutex);
        deleteThread = std::this_thread::get_id();
        liveTexture = false;
        ++ended;
    }

    // Takes the mutex itself, so it must not be called by a thread that already holds it;
    // std::mutex cannot be locked twice.
    int Draws() {
        std::lock_guard<std::mutex> lock(mutex);
        return draws;
    }

    // Guards all the fields below, which the render thread writes while the test reads them.
    std::mutex mutex;
    std::thread::id contextThread, createThread, deleteThread;
    int started = 0, textures = 0, uploads = 0, draws = 0, ended = 0;
    bool liveTexture = false;
    sRECT lastUpload;
    uint32_t firstPixel = 0;
};

// A display whose frames go to the fake renderer through a real presenter.
class PresentingDisplay : public HeadlessDisplay {
public:
    FramePresenter* Presenter() override { return &presenter; }
    // Declared before the presenter that is built on it, so that it is also destroyed after the
    // presenter.
    FakeRenderer renderer;
    FramePresenter presenter{renderer};
};

class RenderThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformGlobals();
        TheGameWindowController().SetDisplayHost(&display);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test before it deletes its window, so the render thread is
        // stopped here in any case, before the globals are reset.
        display.presenter.Stop();
        ResetPlatformGlobals();
    }
    PresentingDisplay display;
};

}  // namespace

TEST_F(RenderThreadTest, TheFirstPictureStartsTheThreadAndLaterOnesUploadOnlyTheirRectangle) {
    auto* window = new Window;
    window->MakeWindow(64, 48);
    window->Show();
    // Making and showing a window is not enough to start the thread; it takes a first
    // CopyToScreen.
    EXPECT_FALSE(display.presenter.IsRunning());
    *window->GetFrameBuffer()->PixelAt(0, 0) = TEX_PIXEL{255, 1, 2, 3};
    sRECT all{0, 0, 64, 48};
    window->CopyToScreen(all);
    EXPECT_TRUE(display.presenter.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() >= 1; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        EXPECT_EQ(display.renderer.textures, 1);
        EXPECT_EQ(display.renderer.lastUpload, all);
        uint32_t expected;
        TEX_PIXEL p{255, 1, 2, 3};
        // Copying the bytes gives the value the renderer sees, whatever order the colour fields
        // have in memory.
        std::memcpy(&expected, &p, 4);
        EXPECT_EQ(display.renderer.firstPixel, expected);
    }

    // Nothing new: nothing is drawn.
    int draws = display.renderer.Draws();
    // About six frames' worth of time, so a thread that redrew without a change would be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(display.renderer.Draws(), draws);

    sRECT part{60, 40, 80, 60};  // partly outside: only the inside travels
    window->CopyToScreen(part);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() > draws; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        EXPECT_EQ(display.renderer.uploads, 1);
        // The rectangle reached to 80 by 60 and is cut to the 64 by 48 window, while the texture
        // made for the first picture is kept.
        EXPECT_EQ(display.renderer.lastUpload, (sRECT{60, 40, 64, 48}));
        EXPECT_EQ(display.renderer.textures, 1);
    }

    std::thread::id renderThread;
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        renderThread = display.renderer.contextThread;
    }
    delete window;  // joins the render thread
    EXPECT_FALSE(display.presenter.IsRunning());
    // Locked only after the delete: ThreadEnding takes the same mutex, so holding it while the
    // render thread is being joined would block both for good.
    std::lock_guard<std::mutex> lock(display.renderer.mutex);
    EXPECT_EQ(display.renderer.ended, 1);
    EXPECT_FALSE(display.renderer.liveTexture);
    EXPECT_NE(renderThread, std::this_thread::get_id());
    EXPECT_EQ(display.renderer.createThread, renderThread);
    EXPECT_EQ(display.renderer.deleteThread, renderThread);
    EXPECT_EQ(gWind, nullptr);
}

TEST_F(RenderThreadTest, ItDrawsAtMostSixtyFramesASecond) {
    auto* window = new Window;
    window->MakeWindow(16, 16);
    sRECT all{0, 0, 16, 16};
    window->CopyToScreen(all);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() >= 1; }));
    int before = display.renderer.Draws();
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(250)) window->CopyToScreen(all);
    int drawn = display.renderer.Draws() - before;
    EXPECT_GE(drawn, 1);
    // A quarter of a second has room for 15 frames; the two extra allow for frames falling on
    // either end of the measured time.
    EXPECT_LE(drawn, 60 / 4 + 2);
    delete window;
}

TEST_F(RenderThreadTest, ANewSizeOrALostTextureRebuildsFromTheWholePicture) {
    auto* window = new Window;
    window->MakeWindow(32, 32);
    sRECT all{0, 0, 32, 32};
    window->CopyToScreen(all);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() >= 1; }));

    TheEventQueue().Append(EventEntry{EventEntry::kDisplayResourcesLost});
    // The loss is only queued above; the window acts on it when it processes its events, so this
    // must come before the next picture.
    window->processEvents();
    int draws = display.renderer.Draws();
    sRECT small{1, 1, 2, 2};
    window->CopyToScreen(small);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() > draws; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        // One pixel was asked for, but a fresh texture holds nothing yet, so the whole picture has
        // to travel again.
        EXPECT_EQ(display.renderer.textures, 2);
        EXPECT_EQ(display.renderer.lastUpload, all);
    }

    window->MakeWindow(40, 20);
    // Read again after the resize, so that the wait below is for a picture of the new size and not
    // for an earlier one.
    draws = display.renderer.Draws();
    window->CopyToScreen(small);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() > draws; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        EXPECT_EQ(display.renderer.textures, 3);
        EXPECT_EQ(display.renderer.lastUpload, (sRECT{0, 0, 40, 20}));
    }
    delete window;
}

TEST_F(RenderThreadTest, AReadBackWaitsForTheNextFrameAndNeedsAPicture) {
    FramePresenter& presenter = display.presenter;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    EXPECT_FALSE(presenter.ReadBack(&pixels, &w, &h));  // no render thread yet

    PresentBuffer empty;
    // An attached buffer without a picture is a case of its own: there is something to ask, but no
    // frame to wait for.
    presenter.Attach(&empty);
    EXPECT_FALSE(presenter.ReadBack(&pixels, &w, &h));  // nothing to show
    // Taken off again before the window brings its own buffer, and before this local goes out of
    // scope.
    presenter.Detach(&empty);

    auto* window = new Window;
    window->MakeWindow(8, 4);
    sRECT all{0, 0, 8, 4};
    window->CopyToScreen(all);
    ASSERT_TRUE(presenter.ReadBack(&pixels, &w, &h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(pixels.size(), 32u);
    delete window;
    EXPECT_FALSE(presenter.ReadBack(&pixels, &w, &h));
}

namespace {

// What the present buffer held while a pass was still being painted.
struct MidPass {
    Window* window = nullptr;
    int repaints = 0;
    bool sawReady = false;
    bool sawPaintedPixel = false;
};
// The update handler gets only a window and a rectangle, so its findings are kept in a global that
// the test sets afresh before the pass.
MidPass midPass;
constexpr uint32_t kPassColour = 0xFF00FF00u;

// Paints the rectangle into the frame buffer as a real handler would, then looks at once at the
// present buffer. Neither the ready mark nor the new colour may be there yet, because the pass is
// still going on.
void PaintAndLook(VWindow* window, sRECT& r) {
    FrameBuffer* frame = window->GetFrameBuffer();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) std::memcpy(static_cast<void*>(frame->PixelAt(x, y)), &kPassColour, 4);
    ++midPass.repaints;
    PresentBuffer& present = midPass.window->GetPresentBuffer();
    std::lock_guard<std::mutex> lock(present.mutex);
    // Once true it stays true, so a single early sight in either of the two repaints is enough to
    // fail the test.
    midPass.sawReady = midPass.sawReady || present.dirty;
    for (uint32_t p : present.pixels) midPass.sawPaintedPixel = midPass.sawPaintedPixel || p == kPassColour;
}

}  // namespace

TEST(WindowPresentPass, ThePictureIsMarkedReadyOnceAfterTheWholePass) {
    ResetPlatformGlobals();
    HeadlessDisplay display;  // no render thread: the buffer stays as the pass leaves it
    TheGameWindowController().SetDisplayHost(&display);
    {
        Window window;
        window.MakeWindow(64, 48);
        window.Show();
        sRECT all{0, 0, 64, 48};
        window.CopyToScreen(all);  // the first picture, outside any pass: shown at once
        PresentBuffer& present = window.GetPresentBuffer();
        {
            // The inner block lets go of the mutex before the pass, because PaintAndLook locks it
            // again on this same thread.
            std::lock_guard<std::mutex> lock(present.mutex);
            EXPECT_TRUE(present.dirty);
            present.dirty = false;  // as the render thread leaves it after drawing
            present.rebuild = false;
            present.dirtyRect = sRECT{};
        }

        midPass = MidPass{&window};
        SetOffscreenUpdateHandler(PaintAndLook);
        sRECT oldPlace{0, 0, 8, 8}, newPlace{40, 30, 48, 38};  // a dragged dialog's two places
        window.Paint(oldPlace);
        window.Paint(newPlace);
        // Paint only notes the rectangles. The two lie apart and must stay separate, as a pass
        // with a single repaint would have no halfway point to look at.
        ASSERT_EQ(window.UpdateListSize(), 2);
        window.TruePaintDirty();
        SetOffscreenUpdateHandler(nullptr);

        EXPECT_EQ(midPass.repaints, 2);
        EXPECT_FALSE(midPass.sawReady) << "the render thread could show half a pass";
        EXPECT_FALSE(midPass.sawPaintedPixel) << "the pass reached the screen before it ended";
        std::lock_guard<std::mutex> lock(present.mutex);
        EXPECT_TRUE(present.dirty);
        // The smallest rectangle around both places: from 0, 0 of the old one to 48, 38 of the new
        // one.
        EXPECT_EQ(present.dirtyRect, (sRECT{0, 0, 48, 38}));
        EXPECT_EQ(present.pixels[0], kPassColour);
        // Row 37, column 47 is the last pixel of the new place, since right and bottom edges are
        // exclusive.
        EXPECT_EQ(present.pixels[static_cast<size_t>(37) * 64 + 47], kPassColour);
        // The pixel at 20, 20 lies inside the marked rectangle but in neither place, so it still
        // has its value from the first picture.
        EXPECT_EQ(present.pixels[static_cast<size_t>(20) * 64 + 20], 0u);  // between the two: untouched
    }
    ResetPlatformGlobals();
}
