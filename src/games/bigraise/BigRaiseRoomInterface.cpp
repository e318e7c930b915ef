#include "games/bigraise/BigRaiseRoomInterface.h"

#include "games/bigraise/BigRaiseMenus.h"
#include "games/bigraise/BigRaiseRoom.h"
#include "games/bigraise/BigRaiseSetup.h"

BigRaiseRoomInterface::BigRaiseRoomInterface() : StudRoomInterface(BigRaiseSetup()) {}

Room* BigRaiseRoomInterface::MakeRoom() { return new BigRaiseRoom; }
zebMenuItemInfo* BigRaiseRoomInterface::GetGotoMenuItems() { return BigRaiseGotoMenuItems(); }
zebMenuInfo* BigRaiseRoomInterface::GetGameMenus() { return BigRaiseGameMenus(); }
zebMenuItemInfo* BigRaiseRoomInterface::GetGameMenuItems() { return BigRaiseGameMenuItems(); }
