#pragma once
// What the Pai Gow computer player reads of the table and of the casino
// around it. The table state and the casino room implement these; the odds
// tool and the tests use the small fixed table below.

#include <cstdint>

#include "cards/Card.h"
#include "shell/Money.h"

constexpr int kPaiGowCardsPerHand = 7;
constexpr int kPaiGowPlayerSeats = 4;
constexpr int kPaiGowDealerSeat = 4;
constexpr int kPaiGowHands = 5;

// The cards and splits at the table.
class PaiGowTableView {
public:
    virtual ~PaiGowTableView() = default;
    // Card i (0 to 6) of a seat's hand (0 to 3 players, 4 the dealer).
    virtual CardValue GetPlayerCard(int seat, int i) const = 0;
    // All seven at once (a table that holds them together gives them in one
    // call: hands are read at every valuation).
    virtual void ReadSevenCards(int seat, CardValue* seven) const {
        for (int i = 0; i < kPaiGowCardsPerHand; ++i) seven[i] = GetPlayerCard(seat, i);
    }
    // A-2-3-4-5 ranks just below A-K-Q-J-10 instead of at the bottom.
    virtual bool ShouldConsiderLowStraightAsSecondHighest() const = 0;
    // The seat is occupied and not sitting out.
    virtual bool PlayerInGame(int seat) const = 0;
    // The two cards the seat chose for its low hand (which 0 or 1); 0 when
    // not chosen.
    virtual CardValue GetLowCard(int seat, int which) const = 0;
};

// The limits, tournament standing and the seat's own player, for the
// computer players' bets.
class PaiGowBettingView {
public:
    virtual ~PaiGowBettingView() = default;
    virtual int GetMinDollarBet() const = 0;
    virtual int GetMaxDollarBet() const = 0;
    virtual bool InATournament() const = 0;
    virtual int GetTournamentLength() const = 0;
    // 1 for the first hand.
    virtual int GetTournamentHand() const = 0;
    // The highest bank among the seats in the game.
    virtual Money GetHighestScoreInTournament() const = 0;
    virtual Money GetAmountLeadingTournamentBy() const = 0;
    virtual int GetBankDollars(int seat) const = 0;
    // Positive after wins in a row, negative after losses in a row.
    virtual int GetStreak(int seat) const = 0;
    // Index 0 to 9 of the seat's computer character; -1 when it has none.
    virtual int GetAINumber(int seat) const = 0;
};

// Five hands held in plain arrays: for tools and tests, and for any caller
// that values hands away from a table.
class PaiGowFixedTable : public PaiGowTableView {
public:
    PaiGowFixedTable();

    CardValue GetPlayerCard(int seat, int i) const override;
    bool ShouldConsiderLowStraightAsSecondHighest() const override { return lowStraightSecond_; }
    bool PlayerInGame(int seat) const override;
    CardValue GetLowCard(int seat, int which) const override;

    // Copies seven cards (fewer leave the rest empty).
    void SetHand(int seat, const CardValue* cards, int count = kPaiGowCardsPerHand);
    void SetLowCards(int seat, CardValue low1, CardValue low2);
    void SetInGame(int seat, bool inGame);
    void SetLowStraightSecond(bool on) { lowStraightSecond_ = on; }

private:
    CardValue cards_[kPaiGowHands][kPaiGowCardsPerHand];
    CardValue low_[kPaiGowHands][2];
    bool inGame_[kPaiGowHands];
    bool lowStraightSecond_ = true;
};
