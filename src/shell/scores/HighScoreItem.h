#pragma once
// One place of a high-score list, as its 152-byte big-endian record:
//
//   char name[52] | i32 score | i32 kind | i32 character | shadow (3 x i32)
//   | FACEINFO (76, its piece numbers big-endian here)
//
// Kind 1 is a computer character, 2 a human shown as a shadow figure, 3 a
// human with a face-maker face. The top earners of the rewards keep the
// same record.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cards/FaceInfo.h"
#include "shell/ShadowTable.h"

class ByteReader;
class ByteWriter;

constexpr size_t kHighScoreNameSize = 52;
constexpr size_t kHighScoreItemSize = 152;
constexpr int kHighScoresPerList = 10;
constexpr size_t kHighScoreListBytes = kHighScoreItemSize * kHighScoresPerList;  // 1,520

enum HighScoreKind : int32_t { kHighScoreCharacter = 1, kHighScoreShadow = 2, kHighScoreFace = 3 };

struct HighScoreItem {
    char name[kHighScoreNameSize] = {};
    int32_t score = 0;
    int32_t kind = 0;
    int32_t character = -1;
    tag_ZarvoShadow shadow{};
    FACEINFO face{};
};

void WriteHighScoreItem(ByteWriter& out, const HighScoreItem& item);
// Reads one record (the name forced terminated); false when the bytes run out.
bool ReadHighScoreItem(ByteReader& in, HighScoreItem& item);
// A record a list may show: kind 1 to 3, a computer character or a shadow
// figure this program knows, a name terminated inside its field. (`rawName`
// are the 52 bytes as read.)
bool IsSoundHighScoreItem(const HighScoreItem& item, const uint8_t* rawName);
