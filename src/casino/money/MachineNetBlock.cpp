/*
 * Converts a machine's net between Money and its stored block, and clears a block that does not
 * check out.
 */
#include "casino/money/MachineNetBlock.h"

#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"

bool DecodeMachineNet(const char* block, Money* net) {
    if (!block) return false;
    ByteReader in(block, kMachineNetBlockSize, ByteOrder::Big);
    const Money m = ReadMoney(in);
    const bool centsInRange = m.cents > -100 && m.cents < 100;
    // $5 with -50 cents is refused; with 0 dollars the cents may have either sign.
    const bool signsAgree = !(m.dollars > 0 && m.cents < 0) && !(m.dollars < 0 && m.cents > 0);
    if (!in.ok() || !centsInRange || !signsAgree) return false;
    // Written only after every check has passed; a null net just tests the block.
    if (net) *net = m;
    return true;
}

void EncodeMachineNet(char* block, Money net) {
    if (!block) return;
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, net);
    // The caller's block must have room for 8 bytes.
    std::memcpy(block, out.Data().data(), kMachineNetBlockSize);
}

Money ReadMachineNet(const Player* player, char* block, const char* machine) {
    if (!block) return Money{0, 0};
    Money net{0, 0};
    if (DecodeMachineNet(block, &net)) return net;
    DebugString("Player %s: the %s net is damaged; it counts as $0 and is written whole at the next save\n",
                player ? player->GetName() : "?", machine);
    EncodeMachineNet(block, Money{0, 0});
    return Money{0, 0};
}
