#include "games/threecardpoker/ThreeCardPokerRoomInterface.h"

#include "games/threecardpoker/ThreeCardPokerRoom.h"
#include "games/threecardpoker/ThreeCardPokerSpec.h"

ThreeCardPokerRoomInterface::ThreeCardPokerRoomInterface() : StudRoomInterface(ThreeCardPokerSpec()) {}

Room* ThreeCardPokerRoomInterface::MakeRoom() { return new ThreeCardPokerRoom; }
zebMenuItemInfo* ThreeCardPokerRoomInterface::GetGotoMenuItems() { return nullptr; }
zebMenuInfo* ThreeCardPokerRoomInterface::GetGameMenus() { return nullptr; }
zebMenuItemInfo* ThreeCardPokerRoomInterface::GetGameMenuItems() { return nullptr; }
