/*
 * Runs a seat of Four Card Poker from chips to settlement on the shared stud table. Chips pass
 * through AcceptChip, the choice to fold or play goes from ApplyDecision to WantsToFold, and
 * Payout later pays the list SettlementOf draws up from cards and stakes. SeatMoney reads that
 * same list without paying, so the bet's Brings and Payout must agree branch by branch. A fold
 * settles the ante early, and the folded flag then keeps ante and play out of the later
 * settlement.
 */
#include "games/fourcardpoker/FourCardPokerState.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/stud/TableHandRanking.h"
#include "platform/base/DebugLog.h"

// ---- Bets ------------------------------------------------------------------------------------

bool FourCardPokerBet::CanPlaceABet() {
    if (Kind() != kFourCardPokerPlayBet) return StudBet::CanPlaceABet();
    // The cast relies on MakeBet, which hands each bet a FourCardPokerState as its state; a bet
    // built on another StudState would break it.
    auto& state = static_cast<FourCardPokerState&>(state_);
    const int seat = state.GetCurPlayerIndex();
    const CasinoPlayer* p = state.GetCurPlayer();
    return seat == Seat() && p && p->IsHuman() && state.actionDialogOpen;
}

void FourCardPokerBet::Payout(int seat, int result, int handValue, bool anteBonus, bool acesUp) {
    if (anteBonus) {
        // Beside the ante, whatever the ante's own result.
        if (state_.GetStake(seat, Kind()).Cents() > 0) state_.SetBetResult(Index(), kStudBetWins);
        // Only the bonus is paid here. The ante's stake waits for its own entry in the settlement.
        PayBonus(seat, FourCardPokerAnteBonusOdds(handValue));
        return;
    }
    if (acesUp) {
        // The win goes to the bank and the nets beside the stake, which
        // comes back; the streak is left alone.
        CasinoPlayer* p = state_.GetPlayer(seat);
        const Money stake = state_.GetStake(seat, Kind());
        if (!p || stake.Cents() <= 0) return;
        state_.SetBetResult(Index(), kStudBetWins);
        PayBonus(seat, FourCardPokerAcesUpOdds(handValue, true));
        p->AddToBank(stake);
        return;
    }
    // Play, ante and a lost Aces Up end here at even money: callers set acesUp only for a win.
    StudBet::Payout(seat, result, 1, 1);
}

// Must mirror Payout's three branches. With a stake of 10 and odds of 4, the ante bonus brings 40
// and a won Aces Up 10 + 40 = 50; the bonus leaves out the stake because the ante's own payment
// accounts for it.
Money FourCardPokerBet::Brings(Money stake, int result, int handValue, bool anteBonus, bool acesUp) {
    if (anteBonus) return StudWinnings(stake, FourCardPokerAnteBonusOdds(handValue), 1);
    if (acesUp) {
        if (stake.Cents() <= 0) return Money{0, 0};
        return stake + StudWinnings(stake, FourCardPokerAcesUpOdds(handValue, true), 1);
    }
    return StudPayoutReturn(stake, result, 1, 1);
}

FourCardPokerState::FourCardPokerState(StudTable& table) : StudState(FourCardPokerSetup(), table) {}

std::unique_ptr<StudBet> FourCardPokerState::MakeBet(int index) {
    return std::make_unique<FourCardPokerBet>(*this, index);
}

// The downcast holds because MakeBet creates every bet of this state as a FourCardPokerBet.
FourCardPokerBet& FourCardPokerState::GetFcpBet(int seat, int kind) {
    return static_cast<FourCardPokerBet&>(GetBet(seat, kind));
}

// ---- Rule queries ----------------------------------------------------------------------------

int FourCardPokerState::GetHandResult(int seat) const {
    return FourCardPokerHandResult(GetHand(seat), HandSize(seat), GetHand(kStudDealerSeat), HandSize(kStudDealerSeat));
}

int FourCardPokerState::GetHandValue(int seat) const { return FourCardPokerHandValue(GetHand(seat), HandSize(seat)); }

void FourCardPokerState::GetBestFour(int seat, CardValue best[4]) const {
    FourCardPokerBestFour(GetHand(seat), HandSize(seat), best);
}

// A winning hand without chips on Aces Up gives false.
bool FourCardPokerState::WonAcesUpBet(int seat) const {
    return PlacedBet(seat, kFourCardPokerAcesUpBet) && FourCardPokerWinsAcesUp(GetHand(seat), HandSize(seat));
}

// ---- Decisions, chips and settlement ---------------------------------------------------------

void FourCardPokerState::WantsToFold(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    BankOperation operation;
    if (!fold) {
        if (p->IsHuman()) return;  // its play chips are down already
        const Money ante = GetStake(seat, kFourCardPokerAnteBet);
        // The play bet is sized from the ante's whole dollars when it is raised: an ante of 10
        // becomes 30 for a hand worth three antes, otherwise 10.
        Money play = FourCardPokerPlaysThreeAntes(GetHand(seat), HandSize(seat))
                         ? Money{kFourCardPokerMaxPlayAntes * ante.dollars, 0}
                         : ante;
        // The seat is made the current player while its chips go down, since AcceptChip turns away
        // a bet whose seat is not the current one; the real current player is then put back.
        const int saved = curPlayer_;
        curPlayer_ = seat;
        GetBet(seat, kFourCardPokerPlayBet).AddToBet(play, 0, true);
        curPlayer_ = saved;
        return;
    }
    SetFolded(seat, true);
    p->SetLastNet(Money{0, 0});
    if (PlacedBet(seat, kFourCardPokerAnteBet)) {
        // The loss is settled while the ante still lies on its circle; clearing first would leave
        // no stake to settle.
        GetFcpBet(seat, kFourCardPokerAnteBet).Payout(seat, kFourCardPokerLoses, 0, false, false);
        GetBet(seat, kFourCardPokerAnteBet).ClearBet(seat, 0);
    }
    // Play chips put down before folding go back: a fold stakes nothing on play.
    StudBet& play = GetBet(seat, kFourCardPokerPlayBet);
    for (int spot = 0; spot < kBetSpots; ++spot) {
        const Money stake = play.GetBet(seat, spot);
        if (stake.Cents() == 0) continue;
        p->AddToBank(stake);
        play.ClearBet(seat, spot);
    }
}

void FourCardPokerState::ResetForNewGame() {
    // Closed with the old game, so that the play circle does not go on taking the human's chips in
    // the next one.
    actionDialogOpen = false;
    StudState::ResetForNewGame();
}

// Every choice other than kFourCardPokerFold counts as play.
void FourCardPokerState::ApplyDecision(int seat, int choice) { WantsToFold(seat, choice == kFourCardPokerFold); }

// On success, amount is rewritten to what really goes down, which may differ from what was asked;
// on refusal it is left as it came.
bool FourCardPokerState::AcceptChip(StudBet& bet, Money& amount, int) {
    CasinoPlayer* p = GetCurPlayer();
    const int seat = GetCurPlayerIndex();
    if (!p || seat != bet.Seat()) return false;
    const auto kind = static_cast<FourCardPokerBetKind>(bet.Kind());
    const int min = TheCasinoSeam().GetMinDollarBet();
    const bool emptyBox = amount.Cents() == 0 && p->GetDollarBetToBePlaced() == 0;
    // With neither an amount nor a chosen chip, the table minimum becomes the chosen chip, and the
    // rules below then judge that.
    if (emptyBox) p->SetBetToBePlaced(Money{min, 0});
    const int here = bet.GetBet(seat, 0).dollars;
    const int asked = amount.dollars != 0 ? amount.dollars : p->GetDollarBetToBePlaced();
    const FourCardPokerChip chip =
        FourCardPokerAdjustChip(kind, amount.dollars, p->GetDollarBetToBePlaced(), here,
                                GetStake(seat, kFourCardPokerAnteBet).dollars,
                                GetStake(seat, kFourCardPokerPlayBet).dollars, min, p->GetBankDollars());
    if (chip.verdict == FourCardPokerChipVerdict::kAccepted) {
        // A chip raised to the table minimum makes the minimum the chosen
        // chip, as at the other tables: the rack's Bet shows what went down.
        const bool raised = asked > 0 && here + asked < min && here + chip.amount == min;
        if (raised) p->SetBetToBePlaced(Money{min, 0});
        // Said where the player looks, as at every table.
        if (p->IsHuman() && (emptyBox || raised) && chip.amount > 0)
            TellBetChange(Money{asked, 0}, Money{chip.amount, 0}, emptyBox, TheCasinoSeam().GetMaxDollarBet());
        amount = Money{chip.amount, 0};
        return true;
    }
    // A verdict without a message key is refused silently, and so is any refusal to a computer
    // seat.
    const char* key = FourCardPokerChipRefusalKey(chip.verdict);
    if (key && p->IsHuman()) TheCasinoSeam().ShowMessage(key, "SID_CASINO_BETTING", kMessageFlagsOK);
    return false;
}

FourCardPokerSettlement FourCardPokerState::SettlementOf(int seat) const {
    FourCardPokerStakes stakes;
    stakes.ante = GetStake(seat, kFourCardPokerAnteBet);
    stakes.play = GetStake(seat, kFourCardPokerPlayBet);
    stakes.acesUp = GetStake(seat, kFourCardPokerAcesUpBet);
    // The fold settled the ante already.
    if (IsFolded(seat)) stakes.ante = stakes.play = Money{0, 0};
    return SettleFourCardPokerSeat(GetHand(seat), HandSize(seat), GetHand(kStudDealerSeat), HandSize(kStudDealerSeat),
                                   stakes, IsFolded(seat));
}

StudSeatMoney FourCardPokerState::SeatMoney(int seat) {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->bFinishedThisGame) return StudSeatMoney{};
    const bool dealerUp = IsHandFaceUp(kStudDealerSeat);
    const bool folded = IsFolded(seat);
    Money back[kStudMaxBetsPerSeat] = {};
    // Until one of these holds, nothing is decided and back stays zero. After a fold the dealer's
    // hidden cards do not matter, because SettlementOf has zeroed ante and play.
    if (dealerUp || folded) {
        const FourCardPokerSettlement settlement = SettlementOf(seat);
        const int value = GetHandValue(seat);
        for (int i = 0; i < settlement.count; ++i) {
            const FourCardPokerPayment& pay = settlement.payments[i];
            const bool bonus = pay.kind == FourCardPokerPayKind::kAnteBonus;
            const bool acesUp = pay.kind == FourCardPokerPayKind::kAcesUp && pay.result == kFourCardPokerWins;
            const Money stake = GetStake(seat, pay.bet);
            // Added up rather than assigned, since the ante can be listed twice: a won ante of 10
            // brings 20, and a bonus at odds of 2 brings another 20, so 40 in all.
            back[pay.bet] = back[pay.bet] + FourCardPokerBet::Brings(stake, pay.result, value, bonus, acesUp);
        }
    }
    StudSeatMoney money;
    for (int kind = 0; kind < spec_.betsPerSeat && kind < kStudMaxBetsPerSeat; ++kind)
        money.Add(GetStake(seat, kind), dealerUp || (folded && kind == kFourCardPokerAcesUpBet), back[kind]);
    return money;
}

void FourCardPokerState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    p->SetLastNet(Money{0, 0});
    // Drawn up once before any bet is paid, because paying and merging below can change the stakes
    // it is worked out from.
    const FourCardPokerSettlement settlement = SettlementOf(seat);
    const int value = GetHandValue(seat);
    // Every bet is paid before the bank's notices act: a bank the casino
    // replaces on the way takes the rest of the payouts.
    BankOperation operation;
    for (int i = 0; i < settlement.count; ++i) {
        const FourCardPokerPayment& pay = settlement.payments[i];
        FourCardPokerBet& bet = GetFcpBet(seat, pay.bet);
        // The bonus shares the ante's bet object, so merging waits until the ante's own entry has
        // been paid.
        const bool bonus = pay.kind == FourCardPokerPayKind::kAnteBonus;
        const bool acesUp = pay.kind == FourCardPokerPayKind::kAcesUp && pay.result == kFourCardPokerWins;
        bet.Payout(seat, pay.result, value, bonus, acesUp);
        // A win beside a stake joins it once the stake is settled.
        if (!bonus) bet.MergeBonusIntoStake(seat);
    }
}

bool FourCardPokerState::Discard(int seat, int index) {
    const int size = HandSize(seat);
    if (!ValidSeat(seat) || index < 0 || index >= size || cards_[seat][index] == kNoCard) return false;
    // Closes the gap so that the empty slot is last: dropping index 1 from A B C D E leaves A C D
    // E and kNoCard.
    for (int i = index; i + 1 < size; ++i) cards_[seat][i] = cards_[seat][i + 1];
    cards_[seat][size - 1] = kNoCard;
    return true;
}

bool FourCardPokerState::DiscardToBestFour(int seat) {
    CardValue best[kFourCardPokerBestCards];
    GetBestFour(seat, best);
    // Looks for a held card that is not among the best four.
    const int index = FindDiscard(GetHand(seat), GetNumCardsPlayerHasInHand(seat), best, kFourCardPokerBestCards);
    // Nothing left to drop (four cards or fewer): the hand stays.
    if (index == -1) return false;
    return Discard(seat, index);
}
