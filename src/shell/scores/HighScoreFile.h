#pragma once
// High-score files "data/<stem>.hs": the game's lists one after another,
// each of ten 152-byte records, list n at byte n x 1,520. A file is always
// rewritten whole and atomically. A damaged file keeps every record that
// reads soundly; the others become default rows, and the original is kept
// as "<file>.bad" (or the next free "<file>.bad.N").

#include <cstdint>
#include <string>
#include <vector>

#include "shell/scores/HighScoreItem.h"

constexpr int kNumDefaultHighScoreNames = 46;

// A default holder: row `row` (0 to 45) of the built-in table with `score`;
// 38 rows are shadow figures, 8 computer characters.
HighScoreItem DefaultHighScoreHolder(int row, int score);

std::vector<uint8_t> EncodeHighScoreLists(const std::vector<HighScoreItem>& items);

struct DecodedHighScores {
    std::vector<HighScoreItem> items;  // numLists x 10
    int damaged = 0;                   // records replaced by defaults
    bool wrongSize = false;            // the file was not numLists x 1,520 bytes
};
// `defaultScore(list, place)` gives a replaced record's score.
DecodedHighScores DecodeHighScoreLists(const uint8_t* data, size_t size, int numLists,
                                       int (*defaultScore)(void* context, int list, int place), void* context);

// "data/<stem>.hs" for a plain stem (letters, digits, '_', '-', '.'), the
// "data" folder made; empty for any other stem.
std::string HighScoreFilePath(const char* stem);
