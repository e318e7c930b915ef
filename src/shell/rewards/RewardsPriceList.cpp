/*
 * Converts between the price list's bytes and a plain list of 300 prices. Both directions use the
 * same record size and price offset, so what the encoder writes the decoder reads back.
 */
#include "shell/rewards/RewardsPriceList.h"

#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

namespace {

constexpr char kMagic[] = "RWPL";  // with its NUL: 5 bytes
constexpr size_t kMagicSize = sizeof kMagic;

}  // namespace

bool DecodePriceList(const uint8_t* data, size_t size, std::vector<int32_t>& prices) {
    // This one size test covers all the reads below. Extra bytes at the end are accepted, and on
    // failure `prices` is left untouched.
    if (!data || size < kMagicSize + kNumPriceListEntries * kPriceListRecordSize ||
        std::memcmp(data, kMagic, kMagicSize) != 0)
        return false;
    prices.assign(kNumPriceListEntries, 0);
    for (int k = 0; k < kNumPriceListEntries; ++k) {
        // Each record gets a reader of its own, so the offset counts from the record's start: the
        // price of product 2 is at byte 5 + 760 + 356 = 1121.
        ByteReader in(data + kMagicSize + static_cast<size_t>(k) * kPriceListRecordSize, kPriceListRecordSize,
                      ByteOrder::Big);
        in.Seek(kPriceOffset);
        prices[static_cast<size_t>(k)] = in.I32();
    }
    return true;
}

std::vector<uint8_t> EncodePriceList(const std::vector<int32_t>& prices) {
    ByteWriter out(ByteOrder::Big);
    out.Bytes(kMagic, kMagicSize);
    for (int k = 0; k < kNumPriceListEntries; ++k) {
        out.Zeros(kPriceOffset);
        out.I32(k < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(k)] : 0);
        // 356 zeros, the 4-byte price and these 20 zeros make up the 380 bytes of a record.
        out.Zeros(kPriceListRecordSize - kPriceOffset - 4);
    }
    return out.Take();
}
