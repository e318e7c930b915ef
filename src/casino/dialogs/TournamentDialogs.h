#pragma once
// The tournament dialogs: the set-up, the status panel and the winner.

#include "engine/controls/zebDialog.h"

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
