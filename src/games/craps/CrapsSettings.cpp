#include "games/craps/CrapsSettings.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

int CrapsFreeOddsMultiple(int choice) {
    static const int multiples[5] = {1, 2, 3, 5, 10};
    return choice >= 0 && choice < 5 ? multiples[choice] : 2;
}

CrapsSettings DecodeCrapsSettings(const uint8_t* block, size_t size) {
    CrapsSettings s;
    if (!block || size < kCrapsSettingsSize) {
        DebugString("craps settings: block of %zu bytes, using the defaults\n", block ? size : size_t{0});
        return s;
    }
    ByteReader in(block, kCrapsSettingsSize, ByteOrder::Big);
    s.freeOdds = in.I8();
    if (s.freeOdds < 0 || s.freeOdds > 4) {
        DebugString("craps settings: free odds %d out of range, double odds\n", s.freeOdds);
        s.freeOdds = 1;
    }
    in.Skip(3);
    s.useMaxOdds = in.I32();
    s.showBigDice = in.I32();
    s.dealerVoice = in.I32();
    s.autoRoll = in.I32();
    s.showContinueButton = in.I32();
    s.allBetsWorking = in.I32();
    s.regularNet = ReadMoney(in);
    s.tournamentNet = ReadMoney(in);
    return s;
}

void EncodeCrapsSettings(const CrapsSettings& s, uint8_t* block) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    out.I8(s.freeOdds);
    out.Zeros(3);
    out.I32(s.useMaxOdds);
    out.I32(s.showBigDice);
    out.I32(s.dealerVoice);
    out.I32(s.autoRoll);
    out.I32(s.showContinueButton);
    out.I32(s.allBetsWorking);
    WriteMoney(out, s.regularNet);
    WriteMoney(out, s.tournamentNet);
    const std::vector<uint8_t>& bytes = out.Data();
    if (OSAssert(bytes.size() == kCrapsSettingsSize))
        for (size_t i = 0; i < bytes.size(); ++i) block[i] = bytes[i];
}

void InitCrapsGameOptions(uint8_t* block) { EncodeCrapsSettings(CrapsSettings{}, block); }

void InitCrapsGameStatistics(uint8_t* block) {
    CrapsSettings s = DecodeCrapsSettings(block, kCrapsSettingsSize);
    s.regularNet = Money{0, 0};
    s.tournamentNet = Money{0, 0};
    EncodeCrapsSettings(s, block);
}
