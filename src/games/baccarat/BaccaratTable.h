#pragma once
// What the baccarat rules ask of the room and the table display around
// them. The baccarat room answers it; NullBaccaratTable stands in for tests
// and the odds tool: its own block, no display, and a record of what it
// was told.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/baccarat/BaccaratOptions.h"

constexpr int kBaccaratCardSound = 101004;

class BaccaratTable {
public:
    virtual ~BaccaratTable() = default;

    // ---- Room -------------------------------------------------------------------------
    // The host's baccarat block (null when there is none) and its size.
    virtual const uint8_t* GetHostBlock(size_t& size) = 0;
    // Stores the host's block and saves the host's player file.
    virtual void SaveHostBlock(const uint8_t* block, size_t size) = 0;
    virtual void HighlightPlaque(bool on, int seat, bool enableChips) = 0;
    // Cues the room script's state 1 at once.
    virtual void CueScript() = 0;
    virtual void DeleteFinishedBettingDialog() = 0;
    virtual void PlayCardSound() = 0;

    // ---- Display ------------------------------------------------------------------------
    virtual bool HasDisplay() = 0;
    // `bet` is the bet's index, 0 to 11.
    virtual void ShowBet(int seat, int bet) = 0;
    virtual void ShowAll() = 0;
    virtual void ShowHandResult(int seat, int bet, int code) = 0;
    virtual void HideHandResult(int bet) = 0;
    virtual void HideGameResult() = 0;
};

class NullBaccaratTable : public BaccaratTable {
public:
    struct Result {
        int seat, bet, code;
    };

    NullBaccaratTable();

    // ---- Answers ----------------------------------------------------------------------------
    uint8_t block[kBaccaratBlockSize];
    size_t blockSize = kBaccaratBlockSize;
    bool hasBlock = true;
    // Whether it plays a display: then it hears the result markers.
    bool hasDisplay = false;

    // ---- What it was told --------------------------------------------------------------------
    int cues = 0;
    int saves = 0;
    int cardSounds = 0;
    int finishedBettingDeletes = 0;
    std::vector<Result> results;

    const uint8_t* GetHostBlock(size_t& size) override;
    void SaveHostBlock(const uint8_t* data, size_t size) override;
    void HighlightPlaque(bool, int, bool) override {}
    void CueScript() override { ++cues; }
    void DeleteFinishedBettingDialog() override { ++finishedBettingDeletes; }
    void PlayCardSound() override { ++cardSounds; }
    bool HasDisplay() override { return hasDisplay; }
    void ShowBet(int, int) override {}
    void ShowAll() override {}
    void ShowHandResult(int seat, int bet, int code) override { results.push_back({seat, bet, code}); }
    void HideHandResult(int) override {}
    void HideGameResult() override {}
};
