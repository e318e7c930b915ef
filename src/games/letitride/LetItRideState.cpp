#include "games/letitride/LetItRideState.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/letitride/LetItRideHandChange.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"

namespace {
bool LirTakingChipsOff(const Money& m) { return m.Cents() < 0; }
}  // namespace

// ---- Bets ---------------------------------------------------------------------------------------

void LetItRideBet::AddToBet(Money& amount, int spot, bool checkLimits) {
    CasinoPlayer* p = state_.GetCurPlayer();
    const int seat = state_.GetCurPlayerIndex();
    // The three bets only grow together, and only once a round.
    if (!p || seat != Seat() || p->bHasBet || LirTakingChipsOff(amount)) return;
    CasinoSeam& seam = TheCasinoSeam();
    LetItRideClick click;
    click.requested = amount;
    click.chosen = p->GetBetToBePlaced();
    click.minBet = seam.GetMinDollarBet();
    click.maxBet = seam.GetMaxDollarBet();
    click.bank = p->GetBank();
    const LetItRideClickVerdict verdict = JudgeLetItRideClick(click);
    if (!verdict.accepted) {
        if (verdict.refusalKey && p->IsHuman()) seam.ShowMessage(verdict.refusalKey, verdict.refusalTitle, kMessageFlagsOK);
        return;
    }
    Money perBet = verdict.perBet;
    StudBet::AddToBet(perBet, 0, checkLimits);
    const Money placed = GetBet(seat, 0);
    if (placed.dollars == 0) return;
    for (int k = 0; k < kLetItRideBetsPerSeat; ++k) {
        StudBet& other = state_.GetBet(seat, k);
        if (&other == this) continue;
        Money same = placed;
        other.StudBet::AddToBet(same, 0, checkLimits);
    }
    p->bHasBet = 1;
    p->ClearChipsBet();
    state_.GetTable().CueScript();
}

// ---- The state --------------------------------------------------------------------------------

LetItRideState::LetItRideState(StudTable& table) : StudState(LetItRideSetup(), table) {}

std::unique_ptr<StudBet> LetItRideState::MakeBet(int index) { return std::make_unique<LetItRideBet>(*this, index); }

void LetItRideState::ResetForNewGame() {
    StudState::ResetForNewGame();
    decisionRound_ = 0;
    turned_[0] = turned_[1] = 0;
}

bool LetItRideState::IsAnyoneInTheGame() const {
    for (int s = 0; s < kStudSeats; ++s)
        if (IsPlaying(s) && HasMoneyOnTheTable(s)) return true;
    return false;
}

bool LetItRideState::IsTimeToDeal() const { return IsAnyoneInTheGame() && StudState::IsTimeToDeal(); }

void LetItRideState::DealCommunityCards() {
    if (!deck_) return;
    for (int i = 0; i < kLetItRideCommunityCards; ++i)
        if (GetPlayerCard(kStudDealerSeat, i) == kNoCard) SetPlayerCard(kStudDealerSeat, i, deck_->GetTopCard());
}

CardValue LetItRideState::GetCommunityCard(int i) const {
    return i >= 0 && i < kLetItRideCommunityCards ? GetPlayerCard(kStudDealerSeat, i) : kNoCard;
}

bool LetItRideState::IsCommunityCardTurned(int i) const {
    return i >= 0 && i < kLetItRideCommunityCards && turned_[i];
}

int LetItRideState::GetFullHand(int seat, CardValue hand[kLetItRideHandSize]) const {
    int n = 0;
    for (int i = 0; i < kLetItRideHandSize; ++i) hand[i] = kNoCard;
    if (!ValidSeat(seat)) return 0;
    for (int i = 0; i < kLetItRideOwnCards; ++i)
        if (GetPlayerCard(seat, i) != kNoCard) hand[n++] = GetPlayerCard(seat, i);
    // A seat without its own cards holds nothing of the table's either.
    if (n == 0) return 0;
    for (int i = 0; i < kLetItRideCommunityCards; ++i)
        if (turned_[i] && GetCommunityCard(i) != kNoCard) hand[n++] = GetCommunityCard(i);
    return n;
}

// ---- Decisions ------------------------------------------------------------------------------------

int LetItRideState::GetNextPlayerToTakeAction() const {
    if (decisionRound_ >= kLetItRideDecisionRounds) return -1;
    return StudState::GetNextPlayerToTakeAction();
}

void LetItRideState::LetItRide(int seat, bool letItRide) {
    CasinoPlayer* p = GetPlayer(seat);
    const int kind = LetItRideBetForDecisionRound(decisionRound_);
    if (letItRide || !p || kind < 0) return;
    StudBet& bet = GetBet(seat, kind);
    const Money stake = bet.GetBet(seat, 0);
    if (stake.Cents() == 0) return;
    // Back through the bank's capped credit; nothing won or lost.
    BankOperation operation;
    p->AddToBank(stake);
    bet.ClearBet(seat, 0);
    if (table_.HasDisplay()) table_.ShowBet(seat, bet.Index());
}

void LetItRideState::ApplyDecision(int seat, int choice) { LetItRide(seat, choice == kLetItRideRide); }

void LetItRideState::FlipOverCommunityCard() {
    for (int i = 0; i < kLetItRideCommunityCards; ++i) {
        if (turned_[i]) continue;
        turned_[i] = 1;
        return;
    }
}

void LetItRideState::AdvanceToNextActionRound() {
    FlipOverCommunityCard();
    ClearDecisionsMade();
    if (decisionRound_ < kLetItRideDecisionRounds) ++decisionRound_;
}

// ---- Speech tests --------------------------------------------------------------------------------------

CardValue LetItRideState::LastTurned() const {
    if (decisionRound_ == 1) return GetCommunityCard(0);
    if (decisionRound_ == 2) return GetCommunityCard(1);
    return kNoCard;
}

bool LetItRideState::HandImproved(int seat) const {
    CardValue hand[kLetItRideHandSize];
    const int n = GetFullHand(seat, hand);
    return n > kLetItRideOwnCards && LetItRideHandImproved(hand, n, LastTurned());
}

bool LetItRideState::HandGotWorse(int seat) const {
    CardValue hand[kLetItRideHandSize];
    const int n = GetFullHand(seat, hand);
    return n > kLetItRideOwnCards && LetItRideHandGotWorse(hand, n, LastTurned());
}

int LetItRideState::GetPlayerWhoseHandImproved() const {
    bool qualifies[kStudSeats] = {};
    for (int s = 0; s < kStudSeats; ++s)
        qualifies[s] = IsPlaying(s) && !GetPlayer(s)->bFinishedThisGame && HandImproved(s);
    return LetItRideFirstSeatFrom(random(kStudSeats), qualifies);
}

int LetItRideState::GetPlayerWhoseHandGotWorse() const {
    bool qualifies[kStudSeats] = {};
    for (int s = 0; s < kStudSeats; ++s)
        qualifies[s] = IsPlaying(s) && !GetPlayer(s)->bFinishedThisGame && HandGotWorse(s);
    return LetItRideFirstSeatFrom(random(kStudSeats), qualifies);
}

// ---- Settlement -----------------------------------------------------------------------------------------

bool LetItRideState::HandPays(int seat, int& result, int& odds) const {
    CardValue hand[kLetItRideHandSize];
    if (GetFullHand(seat, hand) != kLetItRideHandSize) return false;
    const int value = LetItRideHandValue(hand);
    result = LetItRideHandPays(value) ? kStudBetWins : kStudBetLoses;
    odds = LetItRidePayOdds(value);
    return true;
}

StudSeatMoney LetItRideState::SeatMoney(int seat) {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->bFinishedThisGame) return StudSeatMoney{};
    int result = kStudBetLoses, odds = 1;
    const bool decided = decisionRound_ >= kLetItRideDecisionRounds && HandPays(seat, result, odds);
    StudSeatMoney money;
    for (int k = 0; k < kLetItRideBetsPerSeat; ++k) {
        const Money stake = GetStake(seat, k);
        money.Add(stake, decided, decided ? StudPayoutReturn(stake, result, odds, 1) : Money{0, 0});
    }
    return money;
}

void LetItRideState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    int result = kStudBetLoses, odds = 1;
    if (!HandPays(seat, result, odds)) return;
    p->SetLastNet(Money{0, 0});
    // Every bet is paid before the bank's notices act: a bank replaced on
    // the way takes the rest of the payouts.
    BankOperation operation;
    for (int k = 0; k < kLetItRideBetsPerSeat; ++k) {
        if (!PlacedBet(seat, k)) continue;
        GetBet(seat, k).Payout(seat, result, odds, 1);
    }
}

int LetItRideState::GetHandResult(int seat) const {
    for (int k = 0; k < kLetItRideBetsPerSeat; ++k) {
        const int result = GetBetResult(seat * kLetItRideBetsPerSeat + k);
        if (result != kStudBetUnsettled) return result == kStudBetWins ? 1 : 0;
    }
    return -1;
}
