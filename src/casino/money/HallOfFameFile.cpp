/*
 * Turns the hall of fame's data into the bytes of its file and back, and supplies the default
 * records and the validity checks. Encoding writes the flags and then the records through
 * WriteRecord; decoding reads them through ReadRecord in the same field order, so the two must
 * change together. Each record gets a state of its own, so one bad record does not cost the
 * others, and the caller has to replace those that are not Good.
 */
#include "casino/money/HallOfFameFile.h"

#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

// Holder names are our own inventions.
const HallOfFameDefault hallOfFameDefault[HOF_NUM_RECORDS] = {
    {"Biggest Kahuna", HOF_TYPE_MONEY, 650000, 0, 0, -1, -1, "Big Lou", 1012105, 0, -1, 23},
    {"Best Single Session", HOF_TYPE_MONEY, 10, 0, 1, 2, -1, "Dottie", 1012107, 1, -1, -1},
    {"Biggest Comeback", HOF_TYPE_MONEY, 12500, 0, 1, 9, -1, "Lucky Pete", 1012135, 1, -1, -1},
    {"Longest Win Streak", HOF_TYPE_COUNT, 0, 12, 1, 0, -1, "Ace", 1012127, 0, -1, 22},
    {"Largest Slot Payout", HOF_TYPE_MONEY, 25000, 0, 1, 14, 14, "Marge", 1012147, 1, -1, -1},
    {"Best Tournament", HOF_TYPE_MONEY, 5000, 0, 1, 0, -1, "Sly", 1012125, 1, -1, -1},
    {"Best Poker Tournament", HOF_TYPE_MONEY, 10000, 0, 0, -1, -1, "Tex", 1012149, 1, -1, -1},
    {"Largest Poker Pot", HOF_TYPE_MONEY, 300, 0, 0, -1, -1, "Rosie", 1012151, 1, -1, -1},
    {"Hottest Shooter", HOF_TYPE_COUNT, 0, 10, 0, -1, -1, "Dice Dan", 1012133, 1, -1, -1},
    {"Most Keno Hits", HOF_TYPE_COUNT, 0, 8, 0, -1, -1, "Birdie", 1012117, 1, -1, -1},
};

namespace {

// Face-maker pieces: the older packages' views from 1,000,000 and the
// talking packages' from 1,020,000, each range well inside 100,000 numbers.
constexpr int32_t kFirstFacePiece = 1000000;
constexpr int32_t kLastFacePiece = 1099999;

bool Terminated(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

// Each flag byte is followed by 3 zeros so that the next 32-bit number starts on a multiple of
// four; a record fills 184 bytes.
void WriteRecord(ByteWriter& w, const HallOfFameRecord& r) {
    w.I32(r.id);
    w.Bytes(r.name, kHofNameSize);
    w.Bytes(r.date, kHofDateSize);
    w.I32(r.shadowView);
    WriteMoney(w, r.amount);
    w.I32(r.count);
    w.U8(r.gameRecorded);
    w.Zeros(3);
    w.I32(r.gameRoom);
    w.I32(r.machineId);
    WriteFaceInfo(w, r.face);
    w.U8(r.hasFace);
    w.Zeros(3);
    w.I32(r.extra);
    w.I32(r.character);
}

HallOfFameRecord ReadRecord(ByteReader& in) {
    HallOfFameRecord r;
    r.id = in.I32();
    in.Bytes(r.name, kHofNameSize);
    in.Bytes(r.date, kHofDateSize);
    r.shadowView = in.I32();
    r.amount = ReadMoney(in);
    r.count = in.I32();
    r.gameRecorded = in.U8();
    in.Skip(3);
    r.gameRoom = in.I32();
    r.machineId = in.I32();
    r.face = ReadFaceInfo(in);
    r.hasFace = in.U8();
    in.Skip(3);
    r.extra = in.I32();
    r.character = in.I32();
    return r;
}

}  // namespace

// Text fields are compared whole, so bytes after the terminator count too.
bool HallOfFameRecord::operator==(const HallOfFameRecord& o) const {
    return id == o.id && std::memcmp(name, o.name, sizeof name) == 0 && std::memcmp(date, o.date, sizeof date) == 0 &&
           shadowView == o.shadowView && amount == o.amount && count == o.count && gameRecorded == o.gameRecorded &&
           gameRoom == o.gameRoom && machineId == o.machineId && face == o.face && hasFace == o.hasFace &&
           extra == o.extra && character == o.character;
}

// 10 flags, 2 zero bytes and 10 records of 184 bytes make the 1,852 of a whole file.
std::vector<uint8_t> EncodeHallOfFame(const HallOfFameData& data) {
    ByteWriter w(ByteOrder::Little);
    for (uint8_t flag : data.notify) w.U8(flag);
    w.Zeros(2);
    for (const HallOfFameRecord& r : data.records) WriteRecord(w, r);
    return w.Take();
}

bool IsFaceInfoPlausible(const FACEINFO& face) {
    // Piece 1,020,005 passes, 1,100,000 does not.
    for (int32_t piece : face.piece)
        if (piece != 0 && (piece < kFirstFacePiece || piece > kLastFacePiece)) return false;
    return face.skinTone >= 0 && face.skinTone <= 3;
}

// Category 2 needs id 1002. With hasFace 0, a record whose character, shadowView and extra are all
// -1 or all 0 names no holder and is refused; character 23 with the other two at -1 passes.
bool IsHallOfFameRecordValid(const HallOfFameRecord& r, int category) {
    if (r.id != kHofFirstRecordId + category) return false;
    if (r.hasFace == 0) {
        if (r.character <= 0 && r.shadowView == -1 && r.extra == -1) return false;
        if (r.character == 0 && r.shadowView == 0 && r.extra == 0) return false;
    }
    return true;
}

// With 1,000 bytes, 12 go to the flags and five records end at 932; the sixth does not fit, so
// records 0 to 4 can be Good and 5 to 9 stay Missing.
DecodedHallOfFame DecodeHallOfFame(const uint8_t* bytes, size_t size) {
    DecodedHallOfFame out;
    out.states.fill(HofRecordState::Missing);
    if (size != kHallOfFameFileSize) out.damaged = true;
    ByteReader in(bytes, size, ByteOrder::Little);
    for (uint8_t& flag : out.data.notify) flag = in.U8() ? 1 : 0;
    in.Skip(2);
    // Fewer than 12 bytes: the flags are not complete, so every category is armed.
    if (!in.ok()) {
        out.data.notify.fill(1);
        return out;
    }
    for (int c = 0; c < HOF_NUM_RECORDS; ++c) {
        if (!in.Has(kHallOfFameRecordSize)) break;
        HallOfFameRecord r = ReadRecord(in);
        if (!Terminated(r.name, kHofNameSize) || !Terminated(r.date, kHofDateSize) || !IsHallOfFameRecordValid(r, c)) {
            out.states[c] = HofRecordState::Damaged;
            out.damaged = true;
            // ReadRecord has already consumed the 184 bytes, so the next record starts in the
            // right place.
            continue;
        }
        if (RecordShowsFace(r) && !IsFaceInfoPlausible(r.face)) {
            r.face = FACEINFO{};
            // hasFace stays as it is; the new shadowView alone makes RecordShowsFace false.
            r.shadowView = hallOfFameDefault[c].shadowView;
            out.damaged = true;
        }
        out.data.records[c] = r;
        out.states[c] = HofRecordState::Good;
    }
    return out;
}
