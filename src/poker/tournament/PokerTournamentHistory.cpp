/*
 * Reads and changes a tournament history held as one block of big-endian bytes: a session word
 * followed by equal records, the first half for limit play and the second for no-limit. The codec
 * turns whole records into structs and back, while the checks and the PokerTournamentHistory view
 * work on single words inside the block. The view owns no copy, so each setter changes the
 * caller's block at once, and saving it to disk is a separate step. Record() is the gate for calls
 * that name a tournament: without a block or with a bad index, reads give a default and writes do
 * nothing.
 */
#include "poker/tournament/PokerTournamentHistory.h"

#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/base/DebugLog.h"

namespace HistoryAt = PokerTournamentRecordOffset;

namespace {

// Builds the value most significant byte first on any machine: 00 00 01 02 gives 258 and FF FF FF
// FF gives -1. Widening to uint32_t before the shift keeps a high first byte from overflowing int.
int32_t HistoryGet32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                                uint32_t{p[3]});
}

void HistoryPut32(uint8_t* p, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// The records are kept in memory in their stored layout, so a record's
// codec is one copy plus the byte order of its integers: every 32-bit word
// but the seats' names, and the two 16-bit words.
static_assert(std::is_standard_layout_v<PokerTournamentDetails> && std::is_trivially_copyable_v<PokerTournamentDetails>);
// These checks stop the build when a field moves or padding appears. The codec copies records
// whole, so such a change would otherwise shift the meaning of files already saved.
static_assert(sizeof(PokerTournamentSeatRecord) == HistoryAt::seatSize);
static_assert(sizeof(AITournamentPlayerRecord) == HistoryAt::aiPlayerSize);
static_assert(sizeof(PokerTournamentDetails) == kPokerTournamentRecordSize);
static_assert(offsetof(PokerTournamentDetails, trophies) == HistoryAt::trophies);
static_assert(offsetof(PokerTournamentDetails, minimumBet) == HistoryAt::minimumBet);
static_assert(offsetof(PokerTournamentDetails, reserved) == HistoryAt::reserved40);
static_assert(offsetof(PokerTournamentDetails, humanBank) == HistoryAt::humanBank);
static_assert(offsetof(PokerTournamentDetails, roundPrepared) == HistoryAt::roundPrepared);
static_assert(offsetof(PokerTournamentDetails, roundHand) == HistoryAt::roundHand);
static_assert(offsetof(PokerTournamentDetails, tournamentHand) == HistoryAt::tournamentHand);
static_assert(offsetof(PokerTournamentDetails, dealerSeat) == HistoryAt::dealerSeat);
static_assert(offsetof(PokerTournamentDetails, stakesMultiplier) == HistoryAt::stakesMultiplier);
static_assert(offsetof(PokerTournamentDetails, seatCharacterRow) == HistoryAt::seatCharacterRow);
static_assert(offsetof(PokerTournamentDetails, winOrder) == HistoryAt::winOrder);
static_assert(offsetof(PokerTournamentDetails, humanOutAtHand) == HistoryAt::humanOutAtHand);
static_assert(offsetof(PokerTournamentDetails, seats) == HistoryAt::seats);
static_assert(offsetof(PokerTournamentDetails, gamesPlayed) == HistoryAt::gamesPlayed);
static_assert(offsetof(PokerTournamentDetails, prizeMoney) == HistoryAt::prizeMoney);
static_assert(offsetof(PokerTournamentDetails, aiPlayers) == HistoryAt::aiPlayers);
static_assert(sizeof(PokerTournamentSaveData) == kPokerTournamentHistorySize);

// Swaps the words from `from` up to, but not including, `to`; the distance must be a multiple of
// 4. Going through memcpy allows a `p` that is not aligned for a 32-bit access.
void HistorySwapWords(uint8_t* p, size_t from, size_t to) {
    for (size_t at = from; at < to; at += 4) {
        uint32_t v;
        std::memcpy(&v, p + at, 4);
        v = __builtin_bswap32(v);
        std::memcpy(p + at, &v, 4);
    }
}

void HistorySwapHalf(uint8_t* p, size_t at) { std::swap(p[at], p[at + 1]); }

// Turns a record between the stored byte order and this machine's.
void HistorySwapRecord(uint8_t* p) {
    // Swapping twice restores the bytes, so one function serves both decoding and encoding. On a
    // big-endian machine the stored order is already the native one.
    if constexpr (std::endian::native == std::endian::big) return;
    HistorySwapWords(p, 0, HistoryAt::dealerSeat);
    // These two fields are 16 bits wide. Swapping them together as one 32-bit word would also
    // exchange the dealer seat with the stakes multiplier.
    HistorySwapHalf(p, HistoryAt::dealerSeat);
    HistorySwapHalf(p, HistoryAt::stakesMultiplier);
    HistorySwapWords(p, HistoryAt::seatCharacterRow, HistoryAt::seats);
    for (int s = 0; s < kPokerTournamentSeats; ++s) {
        const size_t seat = HistoryAt::seats + s * HistoryAt::seatSize;
        // Starts behind the name, whose characters are single bytes and would be scrambled by a
        // word swap.
        HistorySwapWords(p, seat + kPokerTournamentNameSize, seat + HistoryAt::seatSize);
    }
    HistorySwapWords(p, HistoryAt::gamesPlayed, kPokerTournamentRecordSize);
}

// Names come from a file and may fill their whole field; ending them at the last byte keeps string
// functions inside it.
void HistoryTerminateNames(PokerTournamentDetails& d) {
    for (PokerTournamentSeatRecord& seat : d.seats) seat.name[kPokerTournamentNameSize - 1] = '\0';
}

// The parts of a record that are the saved game, as byte ranges: the
// trophies (12-31) and statistics (1020-1039) lie between them.
struct HistoryByteRange {
    size_t from, to;
};
// Each range ends before its `to`: bytes 0-11, 32-1019, and 1040 to the record's end. A field
// added to the record has to fall on the right side of these borders, or saving a game would
// overwrite it or leave it out.
constexpr HistoryByteRange kHistorySavedGameRanges[] = {
    {0, HistoryAt::trophies}, {HistoryAt::minimumBet, HistoryAt::gamesPlayed}, {HistoryAt::aiPlayers, kPokerTournamentRecordSize}};

// Takes the index within one half; the no-limit offset is added only after this check.
bool HistoryValidTournament(int t) {
    if (t >= 0 && t < kPokerTournamentHalf) return true;
    DebugString("poker tournament history: tournament %d refused\n", t);
    return false;
}

// Only the upper end is clamped, which is enough because the callers add 1 or an amount already
// checked not to be negative. For example, 2,147,483,600 plus 100 stays at 2,147,483,647 and does
// not wrap to a negative total.
int32_t HistorySaturatingAdd(int32_t value, int32_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

// The session word fills the first four bytes, so record 0 starts at byte 4.
constexpr size_t kHistoryRecordsAt = 4;

}  // namespace

// ---- Codec ----------------------------------------------------------------------

void DecodePokerTournamentDetails(const uint8_t* bytes, PokerTournamentDetails& out) {
    auto* raw = reinterpret_cast<uint8_t*>(&out);
    std::memcpy(raw, bytes, kPokerTournamentRecordSize);
    HistorySwapRecord(raw);
    HistoryTerminateNames(out);
}

// Copies first and swaps in the output, so `in` keeps this machine's byte order. `bytes` needs
// room for a full record.
void EncodePokerTournamentDetails(const PokerTournamentDetails& in, uint8_t* bytes) {
    std::memcpy(bytes, &in, kPokerTournamentRecordSize);
    HistorySwapRecord(bytes);
}

void DecodePokerTournamentSaveData(const uint8_t* bytes, PokerTournamentSaveData& out) {
    auto* raw = reinterpret_cast<uint8_t*>(&out);
    std::memcpy(raw, bytes, kPokerTournamentHistorySize);
    // The session word lies outside the records, so it needs its own swap.
    HistorySwapWords(raw, 0, kHistoryRecordsAt);
    for (PokerTournamentDetails& record : out.records) {
        HistorySwapRecord(reinterpret_cast<uint8_t*>(&record));
        HistoryTerminateNames(record);
    }
}

void EncodePokerTournamentSaveData(const PokerTournamentSaveData& in, uint8_t* bytes) {
    std::memcpy(bytes, &in, kPokerTournamentHistorySize);
    HistorySwapWords(bytes, 0, kHistoryRecordsAt);
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        HistorySwapRecord(bytes + kHistoryRecordsAt + r * kPokerTournamentRecordSize);
}

// ---- Checks ---------------------------------------------------------------------

namespace {

// Does not check `record`; callers either loop below kPokerTournamentRecords or come through
// Record().
uint8_t* HistoryRecordBytes(uint8_t* block, int record) {
    return block + kHistoryRecordsAt + static_cast<size_t>(record) * kPokerTournamentRecordSize;
}

// -1 means no game is saved. The check and the repair share this test, so a repaired block passes
// IsSoundPokerTournamentHistory.
bool HistorySoundGameInProgress(int32_t word) { return word >= -1 && word < kPokerTournamentLevels; }

}  // namespace

// Looks only at the session word and the first word of each record; other fields can hold anything
// and still pass. The first word is the right one only while HistoryAt::gameInProgress is 0, the
// offset the writers below use.
bool IsSoundPokerTournamentHistory(const uint8_t* bytes, size_t size) {
    if (!bytes || size != kPokerTournamentHistorySize) return false;
    const int32_t open = HistoryGet32(bytes);
    if (open != 0 && open != 1) return false;
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        if (!HistorySoundGameInProgress(HistoryGet32(bytes + kHistoryRecordsAt + r * kPokerTournamentRecordSize))) return false;
    return true;
}

// An all-zero block would pass the soundness check, since 0 is valid both as session word and as
// game in progress. It has to be recognised separately, or every tournament would seem to have a
// saved game.
bool IsEmptyPokerTournamentHistory(const uint8_t* bytes) {
    for (size_t i = 0; i < kPokerTournamentHistorySize; ++i)
        if (bytes[i]) return false;
    return true;
}

void MakeNewPokerTournamentHistory(uint8_t* bytes) {
    std::memset(bytes, 0, kPokerTournamentHistorySize);
    // Zero would read as a game in progress, so each record needs -1 written after the clearing.
    for (int r = 0; r < kPokerTournamentRecords; ++r) HistoryPut32(HistoryRecordBytes(bytes, r) + HistoryAt::gameInProgress, -1);
}

// Resets only the words the soundness check looks at: a bad session word becomes closed and a bad
// game word becomes no game. The rest of the record, trophies and statistics included, is kept.
// Answers true when something was changed.
bool RepairPokerTournamentHistory(uint8_t* bytes) {
    bool changed = false;
    const int32_t open = HistoryGet32(bytes);
    if (open != 0 && open != 1) {
        HistoryPut32(bytes, 0);
        changed = true;
    }
    for (int r = 0; r < kPokerTournamentRecords; ++r) {
        uint8_t* word = HistoryRecordBytes(bytes, r) + HistoryAt::gameInProgress;
        if (HistorySoundGameInProgress(HistoryGet32(word))) continue;
        HistoryPut32(word, -1);
        changed = true;
    }
    return changed;
}

// ---- View -----------------------------------------------------------------------

uint8_t* PokerTournamentHistory::Record(int t) const {
    if (!data_ || !HistoryValidTournament(t)) return nullptr;
    // No-limit tournament 3 is record kPokerTournamentHalf + 3. The pointer leads into the
    // caller's block, so writes through it take effect there.
    return HistoryRecordBytes(data_, (noLimit_ ? kPokerTournamentHalf : 0) + t);
}

// There is one session word for the whole block, shared by the limit and no-limit halves.
bool PokerTournamentHistory::GetSessionOpen() const { return data_ && HistoryGet32(data_) != 0; }

void PokerTournamentHistory::SetSessionOpen(bool open) {
    if (data_) HistoryPut32(data_, open ? 1 : 0);
}

// Returns a decoded copy; changes to it reach the block only through StoreSavedGame. A refused
// tournament gives a default-constructed record.
PokerTournamentDetails PokerTournamentHistory::GetDetails(int t) const {
    PokerTournamentDetails details;
    if (const uint8_t* record = Record(t)) DecodePokerTournamentDetails(record, details);
    return details;
}

void PokerTournamentHistory::StoreSavedGame(int t, const PokerTournamentDetails& details) {
    uint8_t* record = Record(t);
    if (!record) return;
    // Encoded into a scratch record first, so that only the saved-game ranges are copied. Trophies
    // and statistics in the block may be newer than those in `details` and stay as they are.
    uint8_t encoded[kPokerTournamentRecordSize];
    EncodePokerTournamentDetails(details, encoded);
    for (const HistoryByteRange& range : kHistorySavedGameRanges)
        std::memcpy(record + range.from, encoded + range.from, range.to - range.from);
}

namespace {

int32_t HistoryReadField(const uint8_t* record, size_t at) { return record ? HistoryGet32(record + at) : 0; }

}  // namespace

int PokerTournamentHistory::GetGameInProgress(int t) const {
    const uint8_t* record = Record(t);
    // The fallback is -1 and not HistoryReadField's 0, because 0 would say that a game is in
    // progress.
    return record ? HistoryGet32(record + HistoryAt::gameInProgress) : -1;
}

// The value is stored as given. One outside -1 to kPokerTournamentLevels - 1 would make the
// soundness check refuse the whole block when it is next read from a file.
void PokerTournamentHistory::SetGameInProgress(int t, int value) {
    if (uint8_t* record = Record(t)) HistoryPut32(record + HistoryAt::gameInProgress, value);
}

int PokerTournamentHistory::GetSubtype(int t) const { return HistoryReadField(Record(t), HistoryAt::buyInLevel); }
int PokerTournamentHistory::GetCurrentRound(int t) const { return HistoryReadField(Record(t), HistoryAt::currentRound); }

int PokerTournamentHistory::GetCurrentHand(int t) const {
    const uint8_t* record = Record(t);
    const int round = HistoryReadField(record, HistoryAt::currentRound);
    // Rounds count from 1 and the hand words from 0, so round 2 reads the word at roundHand + 4. A
    // refused tournament arrives here as round 0 and leaves before the null record is used.
    if (round < 1 || round > kPokerTournamentRounds) return 0;
    return HistoryGet32(record + HistoryAt::roundHand + 4 * (round - 1));
}

int PokerTournamentHistory::GetBankDollars(int t) const { return HistoryReadField(Record(t), HistoryAt::humanBank); }

namespace {

bool HistoryValidLevel(int level) {
    if (level >= 0 && level < kPokerTournamentLevels) return true;
    DebugString("poker tournament history: buy-in level %d refused\n", level);
    return false;
}

}  // namespace

void PokerTournamentHistory::SetWonTrophy(int t, int level) {
    uint8_t* record = Record(t);
    // One word per buy-in level: level 2 is 8 bytes past the first. Setting a trophy that is
    // already won changes nothing.
    if (record && HistoryValidLevel(level)) HistoryPut32(record + HistoryAt::trophies + 4 * level, 1);
}

bool PokerTournamentHistory::WonTrophy(int t, int level) const {
    const uint8_t* record = Record(t);
    return record && HistoryValidLevel(level) && HistoryGet32(record + HistoryAt::trophies + 4 * level) != 0;
}

namespace {

// The total is decoded, raised and stored again in the block's byte order; a null record is
// skipped.
void HistoryAddTo(uint8_t* record, size_t at, int32_t add) {
    if (record) HistoryPut32(record + at, HistorySaturatingAdd(HistoryGet32(record + at), add));
}

}  // namespace

// A win raises both counters, so one call per finished game is enough and a second would count the
// game twice.
void PokerTournamentHistory::IncreaseGamesPlayed(int t, bool won) {
    uint8_t* record = Record(t);
    HistoryAddTo(record, HistoryAt::gamesPlayed, 1);
    if (won) HistoryAddTo(record, HistoryAt::gamesWon, 1);
}

void PokerTournamentHistory::IncreaseHandsPlayed(int t, bool won) {
    uint8_t* record = Record(t);
    HistoryAddTo(record, HistoryAt::handsPlayed, 1);
    if (won) HistoryAddTo(record, HistoryAt::handsWon, 1);
}

void PokerTournamentHistory::IncreasePrizeMoney(int t, int dollars) {
    // Refusing negative amounts keeps the total from falling and keeps the sum within what
    // HistorySaturatingAdd handles.
    if (dollars < 0) {
        DebugString("poker tournament history: prize of $%d refused\n", dollars);
        return;
    }
    HistoryAddTo(Record(t), HistoryAt::prizeMoney, dollars);
}

// In these getters 0 can mean either nothing counted yet or a refused tournament.
int PokerTournamentHistory::GetGamesPlayed(int t) const { return HistoryReadField(Record(t), HistoryAt::gamesPlayed); }
int PokerTournamentHistory::GetGamesWon(int t) const { return HistoryReadField(Record(t), HistoryAt::gamesWon); }
int PokerTournamentHistory::GetHandsPlayed(int t) const { return HistoryReadField(Record(t), HistoryAt::handsPlayed); }
int PokerTournamentHistory::GetHandsWon(int t) const { return HistoryReadField(Record(t), HistoryAt::handsWon); }
int PokerTournamentHistory::GetPrizeMoney(int t) const { return HistoryReadField(Record(t), HistoryAt::prizeMoney); }

// Clears the records of both halves, whichever one this view shows, and leaves the session word
// alone. Saved games are dropped by their -1 mark only; their other bytes stay until a new game is
// stored over them.
void PokerTournamentHistory::ClearStats() {
    if (!data_) return;
    for (int r = 0; r < kPokerTournamentRecords; ++r) {
        uint8_t* record = HistoryRecordBytes(data_, r);
        HistoryPut32(record + HistoryAt::gameInProgress, -1);
        std::memset(record + HistoryAt::trophies, 0, 4 * kPokerTournamentLevels);
        // Clears everything from gamesPlayed up to the AI players, so the statistics must stay
        // together in that gap.
        std::memset(record + HistoryAt::gamesPlayed, 0, HistoryAt::aiPlayers - HistoryAt::gamesPlayed);
    }
}

// ---- File names -------------------------------------------------------------------

std::string PokerTournamentFileName(const char* playerFileName, const char* suffix) {
    constexpr size_t kLongestName = 15;
    constexpr size_t kCutWithin = 13;
    if (!playerFileName || !suffix) return "";
    // Looks at no more than 16 characters, enough to tell that a name is too long without reading
    // on to its end.
    const size_t length = strnlen(playerFileName, kLongestName + 1);
    // Refusing both kinds of separator keeps the result a plain name in the current folder.
    if (length == 0 || length > kLongestName || std::strpbrk(playerFileName, "/\\")) return "";
    std::string name(playerFileName, length);
    const size_t dot = name.find('.');
    if (dot == 0) return "";  // ".", "..", ".log": no stem to name the files after
    // Cuts at the first dot, so "player.dat" with ".pok" gives "player.pok". A first dot at
    // position 13 or later is left in: "abcdefghijklm.x" becomes "abcdefghijklm.x.pok".
    if (dot != std::string::npos && dot < kCutWithin) name.resize(dot);
    return name + suffix;
}
