#pragma once
// The two Pai Gow tables on the stud table: the plain game (game 10) and
// the Fortune table (game 5), each with its own 36-byte settings block.

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kPaiGowGame = 10;
constexpr int kFortunePaiGowGame = 5;
constexpr int kPaiGowPlainVariation = 0;
constexpr int kPaiGowFortuneVariation = 1;

// Bet kinds of a seat: the main bet, the Fortune bet, and the copy of the
// Fortune bet kept from the Fortune settlement to the envy step.
constexpr int kPaiGowMainBet = 0;
constexpr int kPaiGowFortuneBet = 1;
constexpr int kPaiGowFortuneCopy = 2;

// Option words of the settings block.
constexpr int kPaiGowDoneDialogOption = 2;
constexpr int kPaiGowLowStraightOption = 3;
constexpr int kPaiGowHumanBankersOption = 4;

constexpr int kPaiGowPlaceLastBetItem = 3204002;

const StudTableSetup& PaiGowSetup(int variation);
// Where each table draws its hands, circles and deal.
const StudLayout& PaiGowLayout(int variation);
