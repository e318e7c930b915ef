#pragma once
// The casino's player of a seat: the shell's Player plus the bank, loans and
// credit cards of the casino block, and, in memory only, the state of the
// current game at the table (nets, the bet to place, the flags the games
// use, the win streak, the computer players' bet progression).
//
// Banks. A bank changes only through SetBank, AddToBank and ResetBank, and
// never holds more than $1,000,000,000.00. Each of these is a bank
// operation: what it causes beyond the bank (the player file's save, the
// repay-loan and credit-card notices, the billion reset, the reset signal)
// happens when the outermost bank operation in progress returns, so a
// settlement paying several bets sees each payout whole and later payouts
// go into the new bank.

#include <cstdint>

#include "casino/money/CasinoSettings.h"
#include "shell/Money.h"
#include "shell/Player.h"

class CasinoNetPlaque;
class zebScript;

class CasinoPlayer : public Player {
public:
    explicit CasinoPlayer(PlayerShellHooks* hooks = nullptr);
    ~CasinoPlayer() override;

    // ---- The casino block ---------------------------------------------------------
    // The block that counts for this player: a human who sits in several
    // seats of a game room uses the block of his lowest seat.
    CasinoSettings GetCasinoSettings();
    // The player whose block GetCasinoSettings gives.
    CasinoPlayer& BankOwner();
    void InitProductSpecificSettings() override;
    // The bank and the money a tournament set aside, read from a file, are
    // put in range (BankInRange); a change is logged and told once.
    void CheckProductSpecificSettings(const char* fileName) override;
    // The bank could not be read: it starts afresh, and the player is told.
    void ProductSpecificSettingsLost(const char* fileName) override;

    Money GetBank();
    void GetBank(Money& out) { out = GetBank(); }
    int GetBankDollars() { return GetBank().dollars; }
    int GetBankCents() { return GetBank().cents; }
    void SetSwissBankAccount(Money amount);
    Money GetSwissBankAccount();

    // Game -1: the current room. Practice flags are indexed by the game
    // number as it is; tutorial flags by TranslateRoomNumber.
    void SetPracticeMode(bool on, int game);
    bool WantsPracticeMode(int game);
    void SetTutorialMode(bool on, int game);
    bool WantsTutorialMode(int game);
    void SetWantsToSeeChipTotals(bool on);
    bool WantsToSeeChipTotals();
    // A level above 6 asserts and is still stored.
    void SetCreditLevel(int level);
    int GetCreditLevel();

    // ---- Bank, loans and credit ------------------------------------------------------
    // Stores the amount, at most the ceiling.
    void SetBank(Money amount);
    // Applies a debit whole and a credit up to the ceiling; returns what it
    // applied, which is all a caller may book in a net.
    Money AddToBank(Money amount);
    bool CanPlaceMinBet();
    int GetAmountPlayerCanBeLoaned();
    bool CanTakeOutALoan();
    void TakeOutALoan();
    bool CanRepayALoan();
    bool RepayALoan(bool force);
    // Level 6 has no next card: false.
    bool IsOverCreditLimit();
    bool AwardNextCreditCard();
    // The one path that replaces a bank: the start-over (asked first unless
    // silent) and the billion reset ($1,000,000, level 4). False when the
    // player says no.
    bool ResetBank(bool silent, int dollars);
    void StoreExtraMoneyInTournamentBank();
    void ReturnExtraMoneyFromTournamentBank();

    // ---- Money the bank could not take -------------------------------------------------
    // Credits cashed out of a machine while the bank is at its ceiling are
    // held for the player, never dropped: written in the profile's
    // money-on-the-table record (read back from it at load) and paid into
    // the bank as soon as it has room for all of it. Call them on the bank
    // owner.
    void HoldForBank(Money amount);
    int64_t GetHeldCents() const { return heldCents_; }
    // Pays what is held when the bank takes all of it; returns what it paid.
    Money PayHeldIntoBank();

    // ---- Saving ------------------------------------------------------------------------------
    // While on (the casino shell keeps stakes), a seated human's saves in a
    // game room wait for the end of the pass, where the shell writes the bank
    // with the stake on the table: a bet that leaves the bank reaches the file
    // in the same write as the stake it became.
    static void SetSavesWaitForThePass(bool on);
    bool HasSaveWaiting() const { return saveWaiting_; }
    // Writes the profile now (a human with a file); false when it failed.
    bool SaveNow();

    // ---- Nets and the current game ------------------------------------------------------
    void SetNet(Money m) { net = m; }
    void GetNet(Money& out) const { out = net; }
    void SetLastNet(Money m) { lastNet = m; }
    void GetLastNet(Money& out) const { out = lastNet; }
    void AddToLastNet(Money m) { lastNet = lastNet + m; }
    void AddToNet(Money m);
    bool JustLostMoney() const;
    bool JustWonMoney() const;
    void GetBetToBePlaced(Money& out) const { out = betToBePlaced; }
    Money GetBetToBePlaced() const { return betToBePlaced; }
    int GetDollarBetToBePlaced() const { return betToBePlaced.dollars; }
    void SetBetToBePlaced(Money m);
    void IncStreak();
    void ClearGameStats(int game) override;
    void ClearForNewGame();
    // Takes the other's values and copies of its blocks (seat, character
    // number, file name, settings, the current game's state). What a player
    // owns, its figure, is never shared: each keeps its own.
    void CopyValuesFrom(const CasinoPlayer& other);
    bool InThePack();
    int GetCharMultiplier();
    float GetLastResortMultiplier();
    bool IsMale() const;

    // ---- Display ---------------------------------------------------------------------------
    // Splits the amount into the chip stack the table draws for this seat.
    void ShowChips(Money amount, bool skip);
    void ClearChipsWon();
    void ClearChipsBet();

    // ---- The net plaque of the craps and roulette seats ------------------------------------
    // Makes the seat's plaque over the character's name plaque, hidden.
    void InitPlaque();
    // Flips the plaque in with two lines; the script is cued when the flip
    // ends, or at once when none starts (no plaque, or already showing).
    void ShowNetPlaque(zebScript* script, const char* upper, const char* lower);
    // Flips the plaque away; the script is cued likewise.
    void HideNetPlaque(zebScript* script);
    // Null until InitPlaque; deleted with the player and when the shell
    // clears the characters.
    CasinoNetPlaque* netPlaque = nullptr;

    // ---- In memory, per game ----------------------------------------------------------------
    int32_t bHasBet = 0;
    int32_t bSitsOut = 0;
    int32_t bFinishedThisGame = 0;
    int32_t aiBetMode = 0;
    int32_t streak = 0;
    int32_t aiBetProgression = 1;
    int32_t bLostLastHand = 0;
    int32_t bTakingLoan = 0;
    Money tournamentSetAside{0, 0};
    Money betToBePlaced{0, 0};
    Money net{0, 0};
    Money lastNet{0, 0};
    Money tournamentNet{0, 0};
    Money startBank{0, 0};
    Money lowestBank{0, 0};

private:
    friend class BankOperation;
    bool saveWaiting_ = false;
    int64_t heldCents_ = 0;
    // What a bank operation leaves to be done once it is over.
    enum class Notice { RepayLoan, CreditCard, BillionReset, BankReset, BillionMessage };
    void Queue(Notice notice);
    void MarkForSave();
    void SaveIfHuman();
    void Carry(Notice notice);
    void StoreBank(Money amount);
    const struct AIBetPersonality* Personality() const;
};

// A bank or set-aside amount read from a file, in range: a negative
// amount is nothing, cents past 99 are dropped, and more than the bank's
// ceiling is the ceiling.
Money BankInRange(Money m);

// The money-on-the-table record of `cents` held for a player (none for
// nothing); its keepers hold it within what the record can say.
TableStake HeldRecord(int64_t cents);

// A player's own casino block, not a namesake's (a profile read from its
// file, a seat's copy in a dialog); invalid when the player has none.
CasinoSettings OwnCasinoBlock(Player& player);

// Seats a person holds: 0 for a seat outside the shell's, else 1 plus every
// other seat whose player is a human of the same name.
int NumberOfSeatsPlayerIsIn(int seat);
