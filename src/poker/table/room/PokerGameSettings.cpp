/*
 * Turns the stored bytes of a poker block into a settings struct and back, moving the fields in
 * one fixed order both ways. Reading rejects a wrong size first, takes every field, then puts a
 * default in place of each unsound one. Writing makes no such check and stores the values it is
 * given.
 */
#include "poker/table/room/PokerGameSettings.h"

#include "cards/CharacterIDs.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {

// Both signs pass, as a net can be a loss: -99 and 99 cents are sound, 100 is not.
bool SoundNet(Money m) { return m.cents > -100 && m.cents < 100; }

}  // namespace

PokerGameSettings ReadPokerBlock(const uint8_t* block, size_t size, const PokerGameSettings& defaults) {
    if (!block) return defaults;
    if (size != kPokerBlockSize) {
        DebugString("Poker: settings block of %zu bytes, not %zu; defaults used\n", size, kPokerBlockSize);
        return defaults;
    }
    ByteReader in(block, kPokerBlockSize, ByteOrder::Big);
    PokerGameSettings s;
    s.seats = in.U16();
    s.reserved = in.U16();
    s.tutorialCharacter = in.I32();
    s.gamePlayNet = ReadMoney(in);
    s.tournamentNet = ReadMoney(in);
    bool damaged = false;
    // Works on the field by reference, so a failed check replaces that field alone: a stored seat
    // count of 9 becomes the default count while sound nets stay as read.
    auto keepOrDefault = [&damaged](auto& field, bool sound, const auto& fallback) {
        if (sound) return;
        field = fallback;
        damaged = true;
    };
    keepOrDefault(s.seats, s.seats == 7 || s.seats == 8, defaults.seats);
    keepOrDefault(s.tutorialCharacter, s.tutorialCharacter > NOBODY && s.tutorialCharacter < NUM_TOTAL_CIDS,
                  defaults.tutorialCharacter);
    keepOrDefault(s.gamePlayNet, SoundNet(s.gamePlayNet), defaults.gamePlayNet);
    keepOrDefault(s.tournamentNet, SoundNet(s.tournamentNet), defaults.tournamentNet);
    if (damaged) DebugString("Poker: damaged settings block, its bad fields set to the defaults\n");
    return s;
}

void WritePokerBlock(const PokerGameSettings& s, uint8_t* block) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    out.U16(s.seats);
    out.U16(s.reserved);
    out.I32(s.tutorialCharacter);
    WriteMoney(out, s.gamePlayNet);
    WriteMoney(out, s.tournamentNet);
    const auto& data = out.Data();
    for (size_t i = 0; i < kPokerBlockSize && i < data.size(); ++i) block[i] = data[i];
}
