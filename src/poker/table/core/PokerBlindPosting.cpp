/*
 * Posts the big blind by one of three paths, chosen by comparing the seat's bank with the call and
 * with the call plus raise. Each path pays from the bank before the pot acts and records what was
 * paid for the pot tag. The hand events are told the change in the pot's own count for the seat.
 */
#include "poker/table/core/PokerBlindPosting.h"

#include "poker/PokerAssert.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"

PokerBigBlindResult PostBigBlindRaise(PokerGame& table, PokerPlayer& seat, long& bankChips) {
    PokerPot& pot = table.GetPot();
    const long chipValue = table.GetLowChipAmount() > 0 ? table.GetLowChipAmount() : 1;
    const int potIndex = seat.GetPlayerPotIndex();
    const long before = potIndex >= 0 ? static_cast<long>(pot.GetChipsPutIn(static_cast<short>(potIndex))) : 0;
    const long needed = static_cast<long>(pot.GetChipsNeededToCall());
    // With a first bet of 10 and 5 needed, the raise is 5. A bank of 5 calls all in, a bank of 10
    // raises all in by 5, and a bank of 11 pays 10 and keeps 1.
    const long raise = static_cast<long>(table.GetCasinoFirstChipAmount()) - needed;
    const long bank = seat.GetBank() > 0 ? seat.GetBank() / chipValue : 0;
    bankChips = bank;
    PokerBigBlindResult result;
    long paid = 0;
    if (needed >= bank) {
        paid = bank;
        seat.DecreaseBank(static_cast<int>(paid * chipValue));
        HoldemShowPlayTag(seat, kHoldemTagAllIn, paid * chipValue);
        seat.SetPlayerStatus(PokerSeatView::ALLIN);
        result.nextPlayer = pot.CallAllIn(bank);
        result.allIn = true;
    } else if (bank <= raise + needed) {
        paid = bank;
        seat.DecreaseBank(static_cast<int>(paid * chipValue));
        HoldemShowPlayTag(seat, kHoldemTagAllIn, paid * chipValue);
        seat.SetPlayerStatus(PokerSeatView::ALLIN);
        result.nextPlayer = pot.RaiseAllIn(bank - needed);
        result.allIn = true;
    } else {
        paid = raise + needed;
        seat.DecreaseBank(static_cast<int>(paid * chipValue));
        HoldemShowPlayTag(seat, kHoldemTagBlindRaise, raise * chipValue);
        result.nextPlayer = pot.BlindRaise(raise, true);
    }
    seat.ShowBank();
    table.ShowPotTag(paid * chipValue);
    // Read again after the pot has acted; a seat without a pot index reports 0.
    const long after = potIndex >= 0 ? static_cast<long>(pot.GetChipsPutIn(static_cast<short>(potIndex))) : 0;
    PokerHandTellAct(seat.GetSeatNumber(), kPokerActBlind, after - before);
    return result;
}
