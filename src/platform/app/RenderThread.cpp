/*
 * Carries pictures from a shared PresentBuffer to the Renderer on a thread of its own. Attach
 * names the buffer and starts ThreadMain, whose loop calls Update once per pass until Stop sets
 * quit_ and joins it. ReadBack runs the other way: a caller posts a request under readMutex_ and
 * sleeps until Update, or the thread's exit, answers it. controlMutex_ is held across the join, so
 * code on the render thread must not call Attach, Detach or Stop.
 */
#include "platform/app/RenderThread.h"

#include "platform/base/Timer.h"

FramePresenter::FramePresenter(Renderer& renderer) : renderer_(renderer) {}

FramePresenter::~FramePresenter() { Stop(); }

void FramePresenter::Attach(PresentBuffer* buffer) {
    std::lock_guard<std::mutex> lock(controlMutex_);
    buffer_.store(buffer);
    if (thread_.joinable()) return;
    quit_ = false;
    running_ = true;
    {
        // Raised before the thread exists, so a ReadBack made straight after Attach waits for a
        // frame instead of failing.
        std::lock_guard<std::mutex> read(readMutex_);
        acceptingReads_ = true;
    }
    thread_ = std::thread([this] { ThreadMain(); });
}

void FramePresenter::Detach(PresentBuffer* buffer) {
    {
        std::lock_guard<std::mutex> lock(controlMutex_);
        if (buffer_.load() != buffer) return;
    }
    // Stop locks controlMutex_ itself and std::mutex is not recursive, so the check above has to
    // release it first.
    Stop();
    buffer_.store(nullptr);
}

void FramePresenter::Stop() {
    std::lock_guard<std::mutex> lock(controlMutex_);
    if (!thread_.joinable()) return;
    quit_ = true;
    thread_.join();
    running_ = false;
}

void FramePresenter::ThreadMain() {
    FramerateManager limiter;
    limiter.setMaxFPS(kMaxFPS);
    renderer_.ThreadStarted();
    while (!quit_) {
        limiter.yield();
        if (quit_) break;
        Update();
    }
    renderer_.ThreadEnding();
    textureMade_ = false;
    // A reader waiting for a frame that will not come is let go.
    std::lock_guard<std::mutex> read(readMutex_);
    acceptingReads_ = false;
    readWanted_ = false;
    readDone_.notify_all();
}

void FramePresenter::Update() {
    PresentBuffer* buffer = buffer_.load();
    // Taken and cleared in one step, so a RequestRedraw arriving later in this pass is kept for
    // the next.
    bool draw = redraw_.exchange(false);
    int width = 0, height = 0;
    bool wantRead = false;
    {
        std::lock_guard<std::mutex> read(readMutex_);
        wantRead = readWanted_;
    }
    if (buffer) {
        std::lock_guard<std::mutex> lock(buffer->mutex);
        width = buffer->width;
        height = buffer->height;
        // A 640 x 480 buffer must hold exactly 307200 pixels; until size and contents agree, dirty
        // stays set and nothing is uploaded.
        bool havePicture = width > 0 && height > 0 &&
                           buffer->pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
        if (havePicture && buffer->dirty) {
            if (buffer->rebuild || !textureMade_) {
                renderer_.CreateTexture(buffer->pixels.data(), width, height);
                textureMade_ = true;
                buffer->rebuild = false;
            } else {
                renderer_.UploadRect(buffer->pixels.data(), width, height, buffer->dirtyRect);
            }
            buffer->dirty = false;
            buffer->dirtyRect = sRECT{};
            draw = true;
        }
        if (!havePicture || !textureMade_) draw = false;
    }
    if (wantRead && !draw && !textureMade_) {
        // Nothing to show yet: the reader gets no picture.
        std::lock_guard<std::mutex> read(readMutex_);
        readWanted_ = false;
        readReady_ = true;
        readDone_.notify_all();
        return;
    }
    if (!draw && !wantRead) return;
    std::vector<uint32_t> pixels;
    // Drawn after the buffer's lock is released, so the game thread can copy new pixels in while
    // the frame is shown.
    renderer_.DrawAndPresent(width, height, wantRead ? &pixels : nullptr);
    ++framesDrawn_;
    if (wantRead) {
        std::lock_guard<std::mutex> read(readMutex_);
        readPixels_ = std::move(pixels);
        readWidth_ = width;
        readHeight_ = height;
        readWanted_ = false;
        readReady_ = true;
        readDone_.notify_all();
    }
}

bool FramePresenter::ReadBack(std::vector<uint32_t>* pixels, int* width, int* height) {
    std::unique_lock<std::mutex> read(readMutex_);
    if (!acceptingReads_) return false;
    readWanted_ = true;
    readReady_ = false;
    readPixels_.clear();
    // The thread's exit wakes the caller too; if no answer came before it, readReady_ is still
    // false and the result is false.
    readDone_.wait(read, [this] { return readReady_ || !acceptingReads_; });
    if (!readReady_ || readPixels_.empty()) return false;
    if (pixels) *pixels = std::move(readPixels_);
    if (width) *width = readWidth_;
    if (height) *height = readHeight_;
    return true;
}
