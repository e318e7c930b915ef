// The end of a five-card draw or lowball hand: each pot opened in turn,
// its seats' hands shown and valued (the best high hand, or in lowball the
// best low with the ace low and no straights or flushes), its winners paid
// and tagged, the hall of fame told, the opponent memories taught what they
// saw; then the last word and the tournament's step.

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "poker/PokerAssert.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/core/PokerShowdownPayout.h"

namespace drawshowdown {

enum SeenKind : int { kShowdownSeen = 0, kWinSeen = 1 };

PokerHandValue HighValue(PokerPlayer& seat) {
    return seat.GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false);
}
PokerHandValue LowValue(PokerPlayer& seat) {
    return seat.GetLogicalHand().GetBestHandValue(false, false, true, false, false, false, false);
}

// The shared payout speaks the hold'em talk codes: the hand's code goes
// over and comes back in the draw's numbering.
template <typename PayFn>
void WithPayout(PokerGame& table, PayFn pay) {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerDrawHandState& state = table.GetDrawHandState();
    // The payout works on this local copy of the code, so nNextTalk changes only when the copy is
    // translated back after pay has run.
    int code = HoldemTalkOfDraw(state.nNextTalk);
    PokerShowdownPayout payout(table, code, hand.nAfterHandTalker, hand.playersInPot, hand.bFirstShowdown);
    pay(payout);
    state.nNextTalk = DrawTalkOfHoldem(code);
}

}  // namespace drawshowdown

// Every seat that is not empty learns, including folded seats and the seen seat itself. The lesson
// is filed by game and by the number of players in the pot.
void PokerDrawPlayScript::RecordSeen(int seen, int kind) {
    const short players = static_cast<short>(DrawScriptState().playersInPot);
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        PokerMemory& memory = seer->GetMemory();
        const short s = static_cast<short>(seen);
        if (kind == drawshowdown::kShowdownSeen) {
            if (lowball_) memory.RecordALowballShowdownSeen(s, players);
            else memory.RecordADrawShowdownSeen(s, players);
        } else {
            if (lowball_) memory.RecordALowballWinWithoutShowdownSeen(s, players);
            else memory.RecordADrawWinWithoutShowdownSeen(s, players);
        }
    }
}

// Opens the next pot, or ends the showdown when none is left. Each pot runs through ShowSeat once
// per seat, then PayPot, which returns here, so the tags of the pot before are cleared first.
void PokerDrawPlayScript::NextPot() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    if (table_.GetPot().GenerateNextShowdown()) {
        SetNextStateTicks(kShowSeat, 0);
        return;
    }
    // Reached only after the last pot, so the pot is not marked paid while a side pot is still
    // open.
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, 0);
}

// Handles one seat per call and names itself again, until the pot gives a negative index and the
// payment follows.
void PokerDrawPlayScript::ShowSeat() {
    PokerPot& pot = table_.GetPot();
    const short potIndex = pot.GetShowdownPlayer();
    if (potIndex < 0) {
        SetNextStateTicks(kPayPot, table_.GetPaceTicks(10));
        return;
    }
    // The pot numbers its players in its own way, so the index must be turned into a table seat
    // before the memories are told; the pot itself is still addressed by potIndex.
    const int seatNumber = table_.GetPlayerWithPotIndex(potIndex);
    PokerPlayer* seat = table_.GetPokerPlayerWithPotIndex(potIndex);
    if (!seat) {
        PokerHandTellFault("a showdown seat the table does not have");
        // Goes on to the payment instead of returning here for a seat that cannot be shown.
        SetNextStateTicks(kPayPot, table_.GetPaceTicks(10));
        return;
    }
    PokerCheck(seat->GetPlayerStatus() != PokerSeatView::FOLDED,
               "pokerGame->GetPokerPlayerWithPotIndex( pokerGame->thePot.GetShowdownPlayer() )->GetPlayerStatus() != "
               "FOLDED");
    PokerCheck(seat->GetPlayerStatus() != PokerSeatView::NOTPLAYING,
               "pokerGame->GetPokerPlayerWithPotIndex( pokerGame->thePot.GetShowdownPlayer() )->GetPlayerStatus() != "
               "NOTPLAYING");
    seat->SortAndShow();
    if (lowball_) {
        const PokerHandValue low = drawshowdown::LowValue(*seat);
        seat->ShowLowballHandTag(low);
        // PayPot compares the values stored here, so each shown seat must hand its value to the
        // pot before the payment.
        pot.SetShowdownPlayer(potIndex, low);
    } else {
        const PokerHandValue high = drawshowdown::HighValue(*seat);
        HoldemShowHandTag(*seat, high);
        pot.SetShowdownPlayer(potIndex, high);
    }
    RecordSeen(seatNumber, drawshowdown::kShowdownSeen);
    SetNextStateTicks(kShowSeat, table_.GetPaceTicks(30));
}

void PokerDrawPlayScript::PayPot() {
    PokerDrawScriptState& hand = DrawScriptState();
    // The lowest value wins in lowball.
    drawshowdown::WithPayout(table_, [this](PokerShowdownPayout& payout) { payout.PayBestHands(!lowball_); });
    // Cleared only after the payment, because WithPayout passes the flag on; later pots of the
    // hand then count as further showdowns.
    hand.bFirstShowdown = false;
    SetNextStateTicks(kNextPot, table_.GetPaceTicks(30));
}

// Pays the whole pot at once to the one seat left, with no hand shown or valued. The memories
// therefore record a win without a showdown.
void PokerDrawPlayScript::PayLastSeat() {
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetNoShowdownWinningPlayer();
    // A negative winner is not looked up; it becomes seat -1 and takes the fault path below.
    const int seatNumber = winner >= 0 ? table_.GetPlayerWithPotIndex(winner) : -1;
    if (seatNumber < 0) {
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("nobody left to take the pot");
        SetNextStateTicks(kAfterHand, table_.GetPaceTicks(45));
        return;
    }
    RecordSeen(seatNumber, drawshowdown::kWinSeen);
    const long total = static_cast<long>(pot.GetTotalChipsInPot());
    drawshowdown::WithPayout(table_, [&](PokerShowdownPayout& payout) {
        payout.PayWholePot(winner, total, kHoldemTalkNoShowdown);
    });
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, table_.GetPaceTicks(45));
}

void PokerDrawPlayScript::AfterHand() {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerDrawHandState& state = table_.GetDrawHandState();
    if (table_.InATournament()) {
        // The tournament is moved on before the winner is looked for. A winner leads to
        // TournamentOver and skips the ordinary last word.
        if (roomPoker) roomPoker->AdvanceTournamentHand();
        hand.nTournamentWinner = HoldemTournamentWinner(table_);
        if (hand.nTournamentWinner >= 0) {
            SetNextStateTicks(kTournamentOver, 0);
            return;
        }
    }
    SetNextState(kPause);
    // The shared helper speaks hold'em codes, so the code is translated over and its result back,
    // as in the payout.
    int code = HoldemTalkOfDraw(state.nNextTalk);
    const PokerHoldemSpoken spoken = HoldemAfterHandLine(
        table_, code, hand.nAfterHandTalker,
        [](int seat) {
            // Casino players are numbered by room seat, not poker seat, so the seat is translated
            // before the lookup. A missing player gives false.
            CasinoPlayer* player = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
            return player && player->GetAIShadow() != -1;
        },
        PokerGoodHands{PokerHandValue::Straight, PokerHandValue::Straight});
    state.nNextTalk = DrawTalkOfHoldem(code);
    PokerPlayer* speaker = spoken.seat >= 0 ? table_.GetPokerPlayer(spoken.seat) : nullptr;
    // With a line, HoldemSay gets the script; without one, a single tick is set so that the hand
    // still reaches kPause.
    if (speaker)
        HoldemSay(*speaker, spoken.line, this);
    else
        SetTicks(1);
}

// Relies on AfterHand having stored nTournamentWinner. It then joins the ordinary road at kPause,
// whether or not anyone speaks.
void PokerDrawPlayScript::TournamentOver() {
    SetNextState(kPause);
    // Drawn among the computer seats, never searched for without end.
    const PokerHoldemSpoken spoken = HoldemTournamentOverLine(table_, DrawScriptState().nTournamentWinner);
    PokerPlayer* speaker = spoken.seat >= 0 ? table_.GetPokerPlayer(spoken.seat) : nullptr;
    if (speaker)
        HoldemSay(*speaker, spoken.line, this);
    else
        SetTicks(1);
}
