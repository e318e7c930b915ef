/*
 * Starts a test product's shell without a display, steps it by hand and feeds it mouse and key
 * events. The constructor sets up the test process, makes the shell through a ShellStartupProduct
 * and, when the options ask for it, calls Start; a test then drives the shell with RunTicks,
 * EnterRoom and the input methods. While a message box is open its loop calls MessageBoxStep,
 * which plays the queued answers against it and records what it showed. The destructor passes the
 * startup object and the application to EndShellTestProcess.
 */
#include "shell_harness.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cards/FaceFiles.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "platform/app/Startup.h"
#include "platform/app/WindowInput.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/Paths.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/Player.h"
#include "shell/startup/ShellInfo.h"
#include "shell/TextFormat.h"
#include "shell/rooms/MessageBox.h"
#include "support/shell_test_process.h"

std::string PackFolder() { return std::string(CASINO_PACK_DIR) + "/"; }

void SeatHuman(ShellHarness& h, int seat, const char* name) {
    Player* p = h.Shell().GetPlayer(seat);
    p->Init(seat, PLAYER_HUMAN_SHADOW);
    p->SetName(name);
}

void StoreShadowProfile(const char* file, const char* name, int shadow) {
    Player p;
    p.Init(0, PLAYER_HUMAN_SHADOW);
    p.SetName(name);
    p.GetCommonSettings().shadow = shadow;
    ASSERT_TRUE(p.SetFileName(file));
    ASSERT_TRUE(p.SaveSettingsToFile());
}

ShellHarness::ShellHarness(HarnessOptions options) : options_(std::move(options)) {
    StartShellTestProcess(app_, strings_, options_.ini, options_.seed,
                          [this](const char* text) { debugLog.push_back(text); });
    SetMessageBoxStep([this] { return MessageBoxStep(); });
    startup_ = std::make_unique<ShellStartupProduct>([] { return new TestProductShell; });
    SetStartupProduct(startup_.get());
    startup_->MakeProductShell();
    shell_ = static_cast<TestProductShell*>(startup_->GetShell());
    if (options_.withPack) {
        // The pack folder goes in before Start, which initialises the strings and the other
        // resources.
        shell_->SetPackFolder(PackFolder());
        SetResourcesPath(PackFolder().c_str());
    }
    if (options_.start) Start();
}

ShellHarness::~ShellHarness() { EndShellTestProcess(startup_.get(), app_); }

void ShellHarness::Start() {
    InitStringResources();
    InitRemainingResources();
    startup_->InitFaceMaker();
    // The shell's tests build faces of pieces of their own (face_test_pieces):
    // the pack's piece lists do not judge them.
    SetKnownFacePieces(nullptr);
    startup_->Init();
    if (options_.signedIn) SeatHuman(*this, 0, "Host");
    RunTicks(1);
}

void ShellHarness::RunTicks(int count) {
    for (int i = 0; i < count; ++i) RunShellTestTick(clock, app_, *shell_, ticks_);
}

void ShellHarness::EnterRoom(int n) {
    shell_->SetNextRoom(n);
    RunTicks(1);
}

FrameBuffer* ShellHarness::Frame() {
    auto* window = dynamic_cast<HeadlessWindow*>(app_.mainWindow);
    return window ? window->GetFrameBuffer() : nullptr;
}

void ShellHarness::Click(int x, int y, int button) {
    ZEBHandleMouse(app_.mainWindow, x, y, button, true);
    ZEBHandleMouse(app_.mainWindow, x, y, button, false);
}

void ShellHarness::Key(char c) {
    ZEBHandleKey(app_.mainWindow, c, true, false);
    ZEBHandleKey(app_.mainWindow, c, false, false);
    ZEBHandleKey(app_.mainWindow, c, false, true);
}

bool ShellHarness::ClickModalControl(int id) {
    zebPlane* modal = shell_->GetModalPlane();
    zebButton* button = modal ? modal->GetButton(id) : nullptr;
    if (!button || button->IsHidden()) return false;
    // A button's position is relative to its plane. With the plane at x 100 and a button at 20
    // that is 60 wide, the click lands at 100 + 20 + 30 = 150.
    Click(modal->GetX() + button->GetX() + button->GetWidth() / 2,
          modal->GetY() + button->GetY() + button->GetHeight() / 2);
    return true;
}

// Plays one step of a box's loop: true keeps the loop going, false ends it. boxSeen_ lasts across
// steps, so a box that takes three answers still gets one entry in boxes_.
bool ShellHarness::MessageBoxStep() {
    auto* box = dynamic_cast<ShellMessageBox*>(shell_->GetModalPlane());
    if (!box) return false;  // a loop without its box: end it
    if (!boxSeen_) {
        ShownBox shown;
        if (zebText* t = box->GetTextItem(0)) shown.caption = t->GetText() ? t->GetText() : "";
        if (zebText* t = box->GetTextItem(1)) shown.text = t->GetText() ? t->GetText() : "";
        boxes_.push_back(shown);
        boxSeen_ = true;
    }
    // With no answer left nothing would close the box, so the loop ends here. Clearing boxSeen_
    // gives the next box an entry of its own.
    if (answers_.empty()) {
        boxes_.back().answered = false;
        boxSeen_ = false;
        return false;
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.key)
        Key(answer.c);
    else
        ClickModalControl(answer.id);
    // An answer can leave the box open, for example an id without a visible button. The answer is
    // spent all the same, boxSeen_ stays set, and the next step tries the next answer on the same
    // box.
    if (box->IsDone()) {
        boxes_.back().result = box->result;
        boxSeen_ = false;
    }
    return true;
}
