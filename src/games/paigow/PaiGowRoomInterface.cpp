/*
 * Binds one Pai Gow variation to its table setup, room and menus, so that the room built and the
 * menus shown are chosen by the same stored number.
 */
#include "games/paigow/PaiGowRoomInterface.h"

#include "games/paigow/PaiGowMenus.h"
#include "games/paigow/PaiGowRoom.h"
#include "games/paigow/PaiGowSetup.h"

// A number other than kPaiGowFortuneVariation is stored as the plain variation.
PaiGowRoomInterface::PaiGowRoomInterface(int variation)
    : StudRoomInterface(PaiGowSetup(variation)),
      variation_(variation == kPaiGowFortuneVariation ? kPaiGowFortuneVariation : kPaiGowPlainVariation) {}

Room* PaiGowRoomInterface::MakeRoom() { return new PaiGowRoom(variation_); }
zebMenuItemInfo* PaiGowRoomInterface::GetGotoMenuItems() { return PaiGowMenus(variation_).GotoMenuItems(); }
zebMenuInfo* PaiGowRoomInterface::GetGameMenus() { return PaiGowMenus(variation_).GameMenus(); }
zebMenuItemInfo* PaiGowRoomInterface::GetGameMenuItems() { return PaiGowMenus(variation_).GameMenuItems(); }
