// The settings dialog's Show and Delete pair.

#include "shell/rooms/DialogSlot.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/SettingsDialog.h"

void Room::ShowSettingsDialog(int tab) { CreateOnce(settingsDialog)->Show(tab); }

void Room::DeleteSettingsDialog(int) { DeleteOnce(settingsDialog); }
