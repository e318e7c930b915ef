#include "games/caribbeanstud/CaribbeanStudRoomInterface.h"

#include "games/caribbeanstud/CaribbeanStudMenus.h"
#include "games/caribbeanstud/CaribbeanStudRoom.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"

CaribbeanStudRoomInterface::CaribbeanStudRoomInterface() : StudRoomInterface(CaribbeanStudSetup()) {}

Room* CaribbeanStudRoomInterface::MakeRoom() { return new CaribbeanStudRoom; }
zebMenuItemInfo* CaribbeanStudRoomInterface::GetGotoMenuItems() { return CaribbeanStudGotoMenuItems(); }
zebMenuInfo* CaribbeanStudRoomInterface::GetGameMenus() { return CaribbeanStudGameMenus(); }
zebMenuItemInfo* CaribbeanStudRoomInterface::GetGameMenuItems() { return CaribbeanStudGameMenuItems(); }
