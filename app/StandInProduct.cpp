/*
 * Runs a small product whose main screen shows a text, two buttons, an odometer, a menu bar and a
 * dialog from a resource pack. MakeProductShell() registers the factory that builds this room, and
 * the room reports clicks, keys, menu choices and sounds back to the product. Play() steps the
 * shell until it is done and runs queued tasks between steps. One mutex guards the records and the
 * task queue, so other threads can use them during the run.
 */
#include "StandInProduct.h"

#include "ProgramRun.h"

#include <array>
#include <cstring>

#include "engine/controls/zebDialog.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/app/EngineEntryPoints.h"
#include "platform/base/Paths.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/StringManager.h"
#include "platform/app/GameThread.h"
#include "platform/app/RenderThread.h"
#include "platform/app/Window.h"
#include "platform/app/WindowController.h"

namespace {

// The question goes to the host's own alert on the main thread.
class NativeMessageBox : public zebMessageBox {
public:
    // The answer goes into `result`; the return value is 0 whatever was chosen. AskQuestion()
    // returning true stands for the last label passed, Yes or OK. Without an application object
    // nothing is asked and the answer is kNo or kCancel. A yes/no/cancel question gets the same
    // two labels as a yes/no one, so it ends in kYes or kNo.
    int Show(const char* title, char* text, unsigned int flags, int) override {
        bool yesNo = (flags & (kFlagYesNo | kFlagYesNoCancel)) != 0;
        AppDelegate* app = AppDelegate::getMain();
        bool alternate = app && app->AskQuestion(title, text, yesNo ? "No" : "Cancel", yesNo ? "Yes" : "OK");
        result = yesNo ? (alternate ? kYes : kNo) : (alternate ? kOK : kCancel);
        return 0;
    }
};

// Numbers of the pack's resources the room shows.
constexpr int kBackdrop = 3200400;
constexpr int kOkButtonView = 3200229;
constexpr int kCancelButtonView = 3200222;
constexpr int kDialogView = 3200243;
constexpr int kOdometerView = 3208027;
constexpr int kMenuBarStrip = 3200012;
constexpr int kMenuBarButton = 3200000;
constexpr int kMenuBarButtonWidth = 30;
// 452 + 28 = 480, so the strip ends exactly at the bottom of a picture 480 high.
constexpr int kMenuBarY = 452;  // the strip's height is 28
constexpr int kSubMenuArrow = 3200009;
constexpr int kCheckmark = 3200010;
constexpr std::array<int, 5> kMenuItemViews = {3200005, 3200006, 3200007, 3200008, 3200011};
constexpr int kGenericStrings = 3504000;
constexpr int kCardShellStrings = 3504001;
constexpr int kClickSound = 3200100;
constexpr int kMedley = 2405500;

// Fonts of each kind: sprite, "FONT" resource, TrueType.
constexpr int kSpriteFont = 31;
constexpr int kResourceFont = 2;
constexpr int kTrueTypeFont = 80;
constexpr int kTitleFont = 73;  // light, for the dialog's title bar
// Button labels by state: normal, pressed, disabled, highlighted.
constexpr int kLabelFonts[4] = {72, 75, 74, 72};

constexpr int kMenuId = 100;
// The dialog's two texts take this number and the next, 20 and 21, so a new control needs another
// one.
constexpr int kDialogId = 20;
constexpr int kOdometerId = 30;

class StandInRoom : public TestRoom {
public:
    StandInRoom(StandInProduct& product, std::vector<std::string>* log) : TestRoom(log), product_(product) {
        name = "stand-in";
    }

    void Init() override {
        TestRoom::Init();
        zebPlane* plane = ZEBshell->pMainPlane;
        plane->SetBackgroundColor(0, 96, 48);  // shows only where the backdrop is missing
        plane->SetBackgroundView(kBackdrop, 0);

        plane->AddText(nullptr, 12, GSS("SID_GENERIC_OSTRELONLINE"), kTrueTypeFont, 300, 28, 24, 40, 5, 0, -1);

        // The ids and positions come from StandInProduct, so code outside this room can aim a
        // click at a button by the same constants. DoClick() compares against the same two ids.
        plane->AddButton(nullptr, StandInProduct::kButtonId, kOkButtonView, StandInProduct::kButtonLeft,
                         StandInProduct::kButtonTop, 5, GSS("SID_GENERIC_OK"), kLabelFonts[0], kLabelFonts[1],
                         kLabelFonts[2], kLabelFonts[3], 0);
        plane->AddButton(nullptr, StandInProduct::kCancelId, kCancelButtonView, StandInProduct::kCancelLeft,
                         StandInProduct::kButtonTop, 5, GSS("SID_GENERIC_CANCEL"), kLabelFonts[0], kLabelFonts[1],
                         kLabelFonts[2], kLabelFonts[3], 0);

        auto* odometer = new zebOdometer;
        odometer->SetPlane(plane);
        plane->views.AddToBack(odometer);
        odometer->ParamInit(6, kOdometerView, 24, 90, 5, kOdometerId);
        odometer->Show();
        odometer->SetCounterValue(1234, true);

        // The bar's strip along the bottom, under the bar's buttons.
        plane->AddView(nullptr, 0, kMenuBarStrip, 0, kMenuBarY, 4, 0, 255, false);
        // CreateMenuBar() takes no arguments, so the bar's button, its place and the menu's items
        // are all set before it is called. Each entry in the menu's list, the divider included,
        // has its own DescribeItem() call.
        menuBar = {{kMenuId, kMenuBarButton, kMenuBarButtonWidth}};
        menuBarX = 0;
        menuBarY = kMenuBarY;
        DescribeMenu(kMenuId, {1, 2, zebMenuItemInfo::kDivider, 3});
        DescribeItem(1, "SID_GENERIC_SETTINGS");
        DescribeItem(2, "SID_GENERIC_PLAYERS");
        DescribeItem(zebMenuItemInfo::kDivider, nullptr);  // no label: a bare rule
        DescribeItem(3, "SID_GENERIC_REVIEWLASTTRICK");
        if (!CreateMenuBar()) DebugString("stand-in: no menu bar\n");

        // A dialog that does not hold the room (modal planes refuse a quit).
        // The room deletes it with the other planes in front of the main one.
        dialog_ = new zebDialogBox(false, nullptr);
        dialog_->SetBackgroundView(kDialogView, 0);
        dialog_->Posn(352, 40);
        dialog_->SetTitleText(GSS("SID_GENERIC_SETTINGS"), kTitleFont, 12, 8);
        dialog_->AddText(nullptr, kDialogId, GSS("SID_GENERIC_ALLRIGHTSRESERVED"), kSpriteFont, 224, 50, 16, 40, 5,
                         0, -1);
        dialog_->AddText(nullptr, kDialogId + 1, GSS("SID_GENERIC_PLAYERS"), kResourceFont, 224, 24, 16, 100, 5, 0,
                         -1);
        dialog_->Show();

        ZEBshell->PlaySong(kMedley, 0.5f);
        // Comes last, so that the product hears of the room only after its buttons, menu bar and
        // dialog have been set up.
        product_.RecordRoomShown();
    }

    void DoClick(int id) override {
        TestRoom::DoClick(id);
        DebugString("click %d\n", id);
        // Only the two buttons make a sound, and it is recorded only if PlayASound() returns more
        // than 0. The click is recorded after the sound, so a thread that finds a button's click
        // in Clicks() can already find its sound in SoundsPlayed().
        if (id == StandInProduct::kButtonId || id == StandInProduct::kCancelId)
            if (ZEBshell->PlayASound(kClickSound, nullptr, false, 5, 0, 1.0f, 0.5f, nullptr) > 0)
                product_.RecordSoundPlayed(kClickSound);
        product_.RecordClick(id);
    }

    void HandleEvent(zebEvent& event) override {
        if (event.type == kEventKeyPress) product_.RecordKeyPress(event.keyCode);
        TestRoom::HandleEvent(event);
    }

    void HandleMenuItemSelection(int item, int menu) override {
        TestRoom::HandleMenuItemSelection(item, menu);
        product_.RecordMenuChoice(item);
    }

    zebMessageBox* GetNewMessageBox() override { return new NativeMessageBox; }

private:
    StandInProduct& product_;
    zebDialogBox* dialog_ = nullptr;
};

}  // namespace

void InstallEngineEntryPoints() {
    EngineEntryPoints entry;
    entry.mouseMove = ZEBHandleMouseMove;
    entry.mouse = ZEBHandleMouse;
    entry.key = ZEBHandleKey;
    entry.quitRequested = ZEBQuitRequested;
    entry.quitDemanded = ZEBQuitDemanded;
    entry.menuItemSelection = ZEBHandleMenuItemSelection;
    SetEngineEntryPoints(entry);
}

// DeleteShell() leaves shell_ null, so after it this deletes nothing; otherwise the shell still
// goes here, but its log is not saved.
StandInProduct::~StandInProduct() { delete shell_; }

void StandInProduct::MakeProductShell() {
    shell_ = new TestShell;
    // The factory runs later, when the shell makes the room. It holds `this`, and the room gets a
    // reference to the product and a pointer to the shell's log, so the product must outlive the
    // shell and the room must not outlive the log.
    shell_->factories[TestShell::kMainScreenRoom] = [this]() -> zebRoom* {
        return new StandInRoom(*this, &shell_->log);
    };
    shell_->menuItemViews[kMenuStyleBar] = {kMenuItemViews.begin(), kMenuItemViews.end()};
    shell_->subMenuArrowView = kSubMenuArrow;
    shell_->checkmarkView = kCheckmark;
    ::shell = shell_;
}

// The pack's folder holds loose resources and the archives.
void StandInProduct::InitResourcePaths() { ResourceManager::AddDynamicResourcePath(resourcesPath()); }
void StandInProduct::InitPrfPaths() { ResourceManager::AddDynamicPrfPath(resourcesPath()); }
void StandInProduct::InitStringPrf() { ResourceManager::AddDynamicPrf(kStringArchive); }
void StandInProduct::InitPrfList() { ResourceManager::AddDynamicPrf(kKitArchive); }

// Each table is tried even if the one before it failed, and the result is true either way, so a
// missing table shows up only in the debug log.
bool StandInProduct::LoadLocalStrings() {
    // Without its strings the room still runs, showing the keys.
    for (int table : {kGenericStrings, kCardShellStrings})
        if (!StringMan().LoadStrings(table)) DebugString("stand-in: string table %d did not load\n", table);
    return true;
}

void StandInProduct::Init() {
    if (shell_) shell_->Init();
}

void StandInProduct::Play() {
    if (!shell_) return;
    bool ending = false;
    while (!shell_->IsDone()) {
        shell_->Doit();
        ++steps_;
        std::vector<std::function<void()>> tasks;
        {
            // Holding the lock just for the swap lets a task call RunOnGameThread() or read the
            // records without blocking on this mutex. What it queues lands in the emptied list and
            // runs after the next step.
            std::lock_guard<std::mutex> lock(mutex_);
            tasks.swap(gameTasks_);
        }
        for (auto& task : tasks) task();
        // RunMustEnd() can stay true on later passes, as it does once a tick limit is reached.
        // `ending` keeps the frame from before the way out and requests the exit room once, while
        // the loop runs on until the shell is done.
        if (!ending && RunMustEnd()) {
            ending = true;
            CaptureRunFrame();
            // As if the quit question had been answered Yes.
            shell_->SetNextRoom(zebShell::kExitRoom);
        }
    }
    // A shell that finished by itself has had no frame kept yet, so its last one is taken here.
    if (!ending) CaptureRunFrame();
}

void StandInProduct::PrepareForDeletion() {
    if (shell_) shell_->LoadTheRoom(-1);
}

// The log is copied first because it dies with the shell and ShellLog() returns the copy. The lock
// ends before the delete, so a record made while the shell is torn down would not block on it. A
// second call finds shell_ null and leaves the saved log as it was.
void StandInProduct::DeleteShell() {
    if (shell_) {
        std::lock_guard<std::mutex> lock(mutex_);
        shellLog_ = shell_->log;
    }
    delete shell_;
    shell_ = nullptr;
    ::shell = nullptr;
    // The next run in this process registers its own folders.
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicPrfs();
}

void StandInProduct::RecordClick(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    clicks_.push_back(id);
}

void StandInProduct::RecordKeyPress(int code) {
    std::lock_guard<std::mutex> lock(mutex_);
    keyPresses_.push_back(code);
}

std::vector<int> StandInProduct::KeyPresses() {
    std::lock_guard<std::mutex> lock(mutex_);
    return keyPresses_;
}

void StandInProduct::RecordMenuChoice(int item) {
    std::lock_guard<std::mutex> lock(mutex_);
    menuChoices_.push_back(item);
}

std::vector<int> StandInProduct::MenuChoices() {
    std::lock_guard<std::mutex> lock(mutex_);
    return menuChoices_;
}

void StandInProduct::RecordSoundPlayed(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    sounds_.push_back(id);
}

std::vector<int> StandInProduct::SoundsPlayed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sounds_;
}

std::vector<int> StandInProduct::Clicks() {
    std::lock_guard<std::mutex> lock(mutex_);
    return clicks_;
}

// Empty until DeleteShell() has copied the log; while the shell is running this does not show its
// progress.
std::vector<std::string> StandInProduct::ShellLog() {
    std::lock_guard<std::mutex> lock(mutex_);
    return shellLog_;
}

// Returns at once without waiting for `fn`, which Play() runs after the shell's next step, in the
// order queued. Anything `fn` refers to must therefore live until then. Once the loop has ended, a
// new task just stays in the queue.
void StandInProduct::RunOnGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    gameTasks_.push_back(std::move(fn));
}
