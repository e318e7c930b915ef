// Settlement of each seat, and the bet class that pays it.

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int64_t kBlackjackBillionCents = int64_t{1000000000} * 100;
}  // namespace

BlackjackBet::BlackjackBet(BlackjackState& state, int seat) : state_(state) { SetID(seat); }

bool BlackjackBet::CanPlaceABet() {
    CasinoPlayer* p = state_.GetCurPlayer();
    return p && p->GetSeat() == GetID() && p->IsHuman() && !p->bHasBet;
}

void BlackjackBet::DisplayBet(int seat, int spot) {
    if (!state_.GetTable().HasDisplay()) return;
    state_.GetTable().ShowBet(seat, spot);
}

void BlackjackBet::Payout(int seat, int hand, int code, int num, int den, bool countsAsStreak) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kBetSeats || hand < 0 || hand >= kBetSpots) return;
    const Money stake = bets[seat][hand];
    switch (code) {
        case kResultWon: {
            if (countsAsStreak) {
                if (p->streak < 0) p->streak = 0;
                p->IncStreak();
            }
            const Money total = AmountBack(seat, hand, code, num, den);
            // The bank keeps to its ceiling: the net books only what it took
            // beyond the stake.
            const Money applied = p->AddToBank(total);
            p->AddToNet(applied - stake);
            SetBet(total, seat, hand);
            break;
        }
        case kResultPush: p->AddToBank(stake); break;
        case kResultLost:
            if (state_.GetTable().HasDisplay()) state_.GetTable().ClearChips(seat, ChipSpot(hand));
            if (countsAsStreak) {
                if (p->streak > 0) p->streak = 0;
                --p->streak;
            }
            p->AddToNet(Money{-stake.dollars, -stake.cents});
            SetBet(Money{0, 0}, seat, hand);
            break;
        default: break;
    }
}

Money BlackjackBet::AmountBack(int seat, int hand, int code, int num, int den) const {
    if (seat < 0 || seat >= kBetSeats || hand < 0 || hand >= kBetSpots || den <= 0) return Money{0, 0};
    const Money stake = bets[seat][hand];
    if (code == kResultPush) return stake;
    if (code != kResultWon) return Money{0, 0};
    Money winnings = stake;
    winnings.ScaleRatio(num, den);
    if (winnings.Cents() > kBlackjackBillionCents) winnings = MoneyFromCents(kBlackjackBillionCents);
    Money total = winnings + stake;
    if (total.Cents() > kBlackjackBillionCents) total = MoneyFromCents(kBlackjackBillionCents);
    return total;
}

void BlackjackState::Payout(int seat, int hand, int code, int num, int den) {
    if (!ValidSeat(seat)) return;
    bets_[seat]->Payout(seat, hand, code, num, den);
    CasinoPlayer* p = GetPlayer(seat);
    for (int h = 0; h < kBlackjackHands; ++h)
        if (p && seats_[seat].cards[h][0] && Busted(seat, h)) p->bFinishedThisGame = 1;
    StoreResult(seat, hand, static_cast<uint8_t>(code));
}

bool BlackjackState::InsuranceOffersPending() const {
    if (!Insurable()) return false;
    for (int s = 0; s < kBlackjackSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!seats_[s].offeredInsurance && p && p->bHasBet && CanAffordInsuranceBet(s) && !p->bFinishedThisGame)
            return true;
    }
    return false;
}

bool BlackjackState::HoleCardChecked() const {
    return GetNumCardsPlayerHasInHand(kBlackjackDealer, 0) >= 2 && !InsuranceOffersPending();
}

bool BlackjackState::DealerHandShown() const {
    return HoleCardChecked() && !DealerHasBlackjack() && GetNextPlayerToTakeAction() == -1 &&
           IsDealerDoneWithOwnHand();
}

int BlackjackState::FinalResult(int seat, int hand) const {
    const int mine = GetFinalHandTotal(seat, hand);
    const int dealer = GetFinalHandTotal(kBlackjackDealer, 0);
    if (dealer > 21 || dealer < mine) return kResultWon;
    return dealer == mine ? kResultPush : kResultLost;
}

bool BlackjackState::DecidedOutcome(int seat, int spot, Outcome& outcome) const {
    if (!ValidSeat(seat) || !bets_[seat] || spot < 0 || spot >= kBetSpots || spot >= kBlackjackHands) return false;
    if (bets_[seat]->GetBet(seat, spot) == Money{0, 0}) return false;
    const Seat& s = seats_[seat];
    // Insurance is settled with hand 0, always before a split can give spot 1 a hand.
    const bool insurance = spot == 1 && s.insured && !s.cards[1][0];
    const int hand = insurance ? 0 : spot;
    if (!s.cards[hand][0] || s.results[hand] != kResultUnresolved) return false;
    if (insurance) {
        if (!HoleCardChecked()) return false;
        outcome = DealerHasBlackjack() ? Outcome{kResultWon, 2, 1} : Outcome{kResultLost, 1, 1};
        return true;
    }
    // A bust is lost whatever the dealer holds.
    if (Busted(seat, hand)) {
        outcome = {kResultLost, 1, 1};
        return true;
    }
    if (!HoleCardChecked()) return false;
    if (DealerHasBlackjack()) {
        outcome = {HasBlackjack(seat) ? kResultPush : kResultLost, 1, 1};
        return true;
    }
    if (HasBlackjack(seat)) {
        outcome = {kResultWon, 3, 2};
        return true;
    }
    if (!DealerHandShown()) return false;
    outcome = {FinalResult(seat, hand), 1, 1};
    return true;
}

Money BlackjackState::UndecidedStake(int seat, int spot) const {
    if (!ValidSeat(seat) || !bets_[seat] || spot < 0 || spot >= kBetSpots || spot >= kBlackjackHands) return Money{0, 0};
    const Seat& s = seats_[seat];
    const bool insurance = spot == 1 && s.insured && !s.cards[1][0];
    const int hand = insurance ? 0 : spot;
    Outcome decided;
    if (s.results[hand] != kResultUnresolved || DecidedOutcome(seat, spot, decided)) return Money{0, 0};
    return bets_[seat]->GetBet(seat, spot);
}

Money BlackjackState::UndecidedStakes(int seat) const {
    Money total{0, 0};
    for (int spot = 0; spot < kBetSpots; ++spot) total = total + UndecidedStake(seat, spot);
    return total;
}

void BlackjackState::DecidedReturn(int seat, Money& back, Money& staked) const {
    for (int spot = 0; spot < kBetSpots; ++spot) {
        Outcome o;
        if (!DecidedOutcome(seat, spot, o)) continue;
        staked = staked + bets_[seat]->GetBet(seat, spot);
        back = back + bets_[seat]->AmountBack(seat, spot, o.code, o.num, o.den);
    }
}

void BlackjackState::DoPlayerHadBlackjackPayout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    const int h = ResolveHand(seat, -1);
    if (!p || h < 0) return;
    Payout(seat, h, kResultWon, 3, 2);
    p->bFinishedThisGame = 1;
    StoreResult(seat, 0, kResultBlackjack);
    p->bLostLastHand = 0;
    FinishedActiveHand(seat);
}

void BlackjackState::DoDealerHadBlackjackPayout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    p->bFinishedThisGame = 1;
    // An insurance win is paid but is no step of a winning streak.
    if (seats_[seat].insured) bets_[seat]->Payout(seat, 1, kResultWon, 2, 1, false);
    if (HasBlackjack(seat)) {
        Payout(seat, 0, kResultPush, 1, 1);
        p->bLostLastHand = 0;
    } else {
        Payout(seat, 0, kResultLost, 1, 1);
        p->bLostLastHand = 1;
    }
}

void BlackjackState::DoLoseInsuranceBetPayout(int seat) {
    if (!ValidSeat(seat)) return;
    bets_[seat]->Payout(seat, 1, kResultLost, 1, 1);
    bets_[seat]->ClearBet(seat, 1);
    seats_[seat].results[1] = kResultUnresolved;
    seats_[seat].insured = 0;
    moods_[seat] = 0;
}

void BlackjackState::DetermineFinalPayout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    for (int h = 0; h < kBlackjackHands; ++h) {
        if (!seats_[seat].cards[h][0] || seats_[seat].results[h] != kResultUnresolved) continue;
        OSAssert(GetNumCardsPlayerHasInHand(seat, h) > 1);
        const int result = FinalResult(seat, h);
        Payout(seat, h, result, 1, 1);
        p->bLostLastHand = result == kResultLost ? 1 : 0;
        return;
    }
    p->bFinishedThisGame = 1;
}
