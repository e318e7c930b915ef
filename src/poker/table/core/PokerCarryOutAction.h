#pragma once
// The turn's action (0 fold, 1 check, 2 bet, 3 call, 4 raise) carried out
// for the table's current seat by the family's executor: its hand tags and
// the hints go (and its card marks, unless `keepCardMarks`: a stud seat's
// hole-card marks stay while the cards are his), the chips move, a fold
// hides its cards and leaves
// `playersLeftInPot` one lower; `nextPlayer` takes the pot's result and the
// watchers hear the act.

#include "poker/PokerAssert.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"

template <class Executor>
void PokerCarryOutAction(PokerGame& table, int action, int& nextPlayer, int& playersLeftInPot, long amount = 0,
                         bool keepCardMarks = false) {
    PokerPlayer* seat = table.GetCurrentPokerPlayer();
    const int seatNumber = table.GetCurrentPlayer();
    if (seat && keepCardMarks) {
        seat->HideHandTag();
        seat->HideLowHandTag();
    } else if (seat) {
        HoldemHideHandTags(*seat);
    }
    table.HideHoldemHintText();
    PokerPot& pot = table.GetPot();
    const short potIndex = static_cast<short>(seat ? seat->GetPlayerPotIndex() : -1);
    const long before = potIndex >= 0 ? static_cast<long>(pot.GetChipsPutIn(potIndex)) : 0;
    Executor exec(table);
    switch (action) {
        case POKER_CHECK:
            nextPlayer = pot.Check();
            if (seat) HoldemShowPlayTag(*seat, kHoldemTagCheck, 0);
            break;
        case POKER_BET: nextPlayer = exec.DoBestBet(false, amount); break;
        case POKER_CALL: nextPlayer = exec.DoBestCall(false); break;
        case POKER_RAISE: nextPlayer = exec.DoBestRaise(false, amount); break;
        case POKER_FOLD:
            if (seat) {
                seat->SetPlayerStatus(PokerSeatView::FOLDED);
                seat->HideAllCardsInHand();
                HoldemShowPlayTag(*seat, kHoldemTagFold, 0);
            }
            nextPlayer = pot.Fold();
            --playersLeftInPot;
            break;
        default: PokerCheck(false, "0"); break;
    }
    if (action == POKER_BET || action == POKER_CALL || action == POKER_RAISE) table.MakePotChipNoise();
    PokerHandTellAct(seatNumber, action, potIndex >= 0 ? static_cast<long>(pot.GetChipsPutIn(potIndex)) - before : 0);
}
