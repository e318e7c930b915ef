/*
 * Finds the player's video blackjack block and reads or adds to the net in it, leaving the byte
 * format to the shared machine net functions.
 */
#include "games/videoblackjack/VideoBlackjackNet.h"

#include "casino/money/MachineNetBlock.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"

namespace {

char* VideoBlackjackBlockOf(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kVideoBlackjackGame) < kVideoBlackjackBlockSize) {
        // The flag is shared by all players, so the line is logged once per run and names only the
        // first one met.
        static bool told = false;
        if (!told)
            DebugString("Player %s: the video blackjack block is shorter than %d bytes; its net counts as $0\n",
                        player->GetName(), kVideoBlackjackBlockSize);
        told = true;
        return nullptr;
    }
    return player->GetGameSpecificSettings(kVideoBlackjackGame);
}

}  // namespace

bool DecodeVideoBlackjackNet(const char* block, Money* net) { return DecodeMachineNet(block, net); }

void EncodeVideoBlackjackNet(char* block, Money net) { EncodeMachineNet(block, net); }

Money ReadVideoBlackjackNet(Player* player) {
    return ReadMachineNet(player, VideoBlackjackBlockOf(player), "video blackjack");
}

bool AddToVideoBlackjackNet(Player* player, Money amount) {
    char* block = VideoBlackjackBlockOf(player);
    if (!block) return false;
    // Changes the block in memory only; the room saves the settings afterwards.
    EncodeVideoBlackjackNet(block, ReadVideoBlackjackNet(player) + amount);
    return true;
}
