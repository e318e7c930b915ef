#pragma once
// Four Card Poker's rules at the stud table: the ante and Aces Up circles
// take chips while a seat bets, the play circle a human's while its action
// dialog shows (one to three antes); folding loses the ante (and gives
// back any play chips), the Aces Up stays to be settled with the seat;
// playing keeps four of five cards; a seat's settlement pays play, ante
// bonus, ante and Aces Up in that order as FourCardPokerRules says. Bets
// are FourCardPokerBets: index seat * 3 + kind (0 play, 1 ante, 2 Aces Up).

#include "cards/Card.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"

class FourCardPokerBet : public StudBet {
public:
    FourCardPokerBet(StudState& state, int index) : StudBet(state, index) {}
    // The ante and Aces Up while the human bets; the play circle while the
    // human's action dialog shows.
    bool CanPlaceABet() override;
    // anteBonus: the ante bonus of handValue beside the ante; acesUp: a
    // won Aces Up at its table's odds; else 1:1 by result.
    void Payout(int seat, int result, int handValue, bool anteBonus, bool acesUp);
    // What that payout of a bet staking `stake` puts into the bank.
    static Money Brings(Money stake, int result, int handValue, bool anteBonus, bool acesUp);
};

class FourCardPokerState : public StudState {
public:
    explicit FourCardPokerState(StudTable& table);

    // ---- Rule queries ----------------------------------------------------------------
    // 1 the seat's best four beats or ties the dealer's, 0 the dealer's wins.
    int GetHandResult(int seat) const;
    // The value of the seat's best four.
    int GetHandValue(int seat) const;
    void GetBestFour(int seat, CardValue best[4]) const;
    bool WonAcesUpBet(int seat) const;

    // ---- Decisions, chips and settlement -------------------------------------------------
    // Fold: folded, last net zero, the ante lost and cleared, play chips
    // back to the bank; the Aces Up waits for the seat's settlement. Play,
    // computer seat: one or three antes on the play circle.
    void WantsToFold(int seat, bool fold);
    void ResetForNewGame() override;
    void ApplyDecision(int seat, int choice) override;
    bool AcceptChip(StudBet& bet, Money& amount, int spot) override;
    void Payout(int seat) override;
    // The ante and play are decided once the dealer's hand is up (every
    // discard made by then); a fold loses the ante at once and decides the
    // Aces Up, which then rides on the five cards kept. Until the seat's
    // settlement each decided bet brings what Payout will pay it.
    StudSeatMoney SeatMoney(int seat) override;
    // The card at `index` leaves the seat's hand; later cards move down.
    // False (nothing changed) for no such card.
    bool Discard(int seat, int index);
    // A computer seat keeps its best four; false when there is no card to drop.
    bool DiscardToBestFour(int seat);

    // The human's action dialog shows: its play circle takes chips.
    bool actionDialogOpen = false;

    FourCardPokerBet& GetFcpBet(int seat, int kind);

protected:
    std::unique_ptr<StudBet> MakeBet(int index) override;

private:
    // The seat's settlement by the rules on its cards now (a fold settled
    // its ante already).
    FourCardPokerSettlement SettlementOf(int seat) const;
};
