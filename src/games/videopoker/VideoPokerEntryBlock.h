#pragma once
// The player's block of single-hand video poker (game 17): 8 bytes, one
// Money in big-endian order, the total net at video poker. The multi-hand
// machine books into the same block, so both games share one net.

#include "shell/Money.h"

class Player;

constexpr int kVideoPokerBlockSize = 8;

// The net in an 8-byte block; a block whose cents are out of range or whose
// fields disagree in sign is damaged and gives false.
bool DecodeVideoPokerNet(const char* block, Money* net);
void EncodeVideoPokerNet(char* block, Money net);

// The player's video poker net. A missing or short block reads as $0; a
// damaged one reads as $0 with a log line and is set to $0 in memory, so the
// next save writes it whole and the line comes once.
Money ReadVideoPokerNet(Player* player);
// Adds to the player's net; false when the player has no 8-byte block.
bool AddToVideoPokerNet(Player* player, Money amount);
