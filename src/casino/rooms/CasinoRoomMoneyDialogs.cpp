// CasinoRoom: the money dialogs (out of money, loans, the repayment notice,
// the credit card award and the machines' credits box).

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "shell/rooms/DialogSlot.h"

void CasinoRoom::ShowLoanDialog() {}
void CasinoRoom::ShowRepayLoanDialog(const char*) {}
void CasinoRoom::ShowCreditCardDialog(CasinoPlayer*) {}
void CasinoRoom::ShowCreditDialog() {}
void CasinoRoom::ShowOutOfMoneyDialog(CasinoPlayer*) {}

void CasinoRoom::DeleteLoanDialog() { DeleteOnce(loanDialog); }
void CasinoRoom::DeleteRepayLoanDialog() { DeleteOnce(repayLoanDialog); }
void CasinoRoom::DeleteCreditCardDialog() { DeleteOnce(creditCardDialog); }
void CasinoRoom::DeleteCreditDialog() { DeleteOnce(creditDialog); }
void CasinoRoom::DeleteOutOfMoneyDialog() { DeleteOnce(outOfMoneyDialog); }
