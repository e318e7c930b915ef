#pragma once
// Saved-game files ("<save name><n>.sav"), big-endian, no magic number:
//
//   u8 whichGame | char title[21] | thumbnail 160 rows x 213 pixels x {A,R,G,B}
//   | M seats x 76 bytes | u32 H | host block (H) | u32 R | room data (R)
//
// A seat: u8 type, 3 zero bytes, i32 aiID, char name[52], char fileName[16].
// The size words are the file's only check. This layer only encodes and
// decodes; every text read is forced terminated and nothing read is trusted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSnapshotWidth = 213;
constexpr int kSnapshotHeight = 160;
constexpr size_t kSnapshotRowBytes = kSnapshotWidth * 4;
constexpr size_t kSnapshotBytes = kSnapshotRowBytes * kSnapshotHeight;  // 136,320
constexpr size_t kSaveTitleSize = 21;                                   // 20 characters and the terminator
constexpr int kSaveTitleMaxChars = 20;
constexpr size_t kSaveHeaderSize = 1 + kSaveTitleSize + kSnapshotBytes;  // 136,342
constexpr size_t kSavedSeatSize = 76;
constexpr size_t kSavedNameSize = 52;
constexpr size_t kSavedFileNameSize = 16;
// Room data larger than this is not a saved game of any room here.
constexpr uint32_t kMaxSavedRoomData = 16u << 20;

struct SaveFileHeader {
    uint8_t whichGame = 0;
    char name[kSaveTitleSize] = {};
    std::vector<uint8_t> snapshot = std::vector<uint8_t>(kSnapshotBytes, 0);
};

struct SavedPlayerInGame {
    uint8_t type = 0;  // 0 empty, 1 computer character, 2 or 3 human
    int32_t aiID = 0;
    char name[kSavedNameSize] = {};
    char fileName[kSavedFileNameSize] = {};
};

struct SavedGame {
    SaveFileHeader header;
    std::vector<SavedPlayerInGame> seats;
    std::vector<uint8_t> hostBlock;
    std::vector<uint8_t> roomData;
};

std::vector<uint8_t> EncodeSavedGame(const SavedGame& game);

// Header and `seatCount` seat records; false (logged) when the bytes are
// shorter than that, the file then being no saved game at all.
bool DecodeSavedGameHead(const uint8_t* data, size_t size, int seatCount, SaveFileHeader& header,
                         std::vector<SavedPlayerInGame>& seats);

enum class SavedGameBody {
    Read,
    HostSizeDiffers,  // H is not the running game's block size
    RoomSizeDiffers,  // R is not the room's size (when the room checks it)
    Truncated,        // a size word or block runs past the end of the file
};

// The rest after the head: the host block (must be `hostSize` bytes) and the
// room data. With `checkRoomSize` R must equal `roomSize`; the room buffer
// is zero-filled to at least `roomSize` bytes so a room may read all of it.
SavedGameBody DecodeSavedGameBody(const uint8_t* data, size_t size, int seatCount, uint32_t hostSize,
                                  uint32_t roomSize, bool checkRoomSize, SavedGame& out);

// A seat's player file name counts only as "user<n>.log" (n 0 to 99, no
// leading zero) terminated inside its 16 bytes; anything else (a path, an
// unterminated name) is no player file.
bool IsSavedPlayerFileName(const char (&fileName)[kSavedFileNameSize]);

// Forces a fixed text field terminated in its last byte.
template <size_t N>
void TerminateField(char (&field)[N]) {
    field[N - 1] = '\0';
}
