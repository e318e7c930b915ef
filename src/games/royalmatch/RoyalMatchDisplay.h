#pragma once
// The Royal Match table as the player sees it: the blackjack table on its
// own felt, with a side-bet area and a won/lost badge at every seat.

#include "games/blackjack/BlackjackDisplay.h"

constexpr int kRoyalMatchTableView = 65004;
constexpr int kRoyalMatchBadgeView = 3216018;
// The spot code that names a seat's side bet.
constexpr int kRoyalMatchSideBetSpot = 101;

class RoyalMatchDisplay : public BlackjackDisplay {
public:
    RoyalMatchDisplay();
    ~RoyalMatchDisplay() override;

    // The pause after the side bets: the finished-viewing dialog when the
    // continue button is on, otherwise nothing.
    void ShowIntermissionDialog();
    // 1 for a lost side bet (0), else 0.
    int GetBetResultCel(int result) const { return result == 0 ? 1 : 0; }
};
