#pragma once
// Steps of a round that every table game takes alike, over the game's own
// state and stage.

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"

// A new round at once, or after `ticks` of the stage's clock.
template <class State, class Stage>
void StartTableRoundAfter(State& state, Stage& stage, int ticks) {
    if (ticks == 0) {
        state.ResetForNewGame();
        stage.Cue();
    } else {
        stage.StartGameAfter(ticks);
    }
}

// A human's turn to bet: with money on the table or a bank that covers the
// minimum the finished-betting button waits; broke in a tournament the seat
// sits the rest out and `goOn` moves the round on; broke otherwise the
// casino offers money.
template <class Stage, class GoOn>
void OfferHumanBetTurn(Stage& stage, CasinoPlayer& player, bool moneyOnTable, int minDollars, GoOn goOn) {
    if (moneyOnTable || player.GetBankDollars() >= minDollars) {
        stage.ShowFinishedBettingDialog();
    } else if (TheCasinoSeam().InATournament()) {
        player.bSitsOut = 1;
        goOn();
    } else {
        stage.ShowOutOfMoneyDialog(&player);
    }
}
