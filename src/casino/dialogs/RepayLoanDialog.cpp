#include <string>

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/dialogs/ModalDialogLoop.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "shell/TextFormat.h"

namespace {
constexpr int kRepayAgreedView = 3200229;
}  // namespace

void RepayLoanDialog::Init(const char* name) {
    name_ = name ? name : "";
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, -1, GSS("SID_CASINO_LOANS"), 73, 448, 25, 0, 1, 1, 18, -1);
    const std::string heading = FormatString("SID_CASINO_REPAYTIME_FORMAT", name_);
    AddText(nullptr, kTitleText, heading.c_str(), 72, 240, 45, 199, 50, 3, 5, -1);
    AddText(nullptr, kMessageText, GSS("SID_CASINO_REPAYLOANMESSAGE"), 31, 230, 400, 199, 95, 3, 5, 12);
    AddDialogButton(*this, kAgreedButton, kRepayAgreedView, 360, 284, GSS("SID_CASINO_AGREED"), 13);
}

bool RepayLoanDialog::Show() {
    zebPlane::Show();
    // The deletion a click asks for waits for the shell's next pass, which
    // this loop does not run: the flag is still ours to read.
    return RunModalDialogLoop(*this, [this] { return done_ != 0; });
}

void RepayLoanDialog::DoClick(int) {
    done_ = 1;
    if (CasinoRoom* r = epoProductRoom)
        r->DeleteRepayLoanDialog();
    else
        Delete();
}
