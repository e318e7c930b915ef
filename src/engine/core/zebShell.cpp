/*
 * Runs the engine's main loop and holds the state its parts share: planes, current room, tick
 * counts and input targets. Doit turns elapsed clock ticks into passes. A pass first carries out a
 * queued room switch, then steps the script and the room or modal plane, then sounds and painting,
 * and deletes marked planes last. SetNextRoom and MarkPlaneForDeletion therefore only make
 * requests that a pass fulfils, while LoadRoom switches at once.
 */
#include "engine/core/zebShell.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/zebEntry.h"
#include "engine/core/zebFeature.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRedraw.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SettingsKeys.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "platform/app/VWindow.h"

zebShell* ZEBshell = nullptr;

int ZEBGameTime() { return ZEBshell ? ZEBshell->GetTime() : 0; }
int numDoits = 0;
int prevDoitTime = 0;
int curDoitTime = 0;

namespace {

int TickClock() { return pApp ? static_cast<int>(pApp->Get60ths()) : 0; }

// Fills a product format with texts: each "%s" takes the next text, "%%" is
// a percent sign, anything else is copied. Product texts come from string
// tables, so they are never handed to printf as formats.
std::string FillFormat(const char* format, std::initializer_list<const char*> texts) {
    std::string out;
    auto next = texts.begin();
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            // A "%s" beyond the last text is dropped and a null text counts as empty. "%s - %s"
            // with the single text Zoo gives "Zoo - ".
            if (next != texts.end()) {
                out += *next ? *next : "";
                ++next;
            }
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

zebShell::zebShell(int mainPlaneWidth, int mainPlaneHeight)
    : mainPlaneWidth_(mainPlaneWidth), mainPlaneHeight_(mainPlaneHeight) {
    ZEBshell = this;
    ZEBroom = nullptr;
    SetOffscreenUpdateHandler(ZEBHandleOffscreenUpdate);
    VSoundManager::SetStopAllSoundsHook(ZEBStopAllSounds);
}

zebShell::~zebShell() {
    // Named with its class because a destructor cannot reach a derived shell's version. Room -1
    // tears down the current room without cleaning the main plane, which is deleted below.
    zebShell::LoadTheRoom(-1);
    // The main plane, and any plane a room did not get to delete.
    while (planes.Size() > 0) {
        zebObject* last = planes.At(planes.Size() - 1);
        // Taken off the list before the delete, so the loop gets shorter whatever the destructor
        // does.
        planes.Remove(last);
        delete last;
    }
    pMainPlane = nullptr;
    SetScript(nullptr);
    // Another shell may have been installed since; its pointer is left alone.
    if (ZEBshell == this) ZEBshell = nullptr;
    if (shell == this) shell = nullptr;
}

char* zebShell::SGetString(const char* id, char* buffer, int max) {
    if (!buffer || max <= 0) return buffer;
    const char* text = GetString(id);
    if (!text) text = "";
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(max)) OSAssertNamed("strlen(pcTemp) <= (unsigned int)iMaxChars");
    // Leaves room for the terminator: with max 8, a text of 10 characters keeps 7 and the zero
    // goes into buffer[7].
    size_t n = length < static_cast<size_t>(max - 1) ? length : static_cast<size_t>(max - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return buffer;
}

void zebShell::GetRGBGroupBoxOutline1(int* r, int* g, int* b) {
    if (r) *r = 120;
    if (g) *g = 124;
    if (b) *b = 161;
}

void zebShell::GetRGBGroupBoxOutline2(int* r, int* g, int* b) {
    if (r) *r = 255;
    if (g) *g = 255;
    if (b) *b = 255;
}

void zebShell::Init() {
    gameTime_ = TickClock();
    pMainPlane = new zebPlane(false, nullptr, mainPlaneWidth_, mainPlaneHeight_);
    // Without an ini file the sysInfo settings keep the values they already have.
    if (pApp && pApp->iniFile) {
        VIniFile* ini = pApp->iniFile;
        auto flag = [ini](settings::BoolKey key) { return ini->ReadValue(key.name, key.defaultValue) ? 1 : 0; };
        sysInfo.runFullSpeed = flag(settings::kRunFullSpeed);
        sysInfo.showFrameRate = flag(settings::kShowFrameRate);
        sysInfo.showBuildVersion = flag(settings::kShowBuildVersion);
        sysInfo.showMousePosition = flag(settings::kShowMousePosition);
        sysInfo.logSoundNumbers = flag(settings::kLogSoundNumbers);
        sysInfo.fullScreenRedraw = flag(settings::kFullScreenRedraw);
        sysInfo.showMemoryStats = flag(settings::kShowMemoryStats);
        sysInfo.directDrawRefreshRate =
            ini->ReadValue(settings::kDirectDrawRefreshRate.name, settings::kDirectDrawRefreshRate.defaultValue);
    }
}

int zebShell::GetTrueTime() const { return TickClock(); }

void zebShell::Play() {
    while (!done_) Doit();
}

void zebShell::Doit() {
    previousTicks_ = currentTicks_;
    currentTicks_ = TickClock();
    // The clock went backwards. Pretending that one tick passed keeps the loop going: after 500, a
    // reading of 300 sets the previous one to 299. A reading below 1 makes both 0, which counts as
    // no time passed.
    if (currentTicks_ < previousTicks_) {
        previousTicks_ = currentTicks_ - 1;
        if (currentTicks_ < 1) previousTicks_ = currentTicks_ = 0;
    }
    // Still the same tick: nothing to run unless full speed is asked for, when a pass is made
    // anyway.
    if (currentTicks_ == previousTicks_ && !sysInfo.runFullSpeed) {
        if (pApp) pApp->Idle();
        return;
    }
    int elapsed = currentTicks_ - previousTicks_;
    // One tick gives one pass and 2 to 60 ticks give two. No elapsed tick or more than 60 gives
    // one, so after a stall the game does not race to catch up.
    int passes = (elapsed < 1 || elapsed > 60) ? 1 : (elapsed <= 2 ? elapsed : 2);
    // Set back so that the last pass ends on the clock reading: at tick 100 with two passes it
    // starts from 98, and the passes run at 99 and 100. Ticks beyond the passes are skipped.
    gameTime_ = currentTicks_ - passes;
    for (int i = 0; i < passes; ++i) RunPass();

    curDoitTime = currentTicks_;
    // The counters start over about once a second even when no frame-rate text is shown.
    if (currentTicks_ >= prevDoitTime + 60) {
        if (frameRate) UpdateFrameRateText();
        numDoits = 0;
        prevDoitTime = curDoitTime;
    }
    if (mousePositionScreen && mousePositionClient && mousePositionDialog) UpdateMousePositionTexts();
    if (pApp) pApp->Idle();
}

void zebShell::RunPass() {
    ++numDoits;
    ++gameTime_;
    // The switch comes before anything is stepped, so the whole pass runs in the new room.
    // nextRoom_ is cleared before loading, so a room queued during the load is kept for the next
    // pass.
    if (nextRoom_ != -1) {
        previousRoom_ = currentRoom_;
        currentRoom_ = nextRoom_;
        nextRoom_ = -1;
        LoadTheRoom(currentRoom_);
    }
    if (script_) script_->Doit();
    if (ZEBroom) {
        // A modal plane takes the place of the room's normal step; the room gets only ModalDoit.
        if (modalPlane_) {
            modalPlane_->Doit();
            // Tested again because the modal plane's step may have ended the room.
            if (ZEBroom) ZEBroom->ModalDoit();
        } else {
            ZEBroom->Doit();
        }
    }
    if (pApp && pApp->soundManager) SoundManagerDoit();
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<zebPlane*>(planes.At(i));
        if (sysInfo.fullScreenRedraw && !plane->GetParent() && plane->IsNotHidden()) plane->MarkAsUpdated();
        if (plane->GetWindow()) plane->GetWindow()->TruePaintDirty();
    }
    // Comes last so that planes marked during this pass still exist while it steps and paints.
    DeleteMarkedPlanes();
}

void zebShell::DeleteMarkedPlanes() {
    for (int i = 0; i < planes.Size();) {
        auto* plane = static_cast<zebPlane*>(planes.At(i));
        if (plane->IsToBeDeleted()) {
            // ZEBMainPlane() hands this pointer out, so it must not outlive the plane.
            if (plane == pMainPlane) pMainPlane = nullptr;
            delete plane;
            // The delete changes the list under the index, so the search starts over. This relies
            // on the plane leaving `planes` as it is destroyed.
            i = 0;
        } else {
            ++i;
        }
    }
}

void zebShell::UpdateFrameRateText() {
    // Uses the real interval, which can be longer than a second: 60 passes in 90 ticks are 1.5
    // seconds, so 40 per second.
    double seconds = (currentTicks_ - prevDoitTime) / 60.0;
    int perSecond = seconds > 0.0 ? static_cast<int>(numDoits / seconds) : 0;
    // Overdraw is a percentage: 3000 sprite pixels drawn for 2000 updated show as 150.
    uint32_t updated = static_cast<uint32_t>(sysInfo.offscreenUpdatePixels);
    // Nothing repainted since the last update: no overdraw to show.
    uint32_t overdraw = updated ? static_cast<uint32_t>(sysInfo.spritePixelsDrawn) * 100u / updated : 0u;
    char text[96];
    std::snprintf(text, sizeof text, "%d doits.   OD%s %li", perSecond, sysInfo.fullScreenRedraw ? "FS" : "DR",
                  static_cast<long>(overdraw));
    frameRate->SetText(text);
    // Measured after SetText, so the view fits the new text.
    frameRate->SetWidth(frameRate->CalculateFlatWidth() + 8);
    frameRate->SetHeight(frameRate->CalculateFlatHeight() + 2);
    // Cleared so that the next figure covers only its own interval.
    sysInfo.spritePixelsDrawn = 0;
    sysInfo.offscreenUpdatePixels = 0;
}

void zebShell::UpdateMousePositionTexts() {
    sPOINT screen = OSGetCursorPos();
    char text[64];
    std::snprintf(text, sizeof text, " Screen: %i,%i", screen.x, screen.y);
    mousePositionScreen->SetText(text);
    sPOINT client = screen;
    if (pMainPlane && pMainPlane->GetWindow()) {
        // Each position is taken from the one before it. A cursor at 500,400 with the window at
        // 100,50 is client 400,350, and a modal plane at 150,100 makes that dialog 250,250. With
        // no window or modal plane the values repeat.
        client.x -= pMainPlane->GetWindow()->GetActiveRect().left;
        client.y -= pMainPlane->GetWindow()->GetActiveRect().top;
    }
    std::snprintf(text, sizeof text, " Client: %i,%i", client.x, client.y);
    mousePositionClient->SetText(text);
    sPOINT dialog = client;
    if (modalPlane_) {
        dialog.x -= modalPlane_->GetX();
        dialog.y -= modalPlane_->GetY();
    }
    std::snprintf(text, sizeof text, " Dialog: %i,%i", dialog.x, dialog.y);
    mousePositionDialog->SetText(text);
}

void zebShell::LoadTheRoom(int room) {
    if (ZEBroom) {
        if (pApp && pApp->soundManager) {
            StopSoundEffectsForRoomChange();
            if (SongsEndOnRoomTransitions()) EndAllSongs();
        }
        zebRoom* old = ZEBroom;
        // ZEBroom stays set during the delete, so code run by the room's destructor can still
        // reach the room through it.
        delete old;
        ZEBroom = nullptr;
        // Only a switch to an ordinary room empties the main plane; teardown and the exit room
        // leave its contents.
        if (room != -1 && room != kExitRoom && pMainPlane) pMainPlane->CleanPlane();
        while (unInitedFeatures.Size() > 0) {
            zebObject* f = unInitedFeatures.At(0);
            // Unlinked before the delete, so the list does not hold a feature that is being
            // destroyed.
            unInitedFeatures.RemoveAt(0);
            delete f;
        }
    }
    if (pApp) pApp->PurgeResources(0);
    for (int i = 0; i < planes.Size(); ++i) {
        auto* plane = static_cast<zebPlane*>(planes.At(i));
        if (plane->GetWindow()) plane->GetWindow()->UnPaintAll();
    }
}

void zebShell::LoadRoom(int room) {
    previousRoom_ = currentRoom_;
    currentRoom_ = room;
    // Drops a room that was still queued, or the next pass would switch away again. Code running
    // inside the current room should use SetNextRoom, because this call deletes that room before
    // it returns.
    nextRoom_ = -1;
    LoadTheRoom(room);
}

void zebShell::SetScript(zebScript* script) {
    // Setting the same script again does not delete it but does run its Init once more.
    if (script_ != script) {
        zebScript* old = script_;
        // Cleared first, so GetScript() does not return the old script while it is being
        // destroyed.
        script_ = nullptr;
        delete old;
    }
    script_ = script;
    if (script) script->Init(this);
}

void zebShell::AddPlane(zebPlane* plane) { planes.AddToBack(plane); }

void zebShell::RemovePlane(zebPlane* plane) {
    planes.Remove(plane);
    // FindPlane returns these two without looking in the list, so they must not keep a plane that
    // has left it.
    if (modalPlane_ == plane) modalPlane_ = nullptr;
    if (capturedPlane_ == plane) capturedPlane_ = nullptr;
}

void zebShell::MarkPlaneForDeletion(zebPlane* plane) {
    if (!plane) return;
    for (int i = 0; i < planes.Size(); ++i) {
        auto* p = static_cast<zebPlane*>(planes.At(i));
        // Reaches direct children only; a child's own children are not looked for here.
        if (p->GetParent() == plane) p->Delete();
    }
    plane->Delete();
}

void zebShell::SetModalPlane(zebPlane* plane) {
    modalPlane_ = plane;
    if (!plane) {
        DoModalPlaneDestroyed();
        return;
    }
    // FindPlane prefers a captured plane to the modal one, so an old capture would keep input away
    // from the new modal plane.
    capturedPlane_ = nullptr;
    DoModalPlaneCreated();
    plane->UnhighlightButtons();
}

bool zebShell::ModalPlaneHiding(zebPlane* hiding, zebPlane* covered) {
    for (int i = 0; i < planes.Size(); ++i) {
        auto* p = static_cast<zebPlane*>(planes.At(i));
        // If plane 3 covered plane 2 and plane 2 covered plane 1, hiding plane 2 makes plane 3
        // remember plane 1. False means that no plane remembered the hiding one.
        if (p->GetPreviousModalPlane() == hiding) {
            p->SetPreviousModalPlane(covered);
            return true;
        }
    }
    return false;
}

zebPlane* zebShell::FindPlane(int x, int y, VWindow* window) {
    // Capture comes before modality, and both ignore the position and the window.
    if (capturedPlane_) return capturedPlane_;
    if (modalPlane_) return modalPlane_;
    return FindTruePlane(x, y, window);
}

zebPlane* zebShell::FindTruePlane(int x, int y, VWindow* window) {
    // Searched from the back, so where planes overlap the later one in the list wins.
    for (int i = planes.Size() - 1; i >= 0; --i) {
        auto* p = static_cast<zebPlane*>(planes.At(i));
        if (p->GetWindow() != window || p->IsHidden()) continue;
        // Both edges count: a plane at x 10 with width 20 takes 10 to 30.
        if (p->GetX() <= x && x <= p->GetX() + p->GetWidth() && p->GetY() <= y && y <= p->GetY() + p->GetHeight())
            return p;
    }
    // No plane matched, so the first in the list stands in.
    return static_cast<zebPlane*>(planes.At(0));
}

void zebShell::SetGameName(const char* name) {
    if (!pApp || !pApp->mainWindow) return;
    std::string title = name ? FillFormat(GetWindowTitleFormat(), {sysInfo.titleBarText, name})
                             : std::string(sysInfo.titleBarText);
    pApp->mainWindow->SetTitle(title.c_str());
}

bool zebShell::QuitGame(bool forced) {
    // During a demo a quit request only ends the demo: it answers true but leaves done_ alone.
    if (demoMode_) {
        demoInterrupted_ = true;
        return true;
    }
    if (!done_ && !forced) {
        PrepareForQuitRequest(true);
        std::string text = FillFormat(GetConfirmQuitFormat(), {sysInfo.applicationName});
        if (ZEBMessageBox(text.c_str(), GetQuittingString(), 4) == 6) {
            // The first agreed quit leads to the exit room, and the loop runs on there; agreeing
            // again in that room ends the loop.
            if (currentRoom_ != kExitRoom)
                SetNextRoom(kExitRoom);
            else
                done_ = true;
        }
    } else {
        done_ = true;
    }
    PrepareForQuitRequest(false);
    // True can also mean that the exit room is only queued, with the main loop still running.
    return done_ || nextRoom_ == kExitRoom;
}

void zebShell::HandleEvent(zebEvent& event) {
    // The first mouse press or key only interrupts the demo and is claimed; later events take the
    // normal way.
    if (demoMode_ && !demoInterrupted_ && (event.type == kEventMouseDown || event.IsKeyEvent())) {
        demoInterrupted_ = true;
        event.Claim();
        return;
    }
    // The key hog takes key events alone, so the room does not see them; other events still reach
    // the room.
    if (keyHog_ && event.IsKeyEvent()) {
        keyHog_->HandleEvent(event);
        return;
    }
    if (ZEBroom) ZEBroom->HandleEvent(event);
}
