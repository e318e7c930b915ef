// The end of a hold'em hand: each pot opened in turn, its seats' hands
// shown and valued, its winners paid and tagged, the hall of fame told, the
// opponent memories taught what they saw, the talk code of the win chosen.

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/money/HallOfFame.h"
#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerHandEvents.h"
#include "poker/table/PokerHoldemPlayScript.h"
#include "poker/table/PokerHoldemScriptSeats.h"
#include "poker/table/PokerHoldemScriptState.h"
#include "poker/table/PokerHoldemScriptTalk.h"
#include "poker/table/PokerRoom.h"

namespace holdemshowdown {

constexpr int kLargestPokerPot = 7;

// Null counts as neither kind, so the result of a seat lookup can be passed in unchecked.
bool IsComputer(PokerPlayer* p) { return p && p->GetPlayerType() == PokerSeatView::COMPUTER; }
bool IsHuman(PokerPlayer* p) { return p && p->GetPlayerType() == PokerSeatView::HUMAN; }

}  // namespace holdemshowdown

// Head of the showdown loop. An opened pot goes to ShowSeat, which repeats for its seats, then to
// PayPot, which comes back here. When GenerateNextShowdown has no further pot, the pot is marked
// paid and AfterHand follows.
void PokerHoldemPlayScript::NextPot() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    if (table_.GetPot().GenerateNextShowdown()) {
        SetNextStateTicks(kShowSeat, 0);
        return;
    }
    table_.MarkPotPaid();
    SetNextStateTicks(kAfterHand, 0);
}

// Handles one seat per run and names itself as the next step. The loop moves on because the seat's
// value is handed to the pot, which then has to answer with another seat, or a negative index once
// all are shown.
void PokerHoldemPlayScript::ShowSeat() {
    PokerPot& pot = table_.GetPot();
    const short potIndex = pot.GetShowdownPlayer();
    if (potIndex < 0) {
        SetNextStateTicks(kPayPot, 10);
        return;
    }
    // Two numberings meet here: the pot is asked by pot index, while the table, the kept decisions
    // and the opponent memories go by seat number.
    const int seatNumber = table_.GetPlayerWithPotIndex(potIndex);
    PokerPlayer* seat = table_.GetPokerPlayerWithPotIndex(potIndex);
    PokerPlayer* widowSeat = table_.GetWidow();
    if (!seat || !widowSeat) {
        PokerHandTellFault("a showdown seat the table does not have");
        // Goes on to payment instead of trying again: no value was given to the pot, so asking it
        // once more could bring up the same index.
        SetNextStateTicks(kPayPot, 10);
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
        // The kept strength is worked out afresh from the hole cards only while
        // widowCardsEvaluated is -1; otherwise the stored one is recorded as it stands. With no
        // kept seat it is computed here and not stored.
        if (kept && kept->widowCardsEvaluated == -1) kept->holdemHandStrength = hole.GetTexasHoldemHandStrength();
        strength = kept ? kept->holdemHandStrength : hole.GetTexasHoldemHandStrength();
    }
    // Everyone seated learns from the shown hand, including folded seats and the shown seat
    // itself; only empty seats are passed over.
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
        // Texas hold'em may use any five of the pooled cards, so hole and widow are simply added.
        // Omaha needs exactly two from the hand and three from the board, so its branch keeps the
        // two groups apart.
        const PokerHandValue value = (hole + widow).GetBestHandValue(true, true, true, true, false, false, false);
        HoldemShowHandTag(*seat, value.GetCategory());
        pot.SetShowdownPlayer(potIndex, value);
    } else {
        const bool highLow = game_ == PokerHoldemGame::kOmahaHighLow;
        const PokerHandValue high = hole.GetBestOmahaHoldEmHandValue(widow, true, true, true, true, false, false, false);
        HoldemShowHandTag(*seat, high.GetCategory());
        // In high-low the high hand gets a mark of its own, which keeps it distinct from the low
        // hand that may be marked below.
        seat->MarkCardsInHand(hole.GetBestOmahaHoldEmHand(widow, true, true, true, true, false, false, false),
                              highLow ? PokerPlayer::MARK_HIGH_HAND : PokerPlayer::MARK_BEST_HAND);
        if (!highLow) {
            pot.SetShowdownPlayer(potIndex, high);
        } else {
            const PokerHandValue low =
                hole.GetBestOmahaHoldEmHandValue(widow, false, false, true, false, false, false, false);
            // A smaller value is the better low, and one equal to the qualifier does not pass.
            // This test governs only the tag and the marks.
            if (low < PokerPot::HighLowQualifier(true)) {
                HoldemShowLowHandTag(*seat, low);
                seat->MarkCardsInHand(hole.GetBestOmahaHoldEmHand(widow, false, false, true, false, false, false, false),
                                      PokerPlayer::MARK_LOW_HAND);
            }
            // The pot weighs the low against the qualifier itself.
            pot.SetHighLowShowdownPlayer(potIndex, high, low, PokerPot::CARDSSPEAK);
        }
    }
    SetNextStateTicks(kShowSeat, 30);
}

// Pays one winner, given by pot index, and turns chips into dollars by the table's lowest chip: 40
// chips at 5 dollars add 200 to the bank. The bank is raised before it is shown. If the table
// lacks the seat, nothing is paid and a fault is reported.
void PokerHoldemPlayScript::Pay(int potIndex, long chips, PokerHoldemWin which) {
    PokerPlayer* seat = table_.GetPokerPlayerWithPotIndex(potIndex);
    if (!seat) {
        PokerHandTellFault("a pot winner the table does not have");
        return;
    }
    const int dollars = static_cast<int>(chips * table_.GetLowChipAmount());
    seat->IncreaseBank(dollars);
    seat->ShowBank();
    HoldemShowWinnerTag(*seat, which);
    const int shellPlayer = seat->GetPlayerNumber();
    // The record holds the dollars of this one payment, so a shared pot submits each winner's
    // share. Seats with a negative player number submit none.
    if (hallOfFame && shellPlayer >= 0) hallOfFame->SubmitRecord(shellPlayer, holdemshowdown::kLargestPokerPot, Money{dollars, 0});
    // The event carries chips, not the dollars used above.
    PokerHandTellWin(seat->GetSeatNumber(), chips);
}

// Pays tied winners one at a time until the pot answers a negative index. `high` picks the half
// and matters only when `highLow` is set; `talk` says whether this tie also chooses the line and
// the speaker.
void PokerHoldemPlayScript::PayTies(bool highLow, bool high, bool talk) {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerPot& pot = table_.GetPot();
    bool computerYet = false;
    // Allows one turn more than there are players, so that the closing negative answer can be
    // read: 3 players give at most 4 turns. The bound also ends the loop if the pot kept naming
    // winners.
    for (int guard = 0; guard <= hand.playersInPot; ++guard) {
        const short winner = highLow ? pot.GetNextHighLowShowdownTieWinner(high) : pot.GetNextShowdownTieWinner();
        if (winner < 0) break;
        const long chips = static_cast<long>(highLow ? pot.GetHighLowShowdownChips(winner, high)
                                                     : pot.GetShowdownChips(winner));
        Pay(winner, chips, highLow ? (high ? PokerHoldemWin::kHigh : PokerHoldemWin::kLow) : PokerHoldemWin::kWhole);
        if (!talk) continue;
        PokerPlayer* p = table_.GetPokerPlayerWithPotIndex(winner);
        const int seat = table_.GetPlayerWithPotIndex(winner);
        if (holdemshowdown::IsComputer(p)) {
            // The first computer winner sets the tie line and becomes the speaker; each later one
            // replaces the speaker on a coin toss. With three, the chances are 1/4, 1/4 and 1/2.
            if (!computerYet) {
                table_.GetHoldemHandState().nNextTalk = kHoldemTalkTie;
                hand.nAfterHandTalker = seat;
                computerYet = true;
            } else if (random(2) == 0) {
                hand.nAfterHandTalker = seat;
            }
        } else if (!computerYet) {
            // A winner who is not a computer silences the talk only until a computer winner turns
            // up: human then computer ends with the tie line, and so does computer then human.
            table_.GetHoldemHandState().nNextTalk = kHoldemTalkNone;
        }
    }
}

void PokerHoldemPlayScript::PayPot() {
    if (game_ == PokerHoldemGame::kOmahaHighLow)
        PayHighLow();
    else
        PayHighOnly();
    // Cleared only after paying, since the payment reads it: the pot-size line is for the first
    // pot opened, and later side pots get the plain win line.
    HoldemScriptState().bFirstShowdown = false;
    SetNextStateTicks(kNextPot, 30);
}

// Pays a whole pot to its best high hand or hands. PayHighLow also falls back on it. The line and
// speaker chosen here replace those of a pot paid earlier in the hand.
void PokerHoldemPlayScript::PayHighOnly() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetShowdownWinner(true);
    if (winner >= 0) {
        const long chips = static_cast<long>(pot.GetShowdownChips(winner));
        Pay(winner, chips, PokerHoldemWin::kWhole);
        state.nNextTalk =
            hand.bFirstShowdown ? HoldemPotSizeTalk(table_, chips, hand.playersInPot, kHoldemTalkWin) : kHoldemTalkWin;
        hand.nAfterHandTalker = table_.GetPlayerWithPotIndex(winner);
    } else if (winner == PokerPot::TIE) {
        // The tie chooses its own line and speaker, as no other half of the pot could have a say.
        PayTies(false, true, true);
    } else {
        // Nobody to pay: never index the seat.
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("a pot with no winner");
    }
}

void PokerHoldemPlayScript::PayHighLow() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    PokerPot& pot = table_.GetPot();
    // Comes before the winner and chip queries below, which ask about the two halves this call
    // makes.
    pot.GenerateHighLowShowdownSplit(PokerPot::HighLowQualifier(true));
    const short high = pot.GetHighLowShowdownWinner(true);
    const short low = pot.GetHighLowShowdownWinner(false);
    if (high == PokerPot::NOWINNER && low == PokerPot::NOWINNER) {
        // Neither half found a winner: the pot pays its best high hands as a high-only pot.
        PokerCheck(false, "(shHighWinner!=PokerPot::NOWINNER) || (shLowWinner!=PokerPot::NOWINNER)");
        PokerHandTellFault("a high-low pot with neither half won, paid as a high pot");
        PayHighOnly();
        return;
    }
    long highChips = 0;
    if (high >= 0) {
        highChips = static_cast<long>(pot.GetHighLowShowdownChips(high, true));
        Pay(high, highChips, PokerHoldemWin::kHigh);
    } else if (high == PokerPot::TIE) {
        // The tied high hands choose the line only if no low was won; otherwise the code after the
        // payments decides it.
        PayTies(true, true, low == PokerPot::NOWINNER);
    } else if (high != PokerPot::NOWINNER) {
        PokerCheck(false, "shHighWinner >= 0");
    }
    if (low >= 0) {
        // Each half is paid on its own, so a seat that wins both is paid twice, for example 60
        // chips and then another 60.
        Pay(low, static_cast<long>(pot.GetHighLowShowdownChips(low, false)), PokerHoldemWin::kLow);
    } else if (low == PokerPot::TIE) {
        PayTies(true, false, false);
    } else if (low != PokerPot::NOWINNER) {
        PokerCheck(false, "shLowWinner >= 0");
    }

    // Both stay -1 for a tie or a missing winner. Two such values would compare equal, so the
    // scoop test below first asks for a real winner in each half.
    const int highSeat = high >= 0 ? table_.GetPlayerWithPotIndex(high) : -1;
    const int lowSeat = low >= 0 ? table_.GetPlayerWithPotIndex(low) : -1;
    if (high >= 0 && low == PokerPot::NOWINNER) {
        // With no low winner the high hand is spoken of like the winner of an undivided pot.
        state.nNextTalk = hand.bFirstShowdown ? HoldemPotSizeTalk(table_, highChips, hand.playersInPot, kHoldemTalkWin)
                                              : kHoldemTalkWin;
        hand.nAfterHandTalker = highSeat;
    } else if (high == PokerPot::TIE && low == PokerPot::NOWINNER) {
        // The tie's talk was chosen as its winners were paid.
    } else if (high >= 0 && low >= 0 && highSeat == lowSeat) {
        state.nNextTalk = kHoldemTalkScoop;
        hand.nAfterHandTalker = highSeat;
    } else if (high >= 0 && low >= 0) {
        const bool highComputer = holdemshowdown::IsComputer(table_.GetPokerPlayer(highSeat));
        const bool lowComputer = holdemshowdown::IsComputer(table_.GetPokerPlayer(lowSeat));
        // Two different seats won. With no computer among them nothing is said and the speaker is
        // left as it was; one computer speaks for itself, and two toss for it.
        state.nNextTalk = highComputer || lowComputer ? kHoldemTalkSplit : kHoldemTalkNone;
        if (highComputer && lowComputer)
            hand.nAfterHandTalker = random(2) == 0 ? highSeat : lowSeat;
        else if (highComputer || lowComputer)
            hand.nAfterHandTalker = highComputer ? highSeat : lowSeat;
    } else {
        // Left for this branch are a tie in one half with the other half tied or won, and a low
        // winner without a high one.
        state.nNextTalk = kHoldemTalkNone;
    }
}

// Ends a hand in which no cards are shown. It takes the place of the pot-by-pot loop: all chips go
// to the remaining seat in one payment, and the memories record a win without a showdown.
void PokerHoldemPlayScript::PayLastSeat() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerPot& pot = table_.GetPot();
    const short winner = pot.GetNoShowdownWinningPlayer();
    // The index is tested before the lookup, so a missing winner becomes seat -1 and leaves
    // through the fault path with nothing paid.
    const int seatNumber = winner >= 0 ? table_.GetPlayerWithPotIndex(winner) : -1;
    if (seatNumber < 0) {
        PokerCheck(false, "shWinner >= 0");
        PokerHandTellFault("nobody left to take the pot");
        SetNextStateTicks(kAfterHand, 45);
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
    // The total is read and paid before the pot is marked paid. NextPot, which marks it after a
    // showdown, is not passed through on this road.
    const long total = static_cast<long>(pot.GetTotalChipsInPot());
    Pay(winner, total, PokerHoldemWin::kWhole);
    table_.MarkPotPaid();
    table_.GetHoldemHandState().nNextTalk = HoldemPotSizeTalk(table_, total, hand.playersInPot, kHoldemTalkNoShowdown);
    hand.nAfterHandTalker = seatNumber;
    SetNextStateTicks(kAfterHand, 45);
}

// ---- The last word ---------------------------------------------------------------------------------------

void PokerHoldemPlayScript::AfterHand() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    if (table_.InATournament()) {
        // The tournament step comes before the winner is looked up, so the check sees the state
        // after this hand. A winner of 0 or more leads to TournamentOver, and the usual after-hand
        // line is dropped.
        if (roomPoker) roomPoker->AdvanceTournamentHand();
        hand.nTournamentWinner = HoldemTournamentWinner(table_);
        if (hand.nTournamentWinner >= 0) {
            SetNextStateTicks(kTournamentOver, 0);
            return;
        }
    }
    // The next step is named first; then HoldemSay, with this script as its cue, or SetTicks(1)
    // sets the wait before it.
    SetNextState(kPause);
    // The callback tells whether a seat's player has an AI shadow. Poker seats are numbered
    // differently from room seats, hence the conversion; a seat with no player answers false.
    const PokerHoldemSpoken spoken = HoldemAfterHandLine(table_, state.nNextTalk, hand.nAfterHandTalker, [](int seat) {
        CasinoPlayer* player = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
        return player && player->GetAIShadow() != -1;
    });
    PokerPlayer* speaker = spoken.seat >= 0 ? table_.GetPokerPlayer(spoken.seat) : nullptr;
    if (speaker)
        HoldemSay(*speaker, spoken.line, this);
    else
        SetTicks(1);
}

// Follows AfterHand's pattern for the closing line. It relies on nTournamentWinner, which
// AfterHand stores before naming this step.
void PokerHoldemPlayScript::TournamentOver() {
    SetNextState(kPause);
    const PokerHoldemSpoken spoken = HoldemTournamentOverLine(table_, HoldemScriptState().nTournamentWinner);
    PokerPlayer* speaker = spoken.seat >= 0 ? table_.GetPokerPlayer(spoken.seat) : nullptr;
    if (speaker)
        HoldemSay(*speaker, spoken.line, this);
    else
        SetTicks(1);
}
