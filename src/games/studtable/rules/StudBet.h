#pragma once
// One betting circle of one seat at a stud table: bet index = seat *
// betsPerSeat + kind, and the index is the bet's feature identifier. Its
// stake lies at (seat, spot 0); a bonus paid beside it shows at spot 1.
//
// Settling a bet books everything in Money: a loss takes the stake out of
// the nets and lowers the win streak; a win raises the streak and credits
// stake plus winnings (each at most a billion dollars) through AddToBank,
// whose applied amount is what the nets book, so a bank at its ceiling
// still settles. A push returns the stake.

#include "casino/money/CasinoBet.h"

class StudState;

// Bet result codes of every stud table; games add their own above these.
constexpr int kStudBetLoses = 0;
constexpr int kStudBetWins = 1;
constexpr int kStudBetPush = 2;
// A bet not settled yet.
constexpr int kStudBetUnsettled = -1;

// stake * num / den, rounded down to the cent, at most a billion dollars.
Money StudWinnings(Money stake, int num, int den);
// What StudBet::Payout puts into the bank for a stake settled with
// `result`: nothing for a loss, stake and winnings at num:den (capped) for
// a win, the stake for anything else.
Money StudPayoutReturn(Money stake, int result, int num = 1, int den = 1);

class StudBet : public CasinoBet {
public:
    StudBet(StudState& state, int index);

    int Index() const { return GetID(); }
    int Seat() const;
    int Kind() const;

    // The current seat's own circles while that seat is human and still
    // betting, except the circle the game fills itself.
    bool CanPlaceABet() override;
    // The game's own chip rules first (StudState::AcceptChip), then the
    // casino's limits and bank.
    void AddToBet(Money& amount, int spot, bool checkLimits) override;
    void DisplayBet(int seat, int spot) override;

    // Settles the seat's stake with result code `result`: kStudBetLoses,
    // kStudBetWins at num:den, anything else as a push. Records the result
    // for the display first. Nothing happens without a stake.
    void Payout(int seat, int result, int num = 1, int den = 1);
    // A bonus beside the stake (its own payment: the streak is left alone):
    // stake * num / den, capped, into the bank and the nets; shown at spot 1.
    // Returns what the bank took.
    Money PayBonus(int seat, int num, int den = 1);
    // Spot 1's amount joins spot 0, so the circle shows one stack.
    void MergeBonusIntoStake(int seat);

protected:
    StudState& state_;
};
