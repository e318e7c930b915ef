#pragma once
// The shell's dialogs are made once and held in one pointer while open: a
// second request shows the same dialog again, and the dialog's own OK or
// Cancel handling deletes it through the room, which clears the pointer.

#include "engine/core/zebPlane.h"

// Makes the dialog when the slot is empty (constructs it with the
// arguments, runs its Init and centres it on the main plane); the
// arguments are ignored when it is already open. Returns the dialog.
template <class Dialog, class... Args>
Dialog* CreateOnce(Dialog*& slot, Args&&... args) {
    if (!slot) {
        slot = new Dialog(static_cast<Args&&>(args)...);
        slot->Init();
        slot->Center(0, 0);
    }
    return slot;
}

// Marks the dialog's plane for deletion after the current pass (so the
// dialog may still read its members) and empties the slot.
template <class Dialog>
void DeleteOnce(Dialog*& slot) {
    if (!slot) return;
    slot->Delete();
    slot = nullptr;
}
