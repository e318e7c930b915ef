#include "games/videopoker/VideoPokerEntryBlock.h"

#include <cstring>

#include "games/videopoker/VideoPokerEntryWords.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"

namespace {

char* VideoPokerBlockOf(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kVideoPokerGame) < kVideoPokerBlockSize) return nullptr;
    return player->GetGameSpecificSettings(kVideoPokerGame);
}

}  // namespace

bool DecodeVideoPokerNet(const char* block, Money* net) {
    if (!block) return false;
    ByteReader in(block, kVideoPokerBlockSize, ByteOrder::Big);
    const Money m = ReadMoney(in);
    const bool centsInRange = m.cents > -100 && m.cents < 100;
    const bool signsAgree = !(m.dollars > 0 && m.cents < 0) && !(m.dollars < 0 && m.cents > 0);
    if (!in.ok() || !centsInRange || !signsAgree) return false;
    if (net) *net = m;
    return true;
}

void EncodeVideoPokerNet(char* block, Money net) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, net);
    std::memcpy(block, out.Data().data(), kVideoPokerBlockSize);
}

Money ReadVideoPokerNet(Player* player) {
    char* block = VideoPokerBlockOf(player);
    if (!block) return Money{0, 0};
    Money net{0, 0};
    if (DecodeVideoPokerNet(block, &net)) return net;
    DebugString("Player %s: the video poker net is damaged; it counts as $0 and is written whole at the next save\n",
                player->GetName());
    EncodeVideoPokerNet(block, Money{0, 0});
    return Money{0, 0};
}

bool AddToVideoPokerNet(Player* player, Money amount) {
    char* block = VideoPokerBlockOf(player);
    if (!block) return false;
    EncodeVideoPokerNet(block, ReadVideoPokerNet(player) + amount);
    return true;
}
