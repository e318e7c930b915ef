// The bets of the seats: stakes, results, last bets and bets given back.

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"

// A failed check falls back to bet 0 so that a reference can still be returned; bet 0 must
// therefore exist before the first call.
StudBet& StudState::GetBet(int index) {
    if (!OSAssert(index >= 0 && index < spec_.NumBets() && bets_[index])) index = 0;
    return *bets_[index];
}

const StudBet& StudState::GetBet(int index) const {
    if (!OSAssert(index >= 0 && index < spec_.NumBets() && bets_[index])) index = 0;
    return *bets_[index];
}

int StudState::GetIndexOfThisBet(const StudBet* bet) const {
    // The test of bet keeps a null pointer from matching a slot that holds no bet yet.
    for (int i = 0; i < spec_.NumBets(); ++i)
        if (bet && bets_[i].get() == bet) return i;
    return -1;
}

Money StudState::GetStake(int seat, int kind) const {
    // Unlike GetBet there is no fallback to bet 0: the dealer's seat 4 or a kind the game lacks
    // simply counts as no stake. With three bets per seat, seat 2 and kind 1 read index 7.
    if (!ValidSeat(seat) || kind < 0 || kind >= spec_.betsPerSeat) return Money{0, 0};
    const StudBet* bet = bets_[seat * spec_.betsPerSeat + kind].get();
    return bet ? bet->GetBet(seat, 0) : Money{0, 0};
}

bool StudState::PlacedBet(int seat, int kind) const { return GetStake(seat, kind).Cents() != 0; }

// Looks at the circles only; a side stake alone does not count here, though SeatMoney includes it.
bool StudState::HasMoneyOnTheTable(int seat) const {
    for (int k = 0; k < spec_.betsPerSeat; ++k)
        if (PlacedBet(seat, k)) return true;
    return false;
}

StudSeatMoney StudState::SeatMoney(int seat) {
    StudSeatMoney money;
    const CasinoPlayer* p = GetPlayer(seat);
    // A resolved seat reports nothing, so chips still shown on its circles are not paid a second
    // time by SettleSeatMoney.
    if (!p || p->bFinishedThisGame) return money;
    for (int k = 0; k < spec_.betsPerSeat; ++k) money.Add(GetStake(seat, k), false, Money{0, 0});
    money.Add(SideStake(seat), false, Money{0, 0});
    return money;
}

void StudState::GetDecidedReturn(int seat, Money& back, Money& staked) {
    const StudSeatMoney money = SeatMoney(seat);
    // Added to what the caller passes in, so one pair can sum several seats; the caller must set
    // both to a start value.
    back = back + money.decidedBack;
    staked = staked + money.decidedStake;
}

int StudState::GetBetResult(int index) const {
    return (index >= 0 && index < kStudMaxBets) ? betResults_[index] : kStudBetUnsettled;
}

void StudState::SetBetResult(int index, int result) {
    if (index >= 0 && index < kStudMaxBets) betResults_[index] = result;
}

void StudState::SaveLastBets() {
    // Runs over every kind the array can hold, so kinds the game lacks become zero. Call it while
    // the stakes still lie on the circles: a seat without bets then has its older last bets
    // overwritten with zero.
    for (int s = 0; s < kStudSeats; ++s)
        for (int k = 0; k < kStudMaxBetsPerSeat; ++k)
            lastBets_[s][k] = k < spec_.betsPerSeat && PlacedBet(s, k) ? GetStake(s, k) : Money{0, 0};
    SaveLastSideBets();
}

bool StudState::LastBetValid(int seat) const {
    if (!ValidSeat(seat)) return false;
    for (const Money& m : lastBets_[seat])
        if (m.dollars >= 1) return true;
    return false;
}

Money StudState::GetLastBet(int seat, int kind) const {
    if (!ValidSeat(seat) || kind < 0 || kind >= kStudMaxBetsPerSeat) return Money{0, 0};
    return lastBets_[seat][kind];
}

bool StudState::PlaceLastBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->bHasBet || !LastBetValid(seat)) return false;
    // The chips already down go back to the bank first, so they can help pay for the last bets and
    // are not added to them.
    ReturnBetsToPlayer(seat);
    // The chips move the current player's money: the seat is current while
    // its last bets go down.
    const int saved = curPlayer_;
    curPlayer_ = seat;
    for (int k = 0; k < spec_.betsPerSeat; ++k) {
        // A copy, so whatever happens to the amount on its way into the circle, the saved last bet
        // stays as it was.
        Money amount = lastBets_[seat][k];
        if (amount.dollars >= 1) GetBet(seat, k).AddToBet(amount, 0, true);
    }
    PlaceLastSideBets(seat);
    curPlayer_ = saved;
    p->bHasBet = 1;
    table_.ShowAll();
    table_.DeleteFinishedBettingDialog();
    table_.CueScript();
    return true;
}

void StudState::ReturnBetsToPlayer(int seat) { SettleSeatMoney(seat); }

void StudState::SettleSeatMoney(int seat) {
    if (!ValidSeat(seat)) return;
    CasinoPlayer* p = GetPlayer(seat);
    // Taken before anything is cleared, because the stakes are read from the circles themselves.
    const StudSeatMoney money = p ? SeatMoney(seat) : StudSeatMoney{};
    if (p) {
        BankOperation operation;
        if (money.undecided.Cents() > 0) p->AddToBank(money.undecided);
        // The stake is tested too, since a lost bet brings nothing back but must still be booked.
        // With 10 undecided and a decided bet of 5 that brings 10, the bank gets 20 and the net
        // rises by 5; had that bet lost, the bank gets 10 and the net falls by 5.
        if (money.decidedBack.Cents() > 0 || money.decidedStake.Cents() > 0) {
            // A bank at its ceiling takes only part: the nets book what it took.
            const Money applied =
                money.decidedBack.Cents() > 0 ? p->AddToBank(money.decidedBack) : Money{0, 0};
            p->AddToNet(applied - money.decidedStake);
        }
    }
    // Whatever the circles still show (a resolved seat's winnings already
    // in its bank) is cleared, and counted once only.
    ReturnSideStake(seat, false);
    // Runs for a seat without a player too, and over every spot, although GetStake counts only
    // spot 0.
    for (int k = 0; k < spec_.betsPerSeat; ++k) {
        StudBet& bet = GetBet(seat, k);
        for (int spot = 0; spot < kBetSpots; ++spot)
            if (bet.GetBet(seat, spot).Cents() != 0) bet.ClearBet(seat, spot);
    }
}

bool StudState::AcceptChip(StudBet&, Money&, int) { return true; }
