#pragma once
// The reel slot machines' block of a player file: 8 bytes, the player's
// total net at the machines as big-endian Money. No options.

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kSlotMachineSettingsSize = 8;

// The stored net; a block of another size or with cents outside -99..99
// gives zero, with one log line.
Money DecodeSlotMachineNet(const uint8_t* block, size_t size);
// Writes the net, normalised, into an 8-byte block.
void EncodeSlotMachineNet(Money net, uint8_t* block);
