/*
 * Plays the rules of one Big Raise round on top of the shared stud state. A reset empties the
 * table, DealFinished applies the dealer's up card, ApplyDecision hands back the bets a seat won't
 * risk, LayCommunityCards completes the hands, and Payout settles what is left, in that order.
 * OutcomeOf judges a bet for two users: SeatMoney turns its answer into a forecast through Brings,
 * while Payout turns it into bank movements. A change to one of these payment paths must therefore
 * be matched in the other.
 */
#include "games/bigraise/BigRaiseState.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/stud/TableHandRanking.h"

BigRaiseState::BigRaiseState(StudTable& table) : StudState(BigRaiseSetup(), table) {}

std::unique_ptr<StudBet> BigRaiseState::MakeBet(int index) { return std::make_unique<StudBet>(*this, index); }

void BigRaiseState::ResetForNewGame() {
    StudState::ResetForNewGame();
    // CommunityDealt looks at the first of these cards, so emptying them puts the state back
    // before the decisions.
    for (CardValue& c : community_) c = kNoCard;
    for (int s = 0; s < kStudSeats; ++s) riskAnte_[s] = riskBigRaise_[s] = 0;
    // Until DealFinished judges the up card, ShowsCardFaceUp goes by this slot, so the dealer's
    // third card lies open as soon as it is dealt.
    upSlot_ = 2;
    upRank_ = 0;
    setAsideUpCard_ = kNoCard;
    handValuesShown = false;
}

// ---- Options ------------------------------------------------------------------------------------

bool BigRaiseState::IsAnteRequired() const { return GetHostOption(kBigRaiseRequireAnteOption) != 0; }

void BigRaiseState::SetShouldRequireAnte(bool on) { SetHostOption(kBigRaiseRequireAnteOption, on ? 1 : 0); }

// ---- The dealer's up card and the community cards -----------------------------------------------------

void BigRaiseState::DealFinished() {
    CardValue dealer[kBigRaiseDealerCards];
    for (int i = 0; i < kBigRaiseDealerCards; ++i) dealer[i] = GetPlayerCard(kStudDealerSeat, i);
    // A short deal (an empty deck) has no up card to judge.
    if (dealer[2] == kNoCard) return;
    int slot = -1;
    const CardValue up = dealer[2];
    // The rule works on a local copy and may change the cards in it. That is why the up card is
    // saved beforehand and all three cards are written back below.
    upRank_ = ApplyBigRaiseUpCard(dealer, slot);
    upSlot_ = slot;
    setAsideUpCard_ = slot < 0 ? up : kNoCard;
    for (int i = 0; i < kBigRaiseDealerCards; ++i) SetPlayerCard(kStudDealerSeat, i, dealer[i]);
    table_.ShowAll();
}

CardValue BigRaiseState::GetSetAsideUpCard() const {
    if (CommunityDealt() || IsHandFaceUp(kStudDealerSeat)) return kNoCard;
    return setAsideUpCard_;
}

bool BigRaiseState::ShowsCardFaceUp(int seat, int i) const {
    return seat == kStudDealerSeat && i == upSlot_ && GetPlayerCard(seat, i) != kNoCard;
}

// Only empty places draw from the deck, so a repeated call leaves the cards already lying there
// alone.
void BigRaiseState::LayCommunityCards() {
    for (CardValue& c : community_)
        if (c == kNoCard) c = deck_->GetTopCard();
}

// ---- Rule queries --------------------------------------------------------------------------------------

void BigRaiseState::GetSeatHand(int seat, CardValue out[kBigRaiseHandCards]) const {
    BigRaiseSeatHand(GetHand(seat), community_, out);
}

void BigRaiseState::GetDealerHand(CardValue out[kBigRaiseHandCards]) const {
    BigRaiseDealerHand(GetHand(kStudDealerSeat), community_, out);
}

int BigRaiseState::GetHandValue(int seat) const {
    CardValue hand[kBigRaiseHandCards];
    if (seat == kStudDealerSeat)
        GetDealerHand(hand);
    else
        GetSeatHand(seat, hand);
    return ::GetHandValue(hand, kBigRaiseHandCards, false);
}

int BigRaiseState::GetHandResult(int seat) const {
    if (!ValidSeat(seat) || !CommunityDealt()) return -1;
    CardValue mine[kBigRaiseHandCards], dealer[kBigRaiseHandCards];
    GetSeatHand(seat, mine);
    GetDealerHand(dealer);
    return GetResult(mine, dealer, kBigRaiseHandCards);
}

bool BigRaiseState::WonBonusBet(int seat) const {
    if (!ValidSeat(seat) || !PlacedBet(seat, kBigRaiseBonusBet) || !CommunityDealt()) return false;
    CardValue hand[kBigRaiseHandCards];
    GetSeatHand(seat, hand);
    return BigRaiseWinsBonus(hand);
}

BigRaiseAdvice BigRaiseState::GetAdvice(int seat) const {
    return GetBigRaiseAdvice(upRank_, GetPlayerCard(seat, 0), GetPlayerCard(seat, 1));
}

bool BigRaiseState::UpCardKeepsBothBets(int seat) const {
    // After a short deal upRank_ is still 0, so the choice stays with the seat.
    return ValidSeat(seat) && upRank_ >= RANK_KING && PlacedBet(seat, kBigRaiseBigRaiseBet);
}

// ---- Decisions, chips and settlement -------------------------------------------------------------------------

void BigRaiseState::ReturnBet(int seat, int kind) {
    CasinoPlayer* p = GetPlayer(seat);
    StudBet& bet = GetBet(seat, kind);
    // The stake is copied before the circle is cleared, so the bank can still be credited with it.
    // An empty circle leaves before a result is marked.
    const Money stake = bet.GetBet(seat, 0);
    if (!p || stake.Cents() == 0) return;
    SetBetResult(bet.Index(), kBigRaiseBetReturned);
    // Through the bank's own credit: a bank at its ceiling takes what fits.
    p->AddToBank(stake);
    bet.ClearBet(seat, 0);
}

void BigRaiseState::ApplyDecision(int seat, int choice) {
    if (!ValidSeat(seat)) return;
    // The flags are stored even for an empty circle. OutcomeOf also asks for a placed bet, so such
    // a circle still settles nothing.
    riskAnte_[seat] = BigRaiseChoiceRisksAnte(choice);
    riskBigRaise_[seat] = BigRaiseChoiceRisksBigRaise(choice);
    BankOperation operation;
    if (!riskAnte_[seat]) ReturnBet(seat, kBigRaiseAnteBet);
    if (!riskBigRaise_[seat]) ReturnBet(seat, kBigRaiseBigRaiseBet);
}

bool BigRaiseState::AcceptChip(StudBet& bet, Money& amount, int) {
    CasinoPlayer* p = GetCurPlayer();
    if (!p) return false;
    const int seat = GetCurPlayerIndex();
    const int min = TheCasinoSeam().GetMinDollarBet();
    int asked = amount.dollars;
    bool emptyBox = false;
    // A zero amount stands for the player's chosen chip. If that has no dollars either, the table
    // minimum becomes the chosen chip.
    if (asked == 0 && amount.cents == 0) {
        asked = p->GetDollarBetToBePlaced();
        if (asked == 0) {
            asked = min;
            p->SetBetToBePlaced(Money{min, 0});
            emptyBox = true;
        }
    }
    const int kind = bet.Kind();
    const int here = GetStake(seat, kind).dollars;
    const int ante = GetStake(seat, kBigRaiseAnteBet).dollars;
    const int raise = GetStake(seat, kBigRaiseBigRaiseBet).dollars;
    // What moves can differ from what was asked, because the other circles, the minimum and the
    // bank all have a say. Zero refuses the chip.
    const int moved = AdjustBigRaiseChip(kind, asked, here, ante, raise, min, p->GetBankDollars());
    if (moved == 0) return false;
    // A chip raised to the table minimum makes the minimum the chosen
    // chip, as at the other tables: the rack's Bet then shows what went down.
    const bool raised = asked > 0 && here + asked < min && here + moved >= min;
    if (raised) p->SetBetToBePlaced(Money{min, 0});
    // Said where the player looks, as at every table.
    if (p->IsHuman() && (emptyBox || raised) && moved > 0)
        TellBetChange(Money{asked, 0}, Money{moved, 0}, emptyBox, TheCasinoSeam().GetMaxDollarBet());
    // This runs for a reduced ante as well as a larger one, since the big raise is measured in
    // antes.
    if (kind == kBigRaiseAnteBet) {
        // A new ante takes the big raise off: it is placed again against it.
        StudBet& big = GetBet(seat, kBigRaiseBigRaiseBet);
        const Money stake = big.GetBet(seat, 0);
        if (stake.Cents() != 0) {
            p->AddToBank(stake);
            big.ClearBet(seat, 0);
        }
    }
    // The caller gets back the accepted amount, in whole dollars, in place of what it asked for.
    amount = Money{moved, 0};
    return true;
}

BigRaiseState::BetOutcome BigRaiseState::OutcomeOf(int seat, int kind) const {
    BetOutcome outcome;
    if (!ValidSeat(seat) || !PlacedBet(seat, kind)) return outcome;
    const int value = GetHandValue(seat);
    if (kind == kBigRaiseBonusBet) {
        outcome.settles = true;
        outcome.result = WonBonusBet(seat) ? kStudBetWins : kStudBetLoses;
        outcome.tableOdds = outcome.result == kStudBetWins ? BigRaiseBonusOdds(value) : 0;
        return outcome;
    }
    outcome.settles = kind == kBigRaiseAnteBet ? RisksAnte(seat) : RisksBigRaise(seat);
    // GetHandResult gives -1 until the community cards are out, so SeatMoney asks for outcomes
    // only after that.
    outcome.result = GetHandResult(seat);
    // A straight flush or better is paid the bonus table on every risked bet too.
    outcome.tableOdds = value >= TABLE_HAND_STRAIGHT_FLUSH ? BigRaiseBonusOdds(value) : 0;
    return outcome;
}

Money BigRaiseState::Brings(int kind, Money stake, const BetOutcome& outcome) {
    if (!outcome.settles) return Money{0, 0};
    // The table's win rests on the seat's own hand, so a risked bet that loses to a better dealer
    // hand still brings it. A $10 bonus bet won at odds of 5 brings 10 + 50 = 60.
    const Money table = StudWinnings(stake, outcome.tableOdds, 1);
    // A bonus bet won comes back with the table's win alone, not one to one.
    if (kind == kBigRaiseBonusBet) return outcome.result == kStudBetWins ? stake + table : Money{0, 0};
    return StudPayoutReturn(stake, outcome.result) + table;
}

StudSeatMoney BigRaiseState::SeatMoney(int seat) {
    const CasinoPlayer* p = GetPlayer(seat);
    // A finished seat reports nothing, so bets already settled aren't counted a second time.
    if (!p || p->bFinishedThisGame) return StudSeatMoney{};
    StudSeatMoney money;
    const bool decided = CommunityDealt();
    for (int kind = 0; kind < spec_.betsPerSeat; ++kind) {
        const Money stake = GetStake(seat, kind);
        money.Add(stake, decided, decided ? Brings(kind, stake, OutcomeOf(seat, kind)) : Money{0, 0});
    }
    return money;
}

void BigRaiseState::SettleRiskedBet(int seat, int kind, const BetOutcome& outcome) {
    if (!outcome.settles) return;
    StudBet& bet = GetBet(seat, kind);
    // The table's win is paid beside the stake and merged into it only at the end, so that Payout
    // settles the stake alone one to one.
    if (outcome.tableOdds > 0) bet.PayBonus(seat, outcome.tableOdds);
    bet.Payout(seat, outcome.result);
    if (outcome.tableOdds > 0) bet.MergeBonusIntoStake(seat);
}

void BigRaiseState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidSeat(seat)) return;
    p->SetLastNet(Money{0, 0});
    // Every bet is paid before the bank's notices act: a bank replaced on
    // the way takes the rest of the payouts.
    BankOperation operation;
    // ApplyDecision never hands the bonus bet back, so it settles whatever the seat chose to risk.
    const BetOutcome bonusOutcome = OutcomeOf(seat, kBigRaiseBonusBet);
    if (bonusOutcome.settles) {
        StudBet& bonus = GetBet(seat, kBigRaiseBonusBet);
        if (bonusOutcome.result == kStudBetWins) {
            // Stake back and the table's win; the win alone is the net's.
            SetBetResult(bonus.Index(), kStudBetWins);
            p->AddToBank(bonus.GetBet(seat, 0));
            bonus.PayBonus(seat, bonusOutcome.tableOdds);
            bonus.MergeBonusIntoStake(seat);
        } else {
            bonus.Payout(seat, kStudBetLoses);
        }
    }
    for (int kind : {kBigRaiseAnteBet, kBigRaiseBigRaiseBet}) SettleRiskedBet(seat, kind, OutcomeOf(seat, kind));
}
