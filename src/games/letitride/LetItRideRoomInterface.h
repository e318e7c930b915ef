#pragma once
// Let It Ride's entry in the casino's game registry (game 9).

#include "games/studtable/room/StudRoomInterface.h"

class LetItRideRoomInterface : public StudRoomInterface {
public:
    LetItRideRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
};
