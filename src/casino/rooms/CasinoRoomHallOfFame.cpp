// CasinoRoom: the hall of fame's old list and the burst over the room when
// a record falls.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/HofAnimation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "shell/TextFormat.h"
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

void CasinoRoom::AnnounceRecord(int seat, int category) {
    CasinoPlayer* holder = seat >= 0 ? GetPlayer(seat) : nullptr;
    const char* name = holder ? holder->GetName() : nullptr;
    if (!name || !*name) {
        DoHallOfFameAnimation();
        return;
    }
    // A computer player's record is told without covering the table.
    const bool quiet = !holder->IsHuman();
    const std::string caption = FormatString(
        quiet ? "SID_CASINO_HOF_OTHERSRECORD_FORMAT" : "SID_CASINO_HOF_YOURRECORD_FORMAT", name,
        HallOfFame::GetCategoryName(category));
    if (!hofAnimation) hofAnimation = new HofAnimation;
    // A burst under way goes on; a human's record replaces a computer
    // player's quiet line.
    const bool running = hofAnimation->IsActive() && hofAnimation->GetScript();
    if (running && (quiet || !hofAnimation->IsQuiet())) return;
    hofAnimation->MyInit(caption, quiet);
}

void CasinoRoom::StopHallOfFameAnimation() {
    if (hofAnimation) hofAnimation->Stop();
}
