#include "poker/tournament/PokerTournamentHistory.h"

#include <climits>
#include <cstring>

#include "platform/base/DebugLog.h"

namespace HistoryAt = PokerTournamentRecordOffset;

namespace {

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

int16_t HistoryGet16(const uint8_t* p) { return static_cast<int16_t>((uint16_t{p[0]} << 8) | uint16_t{p[1]}); }

void HistoryPut16(uint8_t* p, int16_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void HistoryGetArray(const uint8_t* p, int32_t* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = HistoryGet32(p + 4 * i);
}

void HistoryPutArray(uint8_t* p, const int32_t* in, int count) {
    for (int i = 0; i < count; ++i) HistoryPut32(p + 4 * i, in[i]);
}

constexpr size_t kHistorySeatNameEnd = kPokerTournamentNameSize;

void HistoryDecodeSeat(const uint8_t* p, PokerTournamentSeatRecord& seat) {
    std::memcpy(seat.name, p, kPokerTournamentNameSize);
    seat.name[kPokerTournamentNameSize - 1] = '\0';
    seat.bank = HistoryGet32(p + kHistorySeatNameEnd);
    seat.playerType = HistoryGet32(p + kHistorySeatNameEnd + 4);
    seat.shellPlayer = HistoryGet32(p + kHistorySeatNameEnd + 8);
    seat.characterRow = HistoryGet32(p + kHistorySeatNameEnd + 12);
    seat.primaryStrategy = HistoryGet32(p + kHistorySeatNameEnd + 16);
    seat.secondaryStrategy = HistoryGet32(p + kHistorySeatNameEnd + 20);
}

void HistoryEncodeSeat(const PokerTournamentSeatRecord& seat, uint8_t* p) {
    std::memcpy(p, seat.name, kPokerTournamentNameSize);
    HistoryPut32(p + kHistorySeatNameEnd, seat.bank);
    HistoryPut32(p + kHistorySeatNameEnd + 4, seat.playerType);
    HistoryPut32(p + kHistorySeatNameEnd + 8, seat.shellPlayer);
    HistoryPut32(p + kHistorySeatNameEnd + 12, seat.characterRow);
    HistoryPut32(p + kHistorySeatNameEnd + 16, seat.primaryStrategy);
    HistoryPut32(p + kHistorySeatNameEnd + 20, seat.secondaryStrategy);
}

void HistoryDecodeAI(const uint8_t* p, AITournamentPlayerRecord& ai) {
    ai.bank = HistoryGet32(p);
    ai.lastRound = HistoryGet32(p + 4);
    ai.eliminated = HistoryGet32(p + 8);
    ai.primaryStrategy = HistoryGet32(p + 12);
    ai.level = HistoryGet32(p + 16);
}

void HistoryEncodeAI(const AITournamentPlayerRecord& ai, uint8_t* p) {
    HistoryPut32(p, ai.bank);
    HistoryPut32(p + 4, ai.lastRound);
    HistoryPut32(p + 8, ai.eliminated);
    HistoryPut32(p + 12, ai.primaryStrategy);
    HistoryPut32(p + 16, ai.level);
}

// The parts of a record that are the saved game, as byte ranges: the
// trophies (12-31) and statistics (1020-1039) lie between them.
struct HistoryByteRange {
    size_t from, to;
};
constexpr HistoryByteRange kHistorySavedGameRanges[] = {
    {0, HistoryAt::trophies}, {HistoryAt::minimumBet, HistoryAt::gamesPlayed}, {HistoryAt::aiPlayers, kPokerTournamentRecordSize}};

bool HistoryValidTournament(int t) {
    if (t >= 0 && t < kPokerTournamentHalf) return true;
    DebugString("poker tournament history: tournament %d refused\n", t);
    return false;
}

int32_t HistorySaturatingAdd(int32_t value, int32_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

constexpr size_t kHistoryRecordsAt = 4;

}  // namespace

// ---- Codec ----------------------------------------------------------------------

void DecodePokerTournamentDetails(const uint8_t* p, PokerTournamentDetails& d) {
    d.gameInProgress = HistoryGet32(p + HistoryAt::gameInProgress);
    d.buyInLevel = HistoryGet32(p + HistoryAt::buyInLevel);
    d.gameRules = HistoryGet32(p + HistoryAt::gameRules);
    HistoryGetArray(p + HistoryAt::trophies, d.trophies, kPokerTournamentLevels);
    d.minimumBet = HistoryGet32(p + HistoryAt::minimumBet);
    d.minimumRoseAtHand = HistoryGet32(p + HistoryAt::minimumRoseAtHand);
    HistoryGetArray(p + HistoryAt::reserved40, d.reserved, 2);
    d.humanBank = HistoryGet32(p + HistoryAt::humanBank);
    d.currentRound = HistoryGet32(p + HistoryAt::currentRound);
    d.roundEnded = HistoryGet32(p + HistoryAt::roundEnded);
    HistoryGetArray(p + HistoryAt::roundPrepared, d.roundPrepared, kPokerTournamentRounds);
    HistoryGetArray(p + HistoryAt::roundHand, d.roundHand, kPokerTournamentRounds);
    d.tournamentHand = HistoryGet32(p + HistoryAt::tournamentHand);
    d.dealerSeat = HistoryGet16(p + HistoryAt::dealerSeat);
    d.stakesMultiplier = HistoryGet16(p + HistoryAt::stakesMultiplier);
    HistoryGetArray(p + HistoryAt::seatCharacterRow, d.seatCharacterRow, kPokerTournamentSeats);
    HistoryGetArray(p + HistoryAt::winOrder, d.winOrder, kPokerTournamentSeats);
    d.humanOutAtHand = HistoryGet32(p + HistoryAt::humanOutAtHand);
    for (int s = 0; s < kPokerTournamentSeats; ++s) HistoryDecodeSeat(p + HistoryAt::seats + s * HistoryAt::seatSize, d.seats[s]);
    d.gamesPlayed = HistoryGet32(p + HistoryAt::gamesPlayed);
    d.gamesWon = HistoryGet32(p + HistoryAt::gamesWon);
    d.handsWon = HistoryGet32(p + HistoryAt::handsWon);
    d.handsPlayed = HistoryGet32(p + HistoryAt::handsPlayed);
    d.prizeMoney = HistoryGet32(p + HistoryAt::prizeMoney);
    for (int i = 0; i < kPokerTournamentAIRecords; ++i)
        HistoryDecodeAI(p + HistoryAt::aiPlayers + i * HistoryAt::aiPlayerSize, d.aiPlayers[i]);
}

void EncodePokerTournamentDetails(const PokerTournamentDetails& d, uint8_t* p) {
    HistoryPut32(p + HistoryAt::gameInProgress, d.gameInProgress);
    HistoryPut32(p + HistoryAt::buyInLevel, d.buyInLevel);
    HistoryPut32(p + HistoryAt::gameRules, d.gameRules);
    HistoryPutArray(p + HistoryAt::trophies, d.trophies, kPokerTournamentLevels);
    HistoryPut32(p + HistoryAt::minimumBet, d.minimumBet);
    HistoryPut32(p + HistoryAt::minimumRoseAtHand, d.minimumRoseAtHand);
    HistoryPutArray(p + HistoryAt::reserved40, d.reserved, 2);
    HistoryPut32(p + HistoryAt::humanBank, d.humanBank);
    HistoryPut32(p + HistoryAt::currentRound, d.currentRound);
    HistoryPut32(p + HistoryAt::roundEnded, d.roundEnded);
    HistoryPutArray(p + HistoryAt::roundPrepared, d.roundPrepared, kPokerTournamentRounds);
    HistoryPutArray(p + HistoryAt::roundHand, d.roundHand, kPokerTournamentRounds);
    HistoryPut32(p + HistoryAt::tournamentHand, d.tournamentHand);
    HistoryPut16(p + HistoryAt::dealerSeat, d.dealerSeat);
    HistoryPut16(p + HistoryAt::stakesMultiplier, d.stakesMultiplier);
    HistoryPutArray(p + HistoryAt::seatCharacterRow, d.seatCharacterRow, kPokerTournamentSeats);
    HistoryPutArray(p + HistoryAt::winOrder, d.winOrder, kPokerTournamentSeats);
    HistoryPut32(p + HistoryAt::humanOutAtHand, d.humanOutAtHand);
    for (int s = 0; s < kPokerTournamentSeats; ++s) HistoryEncodeSeat(d.seats[s], p + HistoryAt::seats + s * HistoryAt::seatSize);
    HistoryPut32(p + HistoryAt::gamesPlayed, d.gamesPlayed);
    HistoryPut32(p + HistoryAt::gamesWon, d.gamesWon);
    HistoryPut32(p + HistoryAt::handsWon, d.handsWon);
    HistoryPut32(p + HistoryAt::handsPlayed, d.handsPlayed);
    HistoryPut32(p + HistoryAt::prizeMoney, d.prizeMoney);
    for (int i = 0; i < kPokerTournamentAIRecords; ++i)
        HistoryEncodeAI(d.aiPlayers[i], p + HistoryAt::aiPlayers + i * HistoryAt::aiPlayerSize);
}

void DecodePokerTournamentSaveData(const uint8_t* bytes, PokerTournamentSaveData& out) {
    out.sessionOpen = HistoryGet32(bytes);
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        DecodePokerTournamentDetails(bytes + kHistoryRecordsAt + r * kPokerTournamentRecordSize, out.records[r]);
}

void EncodePokerTournamentSaveData(const PokerTournamentSaveData& in, uint8_t* bytes) {
    HistoryPut32(bytes, in.sessionOpen);
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        EncodePokerTournamentDetails(in.records[r], bytes + kHistoryRecordsAt + r * kPokerTournamentRecordSize);
}

// ---- Checks ---------------------------------------------------------------------

namespace {

uint8_t* HistoryRecordBytes(uint8_t* block, int record) {
    return block + kHistoryRecordsAt + static_cast<size_t>(record) * kPokerTournamentRecordSize;
}

bool HistorySoundGameInProgress(int32_t word) { return word >= -1 && word < kPokerTournamentLevels; }

}  // namespace

bool IsSoundPokerTournamentHistory(const uint8_t* bytes, size_t size) {
    if (!bytes || size != kPokerTournamentHistorySize) return false;
    const int32_t open = HistoryGet32(bytes);
    if (open != 0 && open != 1) return false;
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        if (!HistorySoundGameInProgress(HistoryGet32(bytes + kHistoryRecordsAt + r * kPokerTournamentRecordSize))) return false;
    return true;
}

bool IsEmptyPokerTournamentHistory(const uint8_t* bytes) {
    for (size_t i = 0; i < kPokerTournamentHistorySize; ++i)
        if (bytes[i]) return false;
    return true;
}

void MakeNewPokerTournamentHistory(uint8_t* bytes) {
    std::memset(bytes, 0, kPokerTournamentHistorySize);
    for (int r = 0; r < kPokerTournamentRecords; ++r) HistoryPut32(HistoryRecordBytes(bytes, r) + HistoryAt::gameInProgress, -1);
}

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
    return HistoryRecordBytes(data_, (noLimit_ ? kPokerTournamentHalf : 0) + t);
}

bool PokerTournamentHistory::GetSessionOpen() const { return data_ && HistoryGet32(data_) != 0; }

void PokerTournamentHistory::SetSessionOpen(bool open) {
    if (data_) HistoryPut32(data_, open ? 1 : 0);
}

PokerTournamentDetails PokerTournamentHistory::GetDetails(int t) const {
    PokerTournamentDetails details;
    if (const uint8_t* record = Record(t)) DecodePokerTournamentDetails(record, details);
    return details;
}

void PokerTournamentHistory::StoreSavedGame(int t, const PokerTournamentDetails& details) {
    uint8_t* record = Record(t);
    if (!record) return;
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
    return record ? HistoryGet32(record + HistoryAt::gameInProgress) : -1;
}

void PokerTournamentHistory::SetGameInProgress(int t, int value) {
    if (uint8_t* record = Record(t)) HistoryPut32(record + HistoryAt::gameInProgress, value);
}

int PokerTournamentHistory::GetSubtype(int t) const { return HistoryReadField(Record(t), HistoryAt::buyInLevel); }
int PokerTournamentHistory::GetCurrentRound(int t) const { return HistoryReadField(Record(t), HistoryAt::currentRound); }

int PokerTournamentHistory::GetCurrentHand(int t) const {
    const uint8_t* record = Record(t);
    const int round = HistoryReadField(record, HistoryAt::currentRound);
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
    if (record && HistoryValidLevel(level)) HistoryPut32(record + HistoryAt::trophies + 4 * level, 1);
}

bool PokerTournamentHistory::WonTrophy(int t, int level) const {
    const uint8_t* record = Record(t);
    return record && HistoryValidLevel(level) && HistoryGet32(record + HistoryAt::trophies + 4 * level) != 0;
}

namespace {

void HistoryAddTo(uint8_t* record, size_t at, int32_t add) {
    if (record) HistoryPut32(record + at, HistorySaturatingAdd(HistoryGet32(record + at), add));
}

}  // namespace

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
    if (dollars < 0) {
        DebugString("poker tournament history: prize of $%d refused\n", dollars);
        return;
    }
    HistoryAddTo(Record(t), HistoryAt::prizeMoney, dollars);
}

int PokerTournamentHistory::GetGamesPlayed(int t) const { return HistoryReadField(Record(t), HistoryAt::gamesPlayed); }
int PokerTournamentHistory::GetGamesWon(int t) const { return HistoryReadField(Record(t), HistoryAt::gamesWon); }
int PokerTournamentHistory::GetHandsPlayed(int t) const { return HistoryReadField(Record(t), HistoryAt::handsPlayed); }
int PokerTournamentHistory::GetHandsWon(int t) const { return HistoryReadField(Record(t), HistoryAt::handsWon); }
int PokerTournamentHistory::GetPrizeMoney(int t) const { return HistoryReadField(Record(t), HistoryAt::prizeMoney); }

void PokerTournamentHistory::ClearStats() {
    if (!data_) return;
    for (int r = 0; r < kPokerTournamentRecords; ++r) {
        uint8_t* record = HistoryRecordBytes(data_, r);
        HistoryPut32(record + HistoryAt::gameInProgress, -1);
        std::memset(record + HistoryAt::trophies, 0, 4 * kPokerTournamentLevels);
        std::memset(record + HistoryAt::gamesPlayed, 0, HistoryAt::aiPlayers - HistoryAt::gamesPlayed);
    }
}

// ---- File names -------------------------------------------------------------------

std::string PokerTournamentFileName(const char* playerFileName, const char* suffix) {
    constexpr size_t kLongestName = 15;
    constexpr size_t kCutWithin = 13;
    if (!playerFileName || !suffix) return "";
    const size_t length = strnlen(playerFileName, kLongestName + 1);
    if (length == 0 || length > kLongestName || std::strpbrk(playerFileName, "/\\")) return "";
    std::string name(playerFileName, length);
    const size_t dot = name.find('.');
    if (dot == 0) return "";  // ".", "..", ".log": no stem to name the files after
    if (dot != std::string::npos && dot < kCutWithin) name.resize(dot);
    return name + suffix;
}
