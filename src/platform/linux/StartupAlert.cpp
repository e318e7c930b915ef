/*
 * Shows a warning box through SDL with no parent window, and logs SDL's reason when that fails.
 */
#include "platform/linux/StartupAlert.h"

#include <SDL2/SDL.h>

#include "platform/base/PlatformLog.h"

bool ShowStartupAlert(const char* title, const char* message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, message, nullptr) == 0) return true;
    PlatformLog("cannot show the alert: %s", SDL_GetError());
    return false;
}
