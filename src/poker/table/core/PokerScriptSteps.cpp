/*
 * Carries out the steps that play scripts share, working on the table and script handed in and
 * keeping no state of its own. A pot result is first routed, which may change the table's current
 * player, and the caller then acts on the route. The speaking steps leave the script waiting on a
 * spoken line or on a single tick, and the last step detaches the script from its client.
 */
#include "poker/table/core/PokerScriptSteps.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebScript.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"

namespace scriptsteps {

void Speak(PokerGame& table, zebScript& script, const PokerHoldemSpoken& spoken) {
    // A negative seat means nobody has a line. That case and a seat without a player both take the
    // one-tick branch, so the script still goes on.
    PokerPlayer* speaker = spoken.seat >= 0 ? table.GetPokerPlayer(spoken.seat) : nullptr;
    if (speaker)
        HoldemSay(*speaker, spoken.line, &script);
    else
        script.SetTicks(1);
}

}  // namespace scriptsteps

PokerPotRoute PokerRoutePotResult(PokerGame& table, int result) {
    if (result == PokerPot::ENDOFROUND) return PokerPotRoute::kEndOfRound;
    if (result == PokerPot::ONEPLAYERLEFT) return PokerPotRoute::kLastSeat;
    if (result == PokerPot::REFUND) return PokerPotRoute::kRefund;
    // A result of zero or more is a pot index, not a table seat. If the player at seat 4 has pot
    // index 2, a result of 2 makes seat 4 the current one.
    if (result >= 0 && table.GetPlayerWithPotIndex(result) >= 0) {
        table.SetCurrentPlayer(table.GetPlayerWithPotIndex(result));
        return PokerPotRoute::kTurn;
    }
    // A result the pot never gives: the round ends as it would with -1.
    PokerHandTellFault("a pot result that names no seat ends the betting round");
    return PokerPotRoute::kEndOfRound;
}

bool PokerPotRoundOver(int result) {
    return result == PokerPot::ENDOFROUND || result == PokerPot::ONEPLAYERLEFT || result == PokerPot::REFUND;
}

void PokerPayRefund(PokerGame& table) {
    PokerPot& pot = table.GetPot();
    const long chips = static_cast<long>(pot.GetRefundChips());
    if (chips <= 0) return;
    if (PokerPlayer* p = table.GetPokerPlayerWithPotIndex(pot.GetRefundPlayer())) {
        // The pot counts in low chips and the bank in dollars, so a refund of 6 chips at a low
        // chip of 5 adds 30.
        p->IncreaseBank(static_cast<int>(chips * table.GetLowChipAmount()));
        p->ShowBank();
        PokerHandTellRefund(p->GetSeatNumber(), chips);
    }
    table.HidePotTag();
    table.ShowPotTag(pot.GetTotalChipsInPot() * table.GetLowChipAmount());
    // Chips handed back were never won: no hall-of-fame record.
}

void PokerSpeakAfterHand(PokerGame& table, zebScript& script, int& talkCode, int talker) {
    scriptsteps::Speak(table, script, HoldemAfterHandLine(table, talkCode, talker, [](int seat) {
                           CasinoPlayer* player = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
                           return player && player->GetAIShadow() != -1;
                       }));
}

void PokerSpeakTournamentOver(PokerGame& table, zebScript& script, int winner) {
    scriptsteps::Speak(table, script, HoldemTournamentOverLine(table, winner));
}

void PokerHandBackToRoom(zebScript& script) {
    // Removing the script from the room script cues it.
    if (auto* caller = dynamic_cast<zebScript*>(script.GetClient())) {
        // The client's ticks are set before the script is detached, and nothing touches `script`
        // after SetScript(nullptr). A client that is not a zebScript is left alone.
        caller->SetTicks(0);
        caller->SetScript(nullptr);
    }
}
