/*
 * Runs the opening of a stud hand as a chain of script states, from clearing the table to the last
 * face-down card. kSeat settles who plays and gives them pot indexes, which the pot and the antes
 * then go by. kAnte and kAfterAnte alternate seat by seat, passing the next pot index through the
 * shared stud script state, and kDealCard repeats until enough passes round the table are made.
 * With fewer than two players the chain jumps straight to kFinish.
 */
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/stud/PokerStudDealScript.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemDealScript.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/stud/PokerStudScriptState.h"

namespace studdeal {

constexpr int kSevenCardStud = 1;
constexpr int kFiveCardStud = 2;
constexpr int kPassTheTrash = 7;

// The shell knows players by room seat, so the poker seat is converted first. A seat with no shell
// player counts as sitting out.
bool SitsOut(int seat) {
    CasinoPlayer* shellPlayer = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
    return !shellPlayer || shellPlayer->bSitsOut;
}

}  // namespace studdeal

DealStudScript::DealStudScript(PokerGame& table) : table_(table) {}

int DealStudScript::DownCards(const PokerGame& table) {
    switch (table.GetGameNumber()) {
        case studdeal::kSevenCardStud: return 2;
        case studdeal::kFiveCardStud: return 1;
        case studdeal::kPassTheTrash: return 7;
        default: return 1;
    }
}

// Pot indexes are only cleared here. CountTheHand hands them out later, once KeepToSeven has had
// its chance to drop seats.
int DealStudScript::SeatTheHand(PokerGame& table) {
    int players = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!p) continue;
        // A sitting-out player neither antes nor plays.
        const bool plays = !studdeal::SitsOut(seat) && p->GetPlayerType() != PokerSeatView::EMPTY &&
                           p->GetBank() >= table.GetLowChipAmount();
        p->SetPlayerStatus(plays ? PokerSeatView::ACTIVE : PokerSeatView::NOTPLAYING);
        p->SetPlayerPotIndex(-1);
        if (plays) ++players;
    }
    return players;
}

// With eight players in eight seats and the dealer in seat 0, the walk starts at seat 7. If the
// human sits there, seat 6 drops out and 7 is returned. Other games return the count unchanged.
int DealStudScript::KeepToSeven(PokerGame& table, int players) {
    const int game = table.GetGameNumber();
    if (game != studdeal::kSevenCardStud && game != studdeal::kPassTheTrash) return players;
    const int seats = table.GetNumberOfPlayersAtTable();
    while (players > kMaxSevenCardPlayers) {
        int seat = table.GetDealer();
        bool dropped = false;
        for (int step = 0; step < seats && !dropped; ++step) {
            seat = seat == 0 ? seats - 1 : seat - 1;
            PokerPlayer* p = table.GetPokerPlayer(seat);
            if (!p || p->GetPlayerStatus() == PokerSeatView::NOTPLAYING || p->GetPlayerType() == PokerSeatView::HUMAN)
                continue;
            p->SetPlayerStatus(PokerSeatView::NOTPLAYING);
            dropped = true;
        }
        // With nobody left who may be dropped, the count would never fall and the outer loop would
        // not end.
        if (!dropped) break;
        --players;
    }
    return players;
}

// Must run after the last seat has been dropped, so that the indexes have no gaps. With seats 0, 2
// and 5 ACTIVE, they get pot indexes 0, 1 and 2, and 3 is returned.
int DealStudScript::CountTheHand(PokerGame& table) {
    PokerStudScriptState& hand = StudScriptState();
    hand.playersInPot = 0;
    hand.playersLeftInPot = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!p) continue;
        if (p->GetPlayerStatus() != PokerSeatView::ACTIVE) {
            p->SetPlayerPotIndex(-1);
            continue;
        }
        table.GetStudDecisionState().ResetStudSeatForNewHand(seat);
        p->SetPlayerPotIndex(hand.playersInPot++);
        p->EstablishMoodForHand();
        p->RecordHandPlayed();
        ++hand.playersLeftInPot;
    }
    return hand.playersInPot;
}

void DealStudScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kSeat: {
            table_.ClearTheTable(true);
            ResetStudScriptState();
            table_.GetStudHandState() = PokerStudHandState{};
            const int players = SeatTheHand(table_);
            if (players >= 2) {
                table_.ShowCurrentGameText();
                DealHoldemScript::MoveTheButton(table_);
                // Comes after the button has moved, since the walk starts from the dealer. The
                // returned count is not needed, because CountTheHand counts the statuses afresh.
                KeepToSeven(table_, players);
            }
            if (CountTheHand(table_) < 2) {
                SetNextStateTicks(kFinish, 0);
                break;
            }
            table_.SetCurrentPlayer(HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatInHand));
            passes_ = 0;
            dealtThisPass_ = 0;
            SetNextStateTicks(kShuffle, 0);
            break;
        }
        case kShuffle:
            table_.ShowDealerIndicator();
            table_.ShuffleDeck();
            SetNextStateTicks(kReadyPot, 0);
            break;
        case kReadyPot: {
            PokerPot& pot = table_.GetPot();
            // The pot is sized by the players CountTheHand numbered, and the ante round starts
            // from a pot index, not a seat number.
            pot.Initialize(static_cast<short>(StudScriptState().playersInPot));
            table_.ShowPotTag(0);
            PokerPlayer* first = table_.GetCurrentPokerPlayer();
            pot.StartAnteRound(table_.GetAnteChipAmount(), static_cast<short>(first ? first->GetPlayerPotIndex() : 0));
            SetNextStateTicks(kAnte, 0);
            break;
        }
        case kAnte: CollectAnte(); break;
        case kAfterAnte: AfterAnte(); break;
        case kDealCard: DealOneCard(); break;
        case kFinish: Finish(); break;
        default: break;
    }
}

// The ante told to the hand's watchers is the difference in the seat's chips before and after
// DoBestAnte: 10 before and 15 after tells 5. DoBestAnte's result is kept in nNextPlayer, where
// NextAnteSeat reads it.
void DealStudScript::CollectAnteOfCurrentSeat(PokerGame& table) {
    PokerStudExecutor exec(table);
    const int seat = table.GetCurrentPlayer();
    PokerPlayer* p = table.GetCurrentPokerPlayer();
    const short potIndex = static_cast<short>(p ? p->GetPlayerPotIndex() : -1);
    const long before = potIndex >= 0 ? static_cast<long>(table.GetPot().GetChipsPutIn(potIndex)) : 0;
    StudScriptState().nNextPlayer = exec.DoBestAnte();
    PokerHandTellAct(seat, kPokerActAnte,
                     potIndex >= 0 ? static_cast<long>(table.GetPot().GetChipsPutIn(potIndex)) - before : 0);
    table.MakePotChipNoise();
}

// The stored result is either a pot index, turned back into a seat here, or a code that ends the
// round. An unexpected code is reported as a fault and still ends the round, so the script cannot
// stall on it.
bool DealStudScript::NextAnteSeat(PokerGame& table) {
    PokerStudScriptState& hand = StudScriptState();
    const int next = hand.nNextPlayer;
    if (next >= 0 && table.GetPlayerWithPotIndex(next) >= 0) {
        table.SetCurrentPlayer(table.GetPlayerWithPotIndex(next));
        return true;
    }
    if (next == PokerPot::REFUND) {
        PokerPayRefund(table);
        hand.bNoMoreBetting = true;
    } else if (next != PokerPot::ENDOFROUND) {
        PokerHandTellFault("an ante result that names no seat ends the ante round");
    }
    return false;
}

void DealStudScript::CollectAnte() {
    CollectAnteOfCurrentSeat(table_);
    SetNextStateTicks(kAfterAnte, kAnteTicks);
}

void DealStudScript::AfterAnte() {
    if (NextAnteSeat(table_)) {
        SetNextStateTicks(kAnte, 0);
        return;
    }
    // The antes have moved the current seat, so the deal goes back to the first seat in the hand
    // after the dealer.
    table_.SetCurrentPlayer(HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatInHand));
    SetNextStateTicks(kDealCard, 0);
}

// The current seat, the counters and the next state are all moved on before the card is dealt,
// because the card's landing cues this script again.
void DealStudScript::DealOneCard() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerCheck(HoldemSeatInHand(seat), "pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() != NOTPLAYING");
    const int seatNumber = table_.GetCurrentPlayer();
    const int next = HoldemNextSeat(table_, seatNumber, HoldemSeatInHand);
    if (next >= 0) table_.SetCurrentPlayer(next);
    // A pass ends when each player in the pot has had a card. With three players and two down
    // cards, the third card makes passes_ 1 and the sixth makes it 2, which leads to kFinish.
    if (++dealtThisPass_ >= StudScriptState().playersInPot) {
        dealtThisPass_ = 0;
        ++passes_;
    }
    SetNextState(passes_ < DownCards(table_) ? kDealCard : kFinish);
    // The card's landing cues the next one; no card (a deck used up) goes on at once.
    if (!seat || table_.DealTo(seat, 1, false, this, false, 0, false) == PokerGame::DECK_USED_UP) {
        SetTicks(0);
        return;
    }
    // The card just dealt is at position 0. The saved seatNumber is told, since the current player
    // is already the next seat.
    if (auto* card = dynamic_cast<Card*>(seat->GetHand()->At(0))) PokerHandTellDeal(seatNumber, card->GetValue());
}

void DealStudScript::Finish() {
    PokerHandBackToRoom(*this);
}
