#pragma once
// Pai Gow's entries in the casino's game registry: one class, registered
// twice (plain game 10, Fortune game 5).

#include "games/studtable/room/StudRoomInterface.h"

class PaiGowRoomInterface : public StudRoomInterface {
public:
    explicit PaiGowRoomInterface(int variation);

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

private:
    const int variation_;
};
