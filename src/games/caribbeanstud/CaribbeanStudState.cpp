#include "games/caribbeanstud/CaribbeanStudState.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/shell/CasinoShell.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/stud/TableHandRanking.h"

namespace {
Money CsCoinDollar() { return Money{kCaribbeanStudCoinDollars, 0}; }
}  // namespace

CaribbeanStudState::CaribbeanStudState(StudTable& table) : StudState(CaribbeanStudSetup(), table) {}

void CaribbeanStudState::ResetForNewGame() {
    StudState::ResetForNewGame();
    for (int s = 0; s < kCaribbeanStudSeats; ++s) {
        anteResult_[s] = callResult_[s] = kCaribbeanStudNoResult;
        jackpotCoin_[s] = jackpotHandWithoutCoin_[s] = wonJackpotPrize_[s] = 0;
    }
}

// ---- Rule queries ----------------------------------------------------------------------------

int CaribbeanStudState::GetHandValue(int seat) const { return CaribbeanStudHandValue(GetHand(seat)); }

bool CaribbeanStudState::DidDealerQualify() const { return CaribbeanStudDealerQualifies(GetHand(kStudDealerSeat)); }

bool CaribbeanStudState::PlayerCanMakeInitialBet(int seat) const {
    CasinoPlayer* p = GetPlayer(seat);
    return p && CaribbeanStudCanMakeInitialBet(p->GetBank(), TheCasinoSeam().GetMinDollarBet());
}

int CaribbeanStudState::GetAnteResult(int seat) const {
    return ValidCsSeat(seat) ? anteResult_[seat] : kCaribbeanStudNoResult;
}

int CaribbeanStudState::GetCallResult(int seat) const {
    return ValidCsSeat(seat) ? callResult_[seat] : kCaribbeanStudNoResult;
}

CardValue CaribbeanStudState::GetUpCard() const {
    return GetPlayerCard(kStudDealerSeat, kCaribbeanStudHandSize - 1);
}

// ---- Decisions, chips and settlement ---------------------------------------------------------

void CaribbeanStudState::WantsToFold(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidCsSeat(seat)) return;
    ShowHandFaceDown(seat);
    if (fold) {
        SetFolded(seat, true);
        anteResult_[seat] = kCaribbeanStudFolded;
        p->SetLastNet(Money{0, 0});
        BankOperation settlement;
        GetBet(seat, kCaribbeanStudAnteBet).Payout(seat, kStudBetLoses);
        p->bFinishedThisGame = 1;
        return;
    }
    // The call is twice the ante whatever the table maximum; the bank must
    // cover it (AcceptChip).
    Money call = CaribbeanStudCallAmount(GetAnteBetAmount(seat));
    const int saved = curPlayer_;
    curPlayer_ = seat;
    GetBet(seat, kCaribbeanStudCallBet).AddToBet(call, 0, false);
    curPlayer_ = saved;
}

void CaribbeanStudState::ApplyDecision(int seat, int choice) { WantsToFold(seat, choice == kCaribbeanStudFold); }

bool CaribbeanStudState::AcceptChip(StudBet& bet, Money& amount, int) {
    // Taking chips back is always allowed.
    if (amount.Cents() < 0) return true;
    CasinoPlayer* p = GetCurPlayer();
    if (!p) return false;
    const int seat = GetCurPlayerIndex();
    if (bet.Seat() != seat) return true;
    const int chip = CaribbeanStudChipAmount(amount.dollars, p->GetDollarBetToBePlaced(), TheCasinoSeam().GetMinDollarBet());
    if (chip <= 0) return true;
    const CaribbeanStudChipVerdict verdict =
        bet.Kind() == kCaribbeanStudAnteBet
            ? CheckCaribbeanStudAnteChip(chip, GetAnteBetAmount(seat).dollars, p->GetBankDollars())
            : CheckCaribbeanStudCallChip(chip, p->GetBankDollars());
    if (verdict == CaribbeanStudChipVerdict::kAccepted) return true;
    // Only a human is told; a computer seat simply goes on without it.
    if (p->IsHuman())
        TheCasinoSeam().ShowMessage(CaribbeanStudChipRefusalKey(verdict), CaribbeanStudChipRefusalTitleKey(),
                                    kMessageFlagsOK);
    return false;
}

CaribbeanStudState::Settlement CaribbeanStudState::SettlementOf(int seat) const {
    const CardValue* hand = GetHand(seat);
    const CardValue* dealer = GetHand(kStudDealerSeat);
    Settlement s;
    s.dealerQualifies = CaribbeanStudDealerQualifies(dealer);
    s.ante = s.dealerQualifies ? CaribbeanStudHandResult(hand, dealer) : kCaribbeanStudWins;
    // A returned call is a push for the table's markers.
    s.call = s.dealerQualifies ? s.ante : kStudBetPush;
    s.callOdds = CaribbeanStudCallOdds(CaribbeanStudHandValue(hand));
    return s;
}

CaribbeanStudCoinSettlement CaribbeanStudState::CoinOf(int seat) const {
    return SettleCaribbeanStudCoin(GetHandValue(seat), IsFolded(seat), GetProgressiveJackpotAmount());
}

StudSeatMoney CaribbeanStudState::SeatMoney(int seat) {
    StudSeatMoney money;
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidCsSeat(seat)) return money;
    const bool dealerUp = IsHandFaceUp(kStudDealerSeat);
    if (MadeJackpotBet(seat)) {
        const bool known = dealerUp || DecisionMade(seat) || IsFolded(seat) || p->bFinishedThisGame;
        const CaribbeanStudCoinSettlement coin = known ? CoinOf(seat) : CaribbeanStudCoinSettlement{};
        money.Add(SideStake(seat), known, coin.won ? coin.toBank : Money{0, 0});
    }
    if (p->bFinishedThisGame) return money;
    const Settlement s = dealerUp ? SettlementOf(seat) : Settlement{};
    const Money ante = GetStake(seat, kCaribbeanStudAnteBet);
    const Money call = GetStake(seat, kCaribbeanStudCallBet);
    money.Add(ante, dealerUp, StudPayoutReturn(ante, s.ante));
    money.Add(call, dealerUp, StudPayoutReturn(call, s.call, s.callOdds, 1));
    return money;
}

void CaribbeanStudState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidCsSeat(seat) || IsFolded(seat)) return;
    p->SetLastNet(Money{0, 0});
    const Settlement s = SettlementOf(seat);
    // Both bets are paid before the bank's notices act: a bank replaced on
    // the way takes the rest of the payouts.
    BankOperation operation;
    GetBet(seat, kCaribbeanStudAnteBet).Payout(seat, s.ante);
    GetBet(seat, kCaribbeanStudCallBet).Payout(seat, s.call, s.callOdds, 1);
    anteResult_[seat] = s.ante;
    callResult_[seat] = s.dealerQualifies ? s.ante : kCaribbeanStudReturned;
    if (!jackpotCoin_[seat]) jackpotHandWithoutCoin_[seat] = GetHandValue(seat) > TABLE_HAND_STRAIGHT;
}

// ---- The jackpot coin ------------------------------------------------------------------------

void CaribbeanStudState::InsertCoin(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidCsSeat(seat) || jackpotCoin_[seat]) return;
    p->AddToBank(Money{0, 0} - CsCoinDollar());
    jackpotCoin_[seat] = 1;
}

void CaribbeanStudState::TakeBackJackpotBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !ValidCsSeat(seat) || !jackpotCoin_[seat]) return;
    jackpotCoin_[seat] = 0;
    p->AddToBank(CsCoinDollar());
}

bool CaribbeanStudState::MadeJackpotBet(int seat) const { return ValidCsSeat(seat) && jackpotCoin_[seat]; }

bool CaribbeanStudState::LastJackpotCoin(int seat) const { return ValidCsSeat(seat) && lastJackpotCoin_[seat]; }

bool CaribbeanStudState::PayoutJackpot(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !MadeJackpotBet(seat)) return false;
    const CaribbeanStudCoinSettlement coin = CoinOf(seat);
    // The coin leaves the table whatever the bank: the settlement must end.
    jackpotCoin_[seat] = 0;
    BankOperation operation;
    if (!coin.won) {
        p->AddToNet(coin.net);
        return false;
    }
    wonJackpotPrize_[seat] = 1;
    // A bank at its ceiling takes only part: the net books what it took.
    p->AddToNet(p->AddToBank(coin.toBank));
    return true;
}

int CaribbeanStudState::GetNextPlayerToResolveJackpotFor() const {
    CaribbeanStudCoinSeat seats[kCaribbeanStudSeats];
    for (int s = 0; s < kCaribbeanStudSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        seats[s].occupied = IsOccupied(s);
        seats[s].sittingOut = p && p->bSitsOut;
        seats[s].resolved = p && p->bFinishedThisGame;
        seats[s].coinIn = jackpotCoin_[s] != 0;
    }
    return NextCaribbeanStudCoinSeat(seats);
}

bool CaribbeanStudState::WouldHaveWonLowJackpotMoney(int seat) const {
    return ValidCsSeat(seat) && CaribbeanStudWouldHaveWonLowJackpot(jackpotHandWithoutCoin_[seat], GetHandValue(seat));
}

bool CaribbeanStudState::WouldHaveWonTheJackpot(int seat) const {
    return ValidCsSeat(seat) &&
           CaribbeanStudWouldHaveWonTheJackpot(jackpotHandWithoutCoin_[seat], GetHandValue(seat));
}

bool CaribbeanStudState::WonTheJackpot(int seat) const {
    return ValidCsSeat(seat) &&
           CaribbeanStudWonTheJackpot(wonJackpotPrize_[seat], jackpotCoin_[seat], GetHandValue(seat));
}

int CaribbeanStudState::GetProgressiveJackpotAmount() {
    return epoProductShell ? epoProductShell->caribbeanStudJackpot : kCaribbeanStudJackpotDollars;
}

void CaribbeanStudState::SetProgressiveJackpotAmount(int) {
    if (epoProductShell) epoProductShell->caribbeanStudJackpot = kCaribbeanStudJackpotDollars;
}

void CaribbeanStudState::IncrementProgressiveJackpot() { SetProgressiveJackpotAmount(0); }

// ---- Seat orders -------------------------------------------------------------------------------

int CaribbeanStudState::GetNextPlayerToBeDealtACard() const {
    const int dealerCards = GetNumCardsPlayerHasInHand(kStudDealerSeat);
    for (int s : spec_.dealingOrder) {
        if (s == kStudDealerSeat) break;
        CasinoPlayer* p = GetPlayer(s);
        if (!IsPlaying(s) || !p->bHasBet) continue;
        if (GetNumCardsPlayerHasInHand(s) == dealerCards && dealerCards < HandSize(s)) return s;
    }
    return dealerCards < HandSize(kStudDealerSeat) ? kStudDealerSeat : -1;
}

// ---- The coin beside the circles ---------------------------------------------------------------

Money CaribbeanStudState::SideStake(int seat) const { return MadeJackpotBet(seat) ? CsCoinDollar() : Money{0, 0}; }

void CaribbeanStudState::ReturnSideStake(int seat, bool giveBack) {
    if (!MadeJackpotBet(seat)) return;
    if (giveBack) {
        TakeBackJackpotBet(seat);
    } else {
        jackpotCoin_[seat] = 0;
    }
    GetTable().ShowAll();
}

void CaribbeanStudState::SaveLastSideBets() {
    for (int s = 0; s < kCaribbeanStudSeats; ++s) lastJackpotCoin_[s] = jackpotCoin_[s];
}

void CaribbeanStudState::PlaceLastSideBets(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !LastJackpotCoin(seat)) return;
    // A coin only beside an ante, and only while the call stays covered.
    const Money ante = GetAnteBetAmount(seat);
    if (ante.Cents() > 0 && CaribbeanStudCanAddCoin(p->GetBank(), ante)) InsertCoin(seat);
}
