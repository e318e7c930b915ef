/*
 * Pumps input events into the engine's entry points and carries repainted pixels the other way,
 * from the frame buffer into a mutex-guarded copy that the render thread reads. While a pass is
 * open, CopyToScreen only collects rectangles; the outermost PresentPassEnds publishes them
 * together. The first publish that finds a presenter attaches the copy to it, and the destructor
 * detaches it. Screen switches take the controller's current state, change the full-screen flag
 * and hand it back, while sysInfo and the ini file hold the user's choice, so that activation can
 * undo a temporary switch to a window.
 */
#include "platform/app/Window.h"

#include <algorithm>
#include <cstring>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/app/EngineEntryPoints.h"
#include "platform/app/EventKeys.h"
#include "platform/app/EventQueue.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/app/GameThread.h"
#include "platform/base/IniFile.h"
#include "platform/app/InputView.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SettingsKeys.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "platform/app/WindowController.h"
#include "platform/app/WindowInput.h"

Window* gWind = nullptr;

namespace {

// Both pictures are indexed from the same origin, so r must already be clipped to both of them;
// nothing is checked here. The present buffer is packed, with no padding between rows: at width
// 640, row 2 from left 10 starts at index 2 * 640 + 10 = 1290.
void CopyRows(PresentBuffer& present, const FrameBuffer& frame, const sRECT& r) {
    size_t count = static_cast<size_t>(r.Width());
    for (int y = r.top; y < r.bottom; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(frame.GetRow(y)) + r.left;
        std::memcpy(&present.pixels[static_cast<size_t>(y) * static_cast<size_t>(present.width) + r.left], row,
                    count * sizeof(uint32_t));
    }
}

}  // namespace

Window::Window() {
    requested_.mWide = 400;
    requested_.mHigh = 300;
    requested_.mColorBits = 24;
    setGameHandlesQuitRequests(true);
    setGameHandlesFullscreenToggles(true);
    setGameHandlesHelpRequests(true);
    // A later window leaves gWind alone, so the pointer stays with the first one until that is
    // destroyed.
    if (!gWind) gWind = this;
    setMouseOriginInTopLeft(true);
    InstallCursorVisibilityHandler();
}

Window::~Window() {
    // The render thread is joined before the picture it reads goes away.
    if (presenter_) presenter_->Detach(&present_);
    // The test keeps the end of a later window from clearing the first one's pointer.
    if (gWind == this) gWind = nullptr;
}

void Window::MakeWindow(int width, int height) {
    VWindow::MakeWindow(width, height);
    // An unchanged size leaves the present buffer and the screen state alone, so a full-screen
    // choice changed in the ini file is not picked up by such a call.
    if (width == requested_.mWide && height == requested_.mHigh) return;
    // The value already in sysInfo serves as the default for the ini read.
    if (pApp && pApp->iniFile)
        sysInfo.fullScreen = pApp->iniFile->ReadValue(settings::kFullScreen.name, sysInfo.fullScreen != 0) ? 1 : 0;
    {
        // The old picture (and the texture made from it) is gone.
        std::lock_guard<std::mutex> lock(present_.mutex);
        // Negative sizes count as zero, because the casts to size_t below would turn them into
        // huge allocations.
        present_.width = width > 0 ? width : 0;
        present_.height = height > 0 ? height : 0;
        present_.pixels.assign(static_cast<size_t>(present_.width) * static_cast<size_t>(present_.height), 0);
        // With rebuild set, the next Publish copies the whole frame even if only a small rectangle
        // was repainted; dirty stays false until then, as the buffer holds nothing but zeros.
        present_.rebuild = true;
        present_.dirty = false;
        present_.dirtyRect = sRECT{};
    }
    requested_.mWide = width;
    requested_.mHigh = height;
    requested_.mFullscreen = sysInfo.fullScreen != 0;
    // Not under the picture's mutex: the main thread does the switch and
    // may need that mutex meanwhile.
    resetGameWindowToState(requested_);
}

void Window::CopyToScreen(sRECT& r) {
    FrameBuffer* frame = frameBuffer_;
    if (!frame) return;
    sRECT active{0, 0, ActiveWidth(), ActiveHeight()};
    sRECT bounds{0, 0, frame->GetWidth(), frame->GetHeight()};
    // Clipping works on copies, so the caller's rectangle is left as it was. The one sent on is
    // upload, the copy held within the frame buffer's bounds, which CopyRows relies on.
    sRECT inActive = r;
    sRECT upload = r;
    if (!sClipSomeRects(inActive, active, upload, bounds)) return;
    if (passDepth_ > 0) {
        passRects_.push_back(upload);
        return;
    }
    Publish({upload});
}

void Window::PresentPassStarts() { ++passDepth_; }

void Window::PresentPassEnds() {
    // Passes may nest: from depth 2 the first end only lowers the count to 1, and the second
    // reaches 0 and publishes. An end without a start falls through with an empty list, which
    // Publish ignores.
    if (passDepth_ > 0 && --passDepth_ > 0) return;
    std::vector<sRECT> rects;
    // Swapping empties the member, so the next pass starts with no rectangles left from this one.
    rects.swap(passRects_);
    Publish(rects);
}

void Window::Publish(const std::vector<sRECT>& rects) {
    FrameBuffer* frame = frameBuffer_;
    if (!frame || rects.empty()) return;
    bool made = false;
    {
        // The lock spans the size check, the copying and the flags, so a reader holding the same
        // mutex cannot meet new dimensions with old pixels.
        std::lock_guard<std::mutex> lock(present_.mutex);
        int width = frame->GetWidth(), height = frame->GetHeight();
        sRECT bounds{0, 0, width, height};
        if (present_.width != width || present_.height != height ||
            present_.pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
            present_.width = width;
            present_.height = height;
            present_.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
            present_.rebuild = true;
        }
        // After a rebuild the old pixels are worthless, so the single rectangles are passed over
        // and the full frame is copied. The flag is not cleared here; until it is, each publish
        // copies everything.
        if (present_.rebuild) {
            if (frame->GetStride() <= 0)
                OSAssert_("frameBuffer->GetStride() > 0 && \"Framebuffer was setup for bottom-up order, can't use it.\"",
                          __FILE__, __LINE__);
            CopyRows(present_, *frame, bounds);
            present_.dirtyRect = bounds;
            made = true;
        } else {
            for (const sRECT& upload : rects) {
                CopyRows(present_, *frame, upload);
                // The dirty area grows across publishes instead of being replaced, so an update
                // not yet drawn is not lost. A pending {0,0,10,10} joined with {20,20,30,30}
                // becomes {0,0,30,30}.
                sUnionRect(&present_.dirtyRect, &present_.dirtyRect, &upload);
            }
        }
        present_.dirty = true;
    }
    if (made) DebugString("game texture created\n");
    // Attaching waits until the buffer holds a picture. If the controller has no presenter yet,
    // the lookup is repeated at the next publish.
    if (!presenter_) {
        presenter_ = TheGameWindowController().presenter();
        if (presenter_) presenter_->Attach(&present_);
    }
}

void Window::RequestRedraw() {
    if (presenter_) presenter_->RequestRedraw();
}

void Window::StoreFullScreenChoice(bool on) {
    if (pApp && pApp->iniFile) pApp->iniFile->WriteValue(settings::kFullScreen.name, on);
    sysInfo.fullScreen = on ? 1 : 0;
}

void Window::GoFullScreen() {
    ScreenState s;
    currentGameWindowState(&s);
    if (s.mFullscreen) return;
    // Only the flag changes; the other fields keep what the controller reported.
    s.mFullscreen = true;
    resetGameWindowToState(s);
    RequestRedraw();
    StoreFullScreenChoice(true);
}

void Window::GoWindowed(bool save) {
    ScreenState s;
    currentGameWindowState(&s);
    if (!s.mFullscreen) return;
    s.mFullscreen = false;
    resetGameWindowToState(s);
    RequestRedraw();
    // Without save, sysInfo.fullScreen stays set, and the kAppActivated case in Dispatch uses it
    // to go back to full screen.
    if (save) StoreFullScreenChoice(false);
}

void Window::ToggleFullScreen() {
    if (InFullScreen())
        GoWindowed(true);
    else
        GoFullScreen();
}

bool Window::InFullScreen() {
    ScreenState s;
    currentGameWindowState(&s);
    return s.mFullscreen;
}

void Window::processEvents() {
    EventEntry entry;
    while (pollEvent(&entry) > 0) {
        // The entry and its modifiers are recorded before Dispatch, so engine code called from
        // there sees the keys held for this event, not for the previous one.
        lastEvent_ = entry;
        SetCurrentInputModifiers(InputModifiers{(entry.modifiers & EventEntry::kModShift) != 0,
                                                (entry.modifiers & EventEntry::kModControl) != 0,
                                                (entry.modifiers & EventEntry::kModCommand) != 0});
        Dispatch(entry);
    }
    goodSuspendPoint();
}

void Window::Dispatch(const EventEntry& e) {
    const EngineEntryPoints& engine = GetEngineEntryPoints();
    char code = 0;
    switch (e.type) {
    case EventEntry::kMouseMoved:
        // Wheel steps ride along but are not passed on.
        if (engine.mouseMove) engine.mouseMove(e.x, e.y);
        break;
    case EventEntry::kMouseDown:
        if (engine.mouse) engine.mouse(gWind, e.x, e.y, 0, true);
        break;
    case EventEntry::kMouseUp:
        if (engine.mouse) engine.mouse(gWind, e.x, e.y, 0, false);
        break;
    case EventEntry::kRightMouseDown:
        if (engine.mouse) engine.mouse(gWind, e.x, e.y, 1, true);
        break;
    case EventEntry::kRightMouseUp:
        if (engine.mouse) engine.mouse(gWind, e.x, e.y, 1, false);
        break;
    case EventEntry::kKeyDown:
        // The menu's full-screen key runs the menu command itself.
        if (IsFullScreenKey(e)) {
            // The break keeps this key from the engine's key handler; kKeyUp drops the matching
            // release too, so the engine never gets a release without its press.
            if (engine.menuItemSelection) engine.menuItemSelection(-100);
            break;
        }
        if (MapKeyEntry(e, &code) && engine.key) {
            // One press makes two engine calls, with flags true/false and then false/false; the
            // release makes a single call with false/true. Keys that MapKeyEntry rejects make
            // none.
            engine.key(gWind, code, true, false);
            engine.key(gWind, code, false, false);
        }
        break;
    case EventEntry::kKeyUp:
        if (IsFullScreenKey(e)) break;
        if (MapKeyEntry(e, &code) && engine.key) engine.key(gWind, code, false, true);
        break;
    case EventEntry::kQuitRequested:
        if (engine.quitRequested) engine.quitRequested();
        break;
    case EventEntry::kAppActivated:
        // Acts only when the stored choice is full screen but the window is not, as after
        // GoWindowed(false).
        if (sysInfo.fullScreen && !InFullScreen()) GoFullScreen();
        if (pApp && pApp->soundManager) {
            pApp->soundManager->TurnSoundOn();
            pApp->soundManager->ResumeAllSongs();
        }
        break;
    case EventEntry::kAppDeactivated:
        if (pApp && pApp->soundManager) {
            pApp->soundManager->TurnSoundOff();
            pApp->soundManager->PauseAllSongs();
        }
        break;
    case EventEntry::kFullscreenToggled:
        // Same command number as the full-screen key, so both routes end in the engine's menu
        // handling.
        if (engine.menuItemSelection) engine.menuItemSelection(-100);
        break;
    case EventEntry::kDisplayResourcesLost: {
        DebugString("EventEntry::kDisplayResourcesLost!\n");
        std::lock_guard<std::mutex> lock(present_.mutex);
        // Only marks the loss: the picture is copied again in full at the next Publish, which
        // needs a repaint to happen.
        present_.rebuild = true;
        break;
    }
    case EventEntry::kHelpRequested:
        ShowHelpTopic(0);
        break;
    default:
        break;
    }
}

// The suspension point is passed once per call either way, since processEvents ends with its own.
void MainEvent() {
    if (gWind)
        gWind->processEvents();
    else
        goodSuspendPoint();
}
