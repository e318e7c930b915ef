#pragma once
// A small product for the player tests: three games with blocks of 8, 12 and
// 4 bytes, a 16-byte product block, ten computer characters (19 to 28), and
// helpers to read and build player files byte by byte.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "support/temp_dir.h"

class TestProduct : public PlayerShellHooks {
public:
    std::vector<int> gameSizes = {8, 12, 4};
    int productSize = 16;
    int currentRoom = -1;

    int GetNumberOfGames() override { return static_cast<int>(gameSizes.size()); }
    int GetSizeOfProductSpecificSettings() override { return productSize; }
    int GetSizeOfGameSettings(int game) override { return gameSizes.at(static_cast<size_t>(game)); }
    int GetDefaultPreferredNumPlayers(int game) override { return 2 + game; }
    // Options: every byte 0x10 + game; then the statistics.
    void InitGameSettings(int game, char* block) override {
        int size = GetSizeOfGameSettings(game);
        std::memset(block, 0x10 + game, static_cast<size_t>(size));
        InitGameStatistics(game, block);
    }
    // The statistics are the last byte of each block: 0x5A.
    void InitGameStatistics(int game, char* block) override {
        int size = GetSizeOfGameSettings(game);
        if (size > 0) block[size - 1] = 0x5A;
    }
    int GetNumAICharacters() override { return 10; }
    int CharacterIDToProductIndex(CIDEnum cid) override { return cid - 19; }
    int GetBackgroundMusicWavNumberFromIndex(int index) override { return 3200500 + index; }
    int GetDefaultCardBackViewNumber() override { return 3200100; }
    int GetDefaultCardFrontViewNumber() override { return 3200200; }
    bool ProductHasBackgroundNoise() override { return true; }
    int GetCurrentRoomNumber() override { return currentRoom; }
};

// The product's player fills its block with 0xAB.
class TestPlayer : public Player {
public:
    explicit TestPlayer(PlayerShellHooks* hooks) : Player(hooks) {}
    void InitProductSpecificSettings() override {
        std::memset(GetProductSpecificSettings(), 0xAB, static_cast<size_t>(GetProductSpecificSettingsSize()));
        ++productInits;
    }
    int productInits = 0;
};

// Independent big-endian reading and building of player file bytes.
inline uint32_t BigU32(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes.at(at)} << 24) | (uint32_t{bytes.at(at + 1)} << 16) | (uint32_t{bytes.at(at + 2)} << 8) |
           uint32_t{bytes.at(at + 3)};
}
inline int32_t BigI32(const std::vector<uint8_t>& bytes, size_t at) { return static_cast<int32_t>(BigU32(bytes, at)); }
inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(v >> (24 - 8 * i));
}
inline void AppendU32(std::vector<uint8_t>& bytes, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (24 - 8 * i)));
}
inline void AppendBlock(std::vector<uint8_t>& bytes, uint32_t sizeWord, size_t size, uint8_t fill) {
    AppendU32(bytes, sizeWord);
    bytes.insert(bytes.end(), size, fill);
}

// Counts debug lines containing a text while it lives.
class LineCounter {
public:
    explicit LineCounter(std::string text) : text_(std::move(text)) {
        SetDebugStringSink([this](const char* line) {
            lines.emplace_back(line);
            if (std::string(line).find(text_) != std::string::npos) ++count;
        });
    }
    ~LineCounter() { SetDebugStringSink(nullptr); }
    LineCounter(const LineCounter&) = delete;
    LineCounter& operator=(const LineCounter&) = delete;

    bool Contains(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    int count = 0;
    std::vector<std::string> lines;

private:
    std::string text_;
};

// The bytes of a file in the test's folder.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::string text = ReadTestFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}
