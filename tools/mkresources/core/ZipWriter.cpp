/*
 * Builds a ZIP archive in memory. Add compresses a member, appends its local header and data to
 * out_, and records the same figures in members_. Finish turns those records into the central
 * directory, closes with the end record and hands over the bytes, leaving the writer empty for
 * another archive.
 */
#include "mkresources/core/ZipWriter.h"

#include <zlib.h>

#include <stdexcept>

#include "platform/base/ByteWriter.h"
#include "platform/resources/ZipFormat.h"

namespace {

// 1980-01-01 00:00, the earliest time the format can hold.
constexpr uint16_t kDosTime = 0;
// Years since 1980, month and day packed into 16 bits, which comes to 33 here.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr uint16_t kVersion = 20;

// Negative window bits give a raw deflate stream without zlib's header and checksum, as ZIP
// expects. The output is sized by deflateBound, so a single Z_FINISH call can complete it.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& in) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib: deflate did not start");
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib: deflate did not finish");
    return out;
}

}  // namespace

void ZipWriter::Add(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> packed = Deflate(bytes);
    // The offset is taken before anything is appended, so it points at this member's local header.
    Member m{name, 8, static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))),
             static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(bytes.size()),
             static_cast<uint32_t>(out_.size())};
    // An empty member also lands here, since even an empty deflate stream takes some bytes. The
    // CRC is of the unpacked bytes and holds for both methods.
    if (packed.size() >= bytes.size()) {
        m.method = 0;
        m.packedSize = m.size;
        packed = bytes;
    }
    ByteWriter w(ByteOrder::Little);
    w.U32(kZipLocalSignature);
    w.U16(kVersion);
    w.U16(0);  // flags
    w.U16(m.method);
    w.U16(kDosTime);
    w.U16(kDosDate);
    w.U32(m.crc);
    w.U32(m.packedSize);
    w.U32(m.size);
    w.U16(static_cast<uint16_t>(name.size()));
    w.U16(0);  // extra field
    w.Bytes(name.data(), name.size());
    w.Bytes(packed.data(), packed.size());
    out_.insert(out_.end(), w.Data().begin(), w.Data().end());
    members_.push_back(m);
}

std::vector<uint8_t> ZipWriter::Finish() {
    // The directory starts where the last member's data ends.
    const uint32_t directoryOffset = static_cast<uint32_t>(out_.size());
    ByteWriter w(ByteOrder::Little);
    for (const Member& m : members_) {
        w.U32(kZipCentralSignature);
        w.U16(kVersion);  // made by
        w.U16(kVersion);  // needed
        w.U16(0);
        w.U16(m.method);
        w.U16(kDosTime);
        w.U16(kDosDate);
        w.U32(m.crc);
        w.U32(m.packedSize);
        w.U32(m.size);
        w.U16(static_cast<uint16_t>(m.name.size()));
        w.U16(0);  // extra
        w.U16(0);  // comment
        w.U16(0);  // disk
        w.U16(0);  // internal attributes
        w.U32(0);  // external attributes
        w.U32(m.offset);
        w.Bytes(m.name.data(), m.name.size());
    }
    // Measured before the end record goes into the same writer, as the size must cover the
    // directory entries alone.
    const uint32_t directorySize = static_cast<uint32_t>(w.Data().size());
    w.U32(kZipEndSignature);
    w.U16(0);
    w.U16(0);
    // The count appears twice: entries on this disk and entries in total, equal in a single-disk
    // archive.
    w.U16(static_cast<uint16_t>(members_.size()));
    w.U16(static_cast<uint16_t>(members_.size()));
    w.U32(directorySize);
    w.U32(directoryOffset);
    w.U16(0);  // comment length
    std::vector<uint8_t> all = std::move(out_);
    all.insert(all.end(), w.Data().begin(), w.Data().end());
    out_.clear();
    members_.clear();
    return all;
}
