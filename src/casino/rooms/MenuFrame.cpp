#include "casino/rooms/MenuFrame.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"

void MenuFrame::CelChanged() {
    if (GetCel() == LastCel() && epoProductRoom) epoProductRoom->ShowHostNameAndBankOnMenuBar();
}
