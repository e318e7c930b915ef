#include "games/craps/CrapsBet.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CreditLevels.h"
#include "games/craps/CrapsState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kCrapsWinCapDollars = 1000000000;
int SmallestMultipleAtLeast(int value, int step) { return (std::max(value, 1) + step - 1) / step * step; }
Money NegatedMoney(Money m) { return Money{-m.dollars, -m.cents}; }
}  // namespace

CrapsBet::CrapsBet(CrapsState& state, int slot, int id) : state_(state), slot_(slot) {
    SetID(id);
    for (Money& m : initialBet_) m = Money{0, 0};
}

bool CrapsBet::CanPlaceABet() {
    CasinoPlayer* player = state_.GetCurPlayer();
    return player && player->IsHuman() && !player->bHasBet && state_.CanPlaceABetHere(this);
}

bool CrapsBet::CanRemoveABet() {
    if (CanPlaceABet()) return true;
    CasinoPlayer* player = state_.GetCurPlayer();
    return player && player->IsHuman() && !player->bHasBet && state_.CanRemoveABetHere(this);
}

void CrapsBet::SetBet(Money amount, int seat, int spot) {
    if (seat < 0 || seat >= kCrapsSeats) return;
    const int id = GetID();
    if (!HasABetPlacedHere(seat, spot) ||
        (id == CrapsBetID::passLine && !state_.MadeThisBet(seat, CrapsBetID::passOdds)) ||
        (id == CrapsBetID::dontPass && !state_.MadeThisBet(seat, CrapsBetID::dontPassOdds)))
        initialBet_[seat] = amount;
    CasinoBet::SetBet(amount, seat, spot);
}

void CrapsBet::ClearBet(int seat, int spot) {
    if (seat < 0 || seat >= kCrapsSeats) return;
    CasinoBet::ClearBet(seat, spot);
    initialBet_[seat] = Money{0, 0};
}

void CrapsBet::DisplayBet(int seat, int) { state_.Hooks().ShowChipStack(slot_, seat); }

Money CrapsBet::GetInitialBet(int seat) const {
    if (seat < 0 || seat >= kCrapsSeats) return Money{0, 0};
    const int id = GetID();
    int behind = -1;
    if (id == CrapsBetID::passOdds || id == CrapsBetID::dontPassOdds) behind = id - 1;
    else if (IsComeOddsBet(id) || IsDontComeOddsBet(id)) behind = id - 6;
    if (behind < 0) return initialBet_[seat];
    CrapsBet* flat = state_.GetBetFromID(behind);
    return flat ? flat->initialBet_[seat] : Money{0, 0};
}

Money CrapsBet::Commission(Money stake) const {
    Money base = stake;
    if (IsLayBet(GetID())) base.ScaleRatio(crapsBetsRatios[GetID()].numerator, crapsBetsRatios[GetID()].denominator);
    base.ScaleRatio(1, 20);
    return base;
}

void CrapsBet::AddToBet(Money& delta, int spot, bool checkLimits) {
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* player = seam.GetCurPlayer();
    if (!player) return;
    const int seat = player->GetSeat();
    if (seat < 0 || seat >= kCrapsSeats) return;
    const int id = GetID();
    const int min = seam.GetMinDollarBet();
    const int p = player->GetDollarBetToBePlaced();
    const bool zero = delta.dollars == 0 && delta.cents == 0;
    const bool removing = delta.dollars < 0 || (delta.dollars == 0 && delta.cents < 0);
    Money request = delta;
    // A click whose amount the bet rounds to its own chips says so.
    const char* roundingNote = nullptr;
    const Money asked{p >= 1 ? p : min, 0};
    // An empty Bet box bets the table minimum, as at every spot, and shows it.
    if (zero && p < 1 && (IsPlaceBet(id) || id == CrapsBetID::horn) && player->IsHuman())
        player->SetBetToBePlaced(Money{min, 0});

    if (IsPlaceBet(id)) {
        const bool sixOrEight = id == CrapsBetID::place4 + 2 || id == CrapsBetID::place4 + 3;
        const int step = sixOrEight ? 6 : 5;
        if (zero) {
            request = Money{SmallestMultipleAtLeast(std::max(min, p >= 1 ? p : 0), step), 0};
            roundingNote = sixOrEight ? "SID_CRAPS_BETNOTE_PLACESIXES_FORMAT" : "SID_CRAPS_BETNOTE_PLACEFIVES_FORMAT";
        } else if (removing) {
            request = Money{-SmallestMultipleAtLeast(std::max(-delta.dollars, min), step), 0};
        }
    } else if (IsPointOddsBet(id) || IsContrarianOddsBet(id)) {
        checkLimits = false;
        if (zero) {
            const int bank = player->GetBankDollars();
            if (bank <= 0) return;
            const int m = state_.GetMaxOdds(seat, slot_);
            const int s = GetStake(seat).dollars;
            int want = player->IsHuman() && state_.UseMaxOdds() ? m : p;
            if (s == m) return;
            if (s + want > m) want = m - s;
            if (want < 1) return;
            request = Money{std::min(want, bank), 0};
        }
    } else if (id == CrapsBetID::horn) {
        if (zero) {
            request = Money{p >= 1 ? SmallestMultipleAtLeast(std::max(p, min), 4) : 4 * min, 0};
            roundingNote = p >= 1 ? "SID_CRAPS_BETNOTE_HORN_FORMAT" : "SID_CRAPS_BETNOTE_HORNEMPTY_FORMAT";
        } else if (removing) {
            request = Money{-SmallestMultipleAtLeast(std::max(-delta.dollars, min), 4), 0};
        }
    } else if (IsBuyBet(id) || IsLayBet(id)) {
        if (removing) {
            const Money stake = GetStake(seat);
            if (stake.dollars == 0 && stake.cents == 0) return;
            Money off = NegatedMoney(stake);
            CasinoBet::AddToBet(off, spot, checkLimits);
            if (!HasStake(seat)) player->AddToBank(Commission(stake));
            state_.Hooks().EnableBetAdjustmentChips();
            return;
        }
        if (zero) request = Money{p >= 1 ? p : min, 0};
        const Money before = GetStake(seat);
        if (request + CommissionForRaise(before, before + request) > player->GetBank()) {
            if (player->IsHuman())
                seam.ShowMessage("SID_CASINO_NOTENOUGHMONEYTOPLACEBET", "SID_CASINO_BANKEXCEEDED", kMessageFlagsOK);
            return;
        }
        // The commission goes with what the table actually took.
        CasinoBet::AddToBet(request, spot, checkLimits);
        const Money charge = CommissionForRaise(before, GetStake(seat));
        if (charge.dollars > 0 || charge.cents > 0) player->AddToBank(NegatedMoney(charge));
        return;
    }
    if (IsHardWayBet(id) || (id >= CrapsBetID::two && id <= CrapsBetID::anyCraps)) checkLimits = false;

    const Money before = GetStake(seat);
    CasinoBet::AddToBet(request, spot, checkLimits);
    if (removing) state_.Hooks().EnableBetAdjustmentChips();
    if (!roundingNote || !player->IsHuman() || request == asked || GetStake(seat) - before != request) return;
    if (id == CrapsBetID::horn && p < 1)
        seam.TellBetChanged(roundingNote, {request});
    else
        seam.TellBetChanged(roundingNote, {asked, request});
}

void CrapsBet::Payout(int seat, int code) {
    CasinoPlayer* player = state_.GetPlayer(seat);
    if (!player) return;
    if (seat < 0 || seat >= kCrapsSeats) return;
    // A bank at its ceiling could take no win nor a returned stake.
    if (player->GetBankDollars() >= kBankCeilingDollars) return;
    const int id = GetID();
    const Money fullStake = GetStake(seat);
    if (fullStake.dollars <= 0) OSAssertNamed("originalBet.dollars > 0");
    result = kCrapsNoDecision;

    if (code == kCrapsWin) {
        if (player->streak < 0) player->streak = 0;
        player->IncStreak();
        const Money back = AmountBack(seat, code);
        if (IsPlaceBet(id)) {
            player->AddToNet(player->AddToBank(back));
            SetBet(fullStake, seat, 0);
        } else {
            // Only what the bank took counts, less everything staked here.
            player->AddToNet(player->AddToBank(back) - fullStake);
            SetBet(back, seat, 0);
        }
        result = kCrapsWin;
    } else if (code == kCrapsLose) {
        if (player->streak > 0) player->streak = 0;
        --player->streak;
        player->AddToNet(NegatedMoney(fullStake));
        result = kCrapsLose;
    } else if (code == kCrapsReturned) {
        player->AddToBank(fullStake);
        result = kCrapsReturned;
    }
    seatResult_[seat] = result;
    state_.Hooks().ShowWinLoseMarker(slot_, seat, code);
}

Money CrapsBet::AmountBack(int seat, int code) const {
    const Money fullStake = GetStake(seat);
    if (code == kCrapsReturned) return fullStake;
    if (code != kCrapsWin) return Money{0, 0};
    const int id = GetID();
    Money stake = fullStake;
    if (id == CrapsBetID::horn) stake.dollars /= 4;
    Money win = stake;
    win.ScaleRatio(state_.GetNumerator(id), state_.GetDenominator(id));
    if (win.dollars > kCrapsWinCapDollars) win = Money{kCrapsWinCapDollars, 0};
    if (IsPlaceBet(id)) return win;
    Money total = stake + win;
    if (total.dollars > kCrapsWinCapDollars - 1) total = Money{kCrapsWinCapDollars, 0};
    return total;
}

int CrapsBet::SeatResult(int seat) const {
    return seat >= 0 && seat < kCrapsSeats ? seatResult_[seat] : kCrapsNoDecision;
}

void CrapsBet::ResetResults() {
    result = kCrapsNoDecision;
    for (int& r : seatResult_) r = kCrapsNoDecision;
}

Money CrapsBet::StakeStillOut(int seat) const {
    const int decided = SeatResult(seat);
    if (decided == kCrapsNoDecision || (decided == kCrapsWin && IsPlaceBet(GetID()))) return GetStake(seat);
    return Money{0, 0};
}

void CrapsBet::ClearStakesDecided(int code) {
    for (int seat = 0; seat < kCrapsSeats; ++seat)
        if (seatResult_[seat] == code) ClearBet(seat, 0);
}
