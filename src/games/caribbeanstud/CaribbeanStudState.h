#pragma once
// Caribbean Stud's rules at the stud table: each seat's ante (even index)
// and call (odd index), the call of twice the ante that the table maximum
// does not bound, the settlement against the dealer's ace-king
// qualification, and the one-dollar jackpot coin beside the ante with its
// prizes and the meter's amount. The rules themselves are
// CaribbeanStudRules; this applies them to the seats and their banks.

#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"

class CaribbeanStudState : public StudState {
public:
    explicit CaribbeanStudState(StudTable& table);

    void ResetForNewGame() override;

    // ---- Rule queries ----------------------------------------------------------------
    int GetHandValue(int seat) const;
    bool DidDealerQualify() const;
    // The seat's bank covers three table minimums.
    bool PlayerCanMakeInitialBet(int seat) const;
    Money GetAnteBetAmount(int seat) const { return GetStake(seat, kCaribbeanStudAnteBet); }
    int GetAnteResult(int seat) const;
    int GetCallResult(int seat) const;
    // The dealer's face-up card.
    CardValue GetUpCard() const;

    // ---- Decisions, chips and settlement -------------------------------------------------
    // Fold: ante lost (result 4), last net zero, the seat resolved. Call:
    // twice the ante on the call circle, checked against the bank only.
    void WantsToFold(int seat, bool fold);
    void ApplyDecision(int seat, int choice) override;
    bool AcceptChip(StudBet& bet, Money& amount, int spot) override;
    void Payout(int seat) override;
    // The ante and call are decided once the dealer's hand is up; the coin
    // rides on the seat's own cards, decided once the seat has called (a
    // fold loses it and settles the seat at once). The coin stays decided
    // after the seat's settlement until its own. Each brings what its
    // payout will pay.
    StudSeatMoney SeatMoney(int seat) override;

    // ---- The jackpot coin ----------------------------------------------------------------
    void InsertCoin(int seat);
    void TakeBackJackpotBet(int seat);
    bool MadeJackpotBet(int seat) const;
    bool LastJackpotCoin(int seat) const;
    // Settles the seat's coin and always takes it off the table; true when
    // it won a prize.
    bool PayoutJackpot(int seat);
    int GetNextPlayerToResolveJackpotFor() const;
    bool WouldHaveWonLowJackpotMoney(int seat) const;
    bool WouldHaveWonTheJackpot(int seat) const;
    bool WonTheJackpot(int seat) const;
    // The shell's amount: it stays at 200,000.
    static int GetProgressiveJackpotAmount();
    static void SetProgressiveJackpotAmount(int);
    static void IncrementProgressiveJackpot();

    // ---- Seat orders -------------------------------------------------------------------
    // Round by round: a betting seat holding as many cards as the dealer,
    // else the dealer.
    int GetNextPlayerToBeDealtACard() const override;

    // ---- The coin beside the circles -----------------------------------------------------------
    Money SideStake(int seat) const override;
    void ReturnSideStake(int seat, bool giveBack) override;
    void SaveLastSideBets() override;
    void PlaceLastSideBets(int seat) override;

private:
    // How the seat's ante and call settle against the dealer's hand: the
    // result codes, and the odds the call wins at.
    struct Settlement {
        int ante = kCaribbeanStudLoses;
        int call = kCaribbeanStudLoses;
        int callOdds = 1;
        bool dealerQualifies = false;
    };
    Settlement SettlementOf(int seat) const;
    CaribbeanStudCoinSettlement CoinOf(int seat) const;
    bool ValidCsSeat(int seat) const { return seat >= 0 && seat < kCaribbeanStudSeats; }

    int32_t anteResult_[kCaribbeanStudSeats] = {};
    int32_t callResult_[kCaribbeanStudSeats] = {};
    int32_t jackpotCoin_[kCaribbeanStudSeats] = {};
    int32_t lastJackpotCoin_[kCaribbeanStudSeats] = {};
    int32_t jackpotHandWithoutCoin_[kCaribbeanStudSeats] = {};
    int32_t wonJackpotPrize_[kCaribbeanStudSeats] = {};
};
