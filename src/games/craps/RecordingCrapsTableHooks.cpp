#include "games/craps/CrapsTableHooks.h"

#include <algorithm>

RecordingCrapsTableHooks::RecordingCrapsTableHooks() {
    for (auto& block : blocks) InitCrapsGameOptions(block);
}

uint8_t* RecordingCrapsTableHooks::GetCrapsSettingsBlock(int seat) {
    if (seat == -1) return blocks[4];
    return seat >= 0 && seat < 4 ? blocks[seat] : nullptr;
}

int RecordingCrapsTableHooks::NumPlayersInGame() {
    return static_cast<int>(std::count(std::begin(inGame), std::end(inGame), true));
}

int RecordingCrapsTableHooks::GetIniInt(const char* key, int defaultValue) {
    auto it = ini.find(key);
    return it == ini.end() ? defaultValue : it->second;
}

bool RecordingCrapsTableHooks::IsChipStackShown(int slot, int seat) {
    return std::find(hiddenStacks.begin(), hiddenStacks.end(), std::make_pair(slot, seat)) == hiddenStacks.end();
}
