#pragma once
// What a seat has at stake, shown while the mouse is held on its
// character: bank, total bet, last net, session net, the player's name and,
// for a person, the credit card he holds. Made once and filled anew on
// every showing.

#include "engine/controls/zebDialog.h"

class CasinoPlayer;

class GamblerStatsDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1057;
    static constexpr int kCreditCardView = 1053;
    static constexpr int kNameText = 8;
    static constexpr int kCreditCard = 9;
    static constexpr int kRows = 4;

    GamblerStatsDialog() : zebDialogBox(false, nullptr) {}

    // Fills the dialog for the player; a null player leaves it as it is.
    void Init(CasinoPlayer* player);

private:
    zebText* Row(int id, int x, int y, int width, int height, int justification);
};
