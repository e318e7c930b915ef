/*
 * Works through a ZIP archive from its end: the end record locates the central directory, each
 * central header describes one member, and the member's local header gives the lengths needed to
 * reach its data. No state is kept between calls, so the caller does the remaining file reading
 * and passes the values of one step on to the next. Failures come back as false, or as a phrase
 * that completes a sentence about the member, with null meaning success. The two header readers
 * may leave their output partly filled when they return false.
 */
#include "platform/resources/ZipFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceType.h"

namespace {

// Deflate cannot expand data by more than about 1032 to 1, so a larger
// claimed size is a damaged header, not a reason to allocate gigabytes.
constexpr uint64_t kMaxDeflateRatio = 1032;

}  // namespace

bool FindZipEndRecord(FILE* stream, uint64_t fileLength, ZipEndRecord* out) {
    if (!stream || fileLength < kZipEndRecordSize) return false;
    // The comment length is a 16-bit field, so the record starts at most 22 + 65,535 = 65,557
    // bytes before the end of the file, and one read of that tail covers every possible position.
    const uint64_t tailSize = std::min<uint64_t>(fileLength, kZipEndRecordSize + 0xFFFF);
    std::vector<uint8_t> tail(tailSize);
    if (fseeko(stream, static_cast<off_t>(fileLength - tailSize), SEEK_SET) != 0 ||
        std::fread(tail.data(), 1, tail.size(), stream) != tail.size())
        return false;
    // The record normally ends the file; an archive comment may follow it.
    for (uint64_t pos = tailSize - kZipEndRecordSize + 1; pos-- > 0;) {
        // The unsigned countdown compares before it decrements, so position 0 is still tried
        // without wrapping. In a 100-byte file the positions run from 78 down to 0.
        ByteReader r(tail.data() + pos, tailSize - pos, ByteOrder::Little);
        if (r.U32() != kZipEndSignature) continue;
        uint16_t disk = r.U16();
        uint16_t directoryDisk = r.U16();
        uint16_t entriesHere = r.U16();
        uint16_t entriesTotal = r.U16();
        uint32_t directorySize = r.U32();
        uint32_t directoryOffset = r.U32();
        uint16_t commentLength = r.U16();
        // The signature bytes can also occur inside a comment or member data. A match counts only
        // when its own comment length leads exactly to the end of the file.
        if (!r.ok() || pos + kZipEndRecordSize + commentLength != tailSize) continue;
        if (disk != 0 || directoryDisk != 0 || entriesHere != entriesTotal) return false;  // spanned
        if (entriesTotal == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
            return false;  // ZIP64
        // `pos` counts from the start of the tail. In a 100,000-byte file the tail starts at
        // 34,443, so a record at 65,535 lies at 99,978.
        out->recordOffset = fileLength - tailSize + pos;
        out->entryCount = entriesTotal;
        out->directorySize = directorySize;
        out->directoryOffset = directoryOffset;
        return true;
    }
    return false;
}

// On success the reader stands just past this header, so repeated calls walk the directory.
bool ReadZipCentralHeader(ByteReader& r, ZipCentralHeader* out) {
    if (r.U32() != kZipCentralSignature) return false;
    r.Skip(4);  // versions made by and needed
    out->flags = r.U16();
    out->method = r.U16();
    r.Skip(4);  // time and date
    out->crc32 = r.U32();
    out->compressedSize = r.U32();
    out->uncompressedSize = r.U32();
    uint16_t nameLength = r.U16();
    uint16_t extraLength = r.U16();
    uint16_t commentLength = r.U16();
    r.Skip(8);  // disk, internal and external attributes
    out->localHeaderOffset = r.U32();
    const uint8_t* name = r.View(nameLength);
    r.Skip(extraLength);
    r.Skip(commentLength);
    // One test covers all the reads above. It has to come before the name is copied, because a
    // directory cut short cannot supply `nameLength` bytes.
    if (!r.ok()) return false;
    out->name.assign(reinterpret_cast<const char*>(name), nameLength);
    return true;
}

const char* CheckZipMember(const ZipCentralHeader& h, uint64_t fileLength) {
    if (h.flags & kZipFlagEncrypted) return "is encrypted";
    if (h.compressedSize == 0xFFFFFFFF || h.uncompressedSize == 0xFFFFFFFF || h.localHeaderOffset == 0xFFFFFFFF)
        return "needs ZIP64";
    // The sum is made in 64 bits: in 32 bits, an offset of 0xFFFFFFF0 plus 30 would wrap to 14 and
    // pass. The local name and extra field are not counted, as their lengths are not read yet.
    if (static_cast<uint64_t>(h.localHeaderOffset) + kZipLocalHeaderSize + h.compressedSize > fileLength)
        return "has data outside the file";
    if (h.method == 0 && h.compressedSize != h.uncompressedSize) return "is stored with two different sizes";
    return nullptr;
}

// The local name and extra lengths may differ from the central ones, so the data position must
// come from these. With a header at 1,000, a name of 8 and an extra field of 4, data starts at
// 1,000 + 30 + 8 + 4 = 1,042.
bool ParseZipLocalHeader(const uint8_t* bytes, size_t size, ZipLocalHeader* out) {
    ByteReader r(bytes, size, ByteOrder::Little);
    if (r.U32() != kZipLocalSignature) return false;
    r.Skip(2);  // version needed
    out->flags = r.U16();
    out->method = r.U16();
    r.Skip(8);  // time, date, CRC (the central directory's is used)
    out->compressedSize = r.U32();
    r.Skip(4);  // uncompressed size
    out->nameLength = r.U16();
    out->extraLength = r.U16();
    return r.ok();
}

// For example, "data/128 Title.txt" gives type "TXT " and number 128, because parsing stops at the
// first character that is not a digit.
void ResourceIdentityFromZipName(const std::string& name, uint32_t* type, uint32_t* number) {
    const uint32_t unknown = static_cast<uint32_t>(MakeResourceType('?', '?', '?', ' '));
    size_t slash = name.rfind('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = base.rfind('.');
    std::string digits = dot == std::string::npos ? base : base.substr(0, dot);
    std::string extension = dot == std::string::npos ? std::string() : base.substr(dot + 1);
    // Leading digits, as atoi reads them, kept to 32 bits.
    long long value = std::strtoll(digits.c_str(), nullptr, 10);
    // Only the low 32 bits are kept: "-1" becomes 4,294,967,295, while 4,294,967,296 becomes 0 and
    // is rejected below.
    uint32_t n = static_cast<uint32_t>(value);
    if (name.size() > 259 || n == 0 || extension.size() < 3) {
        OSAssertNamed("valid resource name in archive");
        *type = unknown;
        *number = 0;
        return;
    }
    // Blanks pad a three-letter extension, and characters after the fourth are dropped.
    char c[4] = {' ', ' ', ' ', ' '};
    for (size_t i = 0; i < 4 && i < extension.size(); ++i) {
        char ch = extension[i];
        c[i] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    *type = static_cast<uint32_t>(MakeResourceType(c[0], c[1], c[2], c[3]));
    *number = n;
}

// `out` is assigned only after every check has passed, so a failure leaves the caller's pointer as
// it was.
const char* UnpackZipMember(const uint8_t* packed, uint32_t packedSize, uint16_t method, uint32_t expectedSize,
                            uint32_t expectedCrc, std::unique_ptr<unsigned char[]>* out) {
    if (expectedSize > 0x7FFFFFFF) return "is too large";
    // Ten packed bytes may claim at most 10 * 1032 + 64 = 10,384 bytes. The check comes before the
    // allocation that it limits.
    if (method != 0 && expectedSize > static_cast<uint64_t>(packedSize) * kMaxDeflateRatio + 64)
        return "claims an impossible uncompressed size";
    std::unique_ptr<unsigned char[]> buf(new unsigned char[expectedSize ? expectedSize : 1]);
    if (method == 0) {
        if (packedSize != expectedSize) return "is stored with two different sizes";
        if (expectedSize) std::memcpy(buf.get(), packed, expectedSize);
    } else {
        z_stream z{};
        // Negative window bits select raw deflate, since ZIP members carry no zlib header or
        // trailer.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return "could not start inflating";
        z.next_in = const_cast<Bytef*>(packed);
        z.avail_in = packedSize;
        z.next_out = buf.get();
        z.avail_out = expectedSize ? expectedSize : 1;  // room to see data that should not be there
        int result = inflate(&z, Z_FINISH);
        uLong produced = z.total_out;
        inflateEnd(&z);
        // Data that needs more room than the buffer has never reaches the stream end and fails
        // here. The next test catches output that is too short, or a single byte where none was
        // expected.
        if (result != Z_STREAM_END) return "failed to inflate (data damaged or cut short)";
        if (produced != expectedSize) return "inflated to the wrong size";
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, buf.get(), expectedSize);
    if (static_cast<uint32_t>(crc) != expectedCrc) return "has the wrong CRC-32";
    *out = std::move(buf);
    return nullptr;
}
