#pragma once
// A finished hold'em hand laid out by hand on a table between hands: five
// board cards and two for every seat, face up from the top of the deck, the
// human's flush named and crowned (the winner it returns), and the pot's
// words shown.

#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerDeck.h"
#include "poker/table/core/PokerGame.h"

inline PokerPlayer* LayOutAFinishedHoldemHand(PokerGame& t) {
    int next = 0;
    auto dealUp = [&](PokerPlayer* p, int cards) {
        for (int i = 0; i < cards; ++i) {
            Card* card = t.GetDeck()->GetCardAt(next++);
            card->InitCardView();
            p->GetHand()->AddToFront(card);
        }
        p->ShowHandFaceUp();
    };
    dealUp(t.GetWidow(), 5);
    for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) dealUp(t.GetPokerPlayer(seat), 2);
    PokerPlayer* winner = t.GetPokerPlayer(PokerGame::kHumanSeat);
    winner->SetupEndOfHandTags();
    winner->ShowHandTag(PokerHandValue::Flush);
    winner->ShowWinnerTag();
    t.ShowPotText();
    return winner;
}
