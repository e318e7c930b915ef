#include "games/paigow/PaiGowState.h"

#include <algorithm>
#include <cstring>

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kPaiGowWalk[kStudHands] = {3, 1, 0, 2, kStudDealerSeat};
constexpr int64_t kPaiGowBillionCents = int64_t{1000000000} * 100;

Money PaiGowCapAtBillion(int64_t cents) { return MoneyFromCents(std::min(cents, kPaiGowBillionCents)); }

}  // namespace

Money PaiGowCommissioned(Money stake) {
    if (stake.Cents() <= 0) return Money{0, 0};
    // 95 % rounded up to the cent, in whole cents.
    return MoneyFromCents((stake.Cents() * 19 + 19) / 20);
}

Money PaiGowMainReturn(Money stake, int result) {
    if (stake.Cents() <= 0 || result == kPaiGowLoses) return Money{0, 0};
    if (result == kPaiGowWins) return PaiGowCapAtBillion(stake.Cents() + PaiGowCommissioned(stake).Cents());
    return result == kPaiGowPush ? stake : Money{0, 0};
}

Money PaiGowFortuneReturn(Money fortune, int payout) {
    if (fortune.Cents() <= 0 || payout < 0) return Money{0, 0};
    // 64 bits: a large bet at a long-odds hand passes 32-bit dollars.
    const int64_t win = payout > 0 ? std::min(fortune.Cents() * payout, kPaiGowBillionCents) : 0;
    return PaiGowCapAtBillion(fortune.Cents() + win);
}

Money PaiGowEnvyReturn(Money fortune, int envyDollars) {
    if (fortune.Cents() < 500 || envyDollars <= 0) return Money{0, 0};
    return PaiGowCapAtBillion(int64_t{envyDollars} * 100);
}

// ---- The main bet ------------------------------------------------------------------------------

void PaiGowBet::Payout(int seat, int result, int banker) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kStudSeats) return;
    if (result != kPaiGowLoses && result != kPaiGowWins && result != kPaiGowPush) return;
    const Money stake = bets[seat][0];
    if (stake.Cents() <= 0) return;
    state_.SetBetResult(Index(), result);
    CasinoPlayer* bank = (banker >= 0 && banker < kStudSeats && banker != seat) ? state_.GetPlayer(banker) : nullptr;
    if (result == kPaiGowLoses) {
        ClearBet(seat, 0);
        if (p->streak > 0) p->streak = 0;
        --p->streak;
        // Whole cents throughout: the same sums as Money's own, without its
        // round trips through floating point.
        p->AddToNet(MoneyFromCents(-stake.Cents()));
        if (bank) bank->AddToNet(bank->AddToBank(PaiGowCommissioned(stake)));
        return;
    }
    const Money total = PaiGowMainReturn(stake, result);
    if (result == kPaiGowWins) {
        if (p->streak < 0) {
            if (p->streak < state_.Spec().comebackBelow) state_.comeback[seat] = 1;
            p->streak = 0;
        }
        p->IncStreak();
        // The commission stays with the house: a player banker pays the stake.
        if (bank) bank->AddToNet(bank->AddToBank(MoneyFromCents(-stake.Cents())));
    }
    // A bank at its ceiling takes only part: the nets book what it took.
    const Money applied = p->AddToBank(total);
    p->AddToNet(MoneyFromCents(applied.Cents() - stake.Cents()));
    SetBet(total, seat, 0);
}

// ---- Construction and the round ---------------------------------------------------------------

PaiGowState::PaiGowState(StudTable& table, int variation)
    : StudState(PaiGowSetup(variation), table), variation_(variation), ai_(this), judge_(this) {
    offerPosition_ = random(5);
}

std::unique_ptr<StudBet> PaiGowState::MakeBet(int index) { return std::make_unique<PaiGowBet>(*this, index); }

PaiGowBet& PaiGowState::GetPaiGowBet(int seat, int kind) { return static_cast<PaiGowBet&>(GetBet(seat, kind)); }

void PaiGowState::Init() { StudState::Init(); }

void PaiGowState::ResetForNewGame() {
    StudState::ResetForNewGame();
    dealerStakePlaced_ = dealerStakeSettled_ = false;
    dealerStake_ = Money{0, 0};
    for (int s = 0; s < kStudHands; ++s) {
        low_[s][0] = low_[s][1] = kNoCard;
        handSet_[s] = judged_[s] = lowWon_[s] = highWon_[s] = 0;
    }
    for (int s = 0; s < kStudSeats; ++s) fortuneMade_[s] = envyLight_[s] = envyDone_[s] = 0;
    ClearHint();
}

// ---- Options -------------------------------------------------------------------------------------

bool PaiGowState::ShouldShowDoneWithLowHandButton() const { return GetHostOption(kPaiGowDoneDialogOption) != 0; }
void PaiGowState::SetShouldShowDoneWithLowHandButton(bool on) { SetHostOption(kPaiGowDoneDialogOption, on); }

bool PaiGowState::ShouldConsiderLowStraightAsSecondHighest() const {
    if (TheCasinoSeam().InOrEnteringATournament()) return true;
    return GetHostOption(kPaiGowLowStraightOption) != 0;
}
void PaiGowState::SetShouldConsiderLowStraightAsSecondHighest(bool on) { SetHostOption(kPaiGowLowStraightOption, on); }

bool PaiGowState::ShouldAllowHumanBankers() const {
    CasinoSeam& seam = TheCasinoSeam();
    if (seam.InOrEnteringATournament() || seam.GetMinDollarBet() == 100 || IsFortune()) return false;
    return GetHostOption(kPaiGowHumanBankersOption) != 0;
}
void PaiGowState::SetShouldAllowHumanBankers(bool on) { SetHostOption(kPaiGowHumanBankersOption, on); }

// ---- The table view --------------------------------------------------------------------------------

bool PaiGowState::PlayerInGame(int seat) const { return IsPlaying(seat); }

void PaiGowState::ReadSevenCards(int seat, CardValue* seven) const {
    static_assert(kStudMaxCards >= kPaiGowCardsPerHand);
    std::memcpy(seven, StudState::GetHand(seat), sizeof(CardValue) * kPaiGowCardsPerHand);
}

bool PaiGowState::InGameHand(int seat) const { return seat == kStudDealerSeat || IsPlaying(seat); }

CardValue PaiGowState::GetLowCard(int seat, int which) const {
    if (!ValidHand(seat) || which < 0 || which > 1) return kNoCard;
    return low_[seat][which];
}

// ---- The banker ------------------------------------------------------------------------------------------

void PaiGowState::RandomlySetFirstPlayerToDealTo() { firstHand_ = random(5); }

int PaiGowState::GetPossibleBankerID() const { return kPaiGowWalk[std::clamp(offerPosition_, 0, 4)]; }

int PaiGowState::GetNextPlayerToOfferBankershipTo() {
    if (!ShouldAllowHumanBankers()) return -1;
    offerPosition_ = (offerPosition_ + 1) % kStudHands;
    return GetPossibleBankerID();
}

int PaiGowState::GetNumberOfSeatsPlayerIsIn(int seat) const {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->IsHuman()) return p && !p->IsEmpty() ? 1 : 0;
    int n = 0;
    for (int s = 0; s < kStudSeats; ++s) {
        const CasinoPlayer* o = GetPlayer(s);
        if (o && o->IsHuman() && std::strcmp(o->GetName(), p->GetName()) == 0) ++n;
    }
    return n;
}

int64_t PaiGowState::GetAmountOfMoneyBankerMustBeAbleToCover(int seat) const {
    int64_t hands = 1;  // the dealer's own hand bets against a player banker
    for (int s = 0; s < kStudSeats; ++s) {
        if (s == seat || !IsOccupied(s)) continue;
        if (GetPlayer(s)->CanPlaceMinBet()) ++hands;
    }
    return int64_t{TheCasinoSeam().GetMaxDollarBet()} * hands;
}

bool PaiGowState::CanBeTheBanker(int seat) const {
    if (seat == kStudDealerSeat) return true;
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->IsHuman() || GetNumberOfSeatsPlayerIsIn(seat) > 1) return false;
    return p->GetBankDollars() >= GetAmountOfMoneyBankerMustBeAbleToCover(seat);
}

// ---- Betting ------------------------------------------------------------------------------------------------

int PaiGowState::GetNextPlayerToBet() const {
    for (int s : kPaiGowWalk) {
        if (s == banker_) continue;
        if (s == kStudDealerSeat) {
            if (PlayerBanks() && !dealerStakePlaced_) return s;
            continue;
        }
        if (IsPlaying(s) && !GetPlayer(s)->bHasBet) return s;
    }
    return -1;
}

bool PaiGowState::PreGame() const {
    if (PlayerBanks() && !dealerStakePlaced_) return true;
    for (int s = 0; s < kStudSeats; ++s)
        if (s != banker_ && IsPlaying(s) && !GetPlayer(s)->bHasBet) return true;
    return false;
}

void PaiGowState::PlaceDealerStake() {
    dealerStake_ = Money{TheCasinoSeam().GetMinDollarBet(), 0};
    dealerStakePlaced_ = true;
}

void PaiGowState::PlaceComputerBets(int seat, int mainDollars, bool wantsFortune) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    const int saved = curPlayer_;
    curPlayer_ = seat;
    Money main{mainDollars, 0};
    GetBet(seat, kPaiGowMainBet).AddToBet(main, 0, true);
    p->bHasBet = 1;
    const int minBet = TheCasinoSeam().GetMinDollarBet();
    if (IsFortune() && wantsFortune && int64_t{p->GetBankDollars()} >= 2 * int64_t{minBet}) {
        Money fortune{minBet, 0};
        GetBet(seat, kPaiGowFortuneBet).AddToBet(fortune, 0, true);
        if (PlacedBet(seat, kPaiGowFortuneBet)) {
            fortuneMade_[seat] = 1;
            envyLight_[seat] = minBet > 4;
        }
    }
    curPlayer_ = saved;
}

void PaiGowState::FinishedBetting(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    if (HasMoneyOnTheTable(seat)) {
        p->bHasBet = 1;
        fortuneMade_[seat] = PlacedBet(seat, kPaiGowFortuneBet);
        envyLight_[seat] = GetStake(seat, kPaiGowFortuneBet).Cents() > 400;
    } else {
        p->bSitsOut = 1;
    }
}

bool PaiGowState::MadeBonusBet(int seat) const { return ValidSeat(seat) && fortuneMade_[seat]; }
bool PaiGowState::EnvyLight(int seat) const { return ValidSeat(seat) && envyLight_[seat]; }

bool PaiGowState::HasMoneyOnTheTable(int seat) const {
    return PlacedBet(seat, kPaiGowMainBet) || PlacedBet(seat, kPaiGowFortuneBet);
}

void PaiGowState::SaveLastBets() {
    for (int s = 0; s < kStudSeats; ++s) {
        if (s == banker_) continue;
        const CasinoPlayer* p = GetPlayer(s);
        const bool bet = p && p->bHasBet;
        lastBets_[s][kPaiGowMainBet] = bet ? GetStake(s, kPaiGowMainBet) : Money{0, 0};
        lastBets_[s][kPaiGowFortuneBet] = bet && IsFortune() ? GetStake(s, kPaiGowFortuneBet) : Money{0, 0};
    }
}

bool PaiGowState::LastBetValid(int seat) const {
    if (!ValidSeat(seat)) return false;
    return lastBets_[seat][kPaiGowMainBet].Cents() > 0 || lastBets_[seat][kPaiGowFortuneBet].dollars >= 1;
}

bool PaiGowState::PlaceLastBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->IsHuman() || p->bHasBet) return false;
    const Money lastMain = lastBets_[seat][kPaiGowMainBet];
    const Money lastFortune = lastBets_[seat][kPaiGowFortuneBet];
    if (lastMain.dollars <= 0 && lastFortune.dollars <= 0) return false;
    // Chips already down stay: the last bets go on top of them.
    const int saved = curPlayer_;
    curPlayer_ = seat;
    Money main = lastMain.Cents() > 0 ? lastMain : p->GetBetToBePlaced();
    if (main.Cents() <= 0) main = Money{TheCasinoSeam().GetMinDollarBet(), 0};
    GetBet(seat, kPaiGowMainBet).AddToBet(main, 0, true);
    if (IsFortune() && lastFortune.dollars > 0) {
        Money fortune = lastFortune;
        GetBet(seat, kPaiGowFortuneBet).AddToBet(fortune, 0, true);
        fortuneMade_[seat] = PlacedBet(seat, kPaiGowFortuneBet);
        envyLight_[seat] = GetStake(seat, kPaiGowFortuneBet).Cents() > 400;
    }
    curPlayer_ = saved;
    p->bHasBet = 1;
    table_.ShowAll();
    if (IsFortune()) table_.DeleteFinishedBettingDialog();
    table_.CueScript();
    return true;
}

void PaiGowState::ReturnSideStake(int seat, bool) {
    if (seat >= 0 && seat < kStudSeats) GetBet(seat, kPaiGowFortuneCopy).ClearAllBets();
}

void PaiGowState::ReturnAllBetsToPlayers() {
    ReturnUnresolvedStakes();
    for (int s = 0; s < kStudSeats; ++s)
        for (int k = 0; k < spec_.betsPerSeat; ++k) GetBet(s, k).ClearAllBets();
    dealerStake_ = Money{0, 0};
}

bool PaiGowState::ShouldShowOutOfMoneyDialog(int seat) {
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seam.InOrEnteringATournament() || p->CanPlaceMinBet()) return false;
    for (int s : kPaiGowWalk) {
        if (s == seat) break;
        if (s == banker_ || s == kStudDealerSeat) continue;
        const CasinoPlayer* o = GetPlayer(s);
        if (p->IsHuman() && o && o->IsHuman() && std::strcmp(o->GetName(), p->GetName()) == 0) {
            p->bSitsOut = 1;
            table_.CueScript();
            return false;
        }
    }
    return true;
}

// ---- Dealing ------------------------------------------------------------------------------------------------

int PaiGowState::GetNextPlayerToBeDealtACard() const {
    int start = 0;
    for (int i = 0; i < kStudHands; ++i)
        if (kPaiGowWalk[i] == firstHand_) start = i;
    for (int step = 0; step < kStudHands; ++step) {
        const int s = kPaiGowWalk[(start + step) % kStudHands];
        if (!InGameHand(s)) continue;
        if (GetNumCardsPlayerHasInHand(s) == 0) return s;
    }
    return -1;
}

void PaiGowState::DealFinished() {
    for (auto& hand : cards_) SortHandByRankDescending(hand, kPaiGowCardsPerHand);
}

int PaiGowState::GetIndexOfCardInHand(int seat, CardValue card) const {
    if (!ValidHand(seat) || card == kNoCard) return -1;
    for (int i = 0; i < kPaiGowCardsPerHand; ++i)
        if (cards_[seat][i] == card) return i;
    return -1;
}

// ---- Setting the hands ---------------------------------------------------------------------------------------

int PaiGowState::GetNextPlayerToSplitTheirHand() const {
    for (int s : kPaiGowWalk)
        if (InGameHand(s) && !handSet_[s] && GetNumCardsPlayerHasInHand(s) > 0) return s;
    return -1;
}

int PaiGowState::SeatSettingHand() const {
    const int seat = GetCurPlayerIndex();
    if (seat < 0 || seat >= kStudSeats || !IsHumanSeat(seat)) return -1;
    if (!IsHandFaceUp(seat) || IsHandSet(seat)) return -1;
    if (GetNumCardsPlayerHasInHand(seat) < kPaiGowCardsPerHand) return -1;
    return GetNextPlayerToSplitTheirHand() == seat ? seat : -1;
}

bool PaiGowState::IsHandSet(int seat) const { return ValidHand(seat) && handSet_[seat]; }

bool PaiGowState::IsCardSelected(int seat, CardValue card) const {
    return ValidHand(seat) && card != kNoCard && (low_[seat][0] == card || low_[seat][1] == card);
}

int PaiGowState::GetNumSelectedCards(int seat) const {
    if (!ValidHand(seat)) return 0;
    return (low_[seat][0] != kNoCard) + (low_[seat][1] != kNoCard);
}

void PaiGowState::SelectCard(int seat, CardValue card) {
    if (!ValidHand(seat) || GetIndexOfCardInHand(seat, card) < 0) return;
    if (IsCardSelected(seat, card))
        UnSelectCard(seat, card);
    else
        SetCardSelected(seat, card);
}

void PaiGowState::SetCardSelected(int seat, CardValue card) {
    if (!ValidHand(seat) || IsCardSelected(seat, card)) return;
    if (low_[seat][0] == kNoCard)
        low_[seat][0] = card;
    else if (low_[seat][1] == kNoCard)
        low_[seat][1] = card;
    SplitChanged(seat);
}

void PaiGowState::UnSelectCard(int seat, CardValue card) {
    if (!ValidHand(seat) || card == kNoCard) return;
    for (CardValue& c : low_[seat])
        if (c == card) c = kNoCard;
    SplitChanged(seat);
}

void PaiGowState::ClearLowHand(int seat) {
    if (!ValidHand(seat)) return;
    low_[seat][0] = low_[seat][1] = kNoCard;
    SplitChanged(seat);
}

void PaiGowState::SplitChanged(int seat) {
    // A hand judged on its old split is judged again; a new banker's split
    // changes every judgement.
    judged_[seat] = 0;
    if (seat == (banker_ >= 0 ? banker_ : kStudDealerSeat))
        for (int32_t& j : judged_) j = 0;
}

bool PaiGowState::IsLowHandValid(int seat) {
    if (GetNumSelectedCards(seat) != 2) return false;
    return ai_.FiveCardBeatsTwoCard(seat, low_[seat][0], low_[seat][1]);
}

bool PaiGowState::MadeBestSuggestedPlay(int seat) {
    if (GetNumSelectedCards(seat) != 2) return false;
    CardValue a = kNoCard, b = kNoCard;
    ai_.GetBestLowCardHand(seat, &a, &b);
    const CardValue x = low_[seat][0], y = low_[seat][1];
    return a != b && ((x == a && y == b) || (x == b && y == a));
}

void PaiGowState::SetHouseWay(int seat) {
    if (!ValidHand(seat)) return;
    CardValue a = kNoCard, b = kNoCard;
    ai_.GetBestLowCardHand(seat, &a, &b);
    low_[seat][0] = a;
    low_[seat][1] = b;
    SplitChanged(seat);
    if (a != b && IsLowHandValid(seat)) return;
    // Never settle an illegal split: the best legal one stands instead.
    OSAssert_("paiGowState->IsLowHandValid(p)", "paigowgame", __LINE__);
    const CardValue* hand = cards_[seat];
    bool found = false;
    for (int i = 0; i < kPaiGowCardsPerHand; ++i) {
        for (int j = i + 1; j < kPaiGowCardsPerHand; ++j) {
            if (!ai_.FiveCardBeatsTwoCard(seat, hand[i], hand[j])) continue;
            if (found && !ai_.CompareTwoCardHands(hand[i], hand[j], a, b)) continue;
            a = hand[i];
            b = hand[j];
            found = true;
        }
    }
    low_[seat][0] = a;
    low_[seat][1] = b;
}

void PaiGowState::ClearHint() {
    hintSeat = -1;
    hintPositions[0] = hintPositions[1] = -1;
}

void PaiGowState::TakeSplit(int seat) {
    if (!ValidHand(seat)) return;
    handSet_[seat] = 1;
    ClearHint();
    if (IsHumanSeat(seat)) ShowHandFaceDown(seat);
}

// ---- Settlement ---------------------------------------------------------------------------------------------------

int PaiGowState::GetNextPlayerToResolveBetsFor() const {
    for (int s : kPaiGowWalk) {
        if (s == banker_) continue;
        if (s == kStudDealerSeat) {
            if (dealerStakePlaced_ && !dealerStakeSettled_) return s;
            continue;
        }
        if (IsPlaying(s) && !GetPlayer(s)->bFinishedThisGame) return s;
    }
    return -1;
}

PaiGowState::Judgement PaiGowState::JudgeWith(PaiGowAI& ai, int seat) {
    const int banker = BankerHand();
    const PaiGowAI::SplitValue b = ai.ValueSplit(banker, low_[banker][0], low_[banker][1]);
    const PaiGowAI::SplitValue h = ai.ValueSplit(seat, low_[seat][0], low_[seat][1]);
    Judgement j;
    j.lowWon = !ai.BankerWonLoHand(&b.two, &h.two);
    j.highWon = !ai.BankerWonHiHand(&b.five, &h.five);
    return j;
}

int PaiGowState::ResultOf(const Judgement& j) {
    if (j.lowWon && j.highWon) return kPaiGowWins;
    if (!j.lowWon && !j.highWon) return kPaiGowLoses;
    return kPaiGowPush;
}

void PaiGowState::JudgeHand(int seat) {
    if (!ValidHand(seat) || seat == BankerHand()) return;
    const Judgement j = JudgeWith(ai_, seat);
    lowWon_[seat] = j.lowWon;
    highWon_[seat] = j.highWon;
    judged_[seat] = 1;
}

int PaiGowState::DecidedResult(int seat) {
    if (!ValidHand(seat) || seat == BankerHand() || !IsHandSet(seat) || !IsHandSet(BankerHand())) return -1;
    return ResultOf(JudgeWith(judge_, seat));
}

bool PaiGowState::AllCardsOut() const {
    for (int s : kPaiGowWalk)
        if (InGameHand(s) && GetNumCardsPlayerHasInHand(s) < kPaiGowCardsPerHand) return false;
    return true;
}

Money PaiGowState::BankerTakings() {
    int64_t cents = 0;
    for (int s : kPaiGowWalk) {
        if (s == banker_) continue;
        const int result = DecidedResult(s);
        Money stake{0, 0};
        if (s == kStudDealerSeat) {
            if (!dealerStakePlaced_ || dealerStakeSettled_) continue;
            stake = dealerStake_;
        } else {
            if (!IsPlaying(s) || GetPlayer(s)->bFinishedThisGame) continue;
            stake = GetStake(s, kPaiGowMainBet);
        }
        if (result == kPaiGowLoses) cents += PaiGowCommissioned(stake).Cents();
        if (result == kPaiGowWins) cents -= stake.Cents();
    }
    return MoneyFromCents(cents);
}

StudSeatMoney PaiGowState::SeatMoney(int seat) {
    StudSeatMoney money;
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidSeat(seat)) return money;
    if (seat == banker_) {
        // What the banker owes cannot be held on the table: only a gain is counted.
        const Money takings = BankerTakings();
        if (takings.Cents() > 0) money.Add(Money{0, 0}, true, takings);
        return money;
    }
    const bool cardsOut = AllCardsOut();
    const Money fortune = GetStake(seat, kPaiGowFortuneBet);
    if (p->bFinishedThisGame) {
        // The envy bonus is paid once every main bet is, on the stake noted
        // when the Fortune bet was.
        if (IsFortune() && fortuneMade_[seat] && !envyDone_[seat] && cardsOut)
            money.Add(Money{0, 0}, true,
                      PaiGowEnvyReturn(GetStake(seat, kPaiGowFortuneCopy), judge_.GetEnvyBonus(seat)));
        return money;
    }
    const Money main = GetStake(seat, kPaiGowMainBet);
    const int result = DecidedResult(seat);
    money.Add(main, result != -1, PaiGowMainReturn(main, result));
    Money fortuneBack{0, 0};
    if (cardsOut && fortuneMade_[seat])
        fortuneBack = PaiGowFortuneReturn(fortune, judge_.GetFortunePayout(seat)) +
                      PaiGowEnvyReturn(fortune, judge_.GetEnvyBonus(seat));
    money.Add(fortune, cardsOut, fortuneBack);
    return money;
}

bool PaiGowState::LowHandWon(int seat) const { return ValidHand(seat) && lowWon_[seat]; }
bool PaiGowState::HighHandWon(int seat) const { return ValidHand(seat) && highWon_[seat]; }

int PaiGowState::GetHandResult(int seat) const {
    if (!ValidHand(seat) || !judged_[seat]) return -1;
    if (lowWon_[seat] && highWon_[seat]) return kPaiGowWins;
    if (!lowWon_[seat] && !highWon_[seat]) return kPaiGowLoses;
    return kPaiGowPush;
}

void PaiGowState::BookBanker(Money amount) {
    CasinoPlayer* b = PlayerBanks() ? GetPlayer(banker_) : nullptr;
    if (b) b->AddToNet(b->AddToBank(amount));
}

void PaiGowState::Payout(int seat) {
    if (!ValidHand(seat)) return;
    if (!judged_[seat]) JudgeHand(seat);
    const int result = GetHandResult(seat);
    BankOperation operation;
    if (seat == kStudDealerSeat) {
        // The dealer's hand against a player banker, on the table minimum.
        const Money m{TheCasinoSeam().GetMinDollarBet(), 0};
        if (result == kPaiGowWins) {
            dealerStake_ = m + m;
            BookBanker(Money{0, 0} - m);
        } else if (result == kPaiGowLoses) {
            dealerStake_ = Money{0, 0};
            BookBanker(PaiGowCommissioned(m));
        }
        dealerStakeSettled_ = true;
        return;
    }
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    if (!PlayerBanks() && p->IsHuman()) recordedStake_ = GetStake(seat, kPaiGowMainBet).dollars;
    p->SetLastNet(Money{0, 0});
    GetPaiGowBet(seat, kPaiGowMainBet).Payout(seat, result, banker_);
}

void PaiGowState::PayoutBonus(int seat, int step) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    if (step == 1) envyDone_[seat] = 1;
    if (!fortuneMade_[seat]) return;
    StudBet& fortuneBet = GetBet(seat, kPaiGowFortuneBet);
    StudBet& copy = GetBet(seat, kPaiGowFortuneCopy);
    const Money f = fortuneBet.GetBet(seat, 0);
    int payout = 0;
    Money total{0, 0};
    if (step == 0) {
        payout = ai_.GetFortunePayout(seat);
        copy.SetBet(f, seat, 0);
        total = PaiGowFortuneReturn(f, payout);
        DebugString("Player %d wins FORTUNE PAYOUT=%d\n", seat, std::max(payout, 0));
    } else {
        const int envy = copy.GetBet(seat, 0).Cents() >= 500 ? ai_.GetEnvyBonus(seat) : 0;
        total = PaiGowEnvyReturn(copy.GetBet(seat, 0), envy);
        copy.ClearBet(seat, 0);
        DebugString("Player %d wins ENVY BONUS=%d\n", seat, envy);
    }
    BankOperation operation;
    if (step == 0 && payout < 0) {
        p->AddToNet(Money{0, 0} - f);
        fortuneBet.ClearBet(seat, 0);
        return;
    }
    // The Fortune stake comes back with its winnings; the envy bonus is
    // winnings alone. The nets book what the capped bank took.
    const Money back = step == 0 ? f : Money{0, 0};
    if (total.Cents() <= 0) return;
    const Money applied = p->AddToBank(total);
    p->AddToNet(applied - back);
    // The circle shows the winnings beside what it held.
    const int64_t winCents = total.Cents() - back.Cents();
    if (winCents > 0) fortuneBet.SetBet(PaiGowCapAtBillion(f.Cents() + winCents), seat, 0);
}

int PaiGowState::GetNextPlayerToResolveBonusFor() const {
    if (GetNextPlayerToResolveBetsFor() != -1) return -1;
    for (int s : kPaiGowWalk) {
        if (s == kStudDealerSeat || !IsPlaying(s)) continue;
        if (GetPlayer(s)->bFinishedThisGame && fortuneMade_[s] && !envyDone_[s]) return s;
    }
    return -1;
}

bool PaiGowState::EnvyStepDone(int seat) const { return ValidSeat(seat) && envyDone_[seat]; }
