#include "shell/screens/ExitScreenRoom.h"

#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "shell/Shell.h"
#include "shell/screens/PictureResource.h"

ExitScreenRoom::ExitScreenRoom() {
    Shell* s = TheShell();
    // Without its picture the screen stays empty rather than failing.
    if (s && PictureResourceExists(s->GetExitScreenView())) SetBackgroundView(s->GetExitScreenView());
}

ExitScreenRoom::~ExitScreenRoom() {
    if (pApp && pApp->mainWindow) pApp->mainWindow->ForceUpdate();
}

void ExitScreenRoom::Init() {
    Room::Init();
    SetScript(new ExitScreenRoomScript);  // state 0 comes at once
}

void ExitScreenRoom::HandleEvent(zebEvent& event) {
    if (IsModalPlaneUp()) {
        Room::HandleEvent(event);
        return;
    }
    if (event.type != kEventMouseDown && event.type != kEventKeyPress) return;
    zebScript* script = GetScript();
    if (script && script->IsArmed()) script->SetTicks(0);
}

void ExitScreenRoomScript::HandleStateChange() {
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            Shell* s = TheShell();
            SetNextStateSeconds(2, s ? s->GetExitScreenTicksTillQuit() : 0);
            break;
        }
        case 2:
            if (shell) shell->QuitGame(true);
            break;
        default:
            break;
    }
}
