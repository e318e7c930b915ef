#pragma once
// What the casino's money rules ask of the shell and the current room: the
// seats, where the player is, the tournament state words, the table's
// limits and money, the displays, the sounds, the messages and the notices.
// The casino shell and rooms answer it; NullCasinoSeam answers for tests and
// for the time before a shell exists.
//
// Messages are passed as string keys, never as text: the real seam looks
// them up and formats them.

#include <cstdint>
#include <vector>

#include "casino/money/ChipStack.h"
#include "cards/FaceInfo.h"
#include "shell/Money.h"

class CasinoPlayer;

// Answers of ShowMessage.
constexpr int kMessageOK = 1;
constexpr int kMessageYes = 6;
constexpr int kMessageNo = 7;
// Flags of ShowMessage.
constexpr int kMessageFlagsOK = 0;
constexpr int kMessageFlagsYesNo = 4;

constexpr int kChipSound = 100001;
constexpr int kChipSoundPriority = 5;

class CasinoSeam {
public:
    virtual ~CasinoSeam() = default;

    // ---- Seats and rooms -----------------------------------------------------
    // The player of a seat, or null (no seat, or a seat outside the shell's).
    virtual CasinoPlayer* GetPlayer(int seat) = 0;
    virtual int GetMaxPlayersInAnyGame() = 0;
    // A game room (0 to 21) is current.
    virtual bool InAGameRoom() = 0;
    virtual int GetCurrentRoomNumber() = 0;
    // -1 when none.
    virtual int GetPreviousRoomNumber() = 0;
    virtual bool IsLoginDialogOpen() = 0;

    // ---- Tournament state words ------------------------------------------------
    virtual bool InATournament() = 0;
    virtual bool InOrEnteringATournament() = 0;
    // Whole dollars.
    virtual int GetTournamentBuyIn() = 0;
    // Set while the shell gives every seat's bets back.
    virtual bool IsReturningBets() = 0;
    virtual bool HandleTournamentFeesLater() = 0;
    virtual bool IAmAhead(int seat) = 0;
    virtual bool IAmBehind(int seat) = 0;

    // ---- The table -------------------------------------------------------------
    // The player whose money a bet moves; null when nobody bets.
    virtual CasinoPlayer* GetCurPlayer() = 0;
    virtual int GetMinDollarBet() = 0;
    virtual int GetMaxDollarBet() = 0;
    // Adds the seat's money on the table to `total` (untouched when none).
    virtual void GetTotalBet(int seat, Money& total) = 0;
    virtual void HumanPlacedABet() = 0;
    // The room's starting bank for a new player (it may leave the bank alone).
    virtual void SetInitialBankForPlayer(CasinoPlayer& player) = 0;
    // Told of every change of a player's bank, with the amount applied.
    virtual void SaveSpecialNet(CasinoPlayer& player, int seat, Money applied) = 0;
    // The credit machines' denomination index, 0 to 11.
    virtual int GetMachineValue() = 0;

    // ---- Displays and sounds -----------------------------------------------------
    virtual void ShowPlayerBank(int seat) = 0;
    // The chip rack shows the seat's bet to place (when the room has a rack).
    virtual void ShowCurrentBet(int seat) = 0;
    virtual void ShowBetChips(int seat, const std::vector<ChipPlacement>& chips) = 0;
    virtual void ClearBetChips(int seat) = 0;
    virtual void ClearWonChips(int seat) = 0;
    virtual void PlaySound(int sound, int priority) = 0;

    // ---- Messages ----------------------------------------------------------------
    // A message box of two string keys; flags 0 OK, 4 Yes and No. Returns
    // kMessageOK, kMessageYes or kMessageNo.
    virtual int ShowMessage(const char* textKey, const char* captionKey, int flags) = 0;
    // A refused bet, told to a human: the text key, the caption key, and the
    // table minimum in dollars, which "SID_CASINO_MINBETAMOUNT_FORMAT" takes
    // as its one number.
    virtual void ShowBetRefusal(const char* textKey, const char* captionKey, int minimumDollars) = 0;
    // A bet the table put down otherwise than the human's Bet box showed,
    // told where he is looking, with no box to close: the text key and the
    // amounts it names, in its order.
    virtual void TellBetChanged(const char* textKey, const std::vector<Money>& amounts) = 0;

    // ---- Notices, given after the bank operation that caused them ------------------
    // The loan has been repaid out of the bank.
    virtual void ShowRepayLoanNotice(const char* playerName) = 0;
    // The player's credit level has risen (to 1 to 5).
    virtual void ShowCreditCardNotice(CasinoPlayer& player) = 0;
    // The seat's bank was replaced by ResetBank: the one signal on which the
    // games clear that seat's statistics.
    virtual void BankWasReset(int seat) = 0;
    // An OK message of two string keys that tells of a bank change (the
    // billion reset). The shell shows it at its next pass, never inside the
    // change itself.
    virtual void ShowNotice(const char* textKey, const char* captionKey) = 0;

    // ---- Hall of fame --------------------------------------------------------------
    // A record fell to the player in `seat` (-1: unknown) in `category`.
    virtual void DoHallOfFameAnimation(int seat, int category) = 0;
    virtual bool IsReelSlotMachineRunning() = 0;
    virtual int GetCurrentMachineId() = 0;
    // The registry's name of a game, or null when there is no such entry.
    virtual const char* GetGameName(int room) = 0;
    // Reads a face file from the faces folder; false when it cannot.
    virtual bool LoadFace(const char* faceFile, FACEINFO& out) = 0;
    // The shell's shadow view of a shadow figure.
    virtual int GetShadowViewNum(int shadow, bool facingEast) = 0;

    // ---- Progressive pools -----------------------------------------------------------
    // Whole dollars in one of the five progressive pools (0 to 4); 0 for another.
    virtual int32_t GetProgressivePool(int pool) = 0;
    // Puts the pool of a key (0, 1, 5, 25 or 100 dollars) back to its start.
    virtual void SetProgressiveJackpot(int key) = 0;
};

// The seam in use: the one installed, else a NullCasinoSeam of its own.
CasinoSeam& TheCasinoSeam();
// Installs a seam (not owned); null goes back to the built-in null one.
void SetCasinoSeam(CasinoSeam* seam);
