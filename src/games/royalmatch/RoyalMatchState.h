#pragma once
// The rules and table state of a Royal Match game: blackjack's state under
// the Royal Match rules, with a $1 side bet per seat on its first two cards
// (suited 5 to 2, a suited king and queen 25 to 1) and the dealer's bonus
// to a seat that won its side bet when the dealer's own first two cards are
// a suited king and queen.

#include <memory>

#include "games/blackjack/rules/BlackjackState.h"
#include "games/royalmatch/RoyalMatchBet.h"

// The dealer's bonus, in dollars, per hand settled.
constexpr int kRoyalMatchDealerBonus = 1000;

class RoyalMatchState : public BlackjackState {
public:
    explicit RoyalMatchState(BlackjackTable& table);
    ~RoyalMatchState() override;

    void Init() override;
    void ResetForNewGame() override;

    // Royal Match's names for blackjack's per-seat accessors.
    int GetRoyalMatchRank(int seat, int hand, int index) const { return GetBlackjackRank(seat, hand, index); }
    bool HasSplitAces(int seat) const { return SplitAces(seat); }
    bool IsPlayerInsured(int seat) const { return IsInsured(seat); }
    bool HasDoubledTheBet(int seat, int hand) const { return IsHandDoubled(seat, hand); }
    int GetPlayerMood(int seat) const { return GetMood(seat); }
    void SetPlayerMood(int seat, int mood) { SetMood(seat, mood); }
    int GetLineToSpeak() const { return lineToSpeak; }
    int GetPlayerToSpeak() const { return playerToSpeak; }
    void SetLineAndPlayerToSpeak(int line, int seat) {
        lineToSpeak = line;
        playerToSpeak = seat;
    }

    RoyalMatchBet& GetMainBet(int seat) { return static_cast<RoyalMatchBet&>(GetBet(seat)); }
    RoyalMatchBet& GetSideBet(int seat) { return *sideBets_[seat]; }
    // Both bets of the seat.
    Money GetTotalBet(int seat) const;
    // The main bet's undecided hands and the side bet until its two cards
    // are out.
    Money UndecidedStakes(int seat) const override;
    // The main bet's decided hands, the side bet from its two cards to its
    // settlement, and the dealer's bonus once his hand is shown.
    void DecidedReturn(int seat, Money& back, Money& staked) const override;
    // The side bet's stake is on the table and its two cards are out, but
    // it is not yet settled.
    bool SideBetDecided(int seat) const;
    // What the side bet is settled with on the seat's first two cards.
    Outcome SideBetOutcome(int seat) const;
    Money GetLastSideBet(int seat) const;
    // -1 before settlement or without a side bet, 0 lost, 1 won.
    int GetSideBetResult(int seat) const;
    bool IsSideBetSettled(int seat) const;

    // ---- Side bet -------------------------------------------------------------------
    // Seats in table order; the first whose side bet is not yet settled, or -1.
    int GetNextPlayerToResolveRmBetsFor() const;
    void DetermineRmPayout(int seat);
    bool DealerHasRoyalMatch() const;

    // ---- Differences from blackjack ------------------------------------------------------
    bool IsTimeToDeal() const override;
    bool HasMoneyOnTheTable(int seat) const override;
    void SaveLastBets() override;
    bool LastBetValid(int seat) const override;
    void PlaceLastBet(int seat) override;
    void DetermineFinalPayout(int seat) override;
    // Gives back whatever lies on the seat's two bets, then clears them.
    void ReturnBetsToPlayer(int seat);
    void ReturnAllBetsToPlayers();

    // Set while the game waits at a viewing stop; 1 from Init when the
    // continue button is off. The round flow, display and room own it.
    int32_t intermission = 0;

protected:
    std::unique_ptr<BlackjackBet> MakeBet(int seat) override;

private:
    std::unique_ptr<RoyalMatchBet> sideBets_[kBlackjackSeats];
    Money lastSideBets_[kBlackjackSeats];
    int32_t sideResults_[kBlackjackSeats];
    int32_t sideSettled_[kBlackjackSeats];
};
