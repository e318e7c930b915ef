#pragma once
// Where a stud table draws things: per hand (seats 0 to 3, the dealer 4)
// its cards and deal animation, per bet index its circle, chip stack and
// result marker, and the views of the dealer's hands, the deck, the action
// dialog and its hint mark. Each game fills one; the shared display reads
// nothing else about the game's picture.

#include <cstddef>

#include "games/studtable/rules/StudTableSetup.h"

// Fills a per-hand or per-bet table from a braced list.
template <class T, size_t N>
void StudCopyTable(T (&to)[N], const T (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

struct StudLayout {
    // ---- Cards ---------------------------------------------------------------------------
    int cardX[kStudHands] = {};        // first card; later cards step right
    int cardStepX = 12;
    int cardY[kStudHands] = {};
    int cardView[kStudHands] = {};
    int cardBackCel = 53;
    int jokerCel = -1;  // -1: a deck without the joker
    // ---- Deal animation ---------------------------------------------------------------------
    int dealCel[kStudHands] = {};      // the arms' cel after which cards land
    int leftDealView[kStudHands] = {};
    int rightDealView[kStudHands] = {};
    int deckView = 0;                  // the deal prop, priority 1
    int dealSound = 100006;
    // Cards a hand gets on each visit of the deal; 0: its whole hand.
    int dealCardsPerVisit = 0;
    // Ticks between two visits when the dealer's hands do not show.
    int dealVisitPause = 20;
    // The dealer's card shown face up from the moment it lands; -1 none.
    int dealerUpCard = -1;
    int restToReadyLeft = 2022;
    int restToReadyRight = 2023;
    int readyToRestLeft = 2024;
    int readyToRestRight = 2025;
    // At this step of the deal to a hand the arms cross: for the marked
    // hands the left arm goes behind the right.
    int swapPriorityStep = 17;
    bool swapPrioritySeats[kStudHands] = {};
    // The arms put a hand's cards down all at once rather than two, then one a step.
    bool dealWholeHand = false;
    // Cards put down at each later step of the arms (the first puts two).
    int dealCardsPerStep = 1;
    // ---- Bets ---------------------------------------------------------------------------------
    int betAreaView = 0;
    int betAreaCel[kStudMaxBets] = {};
    // Where each circle's shape is placed; a table sharing another's shapes
    // moves them onto its own circles.
    int betAreaX[kStudMaxBets] = {};
    int betAreaY[kStudMaxBets] = {};
    int chipView = 0;
    int chipX[kStudMaxBets] = {};
    int chipY[kStudMaxBets] = {};
    // Per-bet WIN/LOSE/PUSH markers; 0 for none.
    int markerView = 3216018;
    int markerX[kStudMaxBets] = {};
    int markerY[kStudMaxBets] = {};
    // Result marker cels by bet result code 0 lost, 1 won, 2 push.
    int markerCel[3] = {1, 0, 3};
    // ---- Hand labels ---------------------------------------------------------------------------
    int labelOffsetX = 41;   // label centre from the first card's x
    int labelOffsetY = -17;  // from the card y (players)
    int dealerLabelGap = 14; // below the dealer's first card view
    // A dealer's label kept to a narrower box (0: the common one), centred
    // this far from the dealer's first card; a long name wraps onto a
    // second line there.
    int dealerLabelWidth = 0;
    int dealerLabelHeight = 0;
    int dealerLabelOffsetX = 0;
    int labelFont = 56;
    // ---- Action dialog ---------------------------------------------------------------------------
    int actionDialogView = 1060;
    int actionButtonView = 3200222;
    int hintView = 5016;
    int buttonX = 10;
    int buttonY[kStudMaxDecisions] = {38, 73, 108};
    // The buttons' texts and keys, by choice (keys lower case; several
    // letters: any of them).
    const char* buttonText[kStudMaxDecisions] = {"", "", ""};
    const char* buttonKeys[kStudMaxDecisions] = {"", "", ""};
    int dialogOffsetX = 0;
    int dialogOffsetY = 170;
    // How much lower than the action dialog the end-of-round results panel
    // stands, for a table whose front rings would lie under it, and how far
    // right, for a table whose action dialog stands off the middle.
    int resultsDialogDropY = 0;
    int resultsDialogShiftX = 0;
};
