#pragma once
// The old list of hall-of-fame members. The casino always opens the wall of
// plaques (CasinoHallOfFameDialog) instead; only the room's slot for this
// one is kept, so its delete operation has something to name.

#include "engine/controls/zebDialog.h"

class HallOfFameDialog : public zebDialogBox {
public:
    HallOfFameDialog() : zebDialogBox(true, nullptr) {}
};
