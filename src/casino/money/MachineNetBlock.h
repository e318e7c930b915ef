#pragma once
// A credit machine's block in the player file: 8 bytes, one Money in
// big-endian order, the player's total net at the machine.

#include "shell/Money.h"

class Player;

constexpr int kMachineNetBlockSize = 8;

// The net in an 8-byte block; a block whose cents are out of range or whose
// fields disagree in sign is damaged and gives false.
bool DecodeMachineNet(const char* block, Money* net);
void EncodeMachineNet(char* block, Money net);

// The net in `block` (the player's block of a machine named `machine` in the
// log): a null block reads as $0; a damaged one reads as $0 with a log line
// and is set to $0 in memory, so the next save writes it whole and the line
// comes once.
Money ReadMachineNet(const Player* player, char* block, const char* machine);
