#include "poker/tournament/PokerTournamentHistory.h"

#include <climits>
#include <cstring>

#include "platform/base/DebugLog.h"

namespace O = PokerTournamentRecordOffset;

namespace {

int32_t Get32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                                uint32_t{p[3]});
}

void Put32(uint8_t* p, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

int16_t Get16(const uint8_t* p) { return static_cast<int16_t>((uint16_t{p[0]} << 8) | uint16_t{p[1]}); }

void Put16(uint8_t* p, int16_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void GetArray(const uint8_t* p, int32_t* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = Get32(p + 4 * i);
}

void PutArray(uint8_t* p, const int32_t* in, int count) {
    for (int i = 0; i < count; ++i) Put32(p + 4 * i, in[i]);
}

constexpr size_t kSeatNameEnd = kPokerTournamentNameSize;

void DecodeSeat(const uint8_t* p, PokerTournamentSeatRecord& seat) {
    std::memcpy(seat.name, p, kPokerTournamentNameSize);
    seat.name[kPokerTournamentNameSize - 1] = '\0';
    seat.bank = Get32(p + kSeatNameEnd);
    seat.playerType = Get32(p + kSeatNameEnd + 4);
    seat.shellPlayer = Get32(p + kSeatNameEnd + 8);
    seat.characterRow = Get32(p + kSeatNameEnd + 12);
    seat.primaryStrategy = Get32(p + kSeatNameEnd + 16);
    seat.secondaryStrategy = Get32(p + kSeatNameEnd + 20);
}

void EncodeSeat(const PokerTournamentSeatRecord& seat, uint8_t* p) {
    std::memcpy(p, seat.name, kPokerTournamentNameSize);
    Put32(p + kSeatNameEnd, seat.bank);
    Put32(p + kSeatNameEnd + 4, seat.playerType);
    Put32(p + kSeatNameEnd + 8, seat.shellPlayer);
    Put32(p + kSeatNameEnd + 12, seat.characterRow);
    Put32(p + kSeatNameEnd + 16, seat.primaryStrategy);
    Put32(p + kSeatNameEnd + 20, seat.secondaryStrategy);
}

void DecodeAI(const uint8_t* p, AITournamentPlayerRecord& ai) {
    ai.bank = Get32(p);
    ai.lastRound = Get32(p + 4);
    ai.eliminated = Get32(p + 8);
    ai.primaryStrategy = Get32(p + 12);
    ai.level = Get32(p + 16);
}

void EncodeAI(const AITournamentPlayerRecord& ai, uint8_t* p) {
    Put32(p, ai.bank);
    Put32(p + 4, ai.lastRound);
    Put32(p + 8, ai.eliminated);
    Put32(p + 12, ai.primaryStrategy);
    Put32(p + 16, ai.level);
}

// The parts of a record that are the saved game, as byte ranges: the
// trophies (12-31) and statistics (1020-1039) lie between them.
struct ByteRange {
    size_t from, to;
};
constexpr ByteRange kSavedGameRanges[] = {
    {0, O::trophies}, {O::minimumBet, O::gamesPlayed}, {O::aiPlayers, kPokerTournamentRecordSize}};

bool ValidTournament(int t) {
    if (t >= 0 && t < kPokerTournamentHalf) return true;
    DebugString("poker tournament history: tournament %d refused\n", t);
    return false;
}

int32_t SaturatingAdd(int32_t value, int32_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

constexpr size_t kRecordsAt = 4;

}  // namespace

// ---- Codec ----------------------------------------------------------------------

void DecodePokerTournamentDetails(const uint8_t* p, PokerTournamentDetails& d) {
    d.gameInProgress = Get32(p + O::gameInProgress);
    d.buyInLevel = Get32(p + O::buyInLevel);
    d.gameRules = Get32(p + O::gameRules);
    GetArray(p + O::trophies, d.trophies, kPokerTournamentLevels);
    d.minimumBet = Get32(p + O::minimumBet);
    d.minimumRoseAtHand = Get32(p + O::minimumRoseAtHand);
    GetArray(p + O::reserved40, d.reserved, 2);
    d.humanBank = Get32(p + O::humanBank);
    d.currentRound = Get32(p + O::currentRound);
    d.roundEnded = Get32(p + O::roundEnded);
    GetArray(p + O::roundPrepared, d.roundPrepared, kPokerTournamentRounds);
    GetArray(p + O::roundHand, d.roundHand, kPokerTournamentRounds);
    d.tournamentHand = Get32(p + O::tournamentHand);
    d.dealerSeat = Get16(p + O::dealerSeat);
    d.stakesMultiplier = Get16(p + O::stakesMultiplier);
    GetArray(p + O::seatCharacterRow, d.seatCharacterRow, kPokerTournamentSeats);
    GetArray(p + O::winOrder, d.winOrder, kPokerTournamentSeats);
    d.humanOutAtHand = Get32(p + O::humanOutAtHand);
    for (int s = 0; s < kPokerTournamentSeats; ++s) DecodeSeat(p + O::seats + s * O::seatSize, d.seats[s]);
    d.gamesPlayed = Get32(p + O::gamesPlayed);
    d.gamesWon = Get32(p + O::gamesWon);
    d.handsWon = Get32(p + O::handsWon);
    d.handsPlayed = Get32(p + O::handsPlayed);
    d.prizeMoney = Get32(p + O::prizeMoney);
    for (int i = 0; i < kPokerTournamentAIRecords; ++i)
        DecodeAI(p + O::aiPlayers + i * O::aiPlayerSize, d.aiPlayers[i]);
}

void EncodePokerTournamentDetails(const PokerTournamentDetails& d, uint8_t* p) {
    Put32(p + O::gameInProgress, d.gameInProgress);
    Put32(p + O::buyInLevel, d.buyInLevel);
    Put32(p + O::gameRules, d.gameRules);
    PutArray(p + O::trophies, d.trophies, kPokerTournamentLevels);
    Put32(p + O::minimumBet, d.minimumBet);
    Put32(p + O::minimumRoseAtHand, d.minimumRoseAtHand);
    PutArray(p + O::reserved40, d.reserved, 2);
    Put32(p + O::humanBank, d.humanBank);
    Put32(p + O::currentRound, d.currentRound);
    Put32(p + O::roundEnded, d.roundEnded);
    PutArray(p + O::roundPrepared, d.roundPrepared, kPokerTournamentRounds);
    PutArray(p + O::roundHand, d.roundHand, kPokerTournamentRounds);
    Put32(p + O::tournamentHand, d.tournamentHand);
    Put16(p + O::dealerSeat, d.dealerSeat);
    Put16(p + O::stakesMultiplier, d.stakesMultiplier);
    PutArray(p + O::seatCharacterRow, d.seatCharacterRow, kPokerTournamentSeats);
    PutArray(p + O::winOrder, d.winOrder, kPokerTournamentSeats);
    Put32(p + O::humanOutAtHand, d.humanOutAtHand);
    for (int s = 0; s < kPokerTournamentSeats; ++s) EncodeSeat(d.seats[s], p + O::seats + s * O::seatSize);
    Put32(p + O::gamesPlayed, d.gamesPlayed);
    Put32(p + O::gamesWon, d.gamesWon);
    Put32(p + O::handsWon, d.handsWon);
    Put32(p + O::handsPlayed, d.handsPlayed);
    Put32(p + O::prizeMoney, d.prizeMoney);
    for (int i = 0; i < kPokerTournamentAIRecords; ++i)
        EncodeAI(d.aiPlayers[i], p + O::aiPlayers + i * O::aiPlayerSize);
}

void DecodePokerTournamentSaveData(const uint8_t* bytes, PokerTournamentSaveData& out) {
    out.sessionOpen = Get32(bytes);
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        DecodePokerTournamentDetails(bytes + kRecordsAt + r * kPokerTournamentRecordSize, out.records[r]);
}

void EncodePokerTournamentSaveData(const PokerTournamentSaveData& in, uint8_t* bytes) {
    Put32(bytes, in.sessionOpen);
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        EncodePokerTournamentDetails(in.records[r], bytes + kRecordsAt + r * kPokerTournamentRecordSize);
}

// ---- Checks ---------------------------------------------------------------------

namespace {

uint8_t* RecordBytes(uint8_t* block, int record) {
    return block + kRecordsAt + static_cast<size_t>(record) * kPokerTournamentRecordSize;
}

bool SoundGameInProgress(int32_t word) { return word >= -1 && word < kPokerTournamentLevels; }

}  // namespace

bool IsSoundPokerTournamentHistory(const uint8_t* bytes, size_t size) {
    if (!bytes || size != kPokerTournamentHistorySize) return false;
    const int32_t open = Get32(bytes);
    if (open != 0 && open != 1) return false;
    for (int r = 0; r < kPokerTournamentRecords; ++r)
        if (!SoundGameInProgress(Get32(bytes + kRecordsAt + r * kPokerTournamentRecordSize))) return false;
    return true;
}

bool IsEmptyPokerTournamentHistory(const uint8_t* bytes) {
    for (size_t i = 0; i < kPokerTournamentHistorySize; ++i)
        if (bytes[i]) return false;
    return true;
}

void MakeNewPokerTournamentHistory(uint8_t* bytes) {
    std::memset(bytes, 0, kPokerTournamentHistorySize);
    for (int r = 0; r < kPokerTournamentRecords; ++r) Put32(RecordBytes(bytes, r) + O::gameInProgress, -1);
}

bool RepairPokerTournamentHistory(uint8_t* bytes) {
    bool changed = false;
    const int32_t open = Get32(bytes);
    if (open != 0 && open != 1) {
        Put32(bytes, 0);
        changed = true;
    }
    for (int r = 0; r < kPokerTournamentRecords; ++r) {
        uint8_t* word = RecordBytes(bytes, r) + O::gameInProgress;
        if (SoundGameInProgress(Get32(word))) continue;
        Put32(word, -1);
        changed = true;
    }
    return changed;
}

// ---- View -----------------------------------------------------------------------

uint8_t* PokerTournamentHistory::Record(int t) const {
    if (!data_ || !ValidTournament(t)) return nullptr;
    return RecordBytes(data_, (noLimit_ ? kPokerTournamentHalf : 0) + t);
}

bool PokerTournamentHistory::GetSessionOpen() const { return data_ && Get32(data_) != 0; }

void PokerTournamentHistory::SetSessionOpen(bool open) {
    if (data_) Put32(data_, open ? 1 : 0);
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
    for (const ByteRange& range : kSavedGameRanges)
        std::memcpy(record + range.from, encoded + range.from, range.to - range.from);
}

namespace {

int32_t ReadField(const uint8_t* record, size_t at) { return record ? Get32(record + at) : 0; }

}  // namespace

int PokerTournamentHistory::GetGameInProgress(int t) const {
    const uint8_t* record = Record(t);
    return record ? Get32(record + O::gameInProgress) : -1;
}

void PokerTournamentHistory::SetGameInProgress(int t, int value) {
    if (uint8_t* record = Record(t)) Put32(record + O::gameInProgress, value);
}

int PokerTournamentHistory::GetSubtype(int t) const { return ReadField(Record(t), O::buyInLevel); }
int PokerTournamentHistory::GetCurrentRound(int t) const { return ReadField(Record(t), O::currentRound); }

int PokerTournamentHistory::GetCurrentHand(int t) const {
    const uint8_t* record = Record(t);
    const int round = ReadField(record, O::currentRound);
    if (round < 1 || round > kPokerTournamentRounds) return 0;
    return Get32(record + O::roundHand + 4 * (round - 1));
}

int PokerTournamentHistory::GetBankDollars(int t) const { return ReadField(Record(t), O::humanBank); }

namespace {

bool ValidLevel(int level) {
    if (level >= 0 && level < kPokerTournamentLevels) return true;
    DebugString("poker tournament history: buy-in level %d refused\n", level);
    return false;
}

}  // namespace

void PokerTournamentHistory::SetWonTrophy(int t, int level) {
    uint8_t* record = Record(t);
    if (record && ValidLevel(level)) Put32(record + O::trophies + 4 * level, 1);
}

bool PokerTournamentHistory::WonTrophy(int t, int level) const {
    const uint8_t* record = Record(t);
    return record && ValidLevel(level) && Get32(record + O::trophies + 4 * level) != 0;
}

namespace {

void AddTo(uint8_t* record, size_t at, int32_t add) {
    if (record) Put32(record + at, SaturatingAdd(Get32(record + at), add));
}

}  // namespace

void PokerTournamentHistory::IncreaseGamesPlayed(int t, bool won) {
    uint8_t* record = Record(t);
    AddTo(record, O::gamesPlayed, 1);
    if (won) AddTo(record, O::gamesWon, 1);
}

void PokerTournamentHistory::IncreaseHandsPlayed(int t, bool won) {
    uint8_t* record = Record(t);
    AddTo(record, O::handsPlayed, 1);
    if (won) AddTo(record, O::handsWon, 1);
}

void PokerTournamentHistory::IncreasePrizeMoney(int t, int dollars) {
    if (dollars < 0) {
        DebugString("poker tournament history: prize of $%d refused\n", dollars);
        return;
    }
    AddTo(Record(t), O::prizeMoney, dollars);
}

int PokerTournamentHistory::GetGamesPlayed(int t) const { return ReadField(Record(t), O::gamesPlayed); }
int PokerTournamentHistory::GetGamesWon(int t) const { return ReadField(Record(t), O::gamesWon); }
int PokerTournamentHistory::GetHandsPlayed(int t) const { return ReadField(Record(t), O::handsPlayed); }
int PokerTournamentHistory::GetHandsWon(int t) const { return ReadField(Record(t), O::handsWon); }
int PokerTournamentHistory::GetPrizeMoney(int t) const { return ReadField(Record(t), O::prizeMoney); }

void PokerTournamentHistory::ClearStats() {
    if (!data_) return;
    for (int r = 0; r < kPokerTournamentRecords; ++r) {
        uint8_t* record = RecordBytes(data_, r);
        Put32(record + O::gameInProgress, -1);
        std::memset(record + O::trophies, 0, 4 * kPokerTournamentLevels);
        std::memset(record + O::gamesPlayed, 0, O::aiPlayers - O::gamesPlayed);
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
