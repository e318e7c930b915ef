#pragma once
// One of the twelve bets of the baccarat table: the tie, banker or player
// bet of one seat (ID 3 × seat, + 1 banker, + 2 player). Its stake lies at
// (seat, spot 0).

#include "casino/money/CasinoBet.h"

class BaccaratState;

// What a settled stake brings back to the bank for bet result `code`: the
// stake and its winnings (1:1 player, 19:20 banker, 8:1 tie), the stake on
// a push, nothing on a loss; winnings and total each at most a billion.
Money BaccaratAmountBack(Money stake, int code);

class BaccaratBet : public CasinoBet {
public:
    BaccaratBet(BaccaratState& state, int id);

    bool CanPlaceABet() override;
    void DisplayBet(int seat, int spot) override;
    void AddToBet(Money& amount, int spot, bool checkLimits) override { CasinoBet::AddToBet(amount, spot, checkLimits); }
    // Settles the seat's stake as bet result `code` (0 lost, 1 player won,
    // 2 push, 8 banker won, 9 tie won) and shows the result.
    void Payout(int seat, int code);
    void HideHandResult();
    // The seat the bet belongs to.
    int Seat() const;

private:
    BaccaratState& state_;
};
