#pragma once
// Three Card Poker's rules at the stud table: the ante and Pair Plus
// circles take chips under the game's funds rules, playing matches the
// ante with the play bet, folding loses the ante and Pair Plus, and a
// seat's settlement pays play, ante bonus, ante and Pair Plus in that
// order as ThreeCardPokerRules says. Bets are ThreeCardPokerBets: index
// seat * 3 + kind (0 play, 1 ante, 2 Pair Plus).

#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"

class ThreeCardPokerBet : public StudBet {
public:
    ThreeCardPokerBet(StudState& state, int index) : StudBet(state, index) {}
    // Pair Plus wins at its table's odds for handValue, every other win 1:1;
    // anteBonus pays the ante bonus of handValue beside the ante instead.
    void Payout(int seat, int result, int handValue, bool anteBonus);
    // What that payout of a bet of `kind` staking `stake` puts into the bank.
    static Money Brings(int kind, Money stake, int result, int handValue, bool anteBonus);
};

class ThreeCardPokerState : public StudState {
public:
    explicit ThreeCardPokerState(StudTable& table);

    void Init() override;

    // ---- Rule queries ----------------------------------------------------------------
    // 1 the seat wins, 0 the dealer, 2 a tie.
    int GetHandResult(int seat) const;
    int GetHandValue(int seat) const;
    bool DidDealerQualify() const;
    bool DidDealerQualifyWithQueen() const;
    bool PlacedAnAnteBet(int seat) const;
    bool PlacedAPairPlusBet(int seat) const;
    bool WonPairPlusBet(int seat) const;
    bool WouldHaveWonPairPlusBet(int seat) const;

    // ---- Decisions, chips and settlement -------------------------------------------------
    // Play: the play bet takes the ante's stake. Fold: folded, last net
    // zero, ante and Pair Plus lost, the seat resolved.
    void WantsToFold(int seat, bool fold);
    void ApplyDecision(int seat, int choice) override;
    bool AcceptChip(StudBet& bet, Money& amount, int spot) override;
    void Payout(int seat) override;
    // The ante and play are decided once the dealer's hand is up; Pair Plus
    // as soon as the seat has played (it rides on the seat's own cards). A
    // fold settles the seat at once. Until the seat's settlement each
    // decided bet brings what Payout will pay it.
    StudSeatMoney SeatMoney(int seat) override;

    ThreeCardPokerBet& GetTcpBet(int seat, int kind);

protected:
    std::unique_ptr<StudBet> MakeBet(int index) override;

private:
    ThreeCardPokerStakes StakesOf(int seat) const;
};
