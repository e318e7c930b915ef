#pragma once
// Resource archives: our own PRF format (".prf") and standard ZIP files
// (".zip", ".pod"). An archive is opened once, its directory is held sorted
// by number then type, and resources are read from the shared stream by
// binary search. PRF archives can also be made and edited.
//
// Everything read from an archive is checked before use: a header or
// directory that does not fit the file makes the whole archive empty, an
// entry whose data lies outside the file is dropped, and a member that fails
// to read (bad name, bad local header, failed inflate, wrong CRC) is missing.
// Each of these logs one line.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/ByteOrder.h"
#include "platform/base/Object.h"
#include "platform/resources/ResourceType.h"

class PRF : public Object {
public:
    static constexpr int kHeaderSize = 24;
    static constexpr int kEntrySize = 16;

    PRF() = default;
    ~PRF() override;
    PRF(const PRF&) = delete;
    PRF& operator=(const PRF&) = delete;

    // Opens an archive through the data-file fall-back (current folder, then
    // the resource folder). A path ending in ".zip" or ".pod" is read as ZIP.
    // False when the file does not open or its header or directory is bad
    // (the archive then reports every resource as missing).
    bool Open(const char* path, const char* mode);

    bool HasResource(ResourceType type, unsigned long number) const;
    // Index of the entry in the sorted directory, or -1.
    int GetResourceIndex(ResourceType type, unsigned long number) const;
    // The pair at an index; false beyond the last entry.
    bool GetIndexedResource(int index, ResourceType* type, unsigned long* number) const;
    // Bytes the memory form of Load would give for the entry at `index`
    // (without a PRF entry's name; a ZIP member's uncompressed size), or -1
    // when the entry cannot be read.
    int GetIndexedResourceSize(int index);
    int GetNumEntries() const { return static_cast<int>(entries_.size()); }

    // Stream form: the archive's own stream (still owned by the archive) with
    // the offset and length of the entry's data. Null when the entry is
    // missing or bad, and for compressed ZIP members, which can only be read
    // through the memory form.
    FILE* Load(ResourceType type, unsigned long number, int* offset, int* length);
    // Memory form: a new buffer (free with delete[]) holding the entry's
    // bytes. False, with a null buffer, when the entry is missing or bad.
    bool Load(ResourceType type, unsigned long number, unsigned char** data, int* size);

    // Creates or truncates a PRF (version 2, little-endian) holding only the
    // placeholder entry, and keeps it open for Add and Remove.
    bool New(const char* path);
    // Adds the bytes as the entry of that type and number, replacing an entry
    // of the same pair. In an archive with names the data is preceded by
    // `name` (empty when null) and its NUL.
    bool Add(const void* data, unsigned long size, ResourceType type, unsigned long number, const char* name);
    // Adds the whole of an open file.
    bool Add(FILE* file, ResourceType type, unsigned long number, const char* name);
    // Adds the whole of the file at `path`.
    bool Add(const char* path, ResourceType type, unsigned long number, const char* name);
    // Removes an entry, moving later data down; true when one was removed.
    bool Remove(ResourceType type, unsigned long number);
    // Writes every entry of a known type to "<number>.<ext>" in the current folder.
    void OutputResources();

    bool IsZip() const { return zip_; }
    bool IsOpen() const { return stream_ != nullptr; }
    bool NeedToSwapBytes() const { return false; }
    const char* GetPath() const { return path_.c_str(); }
    ByteOrder GetByteOrder() const { return order_; }
    bool HasNames() const { return namesFlag_ != 0; }
    // Entries dropped at Open because their data lay outside the file.
    int GetBadEntryCount() const { return badEntries_; }

private:
    struct Entry {
        uint32_t type = 0;  // ResourceType, first character in the low byte
        uint32_t number = 0;
        uint32_t offset = 0;  // PRF: entry bytes; ZIP: local file header
        uint32_t size = 0;    // PRF: entry bytes, name included; ZIP: compressed size
        // ZIP members only.
        uint32_t uncompressedSize = 0;
        uint32_t crc = 0;
        uint16_t method = 0;
        uint16_t flags = 0;
    };
    struct Header {
        uint32_t marker = 1;
        uint32_t magic = 0x00465250;  // "PRF\0"
        uint32_t version = 2;
        uint32_t reserved = 0;
        uint32_t dirSize = 0;
        uint32_t dirOffset = 0;
    };

    void Close();
    bool Fail(const char* why);
    bool ReadPrfDirectory();
    bool ReadZipDirectory();
    void SortEntries();
    const Entry* Find(ResourceType type, unsigned long number) const;
    bool ReadAt(uint64_t offset, void* out, size_t size);
    // Where an entry's data starts and how long it is (name or local header
    // skipped); false, with a log line, when the entry is bad.
    bool LocateData(const Entry& e, uint32_t* start, uint32_t* length);
    bool ReadZipMember(const Entry& e, unsigned char** data, int* size);
    bool WriteDirectoryAndHeader();
    bool CanEdit(const char* op);
    void LogBadEntry(const Entry& e, const char* why);

    bool zip_ = false;
    FILE* stream_ = nullptr;
    Header header_;
    uint32_t namesFlag_ = 0;
    std::vector<Entry> entries_;
    ByteOrder order_ = ByteOrder::Little;
    std::string path_;
    uint64_t fileLength_ = 0;
    int badEntries_ = 0;
    bool valid_ = false;  // header and directory read successfully (or made by New)
};

// Copies `count` bytes between streams in chunks; false on a short read or write.
bool fcopy(FILE* to, FILE* from, unsigned long count);
