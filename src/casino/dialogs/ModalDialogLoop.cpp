#include "casino/dialogs/ModalDialogLoop.h"

#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "shell/rooms/MessageBox.h"

bool RunModalDialogLoop(zebPlane& dialog, const std::function<bool()>& answered) {
    ZEBWatchModalQuit(true);
    bool quit = false;
    bool done = answered();
    while (!done) {
        if (!ModalLoopMayGoOn()) break;
        if (pApp) pApp->Idle();
        if (ZEBTakeHeldQuit()) {
            quit = true;
            break;
        }
        VWindow* window = dialog.GetWindow() ? dialog.GetWindow() : (pApp ? pApp->mainWindow : nullptr);
        if (window) window->TruePaintDirty();
        done = answered();
    }
    ZEBWatchModalQuit(false);
    if (quit) {
        // The plane no longer holds the screen, so the request goes through.
        dialog.Hide();
        ZEBQuitRequested();
    }
    return done;
}
