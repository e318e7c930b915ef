#pragma once
// The loop of a casino dialog that holds its caller until it is answered
// (the repayment notice, the credit card in the keno lounge, the tournament
// winner): the application's idle step pumps the input, the window repaints
// what changed, and nothing else of the game moves.
//
// The loop also ends unanswered when the run ends, the shell is done or the
// player asks to quit (a window close): the dialog is then hidden and the
// quit request passed on, so a held dialog never keeps the program open.

#include <functional>

class zebPlane;

// Runs until `answered` holds; true when it did, false when the loop ended
// otherwise.
bool RunModalDialogLoop(zebPlane& dialog, const std::function<bool()>& answered);
