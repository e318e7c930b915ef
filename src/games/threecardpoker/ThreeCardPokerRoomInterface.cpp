/*
 * Connects the casino's registry to Three Card Poker by passing the game's setup to the shared
 * stud interface, creating the room and forwarding the menu requests.
 */
#include "games/threecardpoker/ThreeCardPokerRoomInterface.h"

#include "games/threecardpoker/ThreeCardPokerMenus.h"
#include "games/threecardpoker/ThreeCardPokerRoom.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"

ThreeCardPokerRoomInterface::ThreeCardPokerRoomInterface() : StudRoomInterface(ThreeCardPokerSetup()) {}

// Each call creates another room; nothing here keeps or deletes it.
Room* ThreeCardPokerRoomInterface::MakeRoom() { return new ThreeCardPokerRoom; }
zebMenuItemInfo* ThreeCardPokerRoomInterface::GetGotoMenuItems() { return ThreeCardPokerGotoMenuItems(); }
zebMenuInfo* ThreeCardPokerRoomInterface::GetGameMenus() { return ThreeCardPokerGameMenus(); }
zebMenuItemInfo* ThreeCardPokerRoomInterface::GetGameMenuItems() { return ThreeCardPokerGameMenuItems(); }
