/*
 * Moves a player's money between the bank, the credit meter and the current bet, and tells the
 * machine through hooks whenever one of its readouts changes. Bets come off the meter, or straight
 * from the bank when the meter is empty; wins go onto the meter, and a cash-out turns meter and
 * bet back into bank money. Bank moves pass through MoveToBank, so the player's net follows them.
 * The order of the steps matters, since the hooks run in the middle of a change and see the fields
 * as they stand then.
 */
#include "games/standaloneslots/VideoSlotMeter.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CreditLevels.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kSoundPriority = 5;
}

VideoSlotMeter::VideoSlotMeter(const VideoSlotLimits& limits) : limits_(limits) { SetMachineValue(); }

void VideoSlotMeter::SetMachineValue() { denomination_ = CheckVideoSlotDenomination(TheCasinoSeam().GetMachineValue()); }

CasinoPlayer* VideoSlotMeter::Seat() const { return TheCasinoSeam().GetPlayer(0); }

Money VideoSlotMeter::MoveToBank(Money amount) const {
    CasinoPlayer* p = Seat();
    if (!p) return Money{0, 0};
    const Money applied = p->AddToBank(amount);
    // Books the amount the bank really took, which can differ from the amount asked for.
    p->AddToNet(applied);
    return applied;
}

void VideoSlotMeter::PlaySound(int sound) const { TheCasinoSeam().PlaySound(sound, kSoundPriority); }

Money VideoSlotMeter::TotalMoneyInMachine() const { return CreditsToMoney(credits_ + bet_); }

void VideoSlotMeter::SetCurBet(int bet) {
    if (bet > limits_.maxBet || bet < 0) {
        OSAssertNamed("false");
        bet = std::clamp(bet, 0, limits_.maxBet);
    }
    // The hook has to run before the assignment, so that a machine can still read the old bet
    // through Bet().
    BetChanging(bet);
    bet_ = bet;
    BetShown();
}

void VideoSlotMeter::InstaBet(int n) {
    if (bet_ + n > limits_.maxBet) {
        OSAssertNamed("curBet + numCredits <= MAX_BET");
        n = limits_.maxBet - bet_;
    }
    if (n <= 0) return;
    Money price = CreditsToMoney(n);
    CasinoPlayer* p = Seat();
    const Money bank = p ? p->GetBank() : Money{0, 0};
    if (bank.Cents() < price.Cents()) {
        // A bank of $2.50 at $1 a credit cuts a request for 3 credits to 2. Without a seated
        // player the bank counts as zero and the bet stays as it was.
        n = static_cast<int>(std::min<int64_t>(MoneyToCredits(bank), n));
        price = CreditsToMoney(n);
    }
    if (n <= 0) return;
    SetCurBet(bet_ + n);
    MoveToBank(Money{-price.dollars, -price.cents});
}

void VideoSlotMeter::BetOne() {
    if (bet_ >= limits_.maxBet) return;
    if (credits_ == 0) {
        InstaBet(1);
        return;
    }
    // The bet is raised before the credit is taken: if it was the last one, RemoveCredits then
    // finds a bet and does not report the machine as emptied.
    SetCurBet(bet_ + 1);
    RemoveCredits(1);
}

void VideoSlotMeter::BetMaximum() {
    const int room = limits_.maxBet - bet_;
    if (room <= 0) return;
    if (credits_ == 0) {
        InstaBet(room);
        return;
    }
    if (credits_ <= room) {
        const int64_t all = credits_;
        SetCurBet(bet_ + static_cast<int>(all));
        RemoveCredits(all);
    } else {
        // More credits than room means at least one stays on the meter, so taking them first
        // cannot trigger MachineEmptied here.
        RemoveCredits(room);
        SetCurBet(limits_.maxBet);
    }
}

void VideoSlotMeter::AddCredits(int64_t n) {
    credits_ += n;
    CreditsShown();
    if (credits_ > kVideoSlotMaxCredits) {
        TellCreditsFull();
        // Empties the whole machine into the bank, the bet included, not just the credits above
        // the limit. The player has just had the message, so it is not shown twice.
        CashOutTold(true);
    }
}

void VideoSlotMeter::RemoveCredits(int64_t n) {
    credits_ = std::max<int64_t>(credits_ - n, 0);
    CreditsShown();
    if (credits_ == 0 && bet_ == 0) MachineEmptied();
}

void VideoSlotMeter::SetWinnings(int64_t w) {
    winnings_ = w;
    if (winnings_ > limits_.winningsCap) {
        OSAssertNamed("false");
        winnings_ = limits_.winningsCap;
    }
    // Shown before the credits are added, because an overflowing meter cashes out inside
    // AddCredits and sets the winnings back to 0.
    WinningsShown();
    if (w >= 1) AddCredits(w);
}

void VideoSlotMeter::AddToWinnings(int64_t w) {
    winnings_ = std::min(winnings_ + w, limits_.winningsCap);
    WinningsShown();
    if (w >= 1) AddCredits(w);
}

void VideoSlotMeter::TellCreditsFull() const {
    TheCasinoSeam().ShowMessage(limits_.creditsFullKey, limits_.nameKey, kMessageFlagsOK);
}

void VideoSlotMeter::CashOut() { CashOutTold(false); }

void VideoSlotMeter::CashOutTold(bool alreadyTold) {
    PlaySound(kVideoSlotCashOutSound);
    // Money held from an earlier cash-out at the ceiling goes in first.
    if (CasinoPlayer* p = Seat()) p->BankOwner().PayHeldIntoBank();
    // Read after the held money has gone in, since that payment uses up room below the ceiling.
    // With $60 of room at $25 a credit the bank takes 2 credits; if 5 are owed, 3 stay on the
    // meter.
    const int64_t owed = credits_ + bet_;
    // What the bank can still take below its ceiling, in whole credits.
    int64_t canTake = 0;
    const int64_t perCredit = VideoSlotCentsPerCredit(denomination_);
    if (CasinoPlayer* p = Seat(); p && perCredit > 0)
        canTake = std::max<int64_t>(0, kBankCeilingCents - p->GetBank().Cents()) / perCredit;
    const int64_t paid = std::min(owed, canTake);
    const int64_t kept = owed - paid;
    bet_ = 0;
    BetShown();
    winnings_ = 0;
    WinningsShown();
    // Credits that were bet and could not be paid out end up here too, as the bet is already 0.
    credits_ = kept;
    CreditsShown();
    if (paid > 0) MoveToBank(CreditsToMoney(paid));
    if (kept > 0) {
        DebugString("video slot cash-out: the bank is full, %lld credits stay on the meter\n",
                    static_cast<long long>(kept));
        if (!alreadyTold) TellCreditsFull();
    }
    if (credits_ == 0) MachineEmptied();
}

int64_t VideoSlotMeter::InsertCredits(int64_t n) {
    CasinoPlayer* p = Seat();
    const Money bank = p ? p->GetBank() : Money{0, 0};
    n = std::min(n, MoneyToCredits(bank));
    // Cutting to the room left on the meter keeps the AddCredits below from setting off its
    // overflow cash-out.
    n = std::min(n, kVideoSlotMaxCredits - credits_);
    if (n <= 0) return 0;
    const Money money = CreditsToMoney(n);
    MoveToBank(Money{-money.dollars, -money.cents});
    AddCredits(n);
    return n;
}

bool VideoSlotMeter::CanAffordOneCredit() const {
    CasinoPlayer* p = Seat();
    return p && MoneyToCredits(p->GetBank()) >= 1;
}

VideoSlotButtons VideoSlotMeter::WaitingButtons() const {
    VideoSlotButtons b;
    const bool canBet = bet_ < limits_.maxBet && (credits_ > 0 || CanAffordOneCredit());
    b.playMax = b.betMax = b.betOne = canBet;
    // Play Max spins what is bet even when no more can be added.
    if (bet_ > 0) b.playMax = true;
    b.spin = bet_ > 0;
    b.cashOut = credits_ > 0;
    return b;
}

MachineRoundPhase VideoSlotMeter::GetRoundPhase() const {
    return bet_ > 0 ? MachineRoundPhase::BetWithoutOutcome : MachineRoundPhase::NothingBet;
}

void VideoSlotMeter::ReturnBetToMeter() {
    if (bet_ <= 0) return;
    const int back = bet_;
    bet_ = 0;
    BetShown();
    // Added directly rather than through AddCredits, so giving back a bet never starts a cash-out
    // of its own.
    credits_ += back;
    CreditsShown();
}

void VideoSlotMeter::LeaveMachine() {
    switch (GetRoundPhase()) {
    case MachineRoundPhase::NothingBet:
        break;
    case MachineRoundPhase::BetWithoutOutcome:
        ReturnBetToMeter();
        break;
    case MachineRoundPhase::OutcomeDecided:
        // The round is paid first; ReturnBetToMeter then does nothing unless a bet is still
        // standing.
        FinishDecidedRound();
        ReturnBetToMeter();
        break;
    }
    RoundLeft();
    // Told below, when something is held.
    if (credits_ > 0 || bet_ > 0) CashOutTold(true);
    // What the bank at its ceiling could not take leaves with the player,
    // held for him: the machine is reset when its room goes.
    CasinoPlayer* p = Seat();
    if (!p || credits_ <= 0) return;
    const Money held = CreditsToMoney(credits_);
    // Cleared before the money is handed over as held, so the same credits are not left on the
    // meter as well.
    credits_ = 0;
    CreditsShown();
    p->BankOwner().HoldForBank(held);
    MachineEmptied();
}
