/*
 * Reads and writes the fields of one casino block in place, at the fixed offsets the header gives.
 * Four-byte fields, flags included, go through I32 and SetI32, which do the big-endian conversion
 * and the null check; the credit level and the keno interval are single signed bytes and check the
 * pointer themselves. InitNew lays down a whole new profile, zeroing first and then setting what
 * must not be zero. Copies of a view share the same bytes, so a write through one shows in the
 * others.
 */
#include "casino/money/CasinoSettings.h"

#include <cstring>

#include "platform/base/DebugLog.h"

namespace O = CasinoSettingsOffset;

int TranslateRoomNumber(int room) { return room >= 19 && room <= 21 ? 14 : room; }

// Null is accepted because KenoTicket returns it when there is no block, and ClearKenoTickets
// passes it straight on.
void MakeEmptyKenoTicket(uint8_t* ticket) {
    if (!ticket) return;
    std::memset(ticket, 0, kKenoTicketSize);
    ticket[0] = 255;
    ticket[1] = 1;
    ticket[2] = 1;
    // int32 at 32: -1000, big-endian like the rest of the block.
    const uint32_t v = static_cast<uint32_t>(-1000);
    // -1000 is 0xFFFFFC18, so bytes 32 to 35 become FF, FC, 18 after a first FF.
    for (int i = 0; i < 4; ++i) ticket[32 + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

int32_t CasinoSettings::I32(size_t at) const {
    if (!data_) return 0;
    const uint8_t* p = data_ + at;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would shift into the sign bit.
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

void CasinoSettings::SetI32(size_t at, int32_t v) {
    if (!data_) return;
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) data_[at + i] = static_cast<uint8_t>(u >> (24 - 8 * i));
}

void CasinoSettings::InitNew(Money bank, const char* cardNumber) {
    if (!data_) return;
    // Must come before the setters, which it would otherwise undo; loan, credit level and practice
    // flags simply stay at this zero.
    std::memset(data_, 0, kCasinoSettingsSize);
    SetBank(bank);
    SetCardNumber(cardNumber);
    SetWantsToSeeChipTotals(true);
    SetTournamentPrizePaid(-1, false);
    for (int g = 0; g < kCasinoGames; ++g) SetTutorialMode(g, g != 14);
    SetPlaysWithOthers(true);
    SetKenoTimeInterval(2);
    // Needed after the zeroing: a ticket whose byte 0 is 0 counts as in use, since only 255 marks
    // a free one.
    ClearKenoTickets();
}

Money CasinoSettings::GetBank() const { return Money{I32(O::bankDollars), I32(O::bankCents)}; }

void CasinoSettings::SetBank(Money bank) {
    SetI32(O::bankDollars, bank.dollars);
    SetI32(O::bankCents, bank.cents);
}

Money CasinoSettings::GetSwissBankAccount() const {
    return Money{I32(O::swissBankAccount), I32(O::swissBankAccount + 4)};
}

void CasinoSettings::SetSwissBankAccount(Money amount) {
    SetI32(O::swissBankAccount, amount.dollars);
    SetI32(O::swissBankAccount + 4, amount.cents);
}

std::string CasinoSettings::GetCardNumber() const {
    if (!data_) return {};
    const char* p = reinterpret_cast<const char*>(data_ + O::cardNumber);
    // The length stops at 23, so a field filled to the end without a terminator is not read past.
    return std::string(p, strnlen(p, kCardNumberSize - 1));
}

void CasinoSettings::SetCardNumber(const char* text) {
    if (!data_) return;
    char* p = reinterpret_cast<char*>(data_ + O::cardNumber);
    std::memset(p, 0, kCardNumberSize);
    if (text) std::memcpy(p, text, strnlen(text, kCardNumberSize - 1));
}

bool CasinoSettings::WantsToSeeChipTotals() const { return I32(O::wantsToSeeChipTotals) != 0; }
void CasinoSettings::SetWantsToSeeChipTotals(bool on) { SetI32(O::wantsToSeeChipTotals, on ? 1 : 0); }
bool CasinoSettings::IsLoanOut() const { return I32(O::loanOut) != 0; }
void CasinoSettings::SetLoanOut(bool on) { SetI32(O::loanOut, on ? 1 : 0); }

int CasinoSettings::GetCreditLevel() const {
    if (!data_) return 0;
    // The byte is signed: a stored 200 reads as -56 and so falls to 0, as a stored 7 does.
    const int level = static_cast<int8_t>(data_[O::creditLevel]);
    if (level < 0 || level > kMaxCreditLevel) {
        DebugString("Casino block: credit level %d out of range, read as 0\n", level);
        return 0;
    }
    return level;
}

void CasinoSettings::SetCreditLevel(int level) {
    if (data_) data_[O::creditLevel] = static_cast<uint8_t>(level);
}

int32_t CasinoSettings::GetKenoWinnings() const { return I32(O::kenoWinnings); }
void CasinoSettings::SetKenoWinnings(int32_t dollars) { SetI32(O::kenoWinnings, dollars); }

namespace {
// A tag no older file holds in the word, so a stray value never reads as a mark.
constexpr uint32_t kPrizePaidTag = 0x50500000u;
constexpr uint32_t kPrizePaidNoLimit = 0x100u;
}  // namespace

int CasinoSettings::GetTournamentPrizePaid(bool& noLimit) const {
    const uint32_t v = static_cast<uint32_t>(I32(O::tournamentPrizePaid));
    noLimit = false;
    // The mask leaves out the number's eight bits and the no-limit bit. Tournament 5 with no limit
    // is stored as 0x50500105, which masks to the tag; a plain 1 masks to 0 and gives -1.
    if ((v & 0xFFFFFE00u) != kPrizePaidTag) return -1;
    noLimit = (v & kPrizePaidNoLimit) != 0;
    return static_cast<int>(v & 0xFFu);
}

void CasinoSettings::SetTournamentPrizePaid(int tournament, bool noLimit) {
    // Any number that does not fit the low eight bits clears the mark, not just -1, so it can
    // never spill into the flag or the tag.
    if (tournament < 0 || tournament > 0xFF) {
        SetI32(O::tournamentPrizePaid, 1);
        return;
    }
    SetI32(O::tournamentPrizePaid, static_cast<int32_t>(kPrizePaidTag | (noLimit ? kPrizePaidNoLimit : 0u) |
                                                        static_cast<uint32_t>(tournament)));
}

bool CasinoSettings::GetTutorialMode(int game) const {
    // The check also guards the neighbouring fields: game 22 would land on offset 60 + 88 = 148,
    // the first practice flag.
    if (!OSAssert(game >= 0 && game < kCasinoGames)) return false;
    return I32(O::tutorialMode + 4 * static_cast<size_t>(game)) != 0;
}

void CasinoSettings::SetTutorialMode(int game, bool on) {
    if (!OSAssert(game >= 0 && game < kCasinoGames)) return;
    SetI32(O::tutorialMode + 4 * static_cast<size_t>(game), on ? 1 : 0);
}

bool CasinoSettings::GetPracticeMode(int game) const {
    if (!OSAssert(game >= 0 && game < kCasinoGames)) return false;
    return I32(O::practiceMode + 4 * static_cast<size_t>(game)) != 0;
}

void CasinoSettings::SetPracticeMode(int game, bool on) {
    if (!OSAssert(game >= 0 && game < kCasinoGames)) return;
    SetI32(O::practiceMode + 4 * static_cast<size_t>(game), on ? 1 : 0);
}

bool CasinoSettings::PlaysWithOthers() const { return I32(O::playWithOthers) != 0; }
void CasinoSettings::SetPlaysWithOthers(bool on) { SetI32(O::playWithOthers, on ? 1 : 0); }

int CasinoSettings::GetKenoTimeInterval() const {
    if (!data_) return 0;
    const int minutes = static_cast<int8_t>(data_[O::kenoTimeInterval]);
    return minutes < 0 ? 0 : minutes;
}

void CasinoSettings::SetKenoTimeInterval(int minutes) {
    // Capped at 127 because the byte is read back signed: 200 would return as -56 and end up as 0.
    if (data_) data_[O::kenoTimeInterval] = static_cast<uint8_t>(minutes < 0 ? 0 : minutes > 127 ? 127 : minutes);
}

uint8_t* CasinoSettings::KenoTicket(int i) const {
    if (!data_ || i < 0 || i >= kKenoTickets) return nullptr;
    // Ticket 99 starts at 244 + 36 * 99 = 3808 and ends at 3844, where the poker history begins.
    return data_ + O::kenoTickets + kKenoTicketSize * static_cast<size_t>(i);
}

bool CasinoSettings::IsKenoTicketInUse(int i) const {
    const uint8_t* t = KenoTicket(i);
    return t && t[0] != 255;
}

void CasinoSettings::ClearKenoTickets() {
    for (int i = 0; i < kKenoTickets; ++i) MakeEmptyKenoTicket(KenoTicket(i));
}

uint8_t* CasinoSettings::PokerTournamentSettings() const {
    return data_ ? data_ + O::pokerTournamentSettings : nullptr;
}
