#pragma once
// The hall of fame's records, their defaults and their file "hof9.dat": 1,852 bytes,
// little-endian, written field by field (padding zero) and read record by
// record, each checked on its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cards/FaceInfo.h"
#include "shell/Money.h"

constexpr int HOF_NUM_RECORDS = 10;
// The best session: the most a player has been ahead in one stay at a
// table, at any moment of it (the net is put forward each time it changes).
constexpr int HOF_RECORD_BEST_SESSION = 1;
constexpr int HOF_RECORD_BIGGEST_COMEBACK = 2;
constexpr size_t kHallOfFameFileSize = 1852;
constexpr size_t kHallOfFameRecordSize = 184;
constexpr size_t kHallOfFameRecordsOffset = 12;
constexpr size_t kHofNameSize = 52;
constexpr size_t kHofDateSize = 12;
constexpr int kHofFirstRecordId = 1000;
constexpr const char* kHallOfFameFileName = "hof9.dat";

struct HallOfFameRecord {
    int32_t id = 0;
    char name[kHofNameSize] = {};
    char date[kHofDateSize] = {};
    int32_t shadowView = -1;
    Money amount{0, 0};
    int32_t count = 0;
    uint8_t gameRecorded = 0;
    int32_t gameRoom = -1;
    int32_t machineId = -1;
    FACEINFO face{};
    uint8_t hasFace = 0;
    int32_t extra = -1;
    int32_t character = -1;

    bool operator==(const HallOfFameRecord&) const;
};

enum HofCategoryType { HOF_TYPE_MONEY = 0, HOF_TYPE_COUNT = 1 };

struct HallOfFameDefault {
    const char* name;
    int32_t type;
    int32_t dollars;
    int32_t count;
    int32_t gameRecorded;
    int32_t gameRoom;
    int32_t machineId;
    const char* holder;
    int32_t shadowView;
    int32_t hasFace;
    int32_t extra;
    int32_t character;
};

extern const HallOfFameDefault hallOfFameDefault[HOF_NUM_RECORDS];

struct HallOfFameData {
    std::array<uint8_t, HOF_NUM_RECORDS> notify{};
    std::array<HallOfFameRecord, HOF_NUM_RECORDS> records{};
};

std::vector<uint8_t> EncodeHallOfFame(const HallOfFameData& data);

// What a read found, record by record.
enum class HofRecordState { Good, Damaged, Missing };

struct DecodedHallOfFame {
    HallOfFameData data;
    std::array<HofRecordState, HOF_NUM_RECORDS> states{};
    // The bytes did not pass every check (short, long, or a bad record).
    bool damaged = false;
};

// Decodes whatever whole records the bytes hold. A record that fails a check
// (id, texts terminated in their fields, a computer holder without identity)
// is marked Damaged; one past the end Missing. A face in use that fails its
// check gives way to the category's default shadow; the record is kept.
DecodedHallOfFame DecodeHallOfFame(const uint8_t* bytes, size_t size);

// The checks of a whole record, as the rules and the reader use them.
bool IsHallOfFameRecordValid(const HallOfFameRecord& record, int category);
// Pieces 0 or face-maker piece numbers, skin tone 0 to 3.
bool IsFaceInfoPlausible(const FACEINFO& face);
// A record whose holder is shown by a made face.
inline bool RecordShowsFace(const HallOfFameRecord& r) { return r.hasFace != 0 && r.shadowView == -1; }
