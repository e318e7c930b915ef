#pragma once
// Three Card Poker's entry in the casino's game registry (game 15).

#include "games/studtable/room/StudRoomInterface.h"

class ThreeCardPokerRoomInterface : public StudRoomInterface {
public:
    ThreeCardPokerRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
};
