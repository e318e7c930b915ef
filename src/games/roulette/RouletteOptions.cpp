#include "games/roulette/RouletteOptions.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {
bool RouletteOptionWord(int32_t word, bool fallback) { return word == 0 || word == 1 ? word == 1 : fallback; }
}  // namespace

RouletteOptions ReadRouletteBlock(const uint8_t* block, size_t size) {
    RouletteOptions o;
    if (!block) return o;
    if (size < kRouletteBlockSize) {
        DebugString("Roulette: settings block of %zu bytes, defaults used\n", size);
        return o;
    }
    ByteReader in(block, kRouletteBlockSize, ByteOrder::Big);
    const int32_t voice = in.I32();
    const int32_t cont = in.I32();
    const Money regular = ReadMoney(in);
    const Money tournament = ReadMoney(in);
    if ((voice != 0 && voice != 1) || (cont != 0 && cont != 1)) {
        DebugString("Roulette: damaged option words %d %d, defaults used\n", voice, cont);
    }
    o.croupierVoice = RouletteOptionWord(voice, true);
    o.showContinue = RouletteOptionWord(cont, true);
    o.regularNet = MoneyFromCents(regular.Cents());
    o.tournamentNet = MoneyFromCents(tournament.Cents());
    return o;
}

void WriteRouletteBlock(const RouletteOptions& o, uint8_t* block) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    out.I32(o.croupierVoice ? 1 : 0);
    out.I32(o.showContinue ? 1 : 0);
    WriteMoney(out, o.regularNet);
    WriteMoney(out, o.tournamentNet);
    const auto& data = out.Data();
    for (size_t i = 0; i < kRouletteBlockSize; ++i) block[i] = data[i];
}
