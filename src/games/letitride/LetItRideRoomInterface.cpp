/*
 * Connects the casino's registry to Let It Ride, supplying the room and menus on top of the stud
 * interface.
 */
#include "games/letitride/LetItRideRoomInterface.h"

#include "games/letitride/LetItRideMenus.h"
#include "games/letitride/LetItRideRoom.h"
#include "games/letitride/LetItRideSetup.h"

LetItRideRoomInterface::LetItRideRoomInterface() : StudRoomInterface(LetItRideSetup()) {}

// Each call makes another room, and no pointer to it is kept here.
Room* LetItRideRoomInterface::MakeRoom() { return new LetItRideRoom; }
zebMenuItemInfo* LetItRideRoomInterface::GetGotoMenuItems() { return LetItRideGotoMenuItems(); }
zebMenuInfo* LetItRideRoomInterface::GetGameMenus() { return LetItRideGameMenus(); }
zebMenuItemInfo* LetItRideRoomInterface::GetGameMenuItems() { return LetItRideGameMenuItems(); }
