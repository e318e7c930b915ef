/*
 * Copies the game's picture out of memory and writes it to a file. Capture and writing are
 * separate steps joined by FramePicture, a plain copy, so the write no longer needs the live frame
 * buffer. The capture holds the frame buffer's pixels and, if a presenter runs, those read back
 * from the screen; the writer prefers the latter.
 */
#include "FrameShot.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/app/Application.h"
#include "platform/app/RenderThread.h"
#include "platform/app/Window.h"
#include "platform/app/WindowController.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/PlatformLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tga.h"

FramePicture CaptureFramePicture() {
    FramePicture picture;
    FrameBuffer* frame = pApp && pApp->mainWindow ? pApp->mainWindow->GetFrameBuffer() : nullptr;
    // Before there is a window the picture stays empty, and WriteFramePicture then refuses it.
    if (!frame) return picture;
    picture.width = frame->GetWidth();
    picture.height = frame->GetHeight();
    size_t width = static_cast<size_t>(picture.width);
    picture.frame.resize(width * static_cast<size_t>(picture.height));
    // Rows are copied one at a time, so the source rows need not lie next to each other in memory.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.frame[static_cast<size_t>(y) * width], frame->GetRow(y), width * sizeof(uint32_t));
    if (gWind && gWind->PresenterStarted()) {
        int sw = 0, sh = 0;
        // Both pictures share one width and height, so a read-back of another size is dropped and
        // the frame buffer's copy serves instead.
        FramePresenter* presenter = TheGameWindowController().presenter();
        if (!presenter || !presenter->ReadBack(&picture.shown, &sw, &sh) || sw != picture.width ||
            sh != picture.height)
            picture.shown.clear();
    }
    return picture;
}

bool WriteFramePicture(const FramePicture& picture, const std::string& path) {
    const std::vector<uint32_t>& pixels = !picture.shown.empty() ? picture.shown : picture.frame;
    if (pixels.empty()) {
        PlatformLog("screenshot: no picture to write to %s", path.c_str());
        return false;
    }
    // The picture replaces only a file: never a device, a folder or a link.
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it and report its target.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        PlatformLog("screenshot: %s is there and is not a plain file; nothing written", path.c_str());
        return false;
    }
    std::vector<RGBA> rgba(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Stored as the bytes A, R, G, B; the screen has no alpha, so every
        // pixel is written opaque.
        uint8_t b[4];
        std::memcpy(b, &pixels[i], sizeof b);
        rgba[i] = RGBA{b[1], b[2], b[3], 255};
    }
    std::vector<uint8_t> tga = EncodeTGA32(rgba.data(), picture.width, picture.height);
    if (!WriteFileAtomically(path, tga.data(), tga.size())) {
        PlatformLog("screenshot: cannot write %s: %s", path.c_str(), std::strerror(LastAtomicWriteError()));
        return false;
    }
    return true;
}
