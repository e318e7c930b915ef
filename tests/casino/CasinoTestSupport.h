#pragma once
// A small casino for the money tests: 22 games whose blocks are 8 bytes
// (options 0x10 + game, the last byte the statistics: 0x5A when fresh), the
// 31,048-byte casino block, the null seam with seats of our own, a seeded
// random source, a fake clock and a temporary user-data folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/HallOfFame.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "platform/base/Clock.h"
#include "platform/base/OSRandom.h"
#include "support/temp_dir.h"

constexpr int kTestGameBlock = 8;
constexpr char kFreshStats = 0x5A;

class CasinoTestProduct : public PlayerShellHooks {
public:
    int currentRoom = -1;
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return kTestGameBlock; }
    void InitGameSettings(int game, char* block) override {
        std::memset(block, 0x10 + game, kTestGameBlock);
        InitGameStatistics(game, block);
    }
    void InitGameStatistics(int, char* block) override { block[kTestGameBlock - 1] = kFreshStats; }
    int GetCurrentRoomNumber() override { return currentRoom; }
};

// The character code that names a computer player is not part of these
// tests; this sets the character number directly.
class TestCasinoPlayer : public CasinoPlayer {
public:
    void SetCharacterNumber(CIDEnum cid) { aiID = cid; }
    void SetAIShadowOverride(int shadow) { aiShadow = shadow; }
};

inline Money M(int d, int c = 0) { return Money{d, c}; }

inline int32_t BigI32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

class CasinoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        TheRandomGenerator().Seed(20261214);
    }
    void TearDown() override {
        hallOfFame = nullptr;
        players.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }

    // A player of that type in the seat, with a bank; humans get a player
    // file "user<seat>.log" unless told otherwise.
    TestCasinoPlayer& Seat(int seat, int type, const char* name, Money bank, bool withFile = true) {
        auto p = std::make_unique<TestCasinoPlayer>();
        p->Init(seat, type);
        p->SetName(name);
        if (type == PLAYER_AI) p->SetCharacterNumber(static_cast<CIDEnum>(19 + seat));
        if (withFile && (type == PLAYER_HUMAN_SHADOW || type == PLAYER_HUMAN_FACE))
            p->SetFileName(("user" + std::to_string(seat) + ".log").c_str());
        if (seam.seats.size() <= static_cast<size_t>(seat)) seam.seats.resize(static_cast<size_t>(seat) + 1, nullptr);
        seam.seats[static_cast<size_t>(seat)] = p.get();
        p->GetCasinoSettings().SetBank(bank);
        players.push_back(std::move(p));
        return *players.back();
    }
    TestCasinoPlayer& Human(int seat, Money bank, const char* name = "Kim") {
        return Seat(seat, PLAYER_HUMAN_SHADOW, name, bank);
    }

    TempDir dir;
    FakeClock clock{0, 1765700000};
    ScopedClock scopedClock{&clock};
    CasinoTestProduct product;
    NullCasinoSeam seam;
    std::vector<std::unique_ptr<TestCasinoPlayer>> players;
};
