/*
 * Settles a circle's stake and keeps the player's bank, nets and win streak in step with it.
 * Payout takes its sum from StudPayoutReturn, so a return worked out beforehand with the same
 * arguments matches what Payout offers the bank. After a win or push the circle holds the whole
 * return, so a second Payout would treat that as the stake; a bonus on the bare stake has to be
 * paid first.
 */
#include "games/studtable/rules/StudBet.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int64_t kStudBillionCents = int64_t{1000000000} * 100;

Money StudCapAtBillion(Money m) { return m.Cents() > kStudBillionCents ? MoneyFromCents(kStudBillionCents) : m; }
bool StudHasMoney(Money m) { return m.Cents() != 0; }
}  // namespace

Money StudWinnings(Money stake, int num, int den) {
    if (den <= 0 || num <= 0 || stake.Cents() <= 0) return Money{0, 0};
    // Multiplying before dividing keeps the fraction: $1.25 at 3:2 is 125 * 3 / 2 = 187 cents,
    // where 3 / 2 taken first would give only 125.
    return StudCapAtBillion(MoneyFromCents(stake.Cents() * num / den));
}

Money StudPayoutReturn(Money stake, int result, int num, int den) {
    if (!StudHasMoney(stake) || result == kStudBetLoses) return Money{0, 0};
    const Money winnings = result == kStudBetWins ? StudWinnings(stake, num, den) : Money{0, 0};
    return StudCapAtBillion(stake + winnings);
}

StudBet::StudBet(StudState& state, int index) : state_(state) { SetID(index); }

// With three bets per seat, index 7 is seat 2, kind 1. The floor of 1 here and in Kind avoids a
// division by zero.
int StudBet::Seat() const { return Index() / std::max(1, state_.Spec().betsPerSeat); }
int StudBet::Kind() const { return Index() % std::max(1, state_.Spec().betsPerSeat); }

bool StudBet::CanPlaceABet() {
    const int seat = state_.GetCurPlayerIndex();
    if (seat < 0 || seat != Seat() || Kind() == state_.Spec().selfPlacedBet) return false;
    const CasinoPlayer* p = state_.GetCurPlayer();
    return p && p->IsHuman() && !p->bHasBet;
}

void StudBet::AddToBet(Money& amount, int spot, bool checkLimits) {
    if (!state_.AcceptChip(*this, amount, spot)) return;
    CasinoBet::AddToBet(amount, spot, checkLimits);
}

void StudBet::DisplayBet(int seat, int) {
    if (seat < 0 || seat >= kStudSeats || !state_.GetTable().HasDisplay()) return;
    state_.GetTable().ShowBet(seat, Index());
}

void StudBet::Payout(int seat, int result, int num, int den) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kStudSeats) return;
    const Money stake = bets[seat][0];
    if (!StudHasMoney(stake)) return;
    state_.SetBetResult(Index(), result);
    if (result == kStudBetLoses) {
        ClearBet(seat, 0);
        // The stake left the bank when it was bet, so a loss touches only the net.
        p->AddToNet(Money{0, 0} - stake);
        if (p->streak > 0) p->streak = 0;
        // A streak of 3 falls to 0 and then to -1; a further loss makes it -2.
        --p->streak;
        return;
    }
    if (result == kStudBetWins) {
        if (p->streak < 0) {
            // Tested before the losing streak is wiped. With a limit of -3, a streak of -4 marks a
            // comeback and -3 does not.
            if (p->streak < state_.Spec().comebackBelow) state_.comeback[seat] = 1;
            p->streak = 0;
        }
        p->IncStreak();
    }
    const Money total = StudPayoutReturn(stake, result, num, den);
    // A bank at its ceiling takes only part: the nets book what it took.
    const Money applied = p->AddToBank(total);
    // A $10 stake at even money returns $20; if the bank takes only $15, the net gains $5 while
    // the circle still shows $20.
    p->AddToNet(applied - stake);
    SetBet(total, seat, 0);
}

Money StudBet::PayBonus(int seat, int num, int den) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kStudSeats) return Money{0, 0};
    const Money bonus = StudWinnings(bets[seat][0], num, den);
    if (!StudHasMoney(bonus)) return Money{0, 0};
    const Money applied = p->AddToBank(bonus);
    p->AddToNet(applied);
    SetBet(bonus, seat, 1);
    return applied;
}

// Moves only what the circle shows: PayBonus has already credited the bank.
void StudBet::MergeBonusIntoStake(int seat) {
    if (seat < 0 || seat >= kStudSeats) return;
    const Money bonus = bets[seat][1];
    if (!StudHasMoney(bonus)) return;
    bets[seat][1] = Money{0, 0};
    SetBet(bets[seat][0] + bonus, seat, 0);
}
