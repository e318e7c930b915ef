/*
 * Serves the rules a host block held in memory, filled at first with the table's defaults, so
 * options load and save without a player file.
 */
#include <algorithm>

#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/rules/StudTable.h"

NullStudTable::NullStudTable(const StudTableSetup& spec) : block(static_cast<size_t>(spec.BlockSize())) {
    WriteStudBlock(spec, DefaultStudBlock(spec), block.data());
}

const uint8_t* NullStudTable::GetHostBlock(size_t& size) {
    size = hasBlock ? block.size() : 0;
    return hasBlock ? block.data() : nullptr;
}

void NullStudTable::SaveHostBlock(const uint8_t* data, size_t size) {
    // Null data still counts as a save.
    ++saves;
    if (!data) return;
    block.assign(data, data + size);
    hasBlock = true;
}
