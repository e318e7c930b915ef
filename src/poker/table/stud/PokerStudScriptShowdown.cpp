// The end of a stud hand: each pot opened in turn, its seats' hands shown,
// valued and tagged, the opponent memories taught what they saw, its
// winners paid (high, or high and low where every low counts), and the
// last word of the hand.

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "poker/PokerAssert.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/core/PokerShowdownPayout.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptState.h"

namespace studshowdown {

constexpr int kShowTicks = 30;
constexpr int kPayTicks = 10;
constexpr int kNextPotTicks = 30;
constexpr int kNoShowdownTicks = 45;

// A payout is built afresh for each pot, so it takes the first-showdown flag as it stands at that
// moment; PayPot clears the flag only after paying.
PokerShowdownPayout Payout(PokerGame& table) {
    PokerStudScriptState& hand = StudScriptState();
    return PokerShowdownPayout(table, table.GetStudHandState().nNextTalk, hand.nAfterHandTalker, hand.playersInPot,
                               hand.bFirstShowdown);
}

}  // namespace studshowdown

// The head of the showdown loop. While the pot can still generate a showdown, control goes to
// ShowSeat, which repeats for that pot's seats, then to PayPot and back here. When none is left,
// the pot is marked paid and AfterHand takes over.
void PokerStudPlayScript::NextPot() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    if (table_.GetPot().GenerateNextShowdown()) {
        SetNextStateTicks(kShowSeat, 0);
        return;
    }
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, 0);
}

// Shows one seat in each run and then schedules itself again after a pause. A negative index from
// the pot means there is no seat left to show, and the payment follows.
void PokerStudPlayScript::ShowSeat() {
    PokerPot& pot = table_.GetPot();
    // Read once and kept in a local: the loop through this state relies on a later call giving the
    // pot's next seat, so asking twice in one run could pass over a seat.
    const short potIndex = pot.GetShowdownPlayer();
    PokerPlayer* seat = potIndex >= 0 ? table_.GetPokerPlayerWithPotIndex(potIndex) : nullptr;
    if (!seat) {
        // An index without a seat is reported, yet the script still goes on to pay the pot; a
        // plain negative index is the normal end and reports nothing.
        if (potIndex >= 0) PokerHandTellFault("a showdown seat the table does not have");
        SetNextStateTicks(kPayPot, table_.GetPaceTicks(studshowdown::kPayTicks));
        return;
    }
    PokerCheck(seat->GetPlayerStatus() != PokerSeatView::FOLDED,
               "pokerGame->GetPokerPlayerWithPotIndex( pokerGame->thePot.GetShowdownPlayer() )->GetPlayerStatus() != "
               "FOLDED");
    PokerCheck(seat->GetPlayerStatus() != PokerSeatView::NOTPLAYING,
               "pokerGame->GetPokerPlayerWithPotIndex( pokerGame->thePot.GetShowdownPlayer() )->GetPlayerStatus() != "
               "NOTPLAYING");
    const bool highLow = HighLow();
    const short players = static_cast<short>(StudScriptState().playersInPot);
    // The pot and the table number the players differently. The memories are given the table's
    // seat number, not the pot index.
    const short shown = static_cast<short>(table_.GetPlayerWithPotIndex(potIndex));
    // Every occupied seat learns from the shown hand, including seats that folded and the shown
    // seat itself, since only missing and EMPTY seats are skipped.
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        if (highLow)
            seer->GetMemory().RecordA7StudHiLoShowdownSeen(shown, players);
        else
            seer->GetMemory().RecordA7StudShowdownSeen(shown, players);
    }
    ShowHomeSeat(*seat, potIndex);
    seat->ShowHandFaceUp();
    seat->MarkCardsInHand(seat->GetLogicalStudHandHoleCards(), PokerPlayer::MARK_HOLE_CARDS);
    SetNextStateTicks(kShowSeat, table_.GetPaceTicks(studshowdown::kShowTicks));
}

// Pays the pot whose seats were just shown, then returns to NextPot for any further one. The suit
// split is tested first, so such a game never reaches the plain high-low payout, whatever HighLow
// says.
void PokerStudPlayScript::PayPot() {
    // Every low counts in stud high-low and pass the trash: no qualifier; in
    // a suit split only the split card's holder has a low at all.
    if (SuitSplit() != 0)
        studshowdown::Payout(table_).PayHighLow(PokerPot::HighLowQualifier(PokerPot::LowQualifier::SuitSplit), true);
    else if (HighLow())
        studshowdown::Payout(table_).PayHighLow(PokerPot::HighLowQualifier(false));
    else
        studshowdown::Payout(table_).PayHighOnly();
    // Cleared after the payout, which has to see the flag still set for the hand's first pot; the
    // pots that follow then find it false.
    StudScriptState().bFirstShowdown = false;
    SetNextStateTicks(kNextPot, table_.GetPaceTicks(studshowdown::kNextPotTicks));
}

// Ends a hand that has one taker and no showdown: the memories record a win without cards shown,
// the whole pot is paid at once, and NextPot, ShowSeat and PayPot are not used.
void PokerStudPlayScript::PayLastSeat() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetNoShowdownWinningPlayer();
    // The winner comes as a pot index and is turned into a seat number for the memories, while the
    // payout below still takes the pot index. -1 stands for no winner in either case.
    const int seatNumber = winner >= 0 ? table_.GetPlayerWithPotIndex(winner) : -1;
    if (seatNumber < 0) {
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("nobody left to take the pot");
        // The script moves on to AfterHand even without a winner, so the hand still comes to an
        // end.
        SetNextStateTicks(kAfterHand, table_.GetPaceTicks(studshowdown::kNoShowdownTicks));
        return;
    }
    const short players = static_cast<short>(hand.playersInPot);
    const bool highLow = HighLow();
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        if (highLow)
            seer->GetMemory().RecordA7StudHiLoWinWithoutShowdownSeen(static_cast<short>(seatNumber), players);
        else
            seer->GetMemory().RecordA7StudWinWithoutShowdownSeen(static_cast<short>(seatNumber), players);
    }
    studshowdown::Payout(table_).PayWholePot(winner, static_cast<long>(pot.GetTotalChipsInPot()),
                                             kHoldemTalkNoShowdown);
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, table_.GetPaceTicks(studshowdown::kNoShowdownTicks));
}

// ---- The last word ---------------------------------------------------------------------------------------

void PokerStudPlayScript::AfterHand() {
    PokerStudScriptState& hand = StudScriptState();
    if (table_.InATournament()) {
        // The tournament is advanced before the winner is looked up, so the lookup works on the
        // state after this hand. The room pointer may be null, and then only this step is skipped.
        if (roomPoker) roomPoker->AdvanceTournamentHand();
        hand.nTournamentWinner = HoldemTournamentWinner(table_);
        // Seat 0 can win, so the test is for not negative. A winner leads to TournamentOver, which
        // replaces the ordinary words after the hand.
        if (hand.nTournamentWinner >= 0) {
            SetNextStateTicks(kTournamentOver, 0);
            return;
        }
    }
    SetNextState(kPause);
    PokerSpeakAfterHand(table_, *this, table_.GetStudHandState().nNextTalk, hand.nAfterHandTalker);
}

// Reads the winner that AfterHand stored in the shared state, so it is to be entered only from
// there; a fresh state holds -1.
void PokerStudPlayScript::TournamentOver() {
    SetNextState(kPause);
    PokerSpeakTournamentOver(table_, *this, StudScriptState().nTournamentWinner);
}
