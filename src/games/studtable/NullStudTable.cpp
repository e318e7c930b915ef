#include "games/studtable/StudTable.h"

NullStudTable::NullStudTable(const StudTableSpec& spec) : block(static_cast<size_t>(spec.BlockSize())) {}

const uint8_t* NullStudTable::GetHostBlock(size_t& size) {
    size = hasBlock ? block.size() : 0;
    return hasBlock ? block.data() : nullptr;
}

void NullStudTable::SaveHostBlock(const uint8_t*, size_t) { ++saves; }
