// CasinoRoom: the hall of fame's wall of plaques and the animation over the
// room when a record falls.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/rooms/CasinoRoom.h"
#include "shell/rooms/DialogSlot.h"

void CasinoRoom::ShowHallOfFameDialog() {}
void CasinoRoom::DeleteHallOfFameDialog() { DeleteOnce(hallOfFameDialog); }

void CasinoRoom::DoHallOfFameAnimation() {}
void CasinoRoom::StopHallOfFameAnimation() {}
