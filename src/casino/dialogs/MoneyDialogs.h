#pragma once
// The money dialogs: out of money, loans, the repayment notice, the credit
// card award and the credits box of the machines.

#include "engine/controls/zebDialog.h"

class OutOfMoneyDialog : public zebDialogBox {
public:
    OutOfMoneyDialog() : zebDialogBox(true, nullptr) {}
};
class LoanDialog : public zebDialogBox {
public:
    LoanDialog() : zebDialogBox(true, nullptr) {}
};
class CreditDialog : public zebDialogBox {
public:
    CreditDialog() : zebDialogBox(true, nullptr) {}
};
class CreditCardDialog : public zebDialogBox {
public:
    CreditCardDialog() : zebDialogBox(true, nullptr) {}
};
class RepayLoanDialog : public zebDialogBox {
public:
    RepayLoanDialog() : zebDialogBox(true, nullptr) {}
};
