#pragma once
// The casino's dialogs: one instance each at most, held in one global while
// it is up. The room's Show* operation makes it on first use; the matching
// Delete* operation, or the room's destructor, deletes it and clears the
// global.

class FinishedBettingDialog;
class FinishedViewingResultsDialog;
class GamblerStatsDialog;
class OutOfMoneyDialog;
class LoanDialog;
class CreditDialog;
class CreditCardDialog;
class RepayLoanDialog;
class TournamentDialog;
class TournamentStatusDialog;
class TournamentWinnerDialog;
class HallOfFameDialog;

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
