#pragma once
// What a stud table's rules state asks of its room and display. The stud
// room answers it; NullStudTable stands in for tests and tools: its own
// block, no display, and a record of what it was told.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/studtable/rules/StudTableSetup.h"

class StudTable {
public:
    virtual ~StudTable() = default;

    // ---- Room ------------------------------------------------------------------------
    // The host's block of the game (null when there is none) and its size.
    virtual const uint8_t* GetHostBlock(size_t& size) = 0;
    // Stores the host's block and writes the host's player file.
    virtual void SaveHostBlock(const uint8_t* block, size_t size) = 0;
    // The current seat's plaque lights; chips go to that seat's bets.
    virtual void HighlightPlaque(bool on, int seat, bool enableChips) = 0;
    // The room script's state 1 at once.
    virtual void CueScript() = 0;
    virtual void DeleteFinishedBettingDialog() = 0;

    // ---- Display ------------------------------------------------------------------------
    virtual bool HasDisplay() = 0;
    // `bet` is the bet's index.
    virtual void ShowBet(int seat, int bet) = 0;
    virtual void ShowAll() = 0;
};

class NullStudTable : public StudTable {
public:
    explicit NullStudTable(const StudTableSetup& spec);

    // ---- Answers -------------------------------------------------------------------------
    std::vector<uint8_t> block;
    bool hasBlock = true;
    bool hasDisplay = false;

    // ---- What it was told ------------------------------------------------------------------
    int cues = 0;
    int saves = 0;
    int finishedBettingDeletes = 0;
    int shows = 0;

    const uint8_t* GetHostBlock(size_t& size) override;
    void SaveHostBlock(const uint8_t* data, size_t size) override;
    void HighlightPlaque(bool, int, bool) override {}
    void CueScript() override { ++cues; }
    void DeleteFinishedBettingDialog() override { ++finishedBettingDeletes; }
    bool HasDisplay() override { return hasDisplay; }
    void ShowBet(int, int) override {}
    void ShowAll() override { ++shows; }
};
