/*
 * Converts high-score lists to and from the records of their file, supplies built-in holders for
 * records that can't be used, and works out the file's path. Decoding yields ten items per list
 * whatever the input: it goes through the records in order, keeps the sound ones, and counts the
 * others as it swaps them for default holders. Reading and writing the file itself is left to the
 * caller.
 */
#include "shell/scores/HighScoreFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "cards/CharacterIDs.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/OSFunctions.h"

namespace {

// A row is a computer character when character isn't -1; shadow counts only for the other rows.
struct DefaultName {
    const char* name;
    int32_t character;  // -1: a shadow figure
    int shadow;         // index of the shadow figure
};

// Eight casino regulars and thirty-eight guests of the house.
constexpr DefaultName kDefaultNames[kNumDefaultHighScoreNames] = {
    {"Vincent", VINCENT, 0},     {"Wallace", WALLACE, 0},    {"Ximena", XIMENA, 0},     {"Yorick", YORICK, 0},
    {"Zelda", ZELDA, 0},         {"Ambrose", AMBROSE, 0},    {"Bernadette", BERNADETTE, 0},
    {"Clement", CLEMENT, 0},     {"Lucky Lou", -1, 0},       {"Ace Adams", -1, 1},      {"Ruby Reyes", -1, 2},
    {"Dutch Morgan", -1, 3},     {"Stella Vance", -1, 4},    {"Big Sal", -1, 5},        {"Penny Lane", -1, 6},
    {"Monty Hale", -1, 7},       {"Ginger Flynn", -1, 8},    {"Dice McCoy", -1, 9},     {"Vera Lamont", -1, 10},
    {"Hank Sterling", -1, 11},   {"Coco Marchetti", -1, 12}, {"Otis Wheeler", -1, 13},  {"Daisy Fortune", -1, 14},
    {"Rex Calloway", -1, 15},    {"Mabel Finch", -1, 16},    {"Sonny Valdez", -1, 17},  {"Ivy Sinclair", -1, 18},
    {"Gus Pemberton", -1, 19},   {"Lola Bright", -1, 20},    {"Jack Diamond", -1, 21},  {"Hazel Quinn", -1, 22},
    {"Buck Rourke", -1, 23},     {"Opal Whitley", -1, 24},   {"Leo Castellan", -1, 25}, {"Nina Marlowe", -1, 26},
    {"Cal Drummond", -1, 27},    {"Trixie Bell", -1, 28},    {"Moe Abernathy", -1, 29}, {"Fay Holloway", -1, 30},
    {"Duke Langley", -1, 31},    {"Rosa Delgado", -1, 32},   {"Walt Kessler", -1, 33},  {"Iris Kensington", -1, 34},
    {"Benny Rhodes", -1, 35},    {"Greta Lindqvist", -1, 36}, {"Sam Okafor", -1, 37},
};

}  // namespace

// A row number outside the table is wrapped into it, negative ones too: 50 gives row 4, and -1
// gives (-1 + 46) % 46 = 45.
HighScoreItem DefaultHighScoreHolder(int row, int score) {
    const DefaultName& d = kDefaultNames[((row % kNumDefaultHighScoreNames) + kNumDefaultHighScoreNames) %
                                         kNumDefaultHighScoreNames];
    HighScoreItem item;
    std::snprintf(item.name, sizeof item.name, "%s", d.name);
    item.score = score;
    item.character = d.character;
    item.kind = d.character != -1 ? kHighScoreCharacter : kHighScoreShadow;
    if (d.character == -1) item.shadow = GetShadowView(d.shadow);
    return item;
}

std::vector<uint8_t> EncodeHighScoreLists(const std::vector<HighScoreItem>& items) {
    ByteWriter out(ByteOrder::Big);
    for (const HighScoreItem& item : items) WriteHighScoreItem(out, item);
    return out.Take();
}

DecodedHighScores DecodeHighScoreLists(const uint8_t* data, size_t size, int numLists,
                                       int (*defaultScore)(void* context, int list, int place), void* context) {
    DecodedHighScores out;
    const size_t count = static_cast<size_t>(numLists > 0 ? numLists : 0) * kHighScoresPerList;
    // A wrong size doesn't stop the decoding. A 1,500-byte file for one list can still give nine
    // records (1,368 bytes), and the tenth, with 132 bytes left, becomes a default.
    out.wrongSize = size != count * kHighScoreItemSize;
    ByteReader in(data, size, ByteOrder::Big);
    for (size_t i = 0; i < count; ++i) {
        const int list = static_cast<int>(i / kHighScoresPerList), place = static_cast<int>(i % kHighScoresPerList);
        HighScoreItem item;
        // Points at the record's bytes as stored, since ReadHighScoreItem puts a terminator in
        // item.name and a missing one shows only here.
        const uint8_t* raw = in.Has(kHighScoreItemSize) ? data + in.Position() : nullptr;
        const bool read = raw && ReadHighScoreItem(in, item);
        if (!read || !IsSoundHighScoreItem(item, raw)) {
            const int score = defaultScore ? defaultScore(context, list, place) : 0;
            // 7 shares no factor with 46, so 46 records in a row would get 46 different names:
            // record 1 takes row 7, and record 7 takes row 49 - 46 = 3.
            item = DefaultHighScoreHolder(static_cast<int>(i) * 7, score);
            ++out.damaged;
        }
        out.items.push_back(item);
    }
    return out;
}

std::string HighScoreFilePath(const char* stem) {
    // "." and ".." consist of allowed characters, so the loop below would let them through.
    if (!stem || !*stem || std::strcmp(stem, ".") == 0 || std::strcmp(stem, "..") == 0) return {};
    for (const char* p = stem; *p; ++p) {
        // isalnum is undefined for a negative char, hence the cast.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return {};
    }
    std::string folder;
    if (!ResolvePathCaseInsensitive("data", folder)) {
        _mkdir("data");
        folder = "data";
    }
    const std::string path = folder + "/" + stem + ".hs";
    std::string existing;
    // An existing file whose name differs only in case is reused, so no second one appears beside
    // it.
    return ResolvePathCaseInsensitive(path, existing) ? existing : path;
}
