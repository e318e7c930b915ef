#pragma once
// The parts of the standard ZIP format that resource archives use: the end
// record, central and local file headers, member names as resource
// identities, and unpacking of stored and deflated members. Every record is
// read field by field and checked against the bytes and the file it came from.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class ByteReader;

inline constexpr uint32_t kZipEndSignature = 0x06054b50;
inline constexpr uint32_t kZipCentralSignature = 0x02014b50;
inline constexpr uint32_t kZipLocalSignature = 0x04034b50;
inline constexpr int kZipEndRecordSize = 22;
inline constexpr int kZipCentralHeaderSize = 46;
inline constexpr int kZipLocalHeaderSize = 30;
inline constexpr uint16_t kZipFlagEncrypted = 0x0001;
inline constexpr uint16_t kZipFlagDataDescriptor = 0x0008;

struct ZipEndRecord {
    uint64_t recordOffset = 0;
    uint32_t entryCount = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
};

struct ZipCentralHeader {
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc32 = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t localHeaderOffset = 0;
    std::string name;
};

struct ZipLocalHeader {
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t compressedSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
};

// Finds the end record: the last 22 bytes of the file, or earlier when an
// archive comment follows it. False for a file without one, for archives
// spanning several files and for ZIP64 archives.
bool FindZipEndRecord(FILE* stream, uint64_t fileLength, ZipEndRecord* out);

// Reads one central header with its name, extra field and comment; false
// (and the reader failed) when any of them runs past the directory.
bool ReadZipCentralHeader(ByteReader& reader, ZipCentralHeader* out);

// Why a member cannot be read (encrypted, ZIP64 sizes, stored sizes that
// differ, data that cannot fit the file), or null when it looks readable.
const char* CheckZipMember(const ZipCentralHeader& h, uint64_t fileLength);

// Parses the fixed 30 bytes of a local header; false on a wrong signature.
bool ParseZipLocalHeader(const uint8_t* bytes, size_t size, ZipLocalHeader* out);

// The resource a member name stands for: the part after the last "/", split
// at its last ".": the number before, the upper-cased type after (four
// characters, or three and a blank). A name over 259 characters, a number of
// 0 or an extension under three characters gives {"??? ", 0} after an assertion.
void ResourceIdentityFromZipName(const std::string& name, uint32_t* type, uint32_t* number);

// Unpacks a member's bytes: stored as they are, any other method as raw
// deflate data, which must end exactly at the expected size. The CRC-32 of
// the result must match. Null on success, else why it failed.
const char* UnpackZipMember(const uint8_t* packed, uint32_t packedSize, uint16_t method,
                            uint32_t expectedSize, uint32_t expectedCrc, std::unique_ptr<unsigned char[]>* out);
