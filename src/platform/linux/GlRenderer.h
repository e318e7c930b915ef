#pragma once
// The render thread's drawing with OpenGL: one texture of the game picture,
// drawn as one quad scaled to fit the drawable (centred, with black bars
// where the shapes differ), then shown with a buffer swap. Every call runs
// on the render thread with the window's context current there; the texture
// is made and deleted in that context.

#include <atomic>
#include <cstdint>

#include "platform/app/RenderThread.h"

struct SDL_Window;

class GlRenderer : public Renderer {
public:
    // Main thread, before the render thread starts: the window and its
    // context (not current on any thread).
    void Bind(SDL_Window* window, void* context);
    // Main thread: the drawable's size in pixels.
    void SetDrawableSize(int width, int height);

    void ThreadStarted() override;
    void CreateTexture(const uint32_t* pixels, int width, int height) override;
    void UploadRect(const uint32_t* pixels, int width, int height, const sRECT& r) override;
    void DrawAndPresent(int width, int height, std::vector<uint32_t>* readBack) override;
    void ThreadEnding() override;

    // Where a picture of this size lands in a drawable of that size.
    static sRECT FitRect(int pictureWidth, int pictureHeight, int drawableWidth, int drawableHeight);

private:
    void DeleteTexture();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::atomic<int> drawableWidth_{0};
    std::atomic<int> drawableHeight_{0};
    unsigned int texture_ = 0;
    unsigned int target_ = 0;
    bool rectangle_ = false;
};

// Takes one pending OpenGL error; logs "GL error %s at %s:%d" and gives true
// when there was one.
bool checkRenderErrors(const char* file, int line);
