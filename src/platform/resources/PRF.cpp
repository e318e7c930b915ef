/*
 * Reads resources from PRF and ZIP archives, chosen by the path's suffix, and edits PRF archives
 * in place. Open loads the directory into entries_, sorted by number and then type, so lookups are
 * binary searches. Both Load forms find an entry, let LocateData work out where its data starts,
 * and then hand out the stream or a buffer. Edits keep the resource data before the directory,
 * whose place is header_.dirOffset, and end by rewriting directory and header. A damaged directory
 * fails the open, while a single unusable entry is left out.
 */
#include "platform/resources/PRF.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/AtomicFile.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/resources/ZipFormat.h"

namespace {

// Text-order key of a type, so that types sort as their texts do.
uint32_t TypeKey(uint32_t type) { return OSSwap32(type); }

// Sorting, searching and insertion share this order; changing it in one place alone would break
// the lookups.
bool EntryLess(uint32_t numberA, uint32_t typeA, uint32_t numberB, uint32_t typeB) {
    if (numberA != numberB) return numberA < numberB;
    return TypeKey(typeA) < TypeKey(typeB);
}

std::string TypeChars(uint32_t type) { return ResourceTypeText(static_cast<ResourceType>(type)); }

// The suffix must be given in lower case, since just the text's ASCII letters are folded.
bool EndsWithNoCase(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char a = s[s.size() - n + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != suffix[i]) return false;
    }
    return true;
}

// Types that OutputResources writes, with their file extensions.
struct DumpType {
    ResourceType type;
    const char* extension;
};
const DumpType prfTypes[] = {
    {MakeResourceType('W', 'A', 'V', 'E'), "WAV"}, {MakeResourceType('P', 'A', 'L', ' '), "PAL"},
    {MakeResourceType('S', 'Y', 'N', 'C'), "RLS"}, {MakeResourceType('F', 'O', 'N', 'T'), "FNT"},
    {MakeResourceType('P', 'L', 'Y', 'R'), "PLY"}, {MakeResourceType('W', 'A', 'Z', ' '), "WAZ"},
    {MakeResourceType('S', 'O', 'N', 'G'), "SNG"}, {MakeResourceType('T', 'E', 'X', ' '), "TEX"},
    {MakeResourceType('C', 'P', 'L', 'Y'), "CPL"},
};

// The largest size that the int results of the loading methods can carry.
constexpr uint32_t kMaxInt = 0x7FFFFFFF;

}  // namespace

PRF::~PRF() { Close(); }

// Makes the object ready for another Open or New; path_, zip_ and order_ keep their values. A
// stream handed out by Load ends here too.
void PRF::Close() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    entries_.clear();
    header_ = Header{};
    namesFlag_ = 0;
    fileLength_ = 0;
    badEntries_ = 0;
    valid_ = false;
}

// Returns false so that callers can return its result directly. With no entries lookups miss, and
// with valid_ false CanEdit refuses; the stream itself stays open until Close.
bool PRF::Fail(const char* why) {
    DebugString("Archive %s: %s; its resources are ignored.\n", path_.c_str(), why);
    entries_.clear();
    valid_ = false;
    return false;
}

void PRF::LogBadEntry(const Entry& e, const char* why) {
    DebugString("Archive %s: resource %u.%s %s; treated as missing.\n", path_.c_str(), e.number,
                TypeChars(e.type).c_str(), why);
}

bool PRF::Open(const char* path, const char* mode) {
    Close();
    path_ = path ? path : "";
    if (path_.size() > 255) path_.resize(255);
    zip_ = EndsWithNoCase(path_, ".zip") || EndsWithNoCase(path_, ".pod");
    if (!path || !mode) return false;
    stream_ = OSFileOpen(path, mode);
    if (!stream_) return false;
    long length = OSFileLength(stream_);
    if (length < 0) return Fail("its length cannot be read");
    fileLength_ = static_cast<uint64_t>(length);
    // Both readers rely on fileLength_, set just above, because ReadAt checks its bounds against
    // it.
    if (zip_ ? !ReadZipDirectory() : !ReadPrfDirectory()) return false;
    SortEntries();
    valid_ = true;
    if (badEntries_ > 0)
        DebugString("Archive %s: %d entries lie outside the file or cannot be read; they are ignored.\n",
                    path_.c_str(), badEntries_);
    return true;
}

// Subtracting from the length, after the offset is known to lie within it, avoids a sum that could
// wrap. The seek on each read means that no caller depends on where the last one left the stream.
bool PRF::ReadAt(uint64_t offset, void* out, size_t size) {
    if (!stream_ || offset > fileLength_ || size > fileLength_ - offset) return false;
    if (fseeko(stream_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, size, stream_) == size;
}

bool PRF::ReadPrfDirectory() {
    if (fileLength_ < kHeaderSize) return Fail("shorter than its header");
    uint8_t raw[kHeaderSize];
    if (!ReadAt(0, raw, sizeof raw)) return Fail("header cannot be read");

    // The marker reads as 1 in the archive's byte order: 32 bits in version
    // 2, 16 bits (then two unused bytes) in version 1.
    bool found = false;
    // Tries both byte orders: the bytes 0, 0, 0, 1 read as 0x01000000 in little-endian and as 1 in
    // big-endian, so the second attempt accepts them if the version, read in the same order, is 2.
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        ByteReader r(raw, sizeof raw, order);
        uint32_t marker = r.U32();
        r.Skip(4);
        uint32_t version = r.U32();
        ByteReader r16(raw, 2, order);
        if ((version == 2 && marker == 1) || (version == 1 && r16.U16() == 1)) {
            order_ = order;
            header_.version = version;
            found = true;
            break;
        }
    }
    if (!found) return Fail("not a PRF archive (byte-order marker or version)");

    ByteReader r(raw, sizeof raw, order_);
    r.Skip(4);
    header_.magic = ByteReader(raw + 4, 4, ByteOrder::Little).U32();
    r.Skip(8);
    header_.reserved = r.U32();
    header_.dirSize = r.U32();
    header_.dirOffset = r.U32();
    const uint32_t version = header_.version;
    header_.marker = 1;
    // An edit therefore writes a version 1 archive back as version 2.
    header_.version = 2;  // held in memory in the version 2 form

    // Size of the entry count and names flag before the entries: two 32-bit values in version 2,
    // two 16-bit ones in version 1.
    const uint32_t fixed = version == 2 ? 8 : 4;
    if (static_cast<uint64_t>(header_.dirOffset) + header_.dirSize > fileLength_)
        return Fail("directory lies outside the file");
    // Also keeps dirSize - fixed below from wrapping.
    if (header_.dirSize < fixed) return Fail("directory too small");

    std::vector<uint8_t> dir(header_.dirSize);
    if (!ReadAt(header_.dirOffset, dir.data(), dir.size())) return Fail("directory cannot be read");
    ByteReader d(dir.data(), dir.size(), order_);
    uint32_t count = version == 2 ? d.U32() : d.U16();
    namesFlag_ = version == 2 ? d.U32() : d.U16();
    // Bounds the count by the directory's real size before memory is reserved for it.
    if (static_cast<uint64_t>(count) * kEntrySize > header_.dirSize - fixed)
        return Fail("entry count does not fit the directory");

    entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        e.type = ByteReader(d.View(4), 4, ByteOrder::Little).U32();  // text order in both byte orders
        if (version == 2) {
            e.number = d.U32();
        } else {
            // Version 1 has a 16-bit number and two unused bytes, so its entries take as much room
            // as those of version 2.
            e.number = d.U16();
            d.Skip(2);
        }
        e.offset = d.U32();
        e.size = d.U32();
        // A bad entry costs just itself. It is not kept, so an edit writes the directory without
        // it.
        if (static_cast<uint64_t>(e.offset) + e.size > fileLength_) {
            ++badEntries_;
            continue;
        }
        entries_.push_back(e);
    }
    // One test after the loop covers the entry reads made through d.
    if (!d.ok()) return Fail("directory cannot be read");
    return true;
}

bool PRF::ReadZipDirectory() {
    ZipEndRecord end;
    if (!FindZipEndRecord(stream_, fileLength_, &end)) return Fail("no ZIP end-of-central-directory record");
    // The central directory has to end at or before the end record; the 64-bit sum cannot wrap.
    if (static_cast<uint64_t>(end.directoryOffset) + end.directorySize > end.recordOffset)
        return Fail("central directory lies outside the file");
    // Compares the count with the smallest size its headers could take, before reserving entries.
    if (static_cast<uint64_t>(end.entryCount) * kZipCentralHeaderSize > end.directorySize)
        return Fail("entry count does not fit the central directory");

    std::vector<uint8_t> dir(end.directorySize);
    if (!ReadAt(end.directoryOffset, dir.data(), dir.size())) return Fail("central directory cannot be read");
    ByteReader r(dir.data(), dir.size(), ByteOrder::Little);
    entries_.reserve(end.entryCount);
    for (uint32_t i = 0; i < end.entryCount; ++i) {
        ZipCentralHeader h;
        if (!ReadZipCentralHeader(r, &h)) return Fail("central directory header damaged");
        if (!h.name.empty() && h.name.back() == '/') continue;  // a folder, not a member
        Entry e;
        ResourceIdentityFromZipName(h.name, &e.type, &e.number);
        // For a ZIP the offset is that of the local header, not the data, and the size is the
        // packed one. LocateData finds the data when it is wanted.
        e.offset = h.localHeaderOffset;
        e.size = h.compressedSize;
        e.uncompressedSize = h.uncompressedSize;
        e.crc = h.crc32;
        e.method = h.method;
        e.flags = h.flags;
        // Checked after the entry is filled so that the log line can name the resource.
        const char* why = CheckZipMember(h, fileLength_);
        if (why) {
            LogBadEntry(e, why);
            ++badEntries_;
            continue;
        }
        entries_.push_back(e);
    }
    return true;
}

void PRF::SortEntries() {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return EntryLess(a.number, a.type, b.number, b.type); });
}

// The pointer leads into entries_, so Add, Remove and Close make it invalid.
const PRF::Entry* PRF::Find(ResourceType type, unsigned long number) const {
    int i = GetResourceIndex(type, number);
    return i < 0 ? nullptr : &entries_[i];
}

bool PRF::HasResource(ResourceType type, unsigned long number) const { return GetResourceIndex(type, number) >= 0; }

int PRF::GetResourceIndex(ResourceType type, unsigned long number) const {
    const uint32_t t = static_cast<uint32_t>(type);
    const uint32_t n = static_cast<uint32_t>(number);
    // The key is captured by the lambda, and the 0 passed as the searched value is ignored.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), 0, [&](const Entry& e, int) {
        return EntryLess(e.number, e.type, n, t);
    });
    // The search gives the first entry not less than the key, which may be a different resource or
    // the end.
    if (it == entries_.end() || it->number != n || it->type != t) return -1;
    return static_cast<int>(it - entries_.begin());
}

bool PRF::GetIndexedResource(int index, ResourceType* type, unsigned long* number) const {
    if (index < 0 || index >= GetNumEntries()) return false;
    if (type) *type = static_cast<ResourceType>(entries_[index].type);
    if (number) *number = entries_[index].number;
    return true;
}

// Gives the size that Load would deliver: without the stored name for a PRF, unpacked for a ZIP.
// The result is -1 for a bad index, data that cannot be located or a size beyond int. It may read
// from the file.
int PRF::GetIndexedResourceSize(int index) {
    if (index < 0 || index >= GetNumEntries()) return -1;
    const Entry& e = entries_[index];
    uint32_t start, length;
    if (!LocateData(e, &start, &length)) return -1;
    if (!zip_) return static_cast<int>(length);
    return e.uncompressedSize <= kMaxInt ? static_cast<int>(e.uncompressedSize) : -1;
}

// Turns an entry into the start and length of its stored bytes. The outputs are written on success
// alone; a failure is logged.
bool PRF::LocateData(const Entry& e, uint32_t* start, uint32_t* length) {
    if (zip_) {
        uint8_t raw[kZipLocalHeaderSize];
        ZipLocalHeader h;
        if (!ReadAt(e.offset, raw, sizeof raw) || !ParseZipLocalHeader(raw, sizeof raw, &h)) {
            LogBadEntry(e, "has a damaged local header");
            return false;
        }
        // With the data-descriptor flag the sizes follow the data and the local header may hold
        // zeros, so the two are compared just when the flag is clear.
        if (!(e.flags & kZipFlagDataDescriptor) && h.compressedSize != e.size)
            OSAssertNamed("header.dwCompressedSize == (DWORD)length");
        // The name and extra lengths come from the local header, since they can differ from those
        // in the central directory.
        uint64_t dataStart = static_cast<uint64_t>(e.offset) + kZipLocalHeaderSize + h.nameLength + h.extraLength;
        // Done in 64 bits before the start is narrowed to 32.
        if (dataStart + e.size > fileLength_) {
            LogBadEntry(e, "has data outside the file");
            return false;
        }
        if (e.size > kMaxInt) {
            LogBadEntry(e, "is too large");
            return false;
        }
        *start = static_cast<uint32_t>(dataStart);
        *length = e.size;
        return true;
    }
    if (e.size > kMaxInt) {
        LogBadEntry(e, "is too large");
        return false;
    }
    // Without stored names the entry is nothing but data.
    if (!namesFlag_) {
        *start = e.offset;
        *length = e.size;
        return true;
    }
    // The entry begins with its name, which must end with a NUL inside the entry.
    uint8_t chunk[256];
    uint32_t scanned = 0;
    // Reads in pieces, so a name may be longer than the chunk. For the name "ab" in a 10-byte
    // entry the NUL is at 2, so the data starts 3 bytes in and is 7 long.
    while (scanned < e.size) {
        uint32_t n = std::min<uint32_t>(sizeof chunk, e.size - scanned);
        // A failed read leaves the loop and ends in the same log line as a missing NUL.
        if (!ReadAt(static_cast<uint64_t>(e.offset) + scanned, chunk, n)) break;
        const void* nul = std::memchr(chunk, 0, n);
        if (nul) {
            uint32_t nameLength = scanned + static_cast<uint32_t>(static_cast<const uint8_t*>(nul) - chunk);
            *start = e.offset + nameLength + 1;
            *length = e.size - nameLength - 1;
            return true;
        }
        scanned += n;
    }
    LogBadEntry(e, "has a name without its terminating NUL");
    return false;
}

// Lends the archive's own stream, which the caller must not close. Its position is not set to the
// data, so the caller has to seek to the offset given.
FILE* PRF::Load(ResourceType type, unsigned long number, int* offset, int* length) {
    if (!stream_) return nullptr;
    const Entry* e = Find(type, number);
    if (!e) return nullptr;
    if (zip_ && e->method != 0) return nullptr;  // compressed bytes are no use to a stream reader
    uint32_t start, len;
    if (!LocateData(*e, &start, &len)) return nullptr;
    if (offset) *offset = static_cast<int>(start);
    if (length) *length = static_cast<int>(len);
    return stream_;
}

bool PRF::Load(ResourceType type, unsigned long number, unsigned char** data, int* size) {
    // Clearing the outputs first means that a failure leaves null and 0 behind. On success the
    // caller owns the array and frees it with delete[].
    if (data) *data = nullptr;
    if (size) *size = 0;
    if (!stream_ || !data) return false;
    const Entry* e = Find(type, number);
    if (!e) return false;
    if (zip_) return ReadZipMember(*e, data, size);
    uint32_t start, len;
    if (!LocateData(*e, &start, &len)) return false;
    // An empty resource still gets a one-byte buffer, so it gives a real pointer with size 0.
    std::unique_ptr<unsigned char[]> buf(new unsigned char[len ? len : 1]);
    if (!ReadAt(start, buf.get(), len)) {
        LogBadEntry(*e, "cannot be read");
        return false;
    }
    *data = buf.release();
    if (size) *size = static_cast<int>(len);
    return true;
}

// Reads the packed bytes whole and unpacks them against the size and checksum from the central
// directory. The caller's pointer is set after that has succeeded.
bool PRF::ReadZipMember(const Entry& e, unsigned char** data, int* size) {
    uint32_t start, len;
    if (!LocateData(e, &start, &len)) return false;
    std::vector<uint8_t> packed(len);
    if (!ReadAt(start, packed.data(), len)) {
        LogBadEntry(e, "cannot be read");
        return false;
    }
    std::unique_ptr<unsigned char[]> out;
    const char* why = UnpackZipMember(packed.data(), len, e.method, e.uncompressedSize, e.crc, &out);
    if (why) {
        LogBadEntry(e, why);
        return false;
    }
    *data = out.release();
    if (size) *size = static_cast<int>(e.uncompressedSize);
    return true;
}

// Writing ------------------------------------------------------------------

bool PRF::CanEdit(const char* op) {
    // ZIP archives can be read but not edited. Trying it raises an assertion, while an archive
    // that is not open just logs a line.
    if (zip_) {
        OSAssertNamed("false");
        return false;
    }
    if (!stream_ || !valid_) {
        DebugString("Archive %s: cannot %s, the archive is not open.\n", path_.c_str(), op);
        return false;
    }
    return true;
}

// Creates an empty little-endian archive with stored names, emptying a file already at the path. A
// failed write closes it again.
bool PRF::New(const char* path) {
    Close();
    path_ = path ? path : "";
    zip_ = false;
    if (!path) return false;
    stream_ = OSFileOpen(path, "wb+");
    if (!stream_) return false;
    order_ = ByteOrder::Little;
    header_ = Header{};
    header_.reserved = 64;
    // The count and flag take 8 bytes and the placeholder 16, so WriteDirectoryAndHeader fills the
    // other 16 of these 40 with zeros.
    header_.dirSize = 40;
    header_.dirOffset = kHeaderSize;
    namesFlag_ = 1;
    entries_.push_back(Entry{0, 0, kHeaderSize, 0});  // placeholder, as every archive begins
    fileLength_ = kHeaderSize;
    valid_ = true;
    if (!WriteDirectoryAndHeader()) {
        Close();
        return false;
    }
    return true;
}

// Writes what entries_ and header_ hold, so callers must have updated both, dirOffset above all,
// before they call it.
bool PRF::WriteDirectoryAndHeader() {
    ByteWriter dir(order_);
    dir.U32(static_cast<uint32_t>(entries_.size()));
    dir.U32(namesFlag_);
    for (const Entry& e : entries_) {
        uint8_t typeBytes[4] = {static_cast<uint8_t>(e.type), static_cast<uint8_t>(e.type >> 8),
                                static_cast<uint8_t>(e.type >> 16), static_cast<uint8_t>(e.type >> 24)};
        dir.Bytes(typeBytes, 4);  // text order in both byte orders
        dir.U32(e.number);
        dir.U32(e.offset);
        dir.U32(e.size);
    }
    // Keeps spare room at the end of the directory. When the entries need more than dirSize, the
    // next line raises it instead.
    if (dir.Size() < header_.dirSize) dir.Zeros(header_.dirSize - dir.Size());
    header_.dirSize = static_cast<uint32_t>(dir.Size());

    ByteWriter head(order_);
    head.U32(header_.marker);
    // The fourth byte is the NUL that ends the string.
    head.Bytes("PRF", 4);  // the magic is the same four bytes in both orders
    head.U32(header_.version);
    head.U32(header_.reserved);
    head.U32(header_.dirSize);
    head.U32(header_.dirOffset);

    // The directory goes out first, so the new header is not written if that fails. The flush at
    // the end brings out errors that buffering would hide.
    bool ok = fseeko(stream_, header_.dirOffset, SEEK_SET) == 0 &&
              std::fwrite(dir.Data().data(), 1, dir.Size(), stream_) == dir.Size() &&
              fseeko(stream_, 0, SEEK_SET) == 0 &&
              std::fwrite(head.Data().data(), 1, head.Size(), stream_) == head.Size() && std::fflush(stream_) == 0;
    // The file is not cut shorter after a removal, so the known length can grow here but not
    // shrink.
    fileLength_ = std::max<uint64_t>(fileLength_, static_cast<uint64_t>(header_.dirOffset) + header_.dirSize);
    if (!ok) DebugString("Archive %s: writing the directory failed.\n", path_.c_str());
    return ok;
}

// Puts the new data where the directory stands, then writes the directory again behind it. A
// resource with the same type and number is replaced.
bool PRF::Add(const void* data, unsigned long size, ResourceType type, unsigned long number, const char* name) {
    if (!CanEdit("add")) return false;
    if (size && !data) return false;
    std::fflush(stream_);
    // Must come before dirOffset is read, because a removal moves the directory down by the old
    // entry's size.
    Remove(type, number);

    const std::string nameText = name ? name : "";
    // The name's NUL counts as part of the entry: a 5-letter name with 100 bytes of data takes
    // 106.
    const uint64_t entrySize = size + (namesFlag_ ? nameText.size() + 1 : 0);
    // Offsets and sizes are stored in 32 bits, so the data and the grown directory together must
    // end within that range.
    if (static_cast<uint64_t>(header_.dirOffset) + entrySize + header_.dirSize + kEntrySize > 0xFFFFFFFFull) {
        DebugString("Archive %s: adding resource %lu would make the archive too large.\n", path_.c_str(), number);
        return false;
    }
    Entry e;
    e.type = static_cast<uint32_t>(type);
    e.number = static_cast<uint32_t>(number);
    e.offset = header_.dirOffset;
    e.size = static_cast<uint32_t>(entrySize);

    bool ok = fseeko(stream_, e.offset, SEEK_SET) == 0;
    if (ok && namesFlag_) ok = std::fwrite(nameText.c_str(), 1, nameText.size() + 1, stream_) == nameText.size() + 1;
    if (ok && size) ok = std::fwrite(data, 1, size, stream_) == size;
    if (!ok) {
        DebugString("Archive %s: writing resource %lu failed.\n", path_.c_str(), number);
        return false;
    }
    // The directory now begins right after the new entry and has room for one more.
    header_.dirOffset += e.size;
    header_.dirSize += kEntrySize;
    // Inserting at the sorted place keeps the binary searches valid without sorting again.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
        return EntryLess(a.number, a.type, b.number, b.type);
    });
    entries_.insert(at, e);
    return WriteDirectoryAndHeader();
}

// Reads the file from its start whatever its position, and leaves it open for the caller.
bool PRF::Add(FILE* file, ResourceType type, unsigned long number, const char* name) {
    if (!file) return false;
    long length = OSFileLength(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    return Add(bytes.data(), bytes.size(), type, number, name);
}

bool PRF::Add(const char* path, ResourceType type, unsigned long number, const char* name) {
    FILE* file = path ? OSFileOpen(path, "rb") : nullptr;
    if (!file) {
        DebugString("Error opening file: %s.\n", path ? path : "");
        return false;
    }
    bool ok = Add(file, type, number, name);
    std::fclose(file);
    return ok;
}

// Closes the gap in the file as well as dropping the entry, so the data before the directory stays
// packed.
bool PRF::Remove(ResourceType type, unsigned long number) {
    if (!CanEdit("remove")) return false;
    int index = GetResourceIndex(type, number);
    if (index < 0) return false;
    const Entry removed = entries_[index];
    DebugString("Deleteing resource %d type '%c%c%c%c'.\n", static_cast<int>(number), ResourceTypeChar(type, 0),
                ResourceTypeChar(type, 1), ResourceTypeChar(type, 2), ResourceTypeChar(type, 3));
    // What lies between this point and the directory has to move down.
    const uint64_t tailStart = static_cast<uint64_t>(removed.offset) + removed.size;
    // Also keeps the tail's size below from wrapping.
    if (tailStart > header_.dirOffset) {
        LogBadEntry(removed, "does not lie before the directory and cannot be removed");
        return false;
    }
    // Move the data behind the removed entry down over it.
    std::vector<uint8_t> tail(header_.dirOffset - tailStart);
    if (!tail.empty()) {
        // The tail is fully in memory before it is written, so the old and new places may overlap.
        bool ok = ReadAt(tailStart, tail.data(), tail.size()) && fseeko(stream_, removed.offset, SEEK_SET) == 0 &&
                  std::fwrite(tail.data(), 1, tail.size(), stream_) == tail.size();
        if (!ok) {
            DebugString("Archive %s: moving data failed.\n", path_.c_str());
            return false;
        }
    }
    entries_.erase(entries_.begin() + index);
    // Follows the move: with 50 bytes removed at offset 100, an entry at 150 goes to 100, and
    // those before it stay.
    for (Entry& e : entries_)
        if (e.offset >= tailStart) e.offset -= removed.size;
    header_.dirSize -= kEntrySize;
    header_.dirOffset -= removed.size;
    return WriteDirectoryAndHeader();
}

// Writes resources of the listed types to files such as 12.WAV, named relative to the current
// directory. Other types and resources that fail to load are passed over.
void PRF::OutputResources() {
    if (zip_) {
        OSAssertNamed("false");
        return;
    }
    for (const Entry& e : entries_) {
        const DumpType* kind = nullptr;
        for (const DumpType& t : prfTypes)
            if (static_cast<uint32_t>(t.type) == e.type) kind = &t;
        if (!kind) continue;
        unsigned char* data = nullptr;
        int size = 0;
        if (!Load(static_cast<ResourceType>(e.type), e.number, &data, &size)) continue;
        // Takes over the buffer, so it is freed at the end of the round whether or not the write
        // succeeds.
        std::unique_ptr<unsigned char[]> owned(data);
        // These are written with the two bytes of each 16-bit pair exchanged; an odd last byte
        // stays as it is.
        if (kind->type == MakeResourceType('S', 'Y', 'N', 'C'))
            for (int i = 0; i + 1 < size; i += 2) std::swap(data[i], data[i + 1]);
        char name[64];
        std::snprintf(name, sizeof name, "%d.%s", static_cast<int>(e.number), kind->extension);
        DebugString("%s\n", name);
        if (!WriteFileAtomically(name, data, static_cast<size_t>(size)))
            DebugString("Archive %s: writing %s failed.\n", path_.c_str(), name);
    }
}

// Copies from the current position of one stream to that of the other. A short read or write gives
// false, with the earlier chunks already copied.
bool fcopy(FILE* to, FILE* from, unsigned long count) {
    if (!to || !from) return false;
    uint8_t chunk[16384];
    while (count > 0) {
        size_t n = count < sizeof chunk ? count : sizeof chunk;
        if (std::fread(chunk, 1, n, from) != n || std::fwrite(chunk, 1, n, to) != n) return false;
        count -= n;
    }
    return true;
}
