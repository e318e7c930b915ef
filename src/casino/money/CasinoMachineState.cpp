/*
 * Moves credits between a machine's meter, its current bet and the bank of seat 0, with a separate
 * balance for credits that fit neither the full meter nor the full bank. Bets draw on the meter
 * first and on the bank for what is short. Every change of the meter goes through SetCredits,
 * except the final emptying in LeaveMachine, so owed credits are retried and overflow is handled
 * in one place. Leaving runs in a fixed order: settle the round, cash out, then hold the remainder
 * for the player.
 */
#include "casino/money/CasinoMachineState.h"

#include <algorithm>
#include <climits>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CreditLevels.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kCentsPerCredit[12] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};

CasinoPlayer* SeatZero() { return TheCasinoSeam().GetPlayer(0); }
}  // namespace

CasinoMachineState::CasinoMachineState() {
    SetCredits(0);
    creditsBet = 0;
    numBets = 1;
}

int CasinoMachineState::GetCentValueOfOneCredit() {
    const int index = TheCasinoSeam().GetMachineValue();
    if (index < 0 || index > 11) {
        OSAssertNamed("false");
        // Zero tells the conversions and the bank limit below that no credit can be priced, and
        // they test for it before dividing.
        return 0;
    }
    return kCentsPerCredit[index];
}

int CasinoMachineState::CentsPerCredit(int denominationIndex) {
    return denominationIndex >= 0 && denominationIndex <= 11 ? kCentsPerCredit[denominationIndex] : 0;
}

int CasinoMachineState::GetDollarValueOfOneCredit() { return GetCentValueOfOneCredit() / 100; }

int CasinoMachineState::GetCreditsFromMoney(Money m) {
    const int64_t perCredit = GetCentValueOfOneCredit();
    if (perCredit <= 0) return 0;
    // The division drops a part credit: $12.60 at 25 cents is 1260 / 25 = 50 credits, and 10 cents
    // are left over.
    const int64_t n = m.Cents() / perCredit;
    return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

Money CasinoMachineState::GetMoneyFromCredits(int64_t n) { return MoneyFromCents(n * GetCentValueOfOneCredit()); }

Money CasinoMachineState::GetBank() {
    CasinoPlayer* p = SeatZero();
    if (!OSAssert(p)) return Money{0, 0};
    return p->GetBank();
}

bool CasinoMachineState::HasEnoughMoneyToCoverCredits(int64_t n) { return GetMoneyFromCredits(n).Cents() <= GetBank().Cents(); }

Money CasinoMachineState::GetTotalMoneyInMachine() {
    // Each of the simultaneous bets holds the credits bet.
    const int64_t bet = static_cast<int64_t>(creditsBet) * std::max(numBets, 1);
    return GetMoneyFromCredits(credits) + GetMoneyFromCredits(bet) + GetMoneyFromCredits(owedCredits);
}

Money CasinoMachineState::AddToPlayersBank(Money m) {
    // In a counted trial the move is added up and reported as fully taken, while the bank and the
    // net stay untouched.
    if (bankMovesCounted_) {
        bankMoved_ = bankMoved_ + m;
        return m;
    }
    CasinoPlayer* p = SeatZero();
    if (!p) return Money{0, 0};
    const Money applied = p->AddToBank(m);
    // Books the amount the bank accepted, which can differ from m, so that the net agrees with the
    // bank.
    p->AddToNet(applied);
    return applied;
}

int64_t CasinoMachineState::CreditsBankCanTake() {
    const int64_t perCredit = GetCentValueOfOneCredit();
    CasinoPlayer* p = SeatZero();
    if (perCredit <= 0 || !p) return 0;
    // The room left under the ceiling, in whole credits: $1.30 of room at 25 cents takes 5. A bank
    // already above the ceiling gives 0, not a negative count.
    return std::max<int64_t>(0, kBankCeilingCents - p->GetBank().Cents()) / perCredit;
}

void CasinoMachineState::PayOwedCredits() {
    if (owedCredits <= 0) return;
    const int64_t paid = std::min(owedCredits, CreditsBankCanTake());
    if (paid <= 0) return;
    owedCredits -= paid;
    AddToPlayersBank(GetMoneyFromCredits(paid));
}

void CasinoMachineState::SetCredits(int64_t n) {
    if (n < 0) {
        OSAssertNamed("n >= 0");
        n = 0;
    }
    // Older debts get the bank's remaining room before any new overflow does.
    PayOwedCredits();
    if (n > kMaxMeterCredits) {
        // Setting 1000100 overflows by 101. If the bank has room for 60 of them, 41 are added to
        // the owed credits and the meter stands at 999999.
        const int64_t over = n - kMaxMeterCredits;
        const int64_t paid = std::min(over, CreditsBankCanTake());
        if (paid > 0) AddToPlayersBank(GetMoneyFromCredits(paid));
        if (paid < over) {
            owedCredits += over - paid;
            DebugString("Credit meter full and bank at its ceiling: %lld credits kept owed until the bank takes them\n",
                        static_cast<long long>(over - paid));
        }
        n = kMaxMeterCredits;
    }
    credits = static_cast<int32_t>(n);
}

void CasinoMachineState::CashOut() {
    // Money held from an earlier cash-out at the ceiling goes in first.
    if (CasinoPlayer* p = SeatZero(); p && !bankMovesCounted_) p->BankOwner().PayHeldIntoBank();
    PayOwedCredits();
    // Worked out after the held money and the owed credits have gone in, because both use up room
    // in the bank.
    const int64_t paid = std::min<int64_t>(credits, CreditsBankCanTake());
    const int64_t kept = credits - paid;
    if (paid > 0) AddToPlayersBank(GetMoneyFromCredits(paid));
    SetCredits(kept);
}

Money CasinoMachineState::AddCredits(int count) {
    int64_t n = std::max(count, 0);
    int64_t total = n + credits;
    if (!HasEnoughMoneyToCoverCredits(n)) {
        // When the bank cannot cover the request, buy the whole credits it can: asking for 25
        // one-dollar credits with $10 in the bank gives 10.
        n = std::max(GetCreditsFromMoney(GetBank()), 0);
        total = n + credits;
    }
    if (total >= kMaxMeterCredits) {
        n = kMaxMeterCredits - credits;
        total = kMaxMeterCredits;
    }
    const Money worth = GetMoneyFromCredits(n);
    if (n <= 0) return Money{0, 0};
    // Taking the money out first leaves room in the bank, which SetCredits can then use for owed
    // credits.
    AddToPlayersBank(Money{-worth.dollars, -worth.cents});
    SetCredits(total);
    return worth;
}

bool CasinoMachineState::BetOne() {
    if (creditsBet >= GetMaxCreditsCanBetForThisMachine())
        OSAssertNamed("GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()");
    if (credits > 0) {
        ++creditsBet;
        SetCredits(credits - 1);
        return true;
    }
    const Money cost = GetMoneyFromCredits(static_cast<int64_t>(numBets));
    // Checked before anything is changed, so a refusal leaves the bet and the bank as they were.
    if (cost.Cents() > GetBank().Cents()) return false;
    ++creditsBet;
    AddToPlayersBank(Money{-cost.dollars, -cost.cents});
    return true;
}

bool CasinoMachineState::BetOneCreditOnMultipleBets() {
    if (creditsBet >= GetMaxCreditsCanBetForThisMachine())
        OSAssertNamed("GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()");
    if (credits >= numBets) {
        SetCredits(credits - numBets);
    } else {
        // With 5 bets and 3 credits on the meter, the meter is emptied and the bank pays for the
        // other 2. If it cannot, the 3 credits are put back and no bet is raised.
        const int old = credits;
        if (old > 0) SetCredits(0);
        const Money shortfall = GetMoneyFromCredits(static_cast<int64_t>(numBets) - old);
        if (GetBank().Cents() < shortfall.Cents()) {
            SetCredits(old);
            return false;
        }
        AddToPlayersBank(Money{-shortfall.dollars, -shortfall.cents});
    }
    ++creditsBet;
    return true;
}

void CasinoMachineState::BetMaxCreditsOnMultipleBets() {
    // Ends at the maximum or at the first refusal; each success raises creditsBet by one, so the
    // loop cannot run forever.
    while (creditsBet < GetMaxCreditsCanBetForThisMachine())
        if (!BetOneCreditOnMultipleBets()) break;
}

void CasinoMachineState::BetMax() {
    const int max = GetMaxCreditsCanBetForThisMachine();
    // With a maximum of 5, 1 bet and 2 on the meter, 4 are needed: the meter brings the bet to 3
    // and the bank is asked for 2. If it covers just 1, the bet ends at 4.
    int64_t need = static_cast<int64_t>(max) - creditsBet;
    if (need <= credits) {
        SetCredits(credits - need);
        creditsBet = max;
        return;
    }
    if (credits > 0) {
        // Both sums read the meter, so they must come before SetCredits(0) empties it.
        creditsBet += credits;
        need -= credits;
        SetCredits(0);
    }
    if (HasEnoughMoneyToCoverCredits(need)) {
        creditsBet = max;
        const Money cost = GetMoneyFromCredits(need);
        AddToPlayersBank(Money{-cost.dollars, -cost.cents});
        return;
    }
    const int64_t covered = std::max(GetCreditsFromMoney(GetBank()), 0);
    if (covered == 0) return;
    creditsBet += static_cast<int32_t>(covered);
    const Money cost = GetMoneyFromCredits(covered);
    AddToPlayersBank(Money{-cost.dollars, -cost.cents});
}

MachineRoundPhase CasinoMachineState::GetRoundPhase() {
    // The base never reports a decided outcome; a machine that has one must override this for
    // FinishDecidedRound to be reached.
    return creditsBet > 0 ? MachineRoundPhase::BetWithoutOutcome : MachineRoundPhase::NothingBet;
}

void CasinoMachineState::ReturnBetToMeter() {
    if (creditsBet <= 0) return;
    const int64_t back = static_cast<int64_t>(creditsBet) * std::max(numBets, 1);
    creditsBet = 0;
    SetCredits(static_cast<int64_t>(credits) + back);
}

void CasinoMachineState::FinishDecidedRound() {
    DebugString("A decided play has no way to finish here; its bet goes back to the meter\n");
    ReturnBetToMeter();
}

void CasinoMachineState::SettleRoundForLeaving() {
    switch (GetRoundPhase()) {
    case MachineRoundPhase::NothingBet:
        break;
    case MachineRoundPhase::BetWithoutOutcome:
        ReturnBetToMeter();
        break;
    case MachineRoundPhase::OutcomeDecided:
        FinishDecidedRound();
        if (creditsBet > 0) {
            DebugString("A finished play left %d credits bet; they go back to the meter\n", creditsBet);
            ReturnBetToMeter();
        }
        break;
    }
}

void CasinoMachineState::LeaveMachine(bool holdTheRest) {
    // Must precede CashOut, so that a returned bet is on the meter when the meter is paid out.
    SettleRoundForLeaving();
    CashOut();
    if (!holdTheRest) return;
    // What the bank at its ceiling could not take leaves with the player,
    // held for him: the machine is reset when its room goes.
    CasinoPlayer* p = SeatZero();
    const int64_t left = static_cast<int64_t>(credits) + owedCredits;
    if (!p || left <= 0) return;
    const Money held = GetMoneyFromCredits(left);
    // Emptied before the money is handed over, so the same credits do not exist both in the
    // machine and as held money.
    credits = 0;
    owedCredits = 0;
    p->BankOwner().HoldForBank(held);
}
