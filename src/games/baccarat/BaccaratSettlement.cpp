// The bets: which wins, what each pays, last bets and refunds.

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "games/baccarat/BaccaratState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int64_t kBaccaratBillionCents = int64_t{1000000000} * 100;
constexpr BaccaratBetKind kBaccaratSettleOrder[] = {kBaccaratTieBet, kBaccaratBankerBet, kBaccaratPlayerBet};
}  // namespace

// ---- The bet ---------------------------------------------------------------------------

Money BaccaratAmountBack(Money stake, int code) {
    Money winnings = stake;
    switch (code) {
        case kBaccaratPlayerWon: break;
        case kBaccaratBankerWon: winnings.ScaleRatio(19, 20); break;  // the house keeps five per cent
        case kBaccaratTieWon: winnings.ScaleRatio(8, 1); break;
        case kBaccaratPush: winnings = Money{0, 0}; break;
        default: return Money{0, 0};
    }
    if (winnings.Cents() > kBaccaratBillionCents) winnings = MoneyFromCents(kBaccaratBillionCents);
    Money total = winnings + stake;
    if (total.Cents() > kBaccaratBillionCents) total = MoneyFromCents(kBaccaratBillionCents);
    return total;
}

BaccaratBet::BaccaratBet(BaccaratState& state, int id) : state_(state) { SetID(id); }

int BaccaratBet::Seat() const {
    const int id = GetID();
    if (!OSAssert(id >= 0 && id < kBaccaratBets)) return 0;
    return id / 3;
}

bool BaccaratBet::CanPlaceABet() {
    const CasinoPlayer* p = state_.GetCurPlayer();
    return state_.GetCurPlayerIndex() == Seat() && p && p->IsHuman() && !p->bHasBet;
}

void BaccaratBet::DisplayBet(int seat, int) {
    if (state_.GetTable().HasDisplay()) state_.GetTable().ShowBet(seat, GetID());
}

void BaccaratBet::HideHandResult() {
    if (state_.GetTable().HasDisplay()) state_.GetTable().HideHandResult(GetID());
}

void BaccaratBet::Payout(int seat, int code) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kBaccaratSeats) return;
    const Money stake = bets[seat][0];
    if (stake.Cents() == 0) return;
    switch (code) {
        case kBaccaratLost:
            if (p->streak > 0) p->streak = 0;
            --p->streak;
            // The chips stay on the spot until the next game.
            p->AddToNet(Money{0, 0} - stake);
            break;
        case kBaccaratPlayerWon:
        case kBaccaratBankerWon:
        case kBaccaratTieWon:
        case kBaccaratPush: {
            if (p->streak < 0) p->streak = 0;
            if (code == kBaccaratPlayerWon || code == kBaccaratBankerWon) p->IncStreak();
            const Money total = BaccaratAmountBack(stake, code);
            // A bank at its ceiling takes only part: the net books what it took
            // beyond the stake.
            const Money applied = p->AddToBank(total);
            p->AddToNet(applied - stake);
            SetBet(total, seat, 0);
            break;
        }
        default: break;
    }
    if (state_.GetTable().HasDisplay()) state_.GetTable().ShowHandResult(seat, GetID(), code);
}

// ---- The state's bets -------------------------------------------------------------------

BaccaratBet& BaccaratState::GetBet(int index) {
    if (!OSAssert(index >= 0 && index < kBaccaratBets)) index = 0;
    return *bets_[index];
}

int BaccaratState::GetPlayerFromBetIndex(int index) {
    if (!OSAssert(index >= 0 && index < kBaccaratBets)) return 0;
    return index / 3;
}

int BaccaratState::GetBetResult(int, int index) const {
    if (index < 0 || index >= kBaccaratBets) return kBaccaratLost;
    const int player = GetPlayerHandValue();
    const int banker = GetBankerHandValue();
    switch (index % 3) {
        case kBaccaratTieBet: return player == banker ? kBaccaratTieWon : kBaccaratLost;
        case kBaccaratBankerBet:
            if (player == banker) return kBaccaratPush;
            return banker > player ? kBaccaratBankerWon : kBaccaratLost;
        default:
            if (player == banker) return kBaccaratPush;
            return player > banker ? kBaccaratPlayerWon : kBaccaratLost;
    }
}

bool BaccaratState::BetHoldsMoney(int seat, BaccaratBetKind kind) const {
    if (!ValidSeat(seat) || !bets_[3 * seat + kind]) return false;
    return bets_[3 * seat + kind]->HasABetPlacedHere(seat, 0);
}

bool BaccaratState::WonBetWithNatural(int seat) const {
    if (!ValidSeat(seat)) return false;
    for (BaccaratBetKind kind : kBaccaratSettleOrder) {
        if (!BetHoldsMoney(seat, kind)) continue;
        const int code = GetBetResult(seat, 3 * seat + kind);
        if (code == kBaccaratBankerWon && BankerHasNatural()) return true;
        if (code == kBaccaratPlayerWon && PlayerHasNatural()) return true;
    }
    return false;
}

bool BaccaratState::HumanMadeBankerBet(int seat) const {
    if (!OSAssert(0 <= seat && seat <= 3)) return false;
    return BetHoldsMoney(seat, kBaccaratBankerBet);
}

bool BaccaratState::HumanMadePlayerBet(int seat) const {
    if (!OSAssert(0 <= seat && seat <= 3)) return false;
    return BetHoldsMoney(seat, kBaccaratPlayerBet);
}

bool BaccaratState::HumanMadeTieBet(int seat) const {
    if (!OSAssert(0 <= seat && seat <= 3)) return false;
    return BetHoldsMoney(seat, kBaccaratTieBet);
}

bool BaccaratState::HumanMadeMultipleBets(int seat) const {
    return HumanMadeBankerBet(seat) + HumanMadePlayerBet(seat) + HumanMadeTieBet(seat) >= 2;
}

bool BaccaratState::HasMoneyOnTheTable(int seat) const {
    for (BaccaratBetKind kind : kBaccaratSettleOrder)
        if (BetHoldsMoney(seat, kind)) return true;
    return false;
}

// ---- Last bets and refunds ----------------------------------------------------------------

void BaccaratState::SaveLastBets() {
    for (int s = 0; s < kBaccaratSeats; ++s)
        for (BaccaratBetKind kind : kBaccaratSettleOrder)
            lastBets_[s][kind] = BetHoldsMoney(s, kind) ? bets_[3 * s + kind]->GetBet(s, 0) : Money{0, 0};
}

Money BaccaratState::GetLastBet(int seat, BaccaratBetKind kind) const {
    return ValidSeat(seat) ? lastBets_[seat][kind] : Money{0, 0};
}

bool BaccaratState::LastBetValid(int seat) const {
    if (!ValidSeat(seat)) return false;
    for (const Money& m : lastBets_[seat])
        if (m.dollars >= 1) return true;
    return false;
}

void BaccaratState::PlaceLastBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !LastBetValid(seat) || p->bHasBet) return;
    ReturnBetsToPlayer(seat);
    // AddToBet moves the current player's money: the seat is current while
    // it places its last bet.
    for (BaccaratBetKind kind : kBaccaratSettleOrder) {
        Money amount = lastBets_[seat][kind];
        if (amount.dollars >= 1) bets_[3 * seat + kind]->AddToBet(amount, 0, true);
    }
    p->bHasBet = 1;
    table_.ShowAll();
    table_.DeleteFinishedBettingDialog();
    table_.CueScript();
}

void BaccaratState::ReturnBetsToPlayer(int seat) {
    if (!ValidSeat(seat)) return;
    CasinoPlayer* p = GetPlayer(seat);
    if (p && !p->bFinishedThisGame && AllCardsOut()) return;
    // A settled seat's spots show what its bank already holds.
    const bool giveBack = p && !p->bFinishedThisGame;
    for (BaccaratBetKind kind : kBaccaratSettleOrder) {
        BaccaratBet* bet = bets_[3 * seat + kind].get();
        if (!bet) continue;
        for (int spot = 0; spot < kBetSpots; ++spot) {
            const Money stake = bet->GetBet(seat, spot);
            if (stake.Cents() == 0) continue;
            if (giveBack) p->AddToBank(stake);
            bet->ClearBet(seat, spot);
        }
    }
}

Money BaccaratState::UndecidedStakes(int seat) const {
    Money total{0, 0};
    const CasinoPlayer* p = GetPlayer(seat);
    if (!ValidSeat(seat) || (p && p->bFinishedThisGame) || AllCardsOut()) return total;
    for (BaccaratBetKind kind : kBaccaratSettleOrder)
        if (bets_[3 * seat + kind]) total = total + bets_[3 * seat + kind]->GetBet(seat, 0);
    return total;
}

void BaccaratState::DecidedReturn(int seat, Money& back, Money& staked) const {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!ValidSeat(seat) || !p || p->bFinishedThisGame || !AllCardsOut()) return;
    // As Payout settles them.
    for (BaccaratBetKind kind : kBaccaratSettleOrder) {
        if (!BetHoldsMoney(seat, kind)) continue;
        const Money stake = bets_[3 * seat + kind]->GetBet(seat, 0);
        staked = staked + stake;
        back = back + BaccaratAmountBack(stake, GetBetResult(seat, 3 * seat + kind));
    }
}

// ---- Settlement -------------------------------------------------------------------------------

void BaccaratState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!ValidSeat(seat) || !p) return;
    p->SetLastNet(Money{0, 0});
    const int level = p->GetCreditLevel();
    {
        // Every bet is paid before the bank's notices (the reset among them) act.
        BankOperation settlement;
        for (BaccaratBetKind kind : kBaccaratSettleOrder) {
            if (!BetHoldsMoney(seat, kind)) continue;
            const int code = GetBetResult(seat, 3 * seat + kind);
            const bool won = code == kBaccaratPlayerWon || code == kBaccaratBankerWon || code == kBaccaratTieWon;
            if (won && p->streak < 0) {
                if (p->streak < -3) endedLosingStreak_[seat] = 1;
                p->streak = 0;
            }
            bets_[3 * seat + kind]->Payout(seat, code);
        }
    }
    if (level != 0 && p->GetCreditLevel() == 0) {
        p->ClearGameStats(-1);
        p->SetLastNet(Money{0, 0});
    }
}

bool BaccaratState::EndedLosingStreak(int seat) const { return ValidSeat(seat) && endedLosingStreak_[seat]; }
