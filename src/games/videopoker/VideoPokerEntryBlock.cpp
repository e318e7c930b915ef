/*
 * Finds the player's block in one helper, which yields it only when it exists and holds at least 8
 * bytes, so reading and adding share the same bounds check.
 */
#include "games/videopoker/VideoPokerEntryBlock.h"

#include "casino/money/MachineNetBlock.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "shell/Player.h"

namespace {

char* VideoPokerBlockOf(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kVideoPokerGame) < kVideoPokerBlockSize) return nullptr;
    return player->GetGameSpecificSettings(kVideoPokerGame);
}

}  // namespace

bool DecodeVideoPokerNet(const char* block, Money* net) { return DecodeMachineNet(block, net); }

void EncodeVideoPokerNet(char* block, Money net) { EncodeMachineNet(block, net); }

Money ReadVideoPokerNet(Player* player) {
    return ReadMachineNet(player, VideoPokerBlockOf(player), "video poker");
}

bool AddToVideoPokerNet(Player* player, Money amount) {
    char* block = VideoPokerBlockOf(player);
    if (!block) return false;
    // Reading goes through the checked path, so a damaged block counts as $0 and the amount
    // becomes the new net.
    EncodeVideoPokerNet(block, ReadVideoPokerNet(player) + amount);
    return true;
}
