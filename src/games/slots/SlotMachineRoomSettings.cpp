/*
 * Turns the net at the machines into 8 stored bytes and back, counting an unreadable block as
 * zero.
 */
#include "games/slots/SlotMachineRoomSettings.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

Money DecodeSlotMachineNet(const uint8_t* block, size_t size) {
    if (!block || size != kSlotMachineSettingsSize) {
        DebugString("slot machine block of %zu bytes, not 8: its net counts as zero\n", block ? size : size_t{0});
        return Money{0, 0};
    }
    ByteReader in(block, kSlotMachineSettingsSize, ByteOrder::Big);
    const Money net = ReadMoney(in);
    if (net.cents < -99 || net.cents > 99) {
        DebugString("slot machine block holds %d cents: its net counts as zero\n", net.cents);
        return Money{0, 0};
    }
    // Rebuilt from total cents, so the result has the same normal form the encoder writes.
    return MoneyFromCents(net.Cents());
}

void EncodeSlotMachineNet(Money net, uint8_t* block) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, MoneyFromCents(net.Cents()));
    const std::vector<uint8_t>& bytes = out.Data();
    // Copies only when there are exactly 8 bytes, since the caller's block holds no more.
    if (OSAssert(bytes.size() == kSlotMachineSettingsSize))
        for (size_t i = 0; i < bytes.size(); ++i) block[i] = bytes[i];
}
