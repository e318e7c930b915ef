// CasinoRoom: the hall of fame's old list and the burst over the room when
// a record falls.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/HofAnimation.h"
#include "casino/rooms/CasinoRoom.h"
#include "shell/rooms/DialogSlot.h"

// The casino opens the wall of plaques through the hall of fame; the old
// list has nothing to show.
void CasinoRoom::ShowHallOfFameDialog() {}
void CasinoRoom::DeleteHallOfFameDialog() { DeleteOnce(hallOfFameDialog); }

// One burst per room, made on first use; a record while it plays neither
// restarts nor stacks it.
void CasinoRoom::DoHallOfFameAnimation() {
    if (!hofAnimation) hofAnimation = new HofAnimation;
    if (!hofAnimation->IsActive() || !hofAnimation->GetScript()) hofAnimation->MyInit();
}

void CasinoRoom::StopHallOfFameAnimation() {
    if (hofAnimation) hofAnimation->Stop();
}
