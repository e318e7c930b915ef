#pragma once
// Big Raise's entry in the casino's game registry (game 1).

#include "games/studtable/room/StudRoomInterface.h"

class BigRaiseRoomInterface : public StudRoomInterface {
public:
    BigRaiseRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
};
