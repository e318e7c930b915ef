#include "casino/dialogs/CasinoDialogGlobals.h"

FinishedBettingDialog* finishedBettingDialog = nullptr;
FinishedViewingResultsDialog* finishedViewingDialog = nullptr;
GamblerStatsDialog* gamblerStatsDialog = nullptr;
OutOfMoneyDialog* outOfMoneyDialog = nullptr;
LoanDialog* loanDialog = nullptr;
CreditDialog* creditDialog = nullptr;
CreditCardDialog* creditCardDialog = nullptr;
RepayLoanDialog* repayLoanDialog = nullptr;
TournamentDialog* tournamentDialog = nullptr;
TournamentStatusDialog* tournamentStatusDialog = nullptr;
TournamentWinnerDialog* tournamentWinnerDialog = nullptr;
HallOfFameDialog* hallOfFameDialog = nullptr;
