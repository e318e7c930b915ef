#pragma once
// Player files "user%d.log": a common block, a product block and one block
// per game, each preceded by its size as a big-endian u32:
//
//   u32 2448 | GameSettings | u32 P | product block | { u32 S(g) | block g }...
//   [ u32 16 | "STK1" | i32 room | i32 dollars | i32 cents ]
//   [ u32 16 | "TTN1" | i32 room | i32 dollars | i32 cents ]
//
// The optional last blocks are the money the player had on a table when the
// file was written, and the table tournament he was playing then with the
// money set aside from his bank for it; readers that stop after the game
// blocks never see them.
//
// There is no magic number or checksum; the size words are the only check.
// A size word larger than the rest of the file means the file was cut short.
// This layer only decodes and encodes; the Player decides what a damaged
// block becomes. Reading never writes or deletes anything.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/GameSettings.h"

constexpr int kMaxPlayerFiles = 100;       // "user0.log" .. "user99.log"
constexpr size_t kPlayerFileNameSize = 16; // with the terminator
// No product comes near this; anything larger is not a player file.
constexpr size_t kMaxPlayerFileBytes = 16u << 20;

// The block sizes the running product gives a player file.
struct PlayerFileLayout {
    uint32_t productSize = 0;
    std::vector<uint32_t> gameSizes;  // one per game number
};

enum class PlayerBlockState {
    Read,          // present with the expected size
    WrongSize,     // present, but its size word differs: the block was skipped
    Missing,       // the file ended before this block (or inside it)
};

// Money a profile had on a table, not yet settled, when its file was written.
struct TableStake {
    int32_t room = -1;
    int32_t dollars = 0;
    int32_t cents = 0;
    bool Any() const { return dollars != 0 || cents != 0; }
    int64_t Cents() const { return static_cast<int64_t>(dollars) * 100 + cents; }
};
constexpr uint32_t kTableStakeBlockSize = 16;

// A table tournament under way when the file was written: its room and the
// money set aside from the bank while the bank holds the tournament's chips
// (none when the whole bank was the buy-in). Present for as long as the
// tournament runs, so a run that ends without ending it can end it later.
struct TableTournament {
    bool present = false;
    int32_t room = -1;
    int32_t dollars = 0;
    int32_t cents = 0;
    int64_t SetAsideCents() const { return static_cast<int64_t>(dollars) * 100 + cents; }
};
constexpr uint32_t kTableTournamentBlockSize = 16;

struct DecodedPlayerFile {
    bool commonRead = false;  // the common block had the right size and was read
    uint32_t commonSizeWord = 0;
    GameSettings common{};
    PlayerBlockState productState = PlayerBlockState::Missing;
    uint32_t productSizeWord = 0;
    std::vector<uint8_t> product;  // the block when Read
    std::vector<PlayerBlockState> gameStates;
    std::vector<uint32_t> gameSizeWords;
    std::vector<std::vector<uint8_t>> games;  // each block when Read
    bool truncated = false;  // some block or size word ran past the end
    TableStake stake;        // none when the file has no stake block
    // Something after the game blocks that is no good stake block (a broken
    // size or tag, an amount out of range): the money it held is not known.
    bool stakeDamaged = false;
    TableTournament tournament;  // not present when the file has none
    // A tournament block whose amount is out of range: what was set aside
    // is not known, and the block reads as none.
    bool tournamentDamaged = false;
};

// Decodes a whole file against the layout. Never fails: damage shows in the
// states. A file shorter than one size word is `truncated` with nothing read.
DecodedPlayerFile DecodePlayerFile(const uint8_t* data, size_t size, const PlayerFileLayout& layout);

// The file's bytes; the block sizes written are the blocks' own sizes.
// A stake of nothing writes no stake block; a tournament not present, no
// tournament block.
std::vector<uint8_t> EncodePlayerFile(const GameSettings& common, const std::vector<uint8_t>& product,
                                      const std::vector<std::vector<uint8_t>>& games, const TableStake& stake = {},
                                      const TableTournament& tournament = {});

// The stake block of a player file's bytes, found by walking the size words
// without knowing the product's block sizes; false when there is none.
bool FindTableStake(const uint8_t* data, size_t size, TableStake& out);
// The tournament block likewise; false when there is none (or it is damaged).
bool FindTableTournament(const uint8_t* data, size_t size, TableTournament& out);

// A bare file name of 1 to 15 characters without folders: the only names a
// player file may have, whatever a saved game or caller hands in.
bool IsValidPlayerFileName(const char* name);
// "user<n>.log".
std::string PlayerFileName(int number);

// Reads at most maxBytes + 1 bytes of the player file `name` in the current
// folder (found case-insensitively), so an over-long file can be told.
// False when the name is not valid or the file does not open.
bool ReadPlayerFileBytes(const char* name, size_t maxBytes, std::vector<uint8_t>& out);
// Replaces the file atomically; false (the old file untouched) on any failure.
bool WritePlayerFileBytes(const char* name, const std::vector<uint8_t>& bytes);
enum class CreateResult { Created, Exists, Failed };
// Writes `bytes` as a new file at `path` (a host path), whole or not at all,
// never replacing a file that exists, even one another writer creates
// meanwhile.
CreateResult CreateFileExclusively(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes the bytes as a new "user<n>.log" for the first n whose file does not
// exist in any spelling, never replacing an existing file even if another
// writer creates it meanwhile. The chosen name goes to `nameOut`. False when
// all 100 exist or the write fails (nothing is left behind then). A
// `firstTry` of 0 to 99 is tried before the others.
bool CreateNewPlayerFileBytes(const std::vector<uint8_t>& bytes, char* nameOut, size_t nameSize, int firstTry = -1);

// Read-only look at a player file: true with its common block when the file
// holds a decodable common block. Never writes, repairs or deletes.
bool ProbePlayerFile(const char* name, GameSettings& out);

// The first "user<n>.log" (n = 0 to 99) whose common block holds exactly
// `playerName` (case-sensitive). The name goes to `fileNameOut` (at least
// kPlayerFileNameSize bytes); empty and false when none matches. A null name
// asserts and gives false.
bool GetLogFileName(const char* playerName, char* fileNameOut);
// The number n of that file, or -1.
int GetLogFileNumber(const char* playerName);
