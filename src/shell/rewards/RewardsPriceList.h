#pragma once
// The rewards price list "data/rewpl.rdf", read only, big-endian: "RWPL"
// and a NUL, then 300 records of 380 bytes, product k's price an i32 at
// offset 356 of record k. The rest of a record is not used. The resource
// pack carries the file; the shell reads it from there.
//
// The generator builds this file too, so it depends on the platform's byte
// codecs alone.

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr const char* kRewardsPriceListFile = "data/rewpl.rdf";
constexpr int kNumPriceListEntries = 300;
constexpr size_t kPriceListRecordSize = 380;
constexpr size_t kPriceOffset = 356;

// The 300 prices; false when the magic is wrong or the file is short.
bool DecodePriceList(const uint8_t* data, size_t size, std::vector<int32_t>& prices);
// Every record zero but its price; prices past the list are 0.
std::vector<uint8_t> EncodePriceList(const std::vector<int32_t>& prices);
