#pragma once
// A ZIP archive in memory: members deflated with zlib (stored when that is
// not smaller), with a fixed time stamp, so the bytes depend only on the
// members.

#include <cstdint>
#include <string>
#include <vector>

class ZipWriter {
public:
    void Add(const std::string& name, const std::vector<uint8_t>& bytes);
    // The whole archive: local headers and data, central directory, end record.
    std::vector<uint8_t> Finish();

private:
    struct Member {
        std::string name;
        uint16_t method;
        uint32_t crc, packedSize, size, offset;
    };
    std::vector<uint8_t> out_;
    std::vector<Member> members_;
};
