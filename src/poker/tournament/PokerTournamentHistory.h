#pragma once
// The poker tournament history: 27,204 big-endian bytes kept in the host
// player's casino block and mirrored in two files. It holds the session-open
// word and sixteen records, one per tournament at limit tables (0-7) and one
// per tournament at no-limit tables (8-15). Each record is the saved game of
// a tournament in progress plus its lasting trophies and statistics.
//
// The codec reads every byte into plain structs and writes them back byte
// for byte. The view works on the bytes in place for one half (limit or
// no-limit); nothing here touches files or the shell.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kPokerTournamentHistorySize = 27204;
constexpr size_t kPokerTournamentRecordSize = 1700;
constexpr int kPokerTournamentRecords = 16;  // 8 tournaments x (limit, no-limit)
constexpr int kPokerTournamentHalf = 8;
constexpr int kPokerTournamentSeats = 7;
constexpr int kPokerTournamentLevels = 5;      // buy-in levels
constexpr int kPokerTournamentRounds = 3;
constexpr int kPokerTournamentAIRecords = 33;  // one per opponent row
constexpr size_t kPokerTournamentNameSize = 100;

// Where the fields lie within a record.
namespace PokerTournamentRecordOffset {
constexpr size_t gameInProgress = 0;
constexpr size_t buyInLevel = 4;
constexpr size_t gameRules = 8;
constexpr size_t trophies = 12;
constexpr size_t minimumBet = 32;
constexpr size_t minimumRoseAtHand = 36;
constexpr size_t reserved40 = 40;
constexpr size_t humanBank = 48;
constexpr size_t currentRound = 52;
constexpr size_t roundEnded = 56;
constexpr size_t roundPrepared = 60;
constexpr size_t roundHand = 72;
constexpr size_t tournamentHand = 84;
constexpr size_t dealerSeat = 88;        // int16
constexpr size_t stakesMultiplier = 90;  // int16
constexpr size_t seatCharacterRow = 92;
constexpr size_t winOrder = 120;
constexpr size_t humanOutAtHand = 148;
constexpr size_t seats = 152;
constexpr size_t seatSize = 124;
constexpr size_t gamesPlayed = 1020;
constexpr size_t gamesWon = 1024;
constexpr size_t handsWon = 1028;
constexpr size_t handsPlayed = 1032;
constexpr size_t prizeMoney = 1036;
constexpr size_t aiPlayers = 1040;
constexpr size_t aiPlayerSize = 20;
}  // namespace PokerTournamentRecordOffset

static_assert(PokerTournamentRecordOffset::seats +
                  kPokerTournamentSeats * PokerTournamentRecordOffset::seatSize ==
              PokerTournamentRecordOffset::gamesPlayed);
static_assert(PokerTournamentRecordOffset::aiPlayers +
                  kPokerTournamentAIRecords * PokerTournamentRecordOffset::aiPlayerSize ==
              kPokerTournamentRecordSize);
static_assert(4 + kPokerTournamentRecords * kPokerTournamentRecordSize == kPokerTournamentHistorySize);

// Player types of a seat record.
enum PokerTournamentSeatType : int32_t {
    POKERTOURN_SEAT_OUT = 0,
    POKERTOURN_SEAT_COMPUTER = 1,
    POKERTOURN_SEAT_HUMAN = 2,
};

struct PokerTournamentSeatRecord {
    char name[kPokerTournamentNameSize] = {};  // always terminated once read
    int32_t bank = -1;                         // dollars; -1 for an empty seat
    int32_t playerType = POKERTOURN_SEAT_OUT;
    int32_t shellPlayer = 0;
    int32_t characterRow = 0;  // computer seats
    int32_t primaryStrategy = 0;
    int32_t secondaryStrategy = 0;
};

// What the history carries of an opponent between rounds.
struct AITournamentPlayerRecord {
    int32_t bank = -1;        // carried between rounds; -1 out or none
    int32_t lastRound = 0;    // round last played in; 0 not yet
    int32_t eliminated = 0;
    int32_t primaryStrategy = -1;  // index 0-7; anything else plays as 0
    int32_t level = 0;
};

// One tournament's record. The saved game is everything but the trophies
// and the statistics, which last across games.
struct PokerTournamentDetails {
    int32_t gameInProgress = -1;  // buy-in level of the saved game; -1 none
    int32_t buyInLevel = 0;
    int32_t gameRules = 0;
    int32_t trophies[kPokerTournamentLevels] = {};
    int32_t minimumBet = 0;
    int32_t minimumRoseAtHand = -1;  // hand of the round; -1 not yet
    int32_t reserved[2] = {};
    int32_t humanBank = 0;
    int32_t currentRound = 0;  // 1 to 3
    int32_t roundEnded = 0;
    int32_t roundPrepared[kPokerTournamentRounds] = {};
    int32_t roundHand[kPokerTournamentRounds] = {};  // from 1
    int32_t tournamentHand = 0;
    int16_t dealerSeat = 0;
    int16_t stakesMultiplier = 0;
    int32_t seatCharacterRow[kPokerTournamentSeats] = {};  // -1 none
    // Entry k holds the seat that took place 7 - k, filled from entry 0; -1 free.
    int32_t winOrder[kPokerTournamentSeats] = {};
    // Tournament hand at which the human went out, -1 still playing. Round 2
    // hand h is 14 + h, round 3 hand h is 42 + h.
    int32_t humanOutAtHand = -1;
    PokerTournamentSeatRecord seats[kPokerTournamentSeats];
    int32_t gamesPlayed = 0;
    int32_t gamesWon = 0;
    int32_t handsWon = 0;
    int32_t handsPlayed = 0;
    int32_t prizeMoney = 0;
    AITournamentPlayerRecord aiPlayers[kPokerTournamentAIRecords];
};

struct PokerTournamentSaveData {
    int32_t sessionOpen = 0;
    PokerTournamentDetails records[kPokerTournamentRecords];
};

// ---- Codec ------------------------------------------------------------------
// `bytes` holds kPokerTournamentRecordSize bytes. Decoding forces each seat
// name to end within its 100 bytes; everything else comes back as stored.
void DecodePokerTournamentDetails(const uint8_t* bytes, PokerTournamentDetails& out);
void EncodePokerTournamentDetails(const PokerTournamentDetails& in, uint8_t* bytes);
// `bytes` holds kPokerTournamentHistorySize bytes.
void DecodePokerTournamentSaveData(const uint8_t* bytes, PokerTournamentSaveData& out);
void EncodePokerTournamentSaveData(const PokerTournamentSaveData& in, uint8_t* bytes);

// ---- Checks -----------------------------------------------------------------
// A block counts when it has exactly the history's size, its open word is 0
// or 1 and every game-in-progress word is -1 to 4.
bool IsSoundPokerTournamentHistory(const uint8_t* bytes, size_t size);
// An all-zero block is no history yet (a new player's casino block).
bool IsEmptyPokerTournamentHistory(const uint8_t* bytes);
// A new history: all zero but every game-in-progress word -1.
void MakeNewPokerTournamentHistory(uint8_t* bytes);
// Mends a block whose open word or game-in-progress words are out of range
// (the open word to 0, such a saved game to none); true when it changed.
bool RepairPokerTournamentHistory(uint8_t* bytes);

// ---- View -------------------------------------------------------------------
// The block's bytes in place, for the half given (limit or no-limit). A view
// without a block, or a tournament outside 0-7, reads as a fresh record and
// stores nothing (logged).
class PokerTournamentHistory {
public:
    PokerTournamentHistory() = default;
    PokerTournamentHistory(uint8_t* block, bool noLimit) : data_(block), noLimit_(noLimit) {}

    bool IsValid() const { return data_ != nullptr; }
    uint8_t* Data() const { return data_; }
    bool NoLimit() const { return noLimit_; }

    bool GetSessionOpen() const;
    void SetSessionOpen(bool open);

    // The whole record of tournament t in this half.
    PokerTournamentDetails GetDetails(int t) const;
    // Stores the saved game of the record (all but trophies and statistics),
    // leaving the lasting history as it is.
    void StoreSavedGame(int t, const PokerTournamentDetails& details);

    int GetGameInProgress(int t) const;
    void SetGameInProgress(int t, int value);
    void DoForfeit(int t) { SetGameInProgress(t, -1); }
    int GetSubtype(int t) const;       // buy-in level of the saved game
    int GetCurrentRound(int t) const;
    int GetCurrentHand(int t) const;   // hand of the current round; 0 for a round outside 1-3
    int GetBankDollars(int t) const;   // the human's bank

    void SetWonTrophy(int t, int level);  // level 0-4
    bool WonTrophy(int t, int level) const;

    // Statistics. Counts stop at the largest int32 rather than wrap.
    void IncreaseGamesPlayed(int t, bool won = false);
    void IncreaseHandsPlayed(int t, bool won);
    void IncreasePrizeMoney(int t, int dollars);  // a negative amount is refused (logged)
    int GetGamesPlayed(int t) const;
    int GetGamesWon(int t) const;
    int GetHandsPlayed(int t) const;
    int GetHandsWon(int t) const;
    int GetPrizeMoney(int t) const;

    // All sixteen records, both halves: statistics 0, no saved game, no trophy.
    void ClearStats();

private:
    uint8_t* Record(int t) const;  // null for no block or a bad t

    uint8_t* data_ = nullptr;
    bool noLimit_ = false;
};

// ---- File names ---------------------------------------------------------------
// The history files of a player file: its name cut at its first "." within
// the first 13 characters (uncut when none), followed by `suffix` (".pok",
// ".bak"). "" when the player-file name is not a valid bare name.
std::string PokerTournamentFileName(const char* playerFileName, const char* suffix);
