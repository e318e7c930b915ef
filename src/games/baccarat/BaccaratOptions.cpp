#include "games/baccarat/BaccaratOptions.h"

#include <algorithm>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

BaccaratOptions ReadBaccaratBlock(const uint8_t* block, size_t size) {
    BaccaratOptions o;
    if (!block) return o;
    uint8_t bytes[kBaccaratBlockSize];
    WriteBaccaratBlock(BaccaratOptions{}, bytes);
    const size_t n = std::min(size, kBaccaratBlockSize);
    std::copy(block, block + n, bytes);

    ByteReader in(bytes, kBaccaratBlockSize, ByteOrder::Big);
    o.dealerVoice = in.I32() != 0;
    o.showContinue = in.I32() != 0;
    // Cents out of range in a damaged file are carried into the dollars.
    o.regularNet = MoneyFromCents(ReadMoney(in).Cents());
    o.tournamentNet = MoneyFromCents(ReadMoney(in).Cents());
    return o;
}

void WriteBaccaratBlock(const BaccaratOptions& o, uint8_t* block) {
    ByteWriter out(ByteOrder::Big);
    out.I32(o.dealerVoice ? 1 : 0);
    out.I32(o.showContinue ? 1 : 0);
    WriteMoney(out, o.regularNet);
    WriteMoney(out, o.tournamentNet);
    const auto& data = out.Data();
    std::copy(data.begin(), data.begin() + kBaccaratBlockSize, block);
}
