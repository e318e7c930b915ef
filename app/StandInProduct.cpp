#include "StandInProduct.h"

#include <cstring>

#include "engine/zebEntry.h"
#include "engine/zebMessageBox.h"
#include "engine/zebPlane.h"
#include "engine/zebRect.h"
#include "platform/AtomicFile.h"
#include "platform/DebugLog.h"
#include "platform/EngineEntryPoints.h"
#include "platform/FrameBuffer.h"
#include "platform/GameThread.h"
#include "platform/RenderThread.h"
#include "platform/Tga.h"
#include "platform/Window.h"
#include "platform/WindowController.h"

namespace {

// The question goes to the host's own alert on the main thread.
class NativeMessageBox : public zebMessageBox {
public:
    int Show(const char* title, char* text, unsigned int flags, int) override {
        bool yesNo = (flags & (kFlagYesNo | kFlagYesNoCancel)) != 0;
        AppDelegate* app = AppDelegate::getMain();
        bool alternate = app && app->AskQuestion(title, text, yesNo ? "No" : "Cancel", yesNo ? "Yes" : "OK");
        result = yesNo ? (alternate ? kYes : kNo) : (alternate ? kOK : kCancel);
        return 0;
    }
};

// A rectangle that reports a click (press and release on it) to its room.
class ClickSpot : public zebRect {
public:
    void HandleLeftMouseDown(zebEvent& event) override {
        HandledMouseDown(event);
        event.Claim();
    }
    void HandleLeftMouseUp(zebEvent& event) override {
        HandledMouseUp(event);
        event.Claim();
        if (OnMe(event) && GetPlane()) GetPlane()->DoClick(GetID());
    }
};

class StandInRoom : public TestRoom {
public:
    StandInRoom(StandInProduct& product, std::vector<std::string>* log) : TestRoom(log), product_(product) {
        name = "stand-in";
    }

    void Init() override {
        TestRoom::Init();
        zebPlane* plane = ZEBshell->pMainPlane;
        plane->SetBackgroundColor(0, 96, 48);
        plane->AddRect(nullptr, 1, 600, 440, 20, 20, 1, RGB{0, 60, 30}, RGB{0, 110, 55})->Init();
        for (int i = 0; i < 3; ++i)
            plane->AddRect(nullptr, 2 + i, 72, 100, 200 + 90 * i, 160, 2, RGB{160, 0, 0}, RGB{250, 250, 240})->Init();
        button_ = static_cast<ClickSpot*>(plane->AddRect(new ClickSpot, StandInProduct::kButtonId,
                                                         StandInProduct::kButtonWidth, StandInProduct::kButtonHeight,
                                                         StandInProduct::kButtonLeft, StandInProduct::kButtonTop, 3,
                                                         RGB{90, 60, 0}, RGB{220, 180, 40}));
        button_->Init();
        product_.RecordRoomShown();
    }

    void DoClick(int id) override {
        TestRoom::DoClick(id);
        DebugString("click %d\n", id);
        if (id == StandInProduct::kButtonId && button_) {
            lit_ = !lit_;
            button_->SetInnerColor(lit_ ? RGB{250, 230, 120} : RGB{220, 180, 40});
            button_->MarkAsUpdated();
        }
        product_.RecordClick(id);
    }

    zebMessageBox* GetNewMessageBox() override { return new NativeMessageBox; }

private:
    StandInProduct& product_;
    ClickSpot* button_ = nullptr;
    bool lit_ = false;
};

}  // namespace

void InstallEngineEntryPoints() {
    EngineEntryPoints entry;
    entry.mouseMove = ZEBHandleMouseMove;
    entry.mouse = ZEBHandleMouse;
    entry.key = ZEBHandleKey;
    entry.quitRequested = ZEBQuitRequested;
    entry.menuItemSelection = ZEBHandleMenuItemSelection;
    SetEngineEntryPoints(entry);
}

StandInProduct::~StandInProduct() { delete shell_; }

void StandInProduct::MakeProductShell() {
    shell_ = new TestShell;
    shell_->factories[TestShell::kMainScreenRoom] = [this]() -> zebRoom* {
        return new StandInRoom(*this, &shell_->log);
    };
    ::shell = shell_;
}

void StandInProduct::Init() {
    if (shell_) shell_->Init();
}

void StandInProduct::Play() {
    if (!shell_) return;
    uint32_t start = pApp ? pApp->Get60ths() : 0;
    bool asked = false;
    while (!shell_->IsDone()) {
        shell_->Doit();
        ++steps_;
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tasks.swap(gameTasks_);
        }
        for (auto& task : tasks) task();
        if (options_.ticks >= 0 && !asked && pApp &&
            pApp->Get60ths() - start >= static_cast<uint32_t>(options_.ticks)) {
            asked = true;
            Capture();
            // As if the quit question had been answered Yes.
            shell_->SetNextRoom(zebShell::kExitRoom);
        }
    }
    if (!asked) Capture();
    WriteScreenshot();
}

void StandInProduct::Capture() {
    FrameBuffer* frame = pApp && pApp->mainWindow ? pApp->mainWindow->GetFrameBuffer() : nullptr;
    std::vector<uint32_t> pixels, shown;
    int width = 0, height = 0;
    if (frame) {
        width = frame->GetWidth();
        height = frame->GetHeight();
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * width], frame->GetRow(y), width * sizeof(uint32_t));
        if (gWind && gWind->PresenterStarted()) {
            int sw = 0, sh = 0;
            FramePresenter* presenter = TheGameWindowController().presenter();
            if (!presenter || !presenter->ReadBack(&shown, &sw, &sh) || sw != width || sh != height) shown.clear();
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    frame_ = std::move(pixels);
    readBack_ = std::move(shown);
    frameWidth_ = width;
    frameHeight_ = height;
}

void StandInProduct::WriteScreenshot() {
    if (options_.screenshot.empty()) return;
    std::vector<uint32_t> pixels;
    int width, height;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // What the screen showed when there is a screen, else the picture in memory.
        pixels = !readBack_.empty() ? readBack_ : frame_;
        width = frameWidth_;
        height = frameHeight_;
    }
    if (pixels.empty()) {
        DebugString("screenshot: no picture to write\n");
        screenshotFailed_ = true;
        return;
    }
    std::vector<RGBA> rgba(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Stored as the bytes A, R, G, B; the screen has no alpha, so every
        // pixel is written opaque.
        uint8_t b[4];
        std::memcpy(b, &pixels[i], sizeof b);
        rgba[i] = RGBA{b[1], b[2], b[3], 255};
    }
    std::vector<uint8_t> tga = EncodeTGA32(rgba.data(), width, height);
    if (!WriteFileAtomically(options_.screenshot, tga.data(), tga.size())) {
        DebugString("screenshot: cannot write %s\n", options_.screenshot.c_str());
        screenshotFailed_ = true;
    }
}

void StandInProduct::PrepareForDeletion() {
    if (shell_) shell_->LoadTheRoom(-1);
}

void StandInProduct::DeleteShell() {
    if (shell_) {
        std::lock_guard<std::mutex> lock(mutex_);
        shellLog_ = shell_->log;
    }
    delete shell_;
    shell_ = nullptr;
    ::shell = nullptr;
}

void StandInProduct::RecordClick(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    clicks_.push_back(id);
}

std::vector<int> StandInProduct::Clicks() {
    std::lock_guard<std::mutex> lock(mutex_);
    return clicks_;
}

std::vector<uint32_t> StandInProduct::LastFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    return frame_;
}

std::vector<uint32_t> StandInProduct::LastReadBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    return readBack_;
}

std::vector<std::string> StandInProduct::ShellLog() {
    std::lock_guard<std::mutex> lock(mutex_);
    return shellLog_;
}

void StandInProduct::RunOnGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    gameTasks_.push_back(std::move(fn));
}
