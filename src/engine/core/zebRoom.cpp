/*
 * Sets up, runs and tears down the current scene on the shell's list of planes. Init needs the
 * shell's main plane and does nothing without one; after that, passes go through Doit and input
 * through HandleEvent. Walks over the planes use a copied list and check membership again before
 * each call, because a script or handler may delete planes. The main plane outlives the room,
 * which empties it instead of deleting it.
 */
#include "engine/core/zebRoom.h"

#include <cstdio>
#include <vector>

#include "engine/core/zebEvent.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/base/SysInfo.h"

zebRoom* ZEBroom = nullptr;
zebText* frameRate = nullptr;
zebText* buildVersion = nullptr;
zebText* mousePositionScreen = nullptr;
zebText* mousePositionClient = nullptr;
zebText* mousePositionDialog = nullptr;

namespace {

zebText* MakeDebugText(zebPlane* plane, int font, int width, int height, int x, int y, int justification) {
    auto* text = new zebText;
    text->SetPlane(plane);
    text->ParamInit("", font, width, height, x, y, zebRoom::kDebugTextPriority, justification, -1);
    text->SetBackgroundColor(192, 192, 192);
    text->Show();
    return text;
}

// Clearing the caller's pointer matters because these texts are globals that outlast the room.
void DeleteDebugText(zebText*& text) {
    delete text;
    text = nullptr;
}

// Planes taken in list order before any of them runs; one that goes away
// meanwhile is skipped.
std::vector<zebPlane*> PlaneSnapshot() {
    std::vector<zebPlane*> planes;
    if (!ZEBshell) return planes;
    for (int i = 0; i < ZEBshell->planes.Size(); ++i) planes.push_back(static_cast<zebPlane*>(ZEBshell->planes.At(i)));
    return planes;
}

// Compares pointers without dereferencing p, so p may point to a plane that has already been
// deleted.
bool StillAPlane(zebPlane* p) { return ZEBshell && ZEBshell->planes.Contains(p); }

}  // namespace

zebRoom::zebRoom() {
    // Set in the base constructor, so a subclass constructor already sees itself as the current
    // room. The peak is reset here so that the figure printed by the destructor starts from this
    // room.
    ZEBroom = this;
    sysInfo.peakMemoryInUse = 0;
}

zebRoom::~zebRoom() {
    DebugString("Max Memory used = %d.\n", sysInfo.peakMemoryInUse);
    DeleteAllMenus();
    // The debug texts sit on the main plane, so they are deleted and their globals cleared before
    // DeleteItems empties that plane.
    DeleteDebugText(frameRate);
    DeleteDebugText(buildVersion);
    DeleteDebugText(mousePositionScreen);
    DeleteDebugText(mousePositionClient);
    DeleteDebugText(mousePositionDialog);
    if (ZEBshell) {
        if (ZEBshell->planes.At(0) != ZEBshell->pMainPlane)
            OSAssertNamed("(zebPlane *)ZEBshell->planes.At(0) == ZEBshell->pMainPlane");
        // The loop ends only because deleting a plane takes it out of the list. With the main
        // plane at index 0, index 1 is deleted until one plane is left.
        while (ZEBshell->planes.Size() > 1) {
            zebObject* second = ZEBshell->planes.At(1);
            if (second == ZEBshell->pMainPlane) {
                // Keep the main plane; delete whatever sits in front of it.
                zebObject* first = ZEBshell->planes.At(0);
                delete first;
                continue;
            }
            delete second;
        }
        if (ZEBshell->pMainPlane) ZEBshell->pMainPlane->DeleteItems();
    }
    // The script goes after the planes, so it still exists while they are being destroyed.
    SetScript(nullptr);
    // Another room may have been constructed meanwhile and taken over ZEBroom; its pointer must
    // survive.
    if (ZEBroom == this) ZEBroom = nullptr;
}

void zebRoom::Init() {
    zebPlane* main = ZEBshell ? ZEBshell->pMainPlane : nullptr;
    if (!main) return;
    main->SetDraggableArea(0);
    main->Show();
    // Applies a view that was chosen before Init, when the planes may not have shown it yet.
    SetBackgroundView(backgroundView_);

    int width = ZEBshell->GetMainPlaneWidth();
    int height = ZEBshell->GetMainPlaneHeight();
    if (sysInfo.showFrameRate) frameRate = MakeDebugText(main, 4, 100, 15, 0, 0, 48);
    if (sysInfo.showBuildVersion) {
        buildVersion = MakeDebugText(main, 27, 100, 15, width - 100, 0, 48);
        char text[64];
        std::snprintf(text, sizeof text, "Built: %s %s", __DATE__, __TIME__);
        buildVersion->SetText(text);
        buildVersion->AutoSize();
        // The width is known only after AutoSize, so the text is placed again against the right
        // edge. With a main plane 800 wide and a text of 150, the box becomes 158 wide and moves
        // to x = 642.
        buildVersion->SetSize(buildVersion->GetWidth() + 8, buildVersion->GetHeight());
        buildVersion->Posn(width - buildVersion->GetWidth(), 0);
    }
    if (sysInfo.showMousePosition) {
        // Three boxes, each 90 wide, stand side by side in the bottom right corner: on an 800 by
        // 600 plane they start at x = 530, 620 and 710, with y = 585.
        mousePositionScreen = MakeDebugText(main, 4, 90, 15, width - 270, height - 15, 17);
        mousePositionClient = MakeDebugText(main, 4, 90, 15, width - 180, height - 15, 17);
        mousePositionDialog = MakeDebugText(main, 4, 90, 15, width - 90, height - 15, 17);
    }
}

// The room owns the script and deletes the one it replaces. Passing the current script deletes
// nothing, but Init starts it again from state 0.
void zebRoom::SetScript(zebScript* script) {
    if (script_ != script) {
        zebScript* old = script_;
        // Cleared before the delete, so anything that runs during it finds no script here rather
        // than a dying one.
        script_ = nullptr;
        delete old;
    }
    script_ = script;
    if (script) script->Init(this);
}

void zebRoom::SetBackgroundView(int view) {
    backgroundView_ = view;
    if (ZEBshell && ZEBshell->planes.At(0))
        static_cast<zebPlane*>(ZEBshell->planes.At(0))->SetBackgroundView(view, 0);
}

void zebRoom::SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
    if (ZEBshell && ZEBshell->pMainPlane) ZEBshell->pMainPlane->SetBackgroundColor(r, g, b);
}

bool zebRoom::ReleaseMessageBox(zebMessageBox* box) {
    delete box;
    return true;
}

void zebRoom::Doit() {
    if (script_) script_->Doit();
    // The copy is taken after the script has run, so planes the script adds run in this pass,
    // while planes added by another plane's Doit wait for the next.
    for (zebPlane* plane : PlaneSnapshot())
        if (StillAPlane(plane)) plane->Doit();
}

void zebRoom::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || !event.plane || !ZEBshell) return;
    // The window position is saved first because aimAt overwrites the event's plane and
    // coordinates. A point (5, 5) in a plane at (100, 50) is (105, 55) in the window, and becomes
    // (85, 25) for a plane at (20, 30).
    const int windowX = event.x + event.plane->GetX();
    const int windowY = event.y + event.plane->GetY();
    VWindow* window = event.plane->GetWindow();
    auto aimAt = [&](zebPlane* plane) {
        event.plane = plane;
        event.x = windowX - plane->GetX();
        event.y = windowY - plane->GetY();
    };

    zebPlane* target = event.plane;
    // A modal plane takes the event whether or not it lies under the pointer, and no other plane
    // is tried.
    if (zebPlane* modal = ZEBshell->GetModalPlane()) {
        aimAt(modal);
        modal->HandleEvent(event);
        return;
    }
    if (zebPlane* captured = ZEBshell->GetCapturedPlane()) {
        aimAt(captured);
        captured->HandleEvent(event);
        if (event.IsClaimed()) return;
        // The captured plane left the event unclaimed, so the target is looked up again from the
        // window position.
        target = ZEBshell->FindTruePlane(windowX, windowY, window);
        if (!target) return;
    }
    if (event.type != kEventMouseDown) {
        // Every shown plane of the window gets it, topmost first; a plane
        // claiming it does not stop the walk (the features' filters do).
        std::vector<zebPlane*> planes = PlaneSnapshot();
        for (auto it = planes.rbegin(); it != planes.rend(); ++it) {
            zebPlane* plane = *it;
            if (!StillAPlane(plane) || plane->GetWindow() != window || plane->IsHidden()) continue;
            aimAt(plane);
            plane->HandleEvent(event);
        }
        return;
    }
    HideMenusForMouseDown(windowX, windowY, target);
    // Closing the menus can delete the plane that was about to receive the click.
    if (!StillAPlane(target)) return;
    aimAt(target);
    target->HandleEvent(event);
}
