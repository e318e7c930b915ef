// The dialogs a room opens itself. The other dialogs of the shell (sign-in,
// settings, statistics, ...) bring their Show and Delete pairs with their
// own classes; until then their menu items stay disabled.

#include "shell/rooms/AboutDialog.h"
#include "shell/rooms/DialogSlot.h"
#include "shell/rooms/Room.h"

void Room::ShowAboutDialog() { CreateOnce(aboutDialog)->Show(); }

void Room::DeleteAboutDialog() { DeleteOnce(aboutDialog); }
