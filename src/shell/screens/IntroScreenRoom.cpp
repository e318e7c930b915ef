#include "shell/screens/IntroScreenRoom.h"

#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/screens/PictureResource.h"

IntroScreenRoom::IntroScreenRoom() {
    SetBackgroundColor(0, 0, 0);
    if (pApp && pApp->mainWindow) pApp->mainWindow->ForceUpdate();
}

IntroScreenRoom::~IntroScreenRoom() {
    zebPlane* plane = shell ? shell->GetMainPlane() : nullptr;
    if (plane && splashActor) plane->DeleteView(splashActor, -1);
    splashActor = nullptr;
}

int IntroScreenRoom::NextRoom() {
    Shell* s = TheShell();
    if (!s) return Shell::kMainScreenRoom;
    const int mainScreen = s->GetMainScreenRoomNumber();
    VIniFile* ini = pApp ? pApp->iniFile : nullptr;
    const int wanted = ini ? ini->ReadValue("Room", mainScreen) : mainScreen;
    // A number no room answers to would leave a blank screen for good, and
    // the intro (or the room being left) would come round again and again.
    const bool again = wanted == Shell::kIntroRoom || wanted == s->GetCurrentRoomNum();
    // A game seats the player who signed in: without one, the main screen
    // (where the sign-in is) comes first.
    Player* host = s->GetHost();
    if (s->InAGameRoom(wanted) && (!host || host->IsEmpty() || !host->IsHuman())) {
        DebugString("intro: room %d needs a player signed in; the main screen follows\n", wanted);
        return mainScreen;
    }
    if (wanted == mainScreen || (!again && s->CanMakeRoom(wanted))) return wanted;
    DebugString("intro: no room %d to go to; the main screen follows\n", wanted);
    return mainScreen;
}

void IntroScreenRoom::done() {
    if (leaving_) return;
    leaving_ = true;
    if (Shell* s = TheShell()) s->SetNextRoom(NextRoom());
}

bool IntroScreenRoom::ShouldHandleEvent(zebEvent& event) { return !event.IsClaimed(); }

void IntroScreenRoom::HandleEvent(zebEvent& event) {
    // A message box over the intro (a notice at the start) takes the input.
    if (IsModalPlaneUp()) {
        Room::HandleEvent(event);
        return;
    }
    if (!ShouldHandleEvent(event)) return;
    if (event.type == kEventMouseDown || event.type == kEventKeyPress) done();
}

void IntroScreenRoom::Doit() {
    Room::Doit();
    if (leaving_) return;
    zebPlane* plane = shell ? shell->GetMainPlane() : nullptr;
    if (!plane) return;
    if (splashActor) {
        if (splashActor->GetMotion()) return;  // a fade is under way
        if (splashActor->GetAlpha() > 128) {
            // In: rest, then out, while the cels play to the last.
            splashActor->SetMotion(new zebFadeMotion(kRestTicks, -kFadeStep));
            splashActor->SetCycle(new zebCycleForwardToEnd);
            return;
        }
        if (splashActor->GetLoop() < splashActor->LastLoop()) {
            splashActor->SetLoop(splashActor->GetLoop() + 1);
            splashActor->SetMotion(new zebFadeMotion(0, kFadeStep));
            return;
        }
        plane->DeleteView(splashActor, -1);
        splashActor = nullptr;
    }
    Shell* s = TheShell();
    currentPicture = currentPicture == 0 ? (s ? s->GetFirstSplashTex() : 0) : currentPicture + 1;
    if (!PictureResourceExists(currentPicture)) {
        done();
        return;
    }
    splashActor = plane->AddViewAsActor(nullptr, 0, currentPicture, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, false);
    splashActor->Posn(plane->GetWidth() / 2 - splashActor->GetWidth() / 2,
                      plane->GetHeight() / 2 - splashActor->GetHeight() / 2);
    splashActor->SetMotion(new zebFadeMotion(0, kFadeStep));
    DebugString("Made %X\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(splashActor)));
}
