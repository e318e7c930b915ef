/*
 * Passes a hold'em seat's spoken lines and play tags on: a line is reported as a hand event, a
 * play tag goes to ShowSeatPlayTag, and the remaining tag calls mostly do nothing.
 */
#include "poker/table/PokerHoldemScriptSeats.h"

#include "engine/core/zebScript.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/PokerHandEvents.h"
#include "poker/table/PokerPlayTagSeam.h"

void HoldemSay(PokerPlayer& seat, PokerHoldemLine line, zebScript* cue) {
    PokerHandTellLine(seat.GetSeatNumber(), static_cast<int>(line));
    if (cue) cue->SetTicks(0);
}

void HoldemSayHumanAction(PokerPlayer& seat, int action, zebScript* cue) {
    (void)seat;
    (void)action;
    if (cue) cue->SetTicks(0);
}

void HoldemShowPlayTag(PokerPlayer& seat, int code, int64_t dollars) { ShowSeatPlayTag(seat, code, dollars); }
void HoldemHidePlayTags(PokerPlayer&) {}
void HoldemShowHandTag(PokerPlayer&, PokerHandValueCategory) {}
void HoldemShowLowHandTag(PokerPlayer&, const PokerHandValue&) {}
// Takes off the marks the showdown put on the cards with MarkCardsInHand.
void HoldemHideHandTags(PokerPlayer& seat) { seat.UnmarkAllCardsInHand(); }
void HoldemShowWinnerTag(PokerPlayer&, PokerHoldemWin) {}
