#pragma once
// The credit meter, bet and winnings that both stand-alone video slots keep
// themselves: buying credits, betting from the meter or straight from the
// bank, paying wins onto the meter and cashing out. Every bank move goes
// through seat 0's CasinoPlayer::AddToBank, and its net books only what the
// bank took. Leaving follows the casino's one policy by the round phase the
// machine reports.

#include <cstdint>

#include "casino/money/CasinoMachineState.h"
#include "games/standaloneslots/VideoSlotMoney.h"
#include "shell/Money.h"

class CasinoPlayer;

struct VideoSlotLimits {
    int maxBet;
    int64_t winningsCap;
    const char* creditsFullKey;  // the message when the meter overflows
    const char* nameKey;         // its title
};

// Which machine buttons (and their menu items) are on.
struct VideoSlotButtons {
    bool playMax = false;
    bool betMax = false;
    bool betOne = false;
    bool spin = false;
    bool cashOut = false;
    bool operator==(const VideoSlotButtons&) const = default;
};

class VideoSlotMeter {
public:
    explicit VideoSlotMeter(const VideoSlotLimits& limits);
    virtual ~VideoSlotMeter() = default;
    VideoSlotMeter(const VideoSlotMeter&) = delete;
    VideoSlotMeter& operator=(const VideoSlotMeter&) = delete;

    // Re-reads the casino's denomination word (outside 0..11: $1).
    void SetMachineValue();
    int Denomination() const { return denomination_; }
    int64_t Credits() const { return credits_; }
    int Bet() const { return bet_; }
    int64_t Winnings() const { return winnings_; }
    const VideoSlotLimits& Limits() const { return limits_; }

    Money CreditsToMoney(int64_t credits) const { return VideoSlotCreditsToMoney(credits, denomination_); }
    int64_t MoneyToCredits(Money money) const { return VideoSlotMoneyToCredits(money, denomination_); }
    // The meter and the bet in money: what the machine holds of the player's.
    Money TotalMoneyInMachine() const;

    void SetCurBet(int bet);
    // Bets n credits straight from the bank (the meter is empty); a bank
    // too small bets what it covers.
    void InstaBet(int n);
    void BetOne();
    void BetMaximum();
    void AddCredits(int64_t n);
    void RemoveCredits(int64_t n);
    void SetWinnings(int64_t w);
    void AddToWinnings(int64_t w);
    // Meter and bet into the bank, as far as the bank takes them; the rest
    // stays on the meter.
    void CashOut();
    // Credits bought from the bank, cut to what the bank covers and to a
    // full meter; returns how many went in.
    int64_t InsertCredits(int64_t n);

    // Seat 0's bank covers at least one credit.
    bool CanAffordOneCredit() const;
    // Nothing on the meter, nothing bet, and not one credit in the bank.
    bool IsOutOfMoney() const { return credits_ == 0 && bet_ == 0 && !CanAffordOneCredit(); }
    // The buttons while the machine waits for the player.
    VideoSlotButtons WaitingButtons() const;

    // ---- The machine's play (each machine its own) ----------------------------------------
    // Resets the machine for a visit and waits for the player.
    virtual void InitGame() = 0;
    // One engine tick.
    virtual void Tick() = 0;
    virtual void Spin() = 0;
    virtual bool IsWaiting() const = 0;
    // The player wants the result now (a click, the space bar): a spin
    // under way stops on its symbols and pays at once.
    virtual void Hurry() {}
    // Credits from the enter-credits dialog (only while waiting); how many
    // went in.
    virtual int64_t InsertAndShow(int64_t n) = 0;
    void PlayMaximum() {
        BetMaximum();
        Spin();
    }
    const VideoSlotButtons& Buttons() const { return buttons_; }
    // The buttons again after a change from outside (a command, leaving, a dialog).
    void RefreshButtons() {
        if (IsWaiting()) buttons_ = WaitingButtons();
    }

    // Leaving mid-round: a bet with no outcome goes back to the meter, a
    // decided round is finished and paid, then everything is cashed out;
    // what the bank at its ceiling cannot take is held for the player.
    virtual MachineRoundPhase GetRoundPhase() const;
    void LeaveMachine();
    // What leaving now pays, in two parts that together are what
    // LeaveMachine puts on the meter before it cashes out: the credits with
    // no outcome (the meter, a bet no spin has drawn on), and a decided
    // round's pay with the credits its spin staked.
    int64_t CreditsWithoutOutcome() const { return credits_ + bet_ - DecidedStake(); }
    virtual int64_t DecidedPay() const { return 0; }
    virtual int DecidedStake() const { return 0; }

protected:
    // The machine's end of a decided round, without the display.
    virtual void FinishDecidedRound() {}
    // After the round is settled for leaving: the machine stops whatever
    // it was showing and waits.
    virtual void RoundLeft() {}
    // Called before the bet changes (the bet still holds the old value).
    virtual void BetChanging(int newBet) { (void)newBet; }
    // The meter and the bet are both empty after a removal.
    virtual void MachineEmptied() {}
    // The readouts to show now.
    virtual void CreditsShown() {}
    virtual void BetShown() {}
    virtual void WinningsShown() {}
    void PlaySound(int sound) const;
    void ReturnBetToMeter();

    VideoSlotButtons buttons_;

private:
    CasinoPlayer* Seat() const;
    // Adds to the bank (negative takes), books what it took in the net.
    Money MoveToBank(Money amount) const;
    void CashOutTold(bool alreadyTold);
    void TellCreditsFull() const;

    VideoSlotLimits limits_;
    int denomination_ = kVideoSlotDollarDenomination;
    int64_t credits_ = 0;
    int bet_ = 0;
    int64_t winnings_ = 0;
};

constexpr int kVideoSlotCashOutSound = 101000;
