#pragma once
// Presentation of the game's picture on its own thread. The game thread
// copies each repainted rectangle of its frame buffer into a shared present
// buffer under the buffer's mutex and raises the dirty flag; the render
// thread, at most 60 times a second, uploads what changed and draws the
// picture only when something did. The drawing itself (textures, the quad,
// showing the frame) is the host's Renderer, always called on the render
// thread, so the drawing context and everything made in it stay on the
// thread that made them.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Geometry.h"

struct PresentBuffer {
    std::mutex mutex;
    std::vector<uint32_t> pixels;  // frame-buffer pixels as stored, rows top-down, no padding
    int width = 0;
    int height = 0;
    sRECT dirtyRect;               // changed since the last upload
    bool dirty = false;
    bool rebuild = true;           // the texture is to be (re)made from the whole buffer
};

// The host's drawing, called on the render thread only.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Makes the drawing context current on the calling thread.
    virtual void ThreadStarted() = 0;
    // Makes the texture from the whole picture (an old one is deleted first).
    virtual void CreateTexture(const uint32_t* pixels, int width, int height) = 0;
    // Uploads r (inside the picture) from the whole picture's pixels.
    virtual void UploadRect(const uint32_t* pixels, int width, int height, const sRECT& r) = 0;
    // Draws the texture scaled to the drawable and shows it. With `readBack`
    // the drawn picture is read back first (width x height pixels as stored,
    // or left empty when the drawable does not show it 1:1).
    virtual void DrawAndPresent(int width, int height, std::vector<uint32_t>* readBack) = 0;
    // Deletes the texture and releases the context; the thread then ends.
    virtual void ThreadEnding() = 0;
};

class FramePresenter {
public:
    static constexpr int kMaxFPS = 60;

    explicit FramePresenter(Renderer& renderer);
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // Presents `buffer` from now on; starts the render thread the first time.
    void Attach(PresentBuffer* buffer);
    // Stops and joins the render thread when it presents `buffer`.
    void Detach(PresentBuffer* buffer);
    // Stops and joins the render thread. Safe to call twice.
    void Stop();
    bool IsRunning() const { return running_; }
    // Draws the current picture again at the next frame (the drawable changed).
    void RequestRedraw() { redraw_ = true; }
    // Frames drawn so far.
    int FramesDrawn() const { return framesDrawn_; }
    // Waits for the render thread to draw the current picture and read it
    // back; false when there is no render thread or the picture is not shown
    // 1:1.
    bool ReadBack(std::vector<uint32_t>* pixels, int* width, int* height);

private:
    void ThreadMain();
    void Update();

    Renderer& renderer_;
    std::mutex controlMutex_;  // Attach, Detach, Stop
    std::thread thread_;
    std::atomic<PresentBuffer*> buffer_{nullptr};
    std::atomic<bool> quit_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> redraw_{false};
    std::atomic<int> framesDrawn_{0};
    bool textureMade_ = false;  // render thread only

    std::mutex readMutex_;
    std::condition_variable readDone_;
    bool acceptingReads_ = false;  // the render thread runs its loop
    bool readWanted_ = false;
    bool readReady_ = false;
    std::vector<uint32_t> readPixels_;
    int readWidth_ = 0;
    int readHeight_ = 0;
};
