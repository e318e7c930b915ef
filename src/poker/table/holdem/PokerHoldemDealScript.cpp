/*
 * Runs the opening of a hold'em hand as a chain of states, each naming the next before it waits
 * for ticks, a sound or a landing card. Seating comes first because the button, the pot size and
 * the length of a dealing pass all depend on who plays. The player counts live in the shared
 * hold'em script state, while the progress of the deal is kept in this script's two counters. Too
 * few players, or the last hole card, leads to the finish, which returns control to the room.
 */
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/holdem/PokerHoldemDealScript.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/Shell.h"

namespace holdemdeal {

constexpr int kOmahaGameNumber = 4;
constexpr int kRifflePriority = 5;

}  // namespace holdemdeal

DealHoldemScript::DealHoldemScript(PokerGame& table) : table_(table) {}

int DealHoldemScript::HoleCards(const PokerGame& table) {
    return table.GetGameNumber() == holdemdeal::kOmahaGameNumber ? 4 : 2;
}

// Walks the table in seat order and numbers only the seats that play. If seat 2 of five sits out,
// seats 0, 1, 3 and 4 get pot indexes 0, 1, 2 and 3, so a pot index must not be used as a seat
// number. A bank equal to the table's lowest chip amount is enough to play.
int DealHoldemScript::SeatTheHand(PokerGame& table) {
    PokerHoldemScriptState& hand = HoldemScriptState();
    int players = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!p) continue;
        const bool plays = !PokerSeatSitsOut(seat) && p->GetPlayerType() != PokerSeatView::EMPTY &&
                           p->GetBank() >= table.GetLowChipAmount();
        if (!plays) {
            p->SetPlayerStatus(PokerSeatView::NOTPLAYING);
            p->SetPlayerPotIndex(-1);
            continue;
        }
        table.GetHoldemDecisionState().ResetHoldemSeatForNewHand(seat);
        p->SetPlayerStatus(PokerSeatView::ACTIVE);
        p->SetPlayerPotIndex(players++);
        p->EstablishMoodForHand();
        p->RecordHandPlayed();
    }
    // Both counts start equal; playersInPot also sets the size of the pot and of each dealing
    // pass.
    hand.playersInPot = players;
    hand.playersLeftInPot = players;
    return players;
}

// The state is cleared before seating, since SeatTheHand writes the new player counts into it and
// a later reset would wipe them out.
int DealHoldemScript::ResetAndSeat() {
    ResetHoldemScriptState();
    table_.GetHoldemHandState() = PokerHoldemHandState{};
    return SeatTheHand(table_);
}

int DealHoldemScript::PlayersInPot() const { return HoldemScriptState().playersInPot; }

// Keeps the table's dealer and the remembered casino dealer seat on the same seat. With the last
// button at seat 1 and seat 2 not playing, it goes to seat 3 if that seat is in the hand.
void DealHoldemScript::MoveTheButton(PokerGame& table) {
    const int seats = table.GetNumberOfPlayersAtTable();
    // A negative casino dealer seat means none is remembered yet, so the search starts from the
    // table's first dealer seat.
    int seat = table.GetCasinoDealerSeat() >= 0 ? table.GetCasinoDealerSeat() : table.GetFirstDealerSeat();
    // Only seats in the hand take the button; nobody in it leaves it be.
    seat = HoldemNextSeat(table, seat, HoldemSeatInHand);
    if (seat < 0) return;
    table.SetCasinoDealerSeat(seat);
    // Moves at most once per seat, so the loop ends even if the dealer never reaches the wanted
    // seat; the check after it reports that case.
    for (int tries = 0; tries < seats && table.GetDealer() != seat; ++tries) table.MoveToNextDealer();
    PokerCheck(table.GetDealer() == seat, "pokerGame->GetDealer() == nCasinoDealer");
}

void DealHoldemScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kSeat: {
            table_.ClearTheTable(true);
            // A hand needs two players; with fewer, the script finishes without shuffling or
            // moving the button.
            if (ResetAndSeat() < 2) {
                SetNextStateTicks(kFinish, 0);
                break;
            }
            table_.ShowCurrentGameText();
            MoveTheButton(table_);
            // The deal starts with the first playing seat after the dealer, so the button has to
            // be moved before this.
            table_.SetCurrentPlayer(HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatInHand));
            passes_ = 0;
            dealtThisPass_ = 0;
            SetNextStateTicks(kShuffle, 0);
            break;
        }
        case kShuffle:
            table_.ShowDealerIndicator();
            table_.ShuffleDeck();
            SetNextState(kReadyPot);
            // The riffle's end cues the pot (at once when no sound plays).
            if (Shell* shell = TheShell())
                shell->PlayASound(kRiffleSound, this, false, holdemdeal::kRifflePriority, 1, 1.0f, 0.5f, nullptr);
            else
                SetTicks(0);
            break;
        case kReadyPot:
            // The pot is set up for the number of seats in this hand, which is why seating has to
            // come before it.
            table_.GetPot().Initialize(static_cast<short>(PlayersInPot()));
            table_.ShowPotTag(0);
            SetNextStateTicks(kDealCard, 0);
            break;
        case kDealCard: DealOneCard(); break;
        case kFinish: Finish(); break;
        default: break;
    }
}

// Deals one card to the current seat and has already moved the turn to the next seat by the time
// the card flies.
void DealHoldemScript::DealOneCard() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerCheck(HoldemSeatInHand(seat), "pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() != NOTPLAYING");
    const int seatNumber = table_.GetCurrentPlayer();
    const int next = HoldemNextSeat(table_, seatNumber, HoldemSeatInHand);
    if (next >= 0) table_.SetCurrentPlayer(next);
    // Counts cards into passes round the table. With three players in Texas hold'em, cards 1 to 3
    // complete the first pass and cards 4 to 6 the second; passes_ is then 2 and the sixth card
    // leads to the finish.
    if (++dealtThisPass_ >= PlayersInPot()) {
        dealtThisPass_ = 0;
        ++passes_;
    }
    // The next state is set before dealing, because the card's landing triggers whatever state is
    // waiting.
    SetNextState(passes_ < CardsPerSeat() ? kDealCard : kFinish);
    // The card's landing cues the next one; no card (a deck used up) goes on at once.
    if (!seat || table_.DealTo(seat, 1, false, this, false, 0, false) == PokerGame::DECK_USED_UP) {
        SetTicks(0);
        return;
    }
    // The card just dealt is read from the front of the hand and reported under the seat number
    // saved before the turn moved on.
    if (auto* card = dynamic_cast<Card*>(seat->GetHand()->At(0))) PokerHandTellDeal(seatNumber, card->GetValue());
}

void DealHoldemScript::Finish() {
    PokerHandBackToRoom(*this);
}
