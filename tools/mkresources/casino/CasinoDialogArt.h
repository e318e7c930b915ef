#pragma once
// The casino's money and tournament dialogs, the credit cards and the net
// plaque: their view numbers, the sizes their code places texts and buttons
// on, and the sounds they play. The generator and the pack's tests both
// read these numbers.

#include <array>
#include <vector>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

namespace casinodialogs {

// Dialog backgrounds carry the kit's dialog shadow (kit::kDialogShadow)
// beyond these sizes; the title band is kTitleBand high.
inline constexpr int kTitleBand = 30;

// Out of money: heading band, three radio buttons at x 23, y 54 + 25 i
// (labels 20 further right, the longest "Borrow $1,000,000.00 from the
// casino" ending near x 270), the picture right of them from x
// kOutOfMoneyPictureX, the code's rule at y 148, OK centred at y 155.
inline constexpr int kOutOfMoney = 3200263;
inline constexpr int kOutOfMoneyWidth = 392, kOutOfMoneyHeight = 190;
inline constexpr int kOutOfMoneyPictureX = 284;

// Loan offer and repayment notice: a picture down the left (x below
// kPictureRight), a navy plate for the title (white print) and ivory for
// the message (dark print) on the right, buttons at y 284.
inline constexpr int kLoan = 1247;
inline constexpr int kRepay = 1246;
inline constexpr int kLoanWidth = 450, kLoanHeight = 320;
inline constexpr int kPictureRight = 190;
// Bottoms of the title plates: the message starts below them (y 74, y 95).
inline constexpr int kLoanTitleBottom = 72, kRepayTitleBottom = 92;

// The credit card award: the card (view kCreditCards) lies over it at
// (0, 0); the code's rule at y 152, OK at (63, 163).
inline constexpr int kCreditCardDialog = 1090;
inline constexpr int kCreditCardDialogWidth = 208, kCreditCardDialogHeight = 200;
// One cel per credit level: a canvas of kCardCanvas size, clear but for the
// card at kCardX, kCardY. The code prints the number at (22, 93) and the
// holder's name at (22, 115), both 15 high, in light letters; the sign-in
// prints the bank line across the clear rows above the card.
inline constexpr int kCreditCards = 1089;
inline constexpr int kCreditLevels = 7;
inline constexpr int kCardCanvasWidth = 208, kCardCanvasHeight = 152;
inline constexpr int kCardX = 8, kCardY = 42, kCardWidth = 192, kCardHeight = 106;

// The tournament's status panel, top left of the screen: title at (7, 6),
// the hand count right-justified in (115, 7) 60 x 23.
inline constexpr int kTournamentStatus = 1252;
inline constexpr int kStatusWidth = 180, kStatusHeight = 34;
inline constexpr int kStatusShadow = 4;

// The tournament winner: one cel per game number; the code writes the name
// at y 157 and the prize at y 197, each 35 high across the whole width, in
// large gold letters.
inline constexpr int kTournamentWinner = 1255;
inline constexpr int kWinnerWidth = 402, kWinnerHeight = 240;
inline constexpr int kWinnerCels = 22;
inline constexpr int kWinnerTextTop = 152;

// The tournament set-up dialog shares the face dialogs' panel.
inline constexpr int kTournamentSetup = 3200242;

// The net plaque: exactly over the casino's name plate (view 1046, 118 x 62
// and its 3-pixel shadow). Cel 0 at rest, holding two dark lines at +17 and
// +34 (20 high) from x 6; then a turn about its horizontal axis, through
// edge-on and its back, to face again.
inline constexpr int kNetPlaque = 1250;
inline constexpr int kNetPlaqueWidth = 118, kNetPlaqueHeight = 62, kNetPlaqueShadow = 3;
inline constexpr int kNetPlaqueFlipCels = 10;

// Sounds: a key of the embossing machine as a letter of the name lands on
// the card, and the winner's fanfare.
inline constexpr int kEmbossClick = 100005;
inline constexpr int kFanfare = 101019;

}  // namespace casinodialogs

// Out of money, loan, repayment and credit card dialogs, and the cards.
void AddCasinoMoneyDialogViews(Pack& pack, FontLibrary& fonts);
// The seven credit cards (CreditCardArt.cpp).
void AddCreditCardViews(Pack& pack, FontLibrary& fonts);
// The tournament's status panel and winner pictures.
void AddTournamentDialogViews(Pack& pack, FontLibrary& fonts);
// The net plaque and its flip.
void AddNetPlaqueViews(Pack& pack);
// The embossing click and the fanfare, and both added to the pack.
std::vector<float> SynthesiseEmbossClick(long rate);
std::vector<float> SynthesiseFanfare(long rate);
void AddCasinoDialogSounds(Pack& pack);
