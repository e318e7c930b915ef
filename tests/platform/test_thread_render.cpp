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
        contextThread = std::this_thread::get_id();
        ++started;
    }
    void CreateTexture(const uint32_t* pixels, int width, int height) override {
        std::lock_guard<std::mutex> lock(mutex);
        createThread = std::this_thread::get_id();
        ++textures;
        liveTexture = true;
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
        if (readBack) readBack->assign(static_cast<size_t>(width) * height, 0x11223344u);
    }
    void ThreadEnding() override {
        std::lock_guard<std::mutex> lock(mutex);
        deleteThread = std::this_thread::get_id();
        liveTexture = false;
        ++ended;
    }

    int Draws() {
        std::lock_guard<std::mutex> lock(mutex);
        return draws;
    }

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
        std::memcpy(&expected, &p, 4);
        EXPECT_EQ(display.renderer.firstPixel, expected);
    }

    // Nothing new: nothing is drawn.
    int draws = display.renderer.Draws();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(display.renderer.Draws(), draws);

    sRECT part{60, 40, 80, 60};  // partly outside: only the inside travels
    window->CopyToScreen(part);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() > draws; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        EXPECT_EQ(display.renderer.uploads, 1);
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
    window->processEvents();
    int draws = display.renderer.Draws();
    sRECT small{1, 1, 2, 2};
    window->CopyToScreen(small);
    ASSERT_TRUE(WaitUntil([&] { return display.renderer.Draws() > draws; }));
    {
        std::lock_guard<std::mutex> lock(display.renderer.mutex);
        EXPECT_EQ(display.renderer.textures, 2);
        EXPECT_EQ(display.renderer.lastUpload, all);
    }

    window->MakeWindow(40, 20);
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
    presenter.Attach(&empty);
    EXPECT_FALSE(presenter.ReadBack(&pixels, &w, &h));  // nothing to show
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
