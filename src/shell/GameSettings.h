#pragma once
// A player's common settings block: who the player is, the face, the
// environment switches, per-game preferences and the appearance choices.
// On disk it is exactly 2,448 bytes in the player file's byte order; the
// last 8 bytes are reserved (written as zeros, ignored on read). The product
// block and the per-game blocks are held by the Player, not here.

#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

constexpr size_t kGameSettingsFileSize = 2448;
constexpr int kMaxGames = 256;
constexpr int kMaxAICharacters = 256;
constexpr size_t kPlayerNameSize = 52;  // with the terminator
constexpr size_t kFaceFileNameSize = 28;

enum PlayerType : int32_t {
    PLAYER_EMPTY = 0,
    PLAYER_AI = 1,
    PLAYER_HUMAN_SHADOW = 2,
    PLAYER_HUMAN_FACE = 3,
};

struct GameSettings {
    int32_t type;                        // PlayerType
    char name[kPlayerNameSize];          // always terminated
    char faceFile[kFaceFileNameSize];    // a face file name or empty
    int32_t shadow;                      // shadow figure of a human shown as a shadow
    int32_t animations;
    int32_t soundEffects;
    int32_t speech;
    int8_t speed;                        // 0 to 10
    int8_t attitude;                     // 0 to 10
    int8_t preferredNumPlayers[kMaxGames];
    int32_t favoriteAI[kMaxAICharacters];  // by the character's product index
    int32_t backgroundMusic;
    int32_t backgroundMusicVolume;       // 0 to 10
    int32_t backgroundMusicWavNumber;
    int32_t showGettingStartedEveryTime[kMaxGames];
    int32_t rewardsOpen;
    int32_t cardBackViewNumber;
    int32_t cardFrontViewNumber;
    int32_t backgroundViewNumber;        // -1: none chosen
    int32_t backgroundNoise;
};

// File offsets of the fields, for codecs of whole player files.
namespace GameSettingsOffset {
constexpr size_t type = 0;
constexpr size_t name = 4;
constexpr size_t faceFile = 56;
constexpr size_t shadow = 84;
constexpr size_t animations = 88;
constexpr size_t soundEffects = 92;
constexpr size_t speech = 96;
constexpr size_t speed = 100;
constexpr size_t attitude = 101;
constexpr size_t preferredNumPlayers = 102;
constexpr size_t favoriteAI = 360;
constexpr size_t backgroundMusic = 1384;
constexpr size_t backgroundMusicVolume = 1388;
constexpr size_t backgroundMusicWavNumber = 1392;
constexpr size_t showGettingStartedEveryTime = 1396;
constexpr size_t rewardsOpen = 2420;
constexpr size_t cardBackViewNumber = 2424;
constexpr size_t cardFrontViewNumber = 2428;
constexpr size_t backgroundViewNumber = 2432;
constexpr size_t backgroundNoise = 2436;
constexpr size_t reserved = 2440;
}  // namespace GameSettingsOffset

// Every field zero, texts empty.
void ClearGameSettings(GameSettings& settings);

// Reads 2,448 bytes. The texts are forced terminated, a name reads without
// its control characters (they show as nothing, or cut the rest off), and a
// face file name that is not a face maker's name reads as empty (no face).
// False (with the record cleared) when fewer than 2,448 bytes remain.
bool ReadGameSettings(ByteReader& in, GameSettings& out);
// Writes exactly 2,448 bytes; the reserved bytes are zero.
void WriteGameSettings(ByteWriter& out, const GameSettings& settings);

// Copies `text` into a field of `size` bytes, cut to size - 1 characters and
// terminated; the rest of the field is zeroed.
void CopySettingsText(char* field, size_t size, const char* text);

// A control character (below a blank, or DEL) has no place in a name.
inline bool IsNameControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}
// Takes the control characters out of a terminated text, in place.
void DropNameControlCharacters(char* text);
