// CasinoRoom: the casino's settings and environment dialogs in place of the
// framework's (the sign-in dialog is made in CasinoRoomSeats.cpp).

#include "casino/rooms/CasinoRoom.h"
#include "shell/rooms/SettingsDialog.h"

void CasinoRoom::ShowSettingsDialog(int tab) { Room::ShowSettingsDialog(tab); }
void CasinoRoom::ShowEnvironmentDialog() { Room::ShowEnvironmentDialog(); }
bool CasinoRoom::SettingsDialogOpen() { return settingsDialog != nullptr; }
