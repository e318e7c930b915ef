#pragma once
// The player's block of video blackjack (game 16): 8 bytes, one Money in
// big-endian order, the total net at the game.

#include "shell/Money.h"

class Player;

constexpr int kVideoBlackjackBlockSize = 8;

// The net in an 8-byte block; a block whose cents are out of range or whose
// fields disagree in sign is damaged and gives false.
bool DecodeVideoBlackjackNet(const char* block, Money* net);
void EncodeVideoBlackjackNet(char* block, Money net);

// The player's net. A missing or short block reads as $0 with a log line; a
// damaged one reads as $0 with a log line and is set to $0 in memory, so the
// next save writes it whole and the line comes once.
Money ReadVideoBlackjackNet(Player* player);
// Adds to the player's net; false when the player has no 8-byte block.
bool AddToVideoBlackjackNet(Player* player, Money amount);
