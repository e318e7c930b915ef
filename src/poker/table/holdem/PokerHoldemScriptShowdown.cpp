// The end of a hold'em hand: each pot opened in turn, its seats' hands
// shown and valued, its winners paid and tagged, the hall of fame told, the
// opponent memories taught what they saw, the talk code of the win chosen.

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/core/PokerShowdownPayout.h"

// Head of the showdown loop: a prepared pot goes to ShowSeat, which repeats for its seats and
// leads to PayPot, and PayPot comes back here for the next pot. Play tags are hidden first, so
// that they do not stand beside the hand tags.
void PokerHoldemPlayScript::NextPot() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    if (table_.GetPot().GenerateNextShowdown()) {
        SetNextStateTicks(kShowSeat, 0);
        return;
    }
    // Reached only when GenerateNextShowdown has no further pot, so the whole pot is marked paid
    // once, after the last payment and before AfterHand.
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, 0);
}

// Shows and values one seat per run, then schedules itself again. A negative index from the pot
// means that no seat is left to show, and the pot can be paid.
void PokerHoldemPlayScript::ShowSeat() {
    PokerPot& pot = table_.GetPot();
    const short potIndex = pot.GetShowdownPlayer();
    if (potIndex < 0) {
        SetNextStateTicks(kPayPot, table_.GetPaceTicks(10));
        return;
    }
    // The pot index and the seat number are separate numberings. Calls on the pot take potIndex;
    // the memories and the decision state take seatNumber, so the two must not be exchanged.
    const int seatNumber = table_.GetPlayerWithPotIndex(potIndex);
    PokerPlayer* seat = table_.GetPokerPlayerWithPotIndex(potIndex);
    PokerPlayer* widowSeat = table_.GetWidow();
    // Without the seat or the widow there is no hand to value, so the fault is told and the script
    // goes on to the payment instead of stopping in this state.
    if (!seat || !widowSeat) {
        PokerHandTellFault("a showdown seat the table does not have");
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
    const PokerHand hole = seat->GetLogicalHand();
    const PokerHand widow = widowSeat->GetLogicalHand();
    const short players = static_cast<short>(HoldemScriptState().playersInPot);
    const short shown = static_cast<short>(seatNumber);
    short strength = 0;
    if (game_ == PokerHoldemGame::kTexas) {
        PokerHoldemDecisionState::Seat* kept = table_.GetHoldemDecisionState().GetSeat(seatNumber);
        // A count of -1 means the kept strength cannot be used yet, so it is worked out from the
        // hole cards now. Otherwise the kept figure is reused, and a seat with no kept state gets
        // a direct calculation.
        if (kept && kept->widowCardsEvaluated == -1) kept->holdemHandStrength = hole.GetTexasHoldemHandStrength();
        strength = kept ? kept->holdemHandStrength : hole.GetTexasHoldemHandStrength();
    }
    // Only empty seats are left out: folded players, the human and the shown seat itself record
    // the showdown as well. Only the Texas record carries a hand strength.
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        PokerMemory& memory = seer->GetMemory();
        switch (game_) {
            case PokerHoldemGame::kTexas: memory.RecordATexasHoldemShowdownSeen(shown, strength, players); break;
            case PokerHoldemGame::kOmaha: memory.RecordAnOmahaHoldemShowdownSeen(shown, players); break;
            case PokerHoldemGame::kOmahaHighLow: memory.RecordAnOmahaHoldemHiLoShowdownSeen(shown, players); break;
        }
    }
    if (game_ == PokerHoldemGame::kTexas) {
        // Texas may mix hole and shared cards freely, so both are pooled into one hand before the
        // best value is taken.
        const PokerHandValue value = (hole + widow).GetBestHandValue(true, true, true, true, false, false, false);
        HoldemShowHandTag(*seat, value);
        pot.SetShowdownPlayer(potIndex, value);
    } else {
        const bool highLow = game_ == PokerHoldemGame::kOmahaHighLow;
        // Omaha takes exactly two cards from the hand and three from the board. The widow is
        // therefore passed apart, since a pooled hand would lose which cards are the seat's own.
        const PokerHandValue high = hole.GetBestOmahaHoldEmHandValue(widow, true, true, true, true, false, false, false);
        HoldemShowHandTag(*seat, high);
        seat->MarkCardsInHand(hole.GetBestOmahaHoldEmHand(widow, true, true, true, true, false, false, false),
                              highLow ? PokerPlayer::MARK_HIGH_HAND : PokerPlayer::MARK_BEST_HAND);
        if (!highLow) {
            pot.SetShowdownPlayer(potIndex, high);
        } else {
            const PokerHandValue low =
                hole.GetBestOmahaHoldEmHandValue(widow, false, false, true, false, false, false, false);
            // A low must be strictly below the qualifier to get a tag and marks; an equal one gets
            // neither. The pot receives the low in both cases.
            if (low < PokerPot::HighLowQualifier(true)) {
                HoldemShowLowHandTag(*seat, low);
                seat->MarkCardsInHand(hole.GetBestOmahaHoldEmHand(widow, false, false, true, false, false, false, false),
                                      PokerPlayer::MARK_LOW_HAND);
            }
            // The pot weighs the low against the qualifier itself.
            pot.SetHighLowShowdownPlayer(potIndex, high, low, PokerPot::CARDSSPEAK);
        }
    }
    SetNextStateTicks(kShowSeat, table_.GetPaceTicks(30));
}

// Built afresh for each payment from the hand's current talk code, talker, player count and
// first-showdown flag. AfterHand later reads the same talk code and talker.
PokerShowdownPayout PokerHoldemPlayScript::Payout() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    return PokerShowdownPayout(table_, table_.GetHoldemHandState().nNextTalk, hand.nAfterHandTalker, hand.playersInPot,
                               hand.bFirstShowdown);
}

void PokerHoldemPlayScript::PayPot() {
    if (game_ == PokerHoldemGame::kOmahaHighLow)
        Payout().PayHighLow(PokerPot::HighLowQualifier(true));
    else
        Payout().PayHighOnly();
    // Cleared only after the payout has been built with it, so the first pot is settled as the
    // first and later pots of the hand are not.
    HoldemScriptState().bFirstShowdown = false;
    SetNextStateTicks(kNextPot, table_.GetPaceTicks(30));
}

// Ends a hand without a showdown: one seat takes everything, no cards are valued, and the script
// goes to AfterHand without passing NextPot. That is why this method marks the pot paid itself.
void PokerHoldemPlayScript::PayLastSeat() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetNoShowdownWinningPlayer();
    // A negative winner is not looked up but becomes seat -1, so the one test below catches both a
    // missing winner and a pot index without a seat.
    const int seatNumber = winner >= 0 ? table_.GetPlayerWithPotIndex(winner) : -1;
    if (seatNumber < 0) {
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("nobody left to take the pot");
        SetNextStateTicks(kAfterHand, table_.GetPaceTicks(45));
        return;
    }
    const short players = static_cast<short>(hand.playersInPot);
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        PokerMemory& memory = seer->GetMemory();
        const short seen = static_cast<short>(seatNumber);
        switch (game_) {
            case PokerHoldemGame::kTexas: memory.RecordATexasHoldemWinWithoutShowdownSeen(seen, players); break;
            case PokerHoldemGame::kOmaha: memory.RecordAnOmahaHoldemWinWithoutShowdownSeen(seen, players); break;
            case PokerHoldemGame::kOmahaHighLow:
                memory.RecordAnOmahaHoldemHiLoWinWithoutShowdownSeen(seen, players);
                break;
        }
    }
    Payout().PayWholePot(winner, static_cast<long>(pot.GetTotalChipsInPot()), kHoldemTalkNoShowdown);
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, table_.GetPaceTicks(45));
}

// ---- The last word ---------------------------------------------------------------------------------------

void PokerHoldemPlayScript::AfterHand() {
    // The tournament is settled before any talk, because a decided winner replaces the usual
    // after-hand line with TournamentOver.
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    if (table_.InATournament()) {
        // Advanced before the winner is sought, since HoldemTournamentWinner depends on the hands
        // left.
        if (roomPoker) roomPoker->AdvanceTournamentHand();
        hand.nTournamentWinner = HoldemTournamentWinner(table_);
        // Both -1 (not over) and -2 (shared lead) fail this test and go on to the usual talk; only
        // a real seat number ends the tournament.
        if (hand.nTournamentWinner >= 0) {
            SetNextStateTicks(kTournamentOver, 0);
            return;
        }
    }
    // Set before the speech call, which is handed this script: setting kPause afterwards would
    // overwrite any state or ticks the call had given it.
    SetNextState(kPause);
    PokerSpeakAfterHand(table_, *this, state.nNextTalk, hand.nAfterHandTalker);
}

void PokerHoldemPlayScript::TournamentOver() {
    SetNextState(kPause);
    PokerSpeakTournamentOver(table_, *this, HoldemScriptState().nTournamentWinner);
}
