/*
 * Supplies the stud room interface with this game's setup, its room and its menus. MakeRoom
 * allocates a new room on each call, while the menu getters return pointers from the one shared
 * set of tables.
 */
#include "games/fourcardpoker/FourCardPokerRoomInterface.h"

#include "games/fourcardpoker/FourCardPokerMenus.h"
#include "games/fourcardpoker/FourCardPokerRoom.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"

FourCardPokerRoomInterface::FourCardPokerRoomInterface() : StudRoomInterface(FourCardPokerSetup()) {}

Room* FourCardPokerRoomInterface::MakeRoom() { return new FourCardPokerRoom; }
zebMenuItemInfo* FourCardPokerRoomInterface::GetGotoMenuItems() { return FourCardPokerMenus().GotoMenuItems(); }
zebMenuInfo* FourCardPokerRoomInterface::GetGameMenus() { return FourCardPokerMenus().GameMenus(); }
zebMenuItemInfo* FourCardPokerRoomInterface::GetGameMenuItems() { return FourCardPokerMenus().GameMenuItems(); }
