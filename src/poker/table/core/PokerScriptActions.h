#pragma once
// The action codes of a seat's turn as every play script reads them: the
// decision made legal for the pot, the betting panel's clicked button as an
// action, and the button the panel suggests for a decision.

class PokerPot;

// An action the pot can take now: a check or call as the pot stands, a bet
// only when nothing is to be matched, a raise only when one is allowed.
int PokerLegalAction(const PokerPot& pot, int action);
// The panel's clicked value (1 call or check, 2 raise or open, 3 fold) as an
// action code; -1 while nothing is clicked.
int PokerClickedAction(const PokerPot& pot, int clicked);
// The panel button a decision suggests: 1 check or call, 2 bet or raise, 3 fold.
int PokerSuggestedButton(int decision);
