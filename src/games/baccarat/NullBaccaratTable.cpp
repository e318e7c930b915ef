/*
 * Keeps the host's block in memory, so a save is read back by the next fetch.
 */
#include <algorithm>

#include "games/baccarat/BaccaratTable.h"

NullBaccaratTable::NullBaccaratTable() { WriteBaccaratBlock(BaccaratOptions{}, block); }

const uint8_t* NullBaccaratTable::GetHostBlock(size_t& size) {
    size = blockSize;
    return hasBlock ? block : nullptr;
}

void NullBaccaratTable::SaveHostBlock(const uint8_t* data, size_t size) {
    // A longer block is cut to fit; a shorter one leaves the tail unchanged.
    std::copy(data, data + std::min(size, kBaccaratBlockSize), block);
    ++saves;
}
