/*
 * Picks the hooks on every call: the registered object, or one shared default while the pointer is
 * null.
 */
#include "shell/PlayerShellHooks.h"

namespace {
PlayerShellHooks* registeredHooks = nullptr;
}  // namespace

PlayerShellHooks& ThePlayerShellHooks() {
    static PlayerShellHooks defaults;
    return registeredHooks ? *registeredHooks : defaults;
}

void SetPlayerShellHooks(PlayerShellHooks* hooks) { registeredHooks = hooks; }
