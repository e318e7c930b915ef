#pragma once
// The casino's way of making its one-instance dialogs: on first use the
// dialog is made, initialised and centred on the main plane, moved by
// (dx, dy); a dialog already up keeps its contents and place.

#include <utility>

template <class Dialog>
Dialog* CasinoDialogOnce(Dialog*& slot, int dx, int dy) {
    if (!slot) {
        slot = new Dialog;
        slot->Init();
        slot->Center(static_cast<short>(dx), static_cast<short>(dy));
    }
    return slot;
}

// The same, centred, for a dialog whose Init takes what it shows.
template <class Dialog, class... Args>
Dialog* CasinoDialogOnceWith(Dialog*& slot, Args&&... args) {
    if (!slot) {
        slot = new Dialog;
        slot->Init(std::forward<Args>(args)...);
        slot->Center(0, 0);
    }
    return slot;
}
