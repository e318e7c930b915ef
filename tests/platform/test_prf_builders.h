/*
 * Turns short lists of items into complete archive images held in strings, so a test can write one
 * to disk or damage it. Both builders collect item bytes in one ByteWriter and directory records
 * in another, note positions as they go, and join the parts at the end, when the lengths are
 * known. They keep no state between calls. Positions and sizes are stored in 32 bits and some
 * counts in 16, so inputs must stay small.
 */
#pragma once
// Archive bytes built by hand for the archive and resource tests: PRF files
// of either byte order and version, and ZIP files with stored and deflated
// members made with zlib.

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/base/ByteWriter.h"

namespace testarchive {

struct PrfItem {
    std::string type;  // four characters
    uint32_t number;
    std::string data;
    std::string name;  // written before the data when the archive has names
};

struct PrfOptions {
    ByteOrder order = ByteOrder::Little;
    int version = 2;
    bool names = false;
};

// Header, data in the given order, directory at the end.
inline std::string BuildPrf(const std::vector<PrfItem>& items, PrfOptions opt = {}) {
    ByteWriter data(opt.order);
    std::vector<uint32_t> offsets, sizes;
    for (const PrfItem& item : items) {
        // Offsets count from the start of the file, so the 24 bytes of the header are added
        // although it is written last.
        offsets.push_back(static_cast<uint32_t>(24 + data.Size()));
        if (opt.names) data.Bytes(item.name.c_str(), item.name.size() + 1);
        data.Bytes(item.data.data(), item.data.size());
        // The stored size covers the name and its terminator as well as the data: "song" with nine
        // data bytes gives 5 + 9 = 14.
        sizes.push_back(static_cast<uint32_t>(24 + data.Size()) - offsets.back());
    }
    ByteWriter dir(opt.order);
    if (opt.version == 2) {
        dir.U32(static_cast<uint32_t>(items.size()));
        dir.U32(opt.names ? 1 : 0);
    } else {
        dir.U16(static_cast<uint16_t>(items.size()));
        dir.U16(opt.names ? 1 : 0);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Four bytes are copied whatever the string holds, which is why shorter types are passed
        // padded, as in "TXT ".
        dir.Bytes(items[i].type.data(), 4);
        if (opt.version == 2) {
            dir.U32(items[i].number);
        } else {
            // Version 1 keeps 16 bits of the number and pads, so an entry takes 16 bytes in either
            // version.
            dir.U16(static_cast<uint16_t>(items[i].number));
            dir.Zeros(2);
        }
        dir.U32(offsets[i]);
        dir.U32(sizes[i]);
    }
    ByteWriter head(opt.order);
    if (opt.version == 2) {
        head.U32(1);
    } else {
        head.U16(1);
        head.Zeros(2);
    }
    // The length 4 includes the literal's terminating zero. The header must come to exactly 24
    // bytes, or the offsets computed above point to the wrong place.
    head.Bytes("PRF", 4);
    head.U32(static_cast<uint32_t>(opt.version));
    head.U32(static_cast<uint32_t>(dir.Size() + 24));
    head.U32(static_cast<uint32_t>(dir.Size()));
    // The directory follows the data directly, so it starts at 24 plus the data's length.
    head.U32(static_cast<uint32_t>(24 + data.Size()));
    std::string out(head.Data().begin(), head.Data().end());
    out.append(data.Data().begin(), data.Data().end());
    out.append(dir.Data().begin(), dir.Data().end());
    return out;
}

struct ZipItem {
    std::string name;
    std::string data;
    bool deflate = false;
    bool dataDescriptor = false;  // sizes and CRC after the data, zero in the local header
};

inline std::string RawDeflate(const std::string& in) {
    z_stream z{};
    // Negative window bits make zlib write a bare deflate stream without its own header and
    // checksum, which is the form a ZIP member holds.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With at least deflateBound bytes of room, a single deflate call with Z_FINISH can complete
    // the stream.
    std::string out(deflateBound(&z, in.size()) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline uint32_t Crc(const std::string& s) {
    // The inner call with Z_NULL returns the starting value for a CRC. BuildZip passes the
    // unpacked data, as the ZIP format requires for deflated members too.
    return static_cast<uint32_t>(crc32(crc32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(s.data()),
                                       static_cast<uInt>(s.size())));
}

inline std::string BuildZip(const std::vector<ZipItem>& items, const std::string& comment = "") {
    ByteWriter body(ByteOrder::Little);
    ByteWriter central(ByteOrder::Little);
    for (const ZipItem& item : items) {
        const std::string packed = item.deflate ? RawDeflate(item.data) : item.data;
        const uint16_t method = item.deflate ? 8 : 0;
        const uint16_t flags = item.dataDescriptor ? 8 : 0;
        const uint32_t crc = Crc(item.data);
        // Taken before the local header is written, because the central record must point at that
        // header and not at the data.
        const uint32_t offset = static_cast<uint32_t>(body.Size());
        body.U32(0x04034b50);
        body.U16(20);
        body.U16(flags);
        body.U16(method);
        body.U32(0);  // time, date
        body.U32(item.dataDescriptor ? 0 : crc);
        body.U32(item.dataDescriptor ? 0 : static_cast<uint32_t>(packed.size()));
        body.U32(item.dataDescriptor ? 0 : static_cast<uint32_t>(item.data.size()));
        body.U16(static_cast<uint16_t>(item.name.size()));
        body.U16(0);
        body.Bytes(item.name.data(), item.name.size());
        body.Bytes(packed.data(), packed.size());
        if (item.dataDescriptor) {
            body.U32(0x08074b50);
            body.U32(crc);
            body.U32(static_cast<uint32_t>(packed.size()));
            body.U32(static_cast<uint32_t>(item.data.size()));
        }
        // The central record carries the real CRC and sizes even when the local header has zeros,
        // so a reader can rely on it in both cases.
        central.U32(0x02014b50);
        central.U16(20);
        central.U16(20);
        central.U16(flags);
        central.U16(method);
        central.U32(0);
        central.U32(crc);
        central.U32(static_cast<uint32_t>(packed.size()));
        central.U32(static_cast<uint32_t>(item.data.size()));
        central.U16(static_cast<uint16_t>(item.name.size()));
        central.U16(0);
        central.U16(0);
        central.U16(0);
        central.U16(0);
        central.U32(0);
        central.U32(offset);
        central.Bytes(item.name.data(), item.name.size());
    }
    ByteWriter end(ByteOrder::Little);
    end.U32(0x06054b50);
    end.U16(0);
    end.U16(0);
    end.U16(static_cast<uint16_t>(items.size()));
    end.U16(static_cast<uint16_t>(items.size()));
    end.U32(static_cast<uint32_t>(central.Size()));
    // The central directory comes right after the members, so the length of the body is its
    // offset.
    end.U32(static_cast<uint32_t>(body.Size()));
    end.U16(static_cast<uint16_t>(comment.size()));
    std::string out(body.Data().begin(), body.Data().end());
    out.append(central.Data().begin(), central.Data().end());
    out.append(end.Data().begin(), end.Data().end());
    out += comment;
    return out;
}

// A damaged copy of a good archive for the fuzz rounds: every fourth round
// random bytes (up to randomMax of them), else one to four bytes changed.
inline std::string Damaged(const std::string& good, std::mt19937& rng, int round, size_t randomMax) {
    std::string bytes = good;
    if (round % 4 == 0) {
        // The new length runs from 0 to randomMax - 1, so randomMax must not be 0; an empty result
        // is possible.
        bytes.resize(rng() % randomMax);
        for (char& c : bytes) c = static_cast<char>(rng());
    } else {
        for (int flips = 1 + static_cast<int>(rng() % 4); flips > 0; --flips)
            bytes[rng() % bytes.size()] = static_cast<char>(rng());
    }
    return bytes;
}

}  // namespace testarchive
