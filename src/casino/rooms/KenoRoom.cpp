// The keno lounge's room: the countdown the ticket window restarts.

#include "casino/rooms/KenoRoom.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"

namespace {
constexpr int kKenoRoomTicksPerMinute = 3600;
}  // namespace

void KenoRoom::ResetTimer() {
    CasinoShell* shell = epoProductShell;
    const int interval = shell ? shell->GetKenoTimeInterval() : 0;
    CasinoRoom::nextKenoTime = interval > 0 ? shell->GetTime() + interval * kKenoRoomTicksPerMinute : -1;
}
