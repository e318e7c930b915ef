#include <string>

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kLoanKenoLoungeRoom = 8;
constexpr int kLoanAcceptView = 3200223;
constexpr int kLoanCancelView = 3200222;

}  // namespace

// The loan is repaid by itself (CasinoPlayer::SetBank) once the bank
// qualifies for the next card; this dialog repays it sooner by hand.
const char* const LoanDialog::kWelcomeText =
    "Welcome, %s.  The casino would like to offer you a loan in the amount of %s.  By accepting this loan, you "
    "agree that it is repaid from your bank, in full, as soon as your winnings qualify you for the next Credit "
    "Card; no new Credit Card is awarded before.\n\nYou may also return here to repay your loan sooner.";

CasinoPlayer* LoanDialog::PlayerToServe() {
    CasinoRoom* r = epoProductRoom;
    Shell* s = TheShell();
    CasinoPlayer* p = r ? r->GetCurPlayer() : nullptr;
    const bool kenoLounge = s && s->GetCurrentRoomNum() == kLoanKenoLoungeRoom;
    if (!p || !InCasinoGameRoom() || kenoLounge) p = dynamic_cast<CasinoPlayer*>(GetHost());
    if (p && p->IsEmpty()) p = nullptr;
    return p;
}

void LoanDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, -1, GSS("SID_CASINO_LOANS"), 73, 448, 25, 0, 1, 1, 18, -1);

    player_ = PlayerToServe();
    if (!player_) {
        OSAssertNamed("curPlayer");
        return;
    }
    const int amount = player_->GetAmountPlayerCanBeLoaned();
    const int bank = player_->GetBankDollars();
    canTakeLoan_ = player_->CanTakeOutALoan() ? 1 : 0;
    const bool loanOpen = player_->GetCasinoSettings().IsLoanOut();
    canRepay_ = loanOpen && amount <= bank && !TheCasinoSeam().InOrEnteringATournament() ? 1 : 0;

    char amountText[40];
    MoneyToString(Money{amount, 0}, amountText, true, true, true);
    const char* name = player_->GetName() ? player_->GetName() : "";

    const char* title = nullptr;
    std::string message;
    if (!loanOpen && canTakeLoan_) {
        title = "SID_CASINO_LOANAVAILABLE";
        message = FormatChecked(kWelcomeText, {name, amountText}, "loanText", "");
    } else if (!loanOpen) {
        title = "SID_CASINO_LOANNOTAVAILABLE";
        message = FormatString("SID_CASINO_LOANNOTAVAILABLE_MESSAGE_FORMAT", name);
    } else if (canRepay_) {
        title = "SID_CASINO_PAYOFFLOAN";
        message = FormatString("SID_CASINO_PAYOFFLOANMESSAGE_FORMAT", name);
    } else {
        title = "SID_CASINO_UNABLETOPAYOFFLOAN";
        message = FormatString("SID_CASINO_UNABLETOPAYOFFLOANMESSAGE_FORMAT", name, amountText);
    }
    // As wide as its plate: "Unable to Pay Off Your Loan" is the longest.
    AddText(nullptr, kTitleText, GSS(title), 72, 242, 34, 199, 50, 3, 5, -1);
    AddText(nullptr, kMessageText, message.c_str(), 31, 242, 400, 199, 74, 3, 5, -1);

    if (canTakeLoan_ || canRepay_)
        AddDialogButton(*this, kAcceptButton, kLoanAcceptView, 215, 284, GSS("SID_GENERIC_IACCEPT"), 0);
    AddDialogButton(*this, kCancelButton, kLoanCancelView, 360, 284, GSS("SID_GENERIC_CANCEL"), 27);
}

void LoanDialog::DoClick(int id) {
    CasinoRoom* r = epoProductRoom;
    if (id == kAcceptButton && player_) {
        if (canTakeLoan_)
            player_->TakeOutALoan();
        else if (canRepay_)
            player_->RepayALoan(true);
    }
    if (r) {
        r->DeleteLoanDialog();
        if (InCasinoGameRoom()) r->HumanOutOfMoneyMadeChoice();
    }
}
