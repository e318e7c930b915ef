/*
 * Converts the horse-racing block between its stored bytes and the settings struct, and makes or
 * resets it by going through the same encoder, so the layout is fixed in one place.
 */
#include "games/horseracing/HorseRacingSettings.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

HorseRacingSettings DecodeHorseRacingSettings(const uint8_t* block, size_t size) {
    HorseRacingSettings s;
    if (!block || size < kHorseRacingSettingsSize) {
        DebugString("horse racing settings: block of %zu bytes, using the defaults\n", block ? size : size_t{0});
        return s;
    }
    // The reader is limited to 12 bytes, so anything after them in a longer block is ignored.
    ByteReader in(block, kHorseRacingSettingsSize, ByteOrder::Big);
    s.useAnnouncer = in.I32();
    s.regularNet = ReadMoney(in);
    return s;
}

void EncodeHorseRacingSettings(const HorseRacingSettings& s, uint8_t* block) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    out.I32(s.useAnnouncer);
    WriteMoney(out, s.regularNet);
    // The bytes are built aside and copied only when they number exactly 12; otherwise the
    // caller's block stays untouched.
    const std::vector<uint8_t>& bytes = out.Data();
    if (OSAssert(bytes.size() == kHorseRacingSettingsSize))
        for (size_t i = 0; i < bytes.size(); ++i) block[i] = bytes[i];
}

void InitHorseRacingGameOptions(uint8_t* block) { EncodeHorseRacingSettings(HorseRacingSettings{}, block); }

void InitHorseRacingGameStatistics(uint8_t* block) {
    HorseRacingSettings s = DecodeHorseRacingSettings(block, kHorseRacingSettingsSize);
    s.regularNet = Money{0, 0};
    EncodeHorseRacingSettings(s, block);
}

// Any nonzero announcer word counts as on.
bool UseHorseAnnouncer(bool backgroundMusic, const HorseRacingSettings& settings) {
    return backgroundMusic && settings.useAnnouncer != 0;
}
