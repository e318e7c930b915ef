#pragma once
// Reads a whole user file (a host path) of at most `limit` bytes; false when
// it does not open or is longer than that, so a huge file is never taken in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool ReadUserFileBytes(const std::string& path, size_t limit, std::vector<uint8_t>& out);
