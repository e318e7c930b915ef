/*
 * Turns the checklist, the ledger and the top earners into bytes and back, without touching the
 * disk. The encoders write the magic and then fixed-size fields. The decoders check the magic
 * first, then read as far as the bytes reach and report damage through a flag, separately from the
 * return value. A caller can therefore use partial data and still know that the file needs to be
 * set aside.
 */
#include "shell/rewards/RewardsFiles.h"

#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

namespace {

void WriteMagic(ByteWriter& out, const char* magic) { out.Bytes(magic, kRewardsMagicSize); }  // with its NUL

bool HasMagic(const uint8_t* data, size_t size, const char* magic) {
    // Null and length are tested before memcmp reads five bytes. The NUL is compared too, so
    // "REWCX" does not pass.
    return data && size >= kRewardsMagicSize && std::memcmp(data, magic, kRewardsMagicSize) == 0;
}

}  // namespace

std::vector<uint8_t> EncodeChecklist(const RewardsChecklist& list) {
    ByteWriter out(ByteOrder::Big);
    WriteMagic(out, "REWC");
    out.I32(list.balance);
    out.I32(list.totalEarned);
    for (int32_t c : list.counts) out.I32(c);
    return out.Take();
}

bool DecodeChecklist(const uint8_t* data, size_t size, RewardsChecklist& out, bool& damaged) {
    damaged = size != kChecklistFileSize;
    if (!HasMagic(data, size, "REWC")) {
        damaged = true;
        return false;
    }
    ByteReader in(data, size, ByteOrder::Big);
    in.Skip(kRewardsMagicSize);
    // Starts from the caller's values, so fields past the end of a short file keep them: a 9-byte
    // file replaces the balance and nothing else.
    RewardsChecklist read = out;
    if (in.Has(4)) read.balance = in.I32();
    if (in.Has(4)) read.totalEarned = in.I32();
    for (int32_t& c : read.counts)
        if (in.Has(4)) c = in.I32();
    out = read;
    return true;
}

std::vector<uint8_t> EncodeLedger(const std::vector<RewardsLedgerItem>& items) {
    ByteWriter out(ByteOrder::Big);
    WriteMagic(out, "REWL");
    for (const RewardsLedgerItem& item : items) {
        out.I32(item.id);
        out.I32(item.time);
        out.I32(item.bought);
    }
    return out.Take();
}

bool DecodeLedger(const uint8_t* data, size_t size, std::vector<RewardsLedgerItem>& out, bool& damaged) {
    out.clear();
    if (!HasMagic(data, size, "REWL")) {
        damaged = true;
        return false;
    }
    // HasMagic has ensured at least 5 bytes, so the subtraction cannot wrap. A 34-byte file has 29
    // after the magic: two records and 5 bytes over, hence damaged.
    damaged = (size - kRewardsMagicSize) % kLedgerItemSize != 0;
    ByteReader in(data, size, ByteOrder::Big);
    in.Skip(kRewardsMagicSize);
    while (in.Has(kLedgerItemSize)) {
        RewardsLedgerItem item;
        item.id = in.I32();
        item.time = in.I32();
        item.bought = in.I32();
        out.push_back(item);
    }
    return true;
}

std::vector<uint8_t> EncodeTopEarners(const std::vector<HighScoreItem>& items) {
    ByteWriter out(ByteOrder::Big);
    WriteMagic(out, "RTOP");
    // Writes ten records whatever the list's length, padding a short list and cutting a long one,
    // because the decoder takes any other size for damage.
    for (int i = 0; i < kNumTopEarners; ++i)
        WriteHighScoreItem(out, i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)] : HighScoreItem{});
    return out.Take();
}

bool DecodeTopEarners(const uint8_t* data, size_t size, std::vector<HighScoreItem>& out, bool& damaged) {
    // Ten rows exist even when decoding fails, so callers can index the table without looking at
    // the result.
    out.assign(kNumTopEarners, HighScoreItem{});
    for (HighScoreItem& item : out) item.character = 0;
    damaged = size != kTopEarnersFileSize;
    if (!HasMagic(data, size, "RTOP")) {
        damaged = true;
        return false;
    }
    ByteReader in(data, size, ByteOrder::Big);
    in.Skip(kRewardsMagicSize);
    for (HighScoreItem& item : out) {
        if (!in.Has(kHighScoreItemSize)) break;
        // Remembers where the record starts, since the name is its first field and the read below
        // moves the position on.
        const uint8_t* raw = data + in.Position();
        HighScoreItem read;
        ReadHighScoreItem(in, read);
        // Checked on the raw bytes: a name without a NUL could not be used as a C string. The
        // reader is already past the record, so the next one is still read in step.
        if (!std::memchr(raw, '\0', kHighScoreNameSize)) {
            damaged = true;
            continue;
        }
        item = read;
    }
    return true;
}
