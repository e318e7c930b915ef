/*
 * Converts between a player file's bytes and a StudBlock. Reading lays the given bytes over an
 * encoded default block and decodes the result, so full, short and missing blocks take one path.
 */
#include "games/studtable/rules/StudOptions.h"

#include <algorithm>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {
// Clamped so that loops over the options stay inside StudBlock's fixed array.
int StudOptionWords(const StudTableSetup& spec) { return std::clamp(spec.optionWords, 0, kStudMaxOptionWords); }
}  // namespace

StudBlock DefaultStudBlock(const StudTableSetup& spec) {
    StudBlock b;
    for (int i = 0; i < StudOptionWords(spec); ++i) b.options[i] = spec.optionDefaults[i];
    return b;
}

StudBlock ReadStudBlock(const StudTableSetup& spec, const uint8_t* data, size_t size) {
    const size_t full = static_cast<size_t>(spec.BlockSize());
    // What the block lacks keeps the defaults' bytes.
    std::vector<uint8_t> bytes(full);
    WriteStudBlock(spec, DefaultStudBlock(spec), bytes.data());
    if (data) {
        if (size < full) DebugString("%s block of %zu bytes is short: defaults for the rest\n", spec.saveName, size);
        // For a 24-byte block with two option words, 8 given bytes supply the options and leave
        // both nets zero. Bytes beyond the table's size are ignored.
        std::copy(data, data + std::min(size, full), bytes.begin());
    }
    ByteReader in(bytes.data(), full, ByteOrder::Big);
    StudBlock b;
    for (int i = 0; i < StudOptionWords(spec); ++i) b.options[i] = in.I32();
    // Cents out of range in a damaged file are carried into the dollars.
    b.regularNet = MoneyFromCents(ReadMoney(in).Cents());
    b.tournamentNet = MoneyFromCents(ReadMoney(in).Cents());
    return b;
}

void WriteStudBlock(const StudTableSetup& spec, const StudBlock& block, uint8_t* out) {
    ByteWriter w(ByteOrder::Big);
    // The order written here must match the order ReadStudBlock reads.
    for (int i = 0; i < StudOptionWords(spec); ++i) w.I32(block.options[i]);
    WriteMoney(w, block.regularNet);
    WriteMoney(w, block.tournamentNet);
    const auto& data = w.Data();
    std::copy(data.begin(), data.end(), out);
}
