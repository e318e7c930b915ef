/*
 * Turns a saved game into the bytes of its file and back. Decoding has two depths: the head
 * (title, thumbnail and seats) can be read alone, while the body decoder runs the head decoder
 * first and then seeks past it to the two sized blocks. The file holds no seat count, so a reader
 * must pass the number of seats the game was written with, or the later fields are read from the
 * wrong bytes.
 */
#include "shell/saves/SavedGameFile.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {

// Writes 1 + 3 + 4 + 52 + 16 = 76 bytes, the size HeadSize counts on. Both texts go through zeroed
// buffers, so the bytes after a short name are zeros and the last byte is a terminator.
void WriteSeat(ByteWriter& out, const SavedPlayerInGame& seat) {
    out.U8(seat.type);
    out.Zeros(3);
    out.I32(seat.aiID);
    char name[kSavedNameSize] = {};
    std::strncpy(name, seat.name, kSavedNameSize - 1);
    out.Bytes(name, kSavedNameSize);
    char file[kSavedFileNameSize] = {};
    std::strncpy(file, seat.fileName, kSavedFileNameSize - 1);
    out.Bytes(file, kSavedFileNameSize);
}

SavedPlayerInGame ReadSeat(ByteReader& in) {
    SavedPlayerInGame seat;
    seat.type = in.U8();
    in.Skip(3);
    seat.aiID = in.I32();
    in.Bytes(seat.name, kSavedNameSize);
    in.Bytes(seat.fileName, kSavedFileNameSize);
    TerminateField(seat.name);
    TerminateField(seat.fileName);
    return seat;
}

// A negative seat count is taken as 0. Four seats give 136,342 + 4 x 76 = 136,646 bytes.
size_t HeadSize(int seatCount) { return kSaveHeaderSize + kSavedSeatSize * static_cast<size_t>(std::max(seatCount, 0)); }

}  // namespace

std::vector<uint8_t> EncodeSavedGame(const SavedGame& game) {
    // The thumbnail is most of the file: copied once, in place.
    std::vector<uint8_t> bytes(kSaveHeaderSize, 0);
    bytes[0] = game.header.whichGame;
    // Copies at most 20 characters; the zero-filled header supplies the terminator.
    std::memcpy(&bytes[1], game.header.name, strnlen(game.header.name, kSaveTitleSize - 1));
    std::memcpy(&bytes[1 + kSaveTitleSize], game.header.snapshot.data(),
                std::min(game.header.snapshot.size(), kSnapshotBytes));
    ByteWriter out(ByteOrder::Big);
    for (const SavedPlayerInGame& seat : game.seats) WriteSeat(out, seat);
    out.U32(static_cast<uint32_t>(game.hostBlock.size()));
    out.Bytes(game.hostBlock.data(), game.hostBlock.size());
    out.U32(static_cast<uint32_t>(game.roomData.size()));
    out.Bytes(game.roomData.data(), game.roomData.size());
    const std::vector<uint8_t> rest = out.Take();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

bool DecodeSavedGameHead(const uint8_t* data, size_t size, int seatCount, SaveFileHeader& header,
                         std::vector<SavedPlayerInGame>& seats) {
    if (!data || size < HeadSize(seatCount)) {
        DebugString("Saved game of %zu bytes is shorter than its header and seats; not listed\n", size);
        return false;
    }
    ByteReader in(data, size, ByteOrder::Big);
    header.whichGame = in.U8();
    in.Bytes(header.name, kSaveTitleSize);
    TerminateField(header.name);
    header.snapshot.assign(data + in.Position(), data + in.Position() + kSnapshotBytes);
    in.Skip(kSnapshotBytes);
    seats.clear();
    for (int i = 0; i < seatCount; ++i) seats.push_back(ReadSeat(in));
    return in.ok();
}

SavedGameBody DecodeSavedGameBody(const uint8_t* data, size_t size, int seatCount, uint32_t hostSize,
                                  uint32_t roomSize, bool checkRoomSize, SavedGame& out) {
    if (!DecodeSavedGameHead(data, size, seatCount, out.header, out.seats)) return SavedGameBody::Truncated;
    ByteReader in(data, size, ByteOrder::Big);
    in.Seek(HeadSize(seatCount));
    const uint32_t h = in.U32();
    if (!in.ok()) return SavedGameBody::Truncated;
    // Compared before the buffer is sized, so a wild size word can't cause a huge allocation.
    if (h != hostSize) return SavedGameBody::HostSizeDiffers;
    out.hostBlock.assign(h, 0);
    if (!in.Bytes(out.hostBlock.data(), h)) return SavedGameBody::Truncated;
    const uint32_t r = in.U32();
    if (!in.ok()) return SavedGameBody::Truncated;
    if (checkRoomSize && r != roomSize) return SavedGameBody::RoomSizeDiffers;
    if (r > kMaxSavedRoomData || !in.Has(r)) return SavedGameBody::Truncated;
    // When the size isn't checked, the file may hold less than the room expects: with R 100 and a
    // room size of 400, bytes 100 to 399 stay zero.
    out.roomData.assign(std::max(r, roomSize), 0);
    in.Bytes(out.roomData.data(), r);
    return SavedGameBody::Read;
}

bool IsSavedPlayerFileName(const char (&fileName)[kSavedFileNameSize]) {
    const void* end = std::memchr(fileName, '\0', kSavedFileNameSize);
    if (!end) return false;
    const char* p = fileName;
    if (std::strncmp(p, "user", 4) != 0) return false;
    p += 4;
    if (*p < '0' || *p > '9') return false;
    // After a leading 0 only ".log" may follow, so "user0.log" passes and "user07.log" fails.
    // Otherwise at most two digits are taken, and "user100.log" fails on its third.
    if (*p == '0') {
        ++p;
    } else {
        ++p;
        if (*p >= '0' && *p <= '9') ++p;
    }
    return std::strcmp(p, ".log") == 0;
}
