#pragma once
// Let It Ride's rules at the stud table. Each seat has three equal bets
// (number seat * 3 + k): one click puts the same amount on all three and
// ends the seat's betting; the first two may be taken back at the two
// decisions, the third always stays. The dealer holds no hand: his row
// (seat 4) holds the two community cards, dealt face down after the seats'
// cards and turned one after each decision round. Every bet still on the
// table is paid on the seat's three cards and the two community cards.

#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"

class LetItRideBet : public StudBet {
public:
    LetItRideBet(StudState& state, int index) : StudBet(state, index) {}
    // The first chip goes on all three of the seat's bets at once, when the
    // bank covers three times it; the seat's betting ends there.
    void AddToBet(Money& amount, int spot, bool checkLimits) override;
};

class LetItRideState : public StudState {
public:
    explicit LetItRideState(StudTable& table);

    void ResetForNewGame() override;

    // ---- Seats and cards ---------------------------------------------------------------
    // Some playing seat has money on the table.
    bool IsAnyoneInTheGame() const;
    // Nobody in the game: no deal, and the round goes to its end.
    bool IsTimeToDeal() const override;
    void DealCommunityCards() override;
    CardValue GetCommunityCard(int i) const;
    bool IsCommunityCardTurned(int i) const;
    // The seat's own three cards, then each community card turned; the count.
    int GetFullHand(int seat, CardValue hand[5]) const;

    // ---- Decisions ------------------------------------------------------------------------
    // 0 the first decision, 1 the second, 2 none left.
    int GetDecisionRound() const { return decisionRound_; }
    int GetNextPlayerToTakeAction() const override;
    // Riding changes nothing; taking back returns the decision round's
    // bet to the bank and clears it. The net is not touched.
    void LetItRide(int seat, bool letItRide);
    void ApplyDecision(int seat, int choice) override;
    bool TimeToAdvanceToNextActionRound() const { return decisionRound_ < 2; }
    // Turns the next community card and opens the next decision round.
    void AdvanceToNextActionRound();
    void FlipOverCommunityCard();

    // ---- Speech tests ------------------------------------------------------------------------
    bool HandImproved(int seat) const;
    bool HandGotWorse(int seat) const;
    // From a random seat upward, the first playing, unresolved seat whose
    // test holds; -1 for none.
    int GetPlayerWhoseHandImproved() const;
    int GetPlayerWhoseHandGotWorse() const;

    // ---- Settlement ------------------------------------------------------------------------------
    // Every bet still on the table, paid on the five-card hand.
    void Payout(int seat) override;
    // Every bet left riding is decided once both community cards are
    // turned (no choice is left): until the seat's settlement it brings
    // what Payout will pay it.
    StudSeatMoney SeatMoney(int seat) override;
    // 1 the hand paid, 0 it lost, -1 not settled.
    int GetHandResult(int seat) const;

protected:
    std::unique_ptr<StudBet> MakeBet(int index) override;

private:
    // The result and odds every bet of the seat is paid at on its five
    // cards; false before the hand is complete.
    bool HandPays(int seat, int& result, int& odds) const;
    CardValue LastTurned() const;
    int32_t decisionRound_ = 0;
    int32_t turned_[2] = {};
};
