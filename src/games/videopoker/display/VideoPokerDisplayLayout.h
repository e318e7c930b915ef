#pragma once
// Where the single-hand machine's screen puts things. Types 0, 4, 7 and 10
// play on the modern cabinet; the others on the older one, whose readouts
// are texts instead of odometers.

#include "games/videopoker/VideoPokerDeal.h"

struct VideoPokerLayout {
    bool modern;
    int backgroundView;  // 0: a black room
    int frameView;
    int cardView;
    int cardY;
    int cardX[kVideoPokerCards];
    int wildOverlayView;
    int dealView;
    int dealY;
    int heldView;  // 0: the held marker is a text
    int heldY;     // the held marker's top: on the card's top edge, or under the card
    int billView;
    int firstButtonView;  // buttons 0 to 5 in order
    int insertView;
};

// Card cels: the rank (ace 1) plus 13 per suit block (spades, clubs,
// diamonds, hearts) less one; then the joker and the back.
constexpr int kVideoPokerJokerCel = 52;
constexpr int kVideoPokerBackCel = 53;
constexpr int kVideoPokerCardCels = 54;

// Light cels: 0 to 4 the credits-bet column, then for each pay row its
// whole row and its cell at 1 to 5 credits.
constexpr int VideoPokerRowLightCel(int row) { return 6 * row + 5; }
constexpr int VideoPokerCellLightCel(int row, int credits) { return 6 * row + 5 + credits; }

bool VideoPokerTypeHasModernLayout(int machineType);
const VideoPokerLayout& GetVideoPokerLayout(int machineType);
// The pay table art and the lights over it, by machine type (type 0's for
// an unknown type).
int GetVideoPokerMaskView(int machineType);
int GetVideoPokerLightView(int machineType);
// The card's cel on the machine's card view.
int GetVideoPokerCardCel(CardValue card);
