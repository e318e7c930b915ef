/*
 * Reads a whole file in 64 KB chunks, appending to the caller's vector; after a read error it
 * returns false with the bytes read so far still in the vector.
 */
#pragma once
// File reading shared by the image commands (totex, totga).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"

inline bool ReadImageCommandInput(const char* path, std::vector<uint8_t>* bytes) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}
