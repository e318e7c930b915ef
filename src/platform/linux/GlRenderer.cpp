/*
 * Keeps the game picture in one OpenGL texture and draws it as a quad fitted to the drawable.
 * ThreadStarted makes the bound context current, CreateTexture fills the texture, UploadRect
 * replaces parts of it, and DrawAndPresent draws and swaps. ThreadEnding deletes the texture while
 * the context is still current, then releases the context. A texture name of 0 means there is
 * none, and uploads and draws then do nothing. The drawable size is atomic because the main thread
 * sets it while the render thread draws.
 */
#include "platform/linux/GlRenderer.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <cstring>
#include <string>

#include "platform/base/PlatformLog.h"

#ifndef GL_TEXTURE_RECTANGLE
#define GL_TEXTURE_RECTANGLE 0x84F5
#endif

namespace {

const char* GlErrorText(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM: return "invalid enumerant";
    case GL_INVALID_VALUE: return "invalid value";
    case GL_INVALID_OPERATION: return "invalid operation";
    case GL_STACK_OVERFLOW: return "stack overflow";
    case GL_STACK_UNDERFLOW: return "stack underflow";
    case GL_OUT_OF_MEMORY: return "out of memory";
    default: return "unknown error";
    }
}

bool HasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    // The added spaces make the search match whole names, so a name that is only the beginning of
    // a longer one is not found.
    std::string list = std::string(" ") + all + " ";
    return list.find(std::string(" ") + name + " ") != std::string::npos;
}

}  // namespace

bool checkRenderErrors(const char* file, int line) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return false;
    PlatformLog("GL error %s at %s:%d", GlErrorText(error), file, line);
    return true;
}

void GlRenderer::Bind(SDL_Window* window, void* context) {
    window_ = window;
    context_ = context;
}

void GlRenderer::SetDrawableSize(int width, int height) {
    drawableWidth_ = width;
    drawableHeight_ = height;
}

sRECT GlRenderer::FitRect(int pw, int ph, int dw, int dh) {
    if (pw <= 0 || ph <= 0 || dw <= 0 || dh <= 0) return sRECT{};
    // Integer arithmetic: a drawable of the picture's own size gets it 1:1.
    int64_t w = dw, h = static_cast<int64_t>(dw) * ph / pw;
    // Full width is tried first; if that is too tall, full height decides the width. An 800x600
    // picture in a 1920x1080 drawable gets h = 1440, which is over 1080, so w becomes 1440 and
    // left becomes 240.
    if (h > dh) {
        h = dh;
        w = static_cast<int64_t>(dh) * pw / ph;
    }
    int left = static_cast<int>((dw - w) / 2), top = static_cast<int>((dh - h) / 2);
    return sRECT{left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
}

void GlRenderer::ThreadStarted() {
    if (!window_ || !context_) return;
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0)
        PlatformLog("render thread: cannot make the context current: %s", SDL_GetError());
    // Swaps wait for the display's refresh where it has one.
    SDL_GL_SetSwapInterval(1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::DeleteTexture() {
    if (texture_ == 0) return;
    glDeleteTextures(1, &texture_);
    texture_ = 0;
    checkRenderErrors(__FILE__, __LINE__);
}

void GlRenderer::CreateTexture(const uint32_t* pixels, int width, int height) {
    DeleteTexture();
    // This choice also fixes the texture coordinates in DrawAndPresent: a rectangle texture is
    // addressed in texels, up to width and height, a 2D texture from 0 to 1.
    rectangle_ = HasExtension("GL_ARB_texture_rectangle") || HasExtension("GL_EXT_texture_rectangle");
    target_ = rectangle_ ? GL_TEXTURE_RECTANGLE : GL_TEXTURE_2D;
    glGenTextures(1, &texture_);
    glBindTexture(target_, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    // Pixels are stored as the bytes A, R, G, B: on this little-endian
    // host one 32-bit word holds B, G, R, A from its high byte down.
    glTexImage2D(target_, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8, pixels);
    checkRenderErrors(__FILE__, __LINE__);
    // The default minifying filter expects mipmaps, and only level 0 is supplied, so a 2D texture
    // left with it would be incomplete and not be drawn.
    glTexParameteri(target_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(target_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    checkRenderErrors(__FILE__, __LINE__);
    glBindTexture(target_, 0);
}

void GlRenderer::UploadRect(const uint32_t* pixels, int width, int height, const sRECT& r) {
    // A rectangle reaching outside the picture is dropped whole, not clipped; uploading it would
    // read beyond the rows of pixels.
    if (texture_ == 0 || r.IsEmpty() || r.left < 0 || r.top < 0 || r.right > width || r.bottom > height) return;
    // Takes an error left by earlier calls, so that the check at the end does not blame this
    // upload for it.
    checkRenderErrors(__FILE__, __LINE__);
    glBindTexture(target_, texture_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    // pixels is the whole picture, so the skips lead GL to the rectangle's first pixel. With width
    // 640, top 2 and left 10 that is index 2 * 640 + 10 = 1290.
    glPixelStorei(GL_UNPACK_SKIP_ROWS, r.top);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.left);
    glTexSubImage2D(target_, 0, r.left, r.top, r.Width(), r.Height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8, pixels);
    // The context keeps these settings, and CreateTexture does not set them, so leftover skips
    // would shift its next upload.
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glBindTexture(target_, 0);
    checkRenderErrors(__FILE__, __LINE__);
}

void GlRenderer::DrawAndPresent(int width, int height, std::vector<uint32_t>* readBack) {
    if (!window_ || texture_ == 0) return;
    int dw = drawableWidth_, dh = drawableHeight_;
    // Until a positive drawable size has been set, the picture's own size stands in for it.
    if (dw <= 0 || dh <= 0) dw = width, dh = height;
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    // glClear is not limited by the viewport, so the bars around the fitted picture turn black
    // too.
    glClear(GL_COLOR_BUFFER_BIT);
    sRECT fit = FitRect(width, height, dw, dh);
    // GL counts viewport rows from the bottom.
    glViewport(fit.left, dh - fit.bottom, fit.Width(), fit.Height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    float s = rectangle_ ? static_cast<float>(width) : 1.0f;
    float t = rectangle_ ? static_cast<float>(height) : 1.0f;
    glEnable(target_);
    glBindTexture(target_, texture_);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // Texture row 0 is the picture's top row, so t = 0 goes with y = 1, the upper edge.
    glTexCoord2f(0, 0);
    glVertex3f(-1, 1, 0);
    glTexCoord2f(s, 0);
    glVertex3f(1, 1, 0);
    glTexCoord2f(s, t);
    glVertex3f(1, -1, 0);
    glTexCoord2f(0, t);
    glVertex3f(-1, -1, 0);
    glEnd();
    glBindTexture(target_, 0);
    glDisable(target_);
    checkRenderErrors(__FILE__, __LINE__);
    if (readBack) {
        readBack->clear();
        // Only a 1:1 picture is read back; when it was scaled, or when reading fails, the caller
        // gets an empty vector.
        if (fit.Width() == width && fit.Height() == height) {
            std::vector<uint32_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glPixelStorei(GL_PACK_ROW_LENGTH, 0);
            // This has to happen before the swap, after which the back buffer's contents are
            // undefined.
            glReadBuffer(GL_BACK);
            glReadPixels(fit.left, dh - fit.bottom, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8, rows.data());
            if (!checkRenderErrors(__FILE__, __LINE__)) {
                readBack->resize(rows.size());
                for (int y = 0; y < height; ++y)  // GL's rows run bottom-up
                    std::memcpy(&(*readBack)[static_cast<size_t>(y) * width],
                                &rows[static_cast<size_t>(height - 1 - y) * width], width * sizeof(uint32_t));
            }
        }
    }
    SDL_GL_SwapWindow(window_);
}

void GlRenderer::ThreadEnding() {
    DeleteTexture();
    if (window_) SDL_GL_MakeCurrent(window_, nullptr);
}
