#include "games/craps/CrapsState.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "platform/base/DebugLog.h"

namespace {
bool ValidCrapsSeat(int seat) { return seat >= 0 && seat < kCrapsSeats; }
// The smallest multiple of `step` that is at least `value`.
int RoundUpToMultiple(int value, int step) { return (value + step - 1) / step * step; }
}  // namespace

CrapsState::CrapsState(CrapsTableHooks& hooks) : hooks_(hooks) {
    for (auto& seat : lastBets)
        for (Money& m : seat) m = Money{0, 0};
}

CrapsState::~CrapsState() = default;

void CrapsState::Init() {
    for (int slot = 0; slot < kCrapsSlots; ++slot) bets_[slot] = std::make_unique<CrapsBet>(*this, slot, crapsBetIDs[slot]);
    for (auto& seat : lastBets)
        for (Money& m : seat) m = Money{0, 0};
    speechEvent = -1;
    speechSpeaker = -1;
    roller = UseAutoRoll() ? -1 : 1;
    lastShooter = 1;
    rollCount = shooterChosen = point = diceRolled = diceShown = tutorialShown = shooterStreak = lastOutcome = 0;
    ResetForNewGame();
}

void CrapsState::ResetForNewGame() {
    SetCurPlayerIndex(-1, false);
    focusSeat = -1;
    for (int seat = 0; seat < kCrapsSeats; ++seat) {
        if (CasinoPlayer* p = GetPlayer(seat)) p->bFinishedThisGame = p->bHasBet = p->bSitsOut = 0;
    }
    for (auto& bet : bets_)
        if (bet) bet->ResetResults();
    for (bool& s : settled) s = false;
    diceRolled = diceShown = 0;
}

void CrapsState::SetCurPlayerIndex(int seat, bool chips) {
    curPlayer = seat;
    hooks_.HighlightPlaque(seat != -1, seat, seat != -1 && chips);
}

CasinoPlayer* CrapsState::GetCurPlayer() { return ValidCrapsSeat(curPlayer) ? GetPlayer(curPlayer) : nullptr; }

CasinoPlayer* CrapsState::GetPlayer(int seat) { return ValidCrapsSeat(seat) ? TheCasinoSeam().GetPlayer(seat) : nullptr; }

CrapsBet* CrapsState::GetBet(int slot) { return slot >= 0 && slot < kCrapsSlots ? bets_[slot].get() : nullptr; }

int CrapsState::GetIndexOfBetFromID(int id) {
    for (int slot = 0; slot < kCrapsSlots; ++slot)
        if (crapsBetIDs[slot] == id) return slot;
    OSAssertNamed("false");
    return -1;
}

CrapsBet* CrapsState::GetBetFromID(int id) { return GetBet(GetIndexOfBetFromID(id)); }

bool CrapsState::MadeThisBet(int seat, int id) {
    CrapsBet* bet = GetBetFromID(id);
    return bet && ValidCrapsSeat(seat) && bet->HasStake(seat);
}

bool CrapsState::AnyPlayerMadeThisBet(int id) { return CountHolders(id) > 0; }

int CrapsState::CountHolders(int id) {
    int n = 0;
    for (int seat = 0; seat < kCrapsSeats; ++seat) n += MadeThisBet(seat, id) ? 1 : 0;
    return n;
}

bool CrapsState::HasMoneyOnTheTable(int seat) {
    for (auto& bet : bets_)
        if (bet && bet->HasStake(seat)) return true;
    return false;
}

bool CrapsState::MadeComeNumberBet(int seat) {
    for (int i = 0; i < 6; ++i)
        if (MadeThisBet(seat, CrapsBetID::comePoint4 + i)) return true;
    return false;
}

bool CrapsState::MadeDontComeNumberBet(int seat) {
    for (int i = 0; i < 6; ++i)
        if (MadeThisBet(seat, CrapsBetID::dontComePoint4 + i)) return true;
    return false;
}

bool CrapsState::CheckOddsBetAndFlash(int seat, int bet, int odds, bool flash, bool ignoreOdds) {
    if (!MadeThisBet(seat, bet) || (MadeThisBet(seat, odds) && !ignoreOdds)) return true;
    if (flash) hooks_.FlashAreaHighlight(bet);
    return false;
}

bool CrapsState::CheckForComeOddsBets(int seat, bool flash, bool ignoreOdds) {
    for (int i = 0; i < 6; ++i)
        if (!CheckOddsBetAndFlash(seat, CrapsBetID::comePoint4 + i, CrapsBetID::comeOdds4 + i, flash, ignoreOdds))
            return true;
    return false;
}

bool CrapsState::CheckForDontComeOddsBets(int seat, bool flash, bool ignoreOdds) {
    for (int i = 0; i < 6; ++i)
        if (!CheckOddsBetAndFlash(seat, CrapsBetID::dontComePoint4 + i, CrapsBetID::dontComeOdds4 + i, flash,
                                  ignoreOdds))
            return true;
    return false;
}

void CrapsState::ClearAllBets(int seat) {
    for (auto& bet : bets_)
        if (bet) bet->ClearBet(seat, 0);
}

Money CrapsState::StakesStillOut(int seat) {
    Money total{0, 0};
    const bool decidedRoll = ValidCrapsSeat(seat) && diceShown && !settled[seat];
    for (auto& bet : bets_) {
        if (!bet) continue;
        Money out = bet->StakeStillOut(seat);
        if (decidedRoll && bet->HasStake(seat)) {
            const int code = ResolveBet(bet->GetID());
            const bool stays = code == kCrapsNoDecision || (code == kCrapsWin && IsPlaceBet(bet->GetID()));
            if (!stays) out = Money{0, 0};
        }
        total = total + out + bet->CommissionOn(out);
    }
    return total;
}

void CrapsState::DecidedReturn(int seat, Money& back, Money& staked) {
    if (!ValidCrapsSeat(seat) || !diceShown || settled[seat] || !GetPlayer(seat)) return;
    // As SettleSeat settles them.
    for (auto& bet : bets_) {
        if (!bet || !bet->HasStake(seat)) continue;
        const int code = ResolveBet(bet->GetID());
        if (code == kCrapsNoDecision) continue;
        back = back + bet->AmountBack(seat, code);
        if (!(code == kCrapsWin && IsPlaceBet(bet->GetID()))) staked = staked + bet->GetStake(seat);
    }
}

void CrapsState::ReturnBetsToPlayer(int seat) {
    if (!ValidCrapsSeat(seat)) return;
    CasinoPlayer* player = GetPlayer(seat);
    // Once the dice are out their decisions stand, for a seat whose turn to
    // be settled has not come yet too.
    if (player && diceRolled && !settled[seat]) SettleSeat(seat);
    // Everything still the seat's goes back, contract bets too: the seat's
    // next occupant must not inherit them. What was settled is not paid again.
    for (auto& bet : bets_) {
        if (!bet) continue;
        const Money out = bet->StakeStillOut(seat);
        if (player && (out.dollars > 0 || out.cents > 0)) player->AddToBank(out + bet->CommissionOn(out));
        bet->ClearBet(seat, 0);
    }
}

void CrapsState::TakeDownRemovableBets(int seat) {
    CasinoPlayer* player = GetPlayer(seat);
    // Only what the owner could take down now comes back: a pass line behind
    // its point and the come points are contracts and stay.
    const int current = curPlayer;
    curPlayer = seat;
    bool mayTake[kCrapsSlots];
    for (int slot = 0; slot < kCrapsSlots; ++slot)
        mayTake[slot] = bets_[slot] && (IsOpenToBetChanges(bets_[slot].get()) || CanRemoveABetHere(bets_[slot].get()));
    curPlayer = current;
    for (auto& bet : bets_) {
        if (!bet || !mayTake[bet->GetSlot()]) continue;
        const Money out = bet->StakeStillOut(seat);
        if (out.dollars <= 0 && out.cents <= 0) continue;
        if (player) player->AddToBank(out + bet->CommissionOn(out));
        bet->ClearBet(seat, 0);
    }
}

int CrapsState::GetMaxOdds(int seat, int slot) {
    CrapsBet* bet = GetBet(slot);
    if (!bet || !ValidCrapsSeat(seat)) return 0;
    const int id = bet->GetID();
    const int b = bet->GetInitialBet(seat).dollars;
    const int f = GetFreeOdds();
    const int m = b * f;
    int number = 0;
    if (id == CrapsBetID::passOdds || id == CrapsBetID::dontPassOdds) number = point;
    else if (IsComeOddsBet(id) || IsDontComeOddsBet(id)) number = CrapsBetNumber(id);
    const bool point4or10 = number == 4 || number == 10;
    const bool point5or9 = number == 5 || number == 9;
    const bool point6or8 = number == 6 || number == 8;
    const bool lineOdds = id == CrapsBetID::passOdds;
    if (IsPointOddsBet(id)) {
        if (point4or10) return m;
        if (point5or9 && (!lineOdds || f <= 2)) {
            if (f != 1) return m;
            return m == 5 ? 6 : RoundUpToMultiple(m, 10);
        }
        if (point6or8 && (!lineOdds || f <= 2)) {
            if (f == 1) return b % 3 == 0 ? b / 3 * 5 : RoundUpToMultiple(m, 5);
            if (f == 2) return b % 2 == 0 ? 2 * b + b / 2 : RoundUpToMultiple(m, 5);
            return m;
        }
        return m;
    }
    if (IsContrarianOddsBet(id)) {
        if (point4or10) return 2 * m;
        if (point5or9) return (m % 2 != 0 && f <= 2 ? m + 1 : m) * 3 / 2;
        if (point6or8) return (m % 5 != 0 && f <= 2 ? RoundUpToMultiple(m, 5) : m) * 6 / 5;
    }
    return m;
}

bool CrapsState::IsNoLimitTable() { return TheCasinoSeam().GetMaxDollarBet() == 1000000000; }

bool CrapsState::CanPlaceABetHere(CrapsBet* bet) {
    if (!bet || !ValidCrapsSeat(curPlayer)) return false;
    const int slot = bet->GetSlot();
    const bool sharedCircle = (slot >= 15 && slot <= 21) || (slot >= 25 && slot <= 31);
    if (sharedCircle) return !bet->AnyBetsMadeHere() || bet->HasStake(curPlayer);
    return IsOpenToBetChanges(bet);
}

bool CrapsState::IsOpenToBetChanges(CrapsBet* bet) {
    if (!bet || !ValidCrapsSeat(curPlayer)) return false;
    const int seat = curPlayer;
    const int id = bet->GetID();
    switch (id) {
    case CrapsBetID::passLine: return point == 0 || !bet->HasStake(seat);
    case CrapsBetID::passOdds: return point != 0 && MadeThisBet(seat, CrapsBetID::passLine);
    case CrapsBetID::dontPass: return point == 0;
    case CrapsBetID::dontPassOdds: return point != 0 && MadeThisBet(seat, CrapsBetID::dontPass);
    case CrapsBetID::come:
    case CrapsBetID::dontCome: return point != 0;
    default: break;
    }
    if ((id >= CrapsBetID::big6 && id <= CrapsBetID::horn) || id == CrapsBetID::field) return true;
    if (IsComeOddsBet(id)) return MadeThisBet(seat, id - 6) || bet->HasStake(seat);
    if (IsDontComeOddsBet(id)) return MadeThisBet(seat, id - 6) || bet->HasStake(seat);
    if (IsPlaceBet(id) || IsBuyBet(id) || IsLayBet(id)) return point != 0 || MakeAllBetsActive();
    return false;
}

bool CrapsState::CanRemoveABetHere(CrapsBet* bet) {
    if (!bet || !ValidCrapsSeat(curPlayer)) return false;
    const int seat = curPlayer;
    const int id = bet->GetID();
    if (id == CrapsBetID::dontPass) return !MadeThisBet(seat, CrapsBetID::dontPassOdds);
    if (IsDontComePointBet(id)) return !MadeThisBet(seat, id + 6);
    // A lay bet may come down whenever its owner may bet.
    return IsPlaceBet(id) || IsLayBet(id);
}

void CrapsState::SaveLastBets() {
    if (point != 0) return;
    for (int seat = 0; seat < kCrapsSeats; ++seat)
        for (int slot = 0; slot < kCrapsSlots; ++slot)
            lastBets[seat][slot] = bets_[slot] ? bets_[slot]->GetStake(seat) : Money{0, 0};
}

bool CrapsState::LastBetValid(int seat) {
    if (point != 0 || !ValidCrapsSeat(seat)) return false;
    for (Money m : lastBets[seat])
        if (m.dollars >= 1) return true;
    return false;
}

void CrapsState::PlaceLastBet(int seat) {
    if (!LastBetValid(seat)) return;
    CasinoPlayer* player = GetPlayer(seat);
    if (!player || !player->IsHuman() || player->bHasBet) return;
    TakeDownRemovableBets(seat);
    for (int slot = 0; slot < kCrapsSlots; ++slot) {
        Money remembered = lastBets[seat][slot];
        // Come and don't come points are only ever filled by a come bet travelling.
        const int id = crapsBetIDs[slot];
        if (IsComePointBet(id) || IsDontComePointBet(id)) continue;
        if (remembered.dollars >= 1 && bets_[slot]) bets_[slot]->AddToBet(remembered, 0, true);
    }
    player->bHasBet = 1;
    hooks_.RefreshDisplay();
    hooks_.DeleteFinishedBettingDialog();
    hooks_.ContinueRound();
}

bool CrapsState::IsBetBelowMinimum(int seat) {
    Money total{0, 0};
    for (auto& bet : bets_)
        if (bet) total = total + bet->GetStake(seat);
    return total < Money{TheCasinoSeam().GetMinDollarBet(), 0};
}

bool CrapsState::NotShowingBets(int seat) {
    for (auto& bet : bets_)
        if (bet && bet->GetStake(seat).dollars != 0 && !hooks_.IsChipStackShown(bet->GetSlot(), seat)) return true;
    return false;
}

bool CrapsState::PreGame() {
    if (point != 0) return false;
    for (int seat = 0; seat < kCrapsSeats; ++seat)
        if (HasMoneyOnTheTable(seat)) return false;
    for (int seat = 0; seat < kCrapsSeats; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && hooks_.PlayerInGame(seat) && !p->bHasBet && !p->bSitsOut) return true;
    }
    return false;
}

void CrapsState::ClearWonAndReturnedBets() {
    for (auto& bet : bets_) {
        if (!bet || IsPlaceBet(bet->GetID())) continue;
        bet->ClearStakesDecided(kCrapsWin);
        bet->ClearStakesDecided(kCrapsReturned);
    }
}

void CrapsState::ClearLostBets() {
    for (auto& bet : bets_)
        if (bet) bet->ClearStakesDecided(kCrapsLose);
}

bool CrapsState::AnyLosingBets() {
    for (auto& bet : bets_)
        if (bet && bet->result == kCrapsLose) return true;
    return false;
}

// ---- Settings ----

CrapsSettings CrapsState::GetCrapsSettings(int seat) {
    return DecodeCrapsSettings(hooks_.GetCrapsSettingsBlock(seat), kCrapsSettingsSize);
}

void CrapsState::StoreHostSettings(const CrapsSettings& settings) {
    EncodeCrapsSettings(settings, hooks_.GetCrapsSettingsBlock(-1));
}

void CrapsState::SetHostSwitch(int32_t CrapsSettings::*field, bool on) {
    CrapsSettings s = GetCrapsSettings(-1);
    s.*field = on;
    StoreHostSettings(s);
}

int CrapsState::GetFreeOdds() {
    if (TheCasinoSeam().InOrEnteringATournament()) return 2;
    return CrapsFreeOddsMultiple(GetCrapsSettings(-1).freeOdds);
}
bool CrapsState::UseMaxOdds() { return GetCrapsSettings(-1).useMaxOdds != 0; }
bool CrapsState::ShowBigDice() { return GetCrapsSettings(-1).showBigDice != 0; }
bool CrapsState::IsDealerVoiceOptionOn() { return GetCrapsSettings(-1).dealerVoice != 0; }
bool CrapsState::UseAutoRoll() { return GetCrapsSettings(-1).autoRoll != 0; }
bool CrapsState::ShouldShowContinueButton() { return GetCrapsSettings(-1).showContinueButton != 0; }
bool CrapsState::MakeAllBetsActive() {
    return !TheCasinoSeam().InOrEnteringATournament() && GetCrapsSettings(-1).allBetsWorking != 0;
}

void CrapsState::SetFreeOdds(int choice) {
    CrapsSettings s = GetCrapsSettings(-1);
    s.freeOdds = static_cast<int8_t>(choice >= 0 && choice <= 4 ? choice : 1);
    StoreHostSettings(s);
}
void CrapsState::SetUseMaxOdds(bool on) { SetHostSwitch(&CrapsSettings::useMaxOdds, on); }
void CrapsState::SetShowBigDice(bool on) { SetHostSwitch(&CrapsSettings::showBigDice, on); }
void CrapsState::SetDealerVoiceOption(bool on) { SetHostSwitch(&CrapsSettings::dealerVoice, on); }
void CrapsState::SetUseAutoRoll(bool on) { SetHostSwitch(&CrapsSettings::autoRoll, on); }
void CrapsState::SetShouldShowContinueButton(bool on) {
    SetHostSwitch(&CrapsSettings::showContinueButton, on);
    hooks_.SaveHostSettings();
}
void CrapsState::SetMakeAllBetsActive(bool on) { SetHostSwitch(&CrapsSettings::allBetsWorking, on); }
