#pragma once
// The casino's dialogs: one instance each at most, held in one global while
// it is up. The room's Show* operation makes it on first use; the matching
// Delete* operation, or the room's destructor, deletes it and clears the
// global.

#include "engine/controls/zebDialog.h"

class FinishedBettingDialog;
class FinishedViewingResultsDialog;
class GamblerStatsDialog;

// The money and tournament dialogs and the old hall-of-fame list are built
// with the casino dialogs; until then only their slots exist, so the room
// can already delete whatever is up when it closes.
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
class TournamentDialog : public zebDialogBox {
public:
    TournamentDialog() : zebDialogBox(true, nullptr) {}
};
class TournamentStatusDialog : public zebDialogBox {
public:
    TournamentStatusDialog() : zebDialogBox(false, nullptr) {}
};
class TournamentWinnerDialog : public zebDialogBox {
public:
    TournamentWinnerDialog() : zebDialogBox(true, nullptr) {}
};
class HallOfFameDialog : public zebDialogBox {
public:
    HallOfFameDialog() : zebDialogBox(true, nullptr) {}
};

extern FinishedBettingDialog* finishedBettingDialog;
extern FinishedViewingResultsDialog* finishedViewingDialog;
extern GamblerStatsDialog* gamblerStatsDialog;
extern OutOfMoneyDialog* outOfMoneyDialog;
extern LoanDialog* loanDialog;
extern CreditDialog* creditDialog;
extern CreditCardDialog* creditCardDialog;
extern RepayLoanDialog* repayLoanDialog;
extern TournamentDialog* tournamentDialog;
extern TournamentStatusDialog* tournamentStatusDialog;
extern TournamentWinnerDialog* tournamentWinnerDialog;
extern HallOfFameDialog* hallOfFameDialog;
