#include "games/royalmatch/RoyalMatchOptions.h"

#include <algorithm>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {
int8_t ClampRoyalMatchOption(int8_t value, int8_t low, int8_t high, bool& clamped) {
    const int8_t kept = std::clamp(value, low, high);
    if (kept != value) clamped = true;
    return kept;
}
}  // namespace

int RoyalMatchNetOffset(BlackjackNet net) {
    switch (net) {
        case kNetRegular: return 40;
        case kNetTournament: return 48;
        case kNetCountNegative: return 56;
        case kNetCountPositive: return 64;
        case kNetCountZero: return 72;
        default: OSAssertNamed("false"); return 40;
    }
}

BlackjackOptions NewPlayerRoyalMatchOptions() {
    BlackjackOptions o;
    o.deckIndex = 3;
    return o;
}

BlackjackOptions ReadRoyalMatchBlock(const uint8_t* block, size_t size) {
    BlackjackOptions o = NewPlayerRoyalMatchOptions();
    if (!block) return o;
    uint8_t bytes[kRoyalMatchBlockSize];
    WriteRoyalMatchBlock(o, bytes);
    std::copy(block, block + std::min(size, kRoyalMatchBlockSize), bytes);

    ByteReader in(bytes, kRoyalMatchBlockSize, ByteOrder::Big);
    o.doubleAfterSplit = in.U32() != 0;
    o.resplitAces = in.U32() != 0;
    o.insurance = in.U32() != 0;
    o.hitSoft17 = in.U32() != 0;
    o.dealerVoice = in.U32() != 0;
    o.showTotals = in.U32() != 0;
    o.showCount = in.U32() != 0;
    o.showContinue = in.U32() != 0;
    bool clamped = false;
    o.doubleRestriction = ClampRoyalMatchOption(in.I8(), 0, 4, clamped);
    o.deckIndex = ClampRoyalMatchOption(in.I8(), 0, 3, clamped);
    o.splitIndex = ClampRoyalMatchOption(in.I8(), 0, 2, clamped);
    o.surrender = in.U8() != 0 ? 1 : 0;
    o.percent = ClampRoyalMatchOption(in.I8(), 10, 80, clamped);
    o.preset = ClampRoyalMatchOption(in.I8(), 0, 4, clamped);
    for (int n = 0; n < kNumBlackjackNets; ++n) {
        in.Seek(static_cast<size_t>(RoyalMatchNetOffset(static_cast<BlackjackNet>(n))));
        o.nets[n] = ReadMoney(in);
    }
    if (clamped) DebugString("royal match block: options out of range, clamped");
    return o;
}

void WriteRoyalMatchBlock(const BlackjackOptions& o, uint8_t* block) {
    ByteWriter out(ByteOrder::Big);
    for (bool word : {o.doubleAfterSplit, o.resplitAces, o.insurance, o.hitSoft17, o.dealerVoice, o.showTotals,
                      o.showCount, o.showContinue})
        out.U32(word ? 1 : 0);
    out.I8(o.doubleRestriction);
    out.I8(o.deckIndex);
    out.I8(o.splitIndex);
    out.U8(o.surrender);
    out.I8(o.percent);
    out.I8(o.preset);
    out.U8(0);
    out.U8(0);
    const Money ordered[] = {o.nets[kNetRegular], o.nets[kNetTournament], o.nets[kNetCountNegative],
                             o.nets[kNetCountPositive], o.nets[kNetCountZero]};
    for (Money net : ordered) WriteMoney(out, net);
    const auto& data = out.Data();
    std::copy(data.begin(), data.begin() + kRoyalMatchBlockSize, block);
}
