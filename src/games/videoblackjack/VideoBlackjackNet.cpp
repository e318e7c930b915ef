#include "games/videoblackjack/VideoBlackjackNet.h"

#include <cstring>

#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"

namespace {

char* VideoBlackjackBlockOf(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kVideoBlackjackGame) < kVideoBlackjackBlockSize) {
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

bool DecodeVideoBlackjackNet(const char* block, Money* net) {
    if (!block) return false;
    ByteReader in(block, kVideoBlackjackBlockSize, ByteOrder::Big);
    const Money m = ReadMoney(in);
    const bool centsInRange = m.cents > -100 && m.cents < 100;
    const bool signsAgree = !(m.dollars > 0 && m.cents < 0) && !(m.dollars < 0 && m.cents > 0);
    if (!in.ok() || !centsInRange || !signsAgree) return false;
    if (net) *net = m;
    return true;
}

void EncodeVideoBlackjackNet(char* block, Money net) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, net);
    std::memcpy(block, out.Data().data(), kVideoBlackjackBlockSize);
}

Money ReadVideoBlackjackNet(Player* player) {
    char* block = VideoBlackjackBlockOf(player);
    if (!block) return Money{0, 0};
    Money net{0, 0};
    if (DecodeVideoBlackjackNet(block, &net)) return net;
    DebugString("Player %s: the video blackjack net is damaged; it counts as $0 and is written whole at the next save\n",
                player->GetName());
    EncodeVideoBlackjackNet(block, Money{0, 0});
    return Money{0, 0};
}

bool AddToVideoBlackjackNet(Player* player, Money amount) {
    char* block = VideoBlackjackBlockOf(player);
    if (!block) return false;
    EncodeVideoBlackjackNet(block, ReadVideoBlackjackNet(player) + amount);
    return true;
}
