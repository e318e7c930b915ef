#pragma once
// What the roulette model asks of the room and the display around it. The
// roulette room answers it; NullRouletteTable stands in for tests and the
// odds tool.

#include <cstddef>
#include <cstdint>

#include "games/roulette/RouletteOptions.h"

constexpr int kRouletteNoOverride = -1000;

class RouletteTable {
public:
    virtual ~RouletteTable() = default;

    // The host's roulette block (null when none) and its size.
    virtual const uint8_t* GetHostBlock(size_t& size) = 0;
    // Stores the host's block and saves the host's settings.
    virtual void SaveHostBlock(const uint8_t* block, size_t size) = 0;
    virtual void HighlightPlaque(bool on, int seat, bool chipButtons) = 0;
    virtual void UpdateMenuItems() = 0;
    virtual bool HasDisplay() = 0;
    virtual void ShowBet(int bet, int seat) = 0;
    // The table maximum of the room (a billion at a no-limit table).
    virtual int GetTableMaximum() = 0;
    virtual int GetTournamentLength() = 0;
    virtual int GetTournamentHand() = 0;
    // The "RouletteWinningNumber" key, kRouletteNoOverride when unset.
    virtual int ReadWinningNumberOverride() = 0;
};

class NullRouletteTable : public RouletteTable {
public:
    NullRouletteTable() { WriteRouletteBlock(RouletteOptions{}, block); }

    uint8_t block[kRouletteBlockSize];
    bool hasBlock = true;
    int saves = 0;
    int tableMaximum = 1000;
    int tournamentLength = 10;
    int tournamentHand = 1;
    int winningNumberOverride = kRouletteNoOverride;
    int shownBets = 0;

    const uint8_t* GetHostBlock(size_t& size) override {
        size = hasBlock ? kRouletteBlockSize : 0;
        return hasBlock ? block : nullptr;
    }
    void SaveHostBlock(const uint8_t* data, size_t size) override {
        for (size_t i = 0; i < size && i < kRouletteBlockSize; ++i) block[i] = data[i];
        ++saves;
    }
    void HighlightPlaque(bool, int, bool) override {}
    void UpdateMenuItems() override {}
    bool HasDisplay() override { return false; }
    void ShowBet(int, int) override { ++shownBets; }
    int GetTableMaximum() override { return tableMaximum; }
    int GetTournamentLength() override { return tournamentLength; }
    int GetTournamentHand() override { return tournamentHand; }
    int ReadWinningNumberOverride() override { return winningNumberOverride; }
};
