#pragma once
// Golden pictures on disk. A check names its picture NAME.tga; a picture
// written now is stored gzip-compressed as NAME.tga.gz (about a tenth of the
// raw size, so a redrawn screen costs the repository little), and a plain
// NAME.tga written before still reads. `zcat NAME.tga.gz > x.tga` gives the
// TGA to look at.

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// Where the picture named `tgaPath` is stored, compressed or not ("" when
// neither is there).
inline std::filesystem::path StoredGoldenPath(const std::filesystem::path& tgaPath) {
    std::filesystem::path compressed = tgaPath;
    compressed += ".gz";
    if (std::filesystem::exists(compressed)) return compressed;
    if (std::filesystem::exists(tgaPath)) return tgaPath;
    return {};
}

// The TGA bytes of the picture named `tgaPath`; false when it is missing or
// its compression is damaged.
inline bool ReadGoldenPicture(const std::filesystem::path& tgaPath, std::vector<uint8_t>* tga) {
    const std::filesystem::path stored = StoredGoldenPath(tgaPath);
    if (stored.empty()) return false;
    std::ifstream in(stored, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (stored.extension() != ".gz") {
        *tga = std::move(bytes);
        return !tga->empty();
    }
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = bytes.data();
    z.avail_in = static_cast<uInt>(bytes.size());
    tga->clear();
    int status = Z_OK;
    uint8_t chunk[1 << 16];
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        tga->insert(tga->end(), chunk, chunk + (sizeof chunk - z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

// Stores the picture named `tgaPath` compressed, and drops an older plain
// copy so only one version is kept. A picture already stored as it is stays
// untouched, in whichever form it has.
inline bool WriteGoldenPicture(const std::filesystem::path& tgaPath, const std::vector<uint8_t>& tga) {
    std::vector<uint8_t> stored;
    if (ReadGoldenPicture(tgaPath, &stored) && stored == tga) return true;
    std::error_code ignored;
    std::filesystem::create_directories(tgaPath.parent_path(), ignored);
    uLongf size = compressBound(static_cast<uLong>(tga.size())) + 32;
    std::vector<uint8_t> packed(size);
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    z.next_in = const_cast<uint8_t*>(tga.data());
    z.avail_in = static_cast<uInt>(tga.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) return false;
    std::filesystem::path compressed = tgaPath;
    compressed += ".gz";
    std::ofstream out(compressed, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    if (!out) return false;
    std::filesystem::remove(tgaPath, ignored);
    return true;
}
