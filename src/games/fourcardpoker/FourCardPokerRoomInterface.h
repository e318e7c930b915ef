#pragma once
// Four Card Poker's entry in the casino's game registry (game 6).

#include "games/studtable/room/StudRoomInterface.h"

class FourCardPokerRoomInterface : public StudRoomInterface {
public:
    FourCardPokerRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
};
