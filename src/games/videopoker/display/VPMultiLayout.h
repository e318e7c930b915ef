#pragma once
// Where the multi-hand screen puts things and which pictures it shows: the
// view numbers of its art, the pay-table rows of each machine type, the
// places of the 7 x 7 grid of small hands and the layouts of its digit
// numbers. Plain tables, so the screen and its tests read the same values.

#include "cards/Card.h"

namespace vpm {

// ---- views and sounds ------------------------------------------------------------
constexpr int kBackground = 3220000;
constexpr int kFirstMachineButton = 3220001;  // bet max, bet one, hold all, deal, cash out
constexpr int kPlainFrame = 3220010;           // an extra hand that won nothing
constexpr int kSmallCards = 3220022;
constexpr int kRolloverFrame = 3220023;
constexpr int kRolloverCards = 3220024;
constexpr int kBillAnimation = 3220025;
constexpr int kCashOutAnimation = 3220026;
constexpr int kDenominationSign = 3220027;
constexpr int kBillPrompt = 3220028;
constexpr int kBillSlot = 3220029;
constexpr int kFirstHandCountButton = 3220030;  // 1, 5, 10, 25, 50 hands
constexpr int kHeldMarker = 3220035;
constexpr int kDealAnimation = 3220036;
constexpr int kMainCards = 3220037;
constexpr int kMediumDigits = 3220043;
constexpr int kSmallDigits = 3220044;
constexpr int kWonDigits = 3220045;
constexpr int kNoWinCaption = 3220055;
constexpr int kCoinsInCaption = 3220056;
constexpr int kCreditCaption = 3220057;
constexpr int kWonCaption = 3220058;
constexpr int kResultFrame = 3220059;
constexpr int kResultLabel = 3220060;
constexpr int kMaxedOutDigit = 3220076;

constexpr int kCardClickSound = 3220062;
constexpr int kSkipSound = 3220063;
constexpr int kFirstDrumSound = 3220066;  // six drum rolls
constexpr int kDrumSounds = 6;
constexpr int kDealSound = 100003;
constexpr int kBillSound = 101014;
constexpr int kCashOutSound = 101000;

// Cels of the card sprites (main, small and rollover cards alike).
constexpr int kJokerCel = 52;
constexpr int kBackCel = 53;
constexpr int kWildDeuceCel = 54;  // spades, clubs, diamonds, hearts
constexpr int kWildJokerCel = 58;
constexpr int kCardCels = 59;

constexpr int kMainCardY = 258;
constexpr int kHeldMarkerY = 326;
// The main hand's result banner stands under its cards, where the held
// markers were until the draw: the drawn cards stay in sight.
constexpr int kResultBannerX = 150;
constexpr int kResultBannerY = 328;
constexpr int kResultBannerWidth = 216;
constexpr int kResultBannerHeight = 16;
constexpr int kResultLabelY = kResultBannerY - 1;
constexpr int kResultNumberY = kResultBannerY + 1;
constexpr int kPayRows = 11;
constexpr int kGridHands = 49;

// The cel of a card on machine type `type`; a wild card has its own cels.
int CardCel(int type, CardValue card);
int MainCardX(int place);
int HeldMarkerX(int place);

// ---- pay table -----------------------------------------------------------------
struct PayTableArt {
    int artwork = 0;
    int litRows = 0;
    int dimRows = 0;
    int rows = 0;
};
// All zero for a machine type without a multi-hand table (only 0, 5 and 10 have one).
PayTableArt PayTableFor(int type);
// Mask over the pay table: 0 on other types.
int MaskViewFor(int type);

struct PayRow {
    bool rightColumn = false;
    int frameView = kPlainFrame;
    int labelCel = 0;
    int handsWonY = 0;
    int creditsY = 0;
};
// Null for a row outside the machine type's table.
const PayRow* PayRowFor(int type, int row);
// The result frame view of a row; the plain frame for no win or a row the type lacks.
int FrameViewFor(int type, int row);
// The cel of a result frame view in the panel and rollover frames (0: no win).
int FrameCelFor(int frameView);

// ---- denomination ---------------------------------------------------------------
struct DenominationSign {
    int x = 542;
    int y = 289;
    int cel = 0;
};
DenominationSign DenominationSignFor(int type, int denominationIndex);

// ---- the grid of extra hands ---------------------------------------------------------
// The top left of the small card at `place` of grid hand `hand` (0-48).
void SmallCardPlace(int hand, int place, int& x, int& y);
// Where the hand's payout number is centred (its x + 20) and its top (y + 4).
void PayoutPlace(int hand, int& x, int& y);

// ---- digit numbers ------------------------------------------------------------------
enum NumberType : int {
    kNumberRowLeft = 0,
    kNumberRowRight = 1,
    kNumberCoinsIn = 2,
    kNumberWon = 3,
    kNumberCredits = 4,
    kNumberResult = 5,
    kNumberRollover = 6,
    kNumberFirstHand = 100,  // + grid hand
};
constexpr int kMaxDigits = 8;
constexpr int kMaxNumber = 99999999;

bool IsNumberType(int type);
int NumberSprite(int type);
// 0 grows left (units keep their place), 1 right, 2 centred.
int NumberGrowth(int type);
// The row of the layout; the pay-table rows set theirs.
int NumberY(int type);
int CountDigits(int value);

// Where the digits and commas of a number stand. Growing left, place i holds
// the digit of 10^i; otherwise place i holds the i-th digit from the left.
// A comma at x 0 is not shown.
struct NumberLayout {
    int digits = 1;
    int digit[kMaxDigits] = {};  // the digit shown at each place
    int x[kMaxDigits] = {};
    int comma1X = 0;
    int comma2X = 0;
};
NumberLayout LayOutNumber(int type, int value);

}  // namespace vpm
