// CasinoPlayer: the bank, loans, credit cards, the bank resets and the
// tournament set-aside.

#include <algorithm>
#include <cstdio>

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CreditLevels.h"
#include "casino/money/HallOfFame.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/ProfileNotices.h"

void CasinoPlayer::MarkForSave() {
    if (!IsHuman()) return;
    CasinoPlayer& owner = BankOwner();
    if (BankOperation::InProgress())
        BankOperation::MarkForSave(&owner);
    else
        owner.SaveIfHuman();
}

namespace {
bool savesWaitForThePass = false;
}  // namespace

void CasinoPlayer::SetSavesWaitForThePass(bool on) { savesWaitForThePass = on; }

void CasinoPlayer::SaveIfHuman() {
    // A profile without a file (a seat being set up) has nowhere to go yet.
    if (!IsHuman() || fileName[0] == '\0') return;
    CasinoSeam& seam = TheCasinoSeam();
    if (savesWaitForThePass && seat >= 0 && seam.InAGameRoom() && seam.GetPlayer(seat) == this) {
        saveWaiting_ = true;
        return;
    }
    SaveNow();
}

bool CasinoPlayer::SaveNow() {
    saveWaiting_ = false;
    if (!IsHuman() || fileName[0] == '\0') return false;
    if (SaveSettingsToFile()) return true;
    DebugString("The player file of %s could not be saved\n", GetName());
    return false;
}

void CasinoPlayer::Queue(Notice notice) { BankOperation::Queue(this, notice); }

void CasinoPlayer::StoreBank(Money amount) {
    const int64_t cents = std::min(amount.Cents(), kBankCeilingCents);
    GetCasinoSettings().SetBank(MoneyFromCents(cents));
}

void CasinoPlayer::SetBank(Money amount) {
    BankOperation op;
    CasinoSeam& seam = TheCasinoSeam();
    StoreBank(amount);
    if (seat != -1) seam.ShowPlayerBank(seat);
    if (IsHuman() && !seam.InOrEnteringATournament()) {
        if (IsOverCreditLimit()) {
            if (!bTakingLoan && CanRepayALoan()) {
                Queue(Notice::RepayLoan);
                RepayALoan(false);
            }
            if (AwardNextCreditCard()) Queue(GetCreditLevel() == kMaxCreditLevel ? Notice::BillionReset : Notice::CreditCard);
        }
        // Also a profile that was saved at level 6.
        if (GetCreditLevel() == kMaxCreditLevel) Queue(Notice::BillionReset);
    }
    if (IsHuman() && seam.InATournament() && !seam.IsReturningBets())
        tournamentNet = GetBank() - Money{seam.GetTournamentBuyIn(), 0};
    MarkForSave();
}

Money CasinoPlayer::AddToBank(Money amount) {
    BankOperation op;
    const int64_t bank = GetBank().Cents();
    int64_t add = amount.Cents();
    if (add > 0) add = std::min(add, std::max<int64_t>(0, kBankCeilingCents - bank));
    const Money applied = MoneyFromCents(add);
    SetBank(MoneyFromCents(bank + add));
    TheCasinoSeam().SaveSpecialNet(*this, seat, applied);
    // A tournament's chips are not money: they make no money record.
    if (hallOfFame && seat >= 0 && !TheCasinoSeam().InOrEnteringATournament()) {
        const Money now = GetBank();
        hallOfFame->SubmitRecord(seat, 0, now);
        hallOfFame->SubmitRecord(seat, HOF_RECORD_BIGGEST_COMEBACK, now, lowestBank, startBank);
    }
    return applied;
}

bool CasinoPlayer::CanPlaceMinBet() { return GetBankDollars() >= TheCasinoSeam().GetMinDollarBet(); }

int CasinoPlayer::GetAmountPlayerCanBeLoaned() { return LoanAmountForLevel(GetCreditLevel()); }

bool CasinoPlayer::CanTakeOutALoan() {
    CasinoSeam& seam = TheCasinoSeam();
    if (GetCasinoSettings().IsLoanOut() || seam.InATournament()) return false;
    Money amount = GetBank();
    if (seam.InAGameRoom()) seam.GetTotalBet(seat, amount);
    return amount.dollars < 1000;
}

void CasinoPlayer::TakeOutALoan() {
    BankOperation op;
    GetCasinoSettings().SetLoanOut(true);
    bTakingLoan = 1;
    AddToBank(Money{GetAmountPlayerCanBeLoaned(), 0});
    bTakingLoan = 0;
    MarkForSave();
}

bool CasinoPlayer::CanRepayALoan() {
    return GetCasinoSettings().IsLoanOut() && IsOverCreditLimit() && !TheCasinoSeam().InATournament() &&
           GetBankDollars() >= GetAmountPlayerCanBeLoaned();
}

bool CasinoPlayer::RepayALoan(bool force) {
    if (!force && (!GetCasinoSettings().IsLoanOut() || !IsOverCreditLimit())) return false;
    BankOperation op;
    const Money loan{GetAmountPlayerCanBeLoaned(), 0};
    GetCasinoSettings().SetLoanOut(false);
    SetBank(GetBank() - loan);
    MarkForSave();
    return true;
}

bool CasinoPlayer::IsOverCreditLimit() {
    const int level = GetCreditLevel();
    if (level >= kMaxCreditLevel) return false;
    return GetBankDollars() >= CreditLevelThreshold(level + 1);
}

bool CasinoPlayer::AwardNextCreditCard() {
    if (!IsOverCreditLimit() || GetCasinoSettings().IsLoanOut()) return false;
    SetCreditLevel(HighestCreditLevelFor(GetBankDollars(), GetCreditLevel()));
    MarkForSave();
    return true;
}

bool CasinoPlayer::ResetBank(bool silent, int dollars) {
    BankOperation op;
    CasinoSeam& seam = TheCasinoSeam();
    if (!silent && seam.ShowMessage("SID_CASINO_RESETPLAYER_MESSAGE", "SID_CASINO_RESETPLAYER_TITLE",
                                    kMessageFlagsYesNo) != kMessageYes)
        return false;
    CasinoPlayer& owner = BankOwner();
    CasinoSettings block = GetCasinoSettings();
    StoreBank(Money{dollars, 0});
    block.SetLoanOut(false);
    block.SetCreditLevel(dollars == kBillionResetDollars ? kBillionResetLevel : 0);
    block.SetKenoWinnings(0);
    const int games = std::min(kCasinoGames, NumberOfGames());
    for (int g = 0; g < games; ++g) {
        Player::ClearGameStats(g);
        if (&owner != this) owner.Player::ClearGameStats(g);
    }
    net = Money{0, 0};
    lastNet = Money{0, 0};
    bLostLastHand = 0;
    streak = 0;
    // Every ticket is emptied in place: nothing is left to delete one by one.
    block.ClearKenoTickets();
    MarkForSave();
    if (seam.InAGameRoom()) seam.ShowPlayerBank(seat);
    if (dollars == kBillionResetDollars) {
        Queue(Notice::BillionMessage);
        if (hallOfFame && seat >= 0) hallOfFame->SubmitRecord(seat, 0, Money{kBankCeilingDollars, 0});
    }
    Queue(Notice::BankReset);
    return true;
}

void CasinoPlayer::StoreExtraMoneyInTournamentBank() {
    BankOperation op;
    CasinoSeam& seam = TheCasinoSeam();
    const Money bank = GetBank();
    if (seam.HandleTournamentFeesLater()) {
        tournamentSetAside = bank;
        SetSwissBankAccount(bank);
        return;
    }
    // A second seat of one person plays from the first seat's bank, whose
    // money above the buy-in is set aside already.
    if (&BankOwner() != this) return;
    const int buyIn = seam.GetTournamentBuyIn();
    // The file says, from the same write as the bank on, that a table
    // tournament runs and what it set aside: a run that ends without
    // ending it has it ended at the next start.
    TableTournament record;
    record.present = true;
    record.room = seam.GetCurrentRoomNumber();
    if (bank.dollars < buyIn) {
        SetTableTournament(record);
        MarkForSave();
        return;
    }
    GetCasinoSettings().SetSwissBankAccount(bank);
    tournamentSetAside = bank - Money{buyIn, 0};
    record.dollars = tournamentSetAside.dollars;
    record.cents = tournamentSetAside.cents;
    SetTableTournament(record);
    SetBank(Money{buyIn, 0});
}

void CasinoPlayer::ReturnExtraMoneyFromTournamentBank() {
    BankOperation op;
    const Money m = tournamentSetAside;
    tournamentSetAside = Money{0, 0};
    SetTableTournament(TableTournament{});
    SetSwissBankAccount(Money{0, 0});
    if (m.Cents() == 0) return;
    // The player's own money: what a bank at its ceiling cannot take is
    // held for him, in the same write.
    const int64_t rest = m.Cents() - AddToBank(m).Cents();
    if (rest > 0) BankOwner().HoldForBank(MoneyFromCents(rest));
}

void CasinoPlayer::Carry(Notice notice) {
    CasinoSeam& seam = TheCasinoSeam();
    switch (notice) {
        case Notice::RepayLoan:
            seam.ShowRepayLoanNotice(GetName());
            break;
        case Notice::CreditCard:
            seam.ShowCreditCardNotice(*this);
            break;
        case Notice::BillionReset:
            // Another notice may have reset the bank already.
            if (GetCreditLevel() == kMaxCreditLevel) ResetBank(true, kBillionResetDollars);
            break;
        case Notice::BankReset:
            seam.BankWasReset(seat);
            break;
        case Notice::BillionMessage: {
            char key[64];
            std::snprintf(key, sizeof key, "SID_CASINO_RESETBANKAFTERBILLION_MESSAGE_%d", random(0, 5));
            seam.ShowNotice(key, "SID_CASINO_RESETBANKAFTERBILLION_TITLE");
            break;
        }
    }
}

TableStake HeldRecord(int64_t cents) {
    TableStake stake;
    if (cents <= 0) return stake;
    const Money m = MoneyFromCents(cents);
    stake.dollars = m.dollars;
    stake.cents = m.cents;
    return stake;
}

void CasinoPlayer::HoldForBank(Money amount) {
    const int64_t cents = amount.Cents();
    if (cents <= 0) return;
    // The profile's record keeps no more than a bank can ever take: more
    // could never be paid in, and a cut record would lose it unseen at the
    // next start. The player is told of what is not kept.
    const int64_t kept = std::min(cents, std::max<int64_t>(0, kMostHeldCents - heldCents_));
    if (kept < cents) ReportMoneyNotHeld(GetName(), MoneyFromCents(cents - kept), MoneyFromCents(kMostHeldCents));
    if (kept <= 0) return;
    heldCents_ += kept;
    DebugString("%s's bank is at its ceiling: %lld cents are held until it has room\n", GetName(),
                static_cast<long long>(kept));
    ReportMoneyHeld(GetName(), MoneyFromCents(kept));
    // Whatever gave the money is empty now: the record is what is held.
    SetTableStake(HeldRecord(heldCents_));
    MarkForSave();
}

Money CasinoPlayer::PayHeldIntoBank() {
    // Only whole: a part would fill the bank to its ceiling and start the
    // billion reset with money that was waiting for room.
    if (heldCents_ <= 0 || heldCents_ > kBankCeilingCents - GetBank().Cents()) return Money{0, 0};
    BankOperation op;
    const Money paid = AddToBank(MoneyFromCents(heldCents_));
    if (paid.Cents() <= 0) return paid;
    heldCents_ -= paid.Cents();
    DebugString("%lld cents held for %s went into the bank\n", static_cast<long long>(paid.Cents()), GetName());
    SetTableStake(HeldRecord(heldCents_));
    MarkForSave();
    return paid;
}
