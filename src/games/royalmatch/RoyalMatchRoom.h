#pragma once
// The Royal Match game's room: the blackjack room over Royal Match's state,
// flow, display and computer players, its own menus, settings page and
// 80-byte block, the finished-betting dialog and two viewing stops a game.

#include "games/blackjack/BlackjackRoom.h"

class RoyalMatchRoom : public BlackjackRoom {
public:
    RoyalMatchRoom();
    ~RoyalMatchRoom() override;

    int GetTournamentWinnerDialogCel() override { return 11; }
};
