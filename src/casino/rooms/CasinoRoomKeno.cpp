// CasinoRoom: background keno. The product shell's loop asks every pass;
// a draw comes every interval the host chose, whatever room is current.

#include "casino/dialogs/KenoTicketDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/rooms/KenoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"

namespace {
constexpr int kKenoLoungeRoom = 8;
constexpr int kKenoTicksPerMinute = 3600;
}  // namespace

void CasinoRoom::DoKeno() {
    CasinoShell* s = epoProductShell;
    if (!s) return;
    // A quick play draws its own games and shows its own countdown.
    if (kenoDialog && kenoDialog->QuickPlayRunning()) return;
    const int interval = s->GetKenoTimeInterval();
    // No new draw while the lounge animates one.
    const bool loungeDrawing = kenoRoom && kenoRoom->IsDrawRunning();
    if (!loungeDrawing && KenoScheduleStep(interval, s->GetTime())) {
        s->PlayNextKenoGame();
        if (kenoDialog) {
            kenoDialog->UpdateGameNumber(-1);
            kenoDialog->SynchronizeTickets();
        }
    }
    if (kenoDialog) kenoDialog->UpdateGameTime(interval > 0 ? nextKenoTime - s->GetTime() : 0);
}

bool CasinoRoom::KenoScheduleStep(int interval, int32_t now) {
    if (interval <= 0) return false;
    // A later change of the interval leaves a scheduled draw where it is.
    if (nextKenoTime == -1) nextKenoTime = now + interval * kKenoTicksPerMinute;
    if (now < nextKenoTime) return false;
    nextKenoTime = now + interval * kKenoTicksPerMinute;
    return true;
}

void CasinoRoom::ShowKenoDialog() {
    Shell* s = TheShell();
    if (!s) return;
    if (s->GetCurrentRoomNum() != kKenoLoungeRoom) {
        for (int i = 0; i < s->GetMaxPlayersInAnyGame(); ++i) {
            CasinoPlayer* p = GetPlayer(i);
            if (!p || !p->IsHuman() || p->GetCasinoSettings().GetKenoWinnings() == 0) continue;
            ZEBMessageBox(GSS("SID_KENO_COLLECTWINNINGS"), GSS("SID_KENO_WINNER"), 0);
            break;
        }
    }
    if (!kenoDialog) {
        kenoDialog = new KenoTicketDialog;
        kenoDialog->Init();
        kenoDialog->Center(0, 0);
    }
    kenoDialog->Show();
}
