#pragma once
// Where the video blackjack screen puts things, and the numbers of its
// pictures. The resource generator draws the cabinet from the same places,
// so the art and the screen cannot drift apart. Header-only.

namespace vb_layout {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// ---- Views ----------------------------------------------------------------------------------------------
constexpr int kBackground = 3217000;
constexpr int kBetOneButton = 3217002;
constexpr int kBetMaxButton = 3217003;
constexpr int kCashOutButton = 3217004;
constexpr int kBillSlotButton = 3217005;
constexpr int kBetLabel = 3217020;
constexpr int kCreditsLabel = 3217021;
constexpr int kDealerCaption = 3217022;
constexpr int kPlayerCaption = 3217023;
constexpr int kInsuranceQuestion = 3217024;
constexpr int kDigitsView = 3217025;
constexpr int kGameOver = 3217026;
constexpr int kInsurancePaid = 3217027;
constexpr int kClassicPanel = 3217050;
constexpr int kClassicRules = 3217051;
constexpr int kSuperPanel = 3217060;
constexpr int kSuperRules = 3217061;
constexpr int kDenominationSign = 3217101;
constexpr int kSplitIndicator = 3217102;
constexpr int kBillAnimation = 3217120;
constexpr int kCashOutAnimation = 3217121;
constexpr int kBillInsert = 3217130;

// Result tags by result (1 blackjack, 2 win, 3 lose, 4 push, 5 bust, 6 special).
constexpr int kTagViews[7] = {0, 3217108, 3217103, 3217104, 3217105, 3217106, 3217107};
constexpr int kTagW = 74;
constexpr int kBlackjackTagW = 70;
constexpr int kTagH = 26;
constexpr int kTagCels = 3;

// Cards: a hand's upright view, then its sideways one, for hands 0 to 2.
constexpr int kDeckViews[3] = {3217040, 3217042, 3217044};
constexpr int kSidewaysDeckViews[3] = {3217041, 3217043, 3217045};
constexpr int kCardW = 60;
constexpr int kCardH = 84;
constexpr int kCardCels = 54;  // 52 faces, the joker, the back
constexpr int kJokerCel = 52;
constexpr int kBackCel = 53;
// Where each hand's first card sits (its views carry the place).
constexpr int kHandX[3] = {310, 104, 100};
constexpr int kHandY[3] = {54, 54, 200};
// A card's offset from its hand by slot.
constexpr int kSlotDX[6] = {0, 25, 50, 6, 31, 56};
constexpr int kSlotDY[6] = {0, 5, 10, 47, 52, 57};
// The doubled card lies across the hand's first two.
constexpr int kSidewaysDX = 26;
constexpr int kSidewaysDY = 40;

// Hand totals: the two digits' places by hand, and hand 1's in a split game.
struct DigitPair {
    int x1, y1, x2, y2;
};
constexpr DigitPair kScorePlaces[3] = {{387, 34, 398, 34}, {181, 34, 192, 34}, {68, 203, 79, 203}};
constexpr DigitPair kSplitHand1ScorePlace = {73, 60, 84, 60};
constexpr int kDigitW = 10;
constexpr int kDigitH = 16;
constexpr int kDigitStep = 11;

// Meters: the last digit's place; earlier digits stand to its left.
constexpr int kBetMeterX = 81;
constexpr int kCreditsMeterX = 405;
constexpr int kMeterY = 329;
constexpr int kMeterDigits = 10;

// Touch buttons by identifier: yes, no, rules, split, double down, stand,
// deal, hit, back.
constexpr int kTouchButtons = 9;
constexpr int kTouchViews[kTouchButtons] = {3217015, 3217006, 3217007, 3217008, 3217009,
                                            3217010, 3217014, 3217012, 3217013};
constexpr int kTouchX[kTouchButtons] = {223, 313, 43, 223, 133, 313, 403, 403, 43};
constexpr int kTouchY = 350;
constexpr int kTouchW = 80;
constexpr int kTouchH = 32;
// Hint highlights over double down, split, hit and stand.
constexpr int kHintDouble = 3217140;
constexpr int kHintSplit = 3217141;
constexpr int kHintHit = 3217142;
constexpr int kHintStand = 3217143;

// Result tags' places on hands 1 and 2 (two cards, more, blackjack) and
// the dealer's bust tag (two cards, more).
struct TagPlaces {
    int twoX, moreX, blackjackX, y;
};
constexpr TagPlaces kHandTags[3] = {{313, 326, 313, 96}, {107, 120, 109, 96}, {103, 116, 105, 241}};

// ---- The cabinet (the art's own places) -----------------------------------------------------------------
// The green play field behind the glass.
constexpr int kFieldX = 24, kFieldY = 12, kFieldW = 478, kFieldH = 380;
// Meter wells on the field's lower edge.
constexpr int kBetWellX = 30, kBetWellW = 70;
constexpr int kCreditsWellX = 274, kCreditsWellW = 148;
constexpr int kWellY = 323, kWellH = 26;
// The insurance band (the question, then what insurance paid) above the
// wells, clear of the meters and of the felt's printed rules.
constexpr int kInsuranceBandY = 241;
// The right-hand column: the machine's panel, the credit sign, the buttons
// and the bill slot.
constexpr int kColumnX = 512, kColumnW = 120;
constexpr int kPanelY = 12, kPanelH = 196;
constexpr int kDenominationY = 214, kDenominationH = 34;
constexpr int kMachineButtonX = 522, kMachineButtonW = 100, kMachineButtonH = 30;
constexpr int kMachineButtonY[3] = {258, 298, 338};  // bet one, bet max, cash out
constexpr int kBillX = 532, kBillY = 380, kBillW = 80, kBillH = 58;
// The coin tray under the field.
constexpr int kTrayX = 150, kTrayY = 404, kTrayW = 226, kTrayH = 44;
// Game over, on the field's free right-hand side.
constexpr int kGameOverX = 246, kGameOverY = 234, kGameOverW = 230, kGameOverH = 44;

}  // namespace vb_layout
