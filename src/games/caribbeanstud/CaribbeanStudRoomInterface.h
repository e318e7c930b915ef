#pragma once
// Caribbean Stud's entry in the casino's game registry (game 3).

#include "games/studtable/room/StudRoomInterface.h"

class CaribbeanStudRoomInterface : public StudRoomInterface {
public:
    CaribbeanStudRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
};
