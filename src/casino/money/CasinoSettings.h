#pragma once
// The casino block of a player file: bank, loan, credit level, casino
// options, keno tickets and the poker tournament history. It is kept as its
// file bytes (31,048, big-endian) inside the Player; this class reads and
// writes its fields in place. Values read from a file are range-checked
// here, so a damaged block never reaches the money rules.
//
// A view without a block (the player has none, or one of another size)
// answers zeros and stores nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/Money.h"

constexpr size_t kCasinoSettingsSize = 31048;
constexpr int kCasinoGames = 22;
constexpr size_t kCardNumberSize = 24;
constexpr int kKenoTickets = 100;
constexpr size_t kKenoTicketSize = 36;
constexpr size_t kPokerTournamentSettingsSize = 27204;
constexpr int kMaxCreditLevel = 6;

namespace CasinoSettingsOffset {
constexpr size_t bankDollars = 0;
constexpr size_t bankCents = 4;
constexpr size_t swissBankAccount = 8;
constexpr size_t cardNumber = 16;
constexpr size_t wantsToSeeChipTotals = 40;
constexpr size_t loanOut = 44;
constexpr size_t creditLevel = 48;
constexpr size_t kenoWinnings = 52;
constexpr size_t tournamentPrizePaid = 56;
constexpr size_t tutorialMode = 60;
constexpr size_t practiceMode = 148;
constexpr size_t playWithOthers = 236;
constexpr size_t kenoTimeInterval = 240;
constexpr size_t kenoTickets = 244;
constexpr size_t pokerTournamentSettings = 3844;
}  // namespace CasinoSettingsOffset

static_assert(CasinoSettingsOffset::kenoTickets + kKenoTickets * kKenoTicketSize ==
              CasinoSettingsOffset::pokerTournamentSettings);
static_assert(CasinoSettingsOffset::pokerTournamentSettings + kPokerTournamentSettingsSize == kCasinoSettingsSize);

// 19, 20 and 21 (the video slots) share the reel slots' settings: 14.
int TranslateRoomNumber(int room);

class CasinoSettings {
public:
    CasinoSettings() = default;
    // `block` must hold kCasinoSettingsSize bytes, or be null.
    explicit CasinoSettings(uint8_t* block) : data_(block) {}

    bool IsValid() const { return data_ != nullptr; }
    uint8_t* Data() const { return data_; }

    // Zeroes the block and writes the values of a new profile: the bank
    // given, the card number given, every option at its default and every
    // keno ticket empty.
    void InitNew(Money bank, const char* cardNumber);

    Money GetBank() const;
    void SetBank(Money bank);
    Money GetSwissBankAccount() const;
    void SetSwissBankAccount(Money amount);

    // Always terminated within its 24 bytes.
    std::string GetCardNumber() const;
    void SetCardNumber(const char* text);

    bool WantsToSeeChipTotals() const;
    void SetWantsToSeeChipTotals(bool on);
    bool IsLoanOut() const;
    void SetLoanOut(bool on);
    // 0 to 6; any other stored value reads as 0 (logged), so a damaged
    // block never triggers a billion reset.
    int GetCreditLevel() const;
    // Stores the low byte as it is; the caller asserts the range.
    void SetCreditLevel(int level);
    int32_t GetKenoWinnings() const;
    void SetKenoWinnings(int32_t dollars);
    // The poker tournament (0 to 255) whose prize this block's money already
    // holds while the tournament's saved game may still be open, and its half;
    // -1 when none. Set with -1 to clear (the creation value 1, which older
    // files hold, reads as none).
    int GetTournamentPrizePaid(bool& noLimit) const;
    void SetTournamentPrizePaid(int tournament, bool noLimit);

    // A game outside 0 to 21 asserts and reads false / stores nothing.
    bool GetTutorialMode(int game) const;
    void SetTutorialMode(int game, bool on);
    bool GetPracticeMode(int game) const;
    void SetPracticeMode(int game, bool on);

    bool PlaysWithOthers() const;
    void SetPlaysWithOthers(bool on);
    // Minutes between background keno games; a negative stored value reads as 0.
    int GetKenoTimeInterval() const;
    void SetKenoTimeInterval(int minutes);

    // The 36 bytes of ticket i (0 to 99), or null.
    uint8_t* KenoTicket(int i) const;
    // Byte 0 of a free ticket is 255.
    bool IsKenoTicketInUse(int i) const;
    // Every ticket to the empty pattern.
    void ClearKenoTickets();
    // The 27,204 bytes of the poker tournament history, or null.
    uint8_t* PokerTournamentSettings() const;

private:
    int32_t I32(size_t at) const;
    void SetI32(size_t at, int32_t v);

    uint8_t* data_ = nullptr;
};

// Writes the empty ticket pattern into 36 bytes.
void MakeEmptyKenoTicket(uint8_t* ticket);
