#pragma once
// Big Raise's rules at the stud table: three circles a seat (bonus, ante
// and a big raise of one to three antes), two cards a seat and three for
// the dealer, whose up card then changes its hand, a decision which of
// ante and big raise stays at risk (the other is handed back), three
// community cards, and a settlement of the risked bets one to one against
// the dealer's best five, with the bonus table on the bonus bet and, for a
// straight flush or better, on every risked bet too.

#include "games/bigraise/BigRaiseRules.h"
#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"

class BigRaiseState : public StudState {
public:
    explicit BigRaiseState(StudTable& table);

    void ResetForNewGame() override;

    // ---- Options ----------------------------------------------------------------------------
    bool IsAnteRequired() const;
    void SetShouldRequireAnte(bool on);

    // ---- The dealer's up card and the community cards -------------------------------------------
    // The up-card rule, once every hand has its cards.
    void DealFinished() override;
    bool ShowsCardFaceUp(int seat, int i) const override;
    int GetUpCardRank() const { return upRank_; }
    // The slot of the dealer's hand that shows during the decisions; -1 none.
    int GetUpCardSlot() const { return upSlot_; }
    // A two to nine up card leaves the dealer's hand but decides the
    // players' choices: it lies face up beside the dealer's two cards
    // until the dealer's hand is turned up. kNoCard at any other time.
    CardValue GetSetAsideUpCard() const;
    // Three cards from the top of the deck, face up: only at the community
    // step, after every decision. The deal's own hook for the cards the
    // table shares stays empty here, so the deal lays none.
    void LayCommunityCards();
    const CardValue* GetCommunityCards() const { return community_; }
    bool CommunityDealt() const { return community_[0] != kNoCard; }
    // Set once the community cards are out: the hands may be named.
    bool handValuesShown = false;

    // ---- Rule queries -----------------------------------------------------------------------------
    void GetSeatHand(int seat, CardValue out[kBigRaiseHandCards]) const;
    void GetDealerHand(CardValue out[kBigRaiseHandCards]) const;
    int GetHandValue(int seat) const;
    // 1 the seat wins, 0 the dealer, 2 a tie; -1 without community cards.
    int GetHandResult(int seat) const;
    bool WonBonusBet(int seat) const;
    bool RisksAnte(int seat) const { return ValidSeat(seat) && riskAnte_[seat]; }
    bool RisksBigRaise(int seat) const { return ValidSeat(seat) && riskBigRaise_[seat]; }
    // The advice for the seat's two cards against the up card.
    BigRaiseAdvice GetAdvice(int seat) const;
    // A king or an ace up makes the choice for a seat with a big raise:
    // both its bets stay at risk.
    bool UpCardKeepsBothBets(int seat) const;

    // ---- Decisions, chips and settlement -------------------------------------------------------------
    // Keeps the chosen bets at risk and hands the other back.
    void ApplyDecision(int seat, int choice) override;
    bool AcceptChip(StudBet& bet, Money& amount, int spot) override;
    void Payout(int seat) override;
    // Every bet is decided once the community cards are out (each choice
    // is made by then): until the seat's settlement it brings what Payout
    // will pay it.
    StudSeatMoney SeatMoney(int seat) override;

    // How one of the seat's bets settles on the cards out now: the result
    // code and the bonus table's odds paid beside it (0 none); nothing to
    // settle without a stake or for an ante or big raise handed back.
    struct BetOutcome {
        bool settles = false;
        int result = kStudBetLoses;
        int tableOdds = 0;
    };
    BetOutcome OutcomeOf(int seat, int kind) const;
    // What a bet of `stake` with that outcome brings to the bank.
    static Money Brings(int kind, Money stake, const BetOutcome& outcome);

protected:
    std::unique_ptr<StudBet> MakeBet(int index) override;

private:
    // The stake goes back to the bank; the circle clears, unmarked.
    void ReturnBet(int seat, int kind);
    // One risked ante or big raise: the bonus table for a straight flush
    // or better, then one to one against the dealer.
    void SettleRiskedBet(int seat, int kind, const BetOutcome& outcome);

    CardValue community_[kBigRaiseCommunityCards] = {};
    int32_t riskAnte_[kStudSeats] = {};
    int32_t riskBigRaise_[kStudSeats] = {};
    int32_t upSlot_ = 2;
    int32_t upRank_ = 0;
    CardValue setAsideUpCard_ = kNoCard;
};
